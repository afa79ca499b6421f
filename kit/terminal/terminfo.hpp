#pragma once
// What the terminal can do, asked of its terminfo entry once curses has started, and the few
// capabilities the backend sends itself rather than through a screen update.

#include <string>

namespace kit::terminal {

// Whether the locale's character set is UTF-8 (else text goes out as ASCII and line drawing).
bool localeIsUtf8() noexcept;

// Whether the terminal has the string capability `name` (and it is not empty).
bool hasCapability(const char* name) noexcept;

// The bytes of a capability as curses would send them, padding included; empty when it is missing.
std::string capabilityBytes(const char* name);

// Sends a capability now, if the terminal has it.
void sendCapability(const char* name) noexcept;

}  // namespace kit::terminal
