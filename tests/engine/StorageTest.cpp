/*
 * Checks preferences and resources against a real temporary folder. Preference tests change
 * values, flush them and read the result as raw text or through a fresh object, which can know
 * only what reached the disk. Resource tests lay out small pictures, fonts and clips and load them
 * by a path without extension. Warnings and errors land in the platform's log, which is compared
 * as a whole, so an extra entry fails a test too.
 */
#include <SDL_image.h>

#include "Fixtures.h"
#include "engine/Files.h"
#include "engine/sdl/SdlHandles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Storage : public testing::Test {
 protected:
  void Write(const fs::path& path, std::string_view contents) {
    // The result of ReplaceFile is false on success. It also creates missing parent folders, which
    // the tests rely on.
    ASSERT_FALSE(ReplaceFile(folder / path, contents));
  }

  TemporaryFolder temporary;
  const fs::path folder = temporary.Path();
  HeadlessPlatform platform{folder};
};

class SavedPreferences : public Storage {
 protected:
  const fs::path file = folder / "game" / "preferences.xml";
};

TEST_F(SavedPreferences, ReachTheDiskAtTheEndOfAFrameThatChangedThem) {
  struct Saver : Component {
    void OnLateUpdate() override {
      GetWorld().platform.preferences.SetInt("NivelDia", 3);
      GetWorld().platform.preferences.SetText("selected_language", "es");
    }
  };
  PreferencesFile preferences(file);
  World world(
      {platform.screen, platform.device, platform.audio, preferences, platform.resources, 1});
  world.Root().Add<Saver>();

  world.Step(0);
  EXPECT_EQ(ReadFile(file), R"(<preferences><int key="NivelDia">3</int>)"
                            R"(<text key="selected_language">es</text></preferences>)"
                            "\n");

  fs::remove(file);
  // The saver sets the same values again, which is no change, so the removed file must not come
  // back.
  world.Step(0);
  EXPECT_TRUE(fs::is_empty(file.parent_path())) << "no draft is left, and no needless write";
  EXPECT_THAT(platform.log, IsEmpty());
}

