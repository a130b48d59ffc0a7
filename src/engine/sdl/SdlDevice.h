#pragma once

#include <sys/types.h>

#include <map>

#include "engine/Platform.h"

namespace engine {

class SdlDevice : public Device {
 public:
  /// `folderName` names the game's own folder among the user's data.
  explicit SdlDevice(const std::string& folderName);

  std::string Language() const override;
  OperatingSystem System() const override;
  std::filesystem::path DataFolder() const override { return dataFolder_; }
  /// Made up the first time it is asked for, and kept in the data folder.
  std::string Identifier() override;
  void OpenLink(const std::string& link) override;
  /// Logs the links that have turned out not to open. Says whether any is still being opened.
  bool CheckLinks();

 private:
  std::filesystem::path dataFolder_;
  std::string identifier_;
  /// The processes that are opening links, and those links.
  std::map<pid_t, std::string> openers_;
};

}  // namespace engine
