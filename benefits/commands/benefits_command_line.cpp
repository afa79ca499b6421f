/*
 * Builds the command table of benefits, with usage lines, options and help texts, and hands it to
 * the command-line runner with the program's arguments. The help texts are constants, except
 * couple's, which is joined from three pieces on the first call. The entries are pushed in a fixed
 * order, and afterwards each gets a callback that finds it again by its index, so the order of the
 * pushes and the indexes must agree. A callback passes the entry itself to its command, which can
 * then read its options and word its refusals from the same table. The runner's exit status goes
 * back to the caller unchanged.
 */
#include <clocale>

#include <string>

#include "benefits/commands/commands.hpp"
#include "benefits/commands/couple_output.hpp"
#include "benefits/commands/couple_value_options.hpp"
#include "commandline/out_of_memory.hpp"

namespace benefits {
namespace {

// Plain text: the years here and in the option lines below are typed in, not taken from DATA_YEAR
// and LAST_DATA_YEAR, which runCouple uses for its default and its refusal. A new edition
// therefore needs both changed by hand. The compiler joins the pieces into one literal, so a line
// that loses its \n runs into the next.
constexpr std::string_view EDITIONS_HELP =
    "--data-year YEAR chooses the edition, the year whose data the program computes\n"
    "with, 1992 to 2026. The interactive program is the 1992 edition by default,\n"
    "report and couple the newest, 2026; 1992 is the original program: the data\n"
    "published in October 1991, the rest projected from the inflation rate (a year\n"
    "of birth alone, no future earnings). Each later edition holds the wage index,\n"
    "taxable maximum, cost-of-living increases and bend points SSA published in\n"
    "October of the year before, computes in whole cents as SSA does, and its\n"
    "report adds the benefit at each starting age 62 to 70, each in its month, in\n"
    "the dollars of its start and of the current year. The rate projects the years\n"
    "after the data year. A worker short of the credits needed gets no amount. By\n"
    "default no earnings are counted after the file's last year; --future-earnings\n"
    "last assumes that year's amount until each start, as SSA's statement does.\n"
    "For today's estimate in the screens: benefits --data-year 2026.\n";

// What the expected values assume.
constexpr std::string_view IMPORT_HELP =
    "A statement above 1 MiB, which no real one reaches, is refused unread. The\n"
    "wage file is written whole or not at all: a failed import changes no file, the\n"
    "older .BAK included, and one ended by Ctrl-C or kill leaves the files as\n"
    "before or as after. Without --replace an existing file is never replaced,\n"
    "even one that appears during the import. A symbolic link is written through\n"
    "only when it belongs to you (or to root).\n";

// What each row of the table of starting ages is, and what --sex values.
constexpr std::string_view REPORT_HELP =
    "In the editions after 1992 each row of the table of starting ages is read from\n"
    "the payments month by month (see payments): the first month's payment due, in\n"
    "the dollars of that month and of the current year; below it, where the next\n"
    "January pays more than December's increase gives (the delayed credits of the\n"
    "start's year, its earnings), the amount from January. Work stops with each\n"
    "start, or after --work-until: a start before the full retirement age with work\n"
    "after it adds the first year's withholding by the earnings test (before what is\n"
    "paid back) and the amount from the full age, the reduction figured again for\n"
    "the months withheld. The JSON holds the rows (claiming_ages) and every start\n"
    "month from the first at 62 to the month of 70 (claiming_months).\n"
    "\n"
    "--sex values each starting month from the first at 62 to the month of 70: each\n"
    "month's payment counted only for a month lived to its end (none for the month\n"
    "of death), received the next month, weighted by the survival from the --as-of\n"
    "month by SSA's 2023 period life table (unisex: the mean of the men's and the\n"
    "women's death rates; the population's average, not one's own health), in the\n"
    "current year's dollars without projected increases, and discounted at the real\n"
    "rate --discount (2 % a year by default, about what long inflation-protected\n"
    "Treasury bonds paid above inflation in 2024-2025; 0 gives the expected lifetime\n"
    "total). A start before the as-of month is past. The report adds a chart of the\n"
    "values, the best month against 62, the full retirement age and 70, and the ages\n"
    "of death at which their undiscounted totals come out even; with --work-until\n"
    "they count what the earnings test withholds. Taxes are not modelled.\n";

// What the couple's figures are; what they leave out follows.
constexpr std::string_view COUPLE_HELP =
    "Each person's own record is the report's: PIA, normal age, insured status and\n"
    "the starting ages 62 to 70, each in its month, paid month by month as payments\n"
    "pays them (--work-until as there; without it work stops with the start). For\n"
    "each of the 81 pairs of starting ages, in the first month both are paid: each\n"
    "one's payment (the own benefit and the spousal part, half the other's PIA in\n"
    "force less the own, reduced before the full retirement age, from the later of\n"
    "the two starts; with delayed credits the larger of the combined amount and the\n"
    "own benefit) and what each would keep as a survivor (the larger of the own\n"
    "benefit and the survivor benefit, taken at or after the survivor's full age).\n"
    "A worker's excess earnings withhold the spousal part on the record too.\n"
    "--lives-to adds each pair's lifetime total: both paid to the end of their age\n"
    "of death, then the survivor: the own benefit in the month of the death, then\n"
    "the larger of it and the survivor benefit, taken from the later of the next\n"
    "month and 60 (reduced before the survivor's full age). A death before 62\n"
    "leaves the PIA figured for the year of death. A person not insured gets the\n"
    "spousal part only. The own records are in the dollars of the month paid; the\n"
    "grids and totals in the current year's, figured without projected increases\n"
    "(the same at every --rate where the years of 62 are published). The JSON and\n"
    "CSV give monthly and survivor in both.\n\n";

// What each month's figures are and what the earnings test assumes.
constexpr std::string_view PAYMENTS_HELP =
    "Each month from --start: the PIA in force (figured again each January with the\n"
    "earnings of the year before, paid when it rises by $1 or more, with the\n"
    "increases each December), the months of reduction or of delayed credit in force\n"
    "(the credits of the start's year from the next January), the benefit due to the\n"
    "dime, and in whole dollars what is due, withheld and paid. Each year: the\n"
    "earnings, the exempt amount of the earnings test, what it withheld, what was\n"
    "paid back after the year, and what was paid. Earnings continue through\n"
    "--work-until (else they stop with the start), a year's spread evenly over its\n"
    "months. Below the full retirement age $1 of each $2 above the exempt amount is\n"
    "withheld, $1 of each $3 in the year it is reached (its months before it), in\n"
    "whole checks from January or the start; the first year pays a month without\n"
    "work in full. The reduction is figured again at the full age for the months\n"
    "withheld. The test is modelled from 2000 on. Amounts are in the dollars of each\n"
    "month.\n";

}  // namespace

// The order matters: the out-of-memory name first, then the locale, then the table, then the
// runner. The table is a local variable that the callbacks hold by reference, so it has to stay in
// place until the runner returns; a copy of it kept for later would call back into a variable that
// is gone.
int runBenefitsCommandLine(int argc, char** argv) {
  // Stands before the table because its strings and lists allocate memory; moved below them, a
  // failed allocation there would come before the program's name is set.
  commandline::nameForOutOfMemory("benefits", {});  // from here on, out of memory is said, not aborted
  // Names and file names follow the locale's encoding; numbers keep the "C" form.
  std::setlocale(LC_CTYPE, "");
  // A string_view has no + for another view, so the first piece becomes a string and the rest is
  // appended. COUPLE_HELP ends in an empty line, which sets the next piece off as its own
  // paragraph. Being static, the joined text lives as long as the literals of the other help
  // texts, so a view of it stays valid while the table is used.
  static const std::string coupleHelp =
      std::string(COUPLE_HELP) + std::string(COUPLE_VALUES_HELP) + std::string(COUPLE_NOT_MODELLED);
  // The values go in by position, so they must keep the order of the fields of Interface. The
  // usage [--data-year YEAR] is that of the program without a command word, the interactive one,
  // which by its help starts as the 1992 edition, while report and couple take the newest.
  commandline::Interface program{"benefits",
                                 "estimates a Social Security retirement benefit from a wage history",
                                 {},
                                 "[--data-year YEAR]",
                                 EDITIONS_HELP};
  // Index 0. An option is written as its name without the dashes, the placeholder of its value and
  // its explanation; one that takes no value, such as replace here or json below, has an empty
  // placeholder. The commands ask for options by these bare names, as runCouple does with
  // given.has("json"), so a name changed here must be changed in the command too.
  program.commands.push_back({"import",
                              "STATEMENT.xml [--last-name NAME] [--wages FILE] [--replace]",
                              "reads a Social Security earnings statement (XML) into the wage file",
                              {{"last-name", "NAME", "names the wage file after NAME, not the statement"},
                               {"wages", "FILE", "writes FILE instead (a spouse of the same last name)"},
                               {"replace", "", "replaces an existing wage file, the old kept as .BAK"}},
                              {},
                              IMPORT_HELP});
  // Index 1. The brackets of the usage carry a rule: --discount and --as-of stand inside those of
  // --sex, since they belong to the values by life table. The defaults in the explanations are
  // words for the reader and set nothing, so a default changed in the command leaves this text
  // behind. Unlike couple and payments, report takes the 1992 edition as well.
  program.commands.push_back(
      {"report",
       "--last-name NAME --first-name NAME --born DATE --year YEAR [--rate PERCENT] [--wages FILE] "
       "[--future-earnings DOLLARS|last] [--work-until YYYY-MM] "
       "[--sex male|female|unisex [--discount PERCENT] [--as-of YYYY-MM]] [--data-year YEAR] [--json]",
       "calculates the monthly benefit and prints the report of PRINT Report",
       {{"last-name", "NAME", "the earner's last name; it also names the wage file"},
        {"first-name", "NAME", "the earner's first name"},
        {"born", "DATE", "YYYY, YYYY-MM-DD or M/D/YYYY (month first), 1918 to 1980"},
        {"year", "YEAR", "the current year, whole, to 2050 (earlier: the data year)"},
        {"rate", "PERCENT", "inflation since the data year, % a year (above -100)"},
        {"wages", "FILE", "the wage file, instead of the last name's"},
        {"future-earnings", "DOLLARS", "assumed each year after the file's last, or last"},
        {"work-until", "YYYY-MM", "last month worked, 1951-2050 (default: each start)"},
        {"data-year", "YEAR", "the edition, 1992 to 2026 (default 2026); see --help"},
        {"sex", "SEX", "male, female or unisex: values each start by life table"},
        {"discount", "PERCENT", "the real discount rate, -5 to 20 % a year (default 2)"},
        {"as-of", "YYYY-MM", "the month valued at (default: January of --year)"},
        {"json", "", "prints the result, each start month and the series as JSON"}},
       {},
       REPORT_HELP});
  // Index 2. An option of one person appears twice, the second time with "spouse-" in front;
  // runCouple builds both names from that prefix, so a new option of this kind needs both entries.
  // Those of the household, such as year, rate and discount, appear once. The choice in round
  // brackets between a wage file and a last name is checked by runCouple. The 81 pairs are the
  // nine starting ages 62 to 70 of one person times the nine of the other, 9 x 9.
  program.commands.push_back(
      {"couple",
       "--born DATE --spouse-born DATE (--wages FILE | --last-name NAME) (--spouse-wages FILE | "
       "--spouse-last-name NAME) [--first-name NAME] [--spouse-first-name NAME] [--year YEAR] "
       "[--rate PERCENT] [--future-earnings DOLLARS|last] [--spouse-future-earnings DOLLARS|last] "
       "[--work-until YYYY-MM] [--spouse-work-until YYYY-MM] [--lives-to AGE,AGE] [--sex A,B] "
       "[--discount PERCENT] [--as-of YYYY-MM] [--data-year YEAR] "
       "[--json | --csv]",
       "a married couple's spousal and survivor benefits, 81 pairs of ages",
       {{"born", "DATE", "the first person's date of birth, as report takes it"},
        {"wages", "FILE", "the first person's wage file, instead of the last name's"},
        {"last-name", "NAME", "the first person's last name; it names the wage file"},
        {"first-name", "NAME", "the first person's first name"},
        {"spouse-born", "DATE", "the spouse's, as --born"},
        {"spouse-wages", "FILE", "the spouse's, as --wages"},
        {"spouse-last-name", "NAME", "the spouse's, as --last-name"},
        {"spouse-first-name", "NAME", "the spouse's"},
        {"year", "YEAR", "the current year, to 2050 (default: the data year)"},
        {"rate", "PERCENT", "inflation after the data year, % a year (above -100)"},
        {"future-earnings", "DOLLARS", "assumed after the file's last year, or last"},
        {"spouse-future-earnings", "DOLLARS", "the spouse's"},
        {"work-until", "YYYY-MM", "last month worked, 1951 to 2050 (default: the start)"},
        {"spouse-work-until", "YYYY-MM", "the spouse's"},
        {"lives-to", "AGE,AGE", "ages of death (50 to 120): adds the lifetime totals"},
        {"sex", "A,B", "each male, female or unisex: adds the expected values"},
        {"discount", "PERCENT", "the real rate they are discounted at, -5 to 20 (2)"},
        {"as-of", "YYYY-MM", "the month they are taken at (January of --year)"},
        {"data-year", "YEAR", "the edition, 1993 to 2026 (default 2026); not 1992"},
        {"json", "", "prints the records and every pair as JSON"},
        {"csv", "", "prints one row a pair with every figure as CSV"}},
       {},
       coupleHelp});
  // Index 3. --born and --start stand outside the square brackets because there is no payment to
  // show without them; --json and --csv share one pair, as only one form can be printed.
  // First-name serves the heading alone, so it is explained below but left out of the usage. The
  // editions begin at 1993, as for couple, where the figures are computed to the month.
  program.commands.push_back(
      {"payments",
       "(--wages FILE | --last-name NAME) --born DATE --start YYYY-MM [--work-until YYYY-MM] "
       "[--future-earnings DOLLARS|last] [--through YEAR] [--year YEAR] [--rate PERCENT] "
       "[--data-year YEAR] [--json | --csv]",
       "the payments month by month from a start, with the earnings test",
       {{"wages", "FILE", "the wage file"},
        {"last-name", "NAME", "the earner's last name; it names the wage file"},
        {"first-name", "NAME", "the earner's first name, for the heading"},
        {"born", "DATE", "born YYYY (as on January 2) or YYYY-MM-DD, 1918 to 1980"},
        {"start", "YYYY-MM", "the first month paid: the first at 62 to the month of 70"},
        {"work-until", "YYYY-MM", "last month worked, 1951 to 2050 (default: before --start)"},
        {"future-earnings", "DOLLARS", "assumed each year after the file's last, or last"},
        {"through", "YEAR", "the last year shown, to 2050 (default 2050)"},
        {"year", "YEAR", "the current year, to 2050 (default: the data year)"},
        {"rate", "PERCENT", "inflation after the data year, % a year (above -100)"},
        {"data-year", "YEAR", "the edition, 1993 to 2026 (default 2026); not 1992"},
        {"json", "", "prints the months, the years and the full-age adjustment"},
        {"csv", "", "prints a row a month and a row a year as CSV"}},
       {},
       PAYMENTS_HELP});
  // Set only now because an entry cannot name itself while it is being built. The callback keeps a
  // reference to the table and looks the entry up when it runs, so it does not depend on where the
  // entries lay while the list was growing. Index 0 is import because it was pushed first; a
  // command inserted before it would shift the four indexes.
  program.commands[0].run = [&program](std::ostream& out, int c, char** v) {
    return runImport(program.commands[0], out, c, v);
  };
  // A wrong index here would still compile: report would then run with the options and help of
  // another command. The c and v passed on begin with the command word, not with the program's
  // name.
  program.commands[1].run = [&program](std::ostream& out, int c, char** v) {
    return runReport(program.commands[1], out, c, v);
  };
  // The entry passed here is what runCouple gives to readOptionsOnly, usageError and failure, so
  // the options it accepts and the command its messages name both come from index 2.
  program.commands[2].run = [&program](std::ostream& out, int c, char** v) {
    return runCouple(program.commands[2], out, c, v);
  };
  // The stream comes from the runner, so a command writes its result to out and not to std::cout;
  // runCouple sends its notes to std::cerr itself, apart from the result.
  program.commands[3].run = [&program](std::ostream& out, int c, char** v) {
    return runPayments(program.commands[3], out, c, v);
  };
  // Called while the table and its callbacks are still alive. The header asks for at least one
  // argument; a start without any belongs to the interactive program.
  return commandline::runCommandLine(program, argc, argv);
}

}  // namespace benefits
