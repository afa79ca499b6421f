#pragma once
// Files as the programs use them: names as the screen holds them, replacement whole and atomic, and
// bounded reads that never block on a pipe or device. Every function here that opens, tests or
// replaces a file by a screen name (code page 437) turns it into the name on disk itself
// (diskFileName), so that a name is found again under the same spelling it was written with.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "outcome/result.hpp"

namespace files {

// The name on disk for a name as the screen holds it: each code-page character beyond ASCII in the
// locale's encoding (UTF-8 under a UTF-8 locale, so "M\x81LLER.WAG" gives "MüLLER.WAG"), or "_"
// where the locale cannot write it.
std::string diskFileName(std::string_view screenName);

// Whether anything at all stands under the name (a file, a directory, a link, even a dangling one).
bool filePresent(const std::string& fileName) noexcept;

// Whether two paths as the system names them (not screen names) lead to one file, through links
// and other spellings alike; false when either cannot be found.
bool sameFileAtPaths(const std::string& first, const std::string& second) noexcept;

// Whether replaceFile may replace what stands under the name, known before anything is written: it
// fails with the reason it would refuse (a file the user may not write, a directory, a pipe or
// device, a dangling link, a link of another user).
outcome::Result<void> replaceCheck(const std::string& fileName);

// Replacing a file whole, for the wage file, its backup and the report alike: the new bytes go to a
// temporary file in the same directory, flushed and synced, which then takes the old file's place
// in one step. A reader (or a program stopped half-way) sees the old file or the new one, never a
// part of either. Everything that can fail for want of room or permission (a full disk, a file-size
// limit) fails while the temporary file is written, before any file is touched.
//
// A name under which nothing stood when the replacement began is created exclusively: if a file
// appeared there meanwhile (another program saving under the same name), the replacement fails with
// "File exists" and leaves that file alone, so of two programs creating one name, one wins.
//
// A symbolic link is written through, the regular file it names replaced by a temporary file beside
// that file and the link kept, but only a link that belongs to the user running the program or to
// root: a link someone else placed could point anywhere the user may write. The same holds for
// every link among the folders on the way to the file.
//
// In a sticky folder (mode 1777) a file is replaced only when the user owns it or the folder, as
// the system would refuse the rename (and the removal of a second name given to the file) anyway.
// The new file keeps the old one's owner and group where the system lets it (root replacing a
// user's file keeps it theirs).
//
// Saves in one folder take turns: each holds a lock on the folder (flock) from before its first
// temporary name until after its last, so that two programs saving one name wait for each other
// rather than race. Under that lock a save first takes care of what a save of the same name left
// when it was killed (SIGKILL, a power cut): the user's own temporary names of that name
// (".NAME.XXXXXX") are removed, and an old file kept for the backup (".NAME.old.XXXXXX") finishes
// that save as its backup, or is removed where that save had not yet replaced the file. Another
// user's names stay. Where the folder gives no lock (one the user may not read, a file system
// without flock), the save goes on without it and leaves such names alone.
//
// The signals that ask a program to end (SIGINT, SIGTERM, SIGHUP, SIGQUIT and the like) are held
// over the steps that make and remove files: one that arrives meanwhile ends the program once the
// files are as before or as after, with no temporary name left. One the program ignores (nohup's
// SIGHUP) or its caller holds already changes nothing. The looking before (links, permissions) is
// not held, and a chain of links, a folder's included, ends after as many links as the system
// follows ("Too many levels of symbolic links").
//
// The steps of a replacement, so that a test can make one of them fail on purpose: LinkOld fails as
// a hard link across file systems does, so that the old file is copied instead; the others fail as
// the system would refuse them.
enum class SaveStep { CreateTemporary, Write, Sync, LinkOld, CopyOld, PlaceBackup, Rename };
// Returns true to make the given step fail.
using SaveFault = std::function<bool(SaveStep)>;
// Writes `bytes` to `fileName` as described above; the new file keeps the permission bits of the one
// it replaces, never its set-id or sticky bits, and a new file gets what the umask leaves of 0666.
// What is not a regular file the user may write (see replaceCheck) is refused and left alone.
// A failure gives the reason in the system's words; it leaves the old
// file as it was and no temporary file behind.
outcome::Result<void> replaceFile(const std::string& fileName, std::string_view bytes,
                                  const SaveFault& fault = {});

// As replaceFile for a name under which nothing stands: fails with "File exists", and leaves what
// is there alone, whenever a file stands or appears under the name, before or during the write. For
// a caller that found the name free and must not replace what someone else put there since.
outcome::Result<void> createFile(const std::string& fileName, std::string_view bytes,
                                 const SaveFault& fault = {});

// As replaceFile, and the file being replaced is kept under `backupName` (a screen name too),
// replacing an older backup whole. The old file is kept by a second name for the same bytes (a hard
// link: nothing is read, owner and mode stay); where the system cannot give one (another file
// system, a file of another user), its bytes are copied a block at a time, with its permission bits.
// The new file takes its place first and the backup second, each in one step: a program killed
// between them leaves the new file and the older backup, both visible, and the old file under a
// hidden name that the next save of the name makes the backup. A failure at any step leaves the
// file, the older backup and the directory as they were. With no file to replace, no backup is
// made and the file is created as replaceFile creates it.
// A failure that lies with the backup rather than with the file itself names the backup as its
// otherFile.
outcome::Result<void> replaceFileKeepingOld(const std::string& fileName, const std::string& backupName,
                                            std::string_view bytes, const SaveFault& fault = {});

// A file's bytes, read whole (up to `limit` bytes) without blocking on a pipe or device; only a
// regular file is read. Takes the name on disk.
struct FileBytes {
  std::string bytes;
  bool truncated = false;  // the file is longer than the part read
};
outcome::Result<FileBytes> readFileBytes(const std::string& diskName, std::size_t limit);

}  // namespace files
