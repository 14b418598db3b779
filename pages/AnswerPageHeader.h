#pragma once

#include <QString>

namespace talvoro {

// "answer" + N + ".dat", N the answer file number the caller worked out for the question.
QString answerFileName(qint16 number);

// The folder as a string literal of the page's script: backslashes doubled, and double quotes
// doubled so no folder name can end the literal. A character Windows-1252 lacks, or a control
// character such as a line break, closes the literal and is joined to it as ChrW(code), so
// between the header's quotes the folder is a string expression such as "/tmp/" & ChrW(10) & "/".
QString scriptFolderLiteral(const QString& folder);

// The start of the answer page: the component's object tag and the script whose WriteToFile
// hands the folder, the answer file name of number answerFileNumber and the clicked letter to
// CreateAnswerFile.
QString buildPageHeader(const QString& folder, qint16 answerFileNumber);

} // namespace talvoro
