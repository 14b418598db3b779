/*
 * Tells a bank's format by a chain of tests in which the first match wins. The signs in the text
 * are tried first, and the name's extension counts only when none of them is found. The order
 * matters: a spreadsheet cell may hold braces, which the GIFT pattern would take for an answer
 * block, so the spreadsheet test comes before it.
 */
#include "importer/BankFormat.h"

#include "importer/SpreadsheetReader.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace talvoro {

std::optional<BankFormat> detectBankFormat(const QString& fileName, const QString& text) {
    static const QRegularExpression kGift(
        QStringLiteral("\\{[^}]*\\}|^\\s*\\$CATEGORY:|^\\s*::.*::"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression kAikenAnswer(QStringLiteral("^\\s*ANSWER\\s*:"),
                                                 QRegularExpression::MultilineOption |
                                                     QRegularExpression::CaseInsensitiveOption);
    const QString start = text.left(256).trimmed();
    if (start.startsWith(QStringLiteral("<?xml")) || start.startsWith(QStringLiteral("<quiz"))) {
        return BankFormat::MoodleXml;
    }
    if (looksLikeSpreadsheet(text)) {
        return BankFormat::Spreadsheet;
    }
    if (kGift.match(text).hasMatch()) {
        return BankFormat::Gift;
    }
    if (kAikenAnswer.match(text).hasMatch()) {
        return BankFormat::Aiken;
    }
    // An extension outside the three below, such as "txt", leaves the format empty.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == u"xml") {
        return BankFormat::MoodleXml;
    }
    if (extension == u"csv") {
        return BankFormat::Spreadsheet;
    }
    if (extension == u"gift") {
        return BankFormat::Gift;
    }
    return std::nullopt;
}

} // namespace talvoro
