/*
 * Turns a request into a guide folder: it checks the request, reads the inputs, orders the
 * questions, writes the folder and builds the report. Each input is read into a BankReading of its
 * own and then merged, while one BankPictures serves all inputs, so equal pictures are shared and
 * names stay unique across them. One unreadable input stops the import before anything is written,
 * whereas a question that does not fit is only skipped with a note. The notes are built after
 * guideOrder has run, since it can skip questions too.
 */
#include "importer/BankImport.h"

#include "importer/AikenReader.h"
#include "importer/BankFormat.h"
#include "importer/BankText.h"
#include "importer/GiftReader.h"
#include "importer/GuideWriter.h"
#include "importer/HtmlText.h"
#include "importer/MoodleXmlReader.h"
#include "importer/SpreadsheetReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace talvoro {

namespace {

// The largest total a guide may reach, that of a signed 16-bit number; the sum itself is kept in
// an int.
constexpr int kMaxPoints = std::numeric_limits<qint16>::max();

QString noteLine(const ImportNote& note, const QString& what) {
    return QStringLiteral("«%1», línea %2: %3%4.")
        .arg(note.file)
        .arg(note.line)
        .arg(what, note.text);
}

// "1 pregunta", "3 preguntas".
QString counted(qsizetype n, const QString& one, const QString& many = QString()) {
    // Without `many` the plural is the singular plus "s", so 3 and "pregunta" give "3 preguntas".
    // A word such as "sección" needs its plural passed in. Zero takes the plural.
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many.isEmpty() ? one + u's' : many);
}

// The folder and file names stay empty in a failed outcome. Without a summary, the notes alone
// carry the reason.
ImportOutcome failed(QStringList notes, const QString& summary = QString()) {
    return {ImportStatus::Failed, std::move(notes),
            summary.isEmpty() ? QStringList() : QStringList{summary}, QString(), QString()};
}

// Why the name cannot name a guide folder, or empty.
QString guideNameProblem(const QString& name) {
    if (name.trimmed().isEmpty()) {
        return QStringLiteral("El nombre de la guía está vacío.");
    }
    // The name has to stand for one folder directly under the destination. A "/" would turn it
    // into a path, and barring a leading dot also rules out "." and "..".
    if (name.contains(u'/') || name.startsWith(u'.') || name.contains(u'\t')) {
        return QStringLiteral("El nombre de guía «%1» no vale como nombre de carpeta: no puede "
                              "empezar con un punto ni llevar «/» ni tabuladores.")
            .arg(name);
    }
    return QString();
}

// Reads one input into the reading; a file it cannot read at all sets fileError.
void readInput(const QString& path, BankReading& reading, BankPictures& pictures) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The error travels in the reading: readInputs sees it, drops this reading and reports the
        // file.
        reading.fileError = QStringLiteral("no se puede abrir");
        return;
    }
    const QByteArray bytes = file.readAll();
    const QString text = decodeBankText(bytes);
    const std::optional<BankFormat> format = detectBankFormat(path, text);
    if (!format) {
        reading.fileError = QStringLiteral("no es Aiken, GIFT, Moodle XML ni una hoja de cálculo "
                                           "en CSV con las columnas de una guía");
        return;
    }
    const QString shown = QDir::toNativeSeparators(path);
    switch (*format) {
    case BankFormat::Aiken:
        return readAiken(text, shown, reading);
    case BankFormat::Gift:
        // Relative picture paths in a GIFT file are resolved against the folder that holds it, not
        // the working directory.
        return readGift(text, shown, QFileInfo(path).absolutePath(), reading, pictures);
    case BankFormat::MoodleXml:
        // An XML document can declare its own encoding, so this reader gets the raw bytes, not the
        // decoded text.
        return readMoodleXml(bytes, shown, reading, pictures);
    case BankFormat::Spreadsheet:
        return readSpreadsheet(text, shown, reading);
    }
}

// The questions in section order (sections in the order they first appear), every section
// named, and those that would carry the guide past its points limit moved to the skipped.
QVector<BankQuestion> guideOrder(BankReading& reading, const QString& defaultSection) {
    // The two lists run in parallel: one index gives a section's name and its questions. Questions
    // read in sections A, B, A come out as A, A, B, with the reading order kept inside each
    // section.
    QStringList sections;
    QVector<QVector<BankQuestion>> bySection;
    int points = 0;
    for (BankQuestion& question : reading.questions) {
        // Only the question that does not fit is left out, and later ones are still tried. At
        // 32760 points a question worth 10 is skipped, but a following one worth 5 is taken and
        // makes 32765.
        if (points + question.points > kMaxPoints) {
            reading.skip(question.file, question.line,
                         QStringLiteral("la guía pasaría de 32767 puntos, su máximo"));
            continue;
        }
        points += question.points;
        // The name goes through guideFileField before the lookup, so names that become equal there
        // share one section. One that comes out empty takes the default section.
        const QString section = guideFileField(question.section);
        question.section = section.isEmpty() ? guideFileField(defaultSection) : section;
        qsizetype s = sections.indexOf(question.section);
        if (s < 0) {
            s = sections.size();
            sections.append(question.section);
            bySection.append(QVector<BankQuestion>());
        }
        // This empties the entry in reading.questions, which must not be read after this loop.
        bySection[s].append(std::move(question));
    }
    QVector<BankQuestion> ordered;
    for (QVector<BankQuestion>& section : bySection) {
        ordered += std::move(section);
    }
    return ordered;
}

