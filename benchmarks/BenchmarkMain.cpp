// Runs the benchmarks and then prints how each piece of work compares with its floor from the
// same run, and how the grid fill grows from one guide size to the next.

#include "RatioReporter.h"
#include "platform/HeapReuse.h"

#ifdef TALVORO_BENCHMARK_WINDOWS
#include <QApplication>
#else
#include <QCoreApplication>
#endif

namespace {

#ifdef TALVORO_BENCHMARK_WINDOWS
QtMessageHandler qtHandler = nullptr;

// The offscreen platform warns whenever a window's size hints change, which the windows'
// benchmarks would print at every iteration; every other message goes on to Qt's handler.
void withoutSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (qtHandler &&
        message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        qtHandler(type, context, message);
    }
}
#endif

} // namespace

int main(int argc, char** argv) {
    // The program's own heap settings, for the work and its floors alike.
    talvoro::keepFreedHeapForReuse();
    // The office's process and the waits on it expect an application object; the live windows
    // a graphical one, painted offscreen unless a display is asked for.
#ifdef TALVORO_BENCHMARK_WINDOWS
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qtHandler = qInstallMessageHandler(withoutSizeHintWarnings);
    QApplication application(argc, argv);
#else
    QCoreApplication application(argc, argv);
#endif
    return runWithRatios(argc, argv);
}
