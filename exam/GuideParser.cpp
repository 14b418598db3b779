#include "exam/GuideParser.h"

#include "exam/DecimalField.h"
#include "exam/GuideChecks.h"
#include "exam/GuideMessages.h"
#include "exam/LineColumns.h"
#include "exam/Spaces.h"
#include "platform/Windows1252Table.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace talvoro {

namespace {

constexpr int kGuideColumns = 8;
constexpr int kSessionColumns = LineColumns::kWidest;
constexpr int kMin16 = std::numeric_limits<qint16>::min();
constexpr int kMax16 = std::numeric_limits<qint16>::max();

// The value of a field of one to five plain digits that fits 16 bits, or -1 for any other
// field. Nearly every number in a file is such a field: read here, without the general
// conversion's trims, sign and checks, it takes a fraction of the time.
Q_ALWAYS_INLINE int plainInt16(QByteArrayView field) {
    if (field.isEmpty() || field.size() > 5) {
        return -1;
    }
    int value = 0;
    for (const char byte : field) {
        const unsigned digit = unsigned(static_cast<unsigned char>(byte)) - unsigned('0');
        if (digit > 9) {
            return -1;
        }
        value = value * 10 + int(digit);
    }
    return value <= kMax16 ? value : -1;
}

// Any field as a signed 16-bit integer, or why it is not one; `what` names it in the reason.
Q_NEVER_INLINE bool readAnyInt16(QByteArrayView field, const QString& what, qint16& out,
                                 QString& fault) {
    const std::optional<qint64> read = decimalField(trimSpaces(field));
    if (!read) {
        fault = QStringLiteral("%1 («%2») no es un número entero").arg(what, quotedField(field));
        return false;
    }
    if (*read < kMin16 || *read > kMax16) {
        fault = QStringLiteral("%1 (%2) está fuera del intervalo de -32768 a 32767")
                    .arg(what, quotedField(trimSpaces(field)));
        return false;
    }
    out = qint16(*read);
    return true;
}

// The field read as a signed 16-bit integer into `out`; false with the reason in `fault` when it
// is none. Inlined, so that a plain field costs no call.
Q_ALWAYS_INLINE bool readInt16(QByteArrayView field, const QString& what, qint16& out,
                               QString& fault) {
    if (const int value = plainInt16(field); value >= 0) {
        out = qint16(value);
        return true;
    }
    return readAnyInt16(field, what, out, fault);
}

// Whether the field's bytes are exactly the ASCII text, compared in place.
template <qsizetype N> bool fieldIs(QByteArrayView field, const char (&text)[N]) {
    return field.size() == N - 1 && std::memcmp(field.data(), text, N - 1) == 0;
}

// Whether two fields hold the same bytes. The fields are short: compared in place a word at a
// time, the last word overlapping the one before, they cost less than through memcmp, whose
// set-up outweighs the comparing.
Q_ALWAYS_INLINE bool sameBytes(QByteArrayView a, QByteArrayView b) {
    const qsizetype n = a.size();
    if (n != b.size()) {
        return false;
    }
    const char* const x = a.data();
    const char* const y = b.data();
    const auto sameWord = [&](auto word, qsizetype at) {
        decltype(word) p;
        decltype(word) q;
        std::memcpy(&p, x + at, sizeof p);
        std::memcpy(&q, y + at, sizeof q);
        return p == q;
    };
    if (n >= 8) {
        for (qsizetype at = 0; at < n - 8; at += 8) {
            if (!sameWord(quint64(), at)) {
                return false;
            }
        }
        return sameWord(quint64(), n - 8);
    }
    if (n >= 4) {
        return sameWord(quint32(), 0) && sameWord(quint32(), n - 4);
    }
    for (qsizetype at = 0; at < n; ++at) {
        if (x[at] != y[at]) {
            return false;
        }
    }
    return true;
}

// The section names of the header, shared with the lines whose section column holds the same
// bytes. A resumed session lists its lines in the saved order, where neighbouring lines mostly
// differ in section, so nearly every line looks its section up: a small open-addressed table
// keyed by the field's size and last eight bytes costs a fraction of a general hash.
class SectionNames {
public:
    // Shares `name` with the fields holding `bytes`, which must outlive this; a later name of
    // the same bytes takes the place of the earlier one.
    void add(QByteArrayView bytes, const QString& name) {
        if (const int known = entryOf(bytes); known >= 0) {
            m_names[size_t(known)].name = name;
            return;
        }
        m_names.push_back({bytes, name});
        if (m_names.size() * 2 > m_slots.size()) {
            // Twice as many slots as names at least, so that a search soon ends at a free one.
            m_slots.assign(std::max<size_t>(16, m_slots.size() * 2), -1);
            for (int entry = 0; entry < int(m_names.size()); ++entry) {
                place(entry);
            }
        } else {
            place(int(m_names.size()) - 1);
        }
    }

