/*
 * Writes the text for a tag into a label, once at the start and again whenever the language
 * manager announces a load.
 */
#include "localisation/LocalizedText.h"

#include "audio/Sound.h"
#include "localisation/LocalizationManager.h"

namespace checkout {

void LocalizedText::OnStart() {
  textComponent = GetNode().Get<Label>();
  if (!LocalizationManager::Instance) {
    Log::Error("LocalizationManager.Instance no está inicializado.");
    return;
  }
  LocalizationManager::OnLanguageChanged.Subscribe(*this, &LocalizedText::UpdateText);
  // The notification tells only of later loads, so the present language is written here.
  UpdateText();
}

void LocalizedText::OnEnable() {
  if (!LocalizationManager::Instance) return;
  LocalizationManager::OnLanguageChanged.Subscribe(*this, &LocalizedText::UpdateText);
}

void LocalizedText::OnDisable() {
  if (!LocalizationManager::Instance) return;
  LocalizationManager::OnLanguageChanged.Unsubscribe(*this, &LocalizedText::UpdateText);
}

void LocalizedText::UpdateText() {
  // OnEnable subscribes too, so a call may come before OnStart has found the label.
  if (!LocalizationManager::Instance || !textComponent) return;
  textComponent->text = tag == "sonido"
                            ? Sound::Caption(Saved::IsSoundOn(GetWorld().platform.preferences))
                            : Localized(tag);
}

}  // namespace checkout
