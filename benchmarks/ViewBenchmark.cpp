// The navigation step as the student meets it: the next question's two pages built and loaded
// into two real HTML views side by side, until both have loaded and until both have painted.
// Its floor is the bare engine in the same run: two plain views loading the same two page
// files, and the same two views with the next pages loaded ahead into two hidden ones, swapped
// in on the step. It needs a display (xvfb-run -a).

#include "PageFixture.h"
#include "RatioReporter.h"
#include "pages/PageFiles.h"
#include "pages/ui/HtmlView.h"
#include "shell/ui/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <benchmark/benchmark.h>
#include <functional>
#include <set>
#include <vector>

using namespace talvoro;

namespace {

constexpr int kPatienceMs = 10000;
constexpr int kRestMs = 100;

// A fixed number of steps: the time counted is part of each step's, which would otherwise set
// the count from the shortest part.
void stepRuns(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
}

// What a step is waited for: both views loaded, or both painted (each view's first frame once
// its new page has started loading; the page left stays still).
enum class StepEnd { Loaded, Painted };

// Times, from the moment a step starts, the last of the views to finish loading and the last
// to paint. The engine paints a view in a child widget of its own, made with its first page;
// each is watched from the first step that finds it.
class StepWatch : public QObject {
public:
    explicit StepWatch(std::vector<QWebEngineView*> views) : m_views(std::move(views)) {
        for (QWebEngineView* view : m_views) {
            connect(view, &QWebEngineView::loadStarted, this,
                    [this, view] { m_started.insert(view); });
            connect(view, &QWebEngineView::loadFinished, this, [this, view] {
                m_loaded.insert(view);
                settle();
            });
        }
    }

    // A step starts now, shown in the views of the list (all the watched ones unless given);
    // preloaded when their pages loaded before it, as pages prepared ahead have.
    void start(std::vector<QWebEngineView*> shown = {}, bool preloaded = false) {
        m_shown = shown.empty() ? m_views : std::move(shown);
        for (QWebEngineView* view : m_views) {
            if (QWidget* painted = view->focusProxy();
                painted && m_painting.insert(painted).second) {
                painted->installEventFilter(this);
            }
        }
        m_started.clear();
        m_loaded.clear();
        if (preloaded) {
            m_started.insert(m_shown.begin(), m_shown.end());
            m_loaded.insert(m_shown.begin(), m_shown.end());
        }
        m_painted.clear();
        m_loadedMs = m_paintedMs = 0;
        m_clock.start();
    }

    // Runs the event loop until the views on show have got there; false past the patience.
    bool wait(StepEnd end) {
        const auto reached = [&] {
            return (end == StepEnd::Loaded ? m_loadedMs : m_paintedMs) > 0;
        };
        if (!reached()) {
            QTimer patience;
            patience.setSingleShot(true);
            connect(&patience, &QTimer::timeout, &m_loop, &QEventLoop::quit);
            patience.start(kPatienceMs);
            m_reached = reached;
            m_loop.exec();
            m_reached = nullptr;
        }
        return reached();
    }

    // A view shown again first paints the frame it was hidden with, within the call that shows
    // it; that frame is the page left, so paints made meanwhile do not count.
    void passOverPaints(bool passedOver) { m_passOverPaints = passedOver; }

    // Lets the event loop run for a while, as it does while the student reads: what the views
    // do after a page has loaded (the curtain lifted, the page repainted) is not the next
    // step's.
    void rest() {
        QTimer::singleShot(kRestMs, &m_loop, &QEventLoop::quit);
        m_loop.exec();
    }

    double seconds(StepEnd end) const {
        return (end == StepEnd::Loaded ? m_loadedMs : m_paintedMs) / 1e3;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_clock.isValid() && !m_passOverPaints) {
            // A paint counts once the view's load has started: before, it is the page left.
            for (QWebEngineView* view : m_shown) {
                if (view->focusProxy() == watched && m_started.count(view)) {
                    m_painted.insert(view);
                }
            }
            settle();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool allOf(const std::set<QWebEngineView*>& done) const {
        for (QWebEngineView* view : m_shown) {
            if (!done.count(view)) {
                return false;
            }
        }
        return true;
    }

    void settle() {
        const double now = double(m_clock.nsecsElapsed()) / 1e6;
        if (m_loadedMs == 0 && allOf(m_loaded)) {
            m_loadedMs = now;
        }
        if (m_paintedMs == 0 && allOf(m_painted)) {
            m_paintedMs = now;
        }
        if (m_reached && m_reached()) {
            m_loop.quit();
        }
    }

    std::vector<QWebEngineView*> m_views;
    std::vector<QWebEngineView*> m_shown;
    std::set<QObject*> m_painting;
    std::set<QWebEngineView*> m_started;
    std::set<QWebEngineView*> m_loaded;
    std::set<QWebEngineView*> m_painted;
    double m_loadedMs = 0;
    double m_paintedMs = 0;
    QElapsedTimer m_clock;
    QEventLoop m_loop;
    std::function<bool()> m_reached;
    bool m_passOverPaints = false;
};

// The window the views sit in, at the exam window's size, with the question on the left.
class Stage {
public:
    Stage() : m_layout(new QHBoxLayout(&m_window)) { m_window.resize(1200, 760); }

    void add(QWidget* left, QWidget* right) {
        m_layout->addWidget(left, 3);
        m_layout->addWidget(right, 2);
    }
    void show() { m_window.show(); }

