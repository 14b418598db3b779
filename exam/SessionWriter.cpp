#include "exam/SessionWriter.h"

#include "platform/TextFile.h"
#include "platform/Windows1252Table.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace talvoro {

namespace {

const QString kSessionNameFilter = QStringLiteral("*.kse");

// The most bytes one number of the file takes: "-2147483648".
constexpr qsizetype kNumberBytes = 11;

// The decimal digits of the value at `out`, after a '-' when it is negative; returns their end.
char* writeLongNumber(int value, char* out) {
    unsigned rest = value < 0 ? 0u - unsigned(value) : unsigned(value);
    if (value < 0) {
        *out++ = '-';
    }
    int digits = 1;
    for (quint64 power = 10; power <= rest; power *= 10) {
        ++digits;
    }
    char* const end = out + digits;
    for (char* at = end; at != out; rest /= 10) {
        *--at = char('0' + rest % 10);
    }
    return end;
}

// The same, with the case of most numbers of the file (points, counts, flags, positions), one
// digit, written in place.
inline char* writeNumber(int value, char* out) {
    if (unsigned(value) < 10) {
        *out = char('0' + value);
        return out + 1;
    }
    return writeLongNumber(value, out);
}

// The bytes of one line at a position with room for all of them; each value goes in without a
// check of its own, which is what makes the writer fast: the room is asked once per line.
class LineBytes {
public:
    explicit LineBytes(char* at) : m_at(at) {}

    char* end() const { return m_at; }

    LineBytes& operator<<(char c) {
        *m_at++ = c;
        return *this;
    }
    LineBytes& operator<<(int value) {
        m_at = writeNumber(value, m_at);
        return *this;
    }
    LineBytes& operator<<(const QString& text) {
        m_at = windows1252::fromUtf16(QStringView(text).utf16(), size_t(text.size()), m_at);
        return *this;
    }
    LineBytes& append(const char* bytes, qsizetype n) {
        std::memcpy(m_at, bytes, size_t(n));
        m_at += n;
        return *this;
    }

private:
    char* m_at;
};

// Appends lines to the file's bytes, growing the array only when a line could overrun the room
// reserved ahead; the array holds exactly what was written once this is gone.
class ByteCursor {
public:
    explicit ByteCursor(SessionFileText& file) : m_file(file), m_used(file.size()) {}
    ~ByteCursor() { m_file.resize(m_used); }
    ByteCursor(const ByteCursor&) = delete;
    ByteCursor& operator=(const ByteCursor&) = delete;

    qsizetype size() const { return m_used; }

