#pragma once

class QApplication;

namespace talvoro {

// What the desktop expects of every window of the program: the program's icon, the name of
// its desktop entry, a window's role for screen readers, and Enter pressing the focused push button
// as Space does, or on a list the window's default button (outside dialogs Qt leaves Enter to the
// window, which ignores it).
void installDesktopConventions(QApplication& app);

} // namespace talvoro
