#pragma once

class QWidget;

namespace talvoro {

// Moves the window to the middle of the screen it is on.
void centreOnScreen(QWidget& window);
// Brings the program's shown windows to the front, restoring minimised ones; the main window
// among them gets the focus.
void bringProgramToFront();

} // namespace talvoro
