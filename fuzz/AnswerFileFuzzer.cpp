// The answer-file reader: whatever a file holds, what it gives is one letter among the options.

#include "assembly/AnswerRecording.h"
#include "fuzz/FuzzFolder.h"

namespace talvoro {
namespace {

int runInput(const uint8_t* data, size_t size) {
    const QString path = writeFuzzInput(QStringLiteral("answer0.dat"), data, size);
    for (const qint16 options : {qint16(2), qint16(5)}) {
        if (const std::optional<QString> letter = readAnswerFile(path, options)) {
            FUZZ_CHECK(letter->size() == 1 && letter->at(0) >= u'A' &&
                       letter->at(0) < QChar(u'A' + options));
        }
    }
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}
