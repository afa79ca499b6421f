#pragma once
// The JSON the commands print: numbers as a reader expects them, text always UTF-8.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace commandline {

using Json = nlohmann::ordered_json;

// A float as a JSON number: a whole value as an integer (1910, not 1910.0), any other as the
// shortest decimal that reads back as the same float (0.1F as 0.1, not 0.10000000149011612).
// A value that is no number (an infinity, NaN) is null.
Json jsonNumber(float x);
// An amount in whole cents as JSON dollars: an integer when there are no cents (1826, not
// 1826.0), otherwise the dollars with their cents (2609.8).
Json jsonDollarsOfCents(std::int64_t cents);

// The JSON text, indented by two; a byte that is no UTF-8 (which the commands convert before it
// gets here) is written as U+FFFD rather than ending the program.
std::string jsonText(const Json& json);

}  // namespace commandline
