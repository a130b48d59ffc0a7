#pragma once

#include "core/Nucleo.h"
#include "localisation/LocalizationManager.h"

/// The two kinds of line on a receipt.
namespace checkout::Recibo {

inline constexpr int kColumnas = 13;

/// A key's text, dots, and an amount.
inline std::string Linea(const std::string& clave, float importe) {
  return Nucleo::Rellenar(Localized(clave), fmt::format("{}$", importe), ".", kColumnas);
}

inline std::string Separador() { return Nucleo::Rellenar("", "", "—", kColumnas); }

}  // namespace checkout::Recibo
