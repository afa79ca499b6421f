// Measures a whole program from the outside, as a terminal sees it: runs it on a pseudo-terminal of
// 80x25, times its first screen, then types a list of steps and counts the bytes each one makes the
// program send and its resident memory once the step is done, and reports the peak resident memory
// before it ends the program with Ctrl-C.
//
// usage: [PROGRAM_ARGUMENT=ARG] program_cost PROGRAM TERM FIRST_TEXT [LABEL KEYS UNTIL]...
//   FIRST_TEXT  a text of the first screen; its arrival is "the first screen drawn"
//   LABEL       the name of a step in the report ("-" for a step that only gets somewhere)
//   KEYS        the bytes typed in one write ("" types nothing)
//   UNTIL       a text the step's output must contain ("-": the step ends when the output pauses)
// Every step also waits until the program has been quiet for a while, so that its count holds
// everything one key makes the program send. Exits 1 when a text never came.

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "pty_program.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Long enough for the gap between two refreshes of one key's work, short enough beside the
// programs' own pauses of whole seconds.
constexpr milliseconds QUIET{250};
constexpr milliseconds TEXT_LIMIT{30000};

double msSince(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

class Pane {
 public:
  explicit Pane(int fd) : fd_(fd) {}

  // Reads until `text` stands in what arrived from `from` on; returns when it was complete.
  std::optional<Clock::time_point> readUntil(const std::string& text, std::size_t from) {
    const auto end = Clock::now() + TEXT_LIMIT;
    while (out_.find(text, from) == std::string::npos) {
      if (!readSome(end - Clock::now())) return std::nullopt;
    }
    return lastByte_;
  }

  // Reads until nothing has come for QUIET; returns the time of the last byte (or of the call).
  Clock::time_point drainQuiet() {
    const Clock::time_point start = Clock::now();
    const std::size_t before = out_.size();
    while (readSome(QUIET)) {
    }
    return out_.size() > before ? lastByte_ : start;
  }

  std::size_t size() const { return out_.size(); }
  Clock::time_point firstByte() const { return firstByte_; }

 private:
  bool readSome(Clock::duration wait) {
    const auto ms = std::chrono::duration_cast<milliseconds>(wait).count();
    if (ms <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(ms)) <= 0) return false;
    char buf[8192];
    const ssize_t got = read(fd_, buf, sizeof buf);
    if (got <= 0) return false;
    lastByte_ = Clock::now();
    if (out_.empty()) firstByte_ = lastByte_;
    out_.append(buf, static_cast<std::size_t>(got));
    return true;
  }

  int fd_;
  std::string out_;
  Clock::time_point firstByte_{};
  Clock::time_point lastByte_{};
};

long statusKilobytes(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
  }
  return -1;
}

void typeKeys(int fd, const std::string& keys) {
  if (keys.empty()) return;
  [[maybe_unused]] const auto w = write(fd, keys.data(), keys.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || (argc - 4) % 3 != 0) {
    std::fprintf(stderr, "usage: program_cost PROGRAM TERM FIRST_TEXT [LABEL KEYS UNTIL]...\n");
    return 2;
  }
  int master = -1;
  const Clock::time_point started = Clock::now();
  // PROGRAM may carry one argument in the environment, so that the step list stays as it is.
  const char* argument = std::getenv("PROGRAM_ARGUMENT");
  const pid_t pid = startOnPty(argv[1], argv[2], master, argument && *argument ? argument : nullptr);
  if (pid < 0) return 1;
  Pane pane(master);
  const auto fail = [&](const char* what, const std::string& text) {
    std::fprintf(stderr, "program_cost: %s: \"%s\" never came\n", what, text.c_str());
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
  };

  std::printf("%s, TERM=%s\n", argv[1], argv[2]);
  const std::optional<Clock::time_point> firstScreen = pane.readUntil(argv[3], 0);
  if (!firstScreen) return fail("first screen", argv[3]);
  const Clock::time_point firstDone = pane.drainQuiet();
  std::printf(
      "first byte after %.1f ms; first screen (\"%s\") drawn after %.1f ms, complete after %.1f ms, "
      "%zu bytes\n",
      msSince(started, pane.firstByte()), argv[3], msSince(started, *firstScreen),
      msSince(started, firstDone), pane.size());

  for (int i = 4; i < argc; i += 3) {
    const std::string label = argv[i];
    const std::string until = argv[i + 2];
    const std::size_t before = pane.size();
    const Clock::time_point sent = Clock::now();
    typeKeys(master, argv[i + 1]);
    if (until != "-" && !pane.readUntil(until, before)) return fail(label.c_str(), until);
    const Clock::time_point done = pane.drainQuiet();
    if (label != "-")
      std::printf("%s: %zu bytes, last one after %.1f ms, resident memory VmRSS %ld kB\n", label.c_str(),
                  pane.size() - before, msSince(sent, done), statusKilobytes(pid, "VmRSS"));
  }

  const long hwm = statusKilobytes(pid, "VmHWM");
  typeKeys(master, "\x03");  // Ctrl-C
  pane.drainQuiet();
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  std::printf("peak resident memory: VmHWM %ld kB before Ctrl-C, ru_maxrss %ld kB at exit\n", hwm,
              usage.ru_maxrss);
  std::printf("exit status after Ctrl-C: %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  return 0;
}
