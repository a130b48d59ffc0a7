/*
 * Helpers for UTF-8 text. Most work on bytes; changing case goes through whole code points, so
 * that accented letters count as one. Decoding accepts broken input, while encoding expects valid
 * code points.
 */
#include "engine/Strings.h"

#include <fmt/core.h>
#include <utf8.h>

#include <charconv>
#include <iterator>

namespace engine {

std::string ToLower(std::string_view text) {
  std::u32string letters = DecodeUtf8(text);
  for (char32_t& c : letters) {
    // From À to Þ, as from A to Z, the small letter lies 32 higher: É is 0xC9, é is 0xE9. The
    // multiplication sign sits among them but has no case. Other scripts stay as they are.
    const bool capital = (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×');
    if (capital) c += U'a' - U'A';
  }
  return EncodeUtf8(letters);
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so replacing "a" by "aa" ends.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one piece means that an empty text gives one empty piece, and "a,,b" gives "a",
  // "" and "b".
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
  std::string digits = Trim(text);
  // `from_chars` takes a minus but no plus. Leaving "+-5" whole makes it fail instead of reading
  // as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // Empty text, numbers beyond an int and leftovers as in "12a" all end here.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string EscapeForLink(std::string_view text) {
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char c : text) {
    if (c == ' ') {
      escaped += '+';
    } else if (kPlain.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      // Works byte by byte, so é becomes %C3%A9. The cast keeps bytes from 0x80 up from formatting
      // as negative numbers.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xfffd;
  std::u32string letters;
  for (auto at = text.begin(); at != text.end();) {
    // Everything before the first broken byte is valid, which the unchecked conversion needs. That
    // byte becomes one replacement sign and the search restarts behind it.
    const auto broken = utf8::find_invalid(at, text.end());
    utf8::unchecked::utf8to32(at, broken, std::back_inserter(letters));
    if (broken == text.end()) break;
    letters += kReplacement;
    at = broken + 1;
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
  return bytes;
}

}  // namespace engine
