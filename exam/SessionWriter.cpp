#include "exam/SessionWriter.h"

#include "platform/MessagePort.h"
#include "platform/TextFile.h"
#include "platform/Windows1252Table.h"

#include <charconv>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace talvoro {

namespace {

// One line appended straight to the file's Windows-1252 bytes: fields are parted by tabs, and
// the line's CR LF is added when the writer goes out of scope.
class LineWriter {
public:
    explicit LineWriter(SessionFileText& file) : m_file(file) {}
    ~LineWriter() { m_file.append("\r\n", 2); }
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // A new field holding the value.
    template <class Value> LineWriter& operator<<(const Value& value) { return field().add(value); }

    // Starts the next field.
    LineWriter& field() {
        if (m_fields++ > 0) {
            m_file.append('\t');
        }
        return *this;
    }
    // Appends to the current field.
    LineWriter& add(int value) {
        char digits[12];
        const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        m_file.append(digits, end - digits);
        return *this;
    }
    LineWriter& add(char c) {
        m_file.append(c);
        return *this;
    }
    LineWriter& add(const QString& text) {
        const qsizetype at = m_file.size();
        m_file.resize(at + text.size());
        char* out = m_file.data() + at;
        for (const QChar ch : text) {
            *out++ = windows1252::fromUnicode(ch.unicode());
        }
        return *this;
    }

private:
    SessionFileText& m_file;
    int m_fields = 0;
};

// Column 12: the saved order when resuming, otherwise the positions placed for this session.
void writeOptionOrder(const ExamModel& model, int i, LineWriter& line) {
    if (model.resumingSession) {
        line << model.questions[i].optionOrder;
        return;
    }
    const QuestionPageRecord& page = model.questionPages[i];
    const int count = qBound(0, int(model.questions[i].optionCount), int(page.options.size()));
    line.field();
    for (int j = 0; j < count; ++j) {
        line.add(int(page.options[j].position));
    }
}

// The question line of entry i with the given line number; column 2 is the correct letter and
// the points, or for a parent head its kind in parentheses.
void writeQuestionLine(const ExamModel& model, SessionFileText& file, int i, int lineNumber,
                       bool parentHead) {
    const QuestionRecord& question = model.questions[i];
    const AnswerRecord& answer = model.answers[i];
    LineWriter line(file);
    line << lineNumber;
    line << question.pageFile;
    if (parentHead) {
        line.field().add('(').add(question.kind).add(')');
    } else {
        line.field().add(question.correctLetter).add('/').add(int(question.points));
    }
    line << int(question.points) << int(question.optionCount) << question.section
         << question.extraText << question.optionLetters << answer.lastAnswer
         << int(answer.pointsEarned) << answer.history << (answer.answered ? 1 : 0);
    writeOptionOrder(model, i, line);
}

// Room for the whole file, so that the text is built in one buffer.
qsizetype expectedSize(const ExamModel& model) {
    qsizetype size = 256;
    for (const SectionRecord& section : model.sections) {
        size += section.name.size() + 8;
    }
    size += qsizetype(model.groups.size()) * 20;
    const int count = qMin(model.questions.size(), model.answers.size());
    for (int i = 0; i < count; ++i) {
        const QuestionRecord& q = model.questions[i];
        const AnswerRecord& a = model.answers[i];
        size += q.pageFile.size() + q.correctLetter.size() + q.kind.size() + q.section.size() +
                q.extraText.size() + q.optionLetters.size() + q.optionOrder.size() +
                a.lastAnswer.size() + a.history.size() + 48;
    }
    return size;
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
        LineWriter(file) << int(slot.headSeq) << first << int(slot.lastChildSeq);
    });
}

void writeQuestionLinesWithParents(const ExamModel& model, SessionFileText& file) {
    int n = 1;
    forEachFilledSlot(model, [&](const GroupSlot& slot) {
        const int head = slot.headLine - 1;
        if (isQuestionIndex(model, head)) {
            writeQuestionLine(model, file, head, n, !headIsQuestion(slot));
        }
        ++n;
        const int children = qMin(int(slot.childCount), int(slot.children.size()));
        for (int j = 0; j < children; ++j) {
            const int child = slot.children[j].line - 1;
            if (isQuestionIndex(model, child)) {
                writeQuestionLine(model, file, child, n, false);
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
            writeQuestionLine(model, file, i, k + 1, false);
        }
    }
}

SessionFileText sessionFileText(const ExamModel& model) {
    SessionFileText file;
    file.reserve(expectedSize(model));
    LineWriter(file) << int(model.clockHours) << int(model.clockMinutes) << int(model.clockSeconds);
    const int sections = tableCount(model.sections);
    LineWriter(file) << sections;
    for (int s = 0; s < sections; ++s) {
        LineWriter(file) << model.sections[s].name << int(model.sections[s].questionCount);
    }
    LineWriter(file) << int(tableCount(model.groups));
    if (model.hasParents) {
        writeGroupLines(model, file);
        LineWriter(file) << int(model.questionLineCount);
        writeQuestionLinesWithParents(model, file);
    } else {
        LineWriter(file) << int(model.questionLineCount);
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
    if (writeBytesAtomically(path, sessionFileText(model))) {
        return true;
    }
    messages.inform(kSessionNotSavedMessage, QString(), MessageIcon::Warning);
    return false;
}

} // namespace talvoro
