#pragma once
// The ".WAG" wage file: one earner's 101 yearly wages, 1950 to 2050, in the current directory.

#include <string>
#include <string_view>

#include "benefits/core/records/records.hpp"
#include "files/file_access.hpp"
#include "outcome/result.hpp"

namespace benefits {

// The file name for an upper-cased last name: its first 8 characters, cut at the first blank, each
// path separator ("/" or "\") or control character replaced by "_", then ".WAG". The name never
// leaves the current directory: "../../ET" gives ".._.._ET.WAG"; an empty name gives ".WAG".
std::string makeWageFileName(std::string_view upperCasedLastName);

// Whether the named file is a regular file that can be opened for reading (a directory, a pipe or a
// device is not); reads nothing, reports every failure silently as false.
bool wageFileExists(const std::string& fileName) noexcept;

// Replaces `wages` with the file's 101 values. On any failure (cannot open, not a regular file, read
// error, fewer than 101 values, a value that is not a number or lies beyond single range) `wages` is
// left exactly as it was and the failure names the file and the first bad line, in one line of the
// screen.
outcome::Result<void> loadWageFile(const std::string& fileName, WageTable& wages);
// The same for a path as the system names it (already in the locale's encoding, not a screen name),
// for a file named on a command line; the failure names the path as given.
outcome::Result<void> loadWageFileAtPath(const std::string& path, WageTable& wages);

// Writes all 101 years to the named file, replacing it whole (files::replaceFile): a failure leaves the
// old file as it was and its reason names the file. An empty file name writes nothing and asks for
// a name to be entered in PERSONAL DATA first.
outcome::Result<void> saveWageFile(const std::string& fileName, const WageTable& wages,
                                   const files::SaveFault& fault = {});

// As saveWageFile for a name the caller found free: fails ("Could not save X.WAG: File exists")
// rather than replace a file another program created under the name in the meantime.
outcome::Result<void> createWageFile(const std::string& fileName, const WageTable& wages);

// The file's bytes for a table: 101 lines in the number form without its blanks, each ended by CR LF.
std::string formatWageFile(const WageTable& wages);

// What the reader makes of a file's bytes: the table, or where and why it stops. Not a Result: a
// load fits the failure into one screen line, shortening the quoted field first, and needs the
// field and the complaint apart for that.
struct WageFileParse {
  bool ok = false;
  WageTable wages;        // all 101 values when ok
  int badLine = 0;        // 1-based line of the first problem when not ok
  std::string reason;     // what is wrong there
  std::string badField;   // the field that is not a number (empty when the file ends too soon)
  std::string complaint;  // what is wrong with it, after the quoted field (empty likewise)
};
// Reads the bytes of a wage file (the grammar is documented in wage_file.cpp).
WageFileParse parseWageFile(std::string_view bytes);

}  // namespace benefits
