#include "kit/terminal/terminfo.hpp"

#include <langinfo.h>

#include <cstdint>
#include <cstring>

#include "kit/terminal/curses.hpp"

namespace kit::terminal {
namespace {

// tputs hands its bytes to a plain function, one at a time, so the collecting string is reached
// through a pointer set around the call.
std::string* gCollected = nullptr;
int collect(int c) {
  gCollected->push_back(static_cast<char>(c));
  return c;
}

}  // namespace

bool localeIsUtf8() noexcept {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

bool hasCapability(const char* name) noexcept {
  char* s = tigetstr(name);
  // tigetstr answers (char*)-1 for a name that is not a string capability.
  return s != nullptr && reinterpret_cast<std::intptr_t>(s) != -1 && *s != '\0';
}

std::string capabilityBytes(const char* name) {
  std::string out;
  if (!hasCapability(name)) return out;
  gCollected = &out;
  tputs(tigetstr(name), 1, collect);
  gCollected = nullptr;
  return out;
}

void sendCapability(const char* name) noexcept {
  if (hasCapability(name)) putp(tigetstr(name));
}

}  // namespace kit::terminal
