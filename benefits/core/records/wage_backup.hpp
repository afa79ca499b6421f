#pragma once
// The copy of a wage file kept before it is replaced by values that never came from it.

#include <string>
#include <string_view>

#include "benefits/core/records/wage_file.hpp"

namespace benefits {

// The backup's name beside a wage file: "SMITH.WAG" gives "SMITH.BAK", ".WAG" gives ".BAK"; a name
// without the wage-file extension gets ".BAK" appended.
std::string backupFileName(std::string_view wageFileName);

// Saves the table as saveWageFile does, and keeps the file now under `wageFileName` (a screen
// name, as every file function takes) as backupFileName of it, replacing an older backup
// (files::replaceFileKeepingOld: the old bytes are never read into memory, owner and mode stay). A
// backup made for the first time takes the wage file's permission bits. With no file there, it saves
// without a backup. A failure's reason names the file, or both files when the backup could not be
// made; nothing has changed, the older backup included.
outcome::Result<void> saveWageFileKeepingOld(const std::string& wageFileName, const WageTable& wages,
                                             const files::SaveFault& fault = {});

}  // namespace benefits
