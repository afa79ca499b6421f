#pragma once
// The way out of a failed allocation, for every command: "PROGRAM COMMAND: out of memory" on
// standard error and status 1, wherever the allocation failed.
//
// From the program's start some room is kept back. When the system first refuses memory, that room
// is given back and the allocation fails as usual (std::bad_alloc); what runs while the failure
// unwinds then finds room: the exception object itself (the C++ library's own emergency room is
// not there when the program started under a tight limit) and destructors that allocate, as a JSON
// value's does to take its children apart. Should a bad_alloc still end in std::terminate (thrown
// before a command catches it, or out of a destructor), the message and the status are the same.

#include <string_view>

namespace commandline {

// Says "PROGRAM[ COMMAND]: out of memory" on standard error without allocating anything.
void sayOutOfMemory(std::string_view program, std::string_view command) noexcept;

// The names the last resort above gives (static text: the program's and the command's words). The
// last resort is the commands' alone: a program calls this as soon as it reads a command line, and
// until then (the screens) a bad_alloc that reaches std::terminate ends as it always did.
void nameForOutOfMemory(std::string_view program, std::string_view command) noexcept;

}  // namespace commandline
