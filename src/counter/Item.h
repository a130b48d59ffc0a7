#pragma once

#include "core/Arrastrable.h"
#include "counter/ListaProductos.h"

namespace checkout {

class Bascula;
class CintaTransportadora;

/// One of the goods on the belt. It moves itself along, and waits at the first stop to be scanned.
/// A bag of loose produce must first be dragged to the scale, given a sticker, and dragged back.
class Item : public Arrastrable {
 public:
  static constexpr float kVelocidadNormal = 400;

  // Set on the template.

  /// The key of the price list and of the name shown.
  std::string nombre;
  /// A bag takes the total of its sticker.
  float precio = 10;
  /// This is a bag.
  bool requiereBascula = false;
  /// What a bag may hold. Each is named "bascula-" and the product's name in lower case.
  std::vector<const Sprite*> Frutas;
  /// The layouts of a bag of one piece, of two, and so on.
  std::vector<Node*> frutaX;

  // Set by the belt.

  Bascula* bascula = nullptr;
  CintaTransportadora* cinta = nullptr;
  float velocidad = kVelocidadNormal;
  float posicionPrimeraParadaX = 0;
  float posicionFinalX = 0;
  Ref<Item> itemDelante;
  Ref<Item> itemDetras;

  // How far it has come.

  bool escaneado = false;
  bool siendoArrastrado = false;
  /// Off the belt, from being picked up until it is dropped back.
  bool enproceso = false;
  bool enbascula = false;
  /// It bears its sticker.
  bool hasidopesado = false;
  /// It stood still in its last frame.
  bool detenido = false;
  /// What a bag holds.
  ListaProductos productos;
  /// The tick that a scan shows. A bag's is on its sticker.
  Node* Goescaneado = nullptr;

  // Not read.
  int unidades = 1;
  Vec2 centroBascula;
  Vec2 offsetMouse;
  Node* gridParent = nullptr;

  /// Completes the set-up, once the belt has filled in its fields.
  void MiStart();
  /// Fills a bag at random.
  void GenerarFrutas();
  /// Shows the layout for a number of pieces and returns it, or null if there is none.
  Node* ActivarContenedorFrutas(int cantidadFrutas);
  static std::string ObtenerNombreFruta(const std::string& nombreSprite);
  ListaProductos ObtenerProductos() const { return productos; }
  /// The room that it takes on the belt.
  float Ancho() const;

  void MoverEnCinta();
  /// Called for as long as the gun touches the barcode. Counts once.
  void Escanear();
  /// Only checks that there is a price label: prices are shown on the register.
  void MostrarPrecio() const;

  void EmpezarArrastre(PointerEvent& eventData) override;
  void Arrastrar(const PointerEvent& eventData) override;
  void TerminarArrastre(const PointerEvent& eventData) override;

  // For stacking several units in one item. Neither is used in play.
  void AgregarProducto(const std::string& nombreProducto, int cantidad);
  void CrearHijo(int index);

 private:
  /// Why a drag is refused, and the marker of the station to go to instead.
  struct Rechazo {
    const char* marcador;
    const char* motivo;
  };

  void OnUpdate() override { MoverEnCinta(); }
  void OnCopied(const Relink& relink) override;
  Nucleo& GetNucleo() const;
  bool DebeEsperar() const;
  std::optional<Rechazo> MotivoParaNoArrastrar() const;
  void VolverALaCinta();
  void MostrarSombras(bool visibles);

  Label* textoPrecio = nullptr;
  /// Where a bag is dropped to be weighed.
  Node* areaBascula = nullptr;
  Node* rectTransform = nullptr;
  Canvas* canvas = nullptr;
  /// Where it was last picked up from the belt.
  Vec2 posicionOriginal;
  Node* sombra1 = nullptr;
  Node* sombra2 = nullptr;
  /// Added to the gap past the first stop, so that scanned goods close up.
  float margenfinal = 0;
  /// From the pointer to the pivot, during a drag.
  Vec2 offset;
};

}  // namespace checkout
