// The question-bank import: whatever a bank file holds, the import ends, and a guide it writes is
// one the program's loader reads whole, its explanations file included.

#include "exam/Explanations.h"
#include "exam/GuideParser.h"
#include "fuzz/FuzzFolder.h"
#include "importer/BankImport.h"
#include "platform/TextFile.h"

namespace talvoro {
namespace {

int runInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the extension, which settles the format when the text does not.
    static const char* const kNames[] = {"banco.txt", "banco.gift", "banco.xml", "banco.csv"};
    ImportRequest request;
    request.inputs = {writeFuzzInput(QString::fromLatin1(kNames[data[0] % 4]), data + 1, size - 1)};
    request.guideName = QStringLiteral("guia");
    request.destination = fuzzFolder().filePath(QStringLiteral("MisGuias"));
    request.replace = true;
    const ImportOutcome outcome = importBanks(request);
    if (outcome.guideFolder.isEmpty()) {
        return 0;
    }
    const std::optional<ByteLines> lines = readByteLines(outcome.guideFolder + outcome.guideFile);
    FUZZ_CHECK(lines);
    FUZZ_CHECK(readGuideLines(*lines, false).ok());
    FUZZ_CHECK(readExplanations(outcome.guideFolder).damagedLines == 0);
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}
