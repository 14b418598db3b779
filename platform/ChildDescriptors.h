#pragma once

namespace talvoro {

// Marks every open descriptor above standard error close-on-exec, so that a program started
// from here and left running (the office, the text editor) holds none of this process's
// sockets and pipes. The web engine's helper processes end when the last holder of their
// socket to this process is gone; an office that inherited it would keep them alive after the
// program ends. A descriptor that cannot be marked stays as it is: the launch goes ahead.
void keepDescriptorsFromChildren();

} // namespace talvoro
