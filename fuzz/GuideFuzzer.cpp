// The guide and session reader. Whatever it accepts must save, and what it saves must resume
// and save again to the same file but the clock line: every session the program saves, it can
// resume.

#include "assembly/GuideLoader.h"
#include "exam/SessionWriter.h"
#include "fuzz/FuzzFolder.h"
#include "tests/support/Fakes.h"

#include <QCryptographicHash>
#include <memory>

namespace talvoro {
namespace {

// The random draws of a load: from a digest of the input, so that each input is replayed with
// the same draws and different inputs place options and order questions differently.
std::deque<double> drawsOf(const uint8_t* data, size_t size) {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)),
        QCryptographicHash::Sha256);
    std::deque<double> draws;
    for (const char byte : digest) {
        draws.push_back(static_cast<unsigned char>(byte) / 256.0);
    }
    return draws;
}

std::unique_ptr<FakeExam> load(const QString& fileName, LoadMode mode, std::deque<double> draws) {
    auto exam = std::make_unique<FakeExam>();
    exam->random.values = std::move(draws);
    exam->context.model.guideFolder = fuzzFolder().path() + QLatin1Char('/');
    exam->context.model.guideFileName = fileName;
    loadGuide(exam->context, mode);
    return exam;
}

QString saved(FakeExam& exam, const QString& name) {
    FUZZ_CHECK(saveSession(exam.context.model, exam.messages, name));
    QFile file(fuzzFolder().filePath(name + QStringLiteral(".kse")));
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    return text.mid(text.indexOf(QLatin1Char('\n')));
}

int runInput(const uint8_t* data, size_t size) {
    writeFuzzInput(QStringLiteral("entrada.kgu"), data, size);
    // Each mode with the input's own draws, and a new session with the highest draw throughout.
    const struct {
        LoadMode mode;
        std::deque<double> draws;
    } loads[] = {{LoadMode::NewSession, drawsOf(data, size)},
                 {LoadMode::NewSession, {0.999}},
                 {LoadMode::ResumeSession, {}}};
    for (const auto& [mode, draws] : loads) {
        const auto first = load(QStringLiteral("entrada.kgu"), mode, draws);
        if (!first->context.model.guideLoaded) {
            continue;
        }
        const QString once = saved(*first, QStringLiteral("uno"));
        const auto resumed = load(QStringLiteral("uno.kse"), LoadMode::ResumeSession, {});
        FUZZ_CHECK(resumed->context.model.guideLoaded);
        FUZZ_CHECK(saved(*resumed, QStringLiteral("dos")) == once);
    }
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}
