/*
 * Replaces a wage file with newly formatted values while the bytes it held stay under a backup
 * name derived from its own.
 */
#include "benefits/core/records/wage_backup.hpp"

#include "benefits/core/records/records.hpp"

namespace benefits {

namespace {
constexpr std::string_view BACKUP_EXTENSION = ".BAK";
}  // namespace

std::string backupFileName(std::string_view wageFileName) {
  // The match is case-sensitive: "smith.wag" keeps its ending and becomes "smith.wag.BAK".
  if (wageFileName.ends_with(WAGE_FILE_EXTENSION)) wageFileName.remove_suffix(WAGE_FILE_EXTENSION.size());
  return std::string(wageFileName) + std::string(BACKUP_EXTENSION);
}

outcome::Result<void> saveWageFileKeepingOld(const std::string& wageFileName, const WageTable& wages,
                                             const files::SaveFault& fault) {
  // Without this, an empty name would yield the backup ".BAK"; saveWageFile refuses it with its
  // own message.
  if (wageFileName.empty()) return saveWageFile(wageFileName, wages, fault);
  const std::string backup = backupFileName(wageFileName);
  const outcome::Result<void> r =
      files::replaceFileKeepingOld(wageFileName, backup, formatWageFile(wages), fault);
  if (r.ok()) return {};
  // A filled otherFile marks the backup as what failed, so the reason names both files.
  if (!r.failure().otherFile.empty())
    return outcome::fail("Could not keep " + wageFileName + " as " + backup + ": " + r.reason());
  return outcome::fail("Could not save " + wageFileName + ": " + r.reason());
}

}  // namespace benefits
