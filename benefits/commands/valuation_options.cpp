/*
 * Turns the words given for --sex, --discount and --as-of into checked values. The two readers
 * return at the first problem and leave it in a field of their result, so a caller has to look at
 * those fields before using the value. valuingWithoutSex looks only at which options are present,
 * not at what they hold.
 */
#include "benefits/commands/valuation_options.hpp"

#include <array>
#include <charconv>
#include <utility>

#include "benefits/commands/year_month.hpp"

namespace benefits {
namespace {

// One table serves both directions, so the words read and the words written cannot drift apart.
constexpr std::array<std::pair<std::string_view, mortality::Sex>, 3> SEXES = {
    {{"male", mortality::Sex::male}, {"female", mortality::Sex::female}, {"unisex", mortality::Sex::unisex}}};

}  // namespace

std::optional<mortality::Sex> sexNamed(std::string_view word) noexcept {
  for (const auto& [name, sex] : SEXES)
    if (word == name) return sex;
  return std::nullopt;
}

std::string_view sexWord(mortality::Sex sex) noexcept {
  for (const auto& [name, s] : SEXES)
    if (s == sex) return name;
  return "unisex";
}

DiscountReading readDiscount(const commandline::GivenOptions& given) {
  DiscountReading out;
  if (!given.has("discount")) return out;
  float asFloat = 0.0F;
  if (auto problem = given.readNumber("discount", asFloat)) {
    out.unreadable = std::move(problem);
    return out;
  }
  std::string text = given.value("discount");
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  // std::from_chars takes no leading plus or blank: "+2.5" left as it is would fail the whole-text
  // test below and fall back to the float.
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  double exact = 0.0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), exact);
  const double percent =
      read.ec == std::errc() && read.ptr == text.data() + text.size() ? exact : static_cast<double>(asFloat);
  // Written as a test that a NaN fails too.
  out.outsideRange = !(percent >= LOWEST_DISCOUNT_PERCENT && percent <= HIGHEST_DISCOUNT_PERCENT);
  if (!out.outsideRange) out.percent = percent;
  return out;
}

AsOfReading readAsOf(const commandline::GivenOptions& given, int currentYear,
                     std::span<const CalendarMonth> birthMonths) {
  AsOfReading out;
  out.month = {currentYear, 1};
  out.given = given.has("as-of");
  if (out.given) {
    const std::optional<CalendarMonth> month = yearMonthNamed(given.value("as-of"));
    if (!month) {
      out.unreadable = true;
      return out;
    }
    out.month = *month;
  }
  // The default January passes through the same checks as a given month, so these fields can be
  // set without --as-of.
  if (out.month < FIRST_AS_OF || out.month > LAST_AS_OF) {
    out.outsideTables = true;
    return out;
  }
  for (const CalendarMonth born : birthMonths)
    if (out.month < born) {
      out.beforeBirth = born;
      return out;
    }
  return out;
}

std::optional<std::string_view> valuingWithoutSex(const commandline::GivenOptions& given) {
  if (given.has("sex")) return std::nullopt;
  // With both given, --discount is the one named.
  for (const std::string_view name : {"discount", "as-of"})
    if (given.has(name)) return name;
  return std::nullopt;
}

}  // namespace benefits
