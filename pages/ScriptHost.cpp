/*
 * Reads the object tag and the WriteToFile function out of the page text by pattern, without a
 * script engine, and carries out the one call itself. readAnswerScript hands over strings already
 * unquoted and joined; runAnswerScript passes them to the component, then reads the file named by
 * answerFilePath to confirm the answer. readPageObject and locateCodebase serve the step before
 * that, telling which class is needed and where its cabinet lies.
 */
#include "pages/ScriptHost.h"

#include "exam/Spaces.h"
#include "platform/Backslashes.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QRegularExpression>

namespace talvoro {

namespace {

constexpr auto kCaseInsensitive = QRegularExpression::CaseInsensitiveOption;
// Lets ^ and $ match at every line of the function body, so a statement has to fill its own line
// to be found.
constexpr auto kLines = QRegularExpression::MultilineOption;

// A string literal of the script: double quotes inside it are doubled. Every other character
// is its own, a line break or a backslash too, so a folder name holding one is read whole.
const QString kLiteral = QStringLiteral(R"re("((?:[^"]|"")*+)")re");
// A string expression: literals and character codes joined by &.
const QString kLiteralOrCode = QStringLiteral(R"re((?:"(?:[^"]|"")*+"|ChrW\(\s*\d+\s*\)))re");
// Holds a single capturing group, around the whole expression, because readAnswerScript counts
// groups by number. The possessive *+ in the parts keeps a match from backing into a doubled quote
// and ending the literal there. It must stand after kLiteralOrCode, as these constants are
// initialised in the order they are written.
const QString kExpression = QStringLiteral(R"re((%1(?:\s*&\s*%1)*))re").arg(kLiteralOrCode);

// Takes the text between the outer quotes: a""b becomes a"b.
QString literalValue(const QString& body) {
    QString value = body;
    value.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return value;
}

// The value of a string expression; empty for a character code past 16 bits.
std::optional<QString> expressionValue(const QString& expression) {
    static const QRegularExpression part(
        QStringLiteral(R"re("((?:[^"]|"")*+)"|ChrW\(\s*(\d+)\s*\))re"), kCaseInsensitive);
    QString value;
    // Walks the literals and codes in order and skips the & and blanks between them: "a" &
    // ChrW(241) & "o" gives año.
    for (const QRegularExpressionMatch& match : part.globalMatch(expression)) {
        // A group that took no part in the match starts at -1. Testing the start rather than the
        // text keeps an empty literal "" from being taken for a character code.
        if (match.capturedStart(1) >= 0) {
            value += literalValue(match.captured(1));
            continue;
        }
        bool ok = false;
        const uint code = match.captured(2).toUInt(&ok);
        // A QChar holds one 16-bit unit, so 65535 is the last code taken. A number too long for
        // uint clears ok and ends here too.
        if (!ok || code > 0xFFFF) {
            return std::nullopt;
        }
        value += QChar(char16_t(code));
    }
    return value;
}

// A missing attribute and an empty one both give an empty string. The name goes into the pattern
// unescaped, so it must hold no pattern signs.
QString attribute(const QString& tag, const QString& name) {
    const QRegularExpression pattern(QStringLiteral(R"re(\b%1\s*=\s*"([^"]*)")re").arg(name),
                                     kCaseInsensitive);
    return pattern.match(tag).captured(1).trimmed();
}

} // namespace

std::optional<PageObject> readPageObject(const QString& pageText) {
    static const QRegularExpression objectTag(QStringLiteral(R"re(<object\b([^>]*)>)re"),
                                              kCaseInsensitive);
    // Only the first object tag is read. Without one the tag text is empty, and so is the class
    // identifier, which ends the reading below.
    const QString tag = objectTag.match(pageText).captured(1);
    QString classId = attribute(tag, QStringLiteral("classid"));
    if (classId.startsWith(QLatin1String("CLSID:"), Qt::CaseInsensitive)) {
        classId = classId.mid(6).trimmed();
    }
    if (classId.isEmpty()) {
        return std::nullopt;
    }
    // Both spellings, with and without braces, come out with them, the form PageObject promises.
    if (!classId.startsWith(QLatin1Char('{'))) {
        classId = QLatin1Char('{') + classId + QLatin1Char('}');
    }
    const QString codebase = attribute(tag, QStringLiteral("codebase"));
    // "writer.cab#Version=1,0,0,0" splits into the file name and the version "1,0,0,0".
    const qsizetype hash = codebase.indexOf(QLatin1Char('#'));
    QString version;
    if (hash >= 0) {
        static const QRegularExpression versionPart(QStringLiteral(R"re(^version\s*=\s*(.*)$)re"),
                                                    kCaseInsensitive);
        version = versionPart.match(codebase.mid(hash + 1).trimmed()).captured(1).trimmed();
    }
    // Without a # the position is -1, and left() then returns the whole codebase.
    return PageObject{classId, codebase.left(hash).trimmed(), version};
}

std::optional<AnswerScript> readAnswerScript(const QString& pageText) {
    static const QRegularExpression function(
        // The body ends at the first "end function" outside a string literal.
        QStringLiteral(
            R"re(\bfunction\s+WriteToFile\s*\(\s*(\w+)\s*\)((?:"(?:[^"]|"")*+"|[^"])*?)\bend\s+function\b)re"),
        kCaseInsensitive | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression creation(
        QStringLiteral(R"re(^\s*set\s+(\w+)\s*=\s*CreateObject\(\s*%1\s*\)\s*$)re").arg(kLiteral),
        kCaseInsensitive | kLines);
    // The groups are 1 the object variable, 2 the method, 3 the folder expression, 4 the file
    // name, 5 the trimmed argument. A change to kExpression or kLiteral that adds a group shifts
    // these numbers.
    static const QRegularExpression call(
        QStringLiteral(R"re(^\s*(\w+)\.(\w+)\s+%1\s*,\s*%2\s*,\s*trim\(\s*(\w+)\s*\)\s*$)re")
            .arg(kExpression, kLiteral),
        kCaseInsensitive | kLines);

    const QRegularExpressionMatch functionMatch = function.match(pageText);
    if (!functionMatch.hasMatch()) {
        return std::nullopt;
    }
    const QString parameter = functionMatch.captured(1);
    const QString body = functionMatch.captured(2);
    const QRegularExpressionMatch creationMatch = creation.match(body);
    const QRegularExpressionMatch callMatch = call.match(body);
    // The two statements must belong together: the call comes after the creation, on the same
    // variable, and passes the function's own parameter. Case is ignored because VBScript names
    // have none. Only the first match of each is looked at, so a page where those two do not pair
    // is refused.
    if (!creationMatch.hasMatch() || !callMatch.hasMatch() ||
        callMatch.capturedStart() < creationMatch.capturedEnd() ||
        callMatch.captured(1).compare(creationMatch.captured(1), Qt::CaseInsensitive) != 0 ||
        callMatch.captured(5).compare(parameter, Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    // One unusable character code refuses the whole script, so an answer is not sent to a folder
    // with a character missing.
    const std::optional<QString> folder = expressionValue(callMatch.captured(3));
    if (!folder) {
        return std::nullopt;
    }
    return AnswerScript{literalValue(creationMatch.captured(2)), callMatch.captured(2), *folder,
                        literalValue(callMatch.captured(4))};
}

ComponentOutcome runAnswerScript(const AnswerScript& script, const QString& letter) {
    const CreatedComponent created = createComponent(script.programmaticId);
    if (!created) {
        return created.failure();
    }
    // The trimmed letter is both what is sent and what the file is compared with.
    const QString answer = trimSpaces(letter).toString();
    QStringList arguments{script.folder, script.fileName, answer};
    const ComponentOutcome called = created.value()->call(script.method, arguments);
    if (!called) {
        return called;
    }
    // A call that reports success is not enough: the file must be readable and its last line must
    // be the answer. Earlier lines may hold anything.
    const QString path = answerFilePath(script);
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines || lines->isEmpty() || trimSpaces(lines->last()) != answer) {
        return Failure<ComponentFailure>{ComponentFailure::AnswerNotWritten, path};
    }
    return called;
}

QString answerFilePath(const AnswerScript& script) {
    return collapseDoubledBackslashes(script.folder) + script.fileName;
}

QString locateCodebase(const QString& folder, const QString& codebase) {
    // A name with a slash is a path or a web address, not a file beside the page.
    if (codebase.isEmpty() || codebase.contains(QLatin1Char('/'))) {
        return QString();
    }
    const QDir dir(folder);
    // The exact spelling wins, which matters where two names differ only in case.
    if (dir.exists(codebase)) {
        return dir.filePath(codebase);
    }
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (name.compare(codebase, Qt::CaseInsensitive) == 0) {
            return dir.filePath(name);
        }
    }
    return QString();
}

} // namespace talvoro
