#pragma once

#include "exam/ExamModel.h"

namespace talvoro {

// The number N of the answer file "answer<N>.dat" of the item in grid cell (row, column): the
// cell's lookup minus 1, that is its 1-based line minus 1 (its questions index) in a guide with
// parent items and its questions index minus 1 otherwise, so there the question at index 0
// writes answer-1.dat. A cell without an item gives -2. The page and the recorder both call it.
qint16 answerFileNumber(const ExamModel& model, qint16 row, qint16 column);
// "answer" + N + ".dat".
QString answerFileName(qint16 number);

// The folder as a string literal of the page's script: backslashes doubled, and double quotes
// doubled so no folder name can end the literal. A character Windows-1252 lacks, or a control
// character such as a line break, closes the literal and is joined to it as ChrW(code), so
// between the header's quotes the folder is a string expression such as "/tmp/" & ChrW(10) & "/".
QString scriptFolderLiteral(const QString& folder);

// The start of the answer page: the component's object tag and the script whose WriteToFile
// hands the folder, the answer file name of the cell and the clicked letter to
// CreateAnswerFile.
QString buildPageHeader(const ExamModel& model, const QString& folder, qint16 row, qint16 column);

} // namespace talvoro