TEST_F(SavedPreferences, ComeBackAfterARestartWhateverTheyHold) {
  // Serves as key and value alike. An XML reader turns a raw newline in an attribute into a space,
  // so it has to be escaped.
  const std::string awkward = " <a href=\"ñ\"> & 'é'\n";
  PreferencesFile before(file);
  before.SetInt("lowest", std::numeric_limits<int>::min());
  before.SetText(awkward, awkward);
  before.SetText("empty", "");
  before.Flush();

  const PreferencesFile after(file);
  EXPECT_EQ(after.GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(after.GetText(awkward), awkward);
  EXPECT_TRUE(after.Has("empty"));
  EXPECT_FALSE(after.Has("other"));
}

TEST_F(SavedPreferences, AreReplacedAsAWholeAndNeverWrittenInPlace) {
  const std::string old = R"(<preferences><int key="day">1</int></preferences>)";
  Write(file, old);
  // A second name for the same file: writing in place would change what it shows, while putting a
  // new file under the old name does not.
  fs::create_hard_link(file, folder / "witness");
  PreferencesFile preferences(file);
  preferences.SetInt("day", 2);
  preferences.Flush();
  EXPECT_EQ(ReadFile(folder / "witness"), old);
  EXPECT_EQ(PreferencesFile(file).GetInt("day"), 2);
}

TEST_F(SavedPreferences, OfTheWrongTypeReadAsTheirDefaultAndSpareTheRest) {
  Write(file, R"(<preferences><text key="text">5</text><int key="word">five</int>
                 <int key="huge">99999999999</int><int key="good">5</int></preferences>)");
  const PreferencesFile preferences(file);
  // An entry of the other type gives the default silently. An int that is no number or does not
  // fit, as 99999999999 exceeds 2147483647, also logs a warning.
  for (const char* key : {"text", "word", "huge"}) EXPECT_EQ(preferences.GetInt(key, 7), 7) << key;
  EXPECT_EQ(preferences.GetText("good"), "");
  EXPECT_EQ(preferences.GetInt("good", 7), 5);
  EXPECT_THAT(platform.log, ElementsAre(Logged(Log::Level::kWarning, "word"),
                                        Logged(Log::Level::kWarning, "huge")));
}

TEST_F(SavedPreferences, ThatAreDamagedAreEachSetAsideIntact) {
  // The map runs in key order, so the first wreck gets ".damaged" and later ones the next free
  // number. The explicit length keeps the zero bytes in the third.
  const std::map<std::string, std::string> wrecks{
      {".damaged", R"(<preferences><int key="day">3</int><te)"},
      {".damaged2", ""},
      {".damaged3", std::string("\0\xff\0", 3)},
      {".damaged4", R"(<other><int key="day">3</int></other>)"},
  };
  for (const auto& [suffix, wreck] : wrecks) {
    SCOPED_TRACE(suffix);
    Write(file, wreck);
    PreferencesFile preferences(file);
    EXPECT_FALSE(preferences.Has("day"));
    EXPECT_THAT(std::exchange(platform.log, {}), ElementsAre(Logged(Log::Level::kWarning, suffix)));

    preferences.SetInt("day", 1);
    preferences.Flush();
    EXPECT_EQ(PreferencesFile(file).GetInt("day"), 1);
  }
  for (const auto& [suffix, wreck] : wrecks) EXPECT_EQ(ReadFile(file.string() + suffix), wreck);
}

TEST_F(SavedPreferences, LastForTheRunInAnUnwritableFolderAndAreSavedOnceItMends) {
  // A file where the folder should be stops even root.
  Write("game", "");
  PreferencesFile preferences(file);
  preferences.SetInt("day", 4);
  preferences.Flush();
  preferences.Flush();
  EXPECT_EQ(preferences.GetInt("day"), 4);
  EXPECT_THAT(platform.log, ElementsAre(Logged(Log::Level::kWarning, file.string())));

  fs::remove(folder / "game");
  // The value equals the one in memory, yet setting it must lead to a save because it never
  // reached the disk.
  preferences.SetInt("day", 4);
  preferences.Flush();
  EXPECT_EQ(PreferencesFile(file).GetInt("day"), 4);
}

TEST_F(SavedPreferences, ThatFailedToSaveAreTriedOnceMoreAtExit) {
  Write("game", "");
  {
    PreferencesFile preferences(file);
    preferences.SetInt("day", 4);
    preferences.Flush();
    // No flush follows once the folder can be made again, so the save has to come from the
    // destructor.
    fs::remove(folder / "game");
  }
  EXPECT_EQ(PreferencesFile(file).GetInt("day"), 4);
}

TEST_F(SavedPreferences, OfTwoOpenGamesKeepWhatEachChanged) {
  Write(file, R"(<preferences><int key="day">2</int></preferences>)");
  {
    PreferencesFile idle(file);
    idle.SetInt("day", 3);
    idle.Flush();

    PreferencesFile busy(file);
    busy.SetInt("day", 48);
    busy.SetText("language", "de");
    busy.Flush();

    // This object already holds 3, so nothing changes and the 48 on disk must survive. Only the
    // sound is merged into the file.
    idle.SetInt("day", 3);
    idle.SetInt("sound", 0);
    idle.Flush();
  }
  const PreferencesFile after(file);
  EXPECT_EQ(after.GetInt("day"), 48);
  EXPECT_EQ(after.GetText("language"), "de");
  EXPECT_EQ(after.GetInt("sound", 1), 0);
}

TEST_F(SavedPreferences, FoundDamagedAtASaveAreSetAsideAndWrittenAnewInFull) {
  Write(file, R"(<preferences><int key="day">48</int></preferences>)");
  PreferencesFile preferences(file);
  // The file breaks after it was loaded, so there is nothing to merge with. The 48 can come only
  // from memory, which is why the whole set is written.
  Write(file, "<prefer");
  preferences.SetInt("sound", 0);
  preferences.Flush();

  EXPECT_EQ(ReadFile(file.string() + ".damaged"), "<prefer");
  EXPECT_THAT(platform.log, ElementsAre(Logged(Log::Level::kWarning, ".damaged")));
  const PreferencesFile after(file);
  EXPECT_EQ(after.GetInt("day"), 48);
  EXPECT_EQ(after.GetInt("sound", 1), 0);
}

class ResourceFiles : public Storage {
 protected:
  void WritePicture(const fs::path& path, int width, int height) {
    // IMG_SavePNG creates no folders, so an empty file is written first to bring them about.
    Write(path, "");
    const SdlPtr<SDL_Surface> pixels(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(IMG_SavePNG(pixels.get(), (folder / path).c_str()), 0);
  }

  Resources resources{folder};
};

TEST_F(ResourceFiles, APictureIsMeasuredInUnitsAndCutUpByItsIndex) {
  WritePicture("pictures/30/people/faces.png", 121, 30);
  WritePicture("pictures/120/people/faces.png", 482, 120);
  Write("pictures/people/faces.xml", R"(<sheet>
      <sprite name="sad" x="0" y="0" width="200" height="100"/>
      <sprite name="glad" x="200" y="10" width="150" height="90"/></sheet>)");

  const Sprite* whole = resources.LoadSprite("people/faces");
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->name, "faces");
  // The folder number is pixels per hundred units. The sharper picture sets the size: 482 / 1.2 is
  // 401.67, taken as 402, where 121 / 0.3 would give 403.3.
  EXPECT_THAT(whole->region, Spans(0, 0, 402, 100));
  EXPECT_THAT(whole->picture->renderings,
              ElementsAre(Field(&Picture::Rendering::pixelsPerUnit, 0.3f),
                          Field(&Picture::Rendering::pixelsPerUnit, 1.2f)));

  const std::vector<const Sprite*> cells = resources.LoadSheet("people/faces");
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[1]->name, "glad");
  EXPECT_EQ(cells[1]->picture, whole->picture);
  // The index holds a width and height, the region its far edges: 200 + 150 = 350 and 10 + 90 =
  // 100.
  EXPECT_THAT(cells[1]->region, Spans(200, 10, 350, 100));
  EXPECT_EQ(resources.LoadSheet("people/faces"), cells);
  EXPECT_EQ(resources.LoadSprite("people/faces"), whole);
}

