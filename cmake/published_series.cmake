# Turns the published Social Security series (a tab-separated data file) into a C++ source with the
# series as one constant array, so that the program carries them without reading anything at run
# time and they cost nothing at start-up. Run as
#   cmake -DINPUT=series.tsv -DOUTPUT=published_series_data.cpp -P published_series.cmake
# Money becomes whole units here: the wage index in cents, the increase in tenths of a per cent.
# A malformed row stops the build with the row named.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${INPUT} lines ENCODING UTF-8)
set(rows "")
set(expected_year "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 6)
    message(FATAL_ERROR "${INPUT}: a row needs six tab-separated cells: ${line}")
  endif()
  list(GET fields 0 year)
  list(GET fields 1 wage_index)
  list(GET fields 2 taxable_maximum)
  list(GET fields 3 increase)
  list(GET fields 4 first_bend)
  list(GET fields 5 second_bend)
  if(NOT year MATCHES "^[0-9][0-9][0-9][0-9]$")
    message(FATAL_ERROR "${INPUT}: not a year: ${line}")
  endif()
  if(expected_year AND NOT year EQUAL expected_year)
    message(FATAL_ERROR "${INPUT}: the years must follow one another: ${year} after ${previous_year}")
  endif()
  if(wage_index STREQUAL "")
    set(wage_index -1)
  elseif(wage_index MATCHES "^([0-9]+)\\.([0-9][0-9])$")
    set(wage_index "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
  else()
    message(FATAL_ERROR "${INPUT}: the wage index needs dollars and two decimals: ${line}")
  endif()
  if(increase STREQUAL "")
    set(increase -1)
  elseif(increase MATCHES "^([0-9]+)\\.([0-9])$")
    set(increase "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
  else()
    message(FATAL_ERROR "${INPUT}: the increase needs per cent with one decimal: ${line}")
  endif()
  foreach(whole IN ITEMS taxable_maximum first_bend second_bend)
    if(${whole} STREQUAL "")
      set(${whole} -1)
    elseif(NOT ${whole} MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${INPUT}: ${whole} must be whole dollars: ${line}")
    endif()
  endforeach()
  string(REGEX REPLACE "^0+([0-9])" "\\1" wage_index "${wage_index}")
  string(REGEX REPLACE "^0+([0-9])" "\\1" increase "${increase}")
  string(APPEND rows "    {${year}, ${wage_index}, ${taxable_maximum}, ${increase}, ${first_bend}, ${second_bend}},\n")
  if(NOT first_year)
    set(first_year ${year})
  endif()
  set(previous_year ${year})
  math(EXPR expected_year "${year} + 1")
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT "\
// Generated at build time from benefits/core/data/social-security-series.tsv; not to be edited.
#include \"benefits/core/published_series.hpp\"

namespace benefits {

constexpr std::array<PublishedYear, PUBLISHED_YEARS> PublishedSeries = {{
@rows@}};

static_assert(PublishedSeries.front().year == FIRST_WAGE_YEAR && @first_year@ == FIRST_WAGE_YEAR);
static_assert(PublishedSeries.back().year == LAST_DATA_YEAR && @previous_year@ == LAST_DATA_YEAR);

}  // namespace benefits
")
