// Feeds arbitrary bytes to the wage-file reader and checks what it promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "benefits/wage_file.hpp"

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

  // What the program would write: 101 CR LF lines that read back to a table writing the same bytes.
  const std::string written = benefits::formatWageFile(parsed.wages);
  require(written.size() >= 2 && written.substr(written.size() - 2) == "\r\n");
  const benefits::WageFileParse again = benefits::parseWageFile(written);
  require(again.ok);
  require(benefits::formatWageFile(again.wages) == written);
  for (int y = benefits::FIRST_TABLE_YEAR; y <= benefits::LAST_TABLE_YEAR; ++y) {
    const float v = parsed.wages[y];
    // Whole amounts below ten million come back exactly.
    if (v == std::trunc(v) && std::fabs(v) < 1e7F) require(again.wages[y] == v);
  }
}

// Any table of finite floats: written, it reads back to a table that writes the same bytes.
void checkWriter(const std::uint8_t* data, std::size_t size) {
  benefits::WageTable table;
  std::size_t used = 0;
  for (float& v : table.byYear) {
    if (used + sizeof v > size) break;
    std::memcpy(&v, data + used, sizeof v);
    used += sizeof v;
    if (!std::isfinite(v)) v = 0.0F;  // no file can hold these
  }
  const std::string written = benefits::formatWageFile(table);
  const benefits::WageFileParse parsed = benefits::parseWageFile(written);
  require(parsed.ok);
  require(benefits::formatWageFile(parsed.wages) == written);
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
