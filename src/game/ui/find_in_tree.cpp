/*
 * Searches depth first, parent before children: the first exact name match wins, and null means
 * none matched.
 */
#include "game/ui/find_in_tree.h"

engine::GameObject* FindInTree(engine::GameObject* root, std::string_view name) {
  if (root == nullptr) return nullptr;
  if (root->name() == name) return root;
  for (int i = 0; i < root->childCount(); ++i)
    if (engine::GameObject* found = FindInTree(root->GetChild(i), name)) return found;
  return nullptr;
}
