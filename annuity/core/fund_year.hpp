#pragma once
// One year of the fund, written once for every number form that runs it: the 1992 search's floats
// (each formula in long double, rounded when stored) and the history replays' doubles.

namespace annuity {

template <typename Money>
struct FundYear {
  Money interest;        // credited this year
  Money balance;         // at the end of the year
  Money nextWithdrawal;  // monthly withdrawal of the next year
};

// What other incomes pay toward the six withdrawals of each half of the year; the fund pays the
// rest, and takes in what they pay beyond the withdrawals.
template <typename Money>
struct HalfYearIncome {
  Money first = 0;
  Money second = 0;
};

// Six withdrawals, the year's interest credit on what is left, six more withdrawals, then the
// inflation raise of the withdrawal. `Wide` is the form each formula is evaluated in; its result
// is stored as `Money`. Without income every figure is the same to the last bit as the fund's
// year without it: each half's withdrawals less 0 are themselves.
template <typename Money, typename Wide>
constexpr FundYear<Money> fundYear(Money balance, Money withdrawal, Wide interestPercent,
                                   Wide inflationPercent, HalfYearIncome<Money> income = {}) noexcept {
  constexpr Wide HALF_YEAR_WITHDRAWALS = 6;
  constexpr Wide PER_CENT = 100;
  FundYear<Money> year{};
  year.balance =
      static_cast<Money>(Wide{balance} - (HALF_YEAR_WITHDRAWALS * withdrawal - Wide{income.first}));
  year.interest = static_cast<Money>(Wide{year.balance} * interestPercent / PER_CENT);
  year.balance = static_cast<Money>(
      (Wide{year.interest} - (HALF_YEAR_WITHDRAWALS * withdrawal - Wide{income.second})) + year.balance);
  year.nextWithdrawal = static_cast<Money>((inflationPercent / PER_CENT + 1) * Wide{withdrawal});
  return year;
}

}  // namespace annuity
