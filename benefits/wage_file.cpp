#include "benefits/wage_file.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "numbers/number_format.hpp"
#include "numbers/number_parse.hpp"
#include "screen/cp437.hpp"

// Reading grammar of a wage file (the writer's form, CR LF lines of bare numbers, is one case of it):
//  - The data end at the first Ctrl-Z byte (26), as a DOS editor may leave one, or at the end of
//    the file.
//  - A line ends at CR LF, at a lone LF or at a lone CR; each counts as one line.
//  - A line splits at commas into fields. A field is trimmed of blanks and tabs on both sides; an
//    empty field (an empty or blank line, two commas in a row, a comma at a line end) is skipped.
//  - Every other field must be one number: an optional sign, digits with at most one decimal
//    point, optionally "E" or "e", a sign and digits; its value must lie within single range.
//  - The first 101 numbers are the years 1950 to 2050 in order; nothing after the 101st is read.
//  - Fewer than 101 numbers, or a field that is not a number, is an error at its line.

namespace benefits {
namespace {

constexpr char CTRL_Z = '\x1A';
constexpr std::size_t MAX_FILE_BYTES = 16U << 20U;
constexpr std::size_t MAX_STEM_LENGTH = 8;
constexpr std::size_t MAX_QUOTED_FIELD = 20;
// The widest line a message may take on the screen.
constexpr std::size_t MESSAGE_WIDTH = 80;

bool isBlank(char c) noexcept {
  return c == ' ' || c == '\t';
}

bool unsafeInName(char c) noexcept {
  const auto u = static_cast<unsigned char>(c);
  return c == '/' || c == '\\' || u < 0x20U || u == 0x7FU;
}

// A field as it can be shown on one screen line: printable and short.
std::string quoted(std::string_view field, std::size_t longest = MAX_QUOTED_FIELD) {
  std::string shown = "\"";
  for (std::size_t i = 0; i < field.size() && i < longest; ++i) {
    const auto u = static_cast<unsigned char>(field[i]);
    shown += (u < 0x20U || u >= 0x7FU) ? '?' : field[i];
  }
  if (field.size() > longest) shown += "...";
  return shown + "\"";
}

std::string systemReason(int error) {
  return std::strerror(error);
}

// Writes everything, retrying after interruptions; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes) noexcept {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// What the umask leaves of 0666, for a file that replaces none.
mode_t defaultFileMode() noexcept {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Where a replacement goes and whether it may: a symbolic link is followed to the regular file it
// names, so the new file takes the place of that file, beside it. Only a regular file the user may
// write is replaced; anything else is refused before a byte is written.
struct Target {
  std::string path;     // the file to replace (the link's target for a link)
  bool exists = false;  // a file is there to replace
  mode_t mode = 0;      // its permission bits, without set-id and sticky bits
  std::string problem;  // why it must not be replaced; empty when it may
};

Target findTarget(const std::string& diskName) {
  Target target;
  target.path = diskName;
  struct stat info {};
  if (::lstat(diskName.c_str(), &info) != 0) {
    // Nothing there to lose; creating the temporary file reports a missing directory and the like.
    return target;
  }
  target.exists = true;
  if (S_ISLNK(info.st_mode)) {
    char* real = ::realpath(diskName.c_str(), nullptr);
    if (real == nullptr) {
      target.problem = errno == ENOENT ? "the link points to a missing file" : systemReason(errno);
      return target;
    }
    target.path = real;
    std::free(real);  // NOLINT(cppcoreguidelines-no-malloc): realpath allocates with malloc
    if (::stat(target.path.c_str(), &info) != 0) {
      target.problem = systemReason(errno);
      return target;
    }
  }
  if (S_ISDIR(info.st_mode)) {
    target.problem = systemReason(EISDIR);
  } else if (!S_ISREG(info.st_mode)) {
    target.problem = "not a regular file";
  } else if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
    // The rename needs only the directory's permission; a file the user may not write stays.
    target.problem = systemReason(errno);
  }
  target.mode = info.st_mode & 0777;
  return target;
}

void syncDirectory(const std::filesystem::path& directory) noexcept {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is done either way; this only makes it durable sooner
  ::close(fd);
}

}  // namespace

ReadBytes readFileBytes(const std::string& diskName, std::size_t limit) {
  ReadBytes out;
  // Not blocking: a pipe or device under the name must not hang the program.
  const int fd = ::open(diskName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    out.reason = systemReason(errno);
    return out;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    out.reason = S_ISDIR(info.st_mode) ? systemReason(EISDIR) : "not a regular file";
    ::close(fd);
    return out;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.reason = systemReason(errno);
      ::close(fd);
      return out;
    }
    if (n == 0) break;
    const std::size_t room = limit - out.bytes.size();
    const auto got = static_cast<std::size_t>(n);
    out.bytes.append(buffer, got < room ? got : room);
    if (got > room) {
      out.truncated = true;
      break;
    }
  }
  ::close(fd);
  out.ok = true;
  return out;
}

