#include "exam/GuideParser.h"

#include "exam/DecimalField.h"
#include "exam/ExamTexts.h"
#include "exam/GuideChecks.h"
#include "exam/LineColumns.h"
#include "exam/Spaces.h"
#include "platform/Windows1252Table.h"

#include <QByteArrayList>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace talvoro {

namespace {

constexpr int kGuideColumns = 8;
constexpr int kSessionColumns = LineColumns::kWidest;
constexpr int kMin16 = std::numeric_limits<qint16>::min();
constexpr int kMax16 = std::numeric_limits<qint16>::max();

// Reads the field as a signed 16-bit integer into `out`; false when it holds none. (A bool and
// an out value rather than an optional, which the compiler builds and reads back through memory
// at a cost that shows on every line.)
bool readInt16(QByteArrayView field, qint16& out) {
    // Nearly every number of a file is one to five plain digits.
    const auto isDigit = [](char byte) { return byte >= '0' && byte <= '9'; };
    if (!field.isEmpty() && field.size() <= 5 && std::all_of(field.begin(), field.end(), isDigit)) {
        int value = 0;
        for (const char digit : field) {
            value = value * 10 + (digit - '0');
        }
        if (value <= kMax16) {
            out = qint16(value);
            return true;
        }
    }
    const std::optional<qint64> read = decimalField(field);
    if (!read || *read < kMin16 || *read > kMax16) {
        return false;
    }
    out = qint16(*read);
    return true;
}

// Why a field that readInt16 turns down is no 16-bit integer; `what` names it.
QString int16Fault(QByteArrayView field, const QString& what) {
    if (!decimalField(field)) {
        return QStringLiteral("%1 («%2») no es un número entero").arg(what, quotedField(field));
    }
    return QStringLiteral("%1 (%2) está fuera del intervalo de -32768 a 32767")
        .arg(what, quotedField(trimSpaces(field)));
}

// Whether two fields hold the same bytes.
bool sameBytes(QByteArrayView a, QByteArrayView b) {
    // An empty view may have no bytes at all, which memcmp must not be given.
    return a.size() == b.size() &&
           (a.isEmpty() || std::memcmp(a.data(), b.data(), size_t(a.size())) == 0);
}

// Texts keyed by the Windows-1252 bytes they decode from.
using TextsByBytes = std::unordered_map<std::string_view, QString>;

std::string_view bytesOf(QByteArrayView field) {
    return {field.data(), size_t(field.size())};
}

// The short ASCII texts that most lines of a file carry, made once for the whole program so
// that the lines share them rather than holding a copy each: the option letter sets
// "A" to "ABCDE", every answer history of one or two answers and every option order.
const TextsByBytes& commonTexts() {
    static const QByteArrayList bytes = [] {
        QByteArrayList all;
        for (int count = 1; count <= kMaxOptions; ++count) {
            all.append(QByteArray("ABCDE", count));
        }
        for (char first = 'A'; first <= 'E'; ++first) {
            all.append(QByteArray(1, first) + ',');
            for (char second = 'A'; second <= 'E'; ++second) {
                all.append(QByteArray(1, first) + ',' + second + ',');
            }
        }
        // Every order of one to five distinct digits 0 to 4, grown a digit at a time.
        QByteArrayList shorter = {QByteArray()};
        for (int length = 1; length <= kMaxOptions; ++length) {
            QByteArrayList longer;
            for (const QByteArray& order : shorter) {
                for (char digit = '0'; digit < '0' + kMaxOptions; ++digit) {
                    if (!order.contains(digit)) {
                        longer.append(order + digit);
                    }
                }
            }
            all += longer;
            shorter = longer;
        }
        return all;
    }();
    // The texts refer to characters made once and never freed, so that a line carrying one
    // copies it without counting a reference.
    static const QStringList characters = [] {
        QStringList all;
        for (const QByteArray& text : bytes) {
            all.append(QString::fromLatin1(text));
        }
        return all;
    }();
    static const TextsByBytes texts = [] {
        TextsByBytes all;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            all.emplace(bytesOf(bytes[i]),
                        QString::fromRawData(characters[i].constData(), characters[i].size()));
        }
        return all;
    }();
    return texts;
}

