#pragma once
// The maker's postal address, shown on the exit screen and on the last ordering page. The annuity
// program's ordering pages give the same address, so that both programs name one maker.

#include <string_view>

namespace benefits {

inline constexpr std::string_view MAKER_ORDER_DESK = "Tollimere Order Desk";
inline constexpr std::string_view MAKER_STREET = "12 Nonesuch Lane";
inline constexpr std::string_view MAKER_TOWN = "Fictown, XX 00000";

}  // namespace benefits
