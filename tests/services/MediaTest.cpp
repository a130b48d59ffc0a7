/*
 * Checks that the pictures, fonts and sounds the game asks for by name can be found, and that the
 * clips have plausible lengths. Each test starts from a freshly launched scene and reads either
 * the platform's resources or the clip lists of the scene's sound object. Sounds go through one
 * helper that turns a missing clip into a length of 0, so a wrong name fails the same lower bound
 * as a clip that is too short.
 */
#include "app/Application.h"
#include "audio/Sound.h"
#include "support/SceneTest.h"

namespace checkout {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;

/// The length of a clip, or 0 if there is none of that name.
float SecondsOf(const Sound::Clips& clips, const std::string& name) {
  const AudioClip* clip = FindNamed(clips, name);
  return clip ? clip->seconds : 0;
}

class Media : public SceneTest {
 public:
  void SetUp() override { Launch(); }
};

TEST_F(Media, TheSceneFindsEveryPictureAndWouldSaySoIfNot) {
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_THAT(Warnings(), IsEmpty());

  // The log was empty up to here, so the second launch has to account for the one error, and the
  // error has to name the picture.
  platform.resources.sprites["menu/titulo"] = nullptr;
  Launch();
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("menu/titulo")));
}

TEST_F(Media, WhatIsLoadedByNameIsThere) {
  for (const std::string& picture : {kApplication.icon, std::string("pixel_alpha")}) {
    EXPECT_NE(platform.resources.LoadSprite(picture), nullptr) << picture;
  }
  for (const char* font : {"fonts/rounded", "fonts/fixed"}) {
    EXPECT_NE(platform.resources.LoadFont(font), nullptr) << font;
  }
}

TEST_F(Media, EveryCustomerHasEveryFaceAndFrameInAPlaceOfItsOwn) {
  for (int skin = 1; skin <= 5; ++skin) {
    const std::vector<const Sprite*> sheet = platform.resources.LoadSheet(
        fmt::format("Skin/Personajes/Humanos/atlas_pnj_humano_0{}", skin));
    for (const char* name : {"expresion_00", "expresion_01", "expresion_02", "0001", "0002", "0003",
                             "0004", "0005", "0006", "0007", "0011", "0012", "0013"}) {
      SCOPED_TRACE(fmt::format("skin {}, sprite {}", skin, name));
      const auto found = std::ranges::find(sheet, name, &Sprite::name);
      // Stops the test here, since the iterator is dereferenced next.
      ASSERT_NE(found, sheet.end());
      const Sprite& sprite = **found;
      // The region is an upright rectangle, so two opposite corners inside the picture put all of
      // it inside.
      const Rect whole{{}, sprite.picture->size};
      EXPECT_TRUE(whole.Contains(sprite.region.min) && whole.Contains(sprite.region.max));
      for (const Sprite* other : sheet) {
        // A region overlaps itself, so true is expected for the sprite itself and false for the
        // others. Two names that share one region fail here.
        EXPECT_EQ(sprite.region.Overlaps(other->region), other == &sprite) << other->name;
      }
    }
  }
}

TEST_F(Media, BothTunesLastHalfAMinute) {
  for (const char* tune : {"menu", "fun"}) {
    EXPECT_THAT(SecondsOf(nucleo->sound->Canciones, tune), Ge(30)) << tune;
  }
}

TEST_F(Media, EveryEffectAndTheBeltsLoopAreThere) {
  for (const char* effect :
       {"press", "bascula", "printer", "sticker", "beep", "pistola_out", "pistola_in", "itemcoger",
        "itemdejar", "opencash", "opencash_cerrar", "footstep", "swoosh"}) {
    EXPECT_THAT(SecondsOf(nucleo->sound->Sonidos, effect), Gt(0)) << effect;
  }
  const AudioSource& belt = *nucleo->sound->audioSourceCinta;
  ASSERT_NE(belt.clip, nullptr);
  EXPECT_THAT(belt.clip->seconds, Gt(0));
  EXPECT_TRUE(belt.loop);
}

TEST_F(Media, BothVoicesSayEveryWordInBothLanguages) {
  for (const char* speaker : {"f_es", "f_en", "m_es", "m_en"}) {
    // Four speakers and four words make sixteen names, from f_es_hello to m_en_yeah.
    for (const char* word : {"hello", "bye", "oh", "yeah"}) {
      const std::string name = fmt::format("{}_{}", speaker, word);
      EXPECT_THAT(SecondsOf(nucleo->sound->Sonidos, name), Gt(0)) << name;
    }
  }
}

TEST_F(Media, EveryHintIsNarratedInBothLanguagesInTwoToFiveSeconds) {
  for (const char* hint : {"tutorialpulsabotonbascula", "tutorialconfirmar", "tutorialdarcambio",
                           "tutorialdevolveracinta", "tutorialescanea", "tutorialescaneaotro",
                           "tutorialpegatina", "tutorialpesar", "tutorialsumar"}) {
    // The same name is looked up in two lists, so a hint that is narrated in only one language
    // counts as 0 seconds in the other and fails.
    EXPECT_THAT(SecondsOf(nucleo->sound->TutorialES, hint), AllOf(Ge(2), Le(5))) << hint;
    EXPECT_THAT(SecondsOf(nucleo->sound->TutorialEN, hint), AllOf(Ge(2), Le(5))) << hint;
  }
}

}  // namespace
}  // namespace checkout
