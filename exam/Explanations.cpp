/*
 * Reads a guide's explanations into a map by guide number and writes such a map back. Reading
 * never fails as a whole: damage is counted in the result beside the lines that could be read.
 * Writing builds the full text before the file is touched.
 */
#include "exam/Explanations.h"

#include "platform/TextFile.h"
#include "platform/Windows1252Table.h"

#include <QDir>
#include <QFileInfo>

namespace talvoro {

namespace {

const QString kHeader = QStringLiteral("Pregunta\tExplicación\tA\tB\tC\tD\tE");
const QString kLineEnd = QStringLiteral("\r\n");

QString explanationsPath(const QString& guideFolder) {
    return QDir(guideFolder).filePath(kExplanationsFileName);
}

// One field on one line, written so that Windows-1252 keeps every character.
QString fieldText(const QString& text) {
    QString field;
    field.reserve(text.size());
    // simplified() leaves no tab or line break that could split the field or its line. Going by
    // code points gives a character beyond 16 bits one reference, U+1F600 as "&#128512;", instead
    // of one for each surrogate.
    for (const char32_t c : text.simplified().toUcs4()) {
        if (windows1252::contains(c)) {
            field += QChar(char16_t(c));
        } else {
            field += QStringLiteral("&#%1;").arg(uint(c));
        }
    }
    return field;
}

} // namespace

ExplanationsFile readExplanations(const QString& guideFolder) {
    ExplanationsFile file;
    const QString path = explanationsPath(guideFolder);
    if (!QFileInfo::exists(path)) {
        return file;
    }
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines) {
        file.firstDamagedLine = 1;
        file.damagedLines = 1;
        return file;
    }
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        // Only an exact header is passed over; an altered one fails as a number below and counts
        // as damaged.
        if (line.trimmed().isEmpty() || (i == 0 && line == kHeader)) {
            continue;
        }
        QStringList fields = line.split(u'\t');
        bool numeric = false;
        const int number = fields.first().trimmed().toInt(&numeric);
        // A line needs 2 to 7 fields. Of two lines with the same number the first is kept and the
        // second counts as damaged.
        if (!numeric || number <= 0 || fields.size() < 2 || fields.size() > 2 + kMaxOptions ||
            file.byGuideNumber.contains(number)) {
            if (file.damagedLines++ == 0) {
                file.firstDamagedLine = int(i + 1);
            }
            continue;
        }
        Explanation explanation;
        explanation.general = fields.at(1);
        explanation.options = fields.mid(2);
        file.byGuideNumber.insert(number, explanation);
    }
    return file;
}

QString explanationsText(const QMap<int, Explanation>& byGuideNumber) {
    QString text = kHeader + kLineEnd;
    for (auto it = byGuideNumber.cbegin(); it != byGuideNumber.cend(); ++it) {
        QStringList fields{QString::number(it.key()), fieldText(it->general)};
        for (const QString& option : it->options) {
            fields.append(fieldText(option));
        }
        // Only trailing blanks go: an empty A before a filled B must stay, or B's text would be
        // read back as A's.
        while (fields.size() > 2 && fields.last().isEmpty()) {
            fields.removeLast();
        }
        text += fields.join(u'\t') + kLineEnd;
    }
    return text;
}

Outcome<ExplanationsFailure> writeExplanations(const QString& guideFolder,
                                               const QMap<int, Explanation>& byGuideNumber) {
    const QString path = explanationsPath(guideFolder);
    if (!writeTextAtomically(path, explanationsText(byGuideNumber))) {
        return Failure<ExplanationsFailure>{ExplanationsFailure::Unwritable, path};
    }
    return {};
}

} // namespace talvoro
