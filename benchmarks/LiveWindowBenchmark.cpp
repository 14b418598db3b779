// The windows that follow the exam and the history, shown on the offscreen platform and painted:
// the progress window opened and following one answer, at 30,000 questions against the figures it
// shows and against the same ten sections at 1,000 questions, and the history window opened on
// many attempts against reading and splitting the history file.

#include "Floors.h"
#include "StudyExam.h"
#include "progress/ui/SectionProgressWindow.h"
#include "study/AttemptHistory.h"
#include "study/ui/HistoryWindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <utility>

using namespace talvoro;

namespace {

// Lets the window lay out and paint what changed, as the event loop does after an answer.
void paintPending() {
    for (int pass = 0; pass < 2; ++pass) {
        QApplication::processEvents();
    }
}

// One question answered afresh after another, right and wrong in turn, each followed by the
// figures the window is given.
class AnswerSequence {
public:
    explicit AnswerSequence(int questions) : m_model(answeredStudyExam(questions)) {}

    SectionProgress next() {
        m_line = (m_line + 16) % m_model.questionLineCount; // a question of another group each time
        if (m_model.questions[m_line].kind != kKindQuestion) {
            ++m_line;
        }
        AnswerRecord& answer = m_model.answers[m_line];
        answer.answered = true;
        answer.pointsEarned = answer.pointsEarned == 0 ? m_model.questions[m_line].points : 0;
        return collectSectionProgress(m_model);
    }

private:
    ExamModel m_model;
    int m_line = 1;
};

// The small guide and the large one, the same ten sections in each.
void progressSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(kStudyQuestions);
}

// The figures of an answer: what the window is given to show.
void BM_FloorSectionProgress(benchmark::State& state) {
    AnswerSequence answers(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(answers.next());
    }
}
BENCHMARK(BM_FloorSectionProgress)->Apply(progressSizes)->Unit(benchmark::kMillisecond);

// What the student waits for after "Avance por sección": the window made, given the figures,
// shown and painted.
void BM_OpenProgressWindow(benchmark::State& state) {
    AnswerSequence answers(int(state.range(0)));
    for (auto _ : state) {
        SectionProgressWindow window;
        window.showProgress(answers.next());
        window.show();
        paintPending();
    }
}
BENCHMARK(BM_OpenProgressWindow)->Apply(progressSizes)->Unit(benchmark::kMillisecond);

// The same with "Avance por sección" open: the figures shown and painted.
void BM_ProgressWindowAnswer(benchmark::State& state) {
    AnswerSequence answers(int(state.range(0)));
    SectionProgressWindow window;
    window.showProgress(answers.next());
    window.show();
    paintPending();
    for (auto _ : state) {
        window.showProgress(answers.next());
        paintPending();
    }
}
BENCHMARK(BM_ProgressWindowAnswer)->Apply(progressSizes)->Unit(benchmark::kMillisecond);

// A guide folder's history of the given number of attempts at one guide, each with ten
// sections and the given number of questions to go over again. Made once per size.
class GeneratedHistory {
public:
    GeneratedHistory(int attempts, int missed) {
        Attempt attempt;
        attempt.guide = QStringLiteral("grande");
        attempt.elapsedSeconds = 3 * 3600 + 25 * 60;
        attempt.total = {QString(), missed * 3, missed * 2, missed * 2 - missed / 2, 0, 0};
        for (int s = 0; s < kStudySections; ++s) {
            const int answered = missed * 2 / kStudySections;
            attempt.sections.append(
                {QStringLiteral("Sección %1").arg(s), answered, answered * (s + 5) / 15, 0});
        }
        for (int n = 1; n <= missed; ++n) {
            attempt.missed.append(n * 3 - 1);
        }
        const QDateTime first(QDate(2026, 1, 1), QTime(8, 0));
        attempt.finishedAt = first;
        const QString line = historyLine(attempt);
        const QString firstDate = first.toString(Qt::ISODate);
        QByteArray text = encodeWindows1252(historyHeader() + QStringLiteral("\r\n"));
        for (int a = 0; a < attempts; ++a) {
            QString dated = line;
            dated.replace(0, dated.indexOf(firstDate) + firstDate.size(),
                          attempt.guide + QLatin1Char('\t') +
                              first.addSecs(qint64(a) * 3600).toString(Qt::ISODate));
            text += encodeWindows1252(dated + QStringLiteral("\r\n"));
        }
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            std::abort();
        }
    }

    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    QString path() const { return folder() + kHistoryFileName; }

private:
    QTemporaryDir m_dir;
};

GeneratedHistory& generatedHistory(const benchmark::State& state) {
    static std::map<std::pair<int, int>, std::unique_ptr<GeneratedHistory>> histories;
    std::unique_ptr<GeneratedHistory>& history =
        histories[{int(state.range(0)), int(state.range(1))}];
    if (!history) {
        history = std::make_unique<GeneratedHistory>(int(state.range(0)), int(state.range(1)));
    }
    return *history;
}

// Attempts and questions to go over per attempt: a guide of 8,000 questions missing a quarter,
// and one of 30,000 missing nearly all.
void historySizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"attempts", "missed"})
        ->Args({1000, 2000})
        ->Args({10000, 2000})
        ->Args({1000, 29983});
}

void BM_FloorReadHistoryFile(benchmark::State& state) {
    readAndSplit(state, generatedHistory(state).path());
}
BENCHMARK(BM_FloorReadHistoryFile)->Apply(historySizes)->Unit(benchmark::kMillisecond);

// What the student waits for after "Historial": the history read, the window filled, shown
// and painted.
void BM_OpenHistoryWindow(benchmark::State& state) {
    const GeneratedHistory& history = generatedHistory(state);
    for (auto _ : state) {
        const GuideHistory read = guideHistory(history.folder(), QStringLiteral("grande.kgu"));
        if (read.attempts.size() != state.range(0)) {
            state.SkipWithError("the history was not read whole");
            break;
        }
        HistoryWindow window;
        window.showHistory(read.guideName, read.attempts);
        window.show();
        paintPending();
    }
}
BENCHMARK(BM_OpenHistoryWindow)->Apply(historySizes)->Unit(benchmark::kMillisecond);

} // namespace
