# The monthly market history as built-in months (builtin_table.cmake): the figures copied as
# written; a month without dividends (the latest ones) gets NO_DIVIDEND.
set(TABLE_SOURCE annuity/core/data/market-history.tsv)
set(TABLE_HEADER annuity/core/history_market.hpp)
set(TABLE_NAMESPACE annuity)
set(TABLE_ARRAY "MarketMonth MarketMonths MARKET_MONTHS")
set(TABLE_SEQUENCE month)
set(TABLE_COLUMNS "year:year" "month:month" "price:decimal" "dividend:decimal:NO_DIVIDEND" "cpi:decimal"
                  "long_rate:decimal")
set(TABLE_CHECKS
    "static_assert(MarketMonths.front().year == FIRST_MARKET_YEAR && MarketMonths.front().month == 1);\n")
include(${CMAKE_CURRENT_LIST_DIR}/builtin_table.cmake)
