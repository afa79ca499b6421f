#include "benefits/commands/statement.hpp"

#include <expat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_access.hpp"

namespace benefits {
namespace {

// A statement is a few tens of KiB; the limit, far above any, bounds the time and memory of a
// hostile file.
constexpr std::size_t MAX_STATEMENT_BYTES = std::size_t{1} << 20U;
constexpr const char* TOO_LARGE = "the file is larger than 1 MiB, which no earnings statement is";
// A statement nests a few elements deep.
constexpr int MAX_DEPTH = 256;

bool isSpace(char c) noexcept {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view s) noexcept {
  while (!s.empty() && isSpace(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back()))
    s.remove_suffix(1);
  return s;
}

// Some downloads carry the root's namespace declaration as xmlns:osss=http://..., without quotes,
// which no XML parser takes. Only that form is mended: an xmlns attribute of the root's start tag
// whose value starts without a quote gets quotes up to the next blank or the end of the tag. The
// lines stay where they were, so the parser's line numbers still fit the file.
std::string quoteRootNamespaces(std::string_view bytes) {
  std::size_t i = 0;
  // Past the prolog: the XML declaration, processing instructions, comments, a document type.
  for (;;) {
    while (i < bytes.size() && bytes[i] != '<')
      ++i;
    if (i + 1 >= bytes.size()) return std::string(bytes);
    if (bytes.compare(i, 4, "<!--") == 0) {
      const std::size_t end = bytes.find("-->", i + 4);
      if (end == std::string_view::npos) return std::string(bytes);
      i = end + 3;
    } else if (bytes[i + 1] == '?' || bytes[i + 1] == '!') {
      const std::size_t end = bytes.find('>', i);
      if (end == std::string_view::npos) return std::string(bytes);
      i = end + 1;
    } else {
      break;
    }
  }
  std::string out(bytes.substr(0, i));
  std::size_t p = i + 1;
  while (p < bytes.size() && !isSpace(bytes[p]) && bytes[p] != '>' && bytes[p] != '/')
    ++p;  // the element's name
  out.append(bytes.substr(i, p - i));
  for (;;) {
    const std::size_t start = p;
    while (p < bytes.size() && isSpace(bytes[p]))
      ++p;
    const std::size_t nameStart = p;
    while (p < bytes.size() && !isSpace(bytes[p]) && bytes[p] != '=' && bytes[p] != '>' && bytes[p] != '/')
      ++p;
    const std::string_view name = bytes.substr(nameStart, p - nameStart);
    while (p < bytes.size() && isSpace(bytes[p]))
      ++p;
    if (name.empty() || p >= bytes.size() || bytes[p] != '=') {
      p = start;
      break;
    }
    ++p;
    while (p < bytes.size() && isSpace(bytes[p]))
      ++p;
    out.append(bytes.substr(start, p - start));
    if (p >= bytes.size()) break;
    if (bytes[p] == '"' || bytes[p] == '\'') {
      const std::size_t close = bytes.find(bytes[p], p + 1);
      if (close == std::string_view::npos) break;
      out.append(bytes.substr(p, close + 1 - p));
      p = close + 1;
      continue;
    }
    std::size_t end = p;
    while (end < bytes.size() && !isSpace(bytes[end]) && bytes[end] != '>' &&
           !(bytes[end] == '/' && end + 1 < bytes.size() && bytes[end + 1] == '>'))
      ++end;
    const std::string_view value = bytes.substr(p, end - p);
    const bool isNamespace = name == "xmlns" || name.starts_with("xmlns:");
    if (!isNamespace || value.empty() || value.find_first_of("\"<&") != std::string_view::npos) break;
    out += '"';
    out.append(value);
    out += '"';
    p = end;
  }
  out.append(bytes.substr(p));
  return out;
}

std::string_view localName(std::string_view name) noexcept {
  const std::size_t colon = name.rfind(':');  // an undeclared prefix stays in the name
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::optional<int> wholeYear(std::string_view text) noexcept {
  text = trimmed(text);
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// An amount: an optional minus, digits, optionally a point and more digits; kept as whole dollars,
// the cents (however many digits they have) dropped exactly, as the wage entry drops them: "5.99"
// and "5." with a hundred thousand nines are both 5. -1 exactly (not yet posted) comes back as -1;
// any other negative amount ("-1.9", "-250") or a value beyond single range is not an amount.
std::optional<float> amount(std::string_view text) {
  text = trimmed(text);
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  const std::size_t wholeStart = i;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
  }
  const std::string_view whole = text.substr(wholeStart, i - wholeStart);
  std::string_view cents;
  if (i < text.size() && text[i] == '.') {
    const std::size_t centsStart = ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    }
    cents = text.substr(centsStart, i - centsStart);
  }
  if (whole.empty() && cents.empty()) return std::nullopt;
  if (i != text.size()) return std::nullopt;
  const std::string_view significant = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
  if (negative) {
    // Only -1 itself, or a zero written with a minus.
    const bool noCents = cents.find_first_not_of('0') == std::string_view::npos;
    if (!noCents || (!significant.empty() && significant != "1")) return std::nullopt;
    return significant.empty() ? 0.0F : -1.0F;
  }
  // The whole dollars are an integer: read alone, nothing of the cents can round them up.
  if (significant.size() > 40) return std::nullopt;  // beyond single range either way
  const std::string copy(significant.empty() ? std::string_view("0") : significant);
  const long double value = std::strtold(copy.c_str(), nullptr);
  if (!(value <= static_cast<long double>(std::numeric_limits<float>::max()))) return std::nullopt;
  return static_cast<float>(value) + 0.0F;
}

outcome::Failure refused(int line, std::string error) {
  return outcome::fail(std::move(error), line);
}

// An element whose own text the reader takes: its text and character sections, comments and
// processing instructions left out. An element inside it makes it hold more than text.
struct TextElement {
  bool found = false;
  int line = 0;
  int depth = 0;
  std::string text;
  bool holdsElements = false;
};

struct Row {
  int line = 0;
  std::optional<std::string> startYear;
  std::optional<std::string> endYear;
  TextElement fica;
};

// What the reader takes from a statement, gathered while it is parsed, so that no tree of the
// whole document is ever built: the Name and DateOfBirth of the first UserInformation, and the
// Earnings rows of the first EarningsRecord (first in document order, at any depth). A depth of 0
// is an element not open, or not met yet.
struct Gathered {
  XML_Parser parser = nullptr;
  int depth = 0;
  bool userSeen = false;
  int userDepth = 0;
  TextElement name;
  TextElement born;
  bool recordSeen = false;
  int recordDepth = 0;
  int recordLine = 0;
  std::vector<Row> rows;
  int rowDepth = 0;
  TextElement* collecting = nullptr;  // the element whose text comes in now
  // Why the parse was stopped from here, and where.
  std::string stopReason;
  int stopLine = 0;
  bool outOfMemory = false;  // stopped for want of memory, said once the parser is left
};

int currentLine(XML_Parser parser) noexcept {
  const XML_Size line = XML_GetCurrentLineNumber(parser);
  return line < static_cast<XML_Size>(std::numeric_limits<int>::max()) ? static_cast<int>(line) : 0;
}

void stop(Gathered& g, std::string reason) {
  if (g.stopReason.empty()) {
    g.stopReason = std::move(reason);
    g.stopLine = currentLine(g.parser);
  }
  XML_StopParser(g.parser, XML_FALSE);
}

// Nothing may be allocated here, as it is called when an allocation failed.
void stopOutOfMemory(Gathered& g) noexcept {
  g.outOfMemory = true;
  if (g.stopLine == 0) g.stopLine = currentLine(g.parser);
  XML_StopParser(g.parser, XML_FALSE);
}

void beginText(Gathered& g, TextElement& element) noexcept {
  element.found = true;
  element.line = currentLine(g.parser);
  element.depth = g.depth;
  g.collecting = &element;
}

void gatherStart(Gathered& g, std::string_view qualified, const XML_Char** attributes) {
  if (++g.depth > MAX_DEPTH) {
    stop(g, "the elements are nested more than " + std::to_string(MAX_DEPTH) + " deep");
    return;
  }
  if (g.collecting != nullptr) g.collecting->holdsElements = true;
  const std::string_view name = localName(qualified);
  if (!g.userSeen && name == "UserInformation") {
    g.userSeen = true;
    g.userDepth = g.depth;
  } else if (g.userDepth != 0 && g.depth == g.userDepth + 1) {
    if (name == "Name" && !g.name.found) beginText(g, g.name);
    if (name == "DateOfBirth" && !g.born.found) beginText(g, g.born);
  }
  if (!g.recordSeen && name == "EarningsRecord") {
    g.recordSeen = true;
    g.recordDepth = g.depth;
    g.recordLine = currentLine(g.parser);
  } else if (g.recordDepth != 0 && g.depth == g.recordDepth + 1 && name == "Earnings") {
    Row& row = g.rows.emplace_back();
    row.line = currentLine(g.parser);
    g.rowDepth = g.depth;
    // Attributes come as name, value, ...; only those without a prefix count.
    for (const XML_Char** a = attributes; a[0] != nullptr && a[1] != nullptr; a += 2) {
      const std::string_view attribute = a[0];
      if (attribute == "startYear") row.startYear = a[1];
      if (attribute == "endYear") row.endYear = a[1];
    }
  } else if (g.rowDepth != 0 && g.depth == g.rowDepth + 1 && name == "FicaEarnings" &&
             !g.rows.back().fica.found) {
    beginText(g, g.rows.back().fica);
  }
}

void gatherEnd(Gathered& g) noexcept {
  if (g.collecting != nullptr && g.collecting->depth == g.depth) g.collecting = nullptr;
  if (g.rowDepth == g.depth) g.rowDepth = 0;
  if (g.recordDepth == g.depth) g.recordDepth = 0;
  if (g.userDepth == g.depth) g.userDepth = 0;
  --g.depth;
}

// The parser's callbacks, each on the Gathered it was given. The parser is C: nothing may throw
// through it, so a failure stops the parse instead.
void onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& g = *static_cast<Gathered*>(data);
  try {
    gatherStart(g, name, attributes);
  } catch (const std::bad_alloc&) {
    stopOutOfMemory(g);
  }
}

void onEnd(void* data, const XML_Char* /*name*/) {
  gatherEnd(*static_cast<Gathered*>(data));
}

void onText(void* data, const XML_Char* text, int length) {
  auto& g = *static_cast<Gathered*>(data);
  if (g.collecting == nullptr || g.collecting->depth != g.depth || length <= 0) return;
  try {
    g.collecting->text.append(text, static_cast<std::size_t>(length));
  } catch (const std::bad_alloc&) {
    stopOutOfMemory(g);
  }
}

// Before the document type's internal subset is read: no entity is ever declared, no DTD loaded.
void onDocumentType(void* data, const XML_Char* /*name*/, const XML_Char* /*system*/,
                    const XML_Char* /*public*/, int /*internalSubset*/) {
  auto& g = *static_cast<Gathered*>(data);
  try {
    stop(g, "a document type declaration is not accepted");
  } catch (const std::bad_alloc&) {
    stopOutOfMemory(g);
  }
}

std::optional<std::string> textOf(const TextElement& element) {
  if (element.holdsElements) return std::nullopt;
  return element.text;
}

outcome::Result<Statement> readGathered(const Gathered& g) {
  Statement s;
  if (g.name.found) {
    const std::optional<std::string> text = textOf(g.name);
    if (!text) return refused(g.name.line, "the Name holds more than text");
    s.name = std::string(trimmed(*text));
  }
  if (g.born.found) {
    const std::optional<std::string> text = textOf(g.born);
    const std::string_view date = text ? trimmed(*text) : std::string_view{};
    const std::optional<int> year = date.size() >= 4 ? wholeYear(date.substr(0, 4)) : std::nullopt;
    if (!year || (date.size() > 4 && date[4] != '-'))
      return refused(g.born.line, "the DateOfBirth is not a date (YYYY-MM-DD)");
    s.birthYear = *year;
    s.birthDateText = std::string(date);
    // Some writers give a date as a timestamp of its midnight: the day is the part before the time.
    constexpr std::size_t DATE_LENGTH = 10;
    const std::string_view day =
        date.size() > DATE_LENGTH && date[DATE_LENGTH] == 'T' ? date.substr(0, DATE_LENGTH) : date;
    if (const std::optional<BirthDate> read = readBirthDate(day); read && day.size() > 4) s.birthDate = *read;
  }
  if (!g.recordSeen) return refused(0, "no EarningsRecord: this is not an earnings statement");
  std::set<int> seen;
  for (const Row& row : g.rows) {
    const int line = row.line;
    const std::optional<int> start = row.startYear ? wholeYear(*row.startYear) : std::nullopt;
    const std::optional<int> end = row.endYear ? wholeYear(*row.endYear) : std::nullopt;
    if (!start || !end)
      return refused(line, "an Earnings row without a startYear and endYear of whole years");
    const int first = start.value_or(0);
    const int last = end.value_or(0);
    if (first > last) return refused(line, "an Earnings row whose startYear comes after its endYear");
    if (first != last) {
      if (last < FIRST_WAGE_YEAR || first > LAST_TABLE_YEAR) continue;
      return refused(line, "the Earnings row " + std::to_string(first) + "-" + std::to_string(last) +
                               " holds several years; its amount cannot be split into years");
    }
    if (!row.fica.found)
      return refused(line, "the Earnings row of " + std::to_string(first) + " has no FicaEarnings");
    const std::optional<std::string> text = textOf(row.fica);
    const std::optional<float> value = text ? amount(*text) : std::nullopt;
    if (!value) {
      std::string shown = text ? std::string(trimmed(*text)).substr(0, 20) : "";
      for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20U || static_cast<unsigned char>(c) >= 0x7FU) c = '?';
      return refused(row.fica.line, "the FicaEarnings of " + std::to_string(first) + " (\"" + shown +
                                        "\") is not an amount of dollars");
    }
    const int year = first;
    if (!WageTable::holds(year)) continue;
    if (!seen.insert(year).second) return refused(line, "the year " + std::to_string(year) + " comes twice");
    if (*value < 0.0F) {
      s.notPosted.push_back(year);
    } else {
      s.wages[year] = *value;
      s.years.push_back(year);
    }
  }
  if (g.rows.empty()) return refused(g.recordLine, "the EarningsRecord holds no Earnings");
  std::sort(s.years.begin(), s.years.end());
  std::sort(s.notPosted.begin(), s.notPosted.end());
  return s;
}

