/*
 * Checks how a language is chosen, stored, loaded and shown. The tests follow a choice from the
 * device's setting or the button, through the stored preference and the loaded texts, to the
 * labels that are told of the change. Several replace the language file with a small one of their
 * own to fix how it is read and what remains after a failure. The last two test Notification by
 * itself, without a scene.
 */
#include "localisation/LocalizationManager.h"
#include "localisation/LocalizedText.h"
#include "support/SceneTest.h"

namespace checkout {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::SizeIs,
    testing::StartsWith;

class Localization : public SceneTest {
 protected:
  static LocalizationManager& Manager() { return *LocalizationManager::Instance; }

  std::string StoredLanguage() {
    // Throws, and so fails the test, if nothing is stored or if the value is not text.
    return std::get<std::string>(platform.preferences.stored.at("selected_language"));
  }

  std::string Caption(const std::string& button) {
    // Reads the label from the tree, so it also works for a menu that is hidden.
    return At("CanvasMenu/Menu/Contenidos/" + button).GetInChildren<Label>()->text;
  }

  // The tag is set before any frame runs, and so before the component starts and first looks it
  // up.
  static Label& AddLabel(World& world, const std::string& tag) {
    Node& node = world.Root().AddChild("Label");
    node.Add<LocalizedText>().tag = tag;
    return node.Add<Label>();
  }
};

TEST_F(Localization, TheFirstRunTakesTheDevicesLanguageOrElseEnglish) {
  for (const auto& [device, chosen] : std::map<std::string, std::string>{{"es", "es"},
                                                                         {"de", "de"},
                                                                         {"fr", "fr"},
                                                                         {"it", "it"},
                                                                         {"pt", "pt"},
                                                                         {"ca", "en"},
                                                                         {"", "en"}}) {
    // Forgets the stored choice, or every launch after the first would take that and ignore the
    // device.
    platform.preferences = {};
    platform.device.language = device;
    Launch();
    EXPECT_EQ(Manager().GetCurrentLanguage(), chosen) << device;
    EXPECT_EQ(StoredLanguage(), chosen);
  }
}

// Starts from Spanish, so the six taps go once round and end on Spanish again. Only Spanish has a
// voice of its own here; the other five use the English one.
TEST_F(Localization, TheButtonCyclesThroughSixLanguagesAndEachOutlastsARestart) {
  struct Case {
    std::string code, name, voice;
  };
  platform.device.language = "es";
  Launch();
  for (const auto& [code, name, voice] : std::vector<Case>{{"en", "English", "en"},
                                                           {"de", "Deutsch", "en"},
                                                           {"fr", "Français", "en"},
                                                           {"it", "Italiano", "en"},
                                                           {"pt", "Português", "en"},
                                                           {"es", "Español", "es"}}) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(TapMenu("Opciones"));
    // Opening the options makes its own sounds, so the count covers the tap on the language button
    // alone.
    Forget();
    ASSERT_TRUE(TapMenu("Idioma"));
    EXPECT_EQ(Caption("Opciones/Idioma"), name);
    EXPECT_EQ(TimesHeard("press"), 1);
    EXPECT_THAT(Logged(), ElementsAre("Idioma '" + code + "' cargado con éxito."));
    EXPECT_EQ(StoredLanguage(), code);

    // The device still says "es", so the five other names can only come back from the stored
    // choice.
    Launch();
    // Each language gives its own name as the text of the key "idioma".
    EXPECT_EQ(Localized("idioma"), name);
    EXPECT_EQ(Manager().GetVoz(), voice);
  }
}

TEST_F(Localization, AChoiceIsStoredWithoutWaitingForTheFrameToEnd) {
  Launch();
  Manager().SetLanguage("it");
  // Read with no frame in between, so the choice is already stored when the call returns.
  EXPECT_EQ(StoredLanguage(), "it");
}

TEST_F(Localization, AnUnknownSavedLanguageShowsTheKeysUntilTheButtonLeadsToSpanish) {
  // Codes are compared exactly, so "ES" matches no language. Loading still counts as a success,
  // but with no texts, and the voice falls back to English.
  platform.preferences.SetText("selected_language", "ES");
  Launch();
  EXPECT_THAT(Logged(), Contains("Idioma 'ES' cargado con éxito."));
  EXPECT_EQ(Caption("Principal/Jugar"), "[jugar]");
  EXPECT_EQ(Manager().GetVoz(), "en");
  Manager().ChangeLanguage();
  EXPECT_EQ(Caption("Principal/Jugar"), "Jugar");
}