// Whether the field is one letter A to E.
bool isLetter(QByteArrayView field) {
    return field.size() == 1 && field.front() >= 'A' && field.front() < 'A' + kMaxOptions;
}

// A field of one letter A to E as the one text of that letter every such field shares; any
// other field as a text of its own.
QString keptLetter(QByteArrayView field) {
    static const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                      QStringLiteral("D"), QStringLiteral("E")};
    return isLetter(field) ? letters[field.front() - 'A'] : decodeWindows1252(field);
}

// Whether the field is an option order: one distinct digit 0 to 4 per option.
bool isOptionOrder(QByteArrayView field) {
    bool seen[kMaxOptions] = {};
    for (const char byte : field) {
        const int digit = byte - '0';
        if (digit < 0 || digit >= kMaxOptions || seen[digit]) {
            return false;
        }
        seen[digit] = true;
    }
    return true;
}

// The text of a field: the shared one of its bytes when `shared` has them, else a new one.
QString sharedOrDecoded(QByteArrayView field, const TextsByBytes& shared) {
    if (!field.isEmpty()) {
        if (const auto found = shared.find(bytesOf(field)); found != shared.end()) {
            return found->second;
        }
    }
    return decodeWindows1252(field);
}

enum class LineVerdict {
    Read,             // the record is filled
    WrongColumnCount, // the line cannot be read at all
    Invalid,          // a field cannot be carried
};

struct LineOutcome {
    LineVerdict verdict = LineVerdict::Read;
    QString reason; // for Invalid
};

LineOutcome invalid(const QString& reason) {
    return {LineVerdict::Invalid, reason};
}

// Reads question lines one after the other into the tables, each line into the next entries;
// a field repeating the line before's shares its text.
class QuestionLineReader {
public:
    explicit QuestionLineReader(bool resuming) : m_resuming(resuming) {}

    // Fills the next entries of guide.questions (and, when resuming, guide.answers), adding the
    // line's points to totalPoints or marking hasParents. After a verdict other than Read the
    // entries may hold part of the line, and the file is to be turned down.
    LineOutcome read(GuideContents& guide, QByteArrayView line);

    // Shares a section's name with the lines whose section column holds the same bytes, which
    // must outlive the reading; a later name of the same bytes takes the place of the earlier.
    void shareSectionName(QByteArrayView bytes, const QString& name) {
        m_sectionNames.insert_or_assign(bytesOf(bytes), name);
    }

private:
    // A column's text as the tables keep it: the line before's text when the field repeats
    // that line's bytes (the lines of one section mostly do), else the shared text of its bytes,
    // else a new one. Each byte decodes to a character no other byte gives, so equal bytes are
    // exactly equal texts. `last` is the column's bytes in the line before and becomes these.
    static QString keptText(QByteArrayView field, QByteArrayView& last, const QString& before,
                            const TextsByBytes& shared) {
        if (sameBytes(field, last)) {
            return before;
        }
        last = field;
        return sharedOrDecoded(field, shared);
    }

    const bool m_resuming;
    // The bytes of the kept columns in the line read last, which the file's bytes outlive.
    struct {
        QByteArrayView pageFile;
        QByteArrayView section;
        QByteArrayView extraText;
        QByteArrayView optionLetters;
        QByteArrayView history;
    } m_last;
    TextsByBytes m_sectionNames; // the header's names, by their bytes in the file
    const TextsByBytes& m_commonTexts = commonTexts();
    const TextsByBytes m_noSharedTexts;
    int m_index = 0; // of the entries the next line fills
};