TEST_F(ResourceFiles, WhatIsMissingOrBrokenComesBackEmpty) {
  for (const char* path : {"pictures/60/broken.png", "broken.ttf", "broken/noise.ogg"}) {
    Write(path, "junk");
  }
  for (const char* path : {"missing", "broken"}) {
    SCOPED_TRACE(path);
    // Text, sprites and sheets come back empty without a log entry, as does a missing clip folder;
    // fonts and the broken clip log an error.
    EXPECT_EQ(resources.LoadText(path), std::nullopt);
    EXPECT_EQ(resources.LoadSprite(path), nullptr);
    EXPECT_EQ(resources.LoadFont(path), nullptr);
    EXPECT_THAT(resources.LoadSheet(path), IsEmpty());
    EXPECT_THAT(resources.LoadClips(path), IsEmpty());
  }
  EXPECT_EQ(resources.LoadFont("missing"), nullptr) << "and is not reported a second time";
  EXPECT_THAT(platform.log, ElementsAre(Logged(Log::Level::kError, folder / "missing.ttf"),
                                        Logged(Log::Level::kError, folder / "broken.ttf"),
                                        Logged(Log::Level::kError, "noise.ogg")));
}

TEST_F(ResourceFiles, ClipsComeByNameAndOtherFilesAreLeftAlone) {
  // This also creates the folder, which copy_file would not do.
  Write("clips/notes.txt", "");
  // Created out of order, so the sorted result cannot be down to the order of creation.
  for (const char* name : {"b.ogg", "c.ogg", "a.ogg"}) {
    fs::copy_file(RESOURCES_DIR "/audio/effects/beep.ogg", folder / "clips" / name);
  }
  Events names;
  for (const AudioClip* clip : resources.LoadClips("clips")) names.push_back(clip->name);
  EXPECT_THAT(names, ElementsAre("a", "b", "c"));
  EXPECT_THAT(platform.log, IsEmpty());
}

}  // namespace
}  // namespace engine
