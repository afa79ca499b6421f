# Turns a tab-separated data file into a C++ source holding its rows as one constant array, so that
# a program carries the data without reading anything at run time. A table's own script describes
# it and then includes this one; it is run as
#   cmake -DINPUT=data.tsv -DOUTPUT=data.cpp -P table.cmake
# The description sets:
#   TABLE_SOURCE     the data file as named in the generated source's first comment
#   TABLE_HEADER     the header declaring the row type, the array and its size
#   TABLE_NAMESPACE  the namespace of the array
#   TABLE_ARRAY      "ROW_TYPE NAME SIZE": the array `const std::array<ROW_TYPE, SIZE> NAME`
#   TABLE_SEQUENCE   "year" (a row a year), "month" (a row a month, columns year and month) or
#                    "age" (a row an age from 0, so that the array's index is the age): the rows
#                    must follow one another without a gap
#   TABLE_COLUMNS    one "name:kind[:empty]" a field of the row type, in the order of its fields;
#                    `name` is the column's name in the file's header line, so the file may hold
#                    its columns in any order, and columns no field reads
#   TABLE_CHECKS     more lines after the array (static_asserts), @count@ being the rows' count
# The kinds: year (four digits), month (1 to 12), age (digits; it orders the rows and is no field,
# the index being the age), whole (digits), decimal (copied digit for digit), probability (a
# decimal from 0 to 1, copied as written), cents (dollars with two decimals, written as whole
# cents), tenths (one decimal, written as whole tenths). An empty cell takes `empty` when the column gives one and is refused otherwise.
# The header line is the first line that is not a comment (#) or blank. A malformed row, a missing
# column or a row out of sequence stops the build with the row named.
cmake_minimum_required(VERSION 3.25)

# Digits without their leading zeros (a C++ literal with one is octal); "0" stays.
function(without_leading_zeros digits out)
  string(REGEX MATCH "^0*([0-9]+)$" matched "${digits}")
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

