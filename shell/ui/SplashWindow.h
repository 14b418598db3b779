#pragma once

#include <QWidget>

class QTimer;

namespace talvoro {

// The splash window (objectName frmEntrada): the splash picture. It is left after 2000 ms, on a
// click or on any key, whichever comes first, and announces that only once.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

signals:
    void finished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void leave();

    QTimer* m_timer;
    bool m_left = false;
};

} // namespace talvoro
