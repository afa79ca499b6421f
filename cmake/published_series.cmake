# The published Social Security series as built-in rows (builtin_table.cmake), money in whole units:
# the wage index in cents, the increase in tenths of a per cent; a cell not published is
# NOT_PUBLISHED.
set(TABLE_SOURCE benefits/core/editions/data/social-security-series.tsv)
set(TABLE_HEADER benefits/core/editions/published_series.hpp)
set(TABLE_NAMESPACE benefits)
set(TABLE_ARRAY "PublishedYear PublishedSeries PUBLISHED_YEARS")
set(TABLE_SEQUENCE year)
set(TABLE_COLUMNS "year:year" "average_wage_index:cents:-1" "taxable_maximum:whole:-1" "cola_percent:tenths:-1"
                  "first_bend_point:whole:-1" "second_bend_point:whole:-1")
set(TABLE_CHECKS "static_assert(PublishedSeries.front().year == FIRST_WAGE_YEAR);
static_assert(PublishedSeries.back().year == LAST_DATA_YEAR);\n")
include(${CMAKE_CURRENT_LIST_DIR}/builtin_table.cmake)
