// The page cutter: the marked parts of a guide's page file, its pictures and its option labels.

#include "fuzz/FuzzFolder.h"
#include "pages/PageSections.h"

namespace talvoro {
namespace {

int runInput(const uint8_t* data, size_t size) {
    const QString path = writeFuzzInput(QStringLiteral("pagina.htm"), data, size);
    const Result<QString, PageFailure> stem = returnSectionQuestion(
        path, QStringLiteral("<!seccion-uno-inicio>"), QStringLiteral("<!seccion-uno-final>"));
    // The file was just written, so the read must succeed whatever the bytes, missing markers
    // included.
    FUZZ_CHECK(stem.ok());
    flattenImagePaths(stem.value());
    for (qint16 k = 1; k <= 6; ++k) {
        // Markers count from 1 but makeOptionInput is given k - 1, so block 6 goes in as 5.
        const Result<QString, PageFailure> block =
            returnSectionQuestion(path, QStringLiteral("<!3opcion%1-inicio>").arg(k),
                                  QStringLiteral("<!3opcion%1-final>").arg(k));
        FUZZ_CHECK(block.ok());
        flattenImagePaths(block.value());
        for (qint16 j = 0; j <= 5; ++j) {
            // The result is dropped: only a crash, a hang or a sanitizer report counts as a
            // finding here.
            makeOptionInput(block.value(), qint16(k - 1), j);
        }
    }
    return 0;
}

} // namespace
} // namespace talvoro

// libFuzzer's entry point, called once per input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}
