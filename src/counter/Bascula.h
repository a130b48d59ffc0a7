#pragma once

#include <array>

#include "counter/Item.h"
#include "engine/Widgets.h"

namespace checkout {

/// The scale. With a bag on its tray, each press of a product key prints a line on a sticker. Once
/// the lines match the bag, and their sum has been typed, the sticker can be stuck on it.
class Bascula : public Component {
 public:
  /// The produce whose name prints as an icon, in the order of the sticker's inline sprites.
  static constexpr std::array kProductosConIcono{"Cebolla", "Manzana", "Naranja",
                                                 "Patata",  "Pera",    "Tomate"};
  // The sticker: the room above its first line and below its last, and its least height.
  static constexpr float kCabecera = 45;
  static constexpr float kPie = 70;
  static constexpr float kAlturaMinima = 200;

  Nucleo* nucleo = nullptr;
  /// The product keys, each named with its product and price, as in "Pera_4".
  std::vector<Button*> botones;
  // Not read.
  Node* posicionCentroBascula = nullptr;
  Node* codigo = nullptr;
  /// What each sticker is a copy of.
  Node* ticketPlantilla = nullptr;
  /// The bin for spoiled stickers.
  Node* papelera = nullptr;
  /// The bag on the tray.
  Ref<Item> itemActual;
  /// The sticker in the slot.
  Ref<Node> ticketBascula;
  /// The slot's shadow on the sticker.
  Node* ticketFades = nullptr;
  /// The slot, in which stickers are made.
  Node* ticketMask = nullptr;
  Ref<Node> ticketContainer;
  Ref<Label> ticketTexto;
  /// How far the sticker rises for each line, and the seconds before it does.
  float moveAmount = 44;
  float printDelay = 0.5f;
  ListaProductos productosEnBascula;
  /// The sticker's sum must be typed on the register.
  bool esperandoTotal = false;
  /// The sticker is complete.
  bool esperandoPegar = false;
  /// The bag on the tray has its sticker.
  bool etiquetado = false;
  // The sticker's total, its number of product lines, and its addition so far.
  float preciototal = 0;
  int productostotal = 0;
  std::string preciosuma;
  /// While this runs the keys are busy.
  SequenceHandle corutinaAñadirLinea;
  /// The tray.
  Node* Base = nullptr;

  void IniciarDia();

  // The tray.

  void AñadirItemABascula(Item& item);
  /// Hands the bag, if there is one, back to the belt.
  void LiberarItem();

  // The keys and the printer.

  void ComprobarBoton(const std::string& nombreBoton);
  Sequence AñadirLineaAlTicket(std::string nombreIngresado, float precio);
  Sequence ImprimirLinea(std::string linea);
  bool Imprimiendo() const { return corutinaAñadirLinea.Running() || lineaDelTotal.Running(); }
  static std::string ReemplazarPorIcono(std::string linea);
  /// Judges the sum typed on the register. The right one completes the sticker.
  bool ConfirmarTotal(float numeroEntregado);
  /// Whether a sticker's tally, with its names in lower case, equals a bag's.
  static bool CompararListas(const ListaProductos& lista1, const ListaProductos& lista2);
  static int Productosenlista(const ListaProductos& lista);
  /// Reprints the sticker with another text and a barcode of letters. Not used in play.
  Sequence ImprimirPago(std::string contenido);

  // The sticker.

  /// Puts a blank sticker in the slot, unless one is there.
  void CrearTicket();
  /// The sticker in the slot holds something that the bag on the tray does not.
  bool TicketEstropeado() const;
  /// A sticker was dropped on goods. It is stuck, or destroyed if it does not match, or left alone
  /// if it matches a bag that is not on the tray.
  void AplicarTicket(Item& item, Node& ticket);
  void BorrarTicket(Node& ticket);
  void AñadirPegatina(Item& item);

 private:
  void OnStart() override;
  SequenceHandle SubirTicket(float altura);
  /// Completes the sticker.
  void ImprimirTotal();

  SequenceHandle lineaDelTotal;
};

}  // namespace checkout