    QWidget* window() { return &m_window; }

private:
    QWidget m_window;
    QHBoxLayout* m_layout;
};

// Runs the step once to start the renderers, then times each step to the end asked for; the
// step is over once both views have loaded either way, and the next one starts from rest.
void timeSteps(benchmark::State& state, StepWatch& watch, StepEnd end,
               const std::function<void()>& step) {
    const auto once = [&](StepEnd awaited) {
        watch.start();
        step();
        const bool loaded = watch.wait(awaited) && watch.wait(StepEnd::Loaded);
        watch.rest();
        return loaded;
    };
    if (!once(StepEnd::Loaded)) {
        state.SkipWithError("the pages did not load");
        return;
    }
    for (auto _ : state) {
        if (!once(end)) {
            state.SkipWithError("the pages did not load");
            break;
        }
        state.SetIterationTime(watch.seconds(end));
    }
}

// The program's step: the pages built for the question and loaded into its two views.
void talvoroStep(benchmark::State& state, StepEnd end) {
    PageFixture fixture;
    Stage stage;
    auto* stem = new HtmlView(QStringLiteral("webExplorador"), &fixture.messages, stage.window());
    auto* answers =
        new HtmlView(QStringLiteral("webExplorador2"), &fixture.messages, stage.window());
    stage.add(stem, answers);
    stage.show();
    StepWatch watch({stem, answers});
    const QString folder = fixture.context.model.guideFolder;
    timeSteps(state, watch, end, [&] {
        const AnswerPageFacts answerPage = fixture.build();
        stem->loadFile(folder + kStemPageFile);
        answers->loadAnswerPage(folder + kAnswerPageFile, answerPage);
    });
}

// The bare engine's step: two plain views loading the same two page files.
void bareStep(benchmark::State& state, StepEnd end) {
    PageFixture fixture;
    fixture.build();
    Stage stage;
    auto* stem = new QWebEngineView(stage.window());
    auto* answers = new QWebEngineView(stage.window());
    stage.add(stem, answers);
    stage.show();
    StepWatch watch({stem, answers});
    const QString folder = fixture.context.model.guideFolder;
    timeSteps(state, watch, end, [&] {
        stem->load(QUrl::fromLocalFile(folder + kStemPageFile));
        answers->load(QUrl::fromLocalFile(folder + kAnswerPageFile));
    });
}

void BM_StepToBothLoaded(benchmark::State& state) {
    talvoroStep(state, StepEnd::Loaded);
}
BENCHMARK(BM_StepToBothLoaded)->Apply(stepRuns);

void BM_FloorStepToBothLoaded(benchmark::State& state) {
    bareStep(state, StepEnd::Loaded);
}
BENCHMARK(BM_FloorStepToBothLoaded)->Apply(stepRuns);

void BM_StepToFirstPaint(benchmark::State& state) {
    talvoroStep(state, StepEnd::Painted);
}
BENCHMARK(BM_StepToFirstPaint)->Apply(stepRuns);

void BM_FloorStepToFirstPaint(benchmark::State& state) {
    bareStep(state, StepEnd::Painted);
}
BENCHMARK(BM_FloorStepToFirstPaint)->Apply(stepRuns);

// The bare engine with the next pages prepared ahead: two more plain views hold them, hidden
// behind the two on show; the step swaps the pairs, and the pair just hidden then loads the
// pages of the step after, outside the time.
void BM_FloorPreparedStepToFirstPaint(benchmark::State& state) {
    PageFixture fixture;
    fixture.build();
    Stage stage;
    auto* left = new QStackedWidget(stage.window());
    auto* right = new QStackedWidget(stage.window());
    stage.add(left, right);
    std::vector<QWebEngineView*> pairs[2];
    for (std::vector<QWebEngineView*>& pair : pairs) {
        pair = {new QWebEngineView(left), new QWebEngineView(right)};
        left->addWidget(pair[0]);
        right->addWidget(pair[1]);
    }
    stage.show();
    StepWatch watch({pairs[0][0], pairs[0][1], pairs[1][0], pairs[1][1]});
    const QString folder = fixture.context.model.guideFolder;
    const auto prepare = [&](const std::vector<QWebEngineView*>& pair) {
        watch.start(pair);
        pair[0]->load(QUrl::fromLocalFile(folder + kStemPageFile));
        pair[1]->load(QUrl::fromLocalFile(folder + kAnswerPageFile));
        return watch.wait(StepEnd::Loaded);
    };
    int shown = 0;
    double paintedSeconds = 0;
    const auto swap = [&] {
        shown = 1 - shown;
        watch.start(pairs[shown], true);
        watch.passOverPaints(true);
        left->setCurrentWidget(pairs[shown][0]);
        right->setCurrentWidget(pairs[shown][1]);
        watch.passOverPaints(false);
        if (!watch.wait(StepEnd::Painted)) {
            return false;
        }
        paintedSeconds = watch.seconds(StepEnd::Painted);
        const bool prepared = prepare(pairs[1 - shown]);
        watch.rest();
        return prepared;
    };
    // Both pairs have shown a page once, so each has its renderer and its painted widget.
    if (!prepare(pairs[0]) || !prepare(pairs[1]) || !swap() || !swap()) {
        state.SkipWithError("the pages did not load");
        return;
    }
    for (auto _ : state) {
        if (!swap()) {
            state.SkipWithError("the pages did not load");
            break;
        }
        state.SetIterationTime(paintedSeconds);
    }
}
BENCHMARK(BM_FloorPreparedStepToFirstPaint)->Apply(stepRuns);

} // namespace

int main(int argc, char** argv) {
    prepareWebEngineStart();
    QApplication app(argc, argv);
    return runWithRatios(argc, argv);
}
