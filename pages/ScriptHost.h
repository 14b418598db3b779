#pragma once

// The script host of the HTML views. The generated answer page carries an object tag naming
// the answer-writer class and a small script, WriteToFile, that creates the class by its
// programmatic identifier and calls one method with two string literals and the trimmed
// letter. The host reads those parts of the page text and carries the script out for a clicked
// letter through the component runtime.

#include "platform/ComponentRuntime.h"

#include <QString>
#include <optional>

namespace talvoro {

// The page's object tag: the class it needs and the cabinet that installs it.
struct PageObject {
    QString classId;  // with braces
    QString codebase; // a file name beside the page
    QString version;  // the version asked for, "a,b,c,d"; empty when the codebase names none
};

// The page's WriteToFile function.
struct AnswerScript {
    QString programmaticId;
    QString method;
    QString folder;   // the literal's value: doubled quotes read back as one
    QString fileName; // likewise
};

std::optional<PageObject> readPageObject(const QString& pageText);
// Empty unless the page defines WriteToFile(p) as: set o = CreateObject("..."), then
// o.Method "...","...",trim(p). The folder argument may join literals and ChrW(code) with &.
std::optional<AnswerScript> readAnswerScript(const QString& pageText);

// Runs WriteToFile for the clicked letter: creates the object and calls its method with the
// folder, the file name and the letter without leading and trailing blanks. Succeeds only when
// the answer file then holds that letter, so no answer is lost without a word: fails as
// createComponent and ComponentObject::call fail, or with AnswerNotWritten (subject: the file).
ComponentOutcome runAnswerScript(const AnswerScript& script, const QString& letter);

// The file the component writes: the folder, its doubled backslashes read as one, and the
// file name.
QString answerFilePath(const AnswerScript& script);

// The file of that name in the folder, its case ignored; empty when there is none.
QString locateCodebase(const QString& folder, const QString& codebase);

} // namespace talvoro