// Reads every input into one reading; the lines naming the files that could not be read.
QStringList readInputs(const QStringList& inputs, BankReading& reading, BankPictures& pictures) {
    QStringList unreadable;
    for (const QString& input : inputs) {
        // A fresh reading for each input keeps one file's error and default section apart from the
        // others'. The loop goes on after a failure, so the report names every unreadable file at
        // once.
        BankReading one;
        readInput(input, one, pictures);
        if (!one.fileError.isEmpty()) {
            unreadable.append(QStringLiteral("No se pudo leer «%1»: %2.")
                                  .arg(QDir::toNativeSeparators(input), one.fileError));
            continue;
        }
        // Questions outside any category go to a section named after their file.
        const QString fileSection = QFileInfo(input).completeBaseName();
        // This has to happen before the merge, while it is still known which input the questions
        // came from. A file "tema.1.txt" gives the section "tema.1".
        for (BankQuestion& question : one.questions) {
            if (question.section.isEmpty()) {
                question.section = fileSection;
            }
        }
        reading.questions += std::move(one.questions);
        reading.skipped += std::move(one.skipped);
        reading.warnings += std::move(one.warnings);
    }
    return unreadable;
}

QStringList summaryOf(const QString& name, const QString& target,
                      const QVector<BankQuestion>& questions, qsizetype skipped) {
    // Gathered only to count the distinct sections for the summary line.
    QStringList sections;
    for (const BankQuestion& question : questions) {
        if (!sections.contains(question.section)) {
            sections.append(question.section);
        }
    }
    QStringList summary = {
        QStringLiteral("Se creó la guía «%1» en «%2» con %3 en %4.")
            .arg(name, QDir::toNativeSeparators(target),
                 counted(questions.size(), QStringLiteral("pregunta")),
                 counted(sections.size(), QStringLiteral("sección"), QStringLiteral("secciones")))};
    if (skipped > 0) {
        summary.append(
            QStringLiteral("Se omitieron %1.").arg(counted(skipped, QStringLiteral("pregunta"))));
    }
    return summary;
}

} // namespace

QString importedGuideName(const ImportRequest& request) {
    // The check for no inputs comes first because first() needs a list that is not empty.
    if (!request.guideName.isEmpty() || request.inputs.isEmpty()) {
        return request.guideName;
    }
    return QFileInfo(request.inputs.first()).completeBaseName();
}

ImportOutcome importBanks(const ImportRequest& request) {
    if (request.inputs.isEmpty()) {
        return failed({QStringLiteral("No se indicó ningún archivo que importar.")});
    }
    const QString name = importedGuideName(request);
    const QString nameProblem = guideNameProblem(name);
    if (!nameProblem.isEmpty()) {
        return failed({nameProblem});
    }
    const QString target = QDir(request.destination).filePath(name);
    // Tested before any input is read, so a name already in use is reported without that work.
    // With `replace` set, the existing folder is left to writeGuideFolder.
    if (QFileInfo::exists(target) && !request.replace) {
        return failed({QStringLiteral("Ya existe la guía «%1»; use --reemplazar para sustituirla.")
                           .arg(QDir::toNativeSeparators(target))});
    }

    BankReading reading;
    BankPictures pictures;
    const QStringList unreadable = readInputs(request.inputs, reading, pictures);
    // Notes on skipped questions from the readable inputs are dropped here; the report then holds
    // just the unreadable files.
    if (!unreadable.isEmpty()) {
        return failed(unreadable);
    }
    // From here on reading.skipped also holds the questions over the points limit, and `questions`
    // is the only valid copy of the rest.
    const QVector<BankQuestion> questions = guideOrder(reading, name);
    QStringList notes;
    for (const ImportNote& note : reading.skipped) {
        notes.append(noteLine(note, QStringLiteral("se omitió la pregunta: ")));
    }
    for (const ImportNote& note : reading.warnings) {
        notes.append(noteLine(note, QStringLiteral("aviso: ")));
    }
    // The notes go along with the failure, so the report says why each question was skipped.
    if (questions.isEmpty()) {
        return failed(notes, QStringLiteral("No se creó la guía «%1»: ninguna pregunta cabe en "
                                            "una guía de opción múltiple.")
                                 .arg(name));
    }
    const GuideWriteResult written = writeGuideFolder(request.destination, name, questions,
                                                      pictures.pictures(), request.replace);
    if (!written.written) {
        return failed(notes,
                      QStringLiteral("No se creó la guía «%1»: %2.").arg(name, written.error));
    }
    // Warnings do not change the status: an import with a missing picture but no skipped question
    // is still Complete.
    return {reading.skipped.isEmpty() ? ImportStatus::Complete : ImportStatus::SomeSkipped, notes,
            summaryOf(name, target, questions, reading.skipped.size()), target + QLatin1Char('/'),
            name + QStringLiteral(".kgu")};
}

} // namespace talvoro
