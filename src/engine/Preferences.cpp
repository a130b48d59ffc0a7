/*
 * Remembers each changed key until it has reached an XML file. Setting a value records its key and
 * makes a store due, and a flush then makes one attempt, forgetting the keys only if it succeeds.
 * Each store reads the file again and lays just those keys over it, so that what other games wrote
 * meanwhile survives. Loading yields nothing for a missing file as for a damaged one.
 */
#include "engine/Preferences.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Strings.h"

namespace engine {

void Preferences::Set(const std::string& key, const Value& value) {
  // An entry that exists is left alone here, so the next line can still compare the old value with
  // the new.
  const auto [entry, isNew] = values_.try_emplace(key, value);
  if (isNew || entry->second != value) unsaved_.insert(key);
  entry->second = value;
  // After a failure, even setting the same value is worth another try at storing it.
  storeDue_ = !unsaved_.empty();
}

void Preferences::Flush() {
  // The flag drops before the attempt, so a failing disk is not tried again every frame but only
  // after the next Set.
  if (std::exchange(storeDue_, false) && Store()) unsaved_.clear();
}

PreferencesFile::PreferencesFile(std::filesystem::path file) : file_(std::move(file)) {
  if (std::optional<Values> saved = Load()) {
    values_ = std::move(*saved);
  } else {
    SetAside();
  }
}

PreferencesFile::~PreferencesFile() {
  // The base class could not do this, since by its destructor the override of Store is gone.
  if (!unsaved_.empty()) PreferencesFile::Store();
}

std::optional<Preferences::Values> PreferencesFile::Load() const {
  pugi::xml_document document;
  // A missing file becomes an empty text, which pugixml refuses just as it does a damaged one.
  if (!document.load_string(ReadFile(file_).value_or("").c_str())) return std::nullopt;
  const pugi::xml_node root = document.child("preferences");
  if (!root) return std::nullopt;

  Values values;
  for (const pugi::xml_node entry : root.children("text")) {
    values[entry.attribute("key").value()] = entry.text().get();
  }
  // These come second, so a key present as both text and number ends up as the number.
  for (const pugi::xml_node entry : root.children("int")) {
    const std::string key = entry.attribute("key").value();
    if (const std::optional<int> number = ParseInt(entry.text().get())) {
      values[key] = *number;
    } else {
      Log::Warning("The preference '{}' is not a whole number; using its default.", key);
    }
  }
  return values;
}

bool PreferencesFile::SetAside() const {
  std::error_code error;
  if (!exists(file_, error)) return true;
  std::filesystem::path aside = file_.string() + ".damaged";
  // With `.damaged` and `.damaged2` taken, the third becomes `.damaged3`, so no earlier copy is
  // overwritten.
  for (int n = 2; exists(aside, error); ++n) aside = fmt::format("{}.damaged{}", file_.string(), n);
  rename(file_, aside, error);
  if (error) {
    Log::Warning("{} is damaged and cannot be set aside ({}); nothing will be saved.",
                 file_.string(), error.message());
  } else {
    Log::Warning("{} is damaged; it was kept as {}.", file_.string(), aside.filename().string());
  }
  return !error;
}

bool PreferencesFile::Store() {
  const std::optional<Values> saved = Load();
  // Giving up here keeps a damaged file that could not be moved from being overwritten.
  if (!saved && !SetAside()) return false;
  // With the file gone, what this game knows is all that is left of the rest.
  Values merged = saved.value_or(values_);
  // Set puts every unsaved key into the values too, so `at` finds it.
  for (const std::string& key : unsaved_) merged[key] = values_.at(key);

  pugi::xml_document document;
  pugi::xml_node root = document.append_child("preferences");
  for (const auto& [key, value] : merged) {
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
