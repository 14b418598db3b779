/*
 * Cuts GIFT text into chunks at blank lines and turns each into a question offered to the reading
 * or a reason for skipping it. One GiftChunkReader serves the whole file, so a category line holds
 * for the chunks after it. Inside a chunk the title, format marker, braces and general feedback
 * are taken off in that order, and the rest of the block is sorted by kind of question. Pieces
 * keep their backslashes until html() or the title step removes them, because the searches for
 * marks depend on them.
 */
#include "importer/GiftReader.h"

#include "importer/BankText.h"
#include "importer/HtmlText.h"
#include "importer/TextFormats.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <tuple>

namespace talvoro {

namespace {

// The first unescaped occurrence of `text` at or after `from`, or -1.
qsizetype findUnescaped(const QString& source, const QString& text, qsizetype from = 0) {
    for (qsizetype i = from; i < source.size(); ++i) {
        // Steps over the escaped character as well: in "a\#b#c" the '#' found is the one at index
        // 4. `from` must not point at an escaped character, which would then pass for a bare one.
        if (source.at(i) == u'\\') {
            ++i;
        } else if (QStringView(source).mid(i).startsWith(text)) {
            return i;
        }
    }
    return -1;
}

// To be run once on a piece, after its marks have been found: a second pass would turn an escaped
// backslash followed by "n" into a line break.
QString unescaped(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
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
            // A backslash before any other character is ordinary text, so "\d" stays "\d".
            out += c;
            out += next;
        }
    }
    return out;
}

struct GiftAnswer {
    double weight = 0;
    QString text;     // still escaped
    QString feedback; // still escaped
};

// The text before the first unescaped '#' and, when there is one, what follows it.
std::pair<QString, QString> cutAtFeedback(const QString& text) {
    // Later marks stay in the second part: "Rojo#Bien#Mal" gives "Rojo" and "Bien#Mal", which
    // readTrueFalse() cuts again.
    const qsizetype mark = findUnescaped(text, QStringLiteral("#"));
    return mark < 0 ? std::pair{text, QString()} : std::pair{text.left(mark), text.mid(mark + 1)};
}

// Cuts an answer block into its answers at every unescaped '=' (full weight unless a "%n%"
// weight follows) or '~' (no weight unless one follows), each with its feedback after '#'.
QVector<GiftAnswer> answersOf(const QString& block) {
    static const QRegularExpression kWeight(QStringLiteral("^\\s*%(-?\\d+(?:[.,]\\d+)?)%"));
    QVector<GiftAnswer> answers;
    for (qsizetype i = 0; i < block.size(); ++i) {
        const QChar c = block.at(i);
        if (c == u'\\') {
            if (!answers.isEmpty()) {
                // Copies the backslash with its character, so "\=" starts no answer here and is
                // still escaped for the feedback cut and html().
                answers.last().text += block.mid(i, 2);
            }
            ++i;
        } else if (c == u'=' || c == u'~') {
            answers.append({c == u'=' ? kFullWeight : 0, QString(), QString()});
        } else if (!answers.isEmpty()) {
            // Text before the first '=' or '~' belongs to no answer and is dropped.
            answers.last().text += c;
        }
    }
    for (GiftAnswer& answer : answers) {
        // "~%-25%Rojo#No" becomes the text "%-25%Rojo" and the feedback "No"; the weight step then
        // leaves "Rojo" at -25. A written weight replaces the default, so "=%50%" is worth 50, not
        // 100.
        std::tie(answer.text, answer.feedback) = cutAtFeedback(answer.text);
        const QRegularExpressionMatch weight = kWeight.match(answer.text);
        if (weight.hasMatch()) {
            answer.weight = weight.captured(1).replace(u',', u'.').toDouble();
            answer.text.remove(0, weight.capturedLength(0));
        }
        answer.text = answer.text.trimmed();
    }
    return answers;
}

