#include "assembly/GuideLoader.h"

#include "assembly/AnswerRecording.h"

#include "assembly/GuideFolderCheck.h"
#include "assembly/Navigation.h"
#include "exam/ExamTexts.h"
#include "exam/GuideChecks.h"
#include "exam/OptionPlacement.h"
#include "exam/QuestionOrders.h"
#include "exam/SessionWriter.h"
#include "platform/FileReading.h"
#include "platform/MessagePort.h"
#include "platform/PlatformTexts.h"
#include "platform/TextFile.h"
#include "progress/Clock.h"
#include "progress/MonitorStats.h"

#include <QFile>
#include <QFileInfo>

namespace talvoro {

namespace {

void fillSectionList(SectionList& list, const QVector<SectionRecord>& sections) {
    list.clear();
    list.addItem(kAllSections);
    for (int f = 0; f < tableCount(sections); ++f) {
        list.addItem(sections.at(f).name);
    }
    list.select(0);
}

// Answer files of an earlier session must not be taken for answers of this one. Returns the
// names of those that could not be removed.
QStringList removeAnswerFiles(const QString& guideFolder, const QStringList& names) {
    QStringList kept;
    for (const QString& name : names) {
        if (!QFile::remove(guideFolder + name)) {
            kept.append(name);
        }
    }
    return kept;
}

QString keptAnswerFilesMessage(const QString& guideFolder, const QStringList& names) {
    return QStringLiteral("No se pudieron borrar estos archivos de respuestas de una sesión "
                          "anterior en «%1»:\n%2\nBórrelos para que no se tomen como respuestas "
                          "de esta sesión.")
        .arg(guideFolder, names.join(QLatin1Char('\n')));
}

// Replaces the open exam with the file's contents and shows its first item.
void installGuide(ExamContext& context, GuideContents&& guide, bool resuming,
                  const GuideFolderListing& listing) {
    ExamModel& model = context.model;
    model.guideLoaded = false;
    model.attemptIdentity.clear(); // a resumed session's own is read from beside it
    noteSavedAnswer(model, QString(), QString());
    model.resumedGuideFileName.clear();
    model.resumedGuideQuestions.clear();
    fillSectionList(context.sectionList, guide.sections);
    model.resumingSession = resuming;
    model.shuffleQuestions = !resuming;
    model.shuffleOptions = !resuming;
    model.clockHours = guide.clockHours;
    model.clockMinutes = guide.clockMinutes;
    model.clockSeconds = guide.clockSeconds;
    model.hasParents = guide.hasParents;
    model.totalPoints = qint16(guide.totalPoints);
    model.questionLineCount = guide.questionLineCount;
    model.sections = std::move(guide.sections);
    model.groups = std::move(guide.groups);
    model.questions = std::move(guide.questions);
    model.answers = std::move(guide.answers);
    initQuestionPages(model.questionPages, model.questionLineCount);

    RandomSource& random = *context.random;
    shuffleOptionOrders(model, model.shuffleOptions, random);
    context.monitor.setTotalPoints(model.totalPoints);
    if (model.hasParents) {
        buildOrderWithParents(model.groups, model.orderWithParents, model.shuffleQuestions, random);
        fillWholeGrid(context);
        showQuestionWithParents(context, model.currentRow, model.currentColumn);
    } else {
        buildOrderWithSons(model.questions, model.orderWithSons, model.shuffleQuestions, random);
        fillWholeGrid(context);
        showQuestionWithSons(context, model.currentRow, model.currentColumn);
    }
    showClock(model, context.monitor);
    const QStringList kept = removeAnswerFiles(model.guideFolder, listing.answerFiles);
    if (!kept.isEmpty()) {
        context.messages->inform(keptAnswerFilesMessage(model.guideFolder, kept), QString(),
                                 MessageIcon::Warning);
    }
    for (const QString& name : listing.sessionLeftovers) {
        QFile::remove(model.guideFolder + name);
    }
    model.guideLoaded = true;
}

} // namespace

bool loadGuide(ExamContext& context, LoadMode mode) {
    MessagePort& messages = *context.messages;
    const QString& folder = context.model.guideFolder;
    const QString path = folder + context.model.guideFileName;
    const auto refuse = [&](const QString& message) {
        messages.inform(message, QString(), MessageIcon::Critical);
        return false;
    };
    if (auto fault = guideNameFault(folder, context.model.guideFileName)) {
        return refuse(*fault);
    }
    if (!QFileInfo(path).isFile()) {
        messages.inform(QStringLiteral("No se encontro el archivo "), QStringLiteral("Reactivos"),
                        MessageIcon::Critical);
        return false;
    }
    FileBytes bytes = readPlainFile(path);
    if (!bytes.ok()) {
        return refuse(isRefusal(bytes.failure().kind)
                          ? readFailureMessage(path, bytes.failure().kind)
                          : QStringLiteral("No se pudo leer el archivo «%1».").arg(path));
    }
    const ByteLines lines(std::move(bytes).value());
    const bool resuming = mode == LoadMode::ResumeSession;
    GuideReadResult read = readGuideLines(lines, resuming);
    if (!read.contents) {
        return refuse(rejectionMessage(path, read.rejection));
    }
    // One listing of the folder serves every check and the clean-up after the install.
    const std::optional<QVector<FolderEntry>> entries = listFolder(folder);
    if (!entries) {
        return refuse(QStringLiteral("No se pudo leer la carpeta de la guía «%1».").arg(folder));
    }
    const GuideFolderListing listing = sortGuideFolder(*entries);
    if (auto fault = outsideLinkFault(folder, listing.links)) {
        return refuse(*fault);
    }
    if (auto badName =
            pageNameRejection(*read.contents, folder, listing.links, read.firstQuestionLine)) {
        return refuse(rejectionMessage(path, *badName));
    }
    if (auto fault = unwritableFolderFault(folder)) {
        return refuse(*fault);
    }
    installGuide(context, std::move(*read.contents), resuming, listing);
    return true;
}

void openExam(ExamContext& context) {
    const LoadMode mode = context.model.newSession ? LoadMode::NewSession : LoadMode::ResumeSession;
    if (!loadGuide(context, mode)) {
        context.model.guideLoaded = false;
        return;
    }
    if (context.model.newSession) {
        resetMonitorStats(context.model, context.monitor);
    } else {
        refreshMonitorStats(context.model, context.monitor);
    }
}

} // namespace talvoro
