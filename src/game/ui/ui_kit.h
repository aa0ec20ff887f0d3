#pragma once
// Small constructors for the UI objects every feature's builder makes.
#include <string>

#include "engine/scene.h"
#include "engine/ui/ui.h"

namespace ui {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// An empty object anchored at a point of its parent.
GameObject* Node(GameObject* parent, std::string name, Vec2 anchor = {0.5f, 0.5f}, Vec2 position = {0, 0},
                 Vec2 size = {100, 100});
// An object that fills its parent.
GameObject* Fill(GameObject* parent, std::string name);
engine::Image* AddImage(GameObject* o, std::string sprite, Color color = Color::White(), bool raycast = true);
engine::Text* AddText(GameObject* o, std::string text, int fontSize = 32, Color color = Color::White(),
                      engine::Text::Alignment alignment = engine::Text::Alignment::MiddleCenter);
GameObject* ImageNode(GameObject* parent, std::string name, std::string sprite, Vec2 anchor, Vec2 position, Vec2 size,
                      Color color = Color::White());
GameObject* TextNode(GameObject* parent, std::string name, std::string text, Vec2 anchor, Vec2 position, Vec2 size,
                     int fontSize = 32, Color color = Color::White());
// The node's image lets touches through to what lies beneath, as labels always do; returns the node.
GameObject* NoHits(GameObject* o);
engine::Image* NoHits(engine::Image* image);
// An image that lets touches through: an icon or picture on a button, a bar or a panel.
GameObject* Icon(GameObject* parent, std::string name, std::string sprite, Vec2 anchor, Vec2 position, Vec2 size,
                 Color color = Color::White());
// A sprite button with a centred label child named "Text".
engine::Button* ButtonNode(GameObject* parent, std::string name, std::string sprite, std::string label, Vec2 anchor,
                           Vec2 position, Vec2 size, int fontSize = 30);
// The button that closes its panel: a cross at `position` from the top-right corner of `parent`,
// marked so that Escape (or a phone's back key) presses it.
engine::Button* CloseButton(GameObject* parent, Vec2 position = {-10, -10}, Vec2 size = {76, 76},
                            std::string name = "CloseButton");
// The same cross on a round button.
engine::Button* RoundCloseButton(GameObject* parent, Vec2 position, Vec2 size, std::string name = "CloseButton");
// Marks the button that answers a panel without an own cross ("OK", "KEEP"), for Escape to press.
engine::Button* MarkAsClose(engine::Button* button);
// A full-screen pop-up: a dark backdrop that swallows touches and a framed window named "Window".
GameObject* Panel(GameObject* parent, std::string name, Vec2 windowSize, std::string title = "");

constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};

}  // namespace ui
