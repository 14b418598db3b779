/*
 * Builds one guide folder from one or more bank files. importBanks checks the request, then
 * readInputs loads each file, readInput picks the reader for its format, guideOrder groups the
 * questions by section within the points limit, and writeGuideFolder writes the result. One
 * BankReading gathers questions, skips and warnings from all the inputs, and one BankPictures
 * gathers their pictures. Order matters: guideOrder can still add skips, so the notes are made
 * after it. An unreadable file or a stop request ends the import before anything is written.
 */
#include "importer/BankImport.h"

#include "importer/AikenReader.h"
#include "importer/BankFormat.h"
#include "importer/BankText.h"
#include "importer/GiftReader.h"
#include "importer/GuideWriter.h"
#include "importer/HtmlText.h"
#include "importer/ImportTexts.h"
#include "importer/MoodleXmlReader.h"
#include "importer/SectionNames.h"
#include "importer/SpreadsheetReader.h"
#include "platform/FileReading.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <limits>

namespace talvoro {

namespace {

// 32767. The skip message in guideOrder spells the same number out, so the two must change
// together.
constexpr int kMaxPoints = std::numeric_limits<qint16>::max();

// Makes a line such as «banco.txt», línea 12: aviso: …, and adds the closing full stop, so note
// texts come without one.
QString noteLine(const ImportNote& note, const QString& what) {
    return QStringLiteral("«%1», línea %2: %3%4.")
        .arg(note.file)
        .arg(note.line)
        .arg(what, note.text);
}

ImportOutcome failed(QStringList notes, const QString& summary = QString()) {
    // An empty summary becomes an empty list, not a list holding one empty string, so the report
    // gets no blank line.
    return {ImportStatus::Failed, std::move(notes),
            summary.isEmpty() ? QStringList() : QStringList{summary}, QString(), QString()};
}

ImportOutcome cancelled() {
    return {ImportStatus::Cancelled,
            {},
            {QStringLiteral("Se canceló la importación; no se creó ninguna guía.")},
            QString(),
            QString()};
}

// Why the name cannot name a guide folder, or empty.
QString guideNameProblem(const QString& name) {
    // Trimming is for this test alone: a name of blanks is refused, while blanks around other
    // names stay in the folder name.
    if (name.trimmed().isEmpty()) {
        return QStringLiteral("El nombre de la guía está vacío.");
    }
    const bool control = std::any_of(name.begin(), name.end(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    // The dot rule also shuts out "." and "..", which name existing folders. Both slashes are
    // refused on every platform, since either could turn the name into a path of several folders.
    if (name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.') || control) {
        return QStringLiteral("El nombre de guía «%1» no vale como nombre de carpeta: no puede "
                              "empezar con un punto ni llevar «/», «\\», tabuladores, saltos de "
                              "línea ni otros caracteres de control.")
            .arg(visibleControls(name));
    }
    return QString();
}

// Reads one input into the reading; a file it cannot read at all sets fileError.
void readInput(const QString& path, BankReading& reading, BankPictures& pictures) {
    FileBytes read = readPlainFile(path);
    if (!read.ok()) {
        // Separates a path that is refused for what it is from one that could not be opened, so
        // the user learns which of the two to fix.
        reading.fileError = isRefusal(read.failure().kind)
                                ? QStringLiteral("no es un archivo común sino un enlace, una "
                                                 "carpeta, una tubería o un dispositivo")
                                : QStringLiteral("no se puede abrir");
        return;
    }
    QByteArray bytes = std::move(read).value();
    // Decoded before the format is known, because detection looks at the text. The Moodle XML
    // reader is the exception that works from the raw bytes, so both forms exist until the format
    // is settled.
    QString text = decodeBankText(bytes);
    const std::optional<BankFormat> format = detectBankFormat(path, text);
    if (!format) {
        reading.fileError = QStringLiteral("no es Aiken, GIFT, Moodle XML ni una hoja de cálculo "
                                           "en CSV con las columnas de una guía");
        return;
    }
    // Only one of the two is read on, so a large bank is not held twice meanwhile.
    if (*format == BankFormat::MoodleXml) {
        text = QString();
    } else {
        bytes = QByteArray();
    }
    // The path as notes will show it. File access goes on using the path as given.
    const QString shown = QDir::toNativeSeparators(path);
    switch (*format) {
    case BankFormat::Aiken:
        return readAiken(text, shown, reading);
    case BankFormat::Gift:
        return readGift(text, shown, QFileInfo(path).absolutePath(), reading, pictures);
    case BankFormat::MoodleXml:
        return readMoodleXml(bytes, shown, reading, pictures);
    case BankFormat::Spreadsheet:
        return readSpreadsheet(text, shown, reading);
    }
}

// The questions in section order (sections in the order they first appear), every section
// named, and those that would carry the guide past its points limit moved to the skipped.
QVector<BankQuestion> guideOrder(BankReading& reading) {
    // Built while the questions are still in the reading; the loop below moves them out one by
    // one.
    SectionNames names(reading);
    QHash<QString, qsizetype> sectionIndex;
    QVector<QVector<BankQuestion>> bySection;
    int points = 0;
    for (BankQuestion& question : reading.questions) {
        // A question that does not fit is passed over, but the loop goes on, so a smaller one
        // later can still get in. With 32760 points taken, a question of 10 is skipped and a
        // following one of 7 brings the total to exactly 32767.
        if (points + question.points > kMaxPoints) {
            reading.skip(question.file, question.line,
                         QStringLiteral("la guía pasaría de 32767 puntos, su máximo"));
            continue;
        }
        points += question.points;
        // Named after the points check, so a skipped question never opens a section. The final
        // name is the grouping key: questions whose names come out equal share one section,
        // whichever file they came from.
        question.section = names.guideName(question);
        const auto s = sectionIndex.constFind(question.section);
        if (s == sectionIndex.constEnd()) {
            // The size before the append is the index the new section is about to get. Questions
            // in sections B, A, B give B index 0 and A index 1, and come out as B, B, A.
            sectionIndex.insert(question.section, bySection.size());
            bySection.append({std::move(question)});
        } else {
            bySection[*s].append(std::move(question));
        }
    }
    QVector<BankQuestion> ordered;
    ordered.reserve(reading.questions.size());
    for (QVector<BankQuestion>& section : bySection) {
        ordered += std::move(section);
    }
    return ordered;
}

// Reads every input into one reading; the lines naming the files that could not be read.
QStringList readInputs(const ImportRequest& request, const ImportProgress& progress,
                       BankReading& reading, BankPictures& pictures) {
    QStringList unreadable;
    for (const QString& input : request.inputs) {
        // A fresh reading for each file keeps its error and its fallback section apart from those
        // of the other inputs.
        BankReading one;
        one.fieldLimit = request.fieldLimit;
        if (progress) {
            // The two callbacks have opposite senses: progress returns false to stop,
            // stopRequested returns true. The lambda refers to progress, which outlives this
            // reading.
            one.stopRequested = [&] { return !progress(0, 0); };
        }
        readInput(input, one, pictures);
        // Asks once more after each file, so a stop is noticed even if the reader never asked. The
        // questions of the file just read are then dropped, not merged.
        if (one.stopped || (progress && !progress(0, 0))) {
            reading.stopped = true;
            return unreadable;
        }
        if (!one.fileError.isEmpty()) {
            unreadable.append(QStringLiteral("No se pudo leer «%1»: %2.")
                                  .arg(QDir::toNativeSeparators(input), one.fileError));
            // The remaining files are still read, so one run reports all the unreadable ones.
            // importBanks then fails without writing a guide from the rest.
            continue;
        }
        // completeBaseName drops just the last extension: "tema1.v2.txt" gives the section
        // "tema1.v2".
        const QString uncategorized = request.uncategorized == UncategorizedSection::FileName
                                          ? QFileInfo(input).completeBaseName()
                                          : kGeneralSection;
        for (BankQuestion& question : one.questions) {
            if (question.category.isEmpty()) {
                question.category = {uncategorized};
            }
        }
        // Files are merged in the order of the request, which decides the order in which sections
        // first appear in guideOrder.
        reading.questions += std::move(one.questions);
        reading.skipped += std::move(one.skipped);
        reading.warnings += std::move(one.warnings);
    }
    return unreadable;
}

QStringList summaryOf(const QString& name, const QString& target,
                      const QVector<BankQuestion>& questions, const BankReading& reading) {
    qsizetype sections = 0;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        // Counts the places where the section differs from the one before, which is right only
        // because guideOrder puts each section's questions side by side. For A, A, B, B, B it adds
        // 1 at the first and third questions, giving 2.
        sections += i == 0 || questions.at(i).section != questions.at(i - 1).section;
    }
    const QString kPregunta = QStringLiteral("pregunta");
    const QString kPreguntas = QStringLiteral("preguntas");
    QStringList summary = {
        QStringLiteral("Se creó la guía «%1» en «%2» con %3 en %4.")
            .arg(name, QDir::toNativeSeparators(target),
                 countedNoun(questions.size(), kPregunta, kPreguntas),
                 countedNoun(sections, QStringLiteral("sección"), QStringLiteral("secciones")))};
    const qsizetype skipped = reading.skipped.size();
    if (skipped > 0) {
        summary.append(QStringLiteral("%1 %2.").arg(skipped == 1 ? QStringLiteral("Se omitió")
                                                                 : QStringLiteral("Se omitieron"),
                                                    countedNoun(skipped, kPregunta, kPreguntas)));
    }
    const qsizetype warnings = reading.warnings.size();
    if (warnings > 0) {
        summary.append(QStringLiteral("Hay %1.").arg(
            countedNoun(warnings, QStringLiteral("aviso"), QStringLiteral("avisos"))));
    }
    return summary;
}

} // namespace

QString visibleControls(const QString& text) {
    const auto isControl = [](QChar c) { return c.category() == QChar::Other_Control; };
    if (std::none_of(text.begin(), text.end(), isControl)) {
        return text;
    }
    QString shown;
    for (const QChar c : text) {
        if (c == u'\n') {
            shown += QStringLiteral("\\n");
        } else if (c == u'\t') {
            shown += QStringLiteral("\\t");
        } else if (isControl(c)) {
            // At least two hexadecimal digits, padded with a zero: escape gives \x1b and carriage
            // return \x0d. Control characters end at U+009F, so two digits are enough for all of
            // them.
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown;
}

QString countedNoun(qsizetype n, const QString& one, const QString& many) {
    // Zero takes the plural: "0 preguntas".
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QString importedGuideName(const ImportRequest& request) {
    // A name made of blanks is not empty, so it does not fall back to the file name; importBanks
    // refuses it later. With neither name nor inputs the result is empty.
    if (!request.guideName.isEmpty() || request.inputs.isEmpty()) {
        return request.guideName;
    }
    return QFileInfo(request.inputs.first()).completeBaseName();
}

ImportOutcome importBanks(const ImportRequest& request, const ImportProgress& progress) {
    if (request.inputs.isEmpty()) {
        return failed({QStringLiteral("No se indicó ningún archivo que importar.")});
    }
    const QString name = importedGuideName(request);
    const QString nameProblem = guideNameProblem(name);
    if (!nameProblem.isEmpty()) {
        return failed({nameProblem});
    }
    const QString target = QDir(request.destination).filePath(name);
    // Checked before any bank is read, so a name clash is reported without waiting for the whole
    // reading.
    if (QFileInfo::exists(target) && !request.replace) {
        return failed({QStringLiteral("Ya existe la guía «%1»; use --reemplazar para sustituirla.")
                           .arg(QDir::toNativeSeparators(target))});
    }

    BankReading reading;
    // Shared by all the inputs, so pictures from different banks get distinct file names within
    // the one guide.
    BankPictures pictures(request.fieldLimit);
    if (progress && !progress(0, 0)) {
        return cancelled();
    }
    const QStringList unreadable = readInputs(request, progress, reading, pictures);
    // Comes before the test for unreadable files: after a stop the outcome is Cancelled even if
    // some file had already failed.
    if (reading.stopped) {
        return cancelled();
    }
    if (!unreadable.isEmpty()) {
        return failed(unreadable);
    }
    // Must run before the notes are built, since questions over the points limit are added to
    // reading.skipped here.
    const QVector<BankQuestion> questions = guideOrder(reading);
    // What is left in the list has been moved from or skipped, so it is dropped before the writing
    // starts.
    reading.questions.clear();
    QStringList notes;
    notes.reserve(reading.skipped.size() + reading.warnings.size());
    // Warnings first: they name the questions the guide holds in another form than the bank.
    for (const ImportNote& note : reading.warnings) {
        notes.append(noteLine(note, QStringLiteral("aviso: ")));
    }
    for (const ImportNote& note : reading.skipped) {
        notes.append(noteLine(note, QStringLiteral("se omitió la pregunta: ")));
    }
    if (questions.isEmpty()) {
        ImportOutcome nothing = failed(notes, QStringLiteral("No se creó la guía «%1»: ninguna "
                                                             "pregunta cabe en una guía de "
                                                             "opción múltiple.")
                                                  .arg(name));
        // failed() sets Failed; the status is replaced because the banks were read and the notes
        // explain each question left out.
        nothing.status = ImportStatus::NothingFits;
        return nothing;
    }
    GuideWriteOptions options;
    options.replace = request.replace;
    options.progress = progress;
    const Result<GuidePlacement, GuideWriteFailure> written =
        writeGuideFolder(request.destination, name, questions, pictures.pictures(), options);
    if (!written) {
        // Progress is also asked during writing, and a stop there gives the same outcome as one
        // during reading.
        if (written.failure().kind == GuideWriteFailure::Stopped) {
            return cancelled();
        }
        return failed(
            notes,
            QStringLiteral("No se creó la guía «%1»: %2.").arg(name, describe(written.failure())));
    }
    // One skip or one warning is enough to make the outcome Changed.
    const bool asInTheBanks = reading.skipped.isEmpty() && reading.warnings.isEmpty();
    return {asInTheBanks ? ImportStatus::Complete : ImportStatus::Changed, notes,
            summaryOf(name, target, questions, reading) + keptWorkLines(written.value()),
            target + QLatin1Char('/'), name + QStringLiteral(".kgu")};
}

} // namespace talvoro
