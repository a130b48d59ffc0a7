#pragma once

// What the scene is put together with.

#include <functional>

#include "core/Nucleo.h"
#include "engine/Widgets.h"

namespace checkout {

/// The colour of outlines and of text on anything light.
inline constexpr Color kInk = Color::Hex(0x3b2f4a);

/// The column and row of an entry in a grid that is filled row by row.
constexpr Vec2 GridCell(size_t index, size_t columns) {
  const size_t row = index / columns;
  return {static_cast<float>(index % columns), static_cast<float>(row)};
}

/// The path of the picture that a fruit or vegetable has in the bag, on its key and on the sticker.
inline std::string ProducePicture(const std::string& name) {
  return "produce/bascula-" + ToLower(name);
}

/// Logs an error if the picture is missing.
const Sprite* LoadPicture(const Node& node, const std::string& path);

/// Gives a node a picture, stretched to its rectangle but for a border that keeps its size.
Image& Paint(Node& node, const std::string& path, Vec2 border = {});
/// A child with a picture, at the picture's own size times `scale`, and named after it.
Image& AddPicture(Node& parent, const std::string& path, Vec2 position, float scale = 1);
/// Makes a node take hits all over its rectangle without showing.
Image& MakeTouchable(Node& node);
Node& AddHidden(Node& parent, const std::string& name, const Layout& layout = {});

/// A child with a line of text in the rounded font, which shrinks to fit.
Label& AddLabel(Node& parent, const std::string& name, const Layout& layout, float size,
                Color color = kInk);
/// Makes a label follow the language.
void Localize(Label& label, const std::string& tag);

/// A button that visibly goes down. Whatever it says goes on its `face`.
Button& AddKey(Node& parent, const std::string& name, const Layout& layout,
               const std::string& picture, const std::string& pressedPicture, Vec2 border = {});
/// A key of the scale or the register, whose pads are three keys wide and filled row by row.
Button& AddPadKey(Node& pad, const std::string& name, Vec2 firstKey, size_t place,
                  const std::string& picture);

struct MenuButton {
  std::string name;
  Vec2 position;
  Vec2 size;
  /// Of the pictures "menu/boton-..." and "menu/icono-...".
  std::string color;
  std::string icon;
  /// The key of its caption, if it has one.
  std::string tag = {};
};
Button& AddMenuButton(Node& parent, const MenuButton& look, std::function<void()> onClick);
/// Gives a menu button that has no caption the place, size and colour of another look.
void Restyle(Button& button, const MenuButton& look);

/// A canvas that is 1080 units high on every screen.
Node& AddCanvas(World& world, const std::string& name);

}  // namespace checkout
