#pragma once
// The backup kept of a wage file before it is replaced, and the name a wage file has on disk.

#include <string>
#include <string_view>

#include "benefits/wage_file.hpp"

namespace benefits {

// "SMITH.WAG" gives "SMITH.BAK": the extension replaced, or ".BAK" added to a name without one.
std::string backupFileName(std::string_view wageFileName);

// Copies the bytes of the existing file to its backup file, replacing an older backup whole
// (replaceFile). Ok also when there is no file to keep; an error names the file and the reason.
WageFileResult keepBackup(const std::string& wageFileName);

// The screens hold names as CP437 bytes; this is the name on disk in the encoding of the locale's
// character type (UTF-8 under a UTF-8 locale). A character the locale cannot write keeps its byte.
std::string diskFileName(std::string_view screenName);

}  // namespace benefits
