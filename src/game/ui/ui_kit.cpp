/*
 * Builds UI objects under a given parent in small steps: a node is created and placed, then an
 * image, text or button component is added, and the larger builders reuse the smaller ones. Every
 * builder that makes an object needs a non-null parent, because the object is created through the
 * parent's scene. The result goes back to the caller to wire up, as no click action is set here.
 */
#include "game/ui/ui_kit.h"

namespace ui {

GameObject* Node(GameObject* parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject* o = parent->scene()->CreateObject(std::move(name), parent);
  auto& t = o->transform();
  t.SetAnchor(anchor);
  t.anchoredPosition = position;
  t.sizeDelta = size;
  return o;
}

GameObject* Fill(GameObject* parent, std::string name) {
  GameObject* o = parent->scene()->CreateObject(std::move(name), parent);
  o->transform().Stretch();
  return o;
}

engine::Image* AddImage(GameObject* o, std::string sprite, Color color, bool raycast) {
  auto* img = o->AddComponent<engine::Image>();
  img->sprite = std::move(sprite);
  img->color = color;
  img->raycastTarget = raycast;
  return img;
}

engine::Text* AddText(GameObject* o, std::string text, int fontSize, Color color, engine::Text::Alignment alignment) {
  auto* t = o->AddComponent<engine::Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = alignment;
  return t;
}

GameObject* NoHits(GameObject* o) {
  // The image overload accepts null, so a node without an image comes back unchanged.
  NoHits(o->GetComponent<engine::Image>());
  return o;
}

engine::Image* NoHits(engine::Image* image) {
  if (image) image->raycastTarget = false;
  return image;
}

GameObject* ImageNode(GameObject* parent, std::string name, std::string sprite, Vec2 anchor, Vec2 position, Vec2 size,
                      Color color) {
  GameObject* o = Node(parent, std::move(name), anchor, position, size);
  AddImage(o, std::move(sprite), color);
  return o;
}

GameObject* Icon(GameObject* parent, std::string name, std::string sprite, Vec2 anchor, Vec2 position, Vec2 size,
                 Color color) {
  return NoHits(ImageNode(parent, std::move(name), std::move(sprite), anchor, position, size, color));
}

GameObject* TextNode(GameObject* parent, std::string name, std::string text, Vec2 anchor, Vec2 position, Vec2 size,
                     int fontSize, Color color) {
  GameObject* o = Node(parent, std::move(name), anchor, position, size);
  AddText(o, std::move(text), fontSize, color);
  return o;
}

engine::Button* ButtonNode(GameObject* parent, std::string name, std::string sprite, std::string label, Vec2 anchor,
                           Vec2 position, Vec2 size, int fontSize) {
  GameObject* o = ImageNode(parent, std::move(name), std::move(sprite), anchor, position, size);
  // An empty label makes no "Text" child at all, so a look-up by that name finds nothing. The
  // close buttons pass one and show a cross instead.
  if (!label.empty()) {
    GameObject* text = Fill(o, "Text");
    AddText(text, std::move(label), fontSize);
  }
  return o->AddComponent<engine::Button>();
}

engine::Button* MarkAsClose(engine::Button* button) {
  button->gameObject()->AddComponent<engine::CloseControl>();
  return button;
}

engine::Button* CloseButton(GameObject* parent, Vec2 position, Vec2 size, std::string name) {
  return MarkAsClose(ButtonNode(parent, std::move(name), "icon_close", "", kTopRight, position, size));
}

engine::Button* RoundCloseButton(GameObject* parent, Vec2 position, Vec2 size, std::string name) {
  engine::Button* button = ButtonNode(parent, std::move(name), "button_round", "", kTopRight, position, size);
  // The cross scales with the button on both axes: a 96 x 96 button gets a 60 x 60 cross.
  constexpr float kCrossShare = 0.625f;  // of the round button
  // The cross lies over the button, so it must not catch the touch meant for the button.
  NoHits(ImageNode(button->gameObject(), "Icon", "icon_close", kCenter, {0, 0},
                   {size.x * kCrossShare, size.y * kCrossShare}));
  return MarkAsClose(button);
}

GameObject* Panel(GameObject* parent, std::string name, Vec2 windowSize, std::string title) {
  GameObject* panel = Fill(parent, std::move(name));
  // The raycast argument keeps its default of true, which is what stops touches from reaching the
  // screen behind.
  AddImage(panel, "panel_dark", Color{0, 0, 0, 0.6f});
  GameObject* window = ImageNode(panel, "Window", "panel", kCenter, {0, 0}, windowSize);
  if (!title.empty()) {
    // The header is 40 units narrower than the window: a 600-wide window gets a 560-wide header.
    GameObject* header = ImageNode(window, "Header", "panel_header", kTop, {0, -40}, {windowSize.x - 40, 80});
    GameObject* text = Fill(header, "Title");
    AddText(text, std::move(title), 40);
  }
  // Hidden from the start, so the caller can fill the panel first and activate it to open it.
  panel->SetActive(false);
  // This is the backdrop, not the window: contents meant for the frame go on its "Window" child.
  return panel;
}

}  // namespace ui
