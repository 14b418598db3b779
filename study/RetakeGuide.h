#pragma once

// A retake ("repaso") of a guide: a new guide file in the same folder that holds only the
// questions an attempt missed, each with the parent item it hangs from, its sections and groups
// recounted. Its question lines name the original's pages, so pages and pictures are shared.

#include "exam/GuideParser.h"
#include "study/AttemptRecord.h"

#include <QString>
#include <QVector>
#include <optional>

namespace talvoro {

class MessagePort;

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

enum class RetakeStatus {
    Written,
    NothingToRetake,
    GuideUnreadable, // the guide file is missing or not a guide this program reads
    NotWritten,      // the folder refused the file; an earlier retake stays as it was
};

struct RetakeResult {
    RetakeStatus status = RetakeStatus::NotWritten;
    QString fileName;      // the retake's file name inside the folder
    int questionCount = 0; // written
};

// Reads guideFolder + guideFileName and writes its retake beside it, replacing an earlier one,
// under retakeFileName (by default retakeGuideFileName of the guide's name). Fails without
// touching the folder when the guide cannot be read or no number names a question of it, and
// with an earlier retake left as it was when the file cannot be written; the status says which.
RetakeResult writeRetakeGuide(const QString& guideFolder, const QString& guideFileName,
                              const QVector<int>& guideNumbers,
                              const QString& retakeFileName = QString());

// What to tell the user about a retake that was not written; empty for Written.
QString retakeMessage(const RetakeResult& result);

// Asked before an earlier retake of the guide is replaced.
QString replaceRetakeQuestion(const QString& fileName);

// "Repasar errores": writes the retake of the last of the guide's attempts, asking first before
// an earlier retake of the guide is replaced. The retake's file name to start; nothing when
// there is nothing to retake, the user keeps the earlier retake or it could not be written (the
// user has been told).
std::optional<QString> prepareRetake(const QString& guideFolder, const QString& guideFileName,
                                     const QVector<Attempt>& attempts, MessagePort& messages);

} // namespace talvoro
