/*
 * Blinks one named marker at a time: a new blink first stops the running one and hides every
 * marker, so none stays lit halfway.
 */
#include "counter/Marcadores.h"

namespace checkout {

void Marcadores::Activar(const std::string& name) {
  Node* marcador = FindNamed(GoMarcadores, name);
  if (!marcador) {
    Log::Warning("Marcador con nombre '{}' no encontrado.", name);
    return;
  }
  Apagar();
  secuenciaActual = Launch(AnimarMarcador(marcador));
}

void Marcadores::Apagar() {
  secuenciaActual.Stop();
  for (Node* marcador : GoMarcadores) marcador->Hide();
}

Sequence Marcadores::AnimarMarcador(Node* marcador) {
  // Three blinks of 0.15 s lit and 0.15 s dark take about 0.9 s and end hidden.
  constexpr int kParpadeos = 3;
  constexpr float kFase = 0.15f;
  for (int i = 0; i < kParpadeos; ++i) {
    marcador->Show();
    co_await Seconds(kFase);
    marcador->Hide();
    co_await Seconds(kFase);
  }
}

}  // namespace checkout
