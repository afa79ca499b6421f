#include "benefits/commands/statement.hpp"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "files/file_access.hpp"

namespace benefits {
namespace {

constexpr std::size_t MAX_STATEMENT_BYTES = 16U << 20U;
// The first and last year a row of several years may hold without being split.
constexpr int FIRST_SPLIT_YEAR = 1951;
constexpr int LAST_SPLIT_YEAR = LAST_TABLE_YEAR;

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

std::string_view localName(const xmlNode* node) noexcept {
  const std::string_view name = reinterpret_cast<const char*>(node->name);
  const std::size_t colon = name.rfind(':');  // an undeclared prefix stays in the name
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool isElement(const xmlNode* node, std::string_view name) noexcept {
  return node->type == XML_ELEMENT_NODE && localName(node) == name;
}

const xmlNode* firstChild(const xmlNode* parent, std::string_view name) noexcept {
  for (const xmlNode* n = parent->children; n != nullptr; n = n->next)
    if (isElement(n, name)) return n;
  return nullptr;
}

// Depth first, in document order; iterative so that deep nesting cannot exhaust the stack.
const xmlNode* findElement(const xmlNode* root, std::string_view name) noexcept {
  const xmlNode* n = root;
  while (n != nullptr) {
    if (isElement(n, name)) return n;
    if (n->children != nullptr && n->type == XML_ELEMENT_NODE) {
      n = n->children;
      continue;
    }
    while (n != nullptr && n != root && n->next == nullptr)
      n = n->parent;
    if (n == nullptr || n == root) return nullptr;
    n = n->next;
  }
  return nullptr;
}

// The text directly inside an element; nothing when it holds anything but text.
std::optional<std::string> textOf(const xmlNode* element) {
  std::string text;
  for (const xmlNode* n = element->children; n != nullptr; n = n->next) {
    if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
      if (n->content != nullptr) text += reinterpret_cast<const char*>(n->content);
    } else if (n->type != XML_COMMENT_NODE && n->type != XML_PI_NODE) {
      return std::nullopt;
    }
  }
  return text;
}

int lineOf(const xmlNode* node) noexcept {
  const long line = xmlGetLineNo(node);
  return line > 0 && line < std::numeric_limits<int>::max() ? static_cast<int>(line) : 0;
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

std::optional<std::string> attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return std::nullopt;
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

// An amount: an optional minus, digits, optionally a point and more digits; kept as whole dollars.
// -1 (not yet posted) comes back as -1; any other negative amount or a value beyond single range
// is not an amount.
std::optional<float> amount(std::string_view text) {
  text = trimmed(text);
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  std::size_t digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    ++digits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      ++digits;
  }
  if (digits == 0 || i != text.size()) return std::nullopt;
  const std::string copy(text);
  const long double value = std::trunc(std::strtold(copy.c_str(), nullptr));
  if (negative && value != -1.0L && value != 0.0L) return std::nullopt;
  if (!(value <= static_cast<long double>(std::numeric_limits<float>::max()))) return std::nullopt;
  return value == -1.0L ? -1.0F : static_cast<float>(value + 0.0L) + 0.0F;
}

StatementRead refused(int line, std::string error) {
  StatementRead read;
  read.line = line;
  read.error = std::move(error);
  return read;
}

struct DocFree {
  void operator()(xmlDoc* d) const noexcept { xmlFreeDoc(d); }
};
struct ContextFree {
  void operator()(xmlParserCtxt* c) const noexcept { xmlFreeParserCtxt(c); }
};

void ignoreXmlError(void* /*context*/, const char* /*message*/, ...) {}

// The first error the parser meets names the place where the file goes wrong; later ones follow
// from it.
struct FirstError {
  bool seen = false;
  int line = 0;
  std::string message;
};
void keepFirstError(void* context, xmlError* error) {
  auto* first = static_cast<FirstError*>(context);
  if (first->seen || error == nullptr || error->level < XML_ERR_ERROR) return;
  first->seen = true;
  first->line = error->line;
  first->message = error->message != nullptr ? std::string(trimmed(error->message)) : "not well-formed XML";
}

StatementRead readDocument(const xmlDoc* doc) {
  const xmlNode* root = xmlDocGetRootElement(doc);
  if (root == nullptr) return refused(0, "no document element");
  if (doc->intSubset != nullptr)
    return refused(lineOf(reinterpret_cast<const xmlNode*>(doc->intSubset)),
                   "a document type declaration is not accepted");
  StatementRead read;
  Statement& s = read.statement;
  if (const xmlNode* user = findElement(root, "UserInformation")) {
    if (const xmlNode* name = firstChild(user, "Name")) {
      const std::optional<std::string> text = textOf(name);
      if (!text) return refused(lineOf(name), "the Name holds more than text");
      s.name = std::string(trimmed(*text));
    }
    if (const xmlNode* born = firstChild(user, "DateOfBirth")) {
      const std::optional<std::string> text = textOf(born);
      const std::string_view date = text ? trimmed(*text) : std::string_view{};
      const std::optional<int> year = date.size() >= 4 ? wholeYear(date.substr(0, 4)) : std::nullopt;
      if (!year || (date.size() > 4 && date[4] != '-'))
        return refused(lineOf(born), "the DateOfBirth is not a date (YYYY-MM-DD)");
      s.birthYear = *year;
    }
  }
  const xmlNode* record = findElement(root, "EarningsRecord");
  if (record == nullptr) return refused(0, "no EarningsRecord: this is not an earnings statement");
  std::set<int> seen;
  bool anyRow = false;
  for (const xmlNode* row = record->children; row != nullptr; row = row->next) {
    if (!isElement(row, "Earnings")) continue;
    anyRow = true;
    const int line = lineOf(row);
    const std::optional<std::string> startText = attribute(row, "startYear");
    const std::optional<std::string> endText = attribute(row, "endYear");
    const std::optional<int> start = startText ? wholeYear(*startText) : std::nullopt;
    const std::optional<int> end = endText ? wholeYear(*endText) : std::nullopt;
    if (!start || !end)
      return refused(line, "an Earnings row without a startYear and endYear of whole years");
    const int first = start.value_or(0);
    const int last = end.value_or(0);
    if (first > last) return refused(line, "an Earnings row whose startYear comes after its endYear");
    if (first != last) {
      if (last < FIRST_SPLIT_YEAR || first > LAST_SPLIT_YEAR) continue;
      return refused(line, "the Earnings row " + std::to_string(first) + "-" + std::to_string(last) +
                               " holds several years; its amount cannot be split into years");
    }
    const xmlNode* fica = firstChild(row, "FicaEarnings");
    if (fica == nullptr)
      return refused(line, "the Earnings row of " + std::to_string(first) + " has no FicaEarnings");
    const std::optional<std::string> text = textOf(fica);
    const std::optional<float> value = text ? amount(*text) : std::nullopt;
    if (!value) {
      std::string shown = text ? std::string(trimmed(*text)).substr(0, 20) : "";
      for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20U || static_cast<unsigned char>(c) >= 0x7FU) c = '?';
      return refused(lineOf(fica), "the FicaEarnings of " + std::to_string(first) + " (\"" + shown +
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
  if (!anyRow) return refused(lineOf(record), "the EarningsRecord holds no Earnings");
  std::sort(s.years.begin(), s.years.end());
  std::sort(s.notPosted.begin(), s.notPosted.end());
  read.ok = true;
  return read;
}

}  // namespace

StatementRead readStatement(std::string_view bytes) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { xmlInitParser(); });
  if (bytes.size() > MAX_STATEMENT_BYTES) return refused(0, "the file is larger than 16 MiB");
  const std::string mended = quoteRootNamespaces(bytes);

