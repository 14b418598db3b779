#include "exam/SessionWriter.h"

#include "platform/MessagePort.h"
#include "platform/TextFile.h"
#include "platform/Windows1252Table.h"

#include <charconv>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace talvoro {

namespace {

// Appends to the file's bytes through a cursor, growing the array only when the room reserved
// ahead runs out; the array holds exactly what was written once this is gone.
class ByteCursor {
public:
    explicit ByteCursor(SessionFileText& file) : m_file(file), m_used(file.size()) {}
    ~ByteCursor() { m_file.resize(m_used); }
    ByteCursor(const ByteCursor&) = delete;
    ByteCursor& operator=(const ByteCursor&) = delete;

    qsizetype size() const { return m_used; }

    void append(char c) { *room(1) = c, m_used += 1; }
    void append(const char* bytes, qsizetype n) {
        std::memcpy(room(n), bytes, size_t(n));
        m_used += n;
    }
    void append(int value) {
        constexpr qsizetype kDigits = 11; // "-2147483648"
        char* at = room(kDigits);
        m_used += std::to_chars(at, at + kDigits, value).ptr - at;
    }
    void append(const QString& text) {
        char* out = room(text.size());
        for (const QChar ch : text) {
            *out++ = windows1252::fromUnicode(ch.unicode());
        }
        m_used += text.size();
    }

private:
    // Room for n bytes after the ones written.
    char* room(qsizetype n) {
        if (m_used + n > m_file.size()) {
            m_file.resize(qMax(m_used + n, qMax(m_file.capacity(), 2 * m_file.size())));
        }
        return m_file.data() + m_used;
    }

    SessionFileText& m_file;
    qsizetype m_used;
};

// One line of fields parted by tabs; its CR LF is added when the writer goes out of scope.
class LineWriter {
public:
    explicit LineWriter(ByteCursor& out) : m_out(out) {}
    // Continues a line whose first fields are written already.
    LineWriter(ByteCursor& out, int fieldsWritten) : m_out(out), m_fields(fieldsWritten) {}
    ~LineWriter() { m_out.append("\r\n", 2); }
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // A new field holding the value.
    template <class Value> LineWriter& operator<<(const Value& value) { return field().add(value); }

    // Starts the next field.
    LineWriter& field() {
        if (m_fields++ > 0) {
            m_out.append('\t');
        }
        return *this;
    }
    // Appends to the current field.
    template <class Value> LineWriter& add(const Value& value) {
        m_out.append(value);
        return *this;
    }

private:
    ByteCursor& m_out;
    int m_fields = 0;
};

// Column 13: the saved order when resuming, otherwise the positions placed for this session.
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

// Columns 2 to 13 of the question line of entry i, from the tab after its line number to its
// line end. Column 2 is the correct letter and the points, or for a parent head its kind in
// parentheses.
void writeQuestionColumns(const ExamModel& model, ByteCursor& out, int i, bool parentHead) {
    const QuestionRecord& question = model.questions[i];
    const AnswerRecord& answer = model.answers[i];
    LineWriter line(out, 1);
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

// A question line as it stands in the file: the entry it comes from and its line number.
struct LineInOrder {
    int index;
    int lineNumber;
    bool parentHead; // a parent item heading its group: column 2 is its kind
};

// Writes the question lines in the order given. The order is at random for a new session, and
// reading the records in that order would wait for memory at almost every field; so the columns
// of every line are encoded first in file order, where the records and their texts lie one after
// another, and the lines are then put together from those bytes.
void writeQuestionLines(const ExamModel& model, const QVector<LineInOrder>& lines,
                        SessionFileText& file) {
    // Each entry's columns as a question (even slot) and as a parent head (odd slot).
    struct Span {
        qsizetype begin = -1; // -1: not needed
        qsizetype end = -1;
    };
    const auto spanOf = [](const LineInOrder& line) { return 2 * line.index + line.parentHead; };
    QVector<Span> spans(
        2 * qMin(qMin(model.questions.size(), model.answers.size()), model.questionPages.size()));
    for (const LineInOrder& line : lines) {
        spans[spanOf(line)].begin = 0;
    }
    SessionFileText columns;
    columns.reserve(file.capacity() - file.size());
    {
        ByteCursor out(columns);
        for (int k = 0; k < spans.size(); ++k) {
            if (spans[k].begin == 0) {
                spans[k].begin = out.size();
                writeQuestionColumns(model, out, k / 2, k % 2 == 1);
                spans[k].end = out.size();
            }
        }
    }
    ByteCursor out(file);
    for (const LineInOrder& line : lines) {
        const Span& span = spans[spanOf(line)];
        out.append(line.lineNumber);
        out.append(columns.constData() + span.begin, span.end - span.begin);
    }
}

} // namespace

void writeGroupLines(const ExamModel& model, SessionFileText& file) {
    ByteCursor out(file);
    forEachFilledSlot(model, [&](const GroupSlot& slot) {
        const int first = headIsQuestion(slot) ? slot.headSeq : slot.headSeq + 1;
        LineWriter(out) << int(slot.headSeq) << first << int(slot.lastChildSeq);
    });
}

void writeQuestionLinesWithParents(const ExamModel& model, SessionFileText& file) {
    QVector<LineInOrder> lines;
    lines.reserve(model.questionLineCount);
    int n = 1;
    forEachFilledSlot(model, [&](const GroupSlot& slot) {
        const int head = slot.headLine - 1;
        if (isQuestionIndex(model, head)) {
            lines.append({head, n, !headIsQuestion(slot)});
        }
        ++n;
        const int children = qMin(int(slot.childCount), int(slot.children.size()));
        for (int j = 0; j < children; ++j) {
            const int child = slot.children[j].line - 1;
            if (isQuestionIndex(model, child)) {
                lines.append({child, n, false});
            }
            ++n;
        }
    });
    writeQuestionLines(model, lines, file);
}

void writeQuestionLinesWithSons(const ExamModel& model, SessionFileText& file) {
    const int count = qMin(int(model.questionLineCount), int(model.orderWithSons.size()));
    QVector<LineInOrder> lines;
    lines.reserve(count);
    for (int k = 0; k < count; ++k) {
        const int i = model.orderWithSons[k].index;
        if (isQuestionIndex(model, i)) {
            lines.append({i, k + 1, false});
        }
    }
    writeQuestionLines(model, lines, file);
}

SessionFileText sessionFileText(const ExamModel& model) {
    SessionFileText file;
    file.reserve(expectedSize(model));
    {
        ByteCursor out(file);
        LineWriter(out) << int(model.clockHours) << int(model.clockMinutes)
                        << int(model.clockSeconds);
        const int sections = tableCount(model.sections);
        LineWriter(out) << sections;
        for (int s = 0; s < sections; ++s) {
            LineWriter(out) << model.sections[s].name << int(model.sections[s].questionCount);
        }
        LineWriter(out) << int(tableCount(model.groups));
    }
    if (model.hasParents) {
        writeGroupLines(model, file);
    }
    {
        ByteCursor out(file);
        LineWriter(out) << int(model.questionLineCount);
    }
    if (model.hasParents) {
        writeQuestionLinesWithParents(model, file);
    } else {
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
