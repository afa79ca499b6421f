# The life table as built-in rows (builtin_table.cmake): q(x) of men and women a row an age from 0,
# the array's index being the age, the probabilities copied as written.
set(TABLE_SOURCE mortality/data/life-table-2023.tsv)
set(TABLE_HEADER mortality/life_table_data.hpp)
set(TABLE_NAMESPACE mortality)
set(TABLE_ARRAY "DeathProbabilities LifeTable2023 TABLE_AGES")
set(TABLE_SEQUENCE age)
set(TABLE_COLUMNS "age:age" "q_male:probability" "q_female:probability")
set(TABLE_CHECKS "")
include(${CMAKE_CURRENT_LIST_DIR}/builtin_table.cmake)
