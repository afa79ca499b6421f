#pragma once
// What a payment stream pays for each month, in the dollars of the current year: the report's
// second column month by month, for valuing a start over a whole life.
//
// Each month is figured without projected increases: the PIA the month is figured from, with the
// increases in force from January to November of the current year, adjusted for the months of
// reduction or credit in force that month and taken down to the dollar. A PIA of an eligibility
// year after the current year is in the dollars of that year and is divided by the increases
// projected from the current year to it, as the report's later starts are. So where the
// eligibility year and the increases to the current year are published, nothing depends on the
// inflation rate but the earnings test's projected exempt amounts and taxable maximums.
//
// A month withheld by the earnings test pays nothing; what is paid back after a year is paid for
// its December (received in January), in the proportion of the month it was taken from.

#include <vector>

#include "benefits/core/editions/edition_tables.hpp"
#include "benefits/core/payments/own_benefit.hpp"
#include "benefits/core/payments/payment_stream.hpp"

namespace benefits {

struct CurrentDollarPayments {
  CalendarMonth first;  // the stream's start
  // Element k is what is paid for month first + k, through the stream's last month. After it the
  // last month's amount holds: without projected increases nothing changes once the tables end.
  std::vector<double> dollars;
};

CurrentDollarPayments paymentsInCurrentDollars(const Worker& worker, const PaymentStream& stream,
                                               int currentYear, const EditionTables& tables);

}  // namespace benefits
