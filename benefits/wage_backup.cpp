/*
 * Copies a wage file to its backup and converts screen names to disk names. The copy is read
 * completely into memory and the source closed before replaceFile is called, so a failed read
 * leaves an older backup untouched. It must run before the wage file itself is replaced, or the
 * old wages are already gone.
 */
#include "benefits/wage_backup.hpp"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <cwchar>

#include "screen/cp437.hpp"

namespace benefits {
namespace {

constexpr std::string_view BACKUP_EXTENSION = ".BAK";

}  // namespace

std::string backupFileName(std::string_view wageFileName) {
  const std::size_t dot = wageFileName.rfind('.');
  const std::size_t slash = wageFileName.find_last_of('/');
  // A dot counts only after the last slash: "a.b/SMITH" gives "a.b/SMITH.BAK", not "a.BAK".
  const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  std::string name(hasExtension ? wageFileName.substr(0, dot) : wageFileName);
  return name + std::string(BACKUP_EXTENSION);
}

WageFileResult keepBackup(const std::string& wageFileName) {
  // Without O_NONBLOCK, opening a pipe under this name would wait for a writer; the regular-file
  // check below then refuses it.
  const int fd = ::open(wageFileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    return {false, "Could not read " + wageFileName + ": " + std::strerror(errno)};
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return {false, "Could not read " + wageFileName + ": not a regular file"};
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The error number is saved first because close may overwrite errno.
      const int error = errno;
      ::close(fd);
      return {false, "Could not read " + wageFileName + ": " + std::strerror(error)};
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  const std::string backup = backupFileName(wageFileName);
  const std::string reason = replaceFile(backup, bytes);
  if (!reason.empty()) return {false, "Could not keep the backup " + backup + ": " + reason};
  return {};
}

std::string diskFileName(std::string_view screenName) {
  const bool utf8 = std::strcmp(::nl_langinfo(CODESET), "UTF-8") == 0;
  std::string name;
  for (char c : screenName) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80U) {
      name += c;
    } else if (utf8) {
      screen::appendUtf8(name, screen::cp437ToUnicode(code));
    } else {
      char bytes[MB_LEN_MAX];
      // A fresh state for each character keeps a failed conversion from affecting the next one.
      std::mbstate_t state{};
      const std::size_t n = std::wcrtomb(bytes, static_cast<wchar_t>(screen::cp437ToUnicode(code)), &state);
      if (n == static_cast<std::size_t>(-1))
        name += c;
      else
        name.append(bytes, n);
    }
  }
  return name;
}

}  // namespace benefits
