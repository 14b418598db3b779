/*
 * Writes the marked questions to a small text file beside a session and sets them again after a
 * resume. The writer numbers questions through sessionLines, since their order in the session file
 * can differ from their order in the model. The reader needs no such table, because a resumed
 * model is already in file order.
 */
#include "sessions/SessionMarks.h"

#include "platform/TextFile.h"
#include "sessions/SessionNames.h"

#include <QFile>
#include <QFileInfo>

namespace talvoro {

namespace {

const QString kHeader = QStringLiteral("Línea\tPágina");
const QString kLineEnd = QStringLiteral("\r\n");

// An index outside the table is ignored, so a child whose line is 0, giving index -1, changes
// nothing.
void setLine(QVector<int>& lines, int index, int line) {
    if (index >= 0 && index < lines.size()) {
        lines[index] = line;
    }
}

} // namespace

QString marksPath(const QString& sessionPath) {
    return sessionSidePath(sessionPath, QStringLiteral(".marcas"));
}

QVector<int> sessionLines(const ExamModel& model) {
    QVector<int> lines(model.questions.size(), 0);
    if (!model.hasParents) {
        const int count = qMin(int(model.questionLineCount), int(model.orderWithSons.size()));
        for (int k = 0; k < count; ++k) {
            setLine(lines, model.orderWithSons[k].index, model.orderWithSons[k].seq);
        }
        return lines;
    }
    const int count = qMin(int(tableCount(model.groups)), int(model.orderWithParents.size()));
    for (int k = 0; k < count; ++k) {
        // Lines in a slot are 1-based positions in the model: headLine 3 with headSeq 7 sets
        // lines[2] to 7. A slot without a head line is skipped together with its children.
        const GroupSlot& slot = model.orderWithParents[k];
        if (slot.headLine <= 0) {
            continue;
        }
        setLine(lines, slot.headLine - 1, slot.headSeq);
        const int children = qMin(int(slot.childCount), int(slot.children.size()));
        for (int j = 0; j < children; ++j) {
            setLine(lines, slot.children[j].line - 1, slot.children[j].seq);
        }
    }
    return lines;
}

Outcome<SessionFailure> saveMarks(const ExamModel& model, const QString& sessionPath) {
    const QString path = marksPath(sessionPath);
    removeAtomicWriteLeftovers(QFileInfo(path).path(), QStringLiteral("*.marcas"));
    const QVector<int> lines = sessionLines(model);
    QString text;
    const int count = qMin(model.answers.size(), lines.size());
    for (int i = 0; i < count; ++i) {
        if (model.answers[i].marked && lines[i] > 0) {
            text += QString::number(lines[i]) + QLatin1Char('\t') + model.questions[i].pageFile +
                    kLineEnd;
        }
    }
    // With nothing marked, success means that no marks file is left, whether there was none or it
    // was removed.
    const bool saved = text.isEmpty() ? !QFileInfo::exists(path) || QFile::remove(path)
                                      : writeTextAtomically(path, kHeader + kLineEnd + text).ok();
    if (!saved) {
        return SessionNotice{SessionFailure::MarksNotSaved, path};
    }
    return {};
}

Result<bool, SessionFailure> loadMarks(ExamModel& model, const QString& sessionPath) {
    const QString path = marksPath(sessionPath);
    if (!QFileInfo::exists(path)) {
        return false;
    }
    const SessionNotice damaged{SessionFailure::MarksDamaged, path};
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines || lines->isEmpty() || lines->first() != kHeader) {
        return damaged;
    }
    const int lineCount = storedQuestionLines(model);
    QVector<int> marked;
    for (int i = 1; i < lines->size(); ++i) {
        const QStringList fields = lines->at(i).split(QLatin1Char('\t'));
        bool numeric = false;
        // Line number 12 becomes index 11. Text that is no number converts to 0 and gives -1,
        // which the check below refuses.
        const int index = fields.value(0).toInt(&numeric) - 1;
        if (fields.size() != 2 || !numeric || index < 0 || index >= lineCount ||
            model.questions[index].kind != kKindQuestion ||
            model.questions[index].pageFile != fields[1]) {
            return damaged;
        }
        marked.append(index);
    }
    // Marks are set only after every line has passed, so a bad last line leaves the model
    // untouched.
    for (const int index : marked) {
        model.answers[index].marked = true;
    }
    return true;
}

} // namespace talvoro
