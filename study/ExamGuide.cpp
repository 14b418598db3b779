/*
 * Reads a guide file into its full contents or just its question lines; a file that cannot be read
 * and one that does not parse both give nullopt.
 */
#include "study/ExamGuide.h"

#include "exam/GuideParser.h"
#include "platform/TextFile.h"

namespace talvoro {

std::optional<GuideContents> readGuideContents(const QString& folder, const QString& fileName) {
    // The two are joined as they stand, so the folder must end with its separator.
    const std::optional<ByteLines> lines = readByteLines(folder + fileName);
    if (!lines) {
        return std::nullopt;
    }
    Result<GuideContents, GuideFailure> read = readGuideLines(*lines, false);
    if (!read) {
        return std::nullopt;
    }
    return std::move(read).value();
}

std::optional<ExamGuide> readExamGuide(const QString& folder, const QString& fileName) {
    std::optional<GuideContents> guide = readGuideContents(folder, fileName);
    if (!guide) {
        return std::nullopt;
    }
    return ExamGuide{fileName, std::move(guide->questions)};
}

} // namespace talvoro
