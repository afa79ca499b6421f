#pragma once
// Names given on the command line or in a statement, held as the screens hold typed names.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace benefits {

// Text in the locale's encoding (UTF-8, EUC-JP, Latin-1: read character by character as the C
// library reads the locale) as the screen would hold it typed: CP437 bytes, without the characters
// the PC could not show or that a typed line drops (controls, a broken sequence), and at most the
// length of a typed line. In the C locale a byte beyond ASCII is the Latin-1 character of its code.
std::string typedCp437(std::string_view localeText);
// The same for UTF-8 text whatever the locale (a statement's text).
std::string typedCp437FromUtf8(std::string_view utf8Text);

// The screen name under which the file functions find a path as the system names it (in the
// locale's encoding): the same bytes for ASCII, each other character by its CP437 code. Nothing
// when a character has no code or would be found under another spelling.
std::optional<std::string> screenNameOfPath(std::string_view path);

// CP437 text of the screens for a terminal or a file in the locale's encoding.
std::string cp437ForOutput(std::string_view cp437);

// A message of the core (CP437) for standard error: each of `screenNames` in it named as it is on
// disk (files::diskFileName: "M_LLER.WAG" where the locale cannot write ü), the rest as
// cp437ForOutput gives it.
std::string messageForOutput(std::string_view cp437Message,
                             std::initializer_list<std::string_view> screenNames);

// The wage file the PERSONAL DATA screen names after a last name typed there (CP437, as typedCp437
// or typedCp437FromUtf8 give it): upper-cased a to z, as the screen holds it.
std::string screenWageFileName(std::string_view typedLastName);

// The last blank-separated word of a text, a suffix of the name after it (JR, SR, II, III, IV, with
// or without a full stop, and a comma before it) left out; empty when there is none.
std::string_view lastName(std::string_view text) noexcept;

}  // namespace benefits
