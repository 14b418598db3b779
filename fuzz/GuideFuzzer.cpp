// The guide and session reader: whatever it accepts, it saves, and what it saves it resumes and
// saves again to the same file but the clock line.

#include "fuzz/FuzzFolder.h"
#include "tests/support/SaveAndResume.h"

#include <QCryptographicHash>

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

int runInput(const uint8_t* data, size_t size) {
    writeFuzzInput(QStringLiteral("entrada.kgu"), data, size);
    const QString folder = fuzzFolder().path() + QLatin1Char('/');
    // A new session with the input's own draws and with the highest draw throughout, and the
    // input read as a session.
    const struct {
        LoadMode mode;
        std::deque<double> draws;
    } loads[] = {{LoadMode::NewSession, drawsOf(data, size)},
                 {LoadMode::NewSession, {0.999}},
                 {LoadMode::ResumeSession, {}}};
    for (const auto& [mode, draws] : loads) {
        FUZZ_CHECK(
            saveAndResumeFault(folder, QStringLiteral("entrada.kgu"), mode, draws).isEmpty());
    }
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}
