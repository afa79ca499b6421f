#pragma once
// What one stream pays its payee month by month in whole dollars, as a valuation over a whole life
// counts it: a check the earnings test withholds pays nothing, what a year's last withheld check
// exceeded the charge by is paid back after the year and counts as paid for its December, and
// after the tables' last year their last December is paid on unchanged. A worker valued alone and
// the same worker's own payments inside a couple are both counted so.

#include <cstdint>
#include <vector>

#include "benefits/core/law/calendar_month.hpp"
#include "benefits/core/payments/payment_stream.hpp"

namespace benefits {

// Element k for the month `from` + k, `months` elements; 0 before the stream's start.
std::vector<std::int64_t> paidAlone(const PaymentStream& stream, CalendarMonth from, int months);

}  // namespace benefits
