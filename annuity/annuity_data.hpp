#pragma once
// The program-wide records of the annuity program and the names of its two menus.
//
// Numbers: every stored value is a float; each formula is evaluated in long double and rounded to
// float when its result is stored. The search and the cash-flow table depend on this to the last
// dollar, so keep to it in every file that computes with these values.

#include "screen/menu.hpp"

namespace annuity {

struct AnnuityData {
  float initialBalance = 500000.0F;  // dollars at the retirement age
  float interestPercent = 9.0F;      // growth of the fund, per cent per year
  float inflationPercent = 5.0F;     // yearly raise of the withdrawal, per cent per year
  float retirementAge = 65.0F;       // years
  float lifeExpectancyAge = 85.0F;   // years
  float monthlyWithdrawal = 0.0F;    // first-year monthly withdrawal found by the last search
  bool calculationDone = false;      // a calculation started since the last value entry
  bool sampleNoticeShown = false;    // the first DATA MENU has shown its sample-data notice
};

// Everything the screens share: the values and the one menu record every menu rewrites.
struct Annuity {
  AnnuityData data;
  screen::MenuDefinition menu;
};

// What an action hands back to the screen loop: the next menu to show, or the end of the program.
enum class NextScreen { MainMenu, DataMenu, End };

inline constexpr const char* MAIN_MENU_TITLE = "MAIN MENU";
inline constexpr const char* DATA_MENU_TITLE = "                    DATA MENU";

}  // namespace annuity
