#pragma once

// A retake ("repaso") of a guide: a new guide file in the same folder that holds only the
// questions an attempt missed, each with the parent item it hangs from, its sections and groups
// recounted. Its question lines name the original's pages, so pages and pictures are shared.

#include "exam/GuideParser.h"
#include "platform/Result.h"
#include "study/AttemptRecord.h"

#include <QString>
#include <QVector>
#include <optional>

namespace talvoro {

struct RetakeGuide {
    QString text; // the whole file, every line ended with CR LF
    int questionCount = 0;
};

// "<guide name> - repaso.kgu"
QString retakeGuideFileName(const QString& guideName);
// "<guide name> - repaso del día.kgu"
QString dayReviewGuideFileName(const QString& guideName);
// True for a guide file named as a retake or a day's review.
bool isRetakeGuideFileName(const QString& fileName);
// True for a guide file named as a day's review.
bool isDayReviewGuideFileName(const QString& fileName);
// The file name of the guide a retake or a day's review was made from; empty for any other.
QString originalGuideFileName(const QString& fileName);
// The student's own guide at the start of a chain of retakes (a retake of a retake); the file
// name itself for any other guide.
QString rootGuideFileName(const QString& fileName);

// The retake of the guide's answerable lines with the given guide numbers (counted from 1);
// numbers the guide does not have are passed over. Empty when none is left.
std::optional<RetakeGuide> buildRetakeGuide(const GuideContents& guide,
                                            const QVector<int>& guideNumbers);

enum class RetakeFailure {
    NothingMissed,   // there is no attempt, or the last one missed nothing
    NothingToRetake, // no number names a question of the guide
    GuideUnreadable, // the guide file is missing or not a guide this program reads
    Unwritable,      // the folder refused the file (subject: its name); an earlier one stays
};

struct WrittenRetake {
    QString fileName; // the retake's file name inside the folder
    int questionCount = 0;
};

// Reads guideFolder + guideFileName and writes its retake beside it, replacing an earlier one,
// under retakeFileName (by default retakeGuideFileName of the guide's name). Fails with
// GuideUnreadable or NothingToRetake without touching the folder, and with Unwritable (the
// retake's file name as subject) leaving an earlier retake as it was.
Result<WrittenRetake, RetakeFailure> writeRetakeGuide(const QString& guideFolder,
                                                      const QString& guideFileName,
                                                      const QVector<int>& guideNumbers,
                                                      const QString& retakeFileName = QString());

// The earlier retake "Repasar errores" would replace, for the caller to ask about first;
// nothing when there is none or the last attempt leaves nothing to retake.
std::optional<QString> retakeToReplace(const QString& guideFolder, const QString& guideFileName,
                                       const QVector<Attempt>& attempts);

// "Repasar errores": writes the retake of the last of the guide's attempts, replacing an earlier
// one. The retake's file name to start; fails as writeRetakeGuide does, and with
// NothingMissed when there is no attempt or the last one missed nothing.
Result<QString, RetakeFailure> prepareRetake(const QString& guideFolder,
                                             const QString& guideFileName,
                                             const QVector<Attempt>& attempts);

} // namespace talvoro
