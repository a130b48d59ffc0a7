/*
 * Runs the screenshot generator in a built scene, with a temporary folder as the device's data
 * folder, and checks its files, their order and how it fails. Prepare builds the scene and adds
 * the generator, and Run lets time pass until it is no longer capturing. The platform's screen
 * keeps a draw list for each captured path, so the tests examine what was drawn and not image
 * files. Views and settings can be changed between Prepare and Run, because the generator has not
 * had a frame yet.
 */
#include <fstream>

#include "engine/Fixtures.h"
#include "localisation/LocalizationManager.h"
#include "scene/Kit.h"
#include "scene/Scene.h"
#include "support/SceneTest.h"
#include "tools/GeneradorCapturas.h"

namespace checkout {
namespace {

namespace fs = std::filesystem;
using Estado = GeneradorCapturas::Estado;
using testing::SizeIs;

// The order matters here and in the sizes: the first test expects the captures in it, and the
// checks after a run expect the last entry to be left in force.
constexpr std::array kLanguages{"es", "en", "de", "fr", "it", "pt"};
constexpr std::array<Vec2, 3> kSizes{{{2208, 1242}, {2796, 1290}, {2732, 2048}}};

/// Every letter that is drawn, in order. Spaces are not drawn.
std::string LettersIn(const DrawList& frame) {
  std::u32string letters;
  for (const Quad& quad : frame.quads) {
    if (const auto* glyph = std::get_if<Glyph>(&quad.content)) letters += glyph->letter;
  }
  return EncodeUtf8(letters);
}

class Screenshots : public SceneTest {
 public:
  Screenshots() {
    platform.device.dataFolder = temporary.Path();
    frameSeconds = 0.05f;
  }

  /// The scene with the generator, before its first frame.
  void Prepare() {
    // Some tests prepare several times, and captures of an earlier run would be taken for those of
    // the new one.
    Forget();
    captures.clear();
    Build(platform.Services(seed));
    generador = &AddScreenshots(*nucleo);
  }

  Estado Run() {
    constexpr float kLongerThanAnyRun = 120;
    // If the time runs out, the state returned is still kCapturando, which fails the caller's
    // comparison.
    WaitUntil([this] { return generador->GetEstado() != Estado::kCapturando; }, kLongerThanAnyRun);
    return generador->GetEstado();
  }

  fs::path File(const char* language, const std::string& view, Vec2 size) const {
    return folder / language /
           fmt::format("{}_{}x{}.png", view, static_cast<int>(size.x), static_cast<int>(size.y));
  }

  Events ViewsShown() const {
    Events names;
    for (const Node* view : generador->Capturas) {
      if (view->IsActiveSelf()) names.push_back(view->name);
    }
    return names;
  }

