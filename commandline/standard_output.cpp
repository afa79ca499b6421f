/*
 * Gathers a command's output in a buffer and writes it to descriptor 1 when the buffer fills, is
 * flushed, finished or destroyed. The first error number is kept, and from then on nothing more is
 * written. finishOutput turns that state into the exit status, so it must come after the last
 * print.
 */
#include "commandline/standard_output.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "commandline/command_line.hpp"

namespace commandline {

StandardOutput::StandardOutput() {
  // Asked before the loop below, which would fill the closed descriptor and hide the failure.
  if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) error_ = EBADF;
  // Whichever of the three standard descriptors is closed gets /dev/null.
  for (int fd = 0; fd >= 0 && fd <= STDERR_FILENO;) {
    // open takes the lowest free number: with only 1 closed it returns 1, then 3, which is closed
    // again and ends the loop.
    fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (fd > STDERR_FILENO) ::close(fd);
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutput::~StandardOutput() {
  drain();
}

bool StandardOutput::drain() {
  const char* next = pbase();
  const char* const end = pptr();
  while (error_ == 0 && next < end) {
    const ssize_t written = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(end - next));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error_ = written < 0 ? errno : EIO;
      break;
    }
    next += written;
  }
  // After a failure the rest is dropped: none of it can reach the reader any more.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    // drain has just emptied the buffer, so there is room for c.
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int StandardOutput::sync() {
  return drain() ? 0 : -1;
}

bool StandardOutput::finish() {
  if (!drain()) return false;
  const int copy = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (copy >= 0 && ::close(copy) != 0 && errno != EINTR) error_ = errno;
  return error_ == 0;
}

int finishOutput(StandardOutput& output, std::string_view who, int status) {
  if (output.finish()) return status;
  if (output.error() != EPIPE) std::cerr << who << ": write error: " << std::strerror(output.error()) << '\n';
  return EXIT_FAILED;
}

}  // namespace commandline
