#pragma once
// The United States market history the history command replays: the months as published (built
// into the program from data/market-history.tsv) and the yearly figures taken from them.

#include <array>
#include <cstddef>
#include <span>

namespace annuity {

// The dividends of the latest months are not published yet.
inline constexpr double NO_DIVIDEND = -1.0;

struct MarketMonth {
  int year;
  int month;        // 1 to 12
  double price;     // the stock index, the month's average of daily closes
  double dividend;  // a yearly rate in index dollars, or NO_DIVIDEND
  double cpi;       // the consumer price index
  double longRate;  // the long-term government bond yield, per cent a year
};

inline constexpr int FIRST_MARKET_YEAR = 1871;
// January 1871 to June 2023.
inline constexpr std::size_t MARKET_MONTHS = (2023 - FIRST_MARKET_YEAR) * 12 + 6;
extern const std::array<MarketMonth, MARKET_MONTHS> MarketMonths;

// A year runs from January to the next January: the last whole one is 2022.
inline constexpr int LAST_MARKET_YEAR = 2022;
inline constexpr std::size_t MARKET_YEARS = LAST_MARKET_YEAR - FIRST_MARKET_YEAR + 1;

struct MarketYear {
  int year;
  double stockGrowth;  // a dollar in stocks in January, dividends reinvested monthly, a year later
  double bondGrowth;   // the same for a 10-year government bond bought at par each month
  double inflation;    // the year's rise of the consumer price index, as a fraction
};

// The yearly figures from `months` (January of the year to January of the next, 13 months).
[[nodiscard]] MarketYear marketYear(std::span<const MarketMonth, 13> months) noexcept;

// Every whole year of the history, 1871 to 2022, computed once.
[[nodiscard]] const std::array<MarketYear, MARKET_YEARS>& marketYears() noexcept;

}  // namespace annuity
