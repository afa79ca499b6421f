#pragma once
// The ".WAG" wage file: one earner's 101 yearly wages, 1950 to 2050, in the current directory.

#include <functional>
#include <string>
#include <string_view>

#include "benefits/records.hpp"

namespace benefits {

// The outcome of a load or a save: ok, or an error text naming the file and the reason (for a load,
// the first bad line), ready to show.
struct WageFileResult {
  bool ok = true;
  std::string error;
};

// The file name for an upper-cased last name: its first 8 characters, cut at the first blank, each
// path separator ("/" or "\") or control character replaced by "_", then ".WAG". The name never
// leaves the current directory: "../../ET" gives ".._.._ET.WAG"; an empty name gives ".WAG".
std::string makeWageFileName(std::string_view upperCasedLastName);

// Every function here that opens, tests or replaces a file takes the name as the screen holds it, in
// code page 437, and turns it into the name on disk itself (diskFileName), so that a name is found
// again under the same spelling it was written with.
//
// The name on disk for a name as the screen holds it: each code-page character beyond ASCII in the
// locale's encoding (UTF-8 under a UTF-8 locale, so "M\x81LLER.WAG" gives "MüLLER.WAG"), or "_"
// where the locale cannot write it.
std::string diskFileName(std::string_view screenName);

// Whether anything at all stands under the name (a file, a directory, a link, even a dangling one).
bool filePresent(const std::string& fileName) noexcept;

// Why replaceFile would refuse to replace what stands under the name before writing anything: a
// file the user may not write, a directory, a pipe or device, a dangling link. Empty when it may.
std::string replaceProblem(const std::string& fileName);

// Whether the named file is a regular file that can be opened for reading (a directory, a pipe or a
// device is not); reads nothing, reports every failure silently as false.
bool wageFileExists(const std::string& fileName) noexcept;

// Replaces `wages` with the file's 101 values. On any failure (cannot open, not a regular file, read
// error, fewer than 101 values, a value that is not a number or lies beyond single range) `wages` is
// left exactly as it was and the error names the file and the first bad line.
WageFileResult loadWageFile(const std::string& fileName, WageTable& wages);
// The same for a path as the system names it (already in the locale's encoding, not a screen name),
// for a file named on a command line; the error names the path as given.
WageFileResult loadWageFileAtPath(const std::string& path, WageTable& wages);

// Replacing a file whole, for the wage file and the report alike: the new bytes go to a temporary
// file in the same directory, flushed and synced, which is then renamed over the old file. A reader
// (or a program stopped half-way) sees the old file or the new one, never a part of either.
//
// The steps of a replacement, so that a test can make one of them fail on purpose.
enum class SaveStep { CreateTemporary, Write, Sync, Rename };
// Returns true to make the given step fail as if the system had refused it.
using SaveFault = std::function<bool(SaveStep)>;
// Writes `bytes` to `fileName` as described above; the new file keeps the permission bits of the one
// it replaces, never its set-id or sticky bits. A symbolic link is written through: the regular
// file it names is replaced, by a temporary file beside that file, and the link stays. What is not
// a regular file the user may write (see replaceProblem) is refused and left alone. Returns the
// reason of a failure in the system's words, empty on success; a failure leaves the old file as it
// was and no temporary file behind.
std::string replaceFile(const std::string& fileName, std::string_view bytes, const SaveFault& fault = {});
// As replaceFile; a file that did not exist before gets the permission bits `newFileMode` instead of
// what the umask leaves of 0666.
std::string replaceFileWithMode(const std::string& fileName, std::string_view bytes, unsigned newFileMode,
                                const SaveFault& fault = {});

// A file's bytes, read whole (up to `limit` bytes) without blocking on a pipe or device; only a
// regular file is read. Takes the name on disk.
struct ReadBytes {
  bool ok = false;
  bool truncated = false;  // the file is longer than the part read
  std::string bytes;
  std::string reason;  // why it could not be read
};
ReadBytes readFileBytes(const std::string& diskName, std::size_t limit);

// Writes all 101 years to the named file, replacing it whole (replaceFile): a failure leaves the
// old file as it was and returns an error naming the file and the reason. An empty file name
// writes nothing and asks for a name to be entered in PERSONAL DATA first.
WageFileResult saveWageFile(const std::string& fileName, const WageTable& wages, const SaveFault& fault = {});

// The file's bytes for a table: 101 lines in the number form without its blanks, each ended by CR LF.
std::string formatWageFile(const WageTable& wages);

// The outcome of reading a file's bytes.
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
