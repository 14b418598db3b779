#pragma once

#include "assembly/ExamContext.h"
#include "exam/RandomSource.h"
#include "platform/MessagePort.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

// The program's way through its windows: one window at a time on the path from the splash to
// the exam, each step closing the window it leaves. Owns the exam and the message boxes.
class AppFlow : public QObject {
    Q_OBJECT
public:
    // Without ports of its own the flow shows real message boxes and draws from the clock.
    explicit AppFlow(const QString& programFolder, std::unique_ptr<MessagePort> messages = nullptr,
                     std::unique_ptr<RandomSource> random = nullptr);
    ~AppFlow() override;

    ExamContext& context() { return m_context; }
    MessagePort& messages() { return *m_messages; }
    QString programFolder() const { return m_programFolder; }

    void start();                               // the splash window frmEntrada
    void showSelector();                        // frmSelector
    void showConfigurator(bool fromExamWindow); // frmConfigurador; no "Regresar" from the exam
    void showExamWindow();                      // frmReactivos, which loads the chosen guide
    void showLoadSessionWindow();               // frmCargaSesion, if sessions are saved
    void showHelp();                            // the help window
    void showDedication();                      // frmHide
    void showBeforeStart();                     // frmAntesEmpezar
    void quit();

    QWidget* examWindow() const { return m_examWindow; }

private slots:
    void startNewSessionClicked(); // frmSelector, "Iniciar nueva sesión"
    void loadSessionClicked();     // frmSelector, "Cargar sesión salvada"

private:
    void replaceCurrent(QWidget* next);
    void warnAboutUnwritableFolders();

    QString m_programFolder;
    ExamContext m_context;
    std::unique_ptr<MessagePort> m_messages;
    std::unique_ptr<RandomSource> m_random;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_examWindow;
    QPointer<QWidget> m_beforeStart;
    QPointer<QWidget> m_dedication;
    QPointer<QWidget> m_help;
    bool m_foldersChecked = false;
};