// The first element named exactly "en" is used, however deep it lies, and of that only the direct
// entries. What comes before or after it is not examined, so the faults there, a missing tag and a
// missing name, raise no error. Of two equal tags the last wins.
TEST_F(Localization, OnlyTheOwnEntriesOfTheFirstMatchingLanguageAreRead) {
  Launch();
  platform.resources.texts["Languages"] = R"(<any>
    <language name="EN"><entry tag="other">no</entry><entry>not examined</entry></language>
    <group>
      <language name="en">
        <entry tag="twice">first</entry>
        <entry tag="twice">last</entry>
        <entry tag="Capital">no</entry>
        <entry tag="rich">&lt;&#233;<b>a</b> <i>b</i><![CDATA[&]]></entry>
        <group><entry tag="deep">no</entry></group>
      </language>
    </group>
    <language name="en"><entry tag="later">no</entry></language>
    <language/>
  </any>)";
  Forget();
  Manager().LoadLanguage("en");
  // "TWICE" finds its entry because the key asked for is put in lower case. The tag in the file is
  // not, so "Capital" cannot be found. The text of "rich" joins everything inside it: the decoded
  // "<é", then "a", the space, "b" and the "&".
  for (const auto& [key, text] : std::map<std::string, std::string>{{"TWICE", "last"},
                                                                    {"rich", "<éa b&"},
                                                                    {"Capital", "[capital]"},
                                                                    {"other", "[other]"},
                                                                    {"deep", "[deep]"},
                                                                    {"later", "[later]"},
                                                                    {"jugar", "[jugar]"},
                                                                    {"", "[]"}}) {
    EXPECT_EQ(Localized(key), text);
  }
  // The line that reports success is the only one logged.
  EXPECT_THAT(platform.log, SizeIs(1));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Localization, AMissingOrFaultyFileLogsOneErrorAndLeavesTheChoiceAndTheLabels) {
  struct Case {
    std::optional<std::string> file;
    std::string error;
    std::string keptText;
  };
  // Left without its closing tag, so that each case below can go on inside the language or break
  // off.
  const std::string spanish = "<language name='es'><entry tag='jugar'>Ya</entry>";
  for (const auto& [file, error, keptText] : std::vector<Case>{
           {std::nullopt, "El archivo Languages.xml no fue encontrado en Resources.", "[jugar]"},
           {"", "Languages.xml, line 1:", "[jugar]"},
           {"<a>\n" + spanish + "\n\n</b>\n", "Languages.xml, line 4:", "[jugar]"},
           {"<a>\n<language/>\n" + spanish + "</language></a>",
            "Languages.xml, line 2:", "[jugar]"},
           {"<a>\n" + spanish + "\n<entry/>\n<entry/><entry tag='jugar'/></language></a>",
            "Languages.xml, line 3:", "Ya"},
       }) {
    SCOPED_TRACE(error);
    // Takes away the previous case's file, so that the launch reads the one that ships with the
    // game.
    platform.resources.texts.clear();
    Launch();
    Forget();
    platform.resources.texts["Languages"] = file;
    Manager().LoadLanguage("es");
    EXPECT_THAT(Errors(), ElementsAre(StartsWith(error)));
    EXPECT_THAT(Logged(), IsEmpty());
    EXPECT_EQ(Localized("jugar"), keptText);
    EXPECT_EQ(Manager().GetCurrentLanguage(), "en");
    EXPECT_EQ(StoredLanguage(), "en");
    // The labels are not told of a failed load, so they still show the English text from the
    // launch.
    EXPECT_EQ(Caption("Principal/Jugar"), "Play");
  }
}

// Unlike a later change, the first run stores its language even though the texts could not be
// loaded.
TEST_F(Localization, AFirstRunWithoutTheFileSavesTheDevicesLanguageAndShowsTheKeys) {
  platform.resources.texts["Languages"] = std::nullopt;
  platform.device.language = "fr";
  Launch();
  EXPECT_EQ(StoredLanguage(), "fr");
  EXPECT_EQ(Caption("Principal/Jugar"), "[jugar]");
}

TEST_F(Localization, ASecondManagerRemovesItsNodeInSilence) {
  Launch();
  Wait(1);  // The services log as they start.
  Forget();
  const LocalizationManager* first = &Manager();
  GetWorld().Root().AddChild("Second").Add<LocalizationManager>();
  // The second manager is gone after one frame, and the first must still be the shared instance.
  Frame();
  EXPECT_EQ(GetWorld().Root().Find("Second"), nullptr);
  EXPECT_EQ(LocalizationManager::Instance.Get(), first);
  EXPECT_THAT(platform.log, IsEmpty());
}

