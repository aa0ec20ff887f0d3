#pragma once
// Builders that hang a part on another feature's object find it by name anywhere below a root, so
// a layout change of that feature does not break them.
#include <string_view>

#include "engine/game_object.h"

engine::GameObject* FindInTree(engine::GameObject* root, std::string_view name);
