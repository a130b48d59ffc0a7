#pragma once

#include "core/Prelude.h"
#include "engine/Audio.h"

namespace checkout {

/// Plays music, effects, voices and narration by name, and keeps the sound setting.
class Sound : public Component {
 public:
  using Clips = std::vector<const AudioClip*>;

  /// The belt's loop.
  AudioSource* audioSourceCinta = nullptr;
  /// Effects and the customers' voices.
  Clips Sonidos;
  /// Music.
  Clips Canciones;
  /// Narration, under the same names in both languages.
  Clips TutorialES;
  Clips TutorialEN;
  /// The labels of the two sound buttons.
  Label* sonidoTexto = nullptr;
  Label* sonidoTextoPausa = nullptr;

  /// What a sound button says.
  static std::string Caption(bool activo);

  /// Loops a tune from its beginning.
  void ReproducirMusica(const std::string& nombreMusica);
  /// Plays an effect once, if sound is on.
  void Sonido(const std::string& name, float volumen);
  /// The same after `lapsus` seconds.
  void Sonido(const std::string& name, float volumen, float lapsus);
  Sequence SonidoLapsus(std::string name, float volumen, float lapsus);
  /// Starts or stops the belt's loop.
  void SonidoCinta(bool valor);
  /// Speaks a hint, even with sound off. Returns its length in seconds, or 0 if there is no clip.
  float LocucionTutorial(const std::string& name, float volume);
  /// The sound button: flips the setting and saves it.
  void CambiarEstadoSonido();

 private:
  void OnStart() override;
  void ActualizarEstadoSonido();

  /// The music's source, on this component's own node.
  AudioSource* audioSource = nullptr;
  bool sonidoActivo = false;
};

}  // namespace checkout
