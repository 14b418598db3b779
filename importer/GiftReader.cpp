/*
 * Reads GIFT in two stages. readGift cuts the text into chunks at blank lines, and GiftChunkReader
 * takes each one apart: category, title, format, stem and answer block. Text stays escaped until
 * its limits have been found, because an escaped brace or marker must not count as syntax. One
 * reader serves the whole file, since a category holds for the questions after it. Every question
 * ends in BankReading::offer or in a skip with a reason.
 */
#include "importer/GiftReader.h"

#include "importer/BankText.h"
#include "importer/HtmlText.h"

#include <QRegularExpression>
#include <algorithm>

namespace talvoro {

namespace {

// The first unescaped occurrence of `text` at or after `from`, or -1.
qsizetype findUnescaped(const QString& source, const QString& text, qsizetype from = 0) {
    for (qsizetype i = from; i < source.size(); ++i) {
        if (source.at(i) == u'\\') {
            // Steps over the character after the backslash, so "\}" is never taken for a closing
            // brace.
            ++i;
        } else if (QStringView(source).mid(i).startsWith(text)) {
            return i;
        }
    }
    return -1;
}

QString unescaped(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(++i);
        if (next == u'n') {
            out += u'\n';
        } else if (QStringLiteral("~=#{}:\\").contains(next)) {
            out += next;
        } else {
            // An unknown escape keeps its backslash, so "\alpha" in a formula survives.
            out += c;
            out += next;
        }
    }
    return out;
}

enum class TextFormat { Html, Plain };

struct GiftAnswer {
    bool right = false;
    QString text; // still escaped
};

// Cuts an answer block into its answers at every unescaped '=' or '~', dropping feedback.
QVector<GiftAnswer> answersOf(const QString& block) {
    // Matches a leading weight such as "%50%" or "%-33,3%", with a point or a comma for decimals.
    static const QRegularExpression kWeight(QStringLiteral("^\\s*%(-?\\d+(?:[.,]\\d+)?)%"));
    QVector<GiftAnswer> answers;
    for (qsizetype i = 0; i < block.size(); ++i) {
        const QChar c = block.at(i);
        if (c == u'\\') {
            if (!answers.isEmpty()) {
                // Both characters are copied unchanged, so the search for "#" below can still tell
                // an escaped one. Text before the first marker belongs to no answer and is
                // dropped.
                answers.last().text += block.mid(i, 2);
            }
            ++i;
        } else if (c == u'=' || c == u'~') {
            answers.append({c == u'=', QString()});
        } else if (!answers.isEmpty()) {
            answers.last().text += c;
        }
    }
    for (GiftAnswer& answer : answers) {
        // Everything from the first unescaped "#" is feedback, for which the guide has no place.
        const qsizetype feedback = findUnescaped(answer.text, QStringLiteral("#"));
        if (feedback >= 0) {
            answer.text.truncate(feedback);
        }
        const QRegularExpressionMatch weight = kWeight.match(answer.text);
        if (weight.hasMatch()) {
            answer.right = weight.captured(1).replace(u',', u'.').toDouble() > 0;
            answer.text.remove(0, weight.capturedLength(0));
        }
        answer.text = answer.text.trimmed();
    }
    return answers;
}

// Keeps the current section from one chunk to the next, while the line and text format are set
// anew for each question. The order of the chunks therefore matters.
class GiftChunkReader {
public:
    GiftChunkReader(const QString& file, const QString& folder, BankReading& reading,
                    BankPictures& pictures)
        : m_file(file), m_folder(folder), m_reading(reading), m_pictures(pictures) {}

    // One question, or a category line, starting at file line `line`.
    void read(QString chunk, int line) {
        m_line = line;
        if (chunk.startsWith(QStringLiteral("$CATEGORY:"))) {
            const qsizetype end = chunk.indexOf(u'\n');
            // 10 is the length of "$CATEGORY:". With no line break in the chunk, -1 takes all the
            // rest.
            m_section = categorySection(chunk.mid(10, end < 0 ? -1 : end - 10));
            if (end < 0) {
                return;
            }
            // A question may follow its category line without a blank line between them; it is
            // then read on from the next line.
            chunk = chunk.mid(end + 1).trimmed();
            ++m_line;
        }
        BankQuestion question;
        question.section = m_section;
        question.file = m_file;
        question.line = m_line;
        if (chunk.startsWith(QStringLiteral("::"))) {
            // The search starts at 2 to pass the opening "::".
            const qsizetype end = findUnescaped(chunk, QStringLiteral("::"), 2);
            if (end < 0) {
                return skip(QStringLiteral("su título no se cierra con «::»"));
            }
            question.title = unescaped(chunk.mid(2, end - 2)).trimmed();
            chunk = chunk.mid(end + 2).trimmed();
        }
        // Reset for each question, as the field would otherwise keep the format of the one before.
        m_format = TextFormat::Plain;
        static const QRegularExpression kFormat(
            QStringLiteral("^\\[(html|markdown|plain|moodle)\\]"));
        const QRegularExpressionMatch format = kFormat.match(chunk);
        if (format.hasMatch()) {
            // Markdown and Moodle markup are treated as plain text, so their signs appear as
            // typed.
            m_format = format.captured(1) == u"html" ? TextFormat::Html : TextFormat::Plain;
            chunk.remove(0, format.capturedLength(0));
        }
        const qsizetype open = findUnescaped(chunk, QStringLiteral("{"));
        if (open < 0) {
            return skip(unfitReason(UnfitKind::Description));
        }
        const qsizetype close = findUnescaped(chunk, QStringLiteral("}"), open + 1);
        if (close < 0) {
            return skip(QStringLiteral("falta la llave «}» que cierra sus respuestas"));
        }
        const QString before = chunk.left(open).trimmed();
        const QString after = chunk.mid(close + 1).trimmed();
        // Text after the answers makes this a gap in a sentence: "Roma está en {=Italia ~Grecia}
        // hoy" becomes "Roma está en _____ hoy".
        question.stemHtml =
            after.isEmpty() ? html(before) : html(before + QStringLiteral(" _____ ") + after);
        readAnswers(std::move(question), chunk.mid(open + 1, close - open - 1));
    }

private:
    void skip(const QString& why) { m_reading.skip(m_file, m_line, why); }

