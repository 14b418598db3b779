#pragma once

// Fakes of the user-interface ports: they record what the core showed and script what the user
// answers, so no test opens a real dialog or depends on chance.

#include "assembly/AssemblyTexts.h"
#include "assembly/ExamContext.h"
#include "exam/RandomSource.h"
#include "pages/HtmlViewPort.h"
#include "platform/MessagePort.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <deque>
#include <functional>

namespace talvoro {

struct RecordedMessage {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    bool question = false;
    QStringList buttons; // of a question with buttons of its own
    QStringList lines;   // of a report
};

class RecordingMessages : public MessagePort {
public:
    void inform(const QString& text, const QString& title, MessageIcon icon) override {
        record({text, title, icon, false, {}, {}});
    }
    void report(const QString& text, const QStringList& lines, const QString& title,
                MessageIcon icon) override {
        record({text, title, icon, false, {}, lines});
    }
    bool confirm(const QString& text, const QString& title) override {
        record({text, title, MessageIcon::None, true, {}, {}});
        if (answers.empty()) {
            return true;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    int choose(const QString& text, const QString& title, const QStringList& buttons,
               int defaultButton, int) override {
        record({text, title, MessageIcon::None, true, buttons, {}});
        if (choices.empty()) {
            return defaultButton;
        }
        const int choice = choices.front();
        choices.pop_front();
        return choice;
    }
    void record(const RecordedMessage& message) {
        shown.append(message);
        if (whileShown) {
            whileShown();
        }
    }
    QStringList texts() const {
        QStringList t;
        for (const RecordedMessage& m : shown) {
            t.append(m.text);
        }
        return t;
    }

    QVector<RecordedMessage> shown;
    // Called as each message is shown, for tests that look at the windows behind it.
    std::function<void()> whileShown;
    std::deque<bool> answers; // scripted answers to confirm(); OK once they run out
    std::deque<int> choices;  // scripted answers to choose(); the default once they run out
};

class RecordingHtmlView : public HtmlViewPort {
public:
    void loadFile(const QString& path) override { loads.append(path); }
    void loadAnswerPage(const QString& path, const AnswerPageFacts& facts) override {
        loads.append(path);
        answerPages.append(facts);
    }
    void clear() override { ++clears; }
    QStringList loads;
    QVector<AnswerPageFacts> answerPages;
    int clears = 0;
};

// Returns the scripted r values in order, then repeats the last one (0 when none was given), and
// counts the runs of draws started.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::deque<double> values) : values(std::move(values)) {}
    void startDraws() override { ++runs; }
    double nextUniform() override {
        ++draws;
        if (values.empty()) {
            return last;
        }
        last = values.front();
        values.pop_front();
        return last;
    }
    std::deque<double> values;
    double last = 0.0;
    int draws = 0;
    int runs = 0;
};

// A context whose ports are all fakes.
struct FakeExam {
    FakeExam() {
        context.stemView = &stemView;
        context.answerView = &answerView;
        context.parentView = &parentView;
        context.random = &random;
    }
    // Shows what a step of the exam had to tell as the exam window does, so that a test finds it
    // among the messages.
    void tell(const ExamNotices& notices) {
        for (const UserMessage& message : describe(notices)) {
            messages.show(message);
        }
    }
    // The same for a step that may fail, such as a load; true when it went on.
    bool tell(const Result<ExamNotices, ExamFailure>& result) {
        if (!result) {
            messages.show(describe(result.failure()));
            return false;
        }
        tell(result.value());
        return true;
    }

    ExamContext context;
    RecordingMessages messages;
    RecordingHtmlView stemView;
    RecordingHtmlView answerView;
    RecordingHtmlView parentView;
    ScriptedRandom random;
};

} // namespace talvoro
