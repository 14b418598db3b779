#include "pages/RendererWatchdog.h"

namespace talvoro {

quint64 RendererWatchdog::expect() {
    m_waiting = true;
    m_beats = 0;
    return ++m_request;
}

void RendererWatchdog::answered(quint64 request) {
    if (request == m_request) {
        reset();
    }
}

void RendererWatchdog::reset() {
    m_waiting = false;
    m_beats = 0;
}

bool RendererWatchdog::beat() {
    if (!m_waiting || ++m_beats < m_patience) {
        return false;
    }
    reset();
    return true;
}

} // namespace talvoro