    // The name whose bytes the field holds, or null for any other field.
    const QString* find(QByteArrayView field) const {
        const int entry = entryOf(field);
        return entry < 0 ? nullptr : &m_names[size_t(entry)].name;
    }

private:
    struct Name {
        QByteArrayView bytes;
        QString name;
    };

    size_t firstSlot(QByteArrayView bytes) const {
        const qsizetype n = bytes.size();
        quint64 last = 0;
        if (n > 0) {
            std::memcpy(&last, bytes.data() + std::max<qsizetype>(0, n - 8),
                        size_t(std::min<qsizetype>(n, 8)));
        }
        const quint64 mixed = (last ^ quint64(n) << 56) * 0x9E3779B97F4A7C15ull;
        return size_t(mixed >> 32) & (m_slots.size() - 1);
    }
    size_t nextSlot(size_t slot) const { return (slot + 1) & (m_slots.size() - 1); }

    // The index of the name of these bytes, or -1.
    int entryOf(QByteArrayView bytes) const {
        if (m_slots.empty()) {
            return -1;
        }
        for (size_t slot = firstSlot(bytes);; slot = nextSlot(slot)) {
            const int entry = m_slots[slot];
            if (entry < 0 || sameBytes(m_names[size_t(entry)].bytes, bytes)) {
                return entry;
            }
        }
    }

    void place(int entry) {
        size_t slot = firstSlot(m_names[size_t(entry)].bytes);
        while (m_slots[slot] >= 0) {
            slot = nextSlot(slot);
        }
        m_slots[slot] = entry;
    }

    std::vector<Name> m_names;
    std::vector<int> m_slots; // a power of two of them, each a name's index or -1 when free
};

// Short ASCII texts made once for the whole program, each found by a number its bytes give,
// which costs a fraction of a hashed lookup. Their copies refer to the characters kept here
// without counting references, so a line carrying one costs no atomic operation and no memory of
// its own. Never freed.
class KeyedTexts {
public:
    using KeyOf = int (*)(QByteArrayView field);

    // Every one of `texts` under the key its bytes give; keyOf gives keys below keyCount.
    KeyedTexts(const QStringList& texts, KeyOf keyOf, int keyCount)
        : m_chars(texts), m_byKey(size_t(keyCount)) {
        for (const QString& chars : m_chars) {
            m_byKey[size_t(keyOf(chars.toLatin1()))] =
                QString::fromRawData(chars.constData(), chars.size());
        }
    }

