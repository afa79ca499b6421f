#include "files/file_access.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "codepage/cp437.hpp"

namespace files {
namespace {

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

}  // namespace files
