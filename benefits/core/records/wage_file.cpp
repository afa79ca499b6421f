#include "benefits/core/records/wage_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "numbers/number_format.hpp"
#include "numbers/number_parse.hpp"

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
  std::string diskName;
  try {
    diskName = files::diskFileName(fileName);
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

outcome::Result<void> loadFrom(const std::string& diskName, const std::string& fileName, WageTable& wages) {
  const outcome::Result<files::FileBytes> file = files::readFileBytes(diskName, MAX_FILE_BYTES);
  if (!file.ok()) return outcome::fail("Could not read " + fileName + ": " + file.reason());
  const files::FileBytes& read = file.value();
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
    return outcome::fail(where + reason + truncated, parsed.badLine);
  }
  wages = parsed.wages;
  return {};
}

}  // namespace

outcome::Result<void> loadWageFile(const std::string& fileName, WageTable& wages) {
  return loadFrom(files::diskFileName(fileName), fileName, wages);
}

outcome::Result<void> loadWageFileAtPath(const std::string& path, WageTable& wages) {
  return loadFrom(path, path, wages);
}

namespace {

outcome::Result<void> written(const std::string& fileName, const outcome::Result<void>& replaced) {
  if (!replaced.ok()) return outcome::fail("Could not save " + fileName + ": " + replaced.reason());
  return {};
}

constexpr std::string_view NO_NAME_YET = "No wage file name yet: enter your name in PERSONAL DATA first.";

}  // namespace

outcome::Result<void> saveWageFile(const std::string& fileName, const WageTable& wages,
                                   const files::SaveFault& fault) {
  if (fileName.empty()) return outcome::fail(std::string(NO_NAME_YET));
  return written(fileName, files::replaceFile(fileName, formatWageFile(wages), fault));
}

outcome::Result<void> createWageFile(const std::string& fileName, const WageTable& wages) {
  if (fileName.empty()) return outcome::fail(std::string(NO_NAME_YET));
  return written(fileName, files::createFile(fileName, formatWageFile(wages)));
}

}  // namespace benefits