    // The text of a key, or null for the key of no text, -1.
    const QString* find(int key) const { return key < 0 ? nullptr : &m_byKey[size_t(key)]; }

private:
    const QStringList m_chars; // the characters the texts show, which nothing changes
    std::vector<QString> m_byKey;
};

// The option of a letter byte A to E, 0 to 4, or -1 for any other byte.
int letterOption(char byte) {
    const unsigned option = unsigned(static_cast<unsigned char>(byte)) - unsigned('A');
    return option < unsigned(kMaxOptions) ? int(option) : -1;
}

// An option order, one distinct digit 0 to 4 per option, as its digits read in base 5 after the
// keys of the shorter orders (the 5 orders of one digit, then the 25 of two and so on); -1 for
// any other field.
constexpr int kFirstOrderKeys[kMaxOptions + 2] = {0, 0, 5, 30, 155, 780, 3905};
Q_ALWAYS_INLINE int orderKey(QByteArrayView field) {
    const qsizetype n = field.size();
    if (n == 0 || n > kMaxOptions) {
        return -1;
    }
    int key = 0;
    unsigned seen = 0;
    for (const char byte : field) {
        const unsigned digit = unsigned(static_cast<unsigned char>(byte)) - unsigned('0');
        if (digit >= unsigned(kMaxOptions) || (seen & (1u << digit)) != 0) {
            return -1;
        }
        seen |= 1u << digit;
        key = key * kMaxOptions + int(digit);
    }
    return kFirstOrderKeys[n] + key;
}

// Every order that continues `prefix` with digits it lacks, added to `orders`.
void addOrdersAfter(const QString& prefix, QStringList& orders) {
    for (char16_t digit = u'0'; digit < u'0' + kMaxOptions; ++digit) {
        if (!prefix.contains(QChar(digit))) {
            // A text of its own: appending may move the list's entries, prefix among them.
            const QString order = prefix + QChar(digit);
            orders.append(order);
            addOrdersAfter(order, orders);
        }
    }
}

// Every option order of one to five options: every session line carries one.
const KeyedTexts& optionOrders() {
    static const KeyedTexts* const orders = [] {
        QStringList all;
        addOrdersAfter(QString(), all);
        return new KeyedTexts(all, orderKey, kFirstOrderKeys[kMaxOptions + 1]);
    }();
    return *orders;
}

// An answer history of one or two answers, "A," to "E,E,", as 0 to 29; -1 for any other field.
int historyKey(QByteArrayView field) {
    const qsizetype n = field.size();
    if ((n != 2 && n != 4) || field[1] != ',' || field[n - 1] != ',') {
        return -1;
    }
    const int first = letterOption(field[0]);
    const int second = n == 4 ? letterOption(field[2]) : 0;
    if (first < 0 || second < 0) {
        return -1;
    }
    return n == 2 ? first : kMaxOptions + first * kMaxOptions + second;
}

// Every answer history of one or two answers, as most answered lines of a session carry.
const KeyedTexts& answerHistories() {
    static const KeyedTexts* const histories = [] {
        QStringList all;
        for (char16_t first = u'A'; first <= u'E'; ++first) {
            const QString once = QString(QChar(first)) + QLatin1Char(',');
            all.append(once);
            for (char16_t second = u'A'; second <= u'E'; ++second) {
                all.append(once + QChar(second) + QLatin1Char(','));
            }
        }
        return new KeyedTexts(all, historyKey, kMaxOptions * (kMaxOptions + 1));
    }();
    return *histories;
}

// The option letters of one to five options, "A" to "ABCDE", as 0 to 4; -1 for any other field.
int letterSetKey(QByteArrayView field) {
    const qsizetype n = field.size();
    return n >= 1 && n <= kMaxOptions && std::memcmp(field.data(), "ABCDE", size_t(n)) == 0
               ? int(n - 1)
               : -1;
}

const KeyedTexts& optionLetterSets() {
    static const KeyedTexts* const sets = [] {
        QStringList all;
        for (int count = 1; count <= kMaxOptions; ++count) {
            all.append(QStringLiteral("ABCDE").first(count));
        }
        return new KeyedTexts(all, letterSetKey, kMaxOptions);
    }();
    return *sets;
}

// The letters A to E, each one text every field holding it shares, and the empty text that
// every empty field shares.
const QString kLetters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                            QStringLiteral("D"), QStringLiteral("E")};
const QString kNoText = QStringLiteral("");

