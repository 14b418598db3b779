#pragma once

#include "importer/BankPictures.h"
#include "importer/BankQuestion.h"

#include <QByteArray>

namespace talvoro {

// Reads a Moodle XML quiz: "multichoice" questions with a single right answer and "truefalse"
// ones, each "category" entry setting the section of the questions after it, HTML or plain text,
// and pictures carried as base64 files. A file that is not well-formed XML sets fileError.
void readMoodleXml(const QByteArray& bytes, const QString& file, BankReading& reading,
                   BankPictures& pictures);

} // namespace talvoro
