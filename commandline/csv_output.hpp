#pragma once
// The rows of a command's --csv output: fields parted by commas, each row ended by CR LF, as
// spreadsheets read them.

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace commandline {

// Writes one row. A field holding a comma, a double quote, CR or LF is quoted, its quotes doubled.
void writeCsvRow(std::ostream& out, std::initializer_list<std::string_view> fields);
void writeCsvRow(std::ostream& out, const std::vector<std::string>& fields);

}  // namespace commandline
