#include "importer/AikenReader.h"

#include "importer/BankText.h"
#include "importer/HtmlText.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace talvoro {

namespace {

// An option is an upper-case letter, '.' or ')', optional blanks and its text ("A)uno" as well
// as "A) uno"). "ANSWER:" ends the question whatever follows it; in other cases it must be
// followed by a single letter.
const QRegularExpression kOption(QStringLiteral("^([A-Z])[.)]\\s*(.*)$"));
const QRegularExpression kAnswer(QStringLiteral("^ANSWER\\s*:(.*)$"));
const QRegularExpression kLetterAnswer(QStringLiteral("^ANSWER\\s*:\\s*([A-Z])$"),
                                       QRegularExpression::CaseInsensitiveOption);

// The value of the line when it is an answer line.
std::optional<QString> answerOf(const QString& line) {
    QRegularExpressionMatch match = kAnswer.match(line);
    if (!match.hasMatch()) {
        match = kLetterAnswer.match(line);
    }
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).trimmed();
}

struct AikenOption {
    QChar letter;
    QString text;
};

// One question as its lines come.
class AikenQuestion {
public:
    explicit AikenQuestion(qsizetype fieldLimit) : m_fieldLimit(fieldLimit) {}

    // Line numbers start at 1, so 0 can stand for no line yet.
    bool isEmpty() const { return m_firstLine == 0; }
    bool hasOptions() const { return !m_options.isEmpty(); }

    // A blank line before `line` parts paragraphs of the question text.
    void addLine(const QString& line, int lineNumber, bool afterBlank) {
        if (isEmpty()) {
            m_firstLine = lineNumber;
        }
        const QRegularExpressionMatch option = kOption.match(line);
        if (option.hasMatch()) {
            m_options.append({option.captured(1).at(0), option.captured(2)});
        } else if (m_options.isEmpty()) {
            const QString separator = afterBlank ? QStringLiteral("\n\n") : QStringLiteral("\n");
            append(m_stem, (m_stem.isEmpty() ? QString() : separator) + line);
        } else {
            append(m_options.last().text, QLatin1Char('\n') + line);
        }
    }

    // A line longer than any field may be: the question is skipped, its lines still read.
    void addOversizedLine(int lineNumber) {
        if (isEmpty()) {
            m_firstLine = lineNumber;
        }
        m_oversized = true;
    }

    // Offers the question with the answer given on line `answerLine` (none when the ANSWER line
    // is missing).
    void finish(const std::optional<QString>& given, int answerLine, const QString& file,
                BankReading& reading) {
        const QString answer = given.value_or(QString());
        if (m_oversized) {
            reading.skipOversized(file, m_firstLine);
        } else if (m_options.isEmpty()) {
            reading.skip(file, m_firstLine, QStringLiteral("no tiene opciones «A)» ni «A.»"));
        } else if (!given) {
            reading.skip(file, m_firstLine, QStringLiteral("no tiene línea «ANSWER:»"));
        } else if (answer.isEmpty()) {
            reading.skip(file, m_firstLine,
                         QStringLiteral("su línea «ANSWER:» (línea %1) no dice la respuesta")
                             .arg(answerLine));
        } else if (!isOptionLetter(answer)) {
            reading.skip(file, m_firstLine,
                         QStringLiteral("su respuesta «%1» (línea %2) no es la letra de ninguna de "
                                        "sus opciones")
                             .arg(answer)
                             .arg(answerLine));
        } else {
            BankQuestion question;
            question.stemHtml = plainTextToHtml(m_stem);
            question.file = file;
            question.line = m_firstLine;
            QVector<BankOption> options;
            for (const AikenOption& option : m_options) {
                options.append({plainTextToHtml(option.text),
                                option.letter == answer.at(0).toUpper() ? kFullWeight : 0,
                                QString()});
            }
            reading.offer(std::move(question), options);
        }
        *this = AikenQuestion(m_fieldLimit);
    }

private:
    // Adds to a field of the question, unless that makes it longer than a field may be.
    void append(QString& field, const QString& more) {
        if (field.size() + more.size() > m_fieldLimit) {
            m_oversized = true;
        } else if (!m_oversized) {
            field += more;
        }
    }

    bool isOptionLetter(const QString& answer) const {
        return answer.size() == 1 &&
               std::any_of(m_options.begin(), m_options.end(), [&](const AikenOption& o) {
                   return o.letter == answer.at(0).toUpper();
               });
    }

    QString m_stem;
    QVector<AikenOption> m_options;
    int m_firstLine = 0;
    qsizetype m_fieldLimit;
    bool m_oversized = false;
};

} // namespace

void readAiken(const QString& text, const QString& file, BankReading& reading) {
    const QList<QStringView> lines = bankLines(text);
    AikenQuestion question(reading.fieldLimit);
    bool afterBlank = false;
    for (int i = 0; i < lines.size() && !reading.stopped; ++i) {
        const QStringView view = lines.at(i).trimmed();
        if (view.size() > reading.fieldLimit) {
            question.addOversizedLine(i + 1);
            afterBlank = false;
            continue;
        }
        const QString line = view.toString();
        const std::optional<QString> answer = answerOf(line);
        if (line.isEmpty()) {
            afterBlank = true;
            continue;
        }
        if (answer) {
            if (question.isEmpty()) {
                reading.skip(file, i + 1,
                             QStringLiteral("la línea «ANSWER:» no sigue a ninguna pregunta"));
            } else {
                question.finish(answer, i + 1, file, reading);
            }
        } else {
            // After a blank line, text that is no option starts the next question.
            if (afterBlank && question.hasOptions() && !kOption.match(line).hasMatch()) {
                question.finish(std::nullopt, 0, file, reading);
            }
            question.addLine(line, i + 1, afterBlank);
        }
        afterBlank = false;
    }
    if (!question.isEmpty()) {
        question.finish(std::nullopt, 0, file, reading);
    }
}

} // namespace talvoro
