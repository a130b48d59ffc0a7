#include "engine/Preferences.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Strings.h"

namespace engine {

void Preferences::Set(const std::string& key, const Value& value) {
  const auto [entry, isNew] = values_.try_emplace(key, value);
  // After a failure, even setting the same value is worth another try at storing it.
  changed_ |= isNew || entry->second != value || !stored_;
  entry->second = value;
}

void Preferences::Flush() {
  if (std::exchange(changed_, false)) stored_ = Store();
}

PreferencesFile::PreferencesFile(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ignored;
  if (exists(file_, ignored) && !Load()) SetAside();
}

bool PreferencesFile::Load() {
  pugi::xml_document document;
  if (!document.load_string(ReadFile(file_).value_or("").c_str())) return false;
  const pugi::xml_node root = document.child("preferences");
  for (const pugi::xml_node entry : root.children("text")) {
    values_[entry.attribute("key").value()] = entry.text().get();
  }
  for (const pugi::xml_node entry : root.children("int")) {
    const std::string key = entry.attribute("key").value();
    if (const std::optional<int> number = ParseInt(entry.text().get())) {
      values_[key] = *number;
    } else {
      Log::Warning("The preference '{}' is not a whole number; using its default.", key);
    }
  }
  return !root.empty();
}

void PreferencesFile::SetAside() {
  std::error_code error;
  std::filesystem::path aside = file_.string() + ".damaged";
  for (int n = 2; exists(aside, error); ++n) aside = fmt::format("{}.damaged{}", file_.string(), n);
  rename(file_, aside, error);
  mayOverwrite_ = !error;
  if (error) {
    Log::Warning("{} is damaged and cannot be set aside ({}); nothing will be saved.",
                 file_.string(), error.message());
  } else {
    Log::Warning("{} is damaged; it was kept as {} and the game starts afresh.", file_.string(),
                 aside.filename().string());
  }
}

bool PreferencesFile::Store() {
  if (!mayOverwrite_) return false;
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("preferences");
  for (const auto& [key, value] : values_) {
    const int* number = std::get_if<int>(&value);
    pugi::xml_node entry = root.append_child(number ? "int" : "text");
    entry.append_attribute("key") = key.c_str();
    entry.text() = (number ? std::to_string(*number) : std::get<std::string>(value)).c_str();
  }
  std::ostringstream xml;
  document.save(xml, "", pugi::format_raw | pugi::format_no_declaration);

  const std::error_code error = ReplaceFile(file_, xml.str() + "\n");
  if (error) Log::Warning("Cannot save {}: {}.", file_.string(), error.message());
  return !error;
}

}  // namespace engine
