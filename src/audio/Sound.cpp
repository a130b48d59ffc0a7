/*
 * Finds clips by name in the lists and plays them, under one sound setting that acts in three
 * ways. Music and the belt's loop go on playing but are muted, effects are not started at all
 * while sound is off, and narration ignores the setting. A name that is not found never stops the
 * game: the call plays nothing, and music and effects also log a warning.
 */
#include "audio/Sound.h"

#include "localisation/LocalizationManager.h"

namespace checkout {

std::string Sound::Caption(bool activo) { return Localized("sonido") + (activo ? " ON" : " OFF"); }

void Sound::OnStart() {
  audioSource = GetNode().Get<AudioSource>();
  if (!audioSource) Log::Error("No se encontró el componente AudioSource en el objeto.");
  // The setting comes first, so that not one note escapes while sound is off.
  sonidoActivo = Saved::IsSoundOn(GetWorld().platform.preferences);
  ActualizarEstadoSonido();
  ReproducirMusica("menu");
}

void Sound::ReproducirMusica(const std::string& nombreMusica) {
  const AudioClip* clip = FindNamed(Canciones, nombreMusica);
  if (!clip) {
    Log::Warning("Música con el nombre '{}' no encontrada en el array de canciones.", nombreMusica);
  } else if (audioSource) {
    // Started even while sound is off, since only the mute silences it. Switching sound on
    // therefore needs no restart.
    audioSource->clip = clip;
    audioSource->loop = true;
    audioSource->Play();
  }
}

void Sound::Sonido(const std::string& name, float volumen) {
  if (!sonidoActivo) return;
  if (const AudioClip* clip = FindNamed(Sonidos, name)) {
    GetWorld().platform.audio.PlayOnce(*clip, volumen);
  } else {
    Log::Warning("Efecto de sonido con el nombre '{}' no encontrado en el array de sonidos.", name);
  }
}

void Sound::Sonido(const std::string& name, float volumen, float lapsus) {
  Launch(SonidoLapsus(name, volumen, lapsus));
}

// The name is taken by value because the sequence outlives the call that launched it, and a
// reference could dangle by the time the wait ends. The sound setting is read after the wait, not
// before.
Sequence Sound::SonidoLapsus(std::string name, float volumen, float lapsus) {
  co_await Seconds(lapsus);
  Sonido(name, volumen);
}

void Sound::SonidoCinta(bool valor) {
  // A repeated request changes nothing, so the loop is not started again while it runs.
  if (valor == audioSourceCinta->IsPlaying()) return;
  if (valor) {
    audioSourceCinta->Play();
  } else {
    audioSourceCinta->Stop();
  }
}

float Sound::LocucionTutorial(const std::string& name, float volume) {
  const Platform& platform = GetWorld().platform;
  const bool enEspañol = ToLower(platform.preferences.GetText(Saved::kLanguage)) == "es";
  // Any saved language other than "es", in either case, gets the English narration.
  const AudioClip* clip = FindNamed(enEspañol ? TutorialES : TutorialEN, name);
  if (!clip) return 0;
  platform.audio.PlayOnce(*clip, volume);
  return clip->seconds;
}

void Sound::CambiarEstadoSonido() {
  sonidoActivo = !sonidoActivo;
  Preferences& saved = GetWorld().platform.preferences;
  saved.SetInt(Saved::kSound, sonidoActivo ? 1 : 0);
  saved.Flush();
  // The flag has already flipped, so the click is heard when sound is switched on and not when it
  // is switched off.
  Sonido("press", 1);
  ActualizarEstadoSonido();
}

void Sound::ActualizarEstadoSonido() {
  audioSourceCinta->SetMuted(!sonidoActivo);
  if (audioSource) audioSource->SetMuted(!sonidoActivo);
  sonidoTexto->text = sonidoTextoPausa->text = Caption(sonidoActivo);
}

}  // namespace checkout
