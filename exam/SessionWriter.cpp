#include "exam/SessionWriter.h"

#include "platform/MessagePort.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace talvoro {

namespace {

void writeLine(SessionFileText& file, const QStringList& fields) {
    file += fields.join(QLatin1Char('\t'));
    file += QStringLiteral("\r\n");
}

QString number(qint16 value) {
    return QString::number(value);
}

// Column 12: the saved order when resuming, otherwise the positions placed for this session.
QString optionOrderColumn(const ExamModel& model, int i) {
    if (model.resumingSession) {
        return model.questions[i].optionOrder;
    }
    const QuestionPageRecord& page = model.questionPages[i];
    QString digits;
    const int count = qBound(0, int(model.questions[i].optionCount), int(page.options.size()));
    for (int j = 0; j < count; ++j) {
        digits += QString::number(page.options[j].position);
    }
    return digits;
}

QString answerColumn2(const QuestionRecord& question) {
    return question.correctLetter + QLatin1Char('/') + number(question.points);
}

// The question line of entry i with the given line number and column 2.
void writeQuestionLine(const ExamModel& model, SessionFileText& file, int i, int lineNumber,
                       const QString& column2) {
    const QuestionRecord& question = model.questions[i];
    const AnswerRecord& answer = model.answers[i];
    writeLine(file,
              {QString::number(lineNumber), question.pageFile, column2, number(question.points),
               number(question.optionCount), question.section, question.extraText,
               question.optionLetters, answer.lastAnswer, number(answer.pointsEarned),
               answer.history, answer.answered ? QStringLiteral("1") : QStringLiteral("0"),
               optionOrderColumn(model, i)});
}

bool headIsQuestion(const GroupSlot& slot) {
    return slot.firstQuestionLine == slot.headLine;
}

// Slots 0 to G - 1 that hold a group.
template <class Visit> void forEachFilledSlot(const ExamModel& model, Visit visit) {
    const int count = qMin(int(tableCount(model.groups)), int(model.orderWithParents.size()));
    for (int k = 0; k < count; ++k) {
        if (model.orderWithParents[k].headLine > 0) {
            visit(model.orderWithParents[k]);
        }
    }
}

bool isQuestionIndex(const ExamModel& model, int i) {
    return i >= 0 && i < model.questions.size() && i < model.answers.size() &&
           i < model.questionPages.size();
}

} // namespace

void writeGroupLines(const ExamModel& model, SessionFileText& file) {
    forEachFilledSlot(model, [&](const GroupSlot& slot) {
        const int first = headIsQuestion(slot) ? slot.headSeq : slot.headSeq + 1;
        writeLine(file, {number(slot.headSeq), QString::number(first), number(slot.lastChildSeq)});
    });
}

void writeQuestionLinesWithParents(const ExamModel& model, SessionFileText& file) {
    int n = 1;
    forEachFilledSlot(model, [&](const GroupSlot& slot) {
        const int head = slot.headLine - 1;
        if (isQuestionIndex(model, head)) {
            const QuestionRecord& question = model.questions[head];
            const QString column2 = headIsQuestion(slot)
                                        ? answerColumn2(question)
                                        : QLatin1Char('(') + question.kind + QLatin1Char(')');
            writeQuestionLine(model, file, head, n, column2);
        }
        ++n;
        const int children = qMin(int(slot.childCount), int(slot.children.size()));
        for (int j = 0; j < children; ++j) {
            const int child = slot.children[j].line - 1;
            if (isQuestionIndex(model, child)) {
                writeQuestionLine(model, file, child, n, answerColumn2(model.questions[child]));
            }
            ++n;
        }
    });
}

void writeQuestionLinesWithSons(const ExamModel& model, SessionFileText& file) {
    const int count = qMin(int(model.questionLineCount), int(model.orderWithSons.size()));
    for (int k = 0; k < count; ++k) {
        const int i = model.orderWithSons[k].index;
        if (isQuestionIndex(model, i)) {
            writeQuestionLine(model, file, i, k + 1, answerColumn2(model.questions[i]));
        }
    }
}

SessionFileText sessionFileText(const ExamModel& model) {
    SessionFileText file;
    writeLine(file,
              {number(model.clockHours), number(model.clockMinutes), number(model.clockSeconds)});
    const int sections = tableCount(model.sections);
    writeLine(file, {QString::number(sections)});
    for (int s = 0; s < sections; ++s) {
        writeLine(file, {model.sections[s].name, number(model.sections[s].questionCount)});
    }
    writeLine(file, {number(tableCount(model.groups))});
    if (model.hasParents) {
        writeGroupLines(model, file);
        writeLine(file, {number(model.questionLineCount)});
        writeQuestionLinesWithParents(model, file);
    } else {
        writeLine(file, {number(model.questionLineCount)});
        writeQuestionLinesWithSons(model, file);
    }
    return file;
}

void removeSessionLeftovers(const QString& guideFolder) {
    // The writer's temporary file is the session's name followed by a dot and six letters or
    // digits.
    static const QRegularExpression leftover(QStringLiteral("\\.kse\\.[A-Za-z0-9]{6}$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QDir folder(guideFolder);
    for (const QString& name : folder.entryList({QStringLiteral("*.kse.*")}, QDir::Files)) {
        if (leftover.match(name).hasMatch()) {
            QFile::remove(folder.filePath(name));
        }
    }
}

bool saveSession(const ExamModel& model, MessagePort& messages, const QString& name) {
    removeSessionLeftovers(model.guideFolder);
    const QString path = model.guideFolder + name + QStringLiteral(".kse");
    if (writeTextAtomically(path, sessionFileText(model))) {
        return true;
    }
    messages.inform(kSessionNotSavedMessage, QString(), MessageIcon::Warning);
    return false;
}

} // namespace talvoro