LineOutcome QuestionLineReader::read(GuideContents& guide, QByteArrayView line) {
    const LineColumns columns(line);
    if (columns.size() != (m_resuming ? kSessionColumns : kGuideColumns)) {
        return {LineVerdict::WrongColumnCount, QString()};
    }
    // The records are filled in place: a line that cannot be carried turns the whole file down,
    // so a record left half filled is never used.
    const int index = m_index;
    QuestionRecord& record = guide.questions[index];
    // The line before's records, blank for the first line.
    static const QuestionRecord noQuestion;
    static const AnswerRecord noAnswer;
    const QuestionRecord& before = index > 0 ? guide.questions[index - 1] : noQuestion;
    if (!readInt16(columns.at(0), record.number)) {
        return invalid(int16Fault(columns.at(0), QStringLiteral("el número de la línea")));
    }
    record.pageFile =
        keptText(trimSpaces(columns.at(1)), m_last.pageFile, before.pageFile, m_noSharedTexts);
    const QByteArrayView letterColumn = trimSpaces(columns.at(2));
    const auto slash = std::find(letterColumn.begin(), letterColumn.end(), '/');
    record.correctLetter = keptLetter(trimSpaces(QByteArrayView(letterColumn.begin(), slash)));

    const QByteArrayView pointsColumn = trimSpaces(columns.at(3));
    const bool parentLine = pointsColumn.isEmpty() || sameBytes(pointsColumn, "0");
    if (parentLine) {
        // "(PadreT)" gives "PadreT"; questionRecordFault turns down any other kind.
        const QByteArrayView kind = letterColumn.size() > 2
                                        ? letterColumn.sliced(1, letterColumn.size() - 2)
                                        : QByteArrayView();
        record.kind = sameBytes(kind, "PadreT")   ? kKindParentText
                      : sameBytes(kind, "PadreI") ? kKindParentInstruction
                                                  : decodeWindows1252(kind);
        guide.hasParents = true;
    } else {
        if (!readInt16(columns.at(3), record.points)) {
            return invalid(int16Fault(columns.at(3), QStringLiteral("los puntos")));
        }
        record.kind = kKindQuestion;
        guide.totalPoints += record.points;
        if (guide.totalPoints < kMin16 || guide.totalPoints > kMax16) {
            return invalid(QStringLiteral("la suma de los puntos llega a %1 y pasa del límite "
                                          "de 32767")
                               .arg(guide.totalPoints));
        }
    }

    if (!readInt16(columns.at(4), record.optionCount)) {
        return invalid(int16Fault(columns.at(4), QStringLiteral("el número de opciones")));
    }
    record.section = keptText(columns.at(5), m_last.section, before.section, m_sectionNames);
    record.extraText = keptText(columns.at(6), m_last.extraText, before.extraText, m_noSharedTexts);
    record.optionLetters =
        keptText(columns.at(7), m_last.optionLetters, before.optionLetters, m_commonTexts);
    if (const QString fault = questionRecordFault(record); !fault.isEmpty()) {
        return invalid(fault);
    }
    if (!m_resuming) {
        ++m_index;
        return {};
    }

    AnswerRecord& answer = guide.answers[index];
    const AnswerRecord& answerBefore = index > 0 ? guide.answers[index - 1] : noAnswer;
    // Earlier versions saved an answer file's letter with the blanks around it.
    const QByteArrayView lastAnswer = columns.at(8);
    answer.lastAnswer =
        keptLetter(isLetter(trimSpaces(lastAnswer)) ? trimSpaces(lastAnswer) : lastAnswer);
    if (!readInt16(columns.at(9), answer.pointsEarned)) {
        return invalid(int16Fault(columns.at(9), QStringLiteral("los puntos obtenidos")));
    }
    answer.history = keptText(columns.at(10), m_last.history, answerBefore.history, m_commonTexts);
    answer.answered = !sameBytes(columns.at(11), "0");
    const QByteArrayView order = columns.at(12);
    if (order.size() != record.optionCount || !isOptionOrder(order)) {
        return invalid(QStringLiteral("el orden de opciones «%1» no tiene un dígito distinto "
                                      "de 0 a 4 por cada una de sus %2 opciones")
                           .arg(quotedField(order))
                           .arg(record.optionCount));
    }
    if (!order.isEmpty()) {
        record.optionOrder = sharedOrDecoded(order, m_commonTexts);
    }
    if (const QString fault = answerRecordFault(answer); !fault.isEmpty()) {
        return invalid(fault);
    }
    ++m_index;
    return {};
}

