#pragma once
// Standard output of a command, written straight to its descriptor so that the reason of the first
// failed write is known when the command ends.

#include <array>
#include <streambuf>
#include <string_view>

namespace commandline {

class StandardOutput : public std::streambuf {
 public:
  // A standard output that is closed when the program starts is a failure from the start (EBADF);
  // /dev/null then takes its descriptor, so that no file the command opens lands there.
  StandardOutput();
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;
  ~StandardOutput() override;

  // Writes what is still held and closes a duplicate of the descriptor, where a file system reports
  // an error it deferred. True when everything reached standard output.
  bool finish();
  // The errno of the first failure; 0 while there was none.
  [[nodiscard]] int error() const noexcept { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool drain();

  std::array<char, 1U << 16U> buffer_{};
  int error_ = 0;
};

// The end of a command that printed on `output`: `status` when everything reached standard output,
// else "WHO: write error: REASON" on standard error and EXIT_FAILED. A closed pipe (EPIPE) is no
// news to the reader that closed it and is not said.
int finishOutput(StandardOutput& output, std::string_view who, int status);

}  // namespace commandline
