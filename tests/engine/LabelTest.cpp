/*
 * Checks how a label turns its text into lines and quads: tags, broken bytes, wrapping, shrinking
 * and alignment. The tests change text, style or node size directly and read ShownText, Fits or
 * the drawn quads without stepping the world, so each answer must follow from what the label holds
 * at that moment. Quads come in reading order, which lets a test pick a letter by its number.
 */
#include "Fixtures.h"
#include "engine/Label.h"

namespace engine {
namespace {

using Wrap = TextStyle::Wrap;

/// In the fixed font, so that a width can be given in letters.
class Labels : public WorldTest {
 protected:
  static constexpr float kSize = 20;

  void SetUp() override {
    label.style = {.font = platform.resources.LoadFont("fonts/fixed"), .size = kSize};
    ASSERT_NE(label.style.font, nullptr);
    // The font is fixed, so the advance of one letter, scaled to the full size, serves for the
    // others.
    letter = kSize * label.style.font->Advance(U'm');
  }

  void MakeRoomFor(float letters, float lines) {
    // The spare unit keeps a line that exactly fills the room from failing by a rounding error.
    node.size = {letters * letter + 1, lines * kSize * label.style.lineHeight + 1};
  }

  float letter = 0;
  Sprite coin{"coin", nullptr, {{0, 0}, {8, 8}}};
  Sprite note{"note", nullptr, {{8, 0}, {16, 8}}};
  Node& node = stage.AddChild("Label", Box({100, 100}, {1000, 500}));
  Label& label = node.Add<Label>();
};

TEST_F(Labels, ColourTagsNestAndKeepTheLabelsTransparency) {
  label.color = {0, 0, 1, 0.5f};
  label.text = "a<color=red>b<color=green>c</color>d</color>e";
  EXPECT_EQ(label.ShownText(), "abcde");

  const std::vector<Quad> quads = Draw().quads;
  ASSERT_EQ(quads.size(), 5u);
  EXPECT_EQ(quads[0].color, label.color);
  EXPECT_GT(quads[1].color.r, quads[1].color.g);
  EXPECT_GT(quads[2].color.g, quads[2].color.r);
  EXPECT_EQ(quads[2].color.a, 0.5f);
  EXPECT_EQ(quads[3].color, quads[1].color);
  EXPECT_EQ(quads[4].color, label.color);
}

TEST_F(Labels, AnInlineSpriteTakesRoomBetweenLettersAndKeepsItsOwnColours) {
  label.sprites = {&coin, &note};
  label.text = "<color=red>a<sprite index=1>b";
  EXPECT_EQ(label.ShownText(), "ab");

  const std::vector<Quad> quads = Draw().quads;
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(std::get<Patch>(quads[1].content).region, note.region);
  EXPECT_EQ(quads[1].color, kWhite);
  EXPECT_GE(quads[1].area.min.x + kHair, quads[0].area.max.x);
  EXPECT_GE(quads[2].area.min.x + kHair, quads[1].area.max.x);
}

TEST_F(Labels, SpritesMayComeLateGoAwayOrBeMissing) {
  label.text = "<sprite index=0>";
  EXPECT_EQ(label.ShownText(), label.text);
  label.sprites = {&coin};
  ASSERT_EQ(label.ShownText(), "");
  // The index is within the list, so the tag is still taken out of the text, but a null entry
  // leaves nothing to draw.
  label.sprites = {nullptr};
  EXPECT_THAT(Draw().quads, IsEmpty());
  label.sprites.clear();
  EXPECT_EQ(label.ShownText(), label.text);
}

TEST_F(Labels, MalformedTagsAreShownAsWritten) {
  label.sprites = {&coin};
  // Index 1 is just past the single sprite. 4294967296 is 2 to the 32nd, which would become 0 and
  // show the coin if it were cut to 32 bits.
  for (const char* text : {"<", "<>", "1 < 2 > 0", "<color=red", "<color=>", "<color=mauve>a",
                           "<sprite index=", "<sprite index=>", "<sprite index=1>",
                           "<sprite index=-1>", "<sprite index=0x>", "<sprite index=4294967296>"}) {
    label.text = text;
    EXPECT_EQ(label.ShownText(), text);
    EXPECT_FALSE(Draw().quads.empty()) << text;
  }
  label.text = "</color>a<<color=red>b";
  EXPECT_EQ(label.ShownText(), "a<b");
}

TEST_F(Labels, BrokenBytesBecomeReplacementCharactersAndSpareTheirNeighbours) {
  // Each byte that is part of no valid character gets a mark of its own: the unfinished sequence
  // before z gives two, the encoded surrogate three.
  const std::map<std::string, std::string> cases{
      {"¡año €𝄞!", "¡año €𝄞!"}, {"x\xffy", "x�y"},  {"x\xc3", "x�"},         {"\xc3ñ", "�ñ"},
      {"\xe2\x82z", "��z"},     {"\xc0\x80", "��"}, {"\xed\xa0\x80", "���"},
  };
  for (const auto& [text, shown] : cases) {
    label.text = text;
    EXPECT_EQ(label.ShownText(), shown);
    EXPECT_FALSE(Draw().quads.empty()) << shown;
  }
}

TEST_F(Labels, WrapAsTheirStyleSaysAndKnowWhetherTheyFit) {
  struct Case {
    Wrap wrap;
    const char* text;
    const char* shown;
    bool fits;
  };
  // Seven letters by two lines, so "one two" just fills a line. The accented text has seven
  // letters but more bytes, and its tag takes no room. "watermelon" has no space to break at: it
  // is cut after seven letters and counts as not fitting, though both lines have room.
  MakeRoomFor(7, 2);
  for (const Case& c : {
           Case{Wrap::kNever, "one two three", "one two three", false},
           Case{Wrap::kNever, "one\ntwo", "one\ntwo", true},
           Case{Wrap::kAtSpaces, "", "", true},
           Case{Wrap::kAtSpaces, "one two three", "one two\nthree", true},
           Case{Wrap::kAtSpaces, "añó <color=red>éíú</color>", "añó éíú", true},
           Case{Wrap::kAtSpaces, "one three seven", "one\nthree\nseven", false},
           Case{Wrap::kAtSpaces, "watermelon", "waterme\nlon", false},
           Case{Wrap::kAnywhere, "12+34+56+78", "12+34+5\n6+78", true},
       }) {
    label.style.wrap = c.wrap;
    label.text = c.text;
    EXPECT_EQ(label.ShownText(), c.shown);
    EXPECT_EQ(label.Fits(), c.fits) << c.text;
  }

  node.size = {};
  label.text = "abc";
  EXPECT_EQ(label.ShownText(), "a\nb\nc") << "with no room at all, a line still takes a letter";
}

TEST_F(Labels, ShrinkJustEnoughNeverBelowTheirSmallestSizeAndGrowBack) {
  const auto drawnSize = [&] { return Draw().quads.at(0).area.Size().y; };
  label.style.smallestSize = 10;
  label.text = "0123456789";

  MakeRoomFor(7, 1);
  EXPECT_TRUE(label.Fits());
  // Ten letters in the room of seven need a size of about 20 * 7 / 10 = 14.
  EXPECT_THAT(drawnSize(), AllOf(testing::Gt(13), testing::Lt(14.1f)));

  MakeRoomFor(2, 1);
  // Room for two letters would ask for a size of about 4, so the limit of 10 holds and the text
  // overflows.
  EXPECT_FALSE(label.Fits());
  EXPECT_NEAR(drawnSize(), 10, kHair);

  label.text = "01";
  EXPECT_NEAR(drawnSize(), kSize, kHair);
}

TEST_F(Labels, AlignEachLineAndRunFromTopToBottom) {
  label.text = "ab\nc";
  label.style.align = {0, 1};
  const std::vector<Quad> topLeft = Draw().quads;
  ASSERT_EQ(topLeft.size(), 3u);
  EXPECT_NEAR(topLeft[0].area.min.x, 100, kHair);
  EXPECT_NEAR(topLeft[0].area.min.y, 600 - kSize, kSize / 4);
  // Quads 0 and 2 begin the two lines, so they differ by one line height, 24 units at size 20.
  EXPECT_THAT(topLeft[0].area.min - topLeft[2].area.min, IsAt(0, 24));

  label.style.align = {1, 0};
  const std::vector<Quad> bottomRight = Draw().quads;
  EXPECT_NEAR(bottomRight[1].area.max.x, 1100, kHair);
  EXPECT_NEAR(bottomRight[2].area.max.x, 1100, kHair);
  EXPECT_NEAR(bottomRight[2].area.min.y, 100, kSize / 2);
}

}  // namespace
}  // namespace engine
