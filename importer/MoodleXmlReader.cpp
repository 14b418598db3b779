/*
 * Walks the quiz's XML once and hands the questions that fit to the BankReading as HTML. Each
 * question takes two steps: readQuestion gathers its raw texts, files and answers, then take
 * decides whether it fits and builds the HTML. The reading methods share the parser's position:
 * each starts on a start tag and has to leave at its end tag, or the loop above loses its place. A
 * category entry yields no question but sets m_category, which later questions copy, so file order
 * matters. Refusals, warnings and file errors go to the same BankReading.
 */
#include "importer/MoodleXmlReader.h"

#include "importer/HtmlText.h"
#include "importer/TextFormats.h"

#include <QXmlStreamReader>
#include <algorithm>

namespace talvoro {

namespace {

// A text element of the quiz with the files it carries.
struct MoodleText {
    QString text;
    bool oversized = false; // the text was longer than a field may be and is not kept
    TextFormat format = TextFormat::AutoFormat;
    QHash<QString, CarriedPicture> files; // by path, no leading '/'
};

struct MoodleAnswer {
    MoodleText content;
    MoodleText feedback;
    double fraction = 0;
};

// A picture shown above the question, as older exports carry it.
struct MoodleImage {
    QString name;
    CarriedPicture picture;
};

// A question as read, before any conversion. It is gathered whole because its children may come in
// any order and the decision to take it needs several of them.
struct MoodleQuestion {
    QString type;
    int line = 0;
    QString name;
    MoodleText questionText;
    MoodleText generalFeedback;
    MoodleImage image;
    QString category;
    // A question without a "single" element counts as having one right answer.
    QString single = QStringLiteral("true");
    QVector<MoodleAnswer> answers;
};

// The format a "format" attribute names; without one, the platform's automatic format.
TextFormat formatNamed(QStringView name) {
    // The match is exact: "HTML" in capitals or an unknown name ends at AutoFormat, just as a
    // missing attribute does.
    if (name == u"html") {
        return TextFormat::Html;
    }
    if (name == u"markdown") {
        return TextFormat::Markdown;
    }
    if (name == u"plain_text") {
        return TextFormat::Plain;
    }
    return TextFormat::AutoFormat;
}

class QuizReader {
public:
    QuizReader(const QByteArray& bytes, const QString& file, BankReading& reading,
               BankPictures& pictures)
        : m_xml(bytes), m_file(file), m_reading(reading), m_pictures(pictures) {}

