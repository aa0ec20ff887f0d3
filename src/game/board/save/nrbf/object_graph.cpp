/*
 * Lookups by member name and by object id; the returned pointers point into the object or graph
 * searched.
 */
#include "game/board/save/nrbf/object_graph.h"

namespace nrbf {

const Value* ClassObject::Member(std::string_view name) const {
  const auto& names = layout->memberNames;
  // Bounded by both vectors, as values may be shorter.
  for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
    if (names[i] == name) return &values[i];
  }
  return nullptr;
}

const Object* ObjectGraph::Find(int32_t id) const {
  const auto found = objects.find(id);
  return found == objects.end() ? nullptr : &found->second;
}

}  // namespace nrbf
