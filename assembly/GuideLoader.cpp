/*
 * Opens an exam from the guide file named in the model. loadGuide reads the file and runs every
 * check before it touches the context, and only then lets installGuide replace the model, the
 * grid, the section list and the monitor's values. Problems met after that point no longer stop
 * the load; they come back as notices. openExam picks the mode from newSession and brings the
 * monitor's statistics into line afterwards. The caller must have set guideFolder, with its final
 * separator, guideFileName and the random source.
 */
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
#include "platform/TextFile.h"
#include "progress/Clock.h"
#include "progress/MonitorStats.h"

#include <QFile>
#include <QFileInfo>

namespace talvoro {

namespace {

void fillSectionList(SectionList& list, const QVector<SectionRecord>& sections) {
    list.clear();
    // The entry for all sections comes first and is the one selected, so section f of the guide
    // stands at index f + 1.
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
        // A failed removal does not stop the loop; the rest are still tried.
        if (!QFile::remove(guideFolder + name)) {
            kept.append(name);
        }
    }
    return kept;
}

// Replaces the open exam with the file's contents and shows its first item; returns what that
// has to tell.
ExamNotices installGuide(ExamContext& context, GuideContents&& guide, bool resuming,
                         const GuideFolderListing& listing) {
    ExamModel& model = context.model;
    // Stays false while the parts are being replaced and turns true only as the last step.
    model.guideLoaded = false;
    model.attemptIdentity.clear(); // a resumed session's own is read from beside it
    // A note left from the exam open before could match a path in this one, for instance when the
    // same folder is opened again, and be recorded as an answer.
    noteSavedAnswer(model, QString(), QString());
    model.resumedGuideFileName.clear();
    model.resumedGuideQuestions.clear();
    // Must come before guide.sections is moved into the model below, which would leave nothing to
    // list.
    fillSectionList(context.sectionList, guide.sections);
    model.resumingSession = resuming;
    // Both shuffles are asked for only in a new session; a resumed one passes false to the
    // procedures below.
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
    // The page table takes its size from the line count set above, and the option shuffle that
    // follows works on the model, so both wait until the guide's contents are in place.
    initQuestionPages(model.questionPages, model.questionLineCount);

    RandomSource& random = *context.random;
    shuffleOptionOrders(model, model.shuffleOptions, random);
    context.monitor.setTotalPoints(model.totalPoints);
    ExamNotices notices;
    if (model.hasParents) {
        // The order is built first, then the grid is filled, and only then is the current cell
        // read to show its item. The branch without parents keeps the same sequence with its own
        // order table.
        buildOrderWithParents(model.groups, model.orderWithParents, model.shuffleQuestions, random);
        fillWholeGrid(context);
        notices = showQuestionWithParents(context, model.currentRow, model.currentColumn);
    } else {
        buildOrderWithSons(model.questions, model.orderWithSons, model.shuffleQuestions, random);
        fillWholeGrid(context);
        notices = showQuestionWithSons(context, model.currentRow, model.currentColumn);
    }
    showClock(model, context.monitor);
    // Works from the listing taken before the install. Files that resist removal become a notice,
    // since the exam is already in place.
    const QStringList kept = removeAnswerFiles(model.guideFolder, listing.answerFiles);
    if (!kept.isEmpty()) {
        notices.append(Failure<ExamFailure>{ExamFailure::AnswerFilesKept, model.guideFolder,
                                            kept.join(QLatin1Char('\n'))});
    }
    // Unlike with answer files, a failed removal here is not told.
    for (const QString& name : listing.sessionLeftovers) {
        QFile::remove(model.guideFolder + name);
    }
    model.guideLoaded = true;
    return notices;
}

Failure<ExamFailure> refusal(ExamFailure kind, const QString& subject,
                             const QString& reason = QString()) {
    return Failure<ExamFailure>{kind, subject, reason};
}

// Why the guide file's bytes were not read.
Failure<ExamFailure> unread(const QString& path, ReadFailure failure) {
    switch (failure) {
    case ReadFailure::Link:
        return refusal(ExamFailure::GuideFileIsLink, path);
    case ReadFailure::NotPlainFile:
        return refusal(ExamFailure::GuideFileNotPlain, path);
    // Every other read failure is told simply as an unreadable file.
    default:
        return refusal(ExamFailure::GuideFileUnreadable, path);
    }
}

} // namespace

Result<ExamNotices, ExamFailure> loadGuide(ExamContext& context, LoadMode mode) {
    const QString& folder = context.model.guideFolder;
    const QString path = folder + context.model.guideFileName;
    // When several things are wrong, the order of these checks decides which one the user hears
    // of: names, then the file, its contents, the links, the page names and last the permission to
    // write.
    if (Outcome<ExamFailure> names = checkGuideNames(folder, context.model.guideFileName); !names) {
        return names.failure();
    }
    // isFile follows links, so a link to a file passes here and is left for readPlainFile to
    // report. A folder or a link to nothing ends here as not found.
    if (!QFileInfo(path).isFile()) {
        return refusal(ExamFailure::GuideFileNotFound, path);
    }
    FileBytes bytes = readPlainFile(path);
    if (!bytes.ok()) {
        return unread(path, bytes.failure().kind);
    }
    const ByteLines lines(std::move(bytes).value());
    // The mode affects both how the lines are read and whether the install shuffles.
    const bool resuming = mode == LoadMode::ResumeSession;
    Result<GuideContents, GuideFailure> read = readGuideLines(lines, resuming);
    if (!read) {
        return refusal(ExamFailure::GuideFileRejected, path,
                       rejectionMessage(path, read.failure()));
    }
    // One listing of the folder serves every check and the clean-up after the install.
    const std::optional<QVector<FolderEntry>> entries = listFolder(folder);
    if (!entries) {
        return refusal(ExamFailure::FolderUnlisted, folder);
    }
    const GuideFolderListing listing = sortGuideFolder(*entries);
    if (Outcome<ExamFailure> links = checkLinksStayInside(folder, listing.links); !links) {
        return links.failure();
    }
    // A bad page name is a fault of the guide's contents, so it is told as a rejected file, like
    // an error in its lines.
    if (Outcome<GuideFailure> names = checkPageNames(read.value(), folder, listing.links); !names) {
        return refusal(ExamFailure::GuideFileRejected, path,
                       rejectionMessage(path, names.failure()));
    }
    if (Outcome<ExamFailure> writable = checkFolderWritable(folder); !writable) {
        return writable.failure();
    }
    // The first step that changes the context; every return above leaves it as it was.
    return installGuide(context, std::move(read).value(), resuming, listing);
}

Result<ExamNotices, ExamFailure> openExam(ExamContext& context) {
    const LoadMode mode = context.model.newSession ? LoadMode::NewSession : LoadMode::ResumeSession;
    Result<ExamNotices, ExamFailure> loaded = loadGuide(context, mode);
    if (!loaded) {
        // loadGuide leaves the flag alone when it fails, so it is cleared here and the model does
        // not count as loaded.
        context.model.guideLoaded = false;
        return loaded;
    }
    // Done after the load because the figures depend on the model just installed: a new session
    // starts them afresh, a resumed one works them out from the answers read.
    if (context.model.newSession) {
        resetMonitorStats(context.model, context.monitor);
    } else {
        refreshMonitorStats(context.model, context.monitor);
    }
    return loaded;
}

} // namespace talvoro
