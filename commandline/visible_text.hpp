#pragma once
// Text from outside the program (an argument, a file name, a value read from a file) as a message
// may echo it to a terminal.

#include <string>
#include <string_view>

namespace commandline {

// The text with every control character, and every byte that is no character of the locale's
// encoding, written as \xHH (ESC as \x1b, DEL as \x7f), so that echoing it cannot move the cursor,
// clear the screen or set a window title. A backslash stays as it is.
std::string visible(std::string_view localeText);

}  // namespace commandline