// The label on the first page is hidden while the language changes, and the one on the next page
// has not been shown yet. Both must read in German once their page opens.
TEST_F(Localization, LabelsThatWereHiddenOrNotYetShownFollowAChange) {
  Launch();
  ASSERT_TRUE(TapMenu("Opciones"));
  ASSERT_TRUE(TapMenu("Idioma"));
  ASSERT_TRUE(Tap("CanvasMenu/Menu/Contenidos/Volver"));
  EXPECT_EQ(Caption("Principal/Jugar"), "Spielen");
  ASSERT_TRUE(TapMenu("Jugar"));
  EXPECT_EQ(Caption("Partida/Jugar"), "Spielen");
}

TEST_F(Localization, OnlyTheExactSoundKeyAlsoShowsTheSetting) {
  Launch();
  const Label& sound = AddLabel(GetWorld(), "sonido");
  const Label& capital = AddLabel(GetWorld(), "Sonido");
  Frame();
  EXPECT_EQ(sound.text, "Sound ON");
  // The lookup ignores capitals, so "Sonido" finds the same word, but the setting is added only
  // for the exact tag "sonido".
  EXPECT_EQ(capital.text, "Sound");

  // A stored 2 shows as OFF. The label is read right after SetLanguage with no frame between, so
  // the change reaches it within the call.
  platform.preferences.SetInt("SonidoActivo", 2);
  Manager().SetLanguage("de");
  EXPECT_EQ(sound.text, "Ton OFF");
}

TEST_F(Localization, ALabelThatIsGoneOrHasNotStartedIsPassedOver) {
  Launch();
  Node& gone = AddLabel(GetWorld(), "jugar").GetNode();
  Frame();
  // The label had started and was listening, so the change that follows must not reach a destroyed
  // node.
  gone.Destroy();
  Frame();
  Manager().SetLanguage("fr");
  EXPECT_EQ(Caption("Principal/Jugar"), "Jouer");

  const Label& fresh = AddLabel(GetWorld(), "jugar");
  // Hiding and showing it before its first frame must not make it count as started. It misses the
  // change to German and picks up the text when it starts in the next frame.
  fresh.GetNode().Hide();
  fresh.GetNode().Show();
  Manager().SetLanguage("de");
  Frame();
  EXPECT_EQ(fresh.text, "Spielen");
}

TEST_F(Localization, WithoutAManagerALabelKeepsItsText) {
  // A world built from the services alone has no scene, and so no manager.
  World bare(platform.Services(seed));
  Label& label = AddLabel(bare, "jugar");
  label.text = "As built";
  bare.Step(frameSeconds);
  label.GetNode().Get<LocalizedText>()->UpdateText();
  EXPECT_EQ(label.text, "As built");
  // The label's start and the explicit update together log this error once.
  EXPECT_THAT(Errors(), ElementsAre("LocalizationManager.Instance no está inicializado."));
}

// Holds the notification that calls it, so that SwapAForB can alter the list in the middle of a
// raise.
struct Listener : Component {
  Notification notification;
  std::string calls;

  void A() { calls += 'A'; }
  void B() { calls += 'B'; }
  void SwapAForB() {
    notification.Unsubscribe(*this, &Listener::A);
    notification.Subscribe(*this, &Listener::B);
  }
};

TEST(Notification, CallsEachSubscriptionInOrderAndTakesBackTheLatest) {
  Listener listener;
  Listener stranger;
  Notification& notification = listener.notification;
  notification.Subscribe(listener, &Listener::A);
  notification.Subscribe(listener, &Listener::B);
  notification.Subscribe(listener, &Listener::A);
  // The same method on another object is a different subscription, so this removes nothing.
  notification.Unsubscribe(stranger, &Listener::A);
  notification.Raise();
  EXPECT_EQ(std::exchange(listener.calls, ""), "ABA");

  // Of A, B, A the later A goes and "AB" remains; taking the first would leave "BA".
  notification.Unsubscribe(listener, &Listener::A);
  notification.Raise();
  EXPECT_EQ(listener.calls, "AB");
}

// During the raise the first call removes A and adds B. The raise still works through the list as
// it was, so A is called and B is not; a live list would give "B".
TEST(Notification, ARaiseKeepsTheListThatItBeganWith) {
  Listener listener;
  listener.notification.Subscribe(listener, &Listener::SwapAForB);
  listener.notification.Subscribe(listener, &Listener::A);
  listener.notification.Raise();
  EXPECT_EQ(listener.calls, "A");
}

}  // namespace
}  // namespace checkout
