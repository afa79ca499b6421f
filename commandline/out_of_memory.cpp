#include "commandline/out_of_memory.hpp"

#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>

namespace commandline {
namespace {

// Enough for the commands' largest JSON value to be taken apart and for the libraries' small needs
// on the way out; little beside what any command needs to start.
constexpr std::size_t RESERVE_BYTES = std::size_t{256} * 1024;
constexpr std::size_t MINIMUM_RESERVE_BYTES = 1024;

void* reserve = nullptr;
bool refused = false;  // the system has refused memory at least once
std::string_view programName;
std::string_view commandName;
std::terminate_handler previousTerminate = nullptr;

void giveBackReserve() {
  refused = true;
  if (reserve != nullptr) {
    std::free(reserve);
    reserve = nullptr;
  }
  // The allocation that failed still fails: the program is out of memory, and says so.
  throw std::bad_alloc();
}

[[noreturn]] void endOutOfMemory() noexcept {
  sayOutOfMemory(programName, commandName);
  ::_exit(EXIT_FAILURE);
}

// Only for the commands (once nameForOutOfMemory has named them): the screens' own handlers give the
// terminal back on the abort that would otherwise follow.
[[noreturn]] void endOnUncaughtException() noexcept {
  if (!programName.empty()) {
    if (const std::exception_ptr current = std::current_exception()) {
      try {
        std::rethrow_exception(current);
      } catch (const std::bad_alloc&) {
        endOutOfMemory();
      } catch (...) {  // NOLINT(bugprone-empty-catch): any other ends as it would have
      }
    } else if (refused) {
      // No exception, after the system refused memory: the bad_alloc itself found no room.
      endOutOfMemory();
    }
  }
  if (previousTerminate != nullptr) previousTerminate();
  std::abort();
}

// Taken as the program starts, before anything else may allocate much.
const bool reserveTaken = [] {
  // As much as there is, up to the reserve's size: under a tight limit even a little serves the
  // exception object.
  for (std::size_t size = RESERVE_BYTES; reserve == nullptr && size >= MINIMUM_RESERVE_BYTES; size /= 2)
    reserve = std::malloc(size);
  std::set_new_handler(giveBackReserve);
  previousTerminate = std::set_terminate(endOnUncaughtException);
  return reserve != nullptr;
}();

}  // namespace

void sayOutOfMemory(std::string_view program, std::string_view command) noexcept {
  const auto put = [](std::string_view text) noexcept {
    while (!text.empty()) {
      const ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
      if (n <= 0) return;
      text.remove_prefix(static_cast<std::size_t>(n));
    }
  };
  std::cerr.flush();
  put(program);
  if (!command.empty()) {
    put(" ");
    put(command);
  }
  put(": out of memory\n");
}

void nameForOutOfMemory(std::string_view program, std::string_view command) noexcept {
  static_cast<void>(reserveTaken);
  programName = program;
  commandName = command;
}

}  // namespace commandline
