#pragma once
// The expected value of each starting month as report shows it: the words and the chart after the
// report, and its part of the report's JSON.

#include <optional>
#include <ostream>

#include "benefits/commands/expected_value_options.hpp"
#include "benefits/core/payments/worker_expected_value.hpp"
#include "commandline/json_output.hpp"

namespace benefits {

struct ExpectedValueReport {
  ExpectedValueOptions options;
  int currentYear = 0;  // the dollars of the values
  bool workUntilGiven = false;
  WorkerClaimingValues values;
};

// The values worked out for the worker.
ExpectedValueReport expectedValueReportOf(const ExpectedValueOptions& options, int currentYear,
                                          std::optional<CalendarMonth> workUntil, const Worker& worker,
                                          const EditionTables& tables);

// The text after the report: what the values assume, the chart, the value of every start month,
// the best against starting at 62, at the full retirement age and at 70, and the break-even ages.
void writeExpectedValues(std::ostream& out, const ExpectedValueReport& report);

// A row of the start `start` (claiming_ages, claiming_months) given its value: "expected_value"
// in dollars to the cent, or null with "past": true before the as-of month.
void addExpectedValue(commandline::Json& row, const WorkerClaimingValues& values, CalendarMonth start);

// A row for each start month from the first at 62 to the month of 70 with its value.
commandline::Json claimingMonthsJson(const WorkerClaimingValues& values);

// The report's JSON given the values: expected_value in every row of claiming_ages and of
// claiming_months (those rows made here when the report has none), best_month and expected_values
// (what they assume, the best against 62, the full retirement age and 70, the break-even ages).
void addExpectedValuesJson(commandline::Json& json, const ExpectedValueReport& report);

}  // namespace benefits