// Reads the seven blocks in order; the first fault ends the reading.
class GuideReader {
public:
    GuideReader(const ByteLines& lines, bool resuming)
        : m_lines(lines), m_end(endOfContent(lines)), m_resuming(resuming),
          m_questionLines(resuming) {}

    Result<GuideContents, GuideFailure> read() {
        if (!readHeader() || !readQuestionLines() || !checkGroups()) {
            return m_failure;
        }
        m_guide.firstQuestionLine = m_firstQuestionLine;
        return std::move(m_guide);
    }

private:
    // Trailing lines that are empty or blank are no part of the file's content. Blank are the
    // characters QString::trimmed takes away.
    static int endOfContent(const ByteLines& lines) {
        const auto isBlank = [](QByteArrayView line) {
            return std::all_of(line.begin(), line.end(), [](char byte) {
                return QChar::isSpace(windows1252::toUnicode(static_cast<unsigned char>(byte)));
            });
        };
        int end = lines.size();
        while (end > 0 && isBlank(lines.at(end - 1))) {
            --end;
        }
        return end;
    }

    static Failure<GuideFailure> rejection(GuideFailure kind, int line, const QString& reason) {
        return {kind, QString::number(line), reason};
    }

    bool fail(GuideFailure kind, int line, const QString& reason) {
        m_failure = rejection(kind, line, reason);
        return false;
    }

    // The next header line cut into fields; `what` names the line should the file end first.
    bool nextHeaderLine(const QString& what, LineColumns& fields) {
        if (m_next >= m_end) {
            return fail(GuideFailure::EndsEarly, m_next + 1,
                        QStringLiteral("el archivo termina antes de %1").arg(what));
        }
        fields = LineColumns(m_lines.at(m_next++));
        return true;
    }

    bool headerInt(const LineColumns& fields, int column, const QString& what, qint16& out) {
        if (column >= fields.size()) {
            return fail(GuideFailure::BadHeaderField, m_next, QStringLiteral("falta %1").arg(what));
        }
        return readInt16(fields.at(column), out) ||
               fail(GuideFailure::BadHeaderField, m_next, int16Fault(fields.at(column), what));
    }

    bool headerCount(const LineColumns& fields, const QString& what, qint16& out) {
        if (!headerInt(fields, 0, what, out)) {
            return false;
        }
        return out >= 0 ||
               fail(
                   GuideFailure::BadHeaderField, m_next,
                   QStringLiteral("%1 (%2) no puede ser negativo").arg(what, QString::number(out)));
    }

    bool readHeader() {
        LineColumns fields;
        if (!nextHeaderLine(QStringLiteral("la línea del reloj"), fields) ||
            !headerInt(fields, 0, QStringLiteral("las horas del reloj"), m_guide.clockHours) ||
            !headerInt(fields, 1, QStringLiteral("los minutos del reloj"), m_guide.clockMinutes) ||
            !headerInt(fields, 2, QStringLiteral("los segundos del reloj"), m_guide.clockSeconds)) {
            return false;
        }
        qint16 sectionCount = 0;
        if (!nextHeaderLine(QStringLiteral("el número de secciones"), fields) ||
            !headerCount(fields, QStringLiteral("el número de secciones"), sectionCount)) {
            return false;
        }
        sizeTable(m_guide.sections, sectionCount);
        for (int f = 0; f < sectionCount; ++f) {
            SectionRecord& section = m_guide.sections[f];
            if (!nextHeaderLine(QStringLiteral("la línea de la sección %1").arg(f + 1), fields) ||
                !headerInt(fields, 1, QStringLiteral("el número de preguntas de la sección"),
                           section.questionCount)) {
                return false;
            }
            section.name = decodeWindows1252(fields.at(0));
            m_questionLines.shareSectionName(fields.at(0), section.name);
        }
        qint16 groupCount = 0;
        if (!nextHeaderLine(QStringLiteral("el número de grupos"), fields) ||
            !headerCount(fields, QStringLiteral("el número de grupos"), groupCount)) {
            return false;
        }
        m_groupCountLine = m_next;
        m_firstGroupLine = m_next + 1;
        sizeTable(m_guide.groups, groupCount);
        for (int g = 0; g < groupCount; ++g) {
            qint16 head = 0;
            qint16 first = 0;
            qint16 last = 0;
            if (!nextHeaderLine(QStringLiteral("la línea del grupo %1").arg(g + 1), fields) ||
                !headerInt(fields, 0, QStringLiteral("la línea inicial del grupo"), head) ||
                !headerInt(fields, 1, QStringLiteral("la primera pregunta del grupo"), first) ||
                !headerInt(fields, 2, QStringLiteral("la última línea del grupo"), last)) {
                return false;
            }
            setGroup(m_guide.groups, g, head, first, last);
        }
        m_questionCountLine = m_next + 1;
        if (!nextHeaderLine(QStringLiteral("el número de líneas de preguntas"), fields) ||
            !headerCount(fields, QStringLiteral("el número de líneas de preguntas"),
                         m_guide.questionLineCount)) {
            return false;
        }
        sizeTable(m_guide.questions, m_guide.questionLineCount);
        sizeTable(m_guide.answers, m_guide.questionLineCount);
        return true;
    }

