/*
 * Turns a list of questions and pictures into a finished guide folder and puts it under the
 * guide's name. Pure text builders make the pages, the explanations and the guide file in memory;
 * writeFiles encodes pages and guide file as Windows-1252 and creates them on disk.
 * writeGuideFolder drives this in a fixed order: make the destination, take its lock, clear
 * leftovers, build in a hidden temporary folder, then hand that folder to placeGuideFolder. Until
 * that last step the guide's name is untouched, so an early return loses only the temporary
 * folder.
 */
#include "importer/GuideWriter.h"

#include "exam/Letters.h"
#include "importer/HtmlText.h"
#include "importer/ImportLeftovers.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace talvoro {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Options are counted from 0 here, while the page markers and question numbers count from 1.
QString letter(int option) {
    return indexLetter(qint16(option));
}

// The letters of the first `count` options, as the guide file lists them.
QString optionLetters(int count) {
    QString letters;
    for (int k = 0; k < count; ++k) {
        letters += letter(k);
    }
    return letters;
}

// Appends the option's block to the page. Pages are put together by appending: filling
// placeholders would scan the whole template for each of them on every page.
void appendOptionBlock(QString& page, const QString& html, int k) {
    const QString label = letter(k);
    const QString number = QString::number(k + 1);
    page.append(QLatin1String("<!3opcion"))
        .append(number)
        .append(QLatin1String("-inicio>\r\n<tr><td width='50' valign='top' nowrap>"))
        .append(label)
        .append(QLatin1String("</td><td>"))
        .append(protectOptionLabel(guidePageHtml(html), label.at(0)))
        .append(QLatin1String("</td></tr>\r\n<!3opcion"))
        .append(number)
        .append(QLatin1String("-final>\r\n"));
}

// Writes a new file of the folder being built: created (never over an existing name), written
// in one call and closed. Standard C streams do that in three system calls, where QFile also
// looks the file up; for tens of thousands of pages the difference shows.
bool writeNewFile(const QString& path, const QByteArray& bytes) {
    // The x mode makes fopen fail on a name already there, so two pictures of the same name, or a
    // picture named like a page, end the writing as a failed file.
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wbx");
    if (!file) {
        return false;
    }
    std::setvbuf(file, nullptr, _IONBF, 0);
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file) == size_t(bytes.size());
    // fclose stands first in the condition so that the file is closed even after a short write;
    // its own result counts too, since an error may show only on closing.
    return std::fclose(file) == 0 && written;
}

constexpr int kProgressSteps = 100;

// An empty failed with stopped false means everything was written.
struct FilesWritten {
    QString failed; // the first file that could not be written
    bool stopped = false;
};

// Writes every file of the guide into folder.
FilesWritten writeFiles(const QString& folder, const QString& name,
                        const QVector<BankQuestion>& questions,
                        const QVector<BankPicture>& pictures, const GuideWriteOptions& options) {
    const QString prefix = folder + QLatin1Char('/');
    const int count = int(questions.size());
    // Whole division makes the number of reports approximate: 1000 questions give a step of 10 and
    // 100 reports, 250 give a step of 2 and 125. Below 100 the division yields 0, and qMax keeps
    // the remainder below from dividing by it.
    const int step = qMax(1, count / kProgressSteps);
    for (int i = 0; i < count; ++i) {
        // Asked before page i + 1 is written, so i is exactly the number of pages already done.
        if (options.progress && i % step == 0 && !options.progress(i, count)) {
            return {QString(), true};
        }
        const QString page = guidePageName(i + 1, count);
        if (!writeNewFile(prefix + page,
                          encodeWindows1252(guidePageText(questions.at(i), i + 1)))) {
            return {page, false};
        }
    }
    const QDir dir(folder);
    for (const BankPicture& picture : pictures) {
        if (!writeNewFile(dir.filePath(picture.fileName), picture.bytes)) {
            return {picture.fileName, false};
        }
    }
    const QMap<int, Explanation> explanations = guideExplanations(questions);
    if (!explanations.isEmpty() && !writeExplanations(folder, explanations)) {
        return {kExplanationsFileName, false};
    }
    const QString guideFile = name + QStringLiteral(".kgu");
    if (!writeNewFile(dir.filePath(guideFile), encodeWindows1252(guideFileText(questions)))) {
        return {guideFile, false};
    }
    return {};
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Takes the subject as it is to be shown: callers pass folders through shown() first, file names
// plain, and an empty one for Stopped.
Failure<GuideWriteFailure> failure(GuideWriteFailure kind, const QString& subject) {
    return {kind, subject, {}};
}

} // namespace

// The width follows the guide's size, so that names sort in question order: question 7 of 250 is
// pregunta0007.htm, of 12345 it is pregunta00007.htm. Every caller must pass the same count, or
// the guide file would name pages that do not exist.
QString guidePageName(int number, int count) {
    const int width = qMax(4, int(QString::number(count).size()));
    return QStringLiteral("pregunta%1.htm").arg(number, width, 10, QLatin1Char('0'));
}