    // Serves stems and options alike, in the format set by the current question. Pictures are
    // looked for only in HTML text; a problem with one becomes a warning and does not stop the
    // question.
    QString html(const QString& giftText) {
        const QString text = unescaped(giftText).trimmed();
        if (m_format == TextFormat::Plain) {
            return plainTextToHtml(text);
        }
        QStringList problems;
        const QString taken = takeFolderPictures(text, m_folder, m_pictures, problems);
        for (const QString& problem : problems) {
            m_reading.warn(m_file, m_line, problem);
        }
        return taken;
    }

    // Recognises the kind of question from the answer block alone. The special forms are tested
    // first, since they lack the "=" and "~" that answersOf cuts at.
    void readAnswers(BankQuestion question, const QString& block) {
        // Feedback may follow the value and run over several lines, so the dot must match line
        // breaks too.
        static const QRegularExpression kTrueFalse(
            QStringLiteral("^(T|F|TRUE|FALSE)\\s*(#.*)?$"),
            QRegularExpression::CaseInsensitiveOption |
                QRegularExpression::DotMatchesEverythingOption);
        const QString trimmed = block.trimmed();
        const QRegularExpressionMatch trueFalse = kTrueFalse.match(trimmed);
        if (trimmed.isEmpty()) {
            return skip(unfitReason(UnfitKind::Essay));
        }
        if (trimmed.startsWith(u'#')) {
            return skip(unfitReason(UnfitKind::Numerical));
        }
        if (trueFalse.hasMatch()) {
            const bool isTrue = trueFalse.captured(1).at(0).toUpper() == u'T';
            // The block names only which statement is right, so both options are made here, the
            // true one first.
            return m_reading.offer(std::move(question),
                                   {{QStringLiteral("<p>Verdadero</p>"), isTrue},
                                    {QStringLiteral("<p>Falso</p>"), !isTrue}});
        }
        const QVector<GiftAnswer> answers = answersOf(block);
        if (answers.isEmpty()) {
            return skip(QStringLiteral("sus respuestas no empiezan con «=» ni con «~»"));
        }
        // Without a wrong answer marked by '~' every answer is one to type in or to pair.
        if (findUnescaped(block, QStringLiteral("~")) < 0) {
            // If every answer has an arrow, as in "=España -> Madrid =Francia -> París", the
            // question is one of matching; a single answer without one makes it short answer.
            const bool pairs = std::all_of(answers.begin(), answers.end(), [](const GiftAnswer& a) {
                return a.text.contains(QStringLiteral("->"));
            });
            return skip(unfitReason(pairs ? UnfitKind::Matching : UnfitKind::ShortAnswer));
        }
        QVector<BankOption> options;
        for (const GiftAnswer& answer : answers) {
            options.append({html(answer.text), answer.right});
        }
        m_reading.offer(std::move(question), options);
    }

    const QString m_file;
    const QString m_folder;
    // Held by reference, so the reading and the pictures must outlive this reader.
    BankReading& m_reading;
    BankPictures& m_pictures;
    // Stays in force until the next category line. When empty, the section is left open for the
    // importer to name.
    QString m_section;
    TextFormat m_format = TextFormat::Plain;
    int m_line = 0;
};

} // namespace

void readGift(const QString& text, const QString& file, const QString& folder, BankReading& reading,
              BankPictures& pictures) {
    GiftChunkReader reader(file, folder, reading, pictures);
    const QStringList lines = bankLines(text);
    QString chunk;
    int chunkLine = 0;
    // Goes one step past the last line, where an empty line is supplied to close a final chunk
    // that has no blank line after it.
    for (int i = 0; i <= lines.size(); ++i) {
        const QString line = i < lines.size() ? lines.at(i) : QString();
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QStringLiteral("//"))) {
            // A comment line neither ends a chunk nor becomes part of it, so a question can go on
            // after one.
            continue;
        }
        if (!trimmed.isEmpty()) {
            if (chunk.isEmpty()) {
                // Remembers the 1-based line of the chunk's first text, which the reader uses for
                // its notes.
                chunkLine = i + 1;
            }
            chunk += (chunk.isEmpty() ? QString() : QStringLiteral("\n")) + line;
        } else if (!chunk.isEmpty()) {
            reader.read(chunk.trimmed(), chunkLine);
            chunk.clear();
        }
    }
}

} // namespace talvoro
