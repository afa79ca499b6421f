#pragma once
// Names for the cases of parameterized tests, made from what the case types or holds, so that ctest
// lists a case by its input (GoogleTest takes only letters, digits and '_' in a name).

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace test_support {

// Letters and digits as they are, any other character by its name, the parts joined by '_':
// "" is "empty", " Y" is "blank_Y", "-99.9" is "minus_99_dot_9". A name of digits only would read as
// a case's index (and ctest's discovery replaces such a name by the value): put a word in front.
inline std::string caseName(std::string_view text) {
  if (text.empty()) return "empty";
  std::string name;
  bool inWord = false;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) != 0) {
      if (!inWord && !name.empty()) name += '_';
      name += c;
      inWord = true;
      continue;
    }
    std::string word;
    switch (c) {
      case ' ':
        word = "blank";
        break;
      case '.':
        word = "dot";
        break;
      case ',':
        word = "comma";
        break;
      case '-':
        word = "minus";
        break;
      case '+':
        word = "plus";
        break;
      case '!':
        word = "bang";
        break;
      case '/':
        word = "slash";
        break;
      case '\\':
        word = "backslash";
        break;
      case '\t':
        word = "tab";
        break;
      case '\n':
        word = "newline";
        break;
      case '\r':
        word = "return";
        break;
      default: {
        char code[8];
        std::snprintf(code, sizeof code, "x%02X", u);
        word = code;
      }
    }
    if (!name.empty()) name += '_';
    name += word;
    inWord = false;
  }
  return name;
}

// A number as "%g" writes it, named by the same rule: 0.05 is "0_dot_05", -1e+30 "minus_1e_plus_30".
inline std::string caseNameOfNumber(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", x);
  return caseName(text);
}

}  // namespace test_support
