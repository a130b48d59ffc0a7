#pragma once

#include "core/Prelude.h"

namespace checkout {

/// Keeps its node's label in the current language.
class LocalizedText : public Component {
 public:
  /// Etiqueta de traducción correspondiente en el XML. The label of "sonido" also shows whether
  /// the sound is on.
  std::string tag;

  void UpdateText();

 private:
  // Starting subscribes once more than disabling takes back, so a hidden label keeps up too.
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  Label* textComponent = nullptr;
};

}  // namespace checkout
