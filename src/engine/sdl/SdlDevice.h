#pragma once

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

 private:
  std::filesystem::path dataFolder_;
  std::string identifier_;
};

}  // namespace engine
