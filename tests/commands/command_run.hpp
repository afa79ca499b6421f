#pragma once
// Runs a command line in this process and keeps what it printed.

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

// What goes to one of the process's standard streams while it lives: the descriptor is pointed at
// a temporary file, so that the commands' own writes through std::cout, std::cerr or stdio land
// there exactly as they would on a terminal or a pipe.
class CapturedStream {
 public:
  explicit CapturedStream(int descriptor) : descriptor_(descriptor), file_(std::tmpfile()) {
    if (file_ == nullptr) throw std::runtime_error("no temporary file for the capture");
    flushAll();
    saved_ = ::dup(descriptor_);
    if (saved_ < 0 || ::dup2(::fileno(file_), descriptor_) < 0) throw std::runtime_error("cannot capture");
  }
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;
  ~CapturedStream() {
    if (saved_ >= 0) restore();
    std::fclose(file_);
  }

  // Puts the stream back and returns what was written to it.
  std::string finish() {
    restore();
    std::string text;
    std::rewind(file_);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;)
      text.append(buffer, n);
    return text;
  }

 private:
  static void flushAll() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
  }
  void restore() {
    flushAll();
    ::dup2(saved_, descriptor_);
    ::close(saved_);
    saved_ = -1;
  }

  int descriptor_;
  std::FILE* file_;
  int saved_ = -1;
};

inline CommandRun runCommand(const std::function<int(int, char**)>& commandLine,
                             std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  CommandRun run;
  CapturedStream out(STDOUT_FILENO);
  CapturedStream err(STDERR_FILENO);
  run.status = commandLine(static_cast<int>(args.size()), argv.data());
  run.err = err.finish();
  run.out = out.finish();
  return run;
}

}  // namespace test_support
