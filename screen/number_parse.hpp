#pragma once
// The number readers now live in their own library; these names keep the kit's older spelling
// working until its last callers include "numbers/number_parse.hpp" themselves.

#include "numbers/number_parse.hpp"

namespace screen {

using numbers::NumberStatus;
using numbers::parseNumber;
using numbers::parseStrictNumber;
using numbers::StrictNumber;

}  // namespace screen
