#pragma once

#include "core/Dificultad.h"
#include "engine/Animation.h"

namespace engine {
class Canvas;
}

namespace checkout {

class AdsManager;
class AnimationController;
class Bascula;
class CajaRegistradora;
class CintaTransportadora;
class Cliente;
class EscanerUI;
class Game;
class Marcadores;
class Menu;
class Pantalla;
class Productos;
class Sound;
class Tutorial;

/// The hub, through which the components of the game reach one another. It owns none of them.
class Nucleo : public Component {
 public:
  Dificultad* dificultad = nullptr;
  /// The row of the day last started, if any.
  const Dificultad::Nivel* nivel = nullptr;
  Menu* menu = nullptr;
  Game* game = nullptr;
  Sound* sound = nullptr;
  checkout::AnimationController* AnimationController = nullptr;
  Canvas* canvas = nullptr;
  EscanerUI* escaner = nullptr;
  Bascula* bascula = nullptr;
  CintaTransportadora* cinta = nullptr;
  Cliente* cliente = nullptr;
  CajaRegistradora* caja = nullptr;
  Productos* productos = nullptr;
  Pantalla* pantalla = nullptr;
  AdsManager* ads = nullptr;
  Tutorial* tutorial = nullptr;
  Marcadores* marcadores = nullptr;
  /// Day 0 is being played.
  bool ModeTutorial = false;
  /// 0 as the tutorial begins, 1 after its first scan, and 1 more for each bag put on the scale.
  int PasoTutorial = 0;
  /// Not read.
  std::shared_ptr<Material> Delante;

  /// The two tutorial steps that something waits for.
  static constexpr int kSinEscanear = 0;
  static constexpr int kBolsaPesada = 2;
  bool EnPasoTutorial(int paso) const { return ModeTutorial && PasoTutorial == paso; }

  /// Clears the counter of whatever day was running, and brings the first customer.
  void IniciarDia();
  static void BorrarHijos(const Node& padre);

  /// A receipt line: a line break, the label, a grey run of the filler's first character, and the
  /// amount, `longitudMax` characters in all. Tags are dropped and a long label is cut.
  static std::string Rellenar(const std::string& inicio, const std::string& fin,
                              const std::string& relleno, int longitudMax);

  // Motions, for the caller to launch on itself.

  /// A steady slide by an offset, from wherever the element stands. Ends if the element does.
  Sequence AnimarMovimiento(Ref<Node> objeto, Vec2 desplazamiento, float duracion) const;
  /// A slide between two positions along a curve, which may overshoot.
  Sequence AnimarDesplazaro(Node* objeto, Vec2 inicio, Vec2 fin, Curve curva, float duracion) const;
  Sequence CambiarColorMaterial(std::shared_ptr<Material> material, Color inicio, Color fin,
                                float duracion) const;
  /// Opens and shuts the drawer twice, to try out its animation. Not used in play.
  Sequence pruebaAnimartor() const;
};

}  // namespace checkout
