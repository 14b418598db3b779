// The page cutter: the marked parts of a guide's page file, its pictures and its option labels.

#include "fuzz/FuzzFolder.h"
#include "pages/PageSections.h"
#include "tests/support/Fakes.h"

namespace talvoro {
namespace {

int runInput(const uint8_t* data, size_t size) {
    const QString path = writeFuzzInput(QStringLiteral("pagina.htm"), data, size);
    RecordingMessages messages;
    // Only the messages are checked at the end, so the cut text may be anything, including empty.
    const QString stem =
        returnSectionQuestion(messages, path, QStringLiteral("<!seccion-uno-inicio>"),
                              QStringLiteral("<!seccion-uno-final>"));
    flattenImagePaths(stem);
    for (qint16 k = 1; k <= 6; ++k) {
        // For k = 1 the markers are <!3opcion1-inicio> and <!3opcion1-final>.
        const QString block =
            returnSectionQuestion(messages, path, QStringLiteral("<!3opcion%1-inicio>").arg(k),
                                  QStringLiteral("<!3opcion%1-final>").arg(k));
        flattenImagePaths(block);
        // The option index passed is zero-based, so k = 6 gives 5, and each block is tried with
        // all six values of j, whatever the block holds.
        for (qint16 j = 0; j <= 5; ++j) {
            makeOptionInput(block, qint16(k - 1), j);
        }
    }
    // No input may make the cutter report a message to the user.
    FUZZ_CHECK(messages.shown.isEmpty());
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}
