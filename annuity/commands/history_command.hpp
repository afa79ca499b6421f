#pragma once
// annuity history: the withdrawal replayed over every start year of the market history.

#include <optional>
#include <ostream>
#include <string>

#include "annuity/core/history_replay.hpp"
#include "commandline/command_line.hpp"

namespace annuity {

// What the command computed: the plan as given, the replays, and solve's withdrawal at the
// history's average return and inflation (or the reason solve refuses them).
struct HistoryReport {
  HistoryPlan plan;
  float retirementAge = 0;
  float lifeExpectancyAge = 0;
  bool withdrawalGiven = false;
  HistoryRun run;
  std::optional<double> successPercent;  // --success, when given
  // solve's withdrawal at the averages as printed (to the hundredth), the very rates solve reads
  // from them, with the same incomes (or the reason solve refuses them).
  std::string solveInterest, solveInflation;
  std::optional<float> solveWithdrawal;
  std::string solveRefusal;  // "the average return is not above inflation"
};

// The history command as the command line lists it, and its run.
commandline::Command historyCommand();
int runHistoryCommand(const commandline::Command& self, std::ostream& out, int argc, char** argv);

// The three forms of the answer. The text's chart uses the block and line glyphs of the PC
// character set where the locale can write them, plain ASCII elsewhere.
void writeHistoryText(std::ostream& out, const HistoryReport& report);
void writeHistoryCsv(std::ostream& out, const HistoryReport& report);
void writeHistoryJson(std::ostream& out, const HistoryReport& report);

}  // namespace annuity
