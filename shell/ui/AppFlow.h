#pragma once

#include "exam/ExamContext.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

class MessagePort;
class RandomSource;

// The program's way through its windows: one window at a time on the path from the splash to
// the exam, each step closing the window it leaves. Owns the exam and the message boxes.
class AppFlow : public QObject {
    Q_OBJECT
public:
    explicit AppFlow(const QString& programFolder);
    ~AppFlow() override;

    ExamContext& context() { return m_context; }
    MessagePort& messages() { return *m_messages; }
    QString programFolder() const { return m_programFolder; }

    void start();                              // the splash window frmEntrada
    void showSelector();                       // frmSelector
    void showConfigurator(bool fromExamWindow); // frmConfigurador; no "Regresar" from the exam
    void showExamWindow();                     // frmReactivos, which loads the chosen guide
    void showLoadSessionWindow();              // frmCargaSesion
    void showHelp();                           // the help window
    void showDedication();                     // frmHide
    void showBeforeStart();                    // frmAntesEmpezar
    void quit();

    QWidget* examWindow() const { return m_examWindow; }

private:
    void replaceCurrent(QWidget* next);

    QString m_programFolder;
    ExamContext m_context;
    std::unique_ptr<MessagePort> m_messages;
    std::unique_ptr<RandomSource> m_random;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_examWindow;
};
