#pragma once

#include <QIcon>

namespace kalivo {

// Pictures of the buttons of the main window, drawn here so that no image files ship.
[[nodiscard]] QIcon TickIcon();      // green tick: confirm, as on "Write"
[[nodiscard]] QIcon CrossIcon();     // red cross: leave, as on "Quit"
[[nodiscard]] QIcon UpArrowIcon();   // green arrow: move the selected watch up
[[nodiscard]] QIcon DownArrowIcon(); // green arrow: move the selected watch down

} // namespace kalivo
