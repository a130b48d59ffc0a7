#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Makes the folder if need be. Whenever the program or the machine dies, the file holds either
/// all of its old contents or all of the new.
std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace engine
