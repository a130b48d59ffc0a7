/*
 * Checks the language file that ships with the game against what the game needs from it. SetUp
 * reads the file independently with pugixml, and the tests gather keys from the file, from the
 * scene and from a day in play. ExpectInEveryLanguage then asks the running game for each key, so
 * a test must call Launch or StartDay before it. The last tests check that the fonts hold the
 * letters and that the receipt has room for its words.
 */
#include <pugixml.hpp>
#include <set>

#include "core/Game.h"
#include "core/Productos.h"
#include "counter/Item.h"
#include "localisation/LocalizationManager.h"
#include "localisation/LocalizedText.h"
#include "menus/Menu.h"
#include "support/SceneTest.h"

namespace checkout {
namespace {

using testing::AllOf, testing::AnyOf, testing::Contains, testing::Each, testing::ElementsAre,
    testing::HasSubstr, testing::IsEmpty, testing::IsSupersetOf, testing::Key,
    testing::MatchesRegex, testing::Not, testing::NotNull, testing::SizeIs, testing::StartsWith;

using Keys = std::set<std::string>;

/// Visits every component of a kind in a tree, hidden or not.
template <class T>
void ForEach(const Node& node, const std::function<void(T&)>& visit) {
  // Visits the node itself before its children, so passing the root covers the whole scene.
  if (T* component = node.Get<T>()) visit(*component);
  for (const auto& child : node.Children()) ForEach(*child, visit);
}

/// Adds whatever a text holds in square brackets.
void CollectBracketed(const std::string& text, Keys& keys) {
  for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
    // Stops at either bracket, so that an opening one without its partner is passed over. In
    // "[a[b]" the first search meets the second "[" and adds nothing; the next starts there and
    // adds "b".
    const size_t end = text.find_first_of("[]", open + 1);
    const bool closed = end != std::string::npos && text[end] == ']';
    if (closed) keys.insert(text.substr(open + 1, end - open - 1));
  }
}

/// The file that ships with the game.
class LanguageFile : public SceneTest {
 protected:
  void SetUp() override {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(platform.resources.LoadText("Languages").value().c_str()));
    for (const pugi::xml_node language : document.document_element().children("language")) {
      auto& texts = languages[language.attribute("name").value()];
      for (const pugi::xml_node entry : language.children("entry")) {
        const std::string tag = entry.attribute("tag").value();
        // A repeated tag would otherwise go unnoticed, since the game simply keeps the last one.
        ASSERT_TRUE(texts.emplace(tag, entry.child_value()).second) << tag << " is there twice";
      }
    }
    // A map is sorted by key, so the codes are listed alphabetically whatever their order in the
    // file.
    ASSERT_THAT(languages,
                ElementsAre(Key("de"), Key("en"), Key("es"), Key("fr"), Key("it"), Key("pt")));
  }

  /// Asks the game itself, which also finds out a key that is not in lower case.
  void ExpectInEveryLanguage(const Keys& keys) {
    for (const auto& [code, texts] : languages) {
      LocalizationManager::Instance->LoadLanguage(code);
      for (const std::string& key : keys) {
        // A missing key comes back as "[key]", and trimming also catches a text of nothing but
        // spaces. The game looks keys up in lower case, so an entry whose tag has a capital counts
        // as missing.
        EXPECT_THAT(Trim(Localized(key)), Not(AnyOf(IsEmpty(), StartsWith("["))))
            << code << " lacks " << key;
      }
    }
  }

  std::map<std::string, std::map<std::string, std::string>> languages;
};

// Gathers the keys of all languages together and then expects each language to have the whole set.
TEST_F(LanguageFile, NoLanguageLacksAKeyThatAnotherHas) {
  Keys keys;
  for (const auto& [code, texts] : languages) {
    for (const auto& [key, text] : texts) keys.insert(key);
  }
  Launch();
  ExpectInEveryLanguage(keys);
}

