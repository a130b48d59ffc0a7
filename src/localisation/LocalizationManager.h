#pragma once

#include <map>

#include "core/Saved.h"
#include "localisation/Notification.h"

namespace checkout {

/// The one source of the words that the player sees, read from Languages.xml.
class LocalizationManager : public Component {
 public:
  Nucleo* nucleo = nullptr;
  /// The first manager to be created. A second one destroys its own node.
  static inline Ref<LocalizationManager> Instance;
  /// Raised after every successful load.
  static inline Notification OnLanguageChanged;
  std::string currentLanguage;
  /// In the order of the language button.
  const std::vector<std::string> supportedLanguages{"es", "en", "de", "fr", "it", "pt"};

  /// Makes a language current and saves the choice. If the file is missing or faulty the choice
  /// stays as it was, but the old texts are gone all the same.
  void LoadLanguage(const std::string& languageCode);
  void SetLanguage(const std::string& languageCode) { LoadLanguage(languageCode); }
  /// The language button: moves on to the next language.
  void ChangeLanguage();

  /// The key's case does not matter. A key without a text comes back in square brackets.
  std::string GetText(const std::string& tag) const;
  /// The language of the voices, of which there are only two.
  std::string GetVoz() const { return currentLanguage == "es" ? "es" : "en"; }
  const std::string& GetCurrentLanguage() const { return currentLanguage; }

 private:
  static constexpr const char* languagePrefKey = Saved::kLanguage;

  void OnCreate() override;
  void DetectSystemLanguage();
  void Choose(const std::string& languageCode);
  /// Fills the table. False, with an error in the log, at the first fault in the file.
  bool ReadTexts(const std::string& xml, const std::string& languageCode);

  std::map<std::string, std::string> localizedText;
};

/// A key's text in the current language.
inline std::string Localized(const std::string& tag) {
  return LocalizationManager::Instance->GetText(tag);
}

}  // namespace checkout
