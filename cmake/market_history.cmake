# Turns the monthly market history (a tab-separated data file) into a C++ source with the months as
# one constant array, so that the program carries them without reading anything at run time. Run as
#   cmake -DINPUT=market-history.tsv -DOUTPUT=market_history_data.cpp -P market_history.cmake
# The figures are copied as written, digit for digit; a month without dividends (the latest ones)
# gets NO_DIVIDEND. A malformed row, or a month out of order, stops the build with the row named.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${INPUT} lines ENCODING UTF-8)
set(rows "")
set(count 0)
set(expected "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "" OR line MATCHES "^year\t")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields cells)
  if(NOT cells EQUAL 6)
    message(FATAL_ERROR "${INPUT}: a row needs six tab-separated cells: ${line}")
  endif()
  list(GET fields 0 year)
  list(GET fields 1 month)
  list(GET fields 2 price)
  list(GET fields 3 dividend)
  list(GET fields 4 cpi)
  list(GET fields 5 long_rate)
  if(NOT year MATCHES "^[0-9][0-9][0-9][0-9]$" OR NOT month MATCHES "^([1-9]|1[0-2])$")
    message(FATAL_ERROR "${INPUT}: not a year and a month: ${line}")
  endif()
  if(expected AND NOT "${year}-${month}" STREQUAL expected)
    message(FATAL_ERROR "${INPUT}: the months must follow one another: ${year}-${month} after ${previous}")
  endif()
  if(dividend STREQUAL "")
    set(dividend NO_DIVIDEND)
  endif()
  foreach(figure IN ITEMS price dividend cpi long_rate)
    if(NOT ${figure} MATCHES "^([0-9]+(\\.[0-9]+)?|NO_DIVIDEND)$")
      message(FATAL_ERROR "${INPUT}: ${figure} is not a decimal number: ${line}")
    endif()
  endforeach()
  string(APPEND rows "    {${year}, ${month}, ${price}, ${dividend}, ${cpi}, ${long_rate}},\n")
  if(NOT first_year)
    set(first_year ${year})
  endif()
  set(previous "${year}-${month}")
  if(month EQUAL 12)
    math(EXPR next_year "${year} + 1")
    set(expected "${next_year}-1")
  else()
    math(EXPR next_month "${month} + 1")
    set(expected "${year}-${next_month}")
  endif()
  math(EXPR count "${count} + 1")
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT "\
// Generated at build time from annuity/core/data/market-history.tsv; not to be edited.
#include \"annuity/core/history_market.hpp\"

namespace annuity {

constexpr std::array<MarketMonth, MARKET_MONTHS> MarketMonths = {{
@rows@}};

static_assert(@count@ == MARKET_MONTHS);
static_assert(MarketMonths.front().year == FIRST_MARKET_YEAR && MarketMonths.front().month == 1);

}  // namespace annuity
")
