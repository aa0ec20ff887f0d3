/*
 * Keeps run-time sound clips by name in one process-wide map of shared, immutable clips, so
 * replacing or removing a name leaves a clip that a caller still holds intact.
 */
#include "engine/pcm_clips.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<const PcmClip>, std::less<>>& Table() {
  static std::map<std::string, std::shared_ptr<const PcmClip>, std::less<>> table;
  return table;
}
}  // namespace

void PcmClips::Set(std::string_view name, PcmClip clip) {
  Table()[std::string(name)] = std::make_shared<const PcmClip>(std::move(clip));
}

void PcmClips::Remove(std::string_view name) {
  auto it = Table().find(name);
  if (it != Table().end()) Table().erase(it);
}

std::shared_ptr<const PcmClip> PcmClips::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

}  // namespace engine