    // Every question line is looked at: lines of the wrong column count turn the file down
    // together, with the first of them and how many there are; otherwise the first line that
    // cannot be read does, or one past the count the file declares.
    bool readQuestionLines() {
        const int expectedColumns = m_resuming ? kSessionColumns : kGuideColumns;
        m_firstQuestionLine = m_next + 1;
        int firstWrongLine = 0;
        int wrongLines = 0;
        std::optional<Failure<GuideFailure>> unreadable;
        const auto noteWrongColumns = [&] {
            firstWrongLine = wrongLines++ == 0 ? m_next : firstWrongLine;
        };
        for (int k = 0; m_next < m_end; ++k) {
            const QByteArrayView line = m_lines.at(m_next++);
            if (unreadable || wrongLines > 0 || k >= m_guide.questionLineCount) {
                // Past a fault or past the declared count, a line is only looked at.
                if (LineColumns(line).size() != expectedColumns) {
                    noteWrongColumns();
                } else if (!unreadable && wrongLines == 0) {
                    unreadable = rejection(GuideFailure::TooManyQuestions, m_next, tooManyLines());
                }
                continue;
            }
            const LineOutcome outcome = m_questionLines.read(m_guide, line);
            switch (outcome.verdict) {
            case LineVerdict::Read:
                m_storedLines = k + 1;
                attributeToSection(m_guide.questions.at(k).kind);
                break;
            case LineVerdict::WrongColumnCount:
                noteWrongColumns();
                break;
            case LineVerdict::Invalid:
                unreadable = rejection(GuideFailure::BadQuestionLine, m_next, outcome.reason);
                break;
            }
        }
        if (wrongLines > 0) {
            return fail(GuideFailure::WrongColumnCount, firstWrongLine,
                        wrongColumnsReason(expectedColumns, wrongLines));
        }
        if (unreadable) {
            m_failure = *unreadable;
            return false;
        }
        // An exam without a single item would open empty.
        if (m_storedLines == 0) {
            return fail(GuideFailure::NoQuestions, m_questionCountLine,
                        QStringLiteral("el archivo no tiene ninguna pregunta"));
        }
        // A count above the lines the file holds is allowed: the exam has the lines held.
        m_guide.questionLineCount = qint16(m_storedLines);
        m_guide.questions.resize(m_storedLines + 1);
        m_guide.answers.resize(m_storedLines + 1);
        return true;
    }

    QString tooManyLines() const {
        return QStringLiteral("hay más líneas de preguntas que las %1 que indica el archivo")
            .arg(m_guide.questionLineCount);
    }

