/*
 * Builds small pieces of UI straight into the scene of the object it is given. One helper creates
 * and places an empty child, three others each add a single component to an existing object, and
 * the button and dialog builders combine them. Parents are used without a check, so they must not
 * be null and must already belong to a scene. Each builder returns a raw pointer, through which
 * the caller can adjust what was made.
 */
#include "platform/widgets/widgets.h"

#include "engine/scene.h"

namespace platform::widgets {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

GameObject* Child(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject* o = parent->scene()->CreateObject(std::move(name), parent);
  o->transform().SetAnchor(anchor);
  o->transform().anchoredPosition = position;
  o->transform().sizeDelta = size;
  return o;
}

engine::Image* Picture(GameObject* o, std::string sprite, Color color, bool raycast) {
  auto* image = o->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  image->raycastTarget = raycast;
  return image;
}

engine::Text* Label(GameObject* o, std::string text, int size, Color color) {
  auto* label = o->AddComponent<engine::Text>();
  label->text = std::move(text);
  label->fontSize = size;
  label->color = color;
  return label;
}

engine::Button* TapTarget(GameObject* o, std::function<void()> onTap) {
  auto* button = o->AddComponent<engine::Button>();
  button->onClick.AddListener(std::move(onTap));
  return button;
}

engine::Button* LabelButton(GameObject* parent, std::string name, std::string sprite, std::string label, Vec2 anchor,
                            Vec2 position, Vec2 size, int fontSize, std::function<void()> onTap) {
  GameObject* o = Child(parent, std::move(name), anchor, position, size);
  Picture(o, std::move(sprite), Color::White(), true);
  GameObject* text = parent->scene()->CreateObject("Text", o);
  text->transform().Stretch();
  Label(text, std::move(label), fontSize, Color::White());
  return TapTarget(o, std::move(onTap));
}

// The result is the full-screen root, not the window: a caller adding content has to look up the
// child named "Window", while whatever is done to the root also affects the backdrop.
GameObject* Modal(GameObject* overlay, std::string name, Vec2 windowSize) {
  GameObject* root = overlay->scene()->CreateObject(std::move(name), overlay);
  root->transform().Stretch();
  Picture(root, "white", Color{0, 0, 0, 0.7f}, true);
  // Anchor 0.5, 0.5 with a zero offset keeps the window in the middle of the root.
  GameObject* window = Child(root, "Window", {0.5f, 0.5f}, {0, 0}, windowSize);
  Picture(window, "panel", Color::White(), true);
  return root;
}

}  // namespace platform::widgets
