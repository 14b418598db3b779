#pragma once

#include <QObject>
#include <QString>

namespace talvoro {

// The exam window's "show parent" check box and the parent window, as the core
// drives them. Windows mirror the state on every change.
class ParentControls : public QObject {
    Q_OBJECT
public:
    QString checkCaption = QStringLiteral("Mostrar padre");
    bool checkVisible = false;
    bool checked = false;
    QString windowCaption = QStringLiteral("Muestra padre");
    bool windowVisible = false;

    // Call after changing any field.
    void notify() { emit changed(); }

signals:
    void changed();
};

} // namespace talvoro
