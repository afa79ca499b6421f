#include "annuity/core/history_market.hpp"

#include <cmath>

namespace annuity {
namespace {

constexpr double MONTHS_A_YEAR = 12;
constexpr double PER_CENT = 100;
// A 10-year bond held one month has this many years left when it is sold.
constexpr double BOND_YEARS_LEFT = 119.0 / 12.0;

// A month's growth of the bond bought at par at `boughtAt` and sold at `soldAt` (fractions), coupon
// included: the price of its remaining payments at the new yield.
double bondMonth(double boughtAt, double soldAt) noexcept {
  const double discount = std::pow(1 + soldAt, -BOND_YEARS_LEFT);
  return (boughtAt / soldAt) * (1 - discount) + discount + boughtAt / MONTHS_A_YEAR;
}

}  // namespace

MarketYear marketYear(std::span<const MarketMonth, 13> months) noexcept {
  MarketYear year{months[0].year, 1, 1, months[12].cpi / months[0].cpi - 1};
  for (std::size_t m = 0; m < 12; ++m) {
    const MarketMonth& now = months[m];
    const MarketMonth& next = months[m + 1];
    year.stockGrowth *= (next.price + now.dividend / MONTHS_A_YEAR) / now.price;
    year.bondGrowth *= bondMonth(now.longRate / PER_CENT, next.longRate / PER_CENT);
  }
  return year;
}

const std::array<MarketYear, MARKET_YEARS>& marketYears() noexcept {
  static const std::array<MarketYear, MARKET_YEARS> years = [] {
    std::array<MarketYear, MARKET_YEARS> all{};
    for (std::size_t y = 0; y < MARKET_YEARS; ++y)
      all[y] = marketYear(std::span<const MarketMonth, 13>(MarketMonths.data() + y * 12, 13));
    return all;
  }();
  return years;
}

}  // namespace annuity
