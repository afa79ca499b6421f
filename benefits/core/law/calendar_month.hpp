#pragma once
// A month of the calendar: the unit every rule of a start, an increase, a death or a survivor's
// benefit counts in. The arithmetic is <chrono>'s year_month, so that a month before January or
// after December carries into the year as the calendar does.

#include <chrono>
#include <compare>

namespace benefits {

struct CalendarMonth {
  int year = 0;
  int month = 0;  // 1 to 12

  // The month `months` later (earlier for a negative count).
  constexpr CalendarMonth plusMonths(int months) const noexcept {
    const std::chrono::year_month later =
        std::chrono::year_month{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}} +
        std::chrono::months{months};
    return {static_cast<int>(later.year()), static_cast<int>(static_cast<unsigned>(later.month()))};
  }
  constexpr CalendarMonth januaryOfNextYear() const noexcept { return {year + 1, 1}; }

  friend constexpr std::strong_ordering operator<=>(const CalendarMonth& a, const CalendarMonth& b) noexcept {
    if (a.year != b.year) return a.year <=> b.year;
    return a.month <=> b.month;
  }
  friend constexpr bool operator==(const CalendarMonth&, const CalendarMonth&) noexcept = default;
};

// The months from `from` to `to`: negative when `to` comes first.
constexpr int monthsBetween(CalendarMonth from, CalendarMonth to) noexcept {
  const std::chrono::year_month a{std::chrono::year{from.year},
                                  std::chrono::month{static_cast<unsigned>(from.month)}};
  const std::chrono::year_month b{std::chrono::year{to.year},
                                  std::chrono::month{static_cast<unsigned>(to.month)}};
  return static_cast<int>((b - a).count());
}

}  // namespace benefits