// A letter A to E as one shared text; anything else as a text of its own. Inlined, so that a
// letter costs no call.
Q_ALWAYS_INLINE QString keptLetter(QByteArrayView field) {
    if (field.isEmpty()) {
        // No answer yet, as most lines of a session say.
        return kNoText;
    }
    const int option = field.size() == 1 ? letterOption(field.front()) : -1;
    return option >= 0 ? kLetters[option] : decodeWindows1252(field);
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

    // Reads the lines from now on into the tables of `guide`, sized beforehand, which keep
    // their place in memory while the reading lasts.
    void startTables(GuideContents& guide) {
        m_questions = guide.questions.data();
        m_answers = guide.answers.data();
    }

    // Fills the next entries of guide.questions (and, when resuming, guide.answers), adding the
    // line's points to totalPoints or marking hasParents. After a verdict other than Read the
    // entries may hold part of the line, and the file is to be turned down.
    LineOutcome read(GuideContents& guide, QByteArrayView line);

    // Shares a section's name with the lines whose section column holds the same bytes.
    void shareSectionName(QByteArrayView bytes, const QString& name) {
        m_sectionNames.add(bytes, name);
    }

private:
    // A field's text that no line before shares and no shared text holds: decoded on its own.
    Q_NEVER_INLINE QString decodedText(QByteArrayView field) { return m_decoded.decode(field); }

    // A column's text as the tables keep it: the line before's text when the field repeats
    // that line's bytes (the lines of one section mostly do), else the one empty text, else the
    // shared text `find` gives for the field, else a new one. Each byte decodes to a character no
    // other byte gives, so equal bytes are exactly equal texts. `last` is the column's bytes in
    // the line before and becomes these. Inlined, so that a repeated field costs no call.
    template <class Find>
    Q_ALWAYS_INLINE QString keptText(QByteArrayView field, QByteArrayView& last,
                                     const QString& before, Find find) {
        if (sameBytes(field, last)) {
            return before;
        }
        last = field;
        if (field.isEmpty()) {
            // As an unanswered question's history is.
            return kNoText;
        }
        const QString* const shared = find(field);
        return shared ? *shared : decodedText(field);
    }
    Q_ALWAYS_INLINE QString keptText(QByteArrayView field, QByteArrayView& last,
                                     const QString& before) {
        return keptText(field, last, before,
                        [](QByteArrayView) -> const QString* { return nullptr; });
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
    SectionNames m_sectionNames;
    DecodedTexts m_decoded; // the texts of the lines' own, decoded into shared blocks
    // The tables as plain arrays: an indexed write to a list checks for sharing each time.
    QuestionRecord* m_questions = nullptr;
    AnswerRecord* m_answers = nullptr;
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
    QuestionRecord& record = m_questions[index];
    // The line before's records, blank for the first line.
    static const QuestionRecord noQuestion;
    static const AnswerRecord noAnswer;
    const QuestionRecord& before = index > 0 ? m_questions[index - 1] : noQuestion;
    QString fault;
    if (!readInt16(columns.at(0), QStringLiteral("el número de la línea"), record.number, fault)) {
        return invalid(fault);
    }
    record.pageFile = keptText(trimSpaces(columns.at(1)), m_last.pageFile, before.pageFile);
    const QByteArrayView letterColumn = trimSpaces(columns.at(2));
    // A plain scan: the column is a letter or two, too short for a library search to pay.
    qsizetype slash = 0;
    while (slash < letterColumn.size() && letterColumn[slash] != '/') {
        ++slash;
    }
    record.correctLetter = keptLetter(trimSpaces(letterColumn.first(slash)));

    const QByteArrayView pointsColumn = trimSpaces(columns.at(3));
    const bool parentLine = pointsColumn.isEmpty() || fieldIs(pointsColumn, "0");
    if (parentLine) {
        // "(PadreT)" gives "PadreT"; questionRecordFault turns down any other kind.
        const QByteArrayView kind = letterColumn.size() > 2
                                        ? letterColumn.sliced(1, letterColumn.size() - 2)
                                        : QByteArrayView();
        record.kind = fieldIs(kind, "PadreT")   ? kKindParentText
                      : fieldIs(kind, "PadreI") ? kKindParentInstruction
                                                : decodeWindows1252(kind);
        guide.hasParents = true;
    } else {
        if (!readInt16(columns.at(3), QStringLiteral("los puntos"), record.points, fault)) {
            return invalid(fault);
        }
        // A copy moved in: the library's copy assignment is a call on every line.
        record.kind = QString(kKindQuestion);
        guide.totalPoints += record.points;
        if (guide.totalPoints < kMin16 || guide.totalPoints > kMax16) {
            return invalid(QStringLiteral("la suma de los puntos llega a %1 y pasa del límite "
                                          "de 32767")
                               .arg(guide.totalPoints));
        }
    }

    if (!readInt16(columns.at(4), QStringLiteral("el número de opciones"), record.optionCount,
                   fault)) {
        return invalid(fault);
    }
    record.section = keptText(columns.at(5), m_last.section, before.section,
                              [this](QByteArrayView field) { return m_sectionNames.find(field); });
    record.extraText = keptText(columns.at(6), m_last.extraText, before.extraText);
    record.optionLetters =
        keptText(columns.at(7), m_last.optionLetters, before.optionLetters,
                 [](QByteArrayView field) { return optionLetterSets().find(letterSetKey(field)); });
    // A fresh text rather than `fault` again, which would cost a move on every line.
    if (const QString recordFault = questionRecordFault(record); !recordFault.isEmpty()) {
        return invalid(recordFault);
    }
    if (!m_resuming) {
        ++m_index;
        return {};
    }

    AnswerRecord& answer = m_answers[index];
    const AnswerRecord& answerBefore = index > 0 ? m_answers[index - 1] : noAnswer;
    answer.lastAnswer = keptLetter(columns.at(8));
    if (!readInt16(columns.at(9), QStringLiteral("los puntos obtenidos"), answer.pointsEarned,
                   fault)) {
        return invalid(fault);
    }
    const QByteArrayView history = columns.at(10);
    answer.history =
        keptText(history, m_last.history, answerBefore.history,
                 [](QByteArrayView field) { return answerHistories().find(historyKey(field)); });
    answer.answered = !fieldIs(columns.at(11), "0");
    const QByteArrayView order = columns.at(12);
    const QString* sharedOrder = optionOrders().find(orderKey(order));
    if (order.size() != record.optionCount || (!order.isEmpty() && !sharedOrder)) {
        return invalid(QStringLiteral("el orden de opciones «%1» no tiene un dígito distinto "
                                      "de 0 a 4 por cada una de sus %2 opciones")
                           .arg(quotedField(order))
                           .arg(record.optionCount));
    }
    if (sharedOrder) {
        record.optionOrder = QString(*sharedOrder); // moved in, as the kind is
    }
    if (const QString answerFault = answerRecordFault(answer); !answerFault.isEmpty()) {
        return invalid(answerFault);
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

    GuideReadResult read() {
        if (readHeader() && readQuestionLines() && checkGroups()) {
            m_result.firstQuestionLine = m_firstQuestionLine;
            m_result.contents = std::move(m_guide);
        }
        return std::move(m_result);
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

    bool fail(int line, const QString& reason) {
        m_result.rejection = {line, reason};
        return false;
    }

    // The next header line cut into fields; `what` names the line should the file end first.
    bool nextHeaderLine(const QString& what, LineColumns& fields) {
        if (m_next >= m_end) {
            return fail(m_next + 1, QStringLiteral("el archivo termina antes de %1").arg(what));
        }
        fields = LineColumns(m_lines.at(m_next++));
        return true;
    }

    bool headerInt(const LineColumns& fields, int column, const QString& what, qint16& out) {
        if (column >= fields.size()) {
            return fail(m_next, QStringLiteral("falta %1").arg(what));
        }
        QString fault;
        return readInt16(fields.at(column), what, out, fault) || fail(m_next, fault);
    }

    bool headerCount(const LineColumns& fields, const QString& what, qint16& out) {
        if (!headerInt(fields, 0, what, out)) {
            return false;
        }
        return out >= 0 ||
               fail(
                   m_next,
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
        m_questionLines.startTables(m_guide);
        return true;
    }

    // Every question line is looked at: lines of the wrong column count turn the file down
    // together, with the first of them and how many there are; otherwise the first line that
    // cannot be read does, and then a file holding fewer lines than it declares.
    bool readQuestionLines() {
        const int expectedColumns = m_resuming ? kSessionColumns : kGuideColumns;
        m_firstQuestionLine = m_next + 1;
        int firstWrongLine = 0;
        int wrongLines = 0;
        std::optional<GuideRejection> unreadable;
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
                    unreadable = GuideRejection{m_next, tooManyLines()};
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
                unreadable = GuideRejection{m_next, outcome.reason};
                break;
            }
        }
        if (wrongLines > 0) {
            m_result.rejection = {firstWrongLine, wrongColumnsReason(expectedColumns, wrongLines),
                                  wrongLines};
            return false;
        }
        if (unreadable) {
            m_result.rejection = *unreadable;
            return false;
        }
        if (m_storedLines != m_guide.questionLineCount) {
            return fail(m_questionCountLine,
                        QStringLiteral("el archivo indica %1 líneas de preguntas y tiene %2")
                            .arg(m_guide.questionLineCount)
                            .arg(m_storedLines));
        }
        // An exam without a single item would open empty.
        return m_storedLines > 0 ||
               fail(m_questionCountLine, QStringLiteral("el archivo no tiene ninguna pregunta"));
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
                   fail(m_groupCountLine,
                        QStringLiteral("hay %1 grupos pero ninguna línea de padre")
                            .arg(tableCount(m_guide.groups)));
        }
        QVector<bool> covered(m_storedLines + 1, false);
        const QVector<GroupRecord>& groups = m_guide.groups;
        for (int g = 0; g < tableCount(groups); ++g) {
            const GroupRecord& group = groups.at(g);
            if (group.headLine < 1 || group.lastLine < group.headLine ||
                group.lastLine > m_storedLines) {
                return fail(m_firstGroupLine + g,
                            QStringLiteral("el grupo %1, %2, %3 no está dentro de las %4 líneas "
                                           "de preguntas")
                                .arg(group.headLine)
                                .arg(group.firstQuestionLine)
                                .arg(group.lastLine)
                                .arg(m_storedLines));
            }
            const QString shapeFault = groupShapeFault(group, m_guide.questions);
            if (!shapeFault.isEmpty()) {
                return fail(m_firstGroupLine + g, shapeFault);
            }
            for (int line = group.headLine; line <= group.lastLine; ++line) {
                if (covered[line]) {
                    return fail(
                        m_firstQuestionLine + line - 1,
                        QStringLiteral("la pregunta %1 pertenece a más de un grupo").arg(line));
                }
                covered[line] = true;
            }
        }
        for (int line = 1; line <= m_storedLines; ++line) {
            if (!covered[line]) {
                return fail(m_firstQuestionLine + line - 1,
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
    GuideReadResult m_result;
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

GuideReadResult readGuideLines(const ByteLines& lines, bool resuming) {
    return GuideReader(lines, resuming).read();
}

} // namespace talvoro
