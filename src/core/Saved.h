#pragma once

#include "engine/Preferences.h"

/// The keys of the three values that outlast a run.
namespace checkout::Saved {

/// The day to play next. 0 is the tutorial.
inline constexpr const char* kDay = "NivelDia";
/// 1 for sound on. Any other number is off.
inline constexpr const char* kSound = "SonidoActivo";
/// The code of the language chosen last.
inline constexpr const char* kLanguage = "selected_language";

inline bool IsSoundOn(const engine::Preferences& saved) { return saved.GetInt(kSound, 1) == 1; }

}  // namespace checkout::Saved
