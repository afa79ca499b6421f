// A menu laid out like the benefit program's main menu, on the real terminal, for measuring what
// the backend costs: the bytes of one bar move and the CPU used while the menu waits.

#include "screen/menu.hpp"
#include "screen/terminal/run_on_terminal.hpp"
#include "screen/ui.hpp"

int main(int argc, char** argv) {
  return screen::terminal::runOnTerminal(argc, argv, "menu_app", "A menu for measuring the terminal backend.",
                                         [](screen::Ui& ui) {
                                           screen::MenuDefinition menu;
                                           for (;;) {
                                             ui.normal();
                                             ui.clear();
                                             ui.drawBox(12, 60, 7, 19);
                                             menu.title = "        MAIN MENU";
                                             menu.leftColumn = 20;
                                             menu.topRow = 9;
                                             menu.itemCount = 8;
                                             const char* items[] = {"FIRST ITEM OF THE MENU",
                                                                    "SECOND ITEM",
                                                                    "CALCULATE Monthly Benefit PAYMENT",
                                                                    "FOURTH ITEM",
                                                                    "FIFTH ITEM",
                                                                    "SIXTH ITEM",
                                                                    "SEVENTH ITEM",
                                                                    "LEAVE"};
                                             for (int i = 0; i < 8; ++i)
                                               menu.items[static_cast<std::size_t>(i + 1)] = items[i];
                                             if (screen::runMenu(ui, menu) == 8) return;
                                           }
                                         });
}
