// Feeds arbitrary bytes to the wage-file reader and checks what it promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "benefits/core/records/wage_file.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

int countLines(std::string_view bytes) {
  int lines = 1;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++lines;
  }
  return lines;
}

// How far a value may move when written with seven significant digits and read back: half a unit
// of its seventh digit, and then to the nearest float of that decimal.
bool withinSeventhDigit(float original, float readBack) {
  if (original == 0.0F) return readBack == 0.0F;
  const long double magnitude = std::fabs(static_cast<long double>(original));
  int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  if (std::pow(10.0L, exponent) > magnitude) --exponent;
  if (std::pow(10.0L, exponent + 1) <= magnitude) ++exponent;
  const long double halfUnit = 0.5L * std::pow(10.0L, exponent - 6);
  const long double floatStep = std::nextafter(std::fabs(readBack), INFINITY) - std::fabs(readBack);
  return std::fabs(static_cast<long double>(readBack) - static_cast<long double>(original)) <=
         halfUnit + floatStep;
}

// What the format guarantees for a table: the text reads back; each value read back lies within
// its seventh digit's rounding; seven digits cannot hold every float, so the text may change once
// (1.00000006E+28 is written 1E+28, read as 9.99999944E+27, written 9.999999E+27) and then stays.
void checkRoundTrip(const benefits::WageTable& table) {
  const std::string first = benefits::formatWageFile(table);
  const benefits::WageFileParse once = benefits::parseWageFile(first);
  require(once.ok);
  for (int y = benefits::FIRST_TABLE_YEAR; y <= benefits::LAST_TABLE_YEAR; ++y)
    require(withinSeventhDigit(table[y], once.wages[y]));
  const std::string second = benefits::formatWageFile(once.wages);
  const benefits::WageFileParse twice = benefits::parseWageFile(second);
  require(twice.ok);
  require(benefits::formatWageFile(twice.wages) == second);
}

void checkReader(std::string_view bytes) {
  const benefits::WageFileParse parsed = benefits::parseWageFile(bytes);
  if (!parsed.ok) {
    // A refusal names a line of the input and says why.
    require(parsed.badLine >= 1 && parsed.badLine <= countLines(bytes));
    require(!parsed.reason.empty());
    return;
  }
  for (float v : parsed.wages.byYear)
    require(std::isfinite(v));

  // What the program would write: 101 CR LF lines that read back as the format promises.
  const std::string written = benefits::formatWageFile(parsed.wages);
  require(written.size() >= 2 && written.substr(written.size() - 2) == "\r\n");
  checkRoundTrip(parsed.wages);
  const benefits::WageFileParse again = benefits::parseWageFile(written);
  for (int y = benefits::FIRST_TABLE_YEAR; y <= benefits::LAST_TABLE_YEAR; ++y) {
    const float v = parsed.wages[y];
    // Whole amounts below ten million come back exactly.
    if (v == std::trunc(v) && std::fabs(v) < 1e7F) require(again.wages[y] == v);
  }
}

// Any table of finite floats keeps the promise of the format.
void checkWriter(const std::uint8_t* data, std::size_t size) {
  benefits::WageTable table;
  std::size_t used = 0;
  for (float& v : table.byYear) {
    if (used + sizeof v > size) break;
    std::memcpy(&v, data + used, sizeof v);
    used += sizeof v;
    if (!std::isfinite(v)) v = 0.0F;  // no file can hold these
  }
  checkRoundTrip(table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  checkReader(bytes);
  // Random bytes rarely hold 101 numbers; behind 100 good lines they reach the accepting paths.
  static const std::string hundredLines = [] {
    std::string s;
    for (int i = 0; i < 100; ++i)
      s += std::to_string(i * 1000) + "\r\n";
    return s;
  }();
  checkReader(hundredLines + std::string(bytes));
  checkWriter(data, size);
  return 0;
}
