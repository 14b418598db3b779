#pragma once

#include <QObject>

namespace talvoro {

// While active, drops the user's input to every window of the program (clicks, keys, shortcuts,
// close requests); painting, timers and replies from other processes go on. A modal box shown
// meanwhile still takes its input.
class InputGuard : public QObject {
public:
    InputGuard();
    ~InputGuard() override;
    InputGuard(const InputGuard&) = delete;
    InputGuard& operator=(const InputGuard&) = delete;

    void setActive(bool active) { m_active = active; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_active = true;
};

} // namespace talvoro
