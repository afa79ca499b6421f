// The two number readers under libFuzzer. Besides "no crash, no undefined behaviour", each input is
// checked against properties that tie the readers to each other and to an independent converter:
// - the strict reader's verdict and value do not change when blanks surround the line;
// - a line the strict reader takes gives the lenient reader the same value, bit for bit;
// - a line of nothing but blanks is Empty, and the lenient reader reads it as 0;
// - an Overflow line makes the lenient reader give the largest single with the line's sign;
// - the lenient reader never gives an infinity or a NaN, ignores what follows the number, and
//   ignores a blank, tab or line feed put anywhere;
// - where std::from_chars reads the whole line as a normal single, the strict reader accepts it
//   with the same correctly rounded value;
// - the whole-year reader takes digits alone without a leading zero, and reads them as written.

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/number_parse.hpp"

namespace {

using numbers::NumberStatus;
using numbers::parseNumber;
using numbers::parseStrictNumber;

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
  }
}

bool sameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool onlyBlanks(std::string_view s) {
  return s.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view trimmed(std::string_view s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);

  const auto strict = parseStrictNumber(line);
  const float lenient = parseNumber(line);
  check(std::isfinite(lenient), "lenient value finite");

  const auto padded = parseStrictNumber(" \t " + line + "\t  ");
  check(padded.status == strict.status, "blanks around do not change the verdict");
  check(sameBits(padded.value, strict.value), "blanks around do not change the value");

  switch (strict.status) {
    case NumberStatus::Ok:
      check(std::isfinite(strict.value), "strict value finite");
      check(sameBits(lenient, strict.value), "strict Ok implies the lenient reader agrees");
      break;
    case NumberStatus::Empty:
      check(onlyBlanks(line), "Empty only for blank lines");
      check(lenient == 0.0F, "blank line reads as 0");
      break;
    case NumberStatus::Overflow:
      check(std::fabs(lenient) == FLT_MAX, "overflow gives the largest single");
      check(std::signbit(lenient) == (trimmed(line).front() == '-'), "overflow keeps the sign");
      break;
    case NumberStatus::NotANumber:
      check(!onlyBlanks(line), "a blank line is not refused");
      break;
  }

  // What follows the number is ignored; a character that no number contains cannot extend it.
  check(sameBits(parseNumber(line + "x,5"), lenient), "the rest after the number is ignored");
  // A blank, tab or line feed anywhere changes nothing.
  const std::size_t at = size == 0 ? 0 : data[0] % (size + 1);
  for (const char blank : {' ', '\t', '\n'}) {
    std::string spread = line;
    spread.insert(at, 1, blank);
    check(sameBits(parseNumber(spread), lenient), "blanks inside are ignored by the lenient reader");
  }

  // An independent converter as the oracle of the syntax and the rounding. from_chars takes no
  // leading '+', and it reads "inf" and "nan", which are not numbers here.
  std::string_view body = trimmed(line);
  const bool plainChars = body.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
  if (!body.empty() && plainChars) {
    std::string_view unsigned_ = body;
    if (unsigned_.front() == '+') unsigned_.remove_prefix(1);
    if (!unsigned_.empty() && unsigned_.front() != '-' && unsigned_.front() != '+') {
      const std::string_view text = body.front() == '+' ? unsigned_ : body;
      float value = 0.0F;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
      const bool whole = end == text.data() + text.size();
      if (whole && ec == std::errc() && (value == 0.0F || std::fabs(value) >= FLT_MIN)) {
        check(strict.status == NumberStatus::Ok, "a number from_chars reads whole is accepted");
        check(sameBits(strict.value, value), "the value is the correctly rounded single");
      }
    }
  }

  // The whole-year reader takes digits alone, exactly: what it gives, the strict reader reads
  // as the same number (exactly, where a single holds it), and every other line is refused.
  if (const std::optional<int> year = numbers::parseWholeYear(line)) {
    check(!line.empty() && line.find_first_not_of("0123456789") == std::string::npos,
          "a whole year is written in digits alone");
    check(line.size() == 1 || line.front() != '0', "a whole year has no leading zero");
    check(std::to_string(*year) == line, "a whole year reads back as written");
    if (*year < (1 << 24))
      check(strict.status == NumberStatus::Ok && strict.value == static_cast<float>(*year),
            "a whole year is the number the strict reader reads");
  } else if (!line.empty() && line.size() < 10 && line.find_first_not_of("0123456789") == std::string::npos &&
             (line.size() == 1 || line.front() != '0')) {
    check(false, "digits alone without a leading zero are a whole year");
  }
  return 0;
}
