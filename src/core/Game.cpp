/*
 * Opens a day by loading the saved day number and deriving from it the tutorial state, the
 * difficulty row and the prices, before the counter is reset and the first customer comes.
 * Starting and closing a day each swap the music and fade the blur, in opposite directions.
 */
#include "core/Game.h"

#include "audio/Sound.h"
#include "core/Nucleo.h"
#include "core/Productos.h"
#include "core/Saved.h"
#include "menus/Menu.h"
#include "tutorial/Tutorial.h"

namespace checkout {

void Game::IniciarPartida() {
  nucleo->sound->ReproducirMusica("fun");
  ErroresDevolucion = 0;
  ErroresSuma = 0;
  Launch(TransicionVolume(1, 0));

  NivelDia = GetWorld().platform.preferences.GetInt(Saved::kDay);
  nucleo->ModeTutorial = NivelDia == 0;
  nucleo->PasoTutorial = Nucleo::kSinEscanear;
  nucleo->nivel = &nucleo->dificultad->GetNivel(NivelDia);
  // The table counts price columns from 1 and the price list from 0.
  nucleo->productos->ReetiquetarPreciosPornivel(nucleo->nivel->nivelMatematicas - 1);
  nucleo->IniciarDia();
  // Last, because a hint that the reset cuts short hides the blocker as it goes.
  nucleo->tutorial->IniciarDia();
}

void Game::AcabarPartida() {
  CerrarPartida();
  nucleo->menu->MostrarFin();
}

void Game::CerrarPartida() {
  nucleo->sound->ReproducirMusica("menu");
  Launch(TransicionVolume(0, 1));
}

Sequence Game::TransicionVolume(float inicio, float fin) {
  for (float tiempo = 0; tiempo < duracionTransicion;) {
    tiempo += DeltaTime();
    volume->weight = Lerp(inicio, fin, tiempo / duracionTransicion);
    co_await NextFrame();
  }
  // The last step seldom falls exactly on the duration, so the end value is set outright.
  volume->weight = fin;
}

}  // namespace checkout