  // No messages of the library's own on the terminal: its errors go to keepFirstError, and the first
  // one is reported here.
  FirstError first;
  xmlSetGenericErrorFunc(nullptr, ignoreXmlError);
  xmlSetStructuredErrorFunc(&first, keepFirstError);
  const std::unique_ptr<xmlParserCtxt, ContextFree> context(xmlNewParserCtxt());
  std::unique_ptr<xmlDoc, DocFree> doc;
  // No network, no DTD loaded, entities left unsubstituted, nothing mended by the parser.
  if (context)
    doc.reset(xmlCtxtReadMemory(context.get(), mended.data(), static_cast<int>(mended.size()), nullptr,
                                nullptr, XML_PARSE_NONET));
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  xmlSetGenericErrorFunc(nullptr, nullptr);
  if (!context) return refused(0, "out of memory");
  if (!doc || context->wellFormed == 0) {
    if (trimmed(bytes).empty()) return refused(0, "the file is empty");
    return refused(first.line,
                   "not a readable XML file: " + (first.seen ? first.message : "not well-formed XML"));
  }
  return readDocument(doc.get());
}

StatementRead readStatementFile(const std::string& fileName) {
  const auto failed = [&fileName](int line, const std::string& reason) {
    return refused(line, fileName + (line > 0 ? ", line " + std::to_string(line) : "") + ": " + reason);
  };
  const files::ReadBytes file = files::readFileBytes(fileName, MAX_STATEMENT_BYTES + 1);
  if (!file.ok) return failed(0, file.reason);
  const std::string& bytes = file.bytes;
  StatementRead read = readStatement(bytes);
  if (!read.ok) read.error = failed(read.line, read.error).error;
  return read;
}

}  // namespace benefits
