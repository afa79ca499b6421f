#pragma once
// Starts a program on a pseudo-terminal of 80x25 under a given TERM and the UTF-8 locale, as the
// measuring tools see it from the terminal's side.

#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// Returns the child's pid (or -1 when no pty could be had) and the terminal's side in `master`.
// `argument`, when given, is the program's one argument (benefits --data-year=2026).
inline pid_t startOnPty(const char* program, const char* term, int& master, const char* argument = nullptr) {
  winsize ws{};
  ws.ws_row = 25;
  ws.ws_col = 80;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
  if (pid < 0) {
    std::perror("forkpty");
    return -1;
  }
  if (pid == 0) {
    setenv("TERM", term, 1);
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LC_ALL");
    execl(program, program, argument, static_cast<char*>(nullptr));
    std::perror("exec");
    _exit(127);
  }
  return pid;
}