namespace {

WageFileResult failure(std::string text) {
  return {false, std::move(text)};
}

}  // namespace

std::string diskFileName(std::string_view screenName) {
  std::string name;
  name.reserve(screenName.size());
  for (const char c : screenName) {
    const std::string converted = kit::localeCharacter(static_cast<std::uint8_t>(c));
    // A character the locale cannot write, or one that would come out as a separator, becomes "_".
    if (converted.empty() || (static_cast<unsigned char>(c) >= 0x80U &&
                              converted.find_first_of(std::string_view("/\0", 2)) != std::string::npos))
      name += '_';
    else
      name += converted;
  }
  return name;
}

bool filePresent(const std::string& fileName) noexcept {
  struct stat info {};
  return !fileName.empty() && ::lstat(diskFileName(fileName).c_str(), &info) == 0;
}

std::string replaceProblem(const std::string& fileName) {
  return findTarget(diskFileName(fileName)).problem;
}

std::string makeWageFileName(std::string_view upperCasedLastName) {
  std::string stem(upperCasedLastName.substr(0, MAX_STEM_LENGTH));
  const std::size_t blank = stem.find(' ');
  if (blank != std::string::npos) stem.resize(blank);
  for (char& c : stem)
    if (unsafeInName(c)) c = '_';
  return stem + std::string(WAGE_FILE_EXTENSION);
}

