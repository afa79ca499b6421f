#pragma once
// A second working of one life's expected value, written from the method's statement and reading
// the life table's data file itself, for checking the program's figures: l at whole ages as the
// product of (1 - q), l(120) = 0, linear within each year; a payment for month k counted only when
// the person lives to the end of it, received k + 1 months on, discounted by (1 + r)^(-(k+1)/12).

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

enum class TableSex { male, female, unisex };

class LifeTableModel {
 public:
  explicit LifeTableModel(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#' || line.rfind("age", 0) == 0) continue;
      std::istringstream fields(line);
      int age = 0;
      double m = 0;
      double f = 0;
      fields >> age >> m >> f;
      male_.push_back(m);
      female_.push_back(f);
    }
    if (male_.size() != 120) throw std::runtime_error("the table should hold ages 0-119");
  }

  // l at an age in whole months, out of 1 at birth.
  double survivors(TableSex sex, int ageMonths) const {
    if (ageMonths >= 120 * 12) return 0.0;
    double l = 1.0;
    const int years = ageMonths / 12;
    for (int x = 0; x < years; ++x)
      l *= 1.0 - q(sex, x);
    const double next = years == 119 ? 0.0 : l * (1.0 - q(sex, years));
    return l - (ageMonths % 12) / 12.0 * (l - next);
  }

  // The value at the as-of month of payments[k] for month k, the person `ageMonths` old then.
  double expectedValue(TableSex sex, int ageMonths, const std::vector<double>& payments, double rate) const {
    const double alive = survivors(sex, ageMonths);
    double value = 0.0;
    for (std::size_t k = 0; k < payments.size(); ++k) {
      const int received = static_cast<int>(k) + 1;
      value +=
          payments[k] * survivors(sex, ageMonths + received) / alive * std::pow(1.0 + rate, -received / 12.0);
    }
    return value;
  }

 private:
  double q(TableSex sex, int age) const {
    const auto x = static_cast<std::size_t>(age);
    switch (sex) {
      case TableSex::male:
        return male_[x];
      case TableSex::female:
        return female_[x];
      case TableSex::unisex:
        break;
    }
    return (male_[x] + female_[x]) / 2.0;
  }

  std::vector<double> male_, female_;
};

}  // namespace test_support
