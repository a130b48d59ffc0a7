#include <array>

#include "core/Productos.h"
#include "counter/CintaTransportadora.h"
#include "scene/Stations.h"
#include "tools/AjustarCollider.h"

namespace checkout {
namespace {

constexpr float kTileWidth = 200;
constexpr Vec2 kGoodsSize{200, 200};
/// The belt spaces goods by their right edges, and AjustarCollider wants this pivot too.
constexpr Vec2 kBottomRight{1, 0};

// clang-format off
constexpr std::array kPackagedGoods{
    "Aceite", "Agua", "Alubias", "Atun", "Cereales", "Cola", "Detergente", "Leche", "Huevos",
    "Jabon", "Ketchup", "Limpiador", "Mantequilla", "Pasta", "PastaDientes", "Refresco", "Yogur"};
// clang-format on
static_assert(kPackagedGoods[Productos::kProductoTutorial] == std::string_view("Leche"));

/// The tutorial's bag holds the first.
constexpr std::array kProduce{"manzana", "cebolla", "naranja", "patata", "pera", "tomate"};

/// Rolls the belt's surface along under the goods.
class Tread : public Component {
 public:
  const CintaTransportadora* cinta = nullptr;

 private:
  void OnLateUpdate() override {
    if (!cinta->EnMovimiento()) return;
    float& x = GetNode().position.x;
    x = std::fmod(x + cinta->velocidad * DeltaTime(), kTileWidth);
  }
};

/// What all goods have. `zoom` is how many of the template's units make one of the game area's.
Item& AddTemplate(Node& templates, const std::string& name, float zoom) {
  // Far larger than the barcode in the picture: aiming anywhere at the goods will do.
  constexpr Vec2 kBarcodeSize{130, 170};
  Node& node = templates.AddChild(
      name, {.size = kGoodsSize * zoom, .pivot = kBottomRight, .scale = Vec2{1, 1} / zoom});
  Node& barcode = node.AddChild("Codigo", {.position = kBarcodeSize * Vec2{0.5f, -0.5f} * zoom,
                                           .size = kBarcodeSize * zoom,
                                           .pivot = kBottomRight});
  barcode.Add<BoxCollider>();
  barcode.Add<AjustarCollider>();
  AddLabel(node, "Precio", {}, 30);
  auto& item = node.Add<Item>();
  item.nombre = name;
  return item;
}

Node& AddPackage(Node& templates, const std::string& name) {
  Node& node = AddTemplate(templates, name, 1).GetNode();
  Paint(node, "goods/" + ToLower(name)).takesHits = true;
  AddPicture(node, "goods/escaneado", {0, -20}).GetNode().name = "Escaneado";
  return node;
}

Node& AddBagLayout(Node& bag, float zoom, float pieceScale, std::initializer_list<Vec2> places) {
  Node& layout = AddHidden(bag, fmt::format("Fruta{}", places.size()), {.scale{zoom, zoom}});
  AddPicture(layout, "goods/sombra", {0, -92}).GetNode().name = "Sombra";
  AddPicture(layout, "goods/sombra", {0, -96}, 0.8f).GetNode().name = "Sombra_Apoyo";
  AddPicture(layout, "goods/bolsa-detras", {0, 0});
  Node& pieces = layout.AddChild("Piezas");
  for (const Vec2 place : places) {
    pieces.AddChild("Pieza", {.position = place, .scale{pieceScale, pieceScale}}).Add<Image>();
  }
  AddPicture(layout, "goods/bolsa-delante", {0, 0});
  return layout;
}

Node& AddBag(Node& templates) {
  // A sticker is stuck on at scale 2. In a bag that is built large and shown small, it fits.
  constexpr float kZoom = 4;
  Item& item = AddTemplate(templates, "Fruta", kZoom);
  Node& bag = item.GetNode();
  bag.risesWhileDragged = true;
  MakeTouchable(bag);
  bag.AddChild("PreCodigo", {.position = Vec2{42, -14} * kZoom});

  item.requiereBascula = true;
  for (const char* name : kProduce) {
    if (const Sprite* piece = LoadPicture(bag, ProducePicture(name))) {
      item.Frutas.push_back(piece);
    }
  }
  item.frutaX = {
      &AddBagLayout(bag, kZoom, 1, {{0, -28}}),
      &AddBagLayout(bag, kZoom, 0.72f, {{-42, -42}, {42, -42}}),
      &AddBagLayout(bag, kZoom, 0.66f, {{0, 16}, {-41, -55}, {41, -55}}),
      &AddBagLayout(bag, kZoom, 0.63f, {{-40, 18}, {40, 18}, {-40, -56}, {40, -56}}),
  };
  return bag;
}

}  // namespace

void AddBelt(const Counter& counter) {
  Node& node = counter.area.AddChild("Cinta", {.position{0, 185}});
  auto& cinta = node.Add<CintaTransportadora>();
  counter.nucleo.cinta = &cinta;
  cinta.nucleo = &counter.nucleo;
  cinta.velocidad = Item::kVelocidadNormal;

  Node& tread = node.AddChild("Banda");
  tread.Add<Tread>().cinta = &cinta;
  for (float x = -1300; x <= 1100; x += kTileWidth) {
    // A little overlap, or hairlines would show between the tiles.
    AddPicture(tread, "shop/cinta", {x, 0}).GetNode().size.x += 3;
  }
}

void AddGoods(const Counter& counter) {
  counter.nucleo.cinta->tfcinta = &counter.area.AddChild("Productos", {.position{-50, 168}});
  Productos& productos = *counter.nucleo.productos;
  for (const char* name : kPackagedGoods) {
    productos.AllProductos.push_back(&AddPackage(counter.templates, name));
  }
  productos.ProductoFijo = &AddBag(counter.templates);
  productos.AllProductos.push_back(productos.ProductoFijo);
}

}  // namespace checkout
