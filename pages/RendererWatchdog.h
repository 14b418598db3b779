#pragma once

#include <QtGlobal>

namespace talvoro {

// Tells when the process that draws a view's page has stopped answering. The view asks it
// something (loads a page, or pings the page's document) and counts the beats of a steady
// timer until the answer comes; past the patience the renderer is to be ended. Each request
// has its number, so a late answer to an earlier one does not pass for the one awaited.
class RendererWatchdog {
public:
    explicit RendererWatchdog(int patienceBeats) : m_patience(patienceBeats) {}

    // Starts waiting for an answer, from now on; returns the request's number.
    quint64 expect();
    // The answer to that request; an answer to any other request is ignored.
    void answered(quint64 request);
    // Stops waiting, for whatever was asked.
    void reset();
    bool waiting() const { return m_waiting; }

    // One beat of the timer. True when the answer has now been awaited for the whole patience:
    // the renderer is to be ended. It then waits no more.
    bool beat();

private:
    int m_patience;
    int m_beats = 0;
    bool m_waiting = false;
    quint64 m_request = 0;
};

} // namespace talvoro
