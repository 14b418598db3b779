#pragma once

#include "pages/ScriptHost.h"

#include <QString>

namespace talvoro {

// What the header of an answer page says: the component's object tag and the WriteToFile
// script. Made with the header and kept by the program for the page it builds, so the view runs
// the page's script from these facts instead of reading them back out of the page text.
struct AnswerPageFacts {
    PageObject object;
    AnswerScript script;
};

// "answer" + N + ".dat", N the answer file number the caller worked out for the question.
QString answerFileName(qint16 number);

// The folder as a string literal of the page's script: backslashes doubled, and double quotes
// doubled so no folder name can end the literal. A character Windows-1252 lacks, or a control
// character such as a line break, closes the literal and is joined to it as ChrW(code), so
// between the header's quotes the folder is a string expression such as "/tmp/" & ChrW(10) & "/".
QString scriptFolderLiteral(const QString& folder);

// The facts of the header buildPageHeader writes for the folder and answer file number: the
// script's folder is the literal's value, backslashes doubled, as a page's reader gets it.
AnswerPageFacts answerPageFacts(const QString& folder, qint16 answerFileNumber);

// The start of the answer page: the component's object tag and the script whose WriteToFile
// hands the folder, the answer file name of number answerFileNumber and the clicked letter to
// CreateAnswerFile.
QString buildPageHeader(const QString& folder, qint16 answerFileNumber);

} // namespace talvoro
