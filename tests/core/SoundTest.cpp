/*
 * Checks music, effects, the belt's loop and the spoken tutorial against a recording audio device.
 * A call on the sound service adds an entry to the device's list, and the tests read back its
 * clip, volume, loop flag and whether it was stopped. The on/off setting lives in the platform's
 * preferences, which outlast a new launch, so restarts can be played through within a test. Muted
 * loops still count as heard; silence has to be judged by volume.
 */
#include "audio/Sound.h"
#include "support/SceneTest.h"

namespace checkout {
namespace {

using testing::_, testing::Each, testing::ElementsAre, testing::FieldsAre, testing::IsEmpty,
    testing::Pair;

class Audio : public SceneTest {
 protected:
  using Playing = HeadlessPlatform::RecordingAudio::Playing;

  /// Launches, and lets the menu make its entrance.
  void SetUp() override {
    Launch();
    Wait(1);
  }

  Sound& Sounds() { return *nucleo->sound; }
  /// The latest playing of a clip. Throws if there is none.
  const Playing& Latest(const std::string& clip) {
    // Searched from the back, because the same clip may have been started more than once.
    const auto& played = platform.audio.played;
    for (auto one = played.rbegin(); one != played.rend(); ++one) {
      if (one->second.clip->name == clip) return one->second;
    }
    throw std::out_of_range(clip + " was not played.");
  }
  int StoredSetting() { return Stored("SonidoActivo"); }
  // The options menu and the pause screen have a label each, and both must follow the switch.
  std::vector<std::string> Captions() {
    return {Sounds().sonidoTexto->text, Sounds().sonidoTextoPausa->text};
  }
};

// The click is played after the switch and obeys the new setting. Switching off is therefore
// silent and leaves one press, from the options button; after the restart the options button is
// silent and switching on gives the press.
TEST_F(Audio, TheButtonSwitchesSoundAndTheSettingOutlastsARestart) {
  EXPECT_THAT(Captions(), Each("Sound ON"));
  EXPECT_GT(Latest("menu").volume, 0);
  ASSERT_TRUE(TapMenu("Opciones"));
  ASSERT_TRUE(TapMenu("Sonido"));
  EXPECT_EQ(TimesHeard("press"), 1) << "Only the options button clicks.";
  EXPECT_THAT(Captions(), Each("Sound OFF"));
  EXPECT_EQ(Latest("menu").volume, 0);
  EXPECT_EQ(StoredSetting(), 0);
  EXPECT_TRUE(Bears(At("CanvasMenu"), "icono-silencio"));

  Forget();
  // A second launch on the same platform stands for a restart: the scene is new, the preferences
  // remain.
  Launch();
  EXPECT_THAT(Captions(), Each("Sound OFF"));
  EXPECT_EQ(Latest("menu").volume, 0);
  ASSERT_TRUE(TapMenu("Opciones"));
  ASSERT_TRUE(TapMenu("Sonido"));
  EXPECT_THAT(Heard(), ElementsAre("menu", "press"));
  EXPECT_TRUE(Bears(At("CanvasMenu"), "icono-sonido"));
  EXPECT_GT(Latest("menu").volume, 0);

  Launch();
  EXPECT_THAT(Captions(), Each("Sound ON"));
}

TEST_F(Audio, AnySavedNumberButOneIsOffAndASwitchIsStoredAtOnce) {
  // Has to be stored before the launch, which is when the setting is read.
  platform.preferences.SetInt("SonidoActivo", 2);
  Launch();
  EXPECT_THAT(Captions(), Each("Sound OFF"));
  Sounds().CambiarEstadoSonido();
  EXPECT_EQ(StoredSetting(), 1);
}

TEST_F(Audio, MusicLoopsAndStartsOverButGoesOnIfTheNewTuneIsMissing) {
  // Held while more clips start, so the recording must not move its entries.
  const Playing& first = Latest("menu");
  // Names are matched by case: the tune is called fun. A failed lookup must come before the old
  // tune is stopped.
  Sounds().ReproducirMusica("Fun");
  EXPECT_THAT(Warnings(),
              ElementsAre("Música con el nombre 'Fun' no encontrada en el array de canciones."));
  EXPECT_FALSE(first.stopped);

  Sounds().ReproducirMusica("menu");
  EXPECT_TRUE(first.stopped);
  EXPECT_FALSE(Latest("menu").stopped);
  EXPECT_TRUE(Latest("menu").loop);
}

// Two equal calls make two separate entries, neither looping nor stopped, so the second does not
// cut off the first.
TEST_F(Audio, EffectsPlayOnceAndOverlap) {
  Forget();
  Sounds().Sonido("beep", 0.5f);
  Sounds().Sonido("beep", 0.5f);
  Sounds().Sonido("Beep", 1);
  const auto playsOnce = Pair(_, FieldsAre(_, 0.5f, false, false));
  EXPECT_THAT(platform.audio.played, ElementsAre(playsOnce, playsOnce));
  EXPECT_THAT(
      Warnings(),
      ElementsAre("Efecto de sonido con el nombre 'Beep' no encontrado en el array de sonidos."));
}

// Loops are started at volume zero so that they can become audible when sound returns. Effects are
// dropped before their name is looked up, hence no warning for the missing one. Narration ignores
// the setting.
TEST_F(Audio, WithSoundOffLoopsRunMutedAndOnlyNarrationIsHeard) {
  Sounds().CambiarEstadoSonido();
  Forget();
  Sounds().Sonido("beep", 1);
  Sounds().Sonido("missing", 1);
  Sounds().ReproducirMusica("fun");
  Sounds().SonidoCinta(true);
  Sounds().LocucionTutorial("tutorialpesar", 1);
  EXPECT_THAT(Warnings(), IsEmpty());
  EXPECT_EQ(Latest("fun").volume, 0);
  EXPECT_EQ(Latest("cinta").volume, 0);
  EXPECT_EQ(Latest("tutorialpesar").volume, 1);

  Sounds().CambiarEstadoSonido();
  // Nothing is started again by switching on; the press is the click of the switch itself.
  EXPECT_THAT(Heard(), ElementsAre("fun", "cinta", "tutorialpesar", "press"));
  EXPECT_GT(Latest("fun").volume, 0);
  EXPECT_GT(Latest("cinta").volume, 0);
}

// The three seconds with time standing still do not count. After 0.9 the beep is not yet due,
// after 1.1 it has played once. The sticker, due at 2, finds sound switched off and is dropped.
TEST_F(Audio, ADelayedEffectWaitsInGameTimeAndObeysTheSettingOfItsMoment) {
  Sounds().Sonido("beep", 1, 1);
  Sounds().Sonido("sticker", 1, 2);
  GetWorld().timeScale = 0;
  Wait(3);
  GetWorld().timeScale = 1;
  Wait(0.9f);
  EXPECT_EQ(TimesHeard("beep"), 0);
  Wait(0.2f);
  EXPECT_EQ(TimesHeard("beep"), 1);

  Sounds().CambiarEstadoSonido();
  Wait(2);
  EXPECT_EQ(TimesHeard("sticker"), 0);
}

TEST_F(Audio, TheBeltsLoopIsNeverRestartedWhileItPlays) {
  Sounds().SonidoCinta(false);
  Sounds().SonidoCinta(true);
  // Longer than the clip, so the loop must have gone round before the second request to start it.
  Wait(Latest("cinta").clip->seconds + 1);
  Sounds().SonidoCinta(true);
  EXPECT_EQ(TimesHeard("cinta"), 1);
  Sounds().SonidoCinta(false);
  EXPECT_TRUE(Latest("cinta").stopped);
  Sounds().SonidoCinta(true);
  EXPECT_EQ(TimesHeard("cinta"), 2);
}

// The language is read at each call, without a new launch. Case does not matter, and a language
// other than Spanish, such as pt, falls back to English. The length returned lets a caller wait
// for the voice to finish.
TEST_F(Audio, NarrationIsSpanishOrElseEnglishAndTellsItsLength) {
  for (const auto& [saved, folder] : std::map<std::string, std::string>{
           {"es", "es"}, {"ES", "es"}, {"en", "en"}, {"pt", "en"}, {"", "en"}}) {
    platform.preferences.SetText("selected_language", saved);
    const float seconds = Sounds().LocucionTutorial("tutorialsumar", 1);
    const AudioClip& clip = *Latest("tutorialsumar").clip;
    EXPECT_EQ(clip.file.parent_path().filename(), folder) << saved;
    EXPECT_EQ(seconds, clip.seconds);
  }
}

// A length of zero keeps a caller from waiting for a voice that is not there, and nothing is
// logged.
TEST_F(Audio, AMissingNarrationTakesNoTimeAndIsNotBorrowedFromTheOtherLanguage) {
  Sounds().TutorialEN.clear();
  Forget();
  EXPECT_EQ(Sounds().LocucionTutorial("tutorialsumar", 1), 0);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_THAT(platform.log, IsEmpty());
}

TEST_F(Audio, WithoutAMusicSourceAllElseWorks) {
  // This second service has no AudioSource beside it, and borrows its lists, belt source and
  // labels from the real one.
  auto& sound = GetWorld().Root().AddChild("NoSource").Add<Sound>();
  sound.Canciones = Sounds().Canciones;
  sound.Sonidos = Sounds().Sonidos;
  sound.audioSourceCinta = Sounds().audioSourceCinta;
  sound.sonidoTexto = Sounds().sonidoTexto;
  sound.sonidoTextoPausa = Sounds().sonidoTextoPausa;
  // Comes after Add, so the one expected error must arise once the component runs.
  Forget();
  Frame();
  sound.ReproducirMusica("fun");
  sound.Sonido("beep", 1);
  sound.CambiarEstadoSonido();

  EXPECT_THAT(Errors(), ElementsAre("No se encontró el componente AudioSource en el objeto."));
  EXPECT_THAT(Heard(), ElementsAre("beep"));
  EXPECT_TRUE(sound.audioSourceCinta->IsMuted());
  EXPECT_THAT(Captions(), Each("Sound OFF"));
}

}  // namespace
}  // namespace checkout
