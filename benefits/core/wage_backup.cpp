#include "benefits/core/wage_backup.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>

#include "benefits/core/records.hpp"

namespace benefits {

namespace {
constexpr std::string_view BACKUP_EXTENSION = ".BAK";
}  // namespace

std::string backupFileName(std::string_view wageFileName) {
  if (wageFileName.ends_with(WAGE_FILE_EXTENSION)) wageFileName.remove_suffix(WAGE_FILE_EXTENSION.size());
  return std::string(wageFileName) + std::string(BACKUP_EXTENSION);
}

WageFileResult keepBackup(const std::string& wageFileName) {
  const std::string backup = backupFileName(wageFileName);
  const std::string diskName = files::diskFileName(wageFileName);
  struct stat info {};
  // A dangling link holds no data either; replacing it is refused on its own.
  if (::stat(diskName.c_str(), &info) != 0 && errno == ENOENT) return {};
  // The whole file: a copy that is cut short would lose the very values it is meant to keep.
  const files::ReadBytes old = files::readFileBytes(diskName, SIZE_MAX);
  std::string reason =
      old.ok ? files::replaceFileWithMode(backup, old.bytes, info.st_mode & 0777U) : old.reason;
  if (reason.empty()) return {};
  return {false, "Could not keep " + wageFileName + " as " + backup + ": " + reason};
}

}  // namespace benefits