TEST_F(LanguageFile, HasEveryLabelAndProductOfTheScene) {
  Launch();
  Keys labels;
  ForEach<LocalizedText>(GetWorld().Root(), [&](LocalizedText& one) { labels.insert(one.tag); });
  // Guards against a search that finds too little and so passes without checking much.
  EXPECT_THAT(labels, IsSupersetOf({"jugar", "findeldia", "anuncio"}));
  ExpectInEveryLanguage(labels);

  Keys products;
  ForEach<Item>(GetWorld().Root(), [&](Item& item) { products.insert(item.nombre); });
  for (const Node* key : nucleo->productos->BasculaProductos) {
    // The scale's keys carry a suffix: "Manzana_1" stands for the product "Manzana".
    products.insert(Split(key->name, '_').front());
  }
  EXPECT_THAT(products, SizeIs(24));
  ExpectInEveryLanguage(products);
}

// In a language without texts, every key that the game looks up shows in square brackets.
TEST_F(LanguageFile, HasEveryKeyThatTheGameAsksForInPlay) {
  platform.preferences.SetText("selected_language", "none");
  frameSeconds = 1.0f / 30;
  Keys keys;
  // Runs after every frame, so even a text that is replaced soon afterwards is collected.
  afterFrame = [&] {
    ForEach<Label>(GetWorld().Root(), [&](Label& label) { CollectBracketed(label.text, keys); });
  };

  StartDay(0);
  ASSERT_TRUE(FinishDay());
  // Day 10 is the first on which change is given, which brings up texts that day 0 lacks.
  StartDay(10);
  ASSERT_TRUE(PlayUntil([&] { return SumShown().has_value(); }));
  Type("99=");
  ASSERT_TRUE(FinishDay());
  // Ends the day once for each count of errors from 0 to 9, to bring up the closing words from
  // "excelente" to "mal" that are expected below.
  for (int errors = 0; errors < 10; ++errors) {
    nucleo->game->ErroresSuma = errors;
    nucleo->game->AcabarPartida();
    Frame();
  }
  nucleo->menu->EnviarEmail();
  const std::string mail = platform.device.openedLinks.at(0);
  // The mail is a link, in which brackets are percent-encoded, so they are turned back before the
  // search.
  CollectBracketed(ReplaceAll(ReplaceAll(mail, "%5B", "["), "%5D", "]"), keys);
  // The device's identifier also stands in brackets in the mail, but it is no key.
  keys.erase(platform.device.Identifier());

  // Shows that the play above reaches every kind of text.
  EXPECT_THAT(keys,
              IsSupersetOf({"sonido", "correcto", "error", "total", "recibe", "gracias", "entrega",
                            "darcambio", "nuevocliente", "tutorial", "dia", "excelente", "muybien",
                            "genial", "regular", "mal", "contacto", "escribemensaje", "noborrar"}));
  // One for each of the eight hints in Tutorial. The pattern must match the whole key, so plain
  // "tutorial" is not counted.
  EXPECT_THAT(keys, Contains(MatchesRegex("tutorial.+")).Times(8));
  ExpectInEveryLanguage(keys);
}

TEST_F(LanguageFile, EveryFontOfTheSceneHasEveryLetter) {
  Launch();
  std::set<const Font*> fonts;
  ForEach<Label>(GetWorld().Root(), [&](Label& label) { fonts.insert(label.style.font); });
  ASSERT_THAT(fonts, AllOf(SizeIs(2), Each(NotNull())));

  // Characters that do not come from the language file are added as one more language, so that the
  // same loop checks them.
  languages["added by the till"][""] = "0123456789+=$.— ON OFF";
  for (const auto& [code, texts] : languages) {
    for (const auto& [key, text] : texts) {
      for (const char32_t letter : DecodeUtf8(text)) {
        // Every font must have every letter, whichever label the text belongs to.
        EXPECT_TRUE(std::ranges::all_of(fonts, [&](const Font* font) { return font->Has(letter); }))
            << EncodeUtf8({&letter, 1}) << " in " << code << ": " << text;
      }
    }
  }
}

TEST_F(LanguageFile, TheReceiptsOwnWordsFitItsLines) {
  for (const auto& [code, texts] : languages) {
    for (const char* key : {"total", "entrega", "recibe"}) {
      // The word must come through whole when it shares a line of 13 places with an amount of
      // three characters.
      EXPECT_THAT(Nucleo::Rellenar(texts.at(key), "40$", ".", 13), HasSubstr(texts.at(key)));
    }
    // Counts letters and not bytes, since an accented letter takes two bytes in UTF-8 but one
    // place on the line.
    EXPECT_LE(DecodeUtf8(texts.at("gracias")).size(), 13u) << code;
  }
}

}  // namespace
}  // namespace checkout