struct ParserFree {
  void operator()(XML_ParserStruct* p) const noexcept { XML_ParserFree(p); }
};

}  // namespace

outcome::Result<Statement> readStatement(std::string_view bytes) {
  if (bytes.size() > MAX_STATEMENT_BYTES) return refused(0, TOO_LARGE);
  if (trimmed(bytes).empty()) return refused(0, "the file is empty");
  const std::string mended = quoteRootNamespaces(bytes);

  // Without namespace processing: elements are matched by their local name, and a prefix nobody
  // declared is no error. No handler for external entities, so none is ever read.
  const std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate(nullptr));
  if (!parser) return refused(0, "out of memory");
  Gathered g;
  g.parser = parser.get();
  XML_SetUserData(parser.get(), &g);
  XML_SetElementHandler(parser.get(), onStart, onEnd);
  XML_SetCharacterDataHandler(parser.get(), onText);
  XML_SetStartDoctypeDeclHandler(parser.get(), onDocumentType);
  if (XML_Parse(parser.get(), mended.data(), static_cast<int>(mended.size()), XML_TRUE) != XML_STATUS_OK) {
    if (g.outOfMemory) return refused(g.stopLine, "out of memory");
    if (!g.stopReason.empty()) return refused(g.stopLine, g.stopReason);
    const XML_Error code = XML_GetErrorCode(parser.get());
    const XML_LChar* message = XML_ErrorString(code);
    const XML_Size line = XML_GetErrorLineNumber(parser.get());
    return refused(
        line < static_cast<XML_Size>(std::numeric_limits<int>::max()) ? static_cast<int>(line) : 0,
        std::string("not a readable XML file: ") + (message != nullptr ? message : "not well-formed XML"));
  }
  return readGathered(g);
}

outcome::Result<Statement> readStatementFile(const std::string& fileName) {
  const auto failed = [&fileName](int line, const std::string& reason) {
    return refused(line, fileName + (line > 0 ? ", line " + std::to_string(line) : "") + ": " + reason);
  };
  const outcome::Result<files::FileBytes> file = files::readFileBytes(fileName, MAX_STATEMENT_BYTES + 1);
  if (!file.ok()) return failed(0, file.reason());
  outcome::Result<Statement> read = readStatement(file.value().bytes);
  if (!read.ok()) return failed(read.failure().line, read.reason());
  return read;
}

}  // namespace benefits
