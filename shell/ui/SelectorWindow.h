#pragma once

#include <QMainWindow>

class QPushButton;

// frmSelector: the first choice between a new session and a saved one.
class SelectorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SelectorWindow(QWidget* parent = nullptr);

    QPushButton* loadSessionButton() const { return m_loadSession; }

signals:
    void newSessionRequested();
    void loadSessionRequested();
    void helpRequested();
    void exitRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_loadSession;
};
