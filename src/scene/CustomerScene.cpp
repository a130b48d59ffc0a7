#include "counter/Cliente.h"
#include "scene/Stations.h"

namespace checkout {
namespace {

// The walk's stops are fixed numbers. Stretched and shifted like this, they lie off screen, by
// the belt's first stop, and at the till.
constexpr float kStretch = 1.55f;
constexpr Vec2 kOrigin{172, 365 - Cliente::kAltura* kStretch};

/// An open hand. It takes the skin of whoever is at the till, and spreads its money out so that
/// every piece can be read.
class Hand : public Component {
 public:
  const Cliente* cliente = nullptr;
  std::string spriteName;
  /// Where the money lies.
  Rect palm;

 private:
  void OnEnable() override { cliente->AssignSpriteToUI(GetNode(), spriteName); }

  void OnLateUpdate() override {
    const auto& pieces = GetNode().Children();
    // The grid in which the pieces come out largest.
    size_t columns = 1;
    for (size_t tried = 2; tried <= pieces.size(); ++tried) {
      if (SmallestPiece(tried) > SmallestPiece(columns)) columns = tried;
    }
    const Vec2 cell = Cell(columns);
    for (size_t i = 0; i < pieces.size(); ++i) {
      const size_t row = i / columns;
      const size_t inRow = std::min(columns, pieces.size() - row * columns);
      const float across = static_cast<float>(i % columns) - static_cast<float>(inRow - 1) / 2;
      const float down = static_cast<float>(row) + 0.5f;
      pieces[i]->position = {palm.Centre().x + across * cell.x, palm.max.y - down * cell.y};
      pieces[i]->size = FitInto(*pieces[i], cell);
    }
  }

  Vec2 Cell(size_t columns) const {
    const size_t rows = (GetNode().Children().size() + columns - 1) / columns;
    return palm.Size() / Vec2{static_cast<float>(columns), static_cast<float>(rows)};
  }

  static Vec2 FitInto(const Node& piece, Vec2 cell) {
    constexpr Vec2 kLargest{170, 100};
    const Vec2 room = Vec2{std::min(cell.x, kLargest.x), std::min(cell.y, kLargest.y)} / piece.size;
    return piece.size * std::min(room.x, room.y);
  }

  float SmallestPiece(size_t columns) const {
    float height = palm.Size().y;
    for (const auto& piece : GetNode().Children()) {
      height = std::min(height, FitInto(*piece, Cell(columns)).y);
    }
    return height;
  }
};

/// `side` is -1 for the left of the screen and 1 for the right. The picture begins at the elbow of
/// the customer at the till, who holds it up clear of the goods.
Node& AddHand(const Counter& counter, const std::string& name, const std::string& spriteName,
              float side) {
  constexpr float kAtTheTill = kOrigin.x + Cliente::kEnLaCaja * kStretch;
  Node& node = AddHidden(counter.area, name, {{kAtTheTill + side * 300, 445}, {400, 190}});
  Paint(node, "pixel_alpha");
  auto& hand = node.Add<Hand>();
  hand.cliente = counter.nucleo.cliente;
  hand.spriteName = spriteName;
  hand.palm = Rect::Around({side * 30, -6}, {236, 140});
  return node;
}

}  // namespace

void AddCustomer(const Counter& counter) {
  Node& node = counter.area.AddChild("Cliente", {.position = kOrigin, .scale{kStretch, kStretch}});
  auto& cliente = node.Add<Cliente>();
  counter.nucleo.cliente = &cliente;
  cliente.nucleo = &counter.nucleo;
  cliente.alturaPaso = 3;

  cliente.Personaje = &node.AddChild("Personaje", {.position{Cliente::kEntrada, Cliente::kAltura},
                                                   .size{340, 360},
                                                   .scale = Vec2{1, 1} / kStretch});
  cliente.imagenBase = &Paint(*cliente.Personaje, "pixel_alpha");
  cliente.ImageDelante = &AddHidden(*cliente.Personaje, "Cara", kFillParent).Add<Image>();
}

void AddHands(const Counter& counter) {
  counter.nucleo.cliente->ManoDar = &AddHand(counter, "ManoDar", "mano_dar", -1);
  counter.nucleo.cliente->ManoRecibir = &AddHand(counter, "ManoRecibir", "mano_recibir", 1);
}

}  // namespace checkout