bool wageFileExists(const std::string& fileName) noexcept {
  if (fileName.empty()) return false;
  std::string diskName;
  try {
    diskName = diskFileName(fileName);
  } catch (...) {
    return false;
  }
  const int fd = ::open(diskName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  const bool readable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  return readable;
}

std::string formatWageFile(const WageTable& wages) {
  std::string bytes;
  bytes.reserve(TABLE_YEARS * 8);
  for (int y = FIRST_TABLE_YEAR; y <= LAST_TABLE_YEAR; ++y) {
    bytes += numbers::formatNumberBare(wages[y]);
    bytes += "\r\n";
  }
  return bytes;
}

WageFileParse parseWageFile(std::string_view bytes) {
  WageFileParse out;
  const std::size_t end = bytes.find(CTRL_Z);
  if (end != std::string_view::npos) bytes = bytes.substr(0, end);

  int year = FIRST_TABLE_YEAR;
  int line = 1;
  std::size_t i = 0;
  while (year <= LAST_TABLE_YEAR && i < bytes.size()) {
    std::size_t stop = i;
    while (stop < bytes.size() && bytes[stop] != ',' && bytes[stop] != '\r' && bytes[stop] != '\n')
      ++stop;
    std::string_view field = bytes.substr(i, stop - i);
    while (!field.empty() && isBlank(field.front()))
      field.remove_prefix(1);
    while (!field.empty() && isBlank(field.back()))
      field.remove_suffix(1);
    if (!field.empty()) {
      // The numbers library reads the field in the "C" locale, so a written table reads back whatever
      // the user's locale.
      const numbers::StrictNumber number = numbers::parseStrictNumber(field);
      if (number.status != numbers::NumberStatus::Ok) {
        out.badLine = line;
        out.badField = field;
        out.complaint = number.status == numbers::NumberStatus::Overflow
                            ? " is beyond the range of a single number"
                            : " is not a number";
        out.reason = quoted(field) + out.complaint;
        return out;
      }
      out.wages[year++] = number.value;
    }
    i = stop;
    if (i < bytes.size()) {
      if (bytes[i] == '\r') {
        ++line;
        ++i;
        if (i < bytes.size() && bytes[i] == '\n') ++i;
      } else if (bytes[i] == '\n') {
        ++line;
        ++i;
      } else {
        ++i;  // a comma
      }
    }
  }
  if (year <= LAST_TABLE_YEAR) {
    const int found = year - FIRST_TABLE_YEAR;
    // A final line end closes the last line; the end then lies on the line before it.
    const bool endsWithLineEnd = !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
    out.badLine = endsWithLineEnd && line > 1 ? line - 1 : line;
    out.reason =
        "the file ends after " + std::to_string(found) + " of the " + std::to_string(TABLE_YEARS) + " values";
    return out;
  }
  out.ok = true;
  return out;
}

namespace {

WageFileResult loadFrom(const std::string& diskName, const std::string& fileName, WageTable& wages) {
  const ReadBytes read = readFileBytes(diskName, MAX_FILE_BYTES);
  if (!read.ok) return failure("Could not read " + fileName + ": " + read.reason);
  WageFileParse parsed = parseWageFile(read.bytes);
  if (!parsed.ok) {
    const std::string where = fileName + ", line " + std::to_string(parsed.badLine) + ": ";
    const std::string truncated = read.truncated ? " in its first 16 MiB" : "";
    std::string reason = parsed.reason;
    if (!parsed.complaint.empty()) {
      // The quoted field gives way first, so that the line names the file, the line and the fault.
      const std::size_t fixed =
          where.size() + parsed.complaint.size() + truncated.size() + 5;  // quotes, "..."
      const std::size_t room = fixed < MESSAGE_WIDTH ? MESSAGE_WIDTH - fixed : 0;
      reason = quoted(parsed.badField, room < 1 ? 1 : (room < MAX_QUOTED_FIELD ? room : MAX_QUOTED_FIELD)) +
               parsed.complaint;
    }
    return failure(where + reason + truncated);
  }
  wages = parsed.wages;
  return {};
}

}  // namespace

WageFileResult loadWageFile(const std::string& fileName, WageTable& wages) {
  return loadFrom(diskFileName(fileName), fileName, wages);
}

WageFileResult loadWageFileAtPath(const std::string& path, WageTable& wages) {
  return loadFrom(path, path, wages);
}

std::string replaceFileWithMode(const std::string& fileName, std::string_view bytes, unsigned newFileMode,
                                const SaveFault& fault) {
  const auto injected = [&fault](SaveStep step) { return fault && fault(step); };
  const Target found = findTarget(diskFileName(fileName));
  if (!found.problem.empty()) return found.problem;
  const std::filesystem::path target(found.path);
  const std::filesystem::path directory = target.parent_path();
  std::string hidden(1, '.');
  hidden += target.filename().string();
  hidden += ".XXXXXX";
  std::string temporary = (directory / hidden).string();

  // Set-id and sticky bits are never carried over: the new file is data, not a program.
  const mode_t mode = found.exists ? found.mode : static_cast<mode_t>(newFileMode & 0777U);
  const int fd =
      injected(SaveStep::CreateTemporary) ? (errno = EACCES, -1) : ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return systemReason(errno);

  const auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    return systemReason(error);
  };
  if (::fchmod(fd, mode) != 0) return abandon(errno);
  if (injected(SaveStep::Write)) {  // as a full disk would: part of the data is written
    writeAll(fd, bytes.substr(0, bytes.size() / 2));
    return abandon(ENOSPC);
  }
  if (!writeAll(fd, bytes)) return abandon(errno);
  if (injected(SaveStep::Sync)) return abandon(EIO);
  if (::fsync(fd) != 0) return abandon(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return systemReason(error);
  }
  const int renameError = injected(SaveStep::Rename)                                ? EIO
                          : std::rename(temporary.c_str(), found.path.c_str()) != 0 ? errno
                                                                                    : 0;
  if (renameError != 0) {
    ::unlink(temporary.c_str());
    return systemReason(renameError);
  }
  syncDirectory(directory);
  return {};
}

std::string replaceFile(const std::string& fileName, std::string_view bytes, const SaveFault& fault) {
  return replaceFileWithMode(fileName, bytes, defaultFileMode(), fault);
}

WageFileResult saveWageFile(const std::string& fileName, const WageTable& wages, const SaveFault& fault) {
  if (fileName.empty()) return failure("No wage file name yet: enter your name in PERSONAL DATA first.");
  const std::string reason = replaceFile(fileName, formatWageFile(wages), fault);
  if (!reason.empty()) return failure("Could not save " + fileName + ": " + reason);
  return {};
}

}  // namespace benefits
