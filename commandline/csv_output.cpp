/*
 * Writes CSV rows field by field straight to the stream; both overloads of writeCsvRow share one
 * template for it.
 */
#include "commandline/csv_output.hpp"

namespace commandline {

namespace {

template <typename Fields>
void writeFields(std::ostream& out, const Fields& fields) {
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first) out << ',';
    first = false;
    // An empty field is written bare, with nothing between its commas.
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
      out << field;
      continue;
    }
    out << '"';
    for (const char c : field) {
      // The field a"b goes out as "a""b".
      if (c == '"') out << '"';
      out << c;
    }
    out << '"';
  }
  out << "\r\n";
}

}  // namespace

void writeCsvRow(std::ostream& out, std::initializer_list<std::string_view> fields) {
  writeFields(out, fields);
}

void writeCsvRow(std::ostream& out, const std::vector<std::string>& fields) {
  writeFields(out, fields);
}

}  // namespace commandline
