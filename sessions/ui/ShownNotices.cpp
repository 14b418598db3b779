/*
 * Passes what the session behaviours tell to the message port, one message per notice and in their
 * order.
 */
#include "sessions/ui/ShownNotices.h"

#include "platform/MessagePort.h"
#include "sessions/SessionTexts.h"

namespace talvoro {

void showNotices(MessagePort& messages, const SessionNotices& notices) {
    for (const SessionNotice& notice : notices) {
        messages.show(describe(notice));
    }
}

void followFloppyClick(MessagePort& messages, SessionListBehaviour& behaviour, bool ticked) {
    // Unticking needs no consent. A refusal goes to floppyWaitDeclined in place of
    // floppyBoxClicked, so just one of them runs per click.
    if (ticked && !messages.confirm(SessionTexts::mayTakeMinutes)) {
        showNotices(messages, behaviour.floppyWaitDeclined());
        return;
    }
    showNotices(messages, behaviour.floppyBoxClicked());
}

} // namespace talvoro
