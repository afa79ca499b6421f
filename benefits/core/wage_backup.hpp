#pragma once
// The copy of a wage file kept before it is replaced by values that never came from it.

#include <string>
#include <string_view>

#include "benefits/core/wage_file.hpp"

namespace benefits {

// The backup's name beside a wage file: "SMITH.WAG" gives "SMITH.BAK", ".WAG" gives ".BAK"; a name
// without the wage-file extension gets ".BAK" appended.
std::string backupFileName(std::string_view wageFileName);

// Copies the bytes of the file now under `wageFileName` (a screen name, as every file function
// takes) to backupFileName of it, replacing an older backup whole (files::replaceFile). A backup made for
// the first time takes the wage file's permission bits. ok also when there is no file to keep; on
// failure the error names both files and the reason, and nothing has changed.
WageFileResult keepBackup(const std::string& wageFileName);

}  // namespace benefits
