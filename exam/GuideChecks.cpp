/*
 * Looks for what makes a guide or session unusable once its fields are parsed. The record and
 * group checks return a Spanish sentence saying what is wrong, or an empty text when nothing is,
 * and stop at the first fault they find. checkPageNames goes over the whole guide and adds the
 * file line to the fault.
 */
#include "exam/GuideChecks.h"

#include "exam/ExamTexts.h"
#include "exam/Letters.h"
#include "platform/FileNames.h"
#include "platform/FolderBounds.h"

#include <QRegularExpression>

namespace talvoro {

namespace {

// Anything but the exact question kind counts as a parent here, so a line of unknown kind ends up
// in parentKindFault and is turned down there.
bool isParentLine(const QuestionRecord& record) {
    return record.kind != kKindQuestion;
}

QString optionCountFault(qint16 optionCount) {
    if (optionCount < 0) {
        return QStringLiteral("el número de opciones (%1) no puede ser negativo").arg(optionCount);
    }
    if (optionCount > kMaxOptions) {
        return QStringLiteral("el número de opciones (%1) pasa de 5").arg(optionCount);
    }
    return QString();
}

QString parentKindFault(const QuestionRecord& record) {
    if (record.kind == kKindParentText || record.kind == kKindParentInstruction) {
        return QString();
    }
    return QStringLiteral("una línea sin puntos es un padre y su tipo «%1» no es (PadreT) ni "
                          "(PadreI)")
        .arg(quotedField(record.correctLetter));
}

// The option's index counts from 0, so with 3 options C (2) passes and D (3) does not. A question
// with 0 options fails for every letter.
QString correctLetterFault(const QuestionRecord& record) {
    const qint16 option = letterIndex(record.correctLetter);
    if (option < 0) {
        return QStringLiteral("la letra correcta «%1» no es una de la A a la E")
            .arg(quotedField(record.correctLetter));
    }
    if (option >= record.optionCount) {
        return QStringLiteral("la letra correcta %1 no está entre las %2 opciones de la pregunta")
            .arg(record.correctLetter)
            .arg(record.optionCount);
    }
    return QString();
}

// Letters A to E, each followed by a comma, or nothing.
bool isAnswerHistory(const QString& history) {
    // An even length also guarantees that every letter has a following character to look at:
    // "A,C," passes, "A,C" stops here, and an empty history passes.
    if (history.size() % 2 != 0) {
        return false;
    }
    for (qsizetype i = 0; i < history.size(); i += 2) {
        const char16_t letter = history.at(i).unicode();
        if (letter < u'A' || letter > u'E' || history.at(i + 1) != u',') {
            return false;
        }
    }
    return true;
}

// Judges the page names of one guide folder. A plain file name can only lead out of the folder
// when that entry is a link, so only links and names with folders of their own are resolved.
class PageNameCheck {
public:
    // Both arguments are kept by reference, so they must outlive the check.
    PageNameCheck(const QString& guideFolder, const QSet<QString>& links)
        : m_folder(guideFolder), m_links(links) {}

