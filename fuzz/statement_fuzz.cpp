// Feeds arbitrary bytes to the statement reader and checks what it promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "benefits/commands/statement.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// As XML counts them: a line ends at a line feed, a carriage return, or the two together.
int countLines(std::string_view bytes) {
  int lines = 1;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) ++lines;
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const outcome::Result<benefits::Statement> read = benefits::readStatement(bytes);
  if (!read.ok()) {
    // A refusal says why, and a line it names lies in the file.
    require(!read.reason().empty());
    require(read.failure().line >= 0 && read.failure().line <= countLines(bytes) + 1);
    return 0;
  }
  const benefits::Statement& s = read.value();
  // Every amount is a whole number of dollars of at least 0; a year came in or was not posted,
  // never both, and only the years that came in hold an amount.
  int previous = 0;
  for (int year : s.years) {
    require(benefits::WageTable::holds(year) && year > previous);
    previous = year;
  }
  previous = 0;
  for (int year : s.notPosted) {
    require(benefits::WageTable::holds(year) && year > previous);
    require(s.wages[year] == 0.0F);
    previous = year;
  }
  int nonZero = 0;
  for (int y = benefits::FIRST_TABLE_YEAR; y <= benefits::LAST_TABLE_YEAR; ++y) {
    const float v = s.wages[y];
    require(std::isfinite(v) && v >= 0.0F && v == std::trunc(v));
    if (v != 0.0F) ++nonZero;
  }
  require(nonZero <= static_cast<int>(s.years.size()));
  return 0;
}
