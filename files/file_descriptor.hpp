#pragma once
// An open file descriptor owned by one object: closed when the owner ends, on every path out of the
// function that opened it, so that no early return or exception leaks one.

#include <unistd.h>

#include <cerrno>

#include <utility>

namespace files {

class FileDescriptor {
 public:
  FileDescriptor() noexcept = default;
  // Takes over `fd` (as open(2) returns it; negative for none).
  explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  [[nodiscard]] int get() const noexcept { return fd_; }
  [[nodiscard]] bool open() const noexcept { return fd_ >= 0; }

  // Closes now, for a caller that must know whether the close itself failed (a write the system
  // reports only then): 0, or the error number.
  int close() noexcept {
    if (fd_ < 0) return 0;
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_ = -1;
};

}  // namespace files
