/*
 * Makes the building blocks that the stations and menus are assembled from. The Add helpers create
 * a child, set it up and return a reference, so that callers can adjust or store it. Larger ones
 * rest on smaller ones: AddMenuButton gets its moving cap from AddKey, its icon from AddPicture
 * and its caption from AddLabel and Localize.
 */
#include "scene/Kit.h"

#include "engine/Canvas.h"
#include "localisation/LocalizedText.h"

namespace checkout {
namespace {

/// Of a menu button's height.
constexpr float kIconShare = 0.62f;

}  // namespace

// A missing picture is not fatal: after the log entry the result is null, and Paint stores that as
// the sprite.
const Sprite* LoadPicture(const Node& node, const std::string& path) {
  const Sprite* sprite = node.GetWorld().platform.resources.LoadSprite(path);
  if (!sprite) Log::Error("The picture '{}' is missing.", path);
  return sprite;
}

Image& Paint(Node& node, const std::string& path, Vec2 border) {
  auto& image = node.Add<Image>();
  image.sprite = LoadPicture(node, path);
  image.borderMin = image.borderMax = border;
  return image;
}

Image& AddPicture(Node& parent, const std::string& path, Vec2 position, float scale) {
  // Named after the last part of the path: "menu/icono-sonido" becomes "icono-sonido", a name the
  // menus look up with Find.
  Node& node = parent.AddChild(Split(path, '/').back(), {.position = position});
  Image& image = Paint(node, path);
  image.SetNativeSize();
  // Has to follow SetNativeSize, which sets the size that is scaled here.
  node.size = node.size * scale;
  return image;
}

Image& MakeTouchable(Node& node) {
  auto& image = node.Add<Image>();
  image.color.a = 0;
  image.takesHits = true;
  return image;
}

Node& AddHidden(Node& parent, const std::string& name, const Layout& layout) {
  Node& node = parent.AddChild(name, layout);
  node.Hide();
  return node;
}

Label& AddLabel(Node& parent, const std::string& name, const Layout& layout, float size,
                Color color) {
  // A label of size 60 gets a smallest size of 36.
  constexpr float kSmallest = 0.6f;
  auto& label = parent.AddChild(name, layout).Add<Label>();
  label.style = {.font = parent.GetWorld().platform.resources.LoadFont("fonts/rounded"),
                 .size = size,
                 .smallestSize = size * kSmallest};
  label.color = color;
  return label;
}

void Localize(Label& label, const std::string& tag) {
  label.GetNode().Add<LocalizedText>().tag = tag;
}

Button& AddKey(Node& parent, const std::string& name, const Layout& layout,
               const std::string& picture, const std::string& pressedPicture, Vec2 border) {
  // As the pictures are drawn: the cap stands on a side that vanishes when it is pressed.
  constexpr float kCapAboveCentre = 8;
  constexpr float kTravel = 12;
  Node& node = parent.AddChild(name, layout);
  Paint(node, picture, border).takesHits = true;
  auto& button = node.Add<Button>();
  button.pressedSprite = LoadPicture(node, pressedPicture);
  button.face = &node.AddChild("Cara", {.position{0, kCapAboveCentre}});
  button.faceTravel = kTravel;
  return button;
}

Button& AddPadKey(Node& pad, const std::string& name, Vec2 firstKey, size_t place,
                  const std::string& picture) {
  constexpr Vec2 kSize{150, 120};
  // The negative y makes rows run downwards: place 4 is column 1, row 1, so it lies at firstKey +
  // (160, -124).
  constexpr Vec2 kPitch{160, -124};
  constexpr size_t kColumns = 3;
  return AddKey(pad, name, {firstKey + kPitch * GridCell(place, kColumns), kSize}, picture,
                picture + "-pulsada");
}

Button& AddMenuButton(Node& parent, const MenuButton& look, std::function<void()> onClick) {
  const std::string picture = "menu/boton-" + look.color;
  Button& button = AddKey(parent, look.name, {look.position, look.size}, picture,
                          picture + "-pulsado", {60, 60});
  button.AddListener(std::move(onClick));

  // Icon and caption grow with the button's height.
  const auto [width, height] = look.size;
  const float iconSide = height * kIconShare;
  const float margin = height * 0.2f;
  // Measured from the button's centre. At 440 by 130 the icon is 80.6 wide and the margin 26,
  // which gives x = -153.7 and leaves the icon 26 in from the left edge. Without a caption the
  // icon is centred.
  const float iconX = look.tag.empty() ? 0 : margin + (iconSide - width) / 2;
  AddPicture(*button.face, "menu/icono-" + look.icon, {iconX, 0}).GetNode().size = {iconSide,
                                                                                    iconSide};
  if (!look.tag.empty()) {
    // At 440 by 130 the caption is 297 wide, starts 5.2 after the icon and ends 31.2 before the
    // right edge.
    const Layout caption{{iconSide / 2, 0}, {width - iconSide - 2.4f * margin, height}};
    Localize(AddLabel(*button.face, "Texto", caption, height * 0.38f), look.tag);
  }
  return button;
}

void Restyle(Button& button, const MenuButton& look) {
  const std::string picture = "menu/boton-" + look.color;
  Node& node = button.GetNode();
  node.position = look.position;
  node.size = look.size;
  node.Get<Image>()->sprite = LoadPicture(node, picture);
  button.pressedSprite = LoadPicture(node, picture + "-pulsado");
  // The icon is child 0 because AddMenuButton adds it before the caption. Only its size is
  // renewed, not its x, which stays right for a centred icon.
  button.face->Child(0)->size = Vec2{kIconShare, kIconShare} * look.size.y;
}

Node& AddCanvas(World& world, const std::string& name) {
  Node& node = world.Root().AddChild(name);
  node.Add<CanvasScaler>().matchWidthOrHeight = 1;
  node.Add<Canvas>();
  return node;
}

}  // namespace checkout
