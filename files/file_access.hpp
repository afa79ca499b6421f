#pragma once
// Files as the programs use them: names as the screen holds them, replacement whole and atomic, and
// bounded reads that never block on a pipe or device. Every function here that opens, tests or
// replaces a file by a screen name (code page 437) turns it into the name on disk itself
// (diskFileName), so that a name is found again under the same spelling it was written with.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace files {

// The name on disk for a name as the screen holds it: each code-page character beyond ASCII in the
// locale's encoding (UTF-8 under a UTF-8 locale, so "M\x81LLER.WAG" gives "MüLLER.WAG"), or "_"
// where the locale cannot write it.
std::string diskFileName(std::string_view screenName);

// Whether anything at all stands under the name (a file, a directory, a link, even a dangling one).
bool filePresent(const std::string& fileName) noexcept;

// Why replaceFile would refuse to replace what stands under the name before writing anything: a
// file the user may not write, a directory, a pipe or device, a dangling link. Empty when it may.
std::string replaceProblem(const std::string& fileName);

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

}  // namespace files
