/*
 * Holds the texts of one language and tells subscribers when they change. On creation it takes the
 * saved language, or else one chosen from the device's, and loads it. Every change goes through
 * LoadLanguage, which empties the table, fills it from the XML, saves the choice and only then
 * raises the notification, so that subscribers find the new texts in place.
 */
#include "localisation/LocalizationManager.h"

#include <pugixml.hpp>

#include "audio/Sound.h"
#include "core/Nucleo.h"

namespace checkout {

void LocalizationManager::OnCreate() {
  if (Instance) {
    // Returns before touching the preferences or the first manager's texts.
    GetNode().Destroy();
    return;
  }
  Instance = this;
  const Preferences& saved = GetWorld().platform.preferences;
  if (saved.HasText(languagePrefKey)) {
    currentLanguage = saved.GetText(languagePrefKey);
  } else {
    DetectSystemLanguage();
  }
  LoadLanguage(currentLanguage);
}

void LocalizationManager::DetectSystemLanguage() {
  const std::string code = GetWorld().platform.device.Language();
  // Codes must match exactly; a device set to "ja" gets "en".
  Choose(std::ranges::count(supportedLanguages, code) > 0 ? code : "en");
}

void LocalizationManager::Choose(const std::string& languageCode) {
  currentLanguage = languageCode;
  Preferences& saved = GetWorld().platform.preferences;
  saved.SetText(languagePrefKey, languageCode);
  saved.Flush();
}

void LocalizationManager::LoadLanguage(const std::string& languageCode) {
  localizedText.clear();
  const std::optional<std::string> xml = GetWorld().platform.resources.LoadText("Languages");
  if (!xml) {
    Log::Error("El archivo Languages.xml no fue encontrado en Resources.");
    return;
  }
  // A fault leaves before the choice is saved and before anyone is notified.
  if (!ReadTexts(*xml, languageCode)) return;
  Choose(languageCode);
  Log::Info("Idioma '{}' cargado con éxito.", languageCode);
  OnLanguageChanged.Raise();
}

bool LocalizationManager::ReadTexts(const std::string& xml, const std::string& languageCode) {
  const auto fault = [&xml](std::ptrdiff_t offset, std::string_view what) {
    const auto linesBefore = std::ranges::count(xml.substr(0, static_cast<size_t>(offset)), '\n');
    Log::Error("Languages.xml, line {}: {}.", linesBefore + 1, what);
    return false;
  };

  pugi::xml_document document;
  // Keeps texts that consist only of spaces, which the default options drop.
  const pugi::xml_parse_result parsed =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) return fault(parsed.offset, parsed.description());

  // Joins all the text within an entry, including that of nested elements.
  const pugi::xpath_query textContent("string(.)");
  pugi::xpath_node_set languages = document.select_nodes("//language");
  // Puts the nodes in document order, so the first language of a given name is the one read.
  languages.sort();
  for (const pugi::xpath_node& found : languages) {
    const pugi::xml_node language = found.node();
    const pugi::xml_attribute name = language.attribute("name");
    if (!name) return fault(language.offset_debug(), "a language has no name");
    if (name.value() != languageCode) continue;

    for (const pugi::xml_node entry : language.children("entry")) {
      const pugi::xml_attribute tag = entry.attribute("tag");
      if (!tag) return fault(entry.offset_debug(), "an entry has no tag");
      // GetText looks up lower-case keys, so tags have to be lower case in the file. The last of
      // several equal tags wins.
      localizedText[tag.value()] = textContent.evaluate_string(entry);
    }
    break;
  }
  return true;
}

void LocalizationManager::ChangeLanguage() {
  nucleo->sound->Sonido("press", 1);
  auto next = std::ranges::find(supportedLanguages, currentLanguage);
  // After "pt" comes "es" again, which is also where a language outside the list leads.
  if (next != supportedLanguages.end()) ++next;
  LoadLanguage(next == supportedLanguages.end() ? supportedLanguages.front() : *next);
}

std::string LocalizationManager::GetText(const std::string& tag) const {
  const std::string key = ToLower(tag);
  const auto entry = localizedText.find(key);
  return entry == localizedText.end() ? fmt::format("[{}]", key) : entry->second;
}

}  // namespace checkout