file(STRINGS ${INPUT} lines ENCODING UTF-8)
set(header "")
set(rows "")
set(count 0)
set(expected "")
set(previous "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields cells)
  if(NOT header)
    set(header "${fields}")
    set(header_cells ${cells})
    set(positions "")
    foreach(column IN LISTS TABLE_COLUMNS)
      string(REPLACE ":" ";" parts "${column}")
      list(GET parts 0 name)
      list(FIND header "${name}" at)
      if(at LESS 0)
        message(FATAL_ERROR "${INPUT}: the header line names no column ${name}: ${line}")
      endif()
      list(APPEND positions ${at})
    endforeach()
    continue()
  endif()
  if(NOT cells EQUAL header_cells)
    message(FATAL_ERROR "${INPUT}: a row needs ${header_cells} tab-separated cells, as the header: ${line}")
  endif()
  set(values "")
  set(year "")
  set(month "")
  set(age "")
  set(index 0)
  foreach(column IN LISTS TABLE_COLUMNS)
    string(REPLACE ":" ";" parts "${column}")
    list(LENGTH parts part_count)
    list(GET parts 0 name)
    list(GET parts 1 kind)
    list(GET positions ${index} at)
    math(EXPR index "${index} + 1")
    list(GET fields ${at} cell)
    if(cell STREQUAL "")
      if(part_count LESS 3)
        message(FATAL_ERROR "${INPUT}: ${name} is empty: ${line}")
      endif()
      list(GET parts 2 value)
    elseif(kind STREQUAL "year")
      if(NOT cell MATCHES "^[0-9][0-9][0-9][0-9]$")
        message(FATAL_ERROR "${INPUT}: ${name} is not a year: ${line}")
      endif()
      set(value ${cell})
      set(year ${cell})
    elseif(kind STREQUAL "month")
      if(NOT cell MATCHES "^([1-9]|1[0-2])$")
        message(FATAL_ERROR "${INPUT}: ${name} is not a month 1 to 12: ${line}")
      endif()
      set(value ${cell})
      set(month ${cell})
    elseif(kind STREQUAL "age")
      if(NOT cell MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${INPUT}: ${name} is not an age: ${line}")
      endif()
      without_leading_zeros("${cell}" age)
      continue()
    elseif(kind STREQUAL "whole")
      if(NOT cell MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${INPUT}: ${name} must be whole: ${line}")
      endif()
      without_leading_zeros("${cell}" value)
    elseif(kind STREQUAL "decimal")
      if(NOT cell MATCHES "^[0-9]+(\\.[0-9]+)?$")
        message(FATAL_ERROR "${INPUT}: ${name} is not a decimal number: ${line}")
      endif()
      set(value ${cell})
    elseif(kind STREQUAL "probability")
      if(NOT cell MATCHES "^(0\\.[0-9]+|1(\\.0+)?|0)$")
        message(FATAL_ERROR "${INPUT}: ${name} is not a probability from 0 to 1: ${line}")
      endif()
      set(value ${cell})
    elseif(kind STREQUAL "cents")
      if(NOT cell MATCHES "^([0-9]+)\\.([0-9][0-9])$")
        message(FATAL_ERROR "${INPUT}: ${name} needs dollars and two decimals: ${line}")
      endif()
      without_leading_zeros("${CMAKE_MATCH_1}${CMAKE_MATCH_2}" value)
    elseif(kind STREQUAL "tenths")
      if(NOT cell MATCHES "^([0-9]+)\\.([0-9])$")
        message(FATAL_ERROR "${INPUT}: ${name} needs one decimal: ${line}")
      endif()
      without_leading_zeros("${CMAKE_MATCH_1}${CMAKE_MATCH_2}" value)
    else()
      message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: no kind ${kind} (column ${name})")
    endif()
    list(APPEND values "${value}")
  endforeach()

  if(TABLE_SEQUENCE STREQUAL "month")
    set(key "${year}-${month}")
  elseif(TABLE_SEQUENCE STREQUAL "age")
    set(key "${age}")
    if(count EQUAL 0)
      set(expected 0)
    endif()
  else()
    set(key "${year}")
  endif()
  if(TABLE_SEQUENCE STREQUAL "age" AND previous STREQUAL "" AND NOT key STREQUAL expected)
    message(FATAL_ERROR "${INPUT}: the rows must begin at ${TABLE_SEQUENCE} ${expected}: ${line}")
  elseif(NOT expected STREQUAL "" AND NOT key STREQUAL expected)
    message(FATAL_ERROR "${INPUT}: the rows must follow one another: ${key} after ${previous}")
  endif()
  set(previous "${key}")
  if(TABLE_SEQUENCE STREQUAL "month" AND month EQUAL 12)
    math(EXPR next "${year} + 1")
    set(expected "${next}-1")
  elseif(TABLE_SEQUENCE STREQUAL "month")
    math(EXPR next "${month} + 1")
    set(expected "${year}-${next}")
  elseif(TABLE_SEQUENCE STREQUAL "age")
    math(EXPR expected "${age} + 1")
  else()
    math(EXPR expected "${year} + 1")
  endif()

  string(REPLACE ";" ", " values "${values}")
  string(APPEND rows "    {${values}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(NOT header)
  message(FATAL_ERROR "${INPUT}: no header line")
endif()

string(REPLACE " " ";" array "${TABLE_ARRAY}")
list(GET array 0 row_type)
list(GET array 1 array_name)
list(GET array 2 array_size)
string(CONFIGURE "${TABLE_CHECKS}" checks @ONLY)
file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT "\
// Generated at build time from @TABLE_SOURCE@; not to be edited.
#include \"@TABLE_HEADER@\"

namespace @TABLE_NAMESPACE@ {

constexpr std::array<@row_type@, @array_size@> @array_name@ = {{
@rows@}};

static_assert(@count@ == @array_size@);
@checks@
}  // namespace @TABLE_NAMESPACE@
")