// The format a "[html]"-like marker at the start of the text names, taking the marker off.
std::optional<TextFormat> takeFormatMarker(QString& text) {
    // The marker must be the very first character, so callers trim the text beforehand.
    static const QRegularExpression kFormat(QStringLiteral("^\\[(html|markdown|plain|moodle)\\]"));
    const QRegularExpressionMatch format = kFormat.match(text);
    if (!format.hasMatch()) {
        return std::nullopt;
    }
    const QString name = format.captured(1);
    text.remove(0, format.capturedLength(0));
    if (name == u"html") {
        return TextFormat::Html;
    }
    if (name == u"markdown") {
        return TextFormat::Markdown;
    }
    return name == u"plain" ? TextFormat::Plain : TextFormat::AutoFormat;
}

// Holds what carries over between chunks, namely the category and the picture folder; m_line and
// m_format are set anew for a question. The reading and the pictures are references and must
// outlive it.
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
            // 10 is the length of "$CATEGORY:", and a length of -1 takes the rest of the chunk. A
            // question may follow on the next line without a blank one between.
            m_category = categoryPath(chunk.mid(10, end < 0 ? -1 : end - 10));
            if (end < 0) {
                return;
            }
            chunk = chunk.mid(end + 1).trimmed();
            ++m_line;
        }
        BankQuestion question;
        question.category = m_category;
        question.file = m_file;
        question.line = m_line;
        if (chunk.startsWith(QStringLiteral("::"))) {
            // Starts at 2 to pass the opening "::", which would otherwise be found as the closing
            // one.
            const qsizetype end = findUnescaped(chunk, QStringLiteral("::"), 2);
            if (end < 0) {
                return skip(QStringLiteral("su título no se cierra con «::»"));
            }
            question.title = unescaped(chunk.mid(2, end - 2)).trimmed();
            chunk = chunk.mid(end + 2).trimmed();
        }
        // Unmarked text is the platform's automatic format, HTML with its line breaks kept.
        m_format = takeFormatMarker(chunk).value_or(TextFormat::AutoFormat);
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
        // Text after the braces makes a gap: "Madrid es {…} de España" shows "Madrid es _____ de
        // España".
        question.stemHtml =
            after.isEmpty() ? html(before) : html(before + QStringLiteral(" _____ ") + after);
        QString block = chunk.mid(open + 1, close - open - 1);
        // Must come off before the answers are cut; otherwise the last answer would take it as its
        // own feedback, and a '=' in it would start another answer.
        const qsizetype general = findUnescaped(block, QStringLiteral("####"));
        if (general >= 0) {
            question.explanation.general = html(block.mid(general + 4));
            block.truncate(general);
        }
        readAnswers(std::move(question), block);
    }

