// The script host's reading of a page: its object tag, its WriteToFile and its option letters.

#include "pages/AnswerOptions.h"
#include "pages/ScriptHost.h"
#include "platform/TextFile.h"

#include <QByteArray>
#include <cstdlib>

namespace talvoro {
namespace {

int runInput(const uint8_t* data, size_t size) {
    const QString text =
        decodeWindows1252(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    readPageObject(text);
    readAnswerScript(text);
    const QString letters = answerLettersOf(text);
    for (const QChar letter : letters) {
        if (letter < u'A' || letter > u'E') {
            std::abort();
        }
    }
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}
