#pragma once

#include <QMainWindow>

namespace talvoro {

// The first window (objectName frmSelector): the first choice between a new session and a saved
// one.
class SelectorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SelectorWindow(QWidget* parent = nullptr);

signals:
    void newSessionRequested();
    void loadSessionRequested();
    void importRequested(); // "&Importar banco de preguntas…"
    void helpRequested();
    void exitRequested();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace talvoro
