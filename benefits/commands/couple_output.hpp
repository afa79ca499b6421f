#pragma once
// benefits couple's three forms of the household's figures (text within 80 columns, CSV, JSON),
// each a function of the figures alone, and the words of what the computation leaves out.

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "benefits/core/household/couple_household.hpp"
#include "benefits/core/law/calendar_month.hpp"
#include "benefits/core/records/records.hpp"
#include "commandline/json_output.hpp"

namespace benefits {

// One row of a person's own starting-age table.
struct CoupleStartingAge {
  int age = 0;
  CalendarMonth month;              // the first month paid
  std::int64_t monthlyBenefit = 0;  // whole dollars
  bool insured = false;             // for this start; the text shows "none" when not
};

// A person's own record as the report computes it.
struct CoupleOwnRecord {
  std::string fullName;               // CP437, as the screens hold it ("JOHN SMITH")
  std::string born;                   // the date of birth as given ("1966-07-19" or "1966")
  std::string wageFile;               // the path, in the locale's encoding
  std::int64_t pia = 0;               // cents: the PIA of the eligibility year
  std::int64_t piaWithIncreases = 0;  // cents: with the increases to the current year
  int normalAgeMonths = 0;            // the normal retirement age in months (67 is 804)
  CalendarMonth normalAgeMonth;       // the month of attaining it
  bool insured = false;               // for some start; not: the spousal part only
  int credits = 0;
  int creditsNeeded = 0;
  std::array<CoupleStartingAge, CLAIMING_AGES> startingAges{};
};

struct CoupleReport {
  int dataYear = 0;
  int currentYear = 0;
  std::array<CoupleOwnRecord, 2> people;
  CoupleHousehold household;
};

// What the couple's computation does not model, as lines within 80 columns, for COUPLE --help
// and benefits(1).
inline constexpr std::string_view COUPLE_NOT_MODELLED =
    "What is not modelled: benefits of children and the family maximum (for a worker\n"
    "and a spouse alone it never limits the payment), benefits of a divorced spouse,\n"
    "the earnings test on a survivor benefit, the spousal part's reduction figured\n"
    "again at the full age for months withheld, the widow(er)'s indexing\n"
    "alternative, the government pension offset (a pension from work not covered by\n"
    "Social Security), and the restricted application: a person born before January\n"
    "2, 1954 could take the spousal benefit alone from the full retirement age and\n"
    "the own benefit later; here either person's spousal part starts with the later\n"
    "of the two own starts, as for everyone born since.\n";

// The person whose survivor benefit the text shows: the one with the lower PIA (with increases),
// the spouse on a tie.
int lowerPiaPerson(const CoupleReport& report) noexcept;

// `beforeNotes` writes what else the command shows (the expected values) before the closing notes.
void writeCoupleText(std::ostream& out, const CoupleReport& report,
                     const std::function<void(std::ostream&)>& beforeNotes = {});

// Columns more of each pair, after the household's own.
struct CoupleCsvColumns {
  std::vector<std::string> header;
  std::function<std::vector<std::string>(const CouplePair&)> cells;
};
// One row a pair, every figure, CR LF line ends.
void writeCoupleCsv(std::ostream& out, const CoupleReport& report, const CoupleCsvColumns* more = nullptr);
commandline::Json coupleJson(const CoupleReport& report);

}  // namespace benefits
