// The navigation step as the student meets it: the next question's two pages built and loaded
// into two real HTML views, until both have loaded. It needs a display (xvfb-run -a).

#include "PageFixture.h"
#include "pages/PageFiles.h"
#include "pages/ui/HtmlView.h"
#include "shell/ui/Startup.h"

#include <QApplication>
#include <QEventLoop>
#include <benchmark/benchmark.h>

using namespace talvoro;

namespace {

void BM_NavigationStepInViews(benchmark::State& state) {
    PageFixture fixture;
    HtmlView stem(QStringLiteral("webExplorador"), &fixture.messages);
    HtmlView answers(QStringLiteral("webExplorador2"), &fixture.messages);
    for (HtmlView* view : {&stem, &answers}) {
        view->resize(500, 400);
        view->show();
    }
    QEventLoop loop;
    int loaded = 0;
    for (HtmlView* view : {&stem, &answers}) {
        QObject::connect(view, &HtmlView::loadFinished, &loop, [&] {
            if (++loaded == 2) {
                loop.quit();
            }
        });
    }
    const auto step = [&] {
        loaded = 0;
        const AnswerPageFacts answerPage = fixture.build();
        stem.loadFile(fixture.context.model.guideFolder + kStemPageFile);
        answers.loadAnswerPage(fixture.context.model.guideFolder + kAnswerPageFile, answerPage);
        loop.exec();
    };
    step(); // the renderers start
    for (auto _ : state) {
        step();
    }
}
BENCHMARK(BM_NavigationStepInViews)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    prepareWebEngineStart();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