  // Must stay above folder, which is initialised from its path.
  TemporaryFolder temporary;
  const fs::path folder = temporary.Path() / "Capturas";
  std::map<fs::path, DrawList>& captures = platform.screen.captures;
  GeneradorCapturas* generador = nullptr;
};

TEST_F(Screenshots, GoBySizeThenLanguageThenViewWithOneViewShownAtATime) {
  Prepare();
  const Events views{"menu", "escaner", "bascula", "cambio"};
  // The moment the next capture is expected: a second after each change of size, then every half
  // second. With frames of 0.05 s the first comes at 1.05, the 24th at 12.55 and the first of the
  // second size at 14.05.
  double due = frameSeconds;
  size_t taken = 0;
  for (const Vec2 size : kSizes) {
    due += 1;
    for (const char* language : kLanguages) {
      for (const std::string& view : views) {
        const fs::path file = File(language, view, size);
        SCOPED_TRACE(file);
        // Waits for any new capture and not for this file, so that one out of order fails the
        // check of its name.
        ASSERT_TRUE(WaitUntil([&] { return captures.size() > taken; }));
        ASSERT_THAT(captures, SizeIs(++taken));
        ASSERT_TRUE(captures.contains(file));
        EXPECT_EQ(captures.at(file).screenSize, size);
        EXPECT_THAT(ViewsShown(), ElementsAre(view));
        EXPECT_TRUE(is_directory(file.parent_path()));
        ASSERT_NEAR(Now(), due, frameSeconds / 2);
        due += 0.5;
      }
    }
  }
  EXPECT_EQ(Run(), Estado::kTerminado);
  EXPECT_THAT(captures, SizeIs(taken));
  EXPECT_THAT(ViewsShown(), IsEmpty());
  EXPECT_EQ(platform.screen.Size(), kSizes.back());
  EXPECT_EQ(platform.preferences.GetText("selected_language"), "pt");
  EXPECT_THAT(Warnings(), IsEmpty());
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Screenshots, AreInTheLanguageOfTheirFolder) {
  Prepare();
  ASSERT_EQ(Run(), Estado::kTerminado);
  for (const char* language : kLanguages) {
    // Localized answers in the language loaded now, which after the run is the last one captured.
    LocalizationManager::Instance->LoadLanguage(language);
    for (const auto& [view, tag] : {std::pair{"menu", "jugar"}, {"cambio", "darcambio"}}) {
      for (const Vec2 size : kSizes) {
        const fs::path file = File(language, view, size);
        EXPECT_THAT(LettersIn(captures.at(file)), HasSubstr(ReplaceAll(Localized(tag), " ", "")))
            << file;
      }
    }
  }
}

TEST_F(Screenshots, ShowTheCountersWholeWidthUnstretchedAtEverySize) {
  Prepare();
  for (const Vec2 size : kSizes) {
    // Stops in mid-run, while the screen still has this size. After a finished run only the last
    // size could be measured.
    ASSERT_TRUE(WaitUntil([&] { return captures.contains(File("es", "escaner", size)); }));
    const Node& area = At("Canvas/Todo");
    EXPECT_NEAR(area.WorldRect().min.x, 0, 1);
    EXPECT_NEAR(area.WorldRect().max.x, size.x, 1);
    EXPECT_EQ(area.ToWorld().scale.x, area.ToWorld().scale.y);
  }
}

TEST_F(Screenshots, WaitForAViewToLayItselfOut) {
  struct LateWriter : Component {
    // The text is written late in a frame, so it is in the capture only if the view has had a
    // frame before it is taken.
    void OnLateUpdate() override { GetNode().Get<Label>()->text = "Ready"; }
  };
  Prepare();
  Node& view = AddLabel(At("CanvasMenu"), "late", {.size{400, 100}}, 40).GetNode();
  view.Hide();
  view.Add<LateWriter>();
  generador->Capturas = {&view};
  ASSERT_TRUE(WaitUntil([this] { return !captures.empty(); }));
  EXPECT_THAT(LettersIn(captures.at(File("es", "late", kSizes.front()))), HasSubstr("Ready"));
}

TEST_F(Screenshots, LeaveTheSavedDayAlone) {
  for (const int day : {0, 23}) {
    platform.preferences.SetInt("NivelDia", day);
    Prepare();
    ASSERT_EQ(Run(), Estado::kTerminado);
    EXPECT_EQ(Stored("NivelDia"), day);
  }
}

TEST_F(Screenshots, OfNoViewsStillMakeTheFoldersAndReuseThoseThatExist) {
  create_directories(folder / "de");
  // The stream is a temporary and closes at the end of the statement, so the file is complete
  // before the generator starts.
  std::ofstream(folder / "de" / "notes.txt") << "mine";
  Prepare();
  generador->Capturas.clear();
  EXPECT_EQ(Run(), Estado::kTerminado);
  EXPECT_THAT(captures, IsEmpty());
  for (const char* language : kLanguages) EXPECT_TRUE(is_directory(folder / language)) << language;
  EXPECT_TRUE(exists(folder / "de" / "notes.txt"));
  EXPECT_EQ(platform.screen.Size(), kSizes.back());
}

TEST_F(Screenshots, FailAtTheFirstFileThatCannotBeWritten) {
  platform.screen.capturesFail = true;
  Prepare();
  EXPECT_EQ(Run(), Estado::kFallido);
  // Captures are half a second apart, so a generator that carried on would have logged more errors
  // by now.
  Wait(2);
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Capturas/es/menu_2208x1242.png")));
}

TEST_F(Screenshots, FailWithTheNameOfAFolderThatCannotBeMade) {
  // First the top folder is blocked, then the one for the third language, which is reached after
  // two others.
  for (const fs::path& blocked : {folder, folder / "de"}) {
    SCOPED_TRACE(blocked);
    create_directories(blocked.parent_path());
    std::ofstream(blocked) << "a file in the way";
    Prepare();
    EXPECT_EQ(Run(), Estado::kFallido);
    Wait(20);
    EXPECT_EQ(generador->GetEstado(), Estado::kFallido);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr(blocked.string())));
    // The next round needs a real folder at this path.
    remove(blocked);
  }
}

TEST_F(Screenshots, AreNeverTakenByTheGameItself) {
  Launch();
  Wait(3);
  EXPECT_THAT(captures, IsEmpty());
  EXPECT_FALSE(exists(folder));
}

}  // namespace
}  // namespace checkout
