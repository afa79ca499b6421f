// Measures the terminal backend from the outside, as a terminal sees it: runs a menu program on a
// pseudo-terminal of 80x25, counts the bytes it sends for each move of the bar, and the CPU time it
// uses while it waits at the menu for 3 seconds.
//
// usage: terminal_cost PROGRAM TERM [SECONDS [KEYS]]
// prints: one line per figure; exits 1 when the program could not be measured. KEYS are typed
// first, one at a time (to get past a title screen). The program must then show a menu whose
// title contains "MENU" and end on Ctrl-C.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "pty_program.hpp"

namespace {

// Reads what the program writes until it has been quiet for `quiet`; returns the bytes.
std::string drain(int fd, std::chrono::milliseconds quiet, std::chrono::milliseconds limit) {
  std::string out;
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    const int n = poll(&p, 1, static_cast<int>(std::min(quiet, left).count()));
    if (n <= 0) break;
    char buf[4096];
    const ssize_t got = read(fd, buf, sizeof buf);
    if (got <= 0) break;
    out.append(buf, static_cast<std::size_t>(got));
  }
  return out;
}

// The CPU time the process has used, in nanoseconds (the scheduler's own count, not ticks).
long long cpuNanoseconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  in >> ns;
  return ns;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr, "usage: terminal_cost PROGRAM TERM [SECONDS [KEYS]]\n");
    return 2;
  }
  const int seconds = argc >= 4 ? std::atoi(argv[3]) : 3;
  const std::string keys = argc == 5 ? argv[4] : "";
  int master = -1;
  const pid_t pid = startOnPty(argv[1], argv[2], master);
  if (pid < 0) return 1;
  using std::chrono::milliseconds;
  std::string first = drain(master, milliseconds(300), milliseconds(5000));
  for (const char key : keys) {
    [[maybe_unused]] const auto w = write(master, &key, 1);
    first = drain(master, milliseconds(300), milliseconds(5000));
  }
  std::printf("TERM=%s\n", argv[2]);
  std::printf("bytes to draw the menu: %zu\n", first.size());
  if (first.find("MENU") == std::string::npos) {
    std::fprintf(stderr, "the menu did not appear\n");
    kill(pid, SIGKILL);
    return 1;
  }

  const long long before = cpuNanoseconds(pid);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const long long after = cpuNanoseconds(pid);
  if (before >= 0 && after >= 0) {
    std::printf("CPU while waiting %d s at the menu: %.3f ms\n", seconds,
                static_cast<double>(after - before) / 1e6);
  }

  // Seven moves down (over the longest item) and back up, and the wrap-around both ways.
  std::vector<std::size_t> sizes;
  const char* moves[] = {"\x1b[B", "\x1b[B", "\x1b[B", "\x1b[B", "\x1b[B", "\x1b[B",
                         "\x1b[B", "\x1b[B", "\x1b[A", "\x1b[A", "\x1b[A"};
  for (const char* key : moves) {
    [[maybe_unused]] const auto w = write(master, key, 3);
    sizes.push_back(drain(master, milliseconds(200), milliseconds(3000)).size());
  }
  std::size_t total = 0;
  for (auto s : sizes)
    total += s;
  std::printf("bytes per bar move: min %zu, max %zu, mean %.1f over %zu moves (",
              *std::min_element(sizes.begin(), sizes.end()), *std::max_element(sizes.begin(), sizes.end()),
              static_cast<double>(total) / static_cast<double>(sizes.size()), sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i)
    std::printf("%s%zu", i ? " " : "", sizes[i]);
  std::printf(")\n");

  [[maybe_unused]] const auto w = write(master, "\x03", 1);  // Ctrl-C
  drain(master, milliseconds(200), milliseconds(3000));
  int status = 0;
  waitpid(pid, &status, 0);
  std::printf("exit status after Ctrl-C: %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  return 0;
}
