// benefits payments: one person's payments month by month from a start, with the earnings test of
// work after it, as text, CSV or JSON.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "benefits/commands/commands.hpp"
#include "benefits/commands/data_year_option.hpp"
#include "benefits/commands/names.hpp"
#include "benefits/commands/option_problem.hpp"
#include "benefits/commands/person_options.hpp"
#include "benefits/commands/work_until_option.hpp"
#include "benefits/core/core.hpp"
#include "benefits/core/editions/number_rules.hpp"
#include "benefits/core/law/rounding.hpp"
#include "benefits/core/law/starting_month.hpp"
#include "benefits/core/payments/own_benefit.hpp"
#include "benefits/core/payments/payment_stream.hpp"
#include "benefits/core/payments/work_plan.hpp"
#include "benefits/core/records/benefit_report.hpp"
#include "codepage/cp437.hpp"
#include "codepage/utf8_text.hpp"
#include "commandline/json_output.hpp"
#include "files/file_access.hpp"

namespace benefits {
namespace {

using commandline::Json;

// Indexed by the month's number minus 1, through wordsMonth. The CSV and the JSON write months
// with isoMonth, so these English names appear only in the text and in error messages.
constexpr std::array<const char*, MONTHS_PER_YEAR> MONTH_NAMES = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Keeps the last two decimal digits: 7 gives "07", 123 gives "23". The value must not be negative,
// because its remainders would be negative too and give characters that come before '0'.
std::string twoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

// The form --start and --work-until are typed in, so a limit quoted in an error message can be
// typed back as it stands.
std::string isoMonth(CalendarMonth m) {
  return std::to_string(m.year) + "-" + twoDigits(m.month);
}

// The month must be 1 to 12: a 0 would become a huge index once cast to std::size_t, and
// operator[] checks no bounds.
std::string wordsMonth(CalendarMonth m) {
  return std::string(MONTH_NAMES[static_cast<std::size_t>(m.month - 1)]) + " " + std::to_string(m.year);
}

// A whole amount (never negative) with a comma between thousands.
std::string grouped(std::int64_t value) {
  // A negative amount is shown as 0, so no minus sign enters the digits counted below.
  const std::string digits = std::to_string(value < 0 ? 0 : value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits still to come are a multiple of three: "1234567" has seven, so
    // one goes before index 1 (six left) and one before index 4 (three left), giving 1,234,567.
    // The test i > 0 keeps "123456" from beginning with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// No comma between thousands, since a comma ends a field in the CSV: 123456 cents give "1234.56".
// Whole-number division and remainder keep the cents exact.
std::string plainCents(std::int64_t cents) {
  return std::to_string(cents / CENTS_PER_DOLLAR) + "." +
         twoDigits(static_cast<int>(cents % CENTS_PER_DOLLAR));
}

// For the text table: 123456 cents give "1,234.56". The cents must not be negative, as twoDigits
// could not write their remainder.
std::string groupedCents(std::int64_t cents) {
  return grouped(cents / CENTS_PER_DOLLAR) + "." + twoDigits(static_cast<int>(cents % CENTS_PER_DOLLAR));
}

// Earnings to the whole dollar, rounded, as a statement shows them.
std::int64_t wholeDollars(std::int64_t cents) {
  // Half a dollar is added before the division cuts the cents off: 1049 cents become 10, 1050
  // become 11. This rounds to the nearest dollar only for amounts that are not negative.
  return (cents + CENTS_PER_DOLLAR / 2) / CENTS_PER_DOLLAR;
}

std::string padded(const std::string& text, std::size_t width) {
  // Sets text flush right in its column. Text wider than the column is returned whole, so a large
  // amount pushes the row out of line but loses no digit.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Whole dollars become a JSON integer and other amounts a floating-point number: 120000 cents give
// 1200, 120050 give 1200.5. A reader of the JSON has to accept both for the same key.
Json centsJson(std::int64_t cents) {
  if (cents % CENTS_PER_DOLLAR == 0) return cents / CENTS_PER_DOLLAR;
  return static_cast<double>(cents) / static_cast<double>(CENTS_PER_DOLLAR);
}

// What the text and the JSON tell beside the stream itself, filled at the end of runPayments. The
// CSV takes none of it.
struct Shown {
  // Already in the encoding of the output, and used by the text alone. Without a first or last
  // name it holds the wage file's path.
  std::string name;
  // The value of --born as it was typed, not a date written anew.
  std::string bornText;
  std::string wagesFile;
  int dataYear = 0;
  float ratePercent = 0.0F;
  // For LAST_YEAR, runPayments puts that year's earnings from the file into cents, so that the
  // JSON can give the amount.
  FutureEarnings future;
  // 0 means there is no such year, so it must be tested before it serves as an index into the
  // earnings.
  int lastYearInFile = 0;
  bool workUntilGiven = false;
};

// Names the last month worked only when --work-until gave it. Otherwise that month is merely the
// one before the start, which runPayments fills in, and the sentence says so in words.
std::string workWords(const Shown& s, const PaymentStream& p) {
  std::string words = s.workUntilGiven
                          ? "Work stops after " + wordsMonth(p.lastMonthWorked) + " (--work-until)"
                          : "Work stops when the benefit starts (no --work-until)";
  switch (s.future.kind) {
    case FutureEarnings::Kind::NONE:
      words += "; no earnings are assumed after ";
      words += s.lastYearInFile == 0 ? std::string("the file") : std::to_string(s.lastYearInFile);
      break;
    case FutureEarnings::Kind::AMOUNT:
      words += "; $" + grouped(wholeDollars(s.future.cents)) + " a year assumed after " +
               std::to_string(s.lastYearInFile);
      break;
    case FutureEarnings::Kind::LAST_YEAR:
      words += "; " + std::to_string(s.lastYearInFile) + "'s earnings assumed after it";
      break;
  }
  return words + ".";
}

// The sentences after the table: the next January's amount, the adjustment at the full age, the
// grace year, and the years the earnings test is not modelled in.
std::string closingWords(const PaymentStream& p) {
  std::string words;
  // No amount for the next January means no sentence here and a null "from_january" in the JSON.
  // The two tests have to stay alike.
  if (p.fromNextJanuary > 0)
    words += "Due from January " + std::to_string(p.start.year + 1) + ": $" + grouped(p.fromNextJanuary) +
             " a month.\n";
  if (p.fullAge.applies) {
    words += "At the full retirement age, " + wordsMonth(p.fullAge.month) + ": " +
             std::to_string(p.fullAge.monthsWithheld) + " month" +
             (p.fullAge.monthsWithheld == 1 ? "" : "s") + " withheld, " +
             std::to_string(p.fullAge.reductionMonths) + " months of reduction, $" + grouped(p.fullAge.due) +
             " a month.\n";
  }
  for (const StreamYear& y : p.years) {
    // The grace year counts only where the test was applied, the same pair of conditions as
    // "grace_year" in the JSON. The exempt amount is a year's, in cents: 2,340,000 divided by 12
    // is 195,000, shown as $1,950 a month.
    if (y.tested && y.graceYear)
      words += std::to_string(y.year) +
               " is the grace year: a month without work, or with earnings of at most $" +
               grouped(wholeDollars(y.exempt / MONTHS_PER_YEAR)) + ", is paid in full.\n";
    // Said only where the test could have mattered: the start is before the full retirement age,
    // the year is no later than the year of that age, and there are earnings in it.
    if (!y.testModelled && y.year <= p.normalRetirement.year && p.monthsFromNormalAge < 0 && y.earnings > 0)
      words += std::to_string(y.year) + ": the earnings test is modelled from " +
               std::to_string(FIRST_EARNINGS_TEST_YEAR) + " on; nothing is withheld for this year.\n";
  }
  return words;
}

void writeText(std::ostream& out, const Shown& s, const PaymentStream& p) {
  out << "Payments of " << s.name << ", born " << s.bornText << ", from " << wordsMonth(p.start) << "\n";
  // The rate passes through jsonNumber here as in streamJson, so text and JSON show the same
  // digits for the float.
  out << "Data year " << s.dataYear << ", " << commandline::jsonNumber(s.ratePercent).dump()
      << " % a year after it; whole dollars of each month.\n";
  // Negative before the full retirement age, positive after it: -36 reads "36 months before it", 1
  // reads "1 month after it". The sign is dropped from the number because the words carry it.
  const int from = p.monthsFromNormalAge;
  out << "Full retirement age in " << wordsMonth(p.normalRetirement) << ": the start is "
      << (from == 0 ? std::string("at it")
                    : std::to_string(from < 0 ? -from : from) + " month" +
                          ((from == 1 || from == -1) ? "" : "s") + (from < 0 ? " before it" : " after it"))
      << ".\n";
  out << workWords(s, p) << "\n\n";
  // The headings end at columns 9, 23, 31, 44, 53, 63 and 73, where the padded widths below (14,
  // 8, 13, 9, 10, 10) end too. Change a width and its heading together.
  out << "  Month    PIA in force  Months  Benefit due      Due  Withheld      Paid\n";
  // One index runs through the months across all the years, so both lists must be in order of
  // time. A start in July gives six month rows, then that year's line. A month whose year is
  // absent from the years would stop the index there, and the months after it would not be
  // written.
  std::size_t k = 0;
  for (const StreamYear& y : p.years) {
    for (; k < p.months.size() && p.months[k].month.year == y.year; ++k) {
      // Units differ within a row: the PIA and the benefit due are in cents, while due, withheld
      // and paid are already whole dollars and must not be divided again.
      const StreamMonth& m = p.months[k];
      out << "  " << isoMonth(m.month) << padded(groupedCents(m.piaInForce), 14)
          << padded(std::to_string(m.monthsFromNormalAge), 8) << padded(groupedCents(m.benefitCents), 13)
          << padded(grouped(m.due), 9) << padded(grouped(m.withheld), 10) << padded(grouped(m.paid), 10)
          << "\n";
    }
    // The year's earnings and exempt amount are in cents, its withheld, refund and paid amounts in
    // dollars.
    out << "  " << y.year << ": earnings $" << grouped(wholeDollars(y.earnings));
    if (y.tested)
      out << ", exempt $" << grouped(wholeDollars(y.exempt)) << ", withheld $" << grouped(y.withheld)
          << ", paid back $" << grouped(y.refund);
    out << ", paid $" << grouped(y.paid) << "\n\n";
  }
  out << closingWords(p);
}

// Month rows and year rows share the eleven columns of the heading, and a column that does not
// apply is left empty. The first field tells the two kinds apart, so a reader should filter by it
// before adding up a column.
void writeCsv(std::ostream& out, const PaymentStream& p) {
  out << "row,period,pia_in_force,months_from_full_age,benefit_due,due,earnings,exempt,withheld,refund,"
         "paid\n";
  std::size_t k = 0;
  for (const StreamYear& y : p.years) {
    for (; k < p.months.size() && p.months[k].month.year == y.year; ++k) {
      const StreamMonth& m = p.months[k];
      // The empty fields are earnings, exempt and refund, which belong to a year. The commas must
      // keep the count at eleven fields.
      out << "month," << isoMonth(m.month) << "," << plainCents(m.piaInForce) << "," << m.monthsFromNormalAge
          << "," << plainCents(m.benefitCents) << "," << m.due << ",,," << m.withheld << ",," << m.paid
          << "\n";
    }
    // Five commas skip the four month columns. Exempt is left empty in a year without the test, as
    // a 0 would read as an exempt amount of nothing.
    out << "year," << y.year << ",,,,," << wholeDollars(y.earnings) << ","
        << (y.tested ? std::to_string(wholeDollars(y.exempt)) : "") << "," << y.withheld << "," << y.refund
        << "," << y.paid << "\n";
  }
}

// Carries the stream under fixed keys: an amount that does not apply is null rather than left out,
// so a reader finds the same keys in every report.
Json streamJson(const Shown& s, const PaymentStream& p) {
  Json json;
  json["start"] = isoMonth(p.start);
  json["data_year"] = s.dataYear;
  json["inflation_rate_percent"] = commandline::jsonNumber(s.ratePercent);
  json["born"] = s.bornText;
  // The path is held in the locale's encoding, while JSON text is UTF-8.
  json["wage_file"] = codepage::utf8FromLocale(s.wagesFile);
  json["last_month_worked"] = isoMonth(p.lastMonthWorked);
  json["work_until_given"] = s.workUntilGiven;
  json["future_earnings"] = futureEarningsJson(s.future.kind, s.future.cents);
  json["full_retirement_month"] = isoMonth(p.normalRetirement);
  json["months_from_full_age"] = p.monthsFromNormalAge;
  Json months = Json::array();
  for (const StreamMonth& m : p.months)
    months.push_back({{"month", isoMonth(m.month)},
                      {"pia_in_force", centsJson(m.piaInForce)},
                      {"months_from_full_age", m.monthsFromNormalAge},
                      {"benefit_due", centsJson(m.benefitCents)},
                      {"due", m.due},
                      {"withheld", m.withheld},
                      {"paid", m.paid}});
  json["months"] = std::move(months);
  Json years = Json::array();
  for (const StreamYear& y : p.years) {
    Json year = {{"year", y.year}, {"earnings", wholeDollars(y.earnings)}};
    year["exempt"] = y.tested ? Json(wholeDollars(y.exempt)) : Json(nullptr);
    year["withheld"] = y.withheld;
    year["refund"] = y.refund;
    year["paid"] = y.paid;
    year["grace_year"] = y.tested && y.graceYear;
    // "none" is left for a year that the test is modelled for but was not applied in. The year is
    // written into the string itself, whereas closingWords takes FIRST_EARNINGS_TEST_YEAR, so a
    // change of that constant has to be made here too.
    year["earnings_test"] = y.tested ? "applied" : !y.testModelled ? "not modelled before 2000" : "none";
    years.push_back(std::move(year));
  }
  json["years"] = std::move(years);
  json["from_january"] = p.fromNextJanuary > 0
                             ? Json{{"month", isoMonth({p.start.year + 1, 1})}, {"due", p.fromNextJanuary}}
                             : Json(nullptr);
  json["full_age_adjustment"] = p.fullAge.applies ? Json{{"month", isoMonth(p.fullAge.month)},
                                                         {"months_withheld", p.fullAge.monthsWithheld},
                                                         {"reduction_months", p.fullAge.reductionMonths},
                                                         {"due", p.fullAge.due}}
                                                  : Json(nullptr);
  return json;
}

}  // namespace

// Reads the options, settles the person, checks the start against that person's ages, loads the
// wages and works out the stream, then hands it to one of the three writers. The stream is written
// only after the last check, so a refused command leaves no half table behind.
int runPayments(const commandline::Command& self, std::ostream& out, int argc, char** argv) {
  // For a command line that cannot be read as it stands; fail below is for values that were read
  // but are refused. The two end with different exit statuses, so a new check must pick the right
  // one.
  const auto usage = [&self](const std::string& problem) {
    return commandline::usageError("benefits", self, problem);
  };
  const auto fail = [&self](const std::string& problem) {
    return commandline::failure("benefits", self, problem);
  };
  const commandline::OptionsOnly read = commandline::readOptionsOnly("benefits", self, out, argc, argv);
  // A status here means the option reader has already settled the command, and nothing is left to
  // work out.
  if (read.exitStatus) return *read.exitStatus;
  const commandline::GivenOptions& given = read.given;
  if (const auto problem = given.missing({"born", "start"})) return usage(*problem);
  if (!given.has("wages") && !given.has("last-name"))
    return usage("give --wages FILE or --last-name NAME (whose wage file is used)");
  if (const auto problem = given.csvWithJson()) return usage(*problem);

  int dataYear = LAST_DATA_YEAR;
  if (const auto problem = readDataYearOption(given, dataYear)) return refuseOption(self, *problem);
  if (!capabilitiesOf(dataYear).paysMonthByMonth)
    return fail("--data-year " + given.value("data-year") +
                ": payments are computed month by month, in the editions after 1992 only (" +
                std::to_string(DATA_YEAR + 1) + " to " + std::to_string(LAST_DATA_YEAR) + ")");
  const std::optional<CalendarMonth> start = yearMonthNamed(given.value("start"));
  if (!start)
    return usage("--start " + given.value("start") + ": give the first month paid as YYYY-MM (2029-07)");
  std::optional<CalendarMonth> workUntil;
  if (given.has("work-until")) {
    workUntil = yearMonthNamed(given.value("work-until"));
    if (!workUntil)
      return usage("--work-until " + given.value("work-until") +
                   ": give the last month worked as YYYY-MM (2030-06)");
  }
  // The years are read into floats, which hold whole numbers of this size exactly. Without --year
  // the current year is the data year.
  float currentYear = static_cast<float>(dataYear);
  if (const auto problem = given.readWholeYear("year", currentYear)) return usage(*problem);
  float throughYear = static_cast<float>(LAST_TABLE_YEAR);
  if (const auto problem = given.readWholeYear("through", throughYear)) return usage(*problem);
  float ratePercent = 0.0F;
  if (const auto problem = given.readNumber("rate", ratePercent)) return usage(*problem);
  BornOption born;
  if (const auto problem = readBornOption(given, "born", born)) return usage(*problem);
  FutureEarnings future;
  if (given.has("future-earnings"))
    if (const auto problem = readFutureEarningsOption(given, "future-earnings", future))
      return refuseOption(self, *problem);
  if (!inflationRateAccepted(ratePercent)) return fail("--rate must be greater than -100");
  if (workUntil && (*workUntil < FIRST_WORK_MONTH || *workUntil > LAST_WORK_MONTH))
    return fail("--work-until " + given.value("work-until") + ": the last month worked must be " +
                isoMonth(FIRST_WORK_MONTH) + " to " + isoMonth(LAST_WORK_MONTH));

  const std::string lastName = typedCp437(given.value("last-name"));
  const std::string firstName = typedCp437(given.value("first-name"));
  const bool pathGiven = given.has("wages");
  // The last name is needed only to find the wage file, so with --wages an empty one is accepted.
  if (!pathGiven && lastName.empty()) return fail("--last-name has no character the program can hold");
  // "X" is passed only when --wages was given without a usable last name. It reaches neither the
  // file that is read, which is the path given, nor the name shown, which is built from lastName
  // below.
  EnteredPersonalData state = enterPersonalDataAtOnce(lastName.empty() ? "X" : lastName, firstName, born.year,
                                                      currentYear, ratePercent, dataYear);
  PersonalData& personal = state.personal;
  // Set before birthYearAccepted and birthDateOf look at the person, because the day can change
  // the year that counts: a birth on January 1, 1960 counts as 1959.
  if (born.date) personal.birthDate = *born.date;
  personal.futureEarnings = future;
  if (!birthYearAccepted(personal))
    return fail("--born " + given.value("born") + ": " + birthYearRefusal(personal));
  if (!personalDataInRange(personal))
    return fail("--year " + given.value("year") + ": the current year must be " +
                std::to_string(MAX_CURRENT_YEAR) + " or earlier (one before " + std::to_string(dataYear) +
                " counts as " + std::to_string(dataYear) + ")");
  const BirthDate date = birthDateOf(personal);
  const CalendarMonth first = firstMonthAtAge(date, FIRST_CLAIMING_AGE);
  // The upper limit is the month in which 70 is attained, its age given in months (70 times 12 is
  // 840), while the lower one is the first month at 62. Both limits are themselves accepted as a
  // start.
  const CalendarMonth last = monthAttaining(date, LAST_CLAIMING_AGE * MONTHS_PER_YEAR);
  if (*start < first || *start > last)
    return fail("--start " + given.value("start") +
                ": a retirement benefit starts from the first month at 62 (" + isoMonth(first) +
                ") to the month of 70 (" + isoMonth(last) + ")");
  const int through = static_cast<int>(throughYear);
  if (through < start->year || through > LAST_TABLE_YEAR)
    return fail("--through " + given.value("through") + ": the last year shown must be the start's (" +
                std::to_string(start->year) + ") to " + std::to_string(LAST_TABLE_YEAR));

  // With --last-name this disk name is only for showing: the file is loaded below by its screen
  // name.
  const std::string wagesFile = pathGiven ? given.value("wages") : files::diskFileName(personal.wageFileName);
  WageTable wages;
  const outcome::Result<void> loaded =
      pathGiven ? loadWageFileAtPath(wagesFile, wages) : loadWageFile(personal.wageFileName, wages);
  // A file loaded by its screen name is reported in CP437 with that name in the message, so the
  // text is converted and the name written as on disk. The reason for a path is passed on
  // unchanged.
  if (!loaded.ok())
    return fail(pathGiven ? loaded.reason() : messageForOutput(loaded.reason(), {personal.wageFileName}));
  if (!computeBenefit(personal, wages, state.tables))
    return fail("the program cannot compute a benefit for these years");
  // std::get throws when the variant holds another kind of tables, so this line depends on the
  // check of the data year's capabilities above.
  const EditionTables& tables = std::get<EditionTables>(state.tables);
  const Worker worker = workerOf(date, wages, future, tables);
  // Without --work-until, work ends in the month before the start: 2029-07 gives 2029-06, and
  // 2029-01 gives 2028-12.
  const CalendarMonth lastMonthWorked = workUntil ? *workUntil : start->plusMonths(-1);
  const PaymentStream stream = paymentStreamOf(worker, *start, lastMonthWorked, through, tables);
  // The insured status comes with the stream, so it can be tested only after the stream is worked
  // out, and must be before anything is written.
  if (!stream.insured.fullyInsured())
    return fail("not insured in " + wordsMonth(*start) + ": " + std::to_string(stream.insured.credits) +
                " of the " + std::to_string(stream.insured.creditsNeeded) +
                " credits needed, so nothing is paid");

  Shown shown;
  const std::string typedName = firstName.empty()  ? lastName
                                : lastName.empty() ? firstName
                                                   : firstName + " " + lastName;
  // With no name at all the path serves as the name. It goes through typedCp437, which drops
  // characters a typed line would not keep and cuts a long path, and it is not upper-cased as a
  // person's name is.
  shown.name = typedName.empty() ? cp437ForOutput(typedCp437(wagesFile))
                                 : cp437ForOutput(codepage::upperCased(typedName));
  shown.bornText = given.value("born");
  shown.wagesFile = wagesFile;
  shown.dataYear = dataYear;
  shown.ratePercent = ratePercent;
  shown.future = future;
  if (future.kind == FutureEarnings::Kind::LAST_YEAR && worker.lastYearInFile != 0)
    shown.future.cents = worker.earnings[worker.lastYearInFile];
  shown.lastYearInFile = worker.lastYearInFile;
  shown.workUntilGiven = workUntil.has_value();
  // --json and --csv together were refused above, so the order of these branches decides nothing.
  if (given.has("json")) {
    out << commandline::jsonText(streamJson(shown, stream)) << '\n';
  } else if (given.has("csv")) {
    writeCsv(out, stream);
  } else {
    writeText(out, shown, stream);
  }
  return commandline::EXIT_OK;
}

}  // namespace benefits
