#pragma once
// The number form now lives in its own library; these names keep the kit's older spelling working
// until its last callers include "numbers/number_format.hpp" themselves.

#include "numbers/number_format.hpp"

namespace screen {

using numbers::formatNumber;
using numbers::formatNumberBare;

}  // namespace screen
