#include "cash_flow.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "page.hpp"
#include "refusal_notice.hpp"
#include "screen/number_format.hpp"
#include "screens.hpp"

namespace annuity {
namespace {

using Wide = long double;

constexpr int FIRST_TABLE_ROW = 7;

struct Half {
  int column;                   // screen column of the age
  int years;                    // rows per page
  int interest, monthly, year;  // offsets of the other figures from the age column
};
constexpr Half LEFT_HALF{1, 15, 4, 14, 26};
constexpr Half RIGHT_HALF{40, 16, 5, 15, 27};

float lastTableAge(const AnnuityData& data) noexcept {
  return static_cast<float>(Wide{data.lifeExpectancyAge} - 1);
}

float nextAge(float age) noexcept {
  return static_cast<float>(Wide{age} + 1);
}

void padTo(std::string& text, int offset) {
  if (static_cast<int>(text.size()) < offset) text.resize(static_cast<std::size_t>(offset), ' ');
}

// A figure too wide for its column pushes the rest of its row to the right; the row is cut at the
// screen's edge rather than wrapping into the row below.
std::string rowText(const Half& half, float age, const YearEnd& year, float monthly) {
  std::string text = screen::formatNumber(age);
  padTo(text, half.interest);
  text += screen::formatNumber(std::trunc(year.interest));
  padTo(text, half.monthly);
  text += screen::formatNumber(std::trunc(monthly));
  padTo(text, half.year);
  text += screen::formatNumber(std::trunc(year.balance));
  text.resize(std::min(text.size(), static_cast<std::size_t>(screen::COLUMNS - half.column + 1)));
  return text;
}

void writeHeadings(screen::Ui& ui, const AnnuityData& data) {
  ui.clear();
  ui.writeLine("             ANNUAL CASH FLOW FOR YOUR RETIREMENT ACCOUNT");
  ui.write("                 Initial Retirement Balance = ");
  ui.writeNumber(data.initialBalance);
  ui.writeLine();
  ui.writeAt(4, 1, "     ANNUAL");
  ui.writeAt(4, 16, "MONTHLY");
  ui.writeAt(4, 27, "YEAR END");
  ui.writeAt(4, 46, "ANNUAL");
  ui.writeAt(4, 56, "MONTHLY");
  ui.writeAt(4, 67, "YEAR END");
  ui.writeAt(5, 1, "AGE");
  ui.writeAt(5, 5, "INTEREST");
  ui.writeAt(5, 15, "WITHDRAWAL");
  ui.writeAt(5, 27, "BALANCE");
  ui.writeAt(5, 41, "AGE");
  ui.writeAt(5, 45, "INTEREST");
  ui.writeAt(5, 55, "WITHDRAWAL");
  ui.writeAt(5, 67, "BALANCE");
}

struct Replay {
  float age;
  float balance;
  float monthly;
  float lastAge;
};

// Writes up to one half's years from FIRST_TABLE_ROW on; returns the last row written (0 if none).
int writeHalf(screen::Ui& ui, const AnnuityData& data, const Half& half, Replay& replay) {
  int lastRow = 0;
  for (int k = 0; k < half.years && replay.age <= replay.lastAge; ++k) {
    const YearEnd year = advanceYear(data, replay.balance, replay.monthly);
    lastRow = FIRST_TABLE_ROW + k;
    ui.locate(lastRow, half.column);
    ui.writeLine(rowText(half, replay.age, year, replay.monthly));
    replay.balance = year.balance;
    replay.monthly = year.nextWithdrawal;
    replay.age = nextAge(replay.age);
  }
  return lastRow;
}

}  // namespace

CashFlowSummary summarizeCashFlow(const AnnuityData& data) noexcept {
  CashFlowSummary summary;
  const float lastAge = lastTableAge(data);
  float age = std::trunc(data.retirementAge);
  if (age <= lastAge && lastAge >= LARGEST_COUNTABLE_AGE) {
    summary.refusal = Refusal::AgeTooLarge;
    return summary;
  }
  float balance = data.initialBalance;
  float monthly = data.monthlyWithdrawal;
  for (; age <= lastAge; age = nextAge(age)) {
    const YearEnd year = advanceYear(data, balance, monthly);
    if (!std::isfinite(year.interest) || !std::isfinite(year.balance) || !std::isfinite(monthly)) {
      summary.refusal = Refusal::OutOfRange;
      return summary;
    }
    balance = year.balance;
    monthly = year.nextWithdrawal;
    ++summary.years;
  }
  summary.finalBalance = balance;
  return summary;
}

NextScreen showCashFlow(screen::Ui& ui, AnnuityData& data) {
  if (!data.calculationDone) return calculateWithdrawal(ui, data);

  ui.normal();
  const CashFlowSummary summary = summarizeCashFlow(data);
  if (summary.refusal != Refusal::None) {
    ui.clear();
    showRefusal(ui, summary.refusal);
    return NextScreen::DataMenu;
  }

  Replay replay{std::trunc(data.retirementAge), data.initialBalance, data.monthlyWithdrawal,
                lastTableAge(data)};
  int lastRow = FIRST_TABLE_ROW - 1;
  for (;;) {
    writeHeadings(ui, data);
    lastRow = std::max(FIRST_TABLE_ROW - 1, writeHalf(ui, data, LEFT_HALF, replay));
    if (const int right = writeHalf(ui, data, RIGHT_HALF, replay); right > 0) lastRow = right;
    if (!(replay.age <= replay.lastAge)) break;
    pressAnyKey(ui);  // more years follow on the next page
  }

  if (replay.balance < STALE_BALANCE_LIMIT) {
    // Two lines from the row below the last one written. Below a full half they reach row 24 and
    // scroll the screen, and the pause line on row 23 then covers the start of the second: the
    // layout of the original, kept as it was.
    ui.locate(lastRow + 1, 1);
    ui.writeLine("If the balance is significantly less than zero you have probably re-entered ");
    ui.writeLine("data since your last calculation.  Go back and Calculate; then redo CASH FLOW.");
  }
  ui.writeAt(23, 1, "Press any key to continue");
  (void)ui.waitForKey();
  return NextScreen::MainMenu;
}

}  // namespace annuity
