#include "commandline/out_of_memory.hpp"

#include <errno.h>
#include <signal.h>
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
// More stack than the deepest command uses (a couple's computation with its JSON).
constexpr std::size_t STACK_BYTES = std::size_t{512} * 1024;
constexpr std::size_t PAGE_BYTES = 4096;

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

// The stack grows as calls need it, and the address space it grows into is the heap's too: once
// the heap has taken what a limit leaves, a deeper call ends in SIGSEGV rather than in a bad_alloc
// that can be answered. So the stack the commands need is taken at the start, while there is room
// (the kernel keeps a stack's pages once it has grown), and the limits the program cannot even
// start under are the only ones left.
[[gnu::noinline]] void growStack() noexcept {
  unsigned char room[STACK_BYTES];
  volatile unsigned char* const page = room;  // written through, so that the writes stay
  for (std::size_t i = 0; i < STACK_BYTES; i += PAGE_BYTES)
    page[i] = 0;
  page[STACK_BYTES - 1] = 0;
}

// Where the stack cannot grow even at the start, the fault is answered on a stack of its own, as
// any other refusal of memory is: with the words and the status, not a SIGSEGV.
constexpr std::size_t FAULT_STACK_BYTES = std::size_t{16} * 1024;
alignas(16) unsigned char faultStack[FAULT_STACK_BYTES];

extern "C" void endWithoutStack(int /*signal*/) {
  sayOutOfMemory(program_invocation_short_name, {});
  ::_exit(EXIT_FAILURE);
}

void growStackOrEnd() noexcept {
  stack_t own{};
  own.ss_sp = faultStack;
  own.ss_size = sizeof faultStack;
  stack_t previousStack{};
  struct sigaction onFault {};
  onFault.sa_handler = endWithoutStack;
  onFault.sa_flags = SA_ONSTACK;
  sigemptyset(&onFault.sa_mask);
  struct sigaction previousFault {};
  const bool answered =
      ::sigaltstack(&own, &previousStack) == 0 && ::sigaction(SIGSEGV, &onFault, &previousFault) == 0;
  growStack();
  if (answered) {
    ::sigaction(SIGSEGV, &previousFault, nullptr);
    ::sigaltstack(&previousStack, nullptr);
  }
}

// Taken as the program starts, before anything else may allocate much.
const bool reserveTaken = [] {
  growStackOrEnd();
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
