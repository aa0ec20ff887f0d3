#pragma once
// The few UI parts the stand-ins draw for themselves (dialogs, sheets), without the game's kit.
#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/ui.h"

namespace platform::widgets {

engine::GameObject* Child(engine::GameObject* parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                          engine::Vec2 size);
engine::Image* Picture(engine::GameObject* o, std::string sprite, engine::Color color, bool raycast);
engine::Text* Label(engine::GameObject* o, std::string text, int size, engine::Color color);
// Makes `o` a button that calls `onTap`.
engine::Button* TapTarget(engine::GameObject* o, std::function<void()> onTap);
// A sprite button with a stretched label child named "Text".
engine::Button* LabelButton(engine::GameObject* parent, std::string name, std::string sprite, std::string label,
                            engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, int fontSize,
                            std::function<void()> onTap);
// A full-screen object with a dark backdrop that swallows touches, and a framed "Window" on it.
engine::GameObject* Modal(engine::GameObject* overlay, std::string name, engine::Vec2 windowSize);

}  // namespace platform::widgets
