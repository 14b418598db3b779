#pragma once

#include <functional>

class QMainWindow;

namespace talvoro {

// The menu bar of the start-up windows: "&Ayuda" (also on F1) and "&Salir", each acting at once.
void addHelpAndExitMenus(QMainWindow& window, const std::function<void()>& help,
                         const std::function<void()>& exit);

} // namespace talvoro
