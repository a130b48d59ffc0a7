#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Lower-cases the letters of ASCII and Latin-1 in UTF-8 text.
std::string ToLower(std::string_view text);
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
/// A whole decimal number, with an optional sign and white space around it.
std::optional<int> ParseInt(std::string_view text);
/// Percent-encodes the bytes that a link cannot hold. A space becomes "+".
std::string EscapeForLink(std::string_view text);

/// Broken bytes come out as the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
