#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace engine {

/// Whole numbers and texts by key. A value of the other type reads as the fallback. This class
/// keeps them in memory only.
class Preferences {
 public:
  virtual ~Preferences() = default;

  bool Has(const std::string& key) const { return values_.contains(key); }
  bool HasText(const std::string& key) const {
    return Has(key) && std::holds_alternative<std::string>(values_.at(key));
  }
  int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
  std::string GetText(const std::string& key) const { return Get(key, std::string()); }
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetText(const std::string& key, const std::string& value) { Set(key, value); }

  /// Stores the values if any has changed. The world does so at the end of every frame.
  void Flush();

 protected:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value>;

  /// False if the values did not reach storage.
  virtual bool Store() { return true; }

  Values values_;
  /// The keys whose changes have not reached storage.
  std::set<std::string> unsaved_;

 private:
  template <class T>
  T Get(const std::string& key, T fallback) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
  }
  void Set(const std::string& key, const Value& value);

  bool storeDue_ = false;
};

/// Preferences in an XML file, which other running games may share: a save lays only this one's
/// changes over what the file holds by then. A damaged file is set aside; if nothing can be
/// written, the values last for this run.
class PreferencesFile : public Preferences {
 public:
  explicit PreferencesFile(std::filesystem::path file);
  /// Tries once more to store what could not be stored.
  ~PreferencesFile() override;

 private:
  bool Store() override;
  /// What the file holds now, or nothing if it is missing or damaged.
  std::optional<Values> Load() const;
  /// Moves a damaged file, if there is one, out of the way. False if it is still there.
  bool SetAside() const;

  std::filesystem::path file_;
};

}  // namespace engine
