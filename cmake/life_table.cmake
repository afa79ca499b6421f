# Turns the life table (a tab-separated data file of q(x) by age, men and women) into a C++ source
# with the table as one constant array, so that the programs carry it without reading anything at
# run time. Run as
#   cmake -DINPUT=life-table.tsv -DOUTPUT=life_table_data.cpp -P life_table.cmake
# The ages must run 0, 1, 2, ... to the last one the library expects; a malformed row stops the
# build with the row named.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${INPUT} lines ENCODING UTF-8)
set(rows "")
set(expected_age 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "" OR line MATCHES "^age\t")
    continue()
  endif()
  string(REPLACE "\t" ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 3)
    message(FATAL_ERROR "${INPUT}: a row needs three tab-separated cells: ${line}")
  endif()
  list(GET fields 0 age)
  list(GET fields 1 q_male)
  list(GET fields 2 q_female)
  if(NOT age EQUAL expected_age)
    message(FATAL_ERROR "${INPUT}: the ages must run from 0 one by one: ${age} where ${expected_age} was due")
  endif()
  foreach(q IN ITEMS q_male q_female)
    if(NOT ${q} MATCHES "^0\\.[0-9]+$" AND NOT ${q} STREQUAL "1")
      message(FATAL_ERROR "${INPUT}: a probability from 0 to 1 is due: ${line}")
    endif()
  endforeach()
  string(APPEND rows "    {${q_male}, ${q_female}},\n")
  math(EXPR expected_age "${age} + 1")
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT "\
// Generated at build time from mortality/data/life-table-2023.tsv; not to be edited.
#include \"mortality/life_table_data.hpp\"

namespace mortality {

constexpr std::array<DeathProbabilities, TABLE_AGES> LifeTable2023 = {{
@rows@}};

static_assert(@expected_age@ == TABLE_AGES, \"the data file must hold every age of the table\");

}  // namespace mortality
")
