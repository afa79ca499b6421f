#include "benefits/wage_file.hpp"

#include <fcntl.h>
#include <locale.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "screen/number_format.hpp"
#include "screen/number_parse.hpp"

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

bool isBlank(char c) noexcept {
  return c == ' ' || c == '\t';
}

bool unsafeInName(char c) noexcept {
  const auto u = static_cast<unsigned char>(c);
  return c == '/' || c == '\\' || u < 0x20U || u == 0x7FU;
}

// A field as it can be shown on one screen line: printable and short.
std::string quoted(std::string_view field) {
  std::string shown = "\"";
  for (std::size_t i = 0; i < field.size() && i < MAX_QUOTED_FIELD; ++i) {
    const auto u = static_cast<unsigned char>(field[i]);
    shown += (u < 0x20U || u >= 0x7FU) ? '?' : field[i];
  }
  if (field.size() > MAX_QUOTED_FIELD) shown += "...";
  return shown + "\"";
}

// One field as a number: the kit's reader decides the syntax, the value is converted here in the
// "C" locale. The kit converts in the program's locale, where a comma decimal point would make
// "1.234568E+07" read as 1, and it turns values below the normal single range into 0, although the
// written form of the smallest normal single is such a value; this way a written table always
// reads back, whatever the locale.
screen::StrictNumber readValue(std::string_view field) {
  screen::StrictNumber number = screen::parseStrictNumber(field);
  if (number.status != screen::NumberStatus::Ok && number.status != screen::NumberStatus::Overflow)
    return number;
  static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string text(field);
  const float value = cLocale != locale_t{} ? ::strtof_l(text.c_str(), nullptr, cLocale) : number.value;
  if (std::isinf(value)) return {screen::NumberStatus::Overflow, 0.0F};
  return {screen::NumberStatus::Ok, value};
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

// The permissions of a new file: those of the file it replaces, or what the umask leaves of 0666.
mode_t modeForNewFile(const std::string& fileName) noexcept {
  struct stat old {};
  if (::stat(fileName.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void syncDirectory(const std::filesystem::path& directory) noexcept {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the rename is done either way; this only makes it durable sooner
  ::close(fd);
}

struct ReadBytes {
  bool ok = false;
  bool truncated = false;  // the file is longer than the part read
  std::string bytes;
  std::string reason;
};

ReadBytes readFileBytes(const std::string& fileName) {
  ReadBytes out;
  // Not blocking: a pipe or device under the name must not hang the program.
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
    const std::size_t room = MAX_FILE_BYTES - out.bytes.size();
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

WageFileResult failure(std::string text) {
  return {false, std::move(text)};
}

}  // namespace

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
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
    bytes += screen::formatNumberBare(wages[y]);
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
      const screen::StrictNumber number = readValue(field);
      if (number.status != screen::NumberStatus::Ok) {
        out.badLine = line;
        out.reason = quoted(field) + (number.status == screen::NumberStatus::Overflow
                                          ? " is beyond the range of a single number"
                                          : " is not a number");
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

WageFileResult loadWageFile(const std::string& fileName, WageTable& wages) {
  const ReadBytes read = readFileBytes(fileName);
  if (!read.ok) return failure("Could not read " + fileName + ": " + read.reason);
  WageFileParse parsed = parseWageFile(read.bytes);
  if (!parsed.ok) {
    std::string reason = parsed.reason;
    if (read.truncated) reason += " in its first 16 MiB";
    return failure(fileName + ", line " + std::to_string(parsed.badLine) + ": " + reason);
  }
  wages = parsed.wages;
  return {};
}

std::string replaceFile(const std::string& fileName, std::string_view bytes, const SaveFault& fault) {
  const auto injected = [&fault](SaveStep step) { return fault && fault(step); };
  const std::filesystem::path target(fileName);
  const std::filesystem::path directory = target.parent_path();
  std::string hidden(1, '.');
  hidden += target.filename().string();
  hidden += ".XXXXXX";
  std::string temporary = (directory / hidden).string();

  const mode_t mode = modeForNewFile(fileName);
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
  const int renameError = injected(SaveStep::Rename)                              ? EIO
                          : std::rename(temporary.c_str(), fileName.c_str()) != 0 ? errno
                                                                                  : 0;
  if (renameError != 0) {
    ::unlink(temporary.c_str());
    return systemReason(renameError);
  }
  syncDirectory(directory);
  return {};
}

WageFileResult saveWageFile(const std::string& fileName, const WageTable& wages, const SaveFault& fault) {
  if (fileName.empty()) return failure("No wage file name yet: enter your name in PERSONAL DATA first.");
  const std::string reason = replaceFile(fileName, formatWageFile(wages), fault);
  if (!reason.empty()) return failure("Could not save " + fileName + ": " + reason);
  return {};
}

}  // namespace benefits