    // Writes at most `bound` bytes: write(LineBytes&) puts them in.
    template <class Write> void write(qsizetype bound, Write write) {
        if (m_used + bound > m_file.size()) {
            m_file.resize(qMax(m_used + bound, qMax(m_file.capacity(), 2 * m_file.size())));
        }
        char* const begin = m_file.data() + m_used;
        LineBytes bytes(begin);
        write(bytes);
        m_used += bytes.end() - begin;
    }
    // The same followed by CR LF, which `bound` leaves out.
    template <class Write> void line(qsizetype bound, Write write) {
        this->write(bound + 2, [&](LineBytes& bytes) {
            write(bytes);
            bytes << '\r' << '\n';
        });
    }

private:
    SessionFileText& m_file;
    qsizetype m_used;
};

// Column 13: the saved order when resuming, otherwise the positions placed for this session.
void writeOptionOrder(const ExamModel& model, int i, LineBytes& line) {
    if (model.resumingSession) {
        line << model.questions[i].optionOrder;
        return;
    }
    const QuestionPageRecord& page = model.questionPages[i];
    const int count = qBound(0, int(model.questions[i].optionCount), int(page.options.size()));
    for (int j = 0; j < count; ++j) {
        line << int(page.options[j].position);
    }
}

// Columns 2 to 13 of the question line of entry i, from the tab after its line number, without
// the line end. Column 2 is the correct letter and the points, or for a parent head its kind in
// parentheses.
void writeQuestionColumns(const ExamModel& model, ByteCursor& out, int i, bool parentHead) {
    const QuestionRecord& question = model.questions[i];
    const AnswerRecord& answer = model.answers[i];
    // Every character is one byte; the rest at its widest is twelve tabs, the slash or
    // parentheses of column 2, four numbers, the answered flag and six placed positions.
    const qsizetype bound =
        question.pageFile.size() + question.correctLetter.size() + question.kind.size() +
        question.section.size() + question.extraText.size() + question.optionLetters.size() +
        question.optionOrder.size() + answer.lastAnswer.size() + answer.history.size() + 12 + 2 +
        4 * kNumberBytes + 1 + 6 * kNumberBytes;
    out.write(bound, [&](LineBytes& line) {
        line << '\t' << question.pageFile << '\t';
        if (parentHead) {
            line << '(' << question.kind << ')';
        } else {
            line << question.correctLetter << '/' << int(question.points);
        }
        line << '\t' << int(question.points) << '\t' << int(question.optionCount) << '\t'
             << question.section << '\t' << question.extraText << '\t' << question.optionLetters
             << '\t' << answer.lastAnswer << '\t' << int(answer.pointsEarned) << '\t'
             << answer.history << '\t' << (answer.answered ? '1' : '0') << '\t';
        writeOptionOrder(model, i, line);
    });
}

// A line of numbers parted by tabs.
void writeNumbers(ByteCursor& out, std::initializer_list<int> numbers) {
    out.line(qsizetype(numbers.size()) * (kNumberBytes + 1), [&](LineBytes& line) {
        char separator = 0;
        for (const int number : numbers) {
            if (separator) {
                line << separator;
            }
            line << number;
            separator = '\t';
        }
    });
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

// The question lines of a guide with parents in display order: visit(index, lineNumber,
// parentHead) for each, parentHead when a parent item heads its group (column 2 is its kind).
template <class Visit> void forEachLineWithParents(const ExamModel& model, Visit visit) {
    int n = 1;
    forEachFilledSlot(model, [&](const GroupSlot& slot) {
        const int head = slot.headLine - 1;
        if (isQuestionIndex(model, head)) {
            visit(head, n, !headIsQuestion(slot));
        }
        ++n;
        const int children = qMin(int(slot.childCount), int(slot.children.size()));
        for (int j = 0; j < children; ++j) {
            const int child = slot.children[j].line - 1;
            if (isQuestionIndex(model, child)) {
                visit(child, n, false);
            }
            ++n;
        }
    });
}

// The same for a guide without parents.
template <class Visit> void forEachLineWithSons(const ExamModel& model, Visit visit) {
    const int count = qMin(int(model.questionLineCount), int(model.orderWithSons.size()));
    for (int k = 0; k < count; ++k) {
        const int i = model.orderWithSons[k].index;
        if (isQuestionIndex(model, i)) {
            visit(i, k + 1, false);
        }
    }
}

// Writes the question lines in the order forEachLine walks. The order is at random for a new
// session, and reading the records in that order would wait for memory at almost every field;
// so the columns of every line are encoded first in file order, where the records and their
// texts lie one after another, and the lines are then put together from those bytes.
template <class ForEachLine>
void writeQuestionLines(const ExamModel& model, ForEachLine forEachLine, SessionFileText& file) {
    // Each entry is written as a question (slot 2i) or as a parent head (2i + 1), on one display
    // line: lineOf[slot] (-1: none). A slot on more lines than one, which only a damaged order
    // gives, has its further lines in `repeated`.
    const int entries =
        qMin(qMin(model.questions.size(), model.answers.size()), model.questionPages.size());
    std::vector<int> lineOf(size_t(2 * entries), -1);
    std::vector<std::pair<int, int>> repeated; // slot, line
    int lineCount = 0;
    forEachLine([&](int i, int, bool parentHead) {
        const int slot = 2 * i + parentHead;
        if (lineOf[size_t(slot)] < 0) {
            lineOf[size_t(slot)] = lineCount;
        } else {
            repeated.emplace_back(slot, lineCount);
        }
        ++lineCount;
    });
    std::sort(repeated.begin(), repeated.end());

    // The columns of each display line within `columns`, kept by display line so that laying
    // the lines out reads them one after another.
    struct Span {
        qsizetype begin;
        qsizetype size;
    };
    std::vector<Span> spans(static_cast<size_t>(lineCount));
    SessionFileText columns;
    // About what a line of the generated and shipped guides takes; a longer one grows the array.
    columns.reserve(qsizetype(lineCount) * 96);
    {
        ByteCursor out(columns);
        auto more = repeated.cbegin();
        for (int slot = 0; slot < 2 * entries; ++slot) {
            if (lineOf[size_t(slot)] < 0) {
                continue;
            }
            const qsizetype begin = out.size();
            writeQuestionColumns(model, out, slot / 2, slot % 2 == 1);
            const Span span = {begin, out.size() - begin};
            spans[size_t(lineOf[size_t(slot)])] = span;
            for (; more != repeated.cend() && more->first == slot; ++more) {
                spans[size_t(more->second)] = span;
            }
        }
    }

    file.reserve(file.size() + columns.size() + qsizetype(lineCount) * (kNumberBytes + 2));
    ByteCursor out(file);
    size_t line = 0;
    forEachLine([&](int, int lineNumber, bool) {
        const Span span = spans[line++];
        out.line(kNumberBytes + span.size, [&](LineBytes& bytes) {
            bytes << lineNumber;
            bytes.append(columns.constData() + span.begin, span.size);
        });
    });
}

} // namespace

void writeGroupLines(const ExamModel& model, SessionFileText& file) {
    ByteCursor out(file);
    forEachFilledSlot(model, [&](const GroupSlot& slot) {
        const int first = headIsQuestion(slot) ? slot.headSeq : slot.headSeq + 1;
        writeNumbers(out, {slot.headSeq, first, slot.lastChildSeq});
    });
}

void writeQuestionLinesWithParents(const ExamModel& model, SessionFileText& file) {
    writeQuestionLines(
        model, [&](auto visit) { forEachLineWithParents(model, visit); }, file);
}

void writeQuestionLinesWithSons(const ExamModel& model, SessionFileText& file) {
    writeQuestionLines(
        model, [&](auto visit) { forEachLineWithSons(model, visit); }, file);
}

SessionFileText sessionFileText(const ExamModel& model) {
    SessionFileText file;
    {
        ByteCursor out(file);
        writeNumbers(out, {model.clockHours, model.clockMinutes, model.clockSeconds});
        const int sections = tableCount(model.sections);
        writeNumbers(out, {sections});
        for (int s = 0; s < sections; ++s) {
            const SectionRecord& section = model.sections[s];
            out.line(section.name.size() + 1 + kNumberBytes, [&](LineBytes& line) {
                line << section.name << '\t' << int(section.questionCount);
            });
        }
        writeNumbers(out, {tableCount(model.groups)});
    }
    if (model.hasParents) {
        writeGroupLines(model, file);
    }
    {
        ByteCursor out(file);
        writeNumbers(out, {model.questionLineCount});
    }
    if (model.hasParents) {
        writeQuestionLinesWithParents(model, file);
    } else {
        writeQuestionLinesWithSons(model, file);
    }
    return file;
}

bool isSessionLeftover(const QString& fileName) {
    return isAtomicWriteLeftover(fileName, kSessionNameFilter);
}

void removeSessionLeftovers(const QString& guideFolder) {
    removeAtomicWriteLeftovers(guideFolder, kSessionNameFilter);
}

Outcome<SessionWriteFailure> saveSession(const ExamModel& model, const QString& name) {
    removeSessionLeftovers(model.guideFolder);
    const QString path = model.guideFolder + name + QStringLiteral(".kse");
    if (!writeBytesAtomically(path, sessionFileText(model))) {
        return Failure<SessionWriteFailure>{SessionWriteFailure::Unwritable, path};
    }
    return {};
}

} // namespace talvoro
