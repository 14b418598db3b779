#include "pages/AnswerPageHeader.h"

#include "RespoltIdentity.h"
#include "platform/Windows1252Table.h"

namespace talvoro {

QString answerFileName(qint16 number) {
    return QStringLiteral("answer") + QString::number(number) + QStringLiteral(".dat");
}

namespace {

const QString kCodebase = QStringLiteral("Respolt.CAB");
const QString kCodebaseVersion = QStringLiteral("0,1,0,2");
const QString kProgrammaticId = QStringLiteral("WriteFiles.WriteFile");
const QString kMethod = QStringLiteral("CreateAnswerFile");

// A character the literal can hold as it is: one the page's encoding has, and no control
// character, which would break the script's line.
bool plainInLiteral(QChar c) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
        return false;
    }
    return c == QLatin1Char('?') || windows1252::fromUnicode(c.unicode()) != '?';
}

} // namespace

QString scriptFolderLiteral(const QString& folder) {
    QString literal;
    bool inCharacterCodes = false;
    for (const QChar c : folder) {
        if (!plainInLiteral(c)) {
            // The page is stored in Windows-1252: a character it cannot hold, or a line break
            // or other control character, is spelt as its UTF-16 code, joined to the literals
            // around it, so the folder reaches the component whole.
            literal += inCharacterCodes ? QStringLiteral(" & ") : QStringLiteral("\" & ");
            literal += QStringLiteral("ChrW(%1)").arg(c.unicode());
            inCharacterCodes = true;
            continue;
        }
        if (inCharacterCodes) {
            literal += QStringLiteral(" & \"");
            inCharacterCodes = false;
        }
        if (c == QLatin1Char('\\')) {
            literal += QStringLiteral("\\\\");
        } else if (c == QLatin1Char('"')) {
            literal += QStringLiteral("\"\"");
        } else {
            literal += c;
        }
    }
    if (inCharacterCodes) {
        literal += QStringLiteral(" & \"");
    }
    return literal;
}

AnswerPageFacts answerPageFacts(const QString& folder, qint16 answerFileNumber) {
    QString literalValue = folder;
    literalValue.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return {PageObject{QString::fromLatin1(kRespoltClassId), kCodebase, kCodebaseVersion},
            AnswerScript{kProgrammaticId, kMethod, literalValue, answerFileName(answerFileNumber)}};
}

QString buildPageHeader(const QString& folder, qint16 answerFileNumber) {
    return QStringLiteral("<HTML><HEAD><TITLE></TITLE></HEAD><BODY>"
                          "<OBJECT ID=\"WriteFile\""
                          " classid =\"CLSID:") +
           QLatin1String(kRespoltClassIdDigits) + QStringLiteral("\" CODEBASE=\"") + kCodebase +
           QStringLiteral("#version=") + kCodebaseVersion +
           QStringLiteral("\">"
                          "</OBJECT>"
                          "<script language=\"vbscript\">\r\n"
                          "function WriteToFile(body) \r\n"
                          "set  fso = CreateObject(\"") +
           kProgrammaticId + QStringLiteral("\") \r\nfso.") + kMethod + QStringLiteral(" \"") +
           scriptFolderLiteral(folder) + QStringLiteral("\",\"") +
           answerFileName(answerFileNumber) +
           QStringLiteral("\",trim(body) \r\n"
                          "end function</script>");
}

} // namespace talvoro
