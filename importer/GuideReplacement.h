#pragma once

// Putting a newly built guide folder under the guide's name, in place of the guide it replaces.
// At every moment the name holds one whole guide, the old one or the new one, and the student's
// work in the old folder (history, attempt records, sessions with their marks and places) goes
// with the new guide. Nothing in the old folder is followed through a link: a link, a pipe or a
// file with a second name elsewhere at one of those names is not carried.

#include "importer/GuideWriteFailure.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace talvoro {

// The steps that put a guide in place, each of which the file system may refuse.
enum class GuideStep {
    CarryFile,  // a file of the student's work is linked (or copied) into the new folder
    Exchange,   // the new folder and the old guide swap names at once
    SetAside,   // where they cannot: the old guide is first moved under a hidden name
    PutInPlace, // the new folder takes the guide's name
    BringBack,  // it could not: the old guide is moved back under its name
    RemoveOld,  // the old guide's folder, now under a hidden name, is removed
};

// Asked before each step; false makes the step fail as a refusal of the file system would.
using GuideStepCheck = std::function<bool(GuideStep)>;

// What became of the student's work in the guide that was replaced.
enum class KeptWork {
    None,     // there was none
    Carried,  // it is in the new guide folder, where it still fits the questions
    SetApart, // the new guide numbers its questions differently: the work and the old guide
              // are kept together in a sub-folder of the new one, where nothing reads them
};

struct GuidePlacement {
    KeptWork kept = KeptWork::None;
    QString setApartFolder; // for SetApart: the sub-folder's name
    QStringList notCarried; // names of the student's work that are no plain file, left behind
};

// The name of the sub-folder that keeps work set apart by earlier replacements as well.
inline const QString kSetApartFolderName = QStringLiteral("guía anterior");

// Puts the folder `built` (beside `target`, in the same folder) under `target`. When target holds
// a guide, the student's work is carried into built first, then the two folders swap names (or,
// where the file system cannot swap them, the old one is set aside under a hidden name first and
// brought back should the new one not go in). guideFileName names the guide file in both.
// Fails with NotAFolder, FolderUnreadable or WorkNotCarried leaving target as it was, with
// NotSetAside or NotPlaced once the old guide is back at its name, and with NotPlacedNorBack
// (subject: where the old guide waits) when it could not be brought back.
Result<GuidePlacement, GuideWriteFailure> placeGuideFolder(const QString& built,
                                                           const QString& target,
                                                           const QString& guideFileName,
                                                           const GuideStepCheck& check);

// The report's lines on what became of the student's work; none when there was none.
QStringList keptWorkLines(const GuidePlacement& placement);

// What replacing a guide does, as the confirmation and the help say it.
inline const QString kReplacementTerms =
    QStringLiteral("Se sustituyen sus preguntas, páginas e imágenes; se conservan el historial, "
                   "los intentos y las sesiones salvadas, con sus marcas y el lugar donde se "
                   "dejaron, y las guías de repaso. Si la guía nueva no trae las mismas preguntas "
                   "con los mismos números, "
                   "ese trabajo se guarda aparte, con la guía anterior, en la subcarpeta «") +
    kSetApartFolderName + QStringLiteral("» de la nueva.");

} // namespace talvoro