private:
    void skip(const QString& why) { m_reading.skip(m_file, m_line, why); }

    // The HTML of a piece of the question (its text, an answer, a feedback) in the format its own
    // marker names, else in the question's; empty stays empty.
    QString html(const QString& giftText) {
        QString marked = giftText.trimmed();
        const TextFormat format = takeFormatMarker(marked).value_or(m_format);
        // Trimmed again because an escaped "\n" at either end has just become a line break.
        const QString text = unescaped(marked).trimmed();
        // Missing feedback has to come out empty, since offer() drops trailing empty entries.
        if (text.isEmpty()) {
            return QString();
        }
        if (format == TextFormat::Plain) {
            return plainTextToHtml(text);
        }
        QStringList problems;
        const QString taken =
            takeFolderPictures(formattedHtml(text, format), m_folder, m_pictures, problems);
        for (const QString& problem : problems) {
            m_reading.warn(m_file, m_line, problem);
        }
        return taken;
    }

    void readAnswers(BankQuestion question, const QString& block) {
        // The feedback may run over several lines, hence the dot that matches line breaks. The
        // second capture keeps its leading '#'.
        static const QRegularExpression kTrueFalse(
            QStringLiteral("^(T|F|TRUE|FALSE)\\s*(#.*)?$"),
            QRegularExpression::CaseInsensitiveOption |
                QRegularExpression::DotMatchesEverythingOption);
        const QString trimmed = block.trimmed();
        const QRegularExpressionMatch trueFalse = kTrueFalse.match(trimmed);
        if (trimmed.isEmpty()) {
            return skip(unfitReason(UnfitKind::Essay));
        }
        // Checked before answersOf(), because a numerical block such as "#=3" also holds a '=' and
        // would pass for a list of answers.
        if (trimmed.startsWith(u'#')) {
            return skip(unfitReason(UnfitKind::Numerical));
        }
        if (trueFalse.hasMatch()) {
            return readTrueFalse(std::move(question), trueFalse.captured(1).at(0).toUpper() == u'T',
                                 trueFalse.captured(2));
        }
        const QVector<GiftAnswer> answers = answersOf(block);
        if (answers.isEmpty()) {
            return skip(QStringLiteral("sus respuestas no empiezan con «=» ni con «~»"));
        }
        // Without a wrong answer marked by '~' every answer is one to type in or to pair.
        if (findUnescaped(block, QStringLiteral("~")) < 0) {
            // "=España -> Madrid =Francia -> París" is matching; a single answer without "->"
            // makes the block short answer.
            const bool pairs = std::all_of(answers.begin(), answers.end(), [](const GiftAnswer& a) {
                return a.text.contains(QStringLiteral("->"));
            });
            return skip(unfitReason(pairs ? UnfitKind::Matching : UnfitKind::ShortAnswer));
        }
        QVector<BankOption> options;
        for (const GiftAnswer& answer : answers) {
            options.append({html(answer.text), answer.weight, html(answer.feedback)});
        }
        // Weights are not judged here: "~%50%A ~%50%B" gets this far, and offer() skips it as
        // having several right answers.
        m_reading.offer(std::move(question), options);
    }

    // "{T}" or "{F}", with the feedback for a wrong answer and then for a right one after '#'.
    void readTrueFalse(BankQuestion question, bool isTrue, const QString& feedback) {
        // mid(1) drops the '#': "#No#Sí" gives wrong "No" and right "Sí". For {T} "Sí" goes to
        // Verdadero and "No" to Falso, for {F} the other way round. Without feedback both are
        // empty.
        const auto [wrong, right] = cutAtFeedback(feedback.mid(1));
        BankOption yes{QStringLiteral("<p>Verdadero</p>"), isTrue ? kFullWeight : 0,
                       html(isTrue ? right : wrong)};
        BankOption no{QStringLiteral("<p>Falso</p>"), isTrue ? 0 : kFullWeight,
                      html(isTrue ? wrong : right)};
        m_reading.offer(std::move(question), {yes, no});
    }

    const QString m_file;
    PictureFolder m_folder;
    BankReading& m_reading;
    BankPictures& m_pictures;
    QStringList m_category;
    TextFormat m_format = TextFormat::AutoFormat;
    int m_line = 0;
};

} // namespace

void readGift(const QString& text, const QString& file, const QString& folder, BankReading& reading,
              BankPictures& pictures) {
    GiftChunkReader reader(file, folder, reading, pictures);
    const QList<QStringView> lines = bankLines(text);
    // A question is the lines up to a blank one; one longer than a field may be is skipped
    // without being gathered.
    QString chunk;
    int chunkLine = 0;
    bool oversized = false;
    // Runs one step past the last line with an empty one, so a question that ends the file without
    // a blank line is read too.
    for (int i = 0; i <= lines.size() && !reading.stopped; ++i) {
        const QStringView line = i < lines.size() ? lines.at(i) : QStringView();
        const QStringView trimmed = line.trimmed();
        // A comment line neither joins the chunk nor ends it, so it may stand in the middle of a
        // question.
        if (trimmed.startsWith(u"//")) {
            continue;
        }
        if (!trimmed.isEmpty()) {
            // An oversized chunk is empty as well, so the flag is tested too; without it the
            // reported line would move on with every line passed over.
            if (chunk.isEmpty() && !oversized) {
                chunkLine = i + 1;
            }
            // Measured before the line is added: with a limit of 100, a chunk of 60 and a line of
            // 50 mark the question oversized. What was gathered is dropped, and its other lines
            // are passed over up to the blank one.
            if (oversized || chunk.size() + line.size() > reading.fieldLimit) {
                oversized = true;
                chunk.clear();
            } else {
                if (!chunk.isEmpty()) {
                    chunk += u'\n';
                }
                chunk += line;
            }
        } else if (oversized) {
            reading.skipOversized(file, chunkLine);
            oversized = false;
        } else if (!chunk.isEmpty()) {
            reader.read(chunk.trimmed(), chunkLine);
            chunk.clear();
        }
    }
}

} // namespace talvoro
