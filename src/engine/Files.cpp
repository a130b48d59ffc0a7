/*
 * Reads whole files, and replaces a file by writing a draft beside it and renaming that over it,
 * so a failure before the rename leaves the old contents untouched.
 */
#include "engine/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::error_code WriteThrough(const std::filesystem::path& file, std::string_view contents) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return {errno, std::generic_category()};
  // The order matters: fflush hands the library's buffer to the system, and only then can fsync
  // force it to the disk.
  const bool written = std::fwrite(contents.data(), 1, contents.size(), out) == contents.size() &&
                       std::fflush(out) == 0 && fsync(fileno(out)) == 0;
  // Taken before fclose, which may change errno.
  const std::error_code error(written ? 0 : errno, std::generic_category());
  std::fclose(out);
  return error;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code ignored;
  std::ifstream in(file, std::ios::binary);
  // On POSIX systems a folder may open as a stream, so the kind of file is tested too.
  if (!in || !is_regular_file(file, ignored)) return std::nullopt;
  std::ostringstream contents;
  contents << in.rdbuf();
  return std::move(contents).str();
}

std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view contents) {
  // Named after the process, so that two running games never write to the same draft.
  const std::filesystem::path draft = fmt::format("{}.{}.tmp", file.string(), getpid());
  std::error_code error;
  create_directories(file.parent_path(), error);
  if (!error) error = WriteThrough(draft, contents);
  // A rename replaces the target in one step only within a file system, which is why the draft
  // shares its folder.
  if (!error) rename(draft, file, error);
  if (error) std::remove(draft.c_str());
  return error;
}

}  // namespace engine