    static QString wrongColumnsReason(int expectedColumns, int wrongLines) {
        const QString first = QStringLiteral("no tiene las %1 columnas de una línea de preguntas")
                                  .arg(expectedColumns);
        return wrongLines == 1
                   ? first + QStringLiteral(", y es la única así")
                   : first +
                         QStringLiteral(", como otras %1 líneas del archivo").arg(wrongLines - 1);
    }

    // Counts answerable lines against the section counts: a section ends with its last
    // answerable line, and the parent lines before it belong to it.
    void attributeToSection(const QString& kind) {
        const bool answerable = kind != kKindParentText && kind != kKindParentInstruction;
        SectionRecord& section = m_guide.sections[m_section];
        if (answerable && section.questionCount == m_answerableInSection) {
            section.lineCount = m_linesInSection;
            ++m_section;
            m_answerableInSection = 1;
            m_linesInSection = 1;
            return;
        }
        ++m_linesInSection;
        if (answerable) {
            ++m_answerableInSection;
        }
    }

    // With parent items every question line belongs to exactly one group.
    bool checkGroups() {
        if (!m_guide.hasParents) {
            return tableCount(m_guide.groups) == 0 ||
                   fail(GuideFailure::BadGroups, m_groupCountLine,
                        QStringLiteral("hay %1 grupos pero ninguna línea de padre")
                            .arg(tableCount(m_guide.groups)));
        }
        QVector<bool> covered(m_storedLines + 1, false);
        const QVector<GroupRecord>& groups = m_guide.groups;
        for (int g = 0; g < tableCount(groups); ++g) {
            const GroupRecord& group = groups.at(g);
            if (group.headLine < 1 || group.lastLine < group.headLine ||
                group.lastLine > m_storedLines) {
                return fail(GuideFailure::BadGroups, m_firstGroupLine + g,
                            QStringLiteral("el grupo %1, %2, %3 no está dentro de las %4 líneas "
                                           "de preguntas")
                                .arg(group.headLine)
                                .arg(group.firstQuestionLine)
                                .arg(group.lastLine)
                                .arg(m_storedLines));
            }
            const QString shapeFault = groupShapeFault(group, m_guide.questions);
            if (!shapeFault.isEmpty()) {
                return fail(GuideFailure::BadGroups, m_firstGroupLine + g, shapeFault);
            }
            for (int line = group.headLine; line <= group.lastLine; ++line) {
                if (covered[line]) {
                    return fail(
                        GuideFailure::BadGroups, m_firstQuestionLine + line - 1,
                        QStringLiteral("la pregunta %1 pertenece a más de un grupo").arg(line));
                }
                covered[line] = true;
            }
        }
        for (int line = 1; line <= m_storedLines; ++line) {
            if (!covered[line]) {
                return fail(GuideFailure::BadGroups, m_firstQuestionLine + line - 1,
                            QStringLiteral("la pregunta %1 no pertenece a ningún grupo").arg(line));
            }
        }
        return true;
    }

    const ByteLines& m_lines;
    const int m_end; // index after the last line of content
    const bool m_resuming;
    QuestionLineReader m_questionLines;
    GuideContents m_guide;
    Failure<GuideFailure> m_failure;
    int m_next = 0;              // index of the next line to read
    int m_groupCountLine = 0;    // file line (1-based) of the group count
    int m_firstGroupLine = 0;    // file line (1-based) of the first group line
    int m_questionCountLine = 0; // file line (1-based) of the question count
    int m_firstQuestionLine = 0; // file line (1-based) of the first question line
    int m_storedLines = 0;       // question lines read into the tables
    int m_section = 0;
    int m_answerableInSection = 1;
    int m_linesInSection = 1;
};

} // namespace

void setGroup(QVector<GroupRecord>& table, int index, qint16 a, qint16 b, qint16 c) {
    table[index] = {a, b, c};
}

void initQuestionPages(QVector<QuestionPageRecord>& table, int n) {
    sizeTable(table, n);
}

Result<GuideContents, GuideFailure> readGuideLines(const ByteLines& lines, bool resuming) {
    return GuideReader(lines, resuming).read();
}

} // namespace talvoro