    void read() {
        if (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"quiz") {
                m_reading.fileError = QStringLiteral("no es un banco de preguntas en XML (su "
                                                     "elemento principal no es <quiz>)");
                return;
            }
            // The stop flag is tested first, so nothing more is parsed once the reading has ended,
            // and damage further down is not reported.
            while (!m_reading.stopped && m_xml.readNextStartElement()) {
                if (m_xml.name() == u"question") {
                    take(readQuestion());
                } else {
                    m_xml.skipCurrentElement();
                }
            }
        }
        // readNextStartElement gives false both at the closing tag and on damage; this check tells
        // them apart. Questions before the damage have already been handed over.
        if (m_xml.hasError()) {
            m_reading.fileError = QStringLiteral("el XML está dañado en la línea %1, columna %2")
                                      .arg(m_xml.lineNumber())
                                      .arg(m_xml.columnNumber());
        }
    }

private:
    MoodleQuestion readQuestion() {
        MoodleQuestion question;
        // Type and line belong to the start tag, so they are read before the loop moves the parser
        // on. Later warnings point at this line.
        question.type = m_xml.attributes().value(QLatin1String("type")).toString();
        question.line = int(m_xml.lineNumber());
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == u"name") {
                question.name = readText().text;
            } else if (name == u"questiontext") {
                question.questionText = readText();
            } else if (name == u"generalfeedback") {
                question.generalFeedback = readText();
            } else if (name == u"image") {
                question.image.name = m_xml.readElementText().trimmed();
            } else if (name == u"image_base64") {
                question.image.picture = readPicture();
            } else if (name == u"category") {
                question.category = readText().text;
            } else if (name == u"single") {
                question.single = m_xml.readElementText().trimmed();
            } else if (name == u"answer") {
                MoodleAnswer answer;
                // Read before readText, which moves the parser off the start tag that carries the
                // attribute.
                answer.fraction = m_xml.attributes().value(QLatin1String("fraction")).toDouble();
                answer.content = readText(&answer.feedback);
                question.answers.append(std::move(answer));
            } else {
                // Without this the loop would go down into the unknown element and take the end
                // tag found there for the question's own.
                m_xml.skipCurrentElement();
            }
        }
        return question;
    }

    // The element's <text> child and <file> children, and its <feedback> child when asked for;
    // other children are skipped.
    MoodleText readText(MoodleText* feedback = nullptr) {
        MoodleText content;
        content.format = formatNamed(m_xml.attributes().value(QLatin1String("format")));
        while (m_xml.readNextStartElement()) {
            // The nested call passes no pointer, so a feedback inside a feedback is skipped.
            if (feedback && m_xml.name() == u"feedback") {
                *feedback = readText();
            } else if (m_xml.name() == u"text") {
                content.text = readLimitedText(m_reading.fieldLimit, content.oversized);
            } else if (m_xml.name() == u"file") {
                // The key is built before readPicture leaves the attributes: path "/img/" and name
                // "a.png" give "img/a.png". One leading slash is dropped, and a repeated path
                // replaces the earlier file.
                const QString path = m_xml.attributes().value(QLatin1String("path")).toString() +
                                     m_xml.attributes().value(QLatin1String("name")).toString();
                content.files.insert(path.mid(path.startsWith(u'/') ? 1 : 0), readPicture());
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return content;
    }

    // The character data of the element being read, up to `limit` characters; `oversized` is set
    // when it holds more, which is read past without being kept. As with readElementText, an
    // element inside it damages the file.
    QString readLimitedText(qsizetype limit, bool& oversized) {
        QString text;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                // The size is tested before adding, so the kept text stays within the limit. With
                // a limit of 10, pieces of 6 and 5 characters make 11 and the first is dropped
                // too; the flag then keeps a short third piece from passing for the whole text.
                if (oversized || text.size() + m_xml.text().size() > limit) {
                    oversized = true;
                    text = QString();
                } else {
                    text += m_xml.text();
                }
                break;
            case QXmlStreamReader::EndElement:
                return text;
            case QXmlStreamReader::StartElement:
                // The raised error ends the loops up to read(), which reports a damaged file.
                m_xml.raiseError(QStringLiteral("se esperaba texto"));
                return QString();
            default:
                break;
            }
        }
        return text;
    }

    // A picture carried in base64; one whose text is too long for a picture the import takes
    // (base64 with its line breaks is well under twice the picture's bytes) is not decoded.
    CarriedPicture readPicture() {
        CarriedPicture picture;
        // With maxBytes at 300, a full-size picture takes 400 base64 characters plus line breaks,
        // and the limit is 600. Longer text comes back empty, leaving no bytes and tooLarge set.
        const QString base64 = readLimitedText(2 * m_pictures.maxBytes(), picture.tooLarge);
        picture.bytes = QByteArray::fromBase64(base64.toLatin1());
        return picture;
    }

    // Turns one text into HTML and reports its picture problems at the question's line. A blank
    // text gives an empty string in every format.
    QString html(const MoodleText& content, int line) {
        if (content.text.trimmed().isEmpty()) {
            return QString();
        }
        if (content.format == TextFormat::Plain) {
            return plainTextToHtml(content.text);
        }
        QStringList problems;
        // The text is made inert first, so pictures are looked for only in what that leaves, and
        // what takeEmbeddedPictures puts in is not filtered again.
        const QString taken = takeEmbeddedPictures(formattedHtml(content.text, content.format),
                                                   content.files, m_pictures, problems);
        for (const QString& problem : problems) {
            m_reading.warn(m_file, line, problem);
        }
        return taken;
    }

    // The question's own picture as a paragraph above its text; empty without one.
    QString imageHtml(const MoodleImage& image, int line) {
        // A name without bytes, or a picture dropped for its size, still goes on to
        // attachedPictureHtml.
        if (image.picture.bytes.isEmpty() && !image.picture.tooLarge && image.name.isEmpty()) {
            return QString();
        }
        QStringList problems;
        const QString taken = attachedPictureHtml(image.name, image.picture, m_pictures, problems);
        for (const QString& problem : problems) {
            m_reading.warn(m_file, line, problem);
        }
        return taken;
    }

    // Checks type, "single" flag and text sizes before any HTML is built, so a refused question
    // takes no pictures and gives no picture warnings.
    void take(const MoodleQuestion& question) {
        static const QHash<QString, UnfitKind> kUnfit = {
            {QStringLiteral("shortanswer"), UnfitKind::ShortAnswer},
            {QStringLiteral("numerical"), UnfitKind::Numerical},
            {QStringLiteral("matching"), UnfitKind::Matching},
            {QStringLiteral("essay"), UnfitKind::Essay},
            {QStringLiteral("description"), UnfitKind::Description}};
        if (question.type == u"category") {
            m_category = categoryPath(question.category);
            return;
        }
        if (kUnfit.contains(question.type)) {
            return m_reading.skip(m_file, question.line, unfitReason(kUnfit.value(question.type)));
        }
        const bool trueFalse = question.type == u"truefalse";
        if (!trueFalse && question.type != u"multichoice") {
            return m_reading.skip(
                m_file, question.line,
                QStringLiteral("es de tipo «%1», que no es de opción múltiple").arg(question.type));
        }
        if (!trueFalse && question.single != u"true" && question.single != u"1") {
            return m_reading.skip(m_file, question.line,
                                  QStringLiteral("admite varias respuestas correctas"));
        }
        // Oversized texts were emptied while reading, so without this check the question would be
        // offered with a part blank. A picture that is too large does not count here.
        const bool oversized = question.questionText.oversized ||
                               question.generalFeedback.oversized ||
                               std::any_of(question.answers.begin(), question.answers.end(),
                                           [](const MoodleAnswer& a) {
                                               return a.content.oversized || a.feedback.oversized;
                                           });
        if (oversized) {
            return m_reading.skipOversized(m_file, question.line);
        }
        BankQuestion taken;
        taken.category = m_category;
        taken.title = question.name;
        taken.stemHtml =
            imageHtml(question.image, question.line) + html(question.questionText, question.line);
        taken.explanation.general = html(question.generalFeedback, question.line);
        taken.file = m_file;
        taken.line = question.line;
        QVector<BankOption> options;
        if (trueFalse) {
            // Both options exist from the start with weight 0, so their order is fixed and an
            // answer the file leaves out still appears.
            options = {{QStringLiteral("<p>Verdadero</p>"), 0, QString()},
                       {QStringLiteral("<p>Falso</p>"), 0, QString()}};
        }
        for (const MoodleAnswer& answer : question.answers) {
            BankOption option{QString(), answer.fraction, html(answer.feedback, question.line)};
            if (trueFalse) {
                // An answer "false" with fraction 100 fills index 1, whatever its place in the
                // file. The label is copied before the entry is replaced, as the new option starts
                // without one.
                const int index = answer.content.text.trimmed() == u"true" ? 0 : 1;
                option.html = options.at(index).html;
                options[index] = option;
            } else {
                option.html = html(answer.content, question.line);
                options.append(option);
            }
        }
        m_reading.offer(std::move(taken), options);
    }

    QXmlStreamReader m_xml;
    const QString m_file;
    BankReading& m_reading;
    BankPictures& m_pictures;
    // Empty until the first category entry, so questions before it carry no category.
    QStringList m_category;
};

} // namespace

void readMoodleXml(const QByteArray& bytes, const QString& file, BankReading& reading,
                   BankPictures& pictures) {
    QuizReader(bytes, file, reading, pictures).read();
}

} // namespace talvoro
