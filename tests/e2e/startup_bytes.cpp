// Prints what a program sends to a terminal of 80x25 from its start up to the first appearance of
// a text on its first screen, exactly as the terminal receives it, and then ends the program.
//
// usage: startup_bytes PROGRAM TERM TEXT
// exits 1 when TEXT has not come within 10 seconds (or the program ended before).

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/pty_program.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: startup_bytes PROGRAM TERM TEXT\n");
    return 2;
  }
  const std::string text = argv[3];
  int master = -1;
  const pid_t pid = startOnPty(argv[1], argv[2], master);
  if (pid < 0) return 1;
  std::string out;
  std::size_t found = std::string::npos;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (found == std::string::npos) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
    char buf[4096];
    const ssize_t got = read(master, buf, sizeof buf);
    if (got <= 0) break;  // the program has ended: the terminal's side reads EIO
    out.append(buf, static_cast<std::size_t>(got));
    found = out.find(text);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(master);
  if (found == std::string::npos) {
    std::fprintf(stderr, "\"%s\" did not appear; the program sent %zu bytes\n", text.c_str(), out.size());
    return 1;
  }
  std::fwrite(out.data(), 1, found + text.size(), stdout);
  return 0;
}
