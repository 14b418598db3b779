/*
 * Loads an exam from a guide or session file. loadGuide reads and checks the file into separate
 * contents, and only when all of it is accepted does installGuide replace the model, fill the grid
 * and show the first item. Whether the guide has parents decides which order, grid and show
 * functions are used. The folder and file name must be set in the model beforehand, and the folder
 * must end with a separator, because the two are joined directly.
 */
#include "assembly/GuideLoader.h"

#include "assembly/Navigation.h"
#include "exam/GuideChecks.h"
#include "exam/GuideMessages.h"
#include "exam/OptionPlacement.h"
#include "exam/QuestionOrders.h"
#include "exam/SessionWriter.h"
#include "grid/GridFill.h"
#include "platform/MessagePort.h"
#include "platform/TextFile.h"
#include "progress/Clock.h"
#include "progress/MonitorStats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvoro {

namespace {

// Entry 0 stands for all sections, so the section at index f in the table is entry f + 1 in the
// list.
void fillSectionList(SectionList& list, const QVector<SectionRecord>& sections) {
    list.clear();
    list.addItem(kAllSections);
    for (int f = 0; f < tableCount(sections); ++f) {
        list.addItem(sections.at(f).name);
    }
    list.select(0);
}

// Whether a file is an answer file: answer*.dat, in any letter case. Matched here rather than
// by a name filter of the listing, which builds a regular expression on every load.
bool isAnswerFileName(const QString& name) {
    return name.startsWith(QLatin1String("answer"), Qt::CaseInsensitive) &&
           name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive);
}

// Answer files of an earlier session must not be taken for answers of this one. Returns the
// names of those that could not be removed.
QStringList removeAnswerFiles(const QString& guideFolder) {
    const QDir folder(guideFolder);
    QStringList kept;
    // The listing is complete before the first removal, so deleting files does not disturb the
    // loop.
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (isAnswerFileName(name) && !QFile::remove(folder.filePath(name))) {
            kept.append(name);
        }
    }
    return kept;
}

// Both values go in with one arg call, so a "%2" inside the folder name is not taken for a
// placeholder.
QString keptAnswerFilesMessage(const QString& guideFolder, const QStringList& names) {
    return QStringLiteral("No se pudieron borrar estos archivos de respuestas de una sesión "
                          "anterior en «%1»:\n%2\nBórrelos para que no se tomen como respuestas "
                          "de esta sesión.")
        .arg(guideFolder, names.join(QLatin1Char('\n')));
}

// Replaces the open exam with the file's contents and shows its first item.
void installGuide(ExamContext& context, GuideContents&& guide, bool resuming) {
    ExamModel& model = context.model;
    // Lowered while the model is only partly replaced: chooseSection neither records nor shows a
    // question until it is raised again at the end.
    model.guideLoaded = false;
    fillSectionList(context.sectionList, guide.sections);
    model.resumingSession = resuming;
    // Only a new session is shuffled. Answers are kept as letters of display positions, so a new
    // option order on resuming would make them point to other options.
    model.shuffleQuestions = !resuming;
    model.shuffleOptions = !resuming;
    model.clockHours = guide.clockHours;
    model.clockMinutes = guide.clockMinutes;
    model.clockSeconds = guide.clockSeconds;
    model.hasParents = guide.hasParents;
    model.totalPoints = qint16(guide.totalPoints);
    model.questionLineCount = guide.questionLineCount;
    // The tables are moved out of guide, so whatever needs them there, such as filling the section
    // list, must come earlier.
    model.sections = std::move(guide.sections);
    model.groups = std::move(guide.groups);
    model.questions = std::move(guide.questions);
    model.answers = std::move(guide.answers);
    // The page records must match the new question count before the option orders are set up.
    initQuestionPages(model.questionPages, model.questionLineCount);

    RandomSource& random = *context.random;
    // Runs for a resumed session as well, with shuffling off. It must precede the first page,
    // which is built from the model.
    shuffleOptionOrders(model, model.shuffleOptions, random);
    context.monitor.setCaption(MonitorState::TotalPoints, QString::number(model.totalPoints));
    // With parents the order is built over groups, otherwise over single questions. In both
    // branches the order comes first, then the grid, then the first item.
    if (model.hasParents) {
        buildOrderWithParents(model.groups, model.orderWithParents, model.shuffleQuestions, random);
        fillGridWithParents(model, context.grid, context.monitor);
        showQuestionWithParents(context, model.currentRow, model.currentColumn);
    } else {
        buildOrderWithSons(model.questions, model.orderWithSons, model.shuffleQuestions, random);
        fillGridWithSons(model, context.grid, context.monitor);
        showQuestionWithSons(context, model.currentRow, model.currentColumn);
    }
    showClock(model, context.monitor);
    // Files that cannot be deleted cause a warning, not a failed load; the user is told which ones
    // to remove.
    const QStringList kept = removeAnswerFiles(model.guideFolder);
    if (!kept.isEmpty()) {
        context.messages->inform(keptAnswerFilesMessage(model.guideFolder, kept), QString(),
                                 MessageIcon::Warning);
    }
    removeSessionLeftovers(model.guideFolder);
    model.guideLoaded = true;
}

} // namespace

// Every early return happens before installGuide, the only step here that changes the context.
bool loadGuide(ExamContext& context, LoadMode mode) {
    MessagePort& messages = *context.messages;
    const QString path = context.model.guideFolder + context.model.guideFileName;
    // A folder of that name is refused as well as a missing file.
    if (!QFileInfo(path).isFile()) {
        messages.inform(QStringLiteral("No se encontro el archivo "), QStringLiteral("Reactivos"),
                        MessageIcon::Critical);
        return false;
    }
    const std::optional<ByteLines> lines = readByteLines(path);
    if (!lines) {
        messages.inform(QStringLiteral("No se pudo leer el archivo «%1».").arg(path), QString(),
                        MessageIcon::Critical);
        return false;
    }
    const bool resuming = mode == LoadMode::ResumeSession;
    GuideReadResult read = readGuideLines(*lines, resuming);
    if (read.contents) {
        // Page names are checked against the guide folder after parsing. A bad one replaces the
        // contents with a rejection, so both kinds of failure reach the user through the same
        // message below.
        if (auto badName = pageNameRejection(*read.contents, context.model.guideFolder,
                                             read.firstQuestionLine)) {
            read.rejection = *badName;
            read.contents.reset();
        }
    }
    if (!read.contents) {
        messages.inform(rejectionMessage(path, read.rejection), QString(), MessageIcon::Critical);
        return false;
    }
    // The contents are moved from here, so read must not be used for them afterwards.
    installGuide(context, std::move(*read.contents), resuming);
    return true;
}

void openExam(ExamContext& context) {
    const LoadMode mode = context.model.newSession ? LoadMode::NewSession : LoadMode::ResumeSession;
    if (!loadGuide(context, mode)) {
        // loadGuide leaves the flag as it was on failure, so a previously open exam would still
        // count as loaded without this.
        context.model.guideLoaded = false;
        return;
    }
    // The statistics come after the load because they work on the answers just installed.
    if (context.model.newSession) {
        resetMonitorStats(context.model, context.monitor);
    } else {
        refreshMonitorStats(context.model, context.monitor);
    }
}

} // namespace talvoro
