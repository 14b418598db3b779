#pragma once

class QWidget;

namespace talvoro {

// Moves the window to the middle of the screen it is on.
void centreOnScreen(QWidget& window);

} // namespace talvoro
