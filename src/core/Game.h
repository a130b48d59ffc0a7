#pragma once

#include "core/Prelude.h"
#include "engine/Canvas.h"

namespace checkout {

/// The day cycle: starts and ends a working day, and counts its errors.
class Game : public Component {
 public:
  Nucleo* nucleo = nullptr;
  /// Full behind the menus, off during a day.
  ScreenBlur* volume = nullptr;
  float duracionTransicion = 1.5f;
  /// Pieces of change that were worth too much.
  int ErroresDevolucion = 0;
  /// Wrong sums, at the scale or for the total.
  int ErroresSuma = 0;
  /// The day being played. 0 is the tutorial.
  int NivelDia = 0;

  /// Starts the saved day.
  void IniciarPartida();
  /// Ends the day and shows its ratings.
  void AcabarPartida();
  /// Takes on the music and look of the menus. A running day goes on beneath them.
  void CerrarPartida();

 private:
  Sequence TransicionVolume(float inicio, float fin);
};

}  // namespace checkout