QString guidePageText(const BankQuestion& question, int number) {
    // Only a size estimate that saves reallocations; a longer page still grows as needed.
    constexpr qsizetype kTemplateSize = 640;
    QString page;
    page.reserve(kTemplateSize + question.stemHtml.size() * 2);
    page.append(QLatin1String("<html>\r\n<head>\r\n"
                              "<meta http-equiv='Content-Type' content='text/html; "
                              "charset=windows-1252'>\r\n<title>Pregunta "))
        .append(QString::number(number))
        .append(QLatin1String("</title>\r\n</head>\r\n<body style='font-family: Arial, "
                              "sans-serif'>\r\n<!seccion-uno-inicio>\r\n<div>"))
        .append(guidePageHtml(question.stemHtml))
        .append(QLatin1String("</div>\r\n<!seccion-uno-final>\r\n<table border='0' "
                              "width='100%'>\r\n"));
    for (int k = 0; k < question.optionsHtml.size(); ++k) {
        appendOptionBlock(page, question.optionsHtml.at(k), k);
    }
    return page.append(QLatin1String("</table>\r\n</body>\r\n</html>\r\n"));
}

QString guideFileText(const QVector<BankQuestion>& questions) {
    QStringList sections;
    QVector<int> counts;
    for (const BankQuestion& question : questions) {
        // Counts runs of equal sections: A, A, B gives A 2 and B 1, but A, B, A would list A
        // twice. Hence the need for questions already in section order.
        if (sections.isEmpty() || sections.last() != question.section) {
            sections.append(question.section);
            counts.append(0);
        }
        ++counts.last();
    }
    QString text = QStringLiteral("0\t0\t0\r\n%1\r\n").arg(sections.size());
    for (int s = 0; s < sections.size(); ++s) {
        text += sections.at(s) + u'\t' + QString::number(counts.at(s)) + kCrLf;
    }
    const int count = int(questions.size());
    text += QStringLiteral("0\r\n%1\r\n").arg(count);
    for (int i = 0; i < count; ++i) {
        const BankQuestion& q = questions.at(i);
        const QStringList columns = {QString::number(i + 1),
                                     guidePageName(i + 1, count),
                                     letter(q.correctOption),
                                     QString::number(q.points),
                                     QString::number(q.optionsHtml.size()),
                                     q.section,
                                     guideFileField(q.title),
                                     optionLetters(int(q.optionsHtml.size()))};
        text += columns.join(u'\t') + kCrLf;
    }
    return text;
}

QMap<int, Explanation> guideExplanations(const QVector<BankQuestion>& questions) {
    QMap<int, Explanation> explanations;
    for (int i = 0; i < questions.size(); ++i) {
        const Explanation& bank = questions.at(i).explanation;
        // Questions without an explanation get no key, so the map may have gaps; if only question
        // 3 has one, its single key is 3.
        if (bank.general.isEmpty() && bank.options.isEmpty()) {
            continue;
        }
        Explanation& explanation = explanations[i + 1];
        explanation.general = guidePageHtml(bank.general);
        // Empty texts are kept too, so that each explanation stays at its option's position.
        for (const QString& option : bank.options) {
            explanation.options.append(guidePageHtml(option));
        }
    }
    return explanations;
}

Result<GuidePlacement, GuideWriteFailure> writeGuideFolder(const QString& destination,
                                                           const QString& name,
                                                           const QVector<BankQuestion>& questions,
                                                           const QVector<BankPicture>& pictures,
                                                           const GuideWriteOptions& options) {
    const QDir root(destination);
    const QString target = root.filePath(name);
    // This looks through links, so a link leading nowhere passes here and is refused later by
    // placeGuideFolder as NotAFolder.
    if (QFileInfo::exists(target) && !options.replace) {
        return failure(GuideWriteFailure::Exists, shown(target));
    }
    if (!root.mkpath(QStringLiteral("."))) {
        return failure(GuideWriteFailure::FolderNotMade, shown(destination));
    }
    // Declared before the temporary folder, so it is destroyed after it: the folder's removal on a
    // failed return still happens under the lock.
    const ImportLock lock(destination);
    if (lock.state() == ImportLock::State::Busy) {
        return failure(GuideWriteFailure::Busy, shown(destination));
    }
    // With a state other than Busy or Held the import goes on but removes nothing, as a hidden
    // folder found there could belong to an import still running.
    if (lock.state() == ImportLock::State::Held) {
        removeImportLeftovers(destination);
    }
    // Made inside the destination so that placing it is a rename beside the target, not a copy.
    // Its destructor removes it on every failing return below.
    QTemporaryDir building(root.filePath(kBuildingPrefix + QStringLiteral("XXXXXX")));
    if (!building.isValid()) {
        return failure(GuideWriteFailure::FolderUnwritable, shown(destination));
    }
    // QTemporaryDir makes a folder only its owner can enter, and this very folder becomes the
    // guide, so others are given reading and entry.
    QFile::setPermissions(building.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther);
    const FilesWritten files = writeFiles(building.path(), name, questions, pictures, options);
    // The final call with both numbers equal is the last chance to stop; it is skipped when
    // writeFiles was already told to.
    if (files.stopped ||
        (options.progress && !options.progress(questions.size(), questions.size()))) {
        return failure(GuideWriteFailure::Stopped, QString());
    }
    if (!files.failed.isEmpty()) {
        return failure(GuideWriteFailure::FileUnwritable, files.failed);
    }
    Result<GuidePlacement, GuideWriteFailure> placement =
        placeGuideFolder(building.path(), target, name + QStringLiteral(".kgu"), options.check);
    // After a failure automatic removal stays on. Student's work already carried into the folder
    // goes with it, but that is only second names or copies; the originals remain in the old
    // guide.
    if (placement) {
        // Under its hidden name now is nothing, or the guide replaced, which the placing removes.
        building.setAutoRemove(false);
    }
    return placement;
}

} // namespace talvoro
