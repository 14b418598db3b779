#pragma once

#include "sessions/SessionStore.h"

namespace talvoro {

class MessagePort;

// Shows each notice in turn, worded by sessions/SessionTexts.
void showNotices(MessagePort& messages, const SessionNotices& notices);

// A session window's floppy box was clicked: once ticked, the student is asked to agree to wait
// for the removable drive first. What the behaviour then tells is shown.
void followFloppyClick(MessagePort& messages, SessionListBehaviour& behaviour, bool ticked);

} // namespace talvoro
