// A menu laid out like the benefit program's main menu, on the real terminal, for measuring what
// the backend costs: the bytes of one bar move and the CPU used while the menu waits.

#include "kit/menu.hpp"
#include "kit/terminal/run_on_terminal.hpp"
#include "kit/ui.hpp"

namespace {

const kit::Menu<bool> MENU{"        MAIN MENU",
                           20,
                           9,
                           kit::LIGHT_GREY,
                           kit::BLACK,
                           {{false, "FIRST ITEM OF THE MENU"},
                            {false, "SECOND ITEM"},
                            {false, "CALCULATE Monthly Benefit PAYMENT"},
                            {false, "FOURTH ITEM"},
                            {false, "FIFTH ITEM"},
                            {false, "SIXTH ITEM"},
                            {false, "SEVENTH ITEM"},
                            {true, "LEAVE"}}};

}  // namespace

int main() {
  return kit::terminal::runOnTerminal("menu_app", [](kit::Ui& ui) {
    bool leave = false;
    while (!leave) {
      ui.normal();
      ui.clear();
      ui.drawBox(12, 60, 7, 19);
      leave = kit::runMenu(ui, MENU);  // true: the last item
    }
  });
}