    // The tests run from cheap to costly, and their order decides which message a name gets. Names
    // that pass the first test never reach isInsideFolder, which matters as this runs for nearly
    // every line of a guide.
    QString fault(const QString& pageFile) const {
        static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
        static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
        // Most names are plain file names: no folder, no scheme, no link.
        const bool plainName =
            !pageFile.contains(QLatin1Char('/')) && !pageFile.contains(QLatin1Char(':')) &&
            pageFile != QLatin1String("..") && !hasUnusableNameCharacter(pageFile);
        if (plainName && !m_links.contains(pageFile)) {
            return QString();
        }
        const QString quoted = quotedField(pageFile);
        // A drive letter such as "C:" matches the scheme pattern too, so such paths are turned
        // down here.
        if (pageFile.startsWith(QLatin1Char('/')) || pageFile.startsWith(QLatin1Char('\\')) ||
            scheme.match(pageFile).hasMatch()) {
            return QStringLiteral("la página «%1» no es un nombre dentro de la carpeta de la guía")
                .arg(quoted);
        }
        // Whole path parts are compared, on either slash: "a/../b.htm" is turned down, while
        // "a..b.htm" is not. Coming before the character test, it reports "..\b.htm" as leaving
        // the folder rather than as holding a backslash.
        if (pageFile.split(separators).contains(QStringLiteral(".."))) {
            return QStringLiteral("la página «%1» sale de la carpeta de la guía").arg(quoted);
        }
        if (hasUnusableNameCharacter(pageFile)) {
            return QStringLiteral("la página «%1» lleva un salto de línea, un tabulador, otro "
                                  "carácter de control o una barra inversa, que no caben en el "
                                  "nombre de un archivo")
                .arg(visibleName(quoted));
        }
        // The two texts are simply joined, so the folder must end with '/'.
        if (!isInsideFolder(m_folder, m_folder + pageFile)) {
            return QStringLiteral("la página «%1» lleva fuera de la carpeta de la guía")
                .arg(quoted);
        }
        return QString();
    }

private:
    const QString& m_folder;
    const QSet<QString>& m_links;
};

} // namespace

// The option count is checked for parents as well as questions, and first, because
// correctLetterFault compares the letter with it.
QString questionRecordFault(const QuestionRecord& record) {
    QString fault = optionCountFault(record.optionCount);
    if (fault.isEmpty()) {
        fault = isParentLine(record) ? parentKindFault(record) : correctLetterFault(record);
    }
    return fault;
}

QString answerRecordFault(const AnswerRecord& answer) {
    if (!answer.lastAnswer.isEmpty() && letterIndex(answer.lastAnswer) < 0) {
        return QStringLiteral("la última respuesta «%1» no es una letra de la A a la E")
            .arg(quotedField(answer.lastAnswer));
    }
    if (!isAnswerHistory(answer.history)) {
        return QStringLiteral("el historial «%1» no es una lista de letras de la A a la E, cada "
                              "una seguida de una coma")
            .arg(quotedField(answer.history));
    }
    return QString();
}

// Group lines count from 1 and table entries from 0, hence each "- 1". The group's lines must
// already be known to lie within the table, as at() needs a valid index.
QString groupShapeFault(const GroupRecord& group, const QVector<QuestionRecord>& questions) {
    const bool headIsParent = isParentLine(questions.at(group.headLine - 1));
    if (headIsParent != (group.firstQuestionLine != group.headLine)) {
        return headIsParent ? QStringLiteral("el grupo %1, %2, %3 empieza con un padre y su "
                                             "primera pregunta no puede ser la línea %1")
                                  .arg(group.headLine)
                                  .arg(group.firstQuestionLine)
                                  .arg(group.lastLine)
                            : QStringLiteral("el grupo %1, %2, %3 empieza con una pregunta y su "
                                             "primera pregunta debe ser la línea %1")
                                  .arg(group.headLine)
                                  .arg(group.firstQuestionLine)
                                  .arg(group.lastLine);
    }
    // The head was judged above, so the search starts after it; a group of one line has nothing to
    // search.
    for (int line = group.headLine + 1; line <= group.lastLine; ++line) {
        if (isParentLine(questions.at(line - 1))) {
            return QStringLiteral("el padre de la línea %1 no encabeza su grupo %2, %3, %4")
                .arg(line)
                .arg(group.headLine)
                .arg(group.firstQuestionLine)
                .arg(group.lastLine);
        }
    }
    return QString();
}

Outcome<GuideFailure> checkPageNames(const GuideContents& guide, const QString& guideFolder,
                                     const QSet<QString>& links) {
    const PageNameCheck check(guideFolder, links);
    // The loop goes by the line count and not the table's size, since a table holds one blank
    // entry past its last line.
    for (int k = 0; k < guide.questionLineCount; ++k) {
        // A name whose characters the line before shares was checked with it already.
        const QString& name = guide.questions.at(k).pageFile;
        // Skipping is sound because the first fault ends the loop: the line before can only have
        // passed. Equal names stored apart are just checked again.
        if (k > 0 && sameCharacters(name, guide.questions.at(k - 1).pageFile)) {
            continue;
        }
        const QString fault = check.fault(name);
        if (!fault.isEmpty()) {
            return Failure<GuideFailure>{GuideFailure::UnsafePageName,
                                         QString::number(guide.firstQuestionLine + k), fault};
        }
    }
    return {};
}

} // namespace talvoro
