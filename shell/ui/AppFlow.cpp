#include "shell/ui/AppFlow.h"

#include "exam/RandomBetween.h"
#include "exam/ui/ExamWindow.h"
#include "platform/ui/DialogMessages.h"

#include <QApplication>

AppFlow::AppFlow(const QString& programFolder)
    : m_programFolder(programFolder), m_messages(std::make_unique<DialogMessages>()),
      m_random(std::make_unique<ClockSeededRandom>()) {
    m_context.messages = m_messages.get();
    m_context.random = m_random.get();
    m_context.model.appFolder = programFolder;
}

AppFlow::~AppFlow() = default;

void AppFlow::replaceCurrent(QWidget* next) {
    if (m_current && m_current != next) {
        m_current->close();
    }
    m_current = next;
    next->show();
}

// Placeholders until the start-up windows land.
void AppFlow::start() {
    showSelector();
}

void AppFlow::showSelector() {}
void AppFlow::showConfigurator(bool) {}

void AppFlow::showExamWindow() {
    auto* window = new ExamWindow(*this);
    m_examWindow = window;
    replaceCurrent(window);
    window->openExam();
}

void AppFlow::showLoadSessionWindow() {}
void AppFlow::showHelp() {}
void AppFlow::showDedication() {}
void AppFlow::showBeforeStart() {}

void AppFlow::quit() {
    QApplication::quit();
}
