#pragma once

// The pieces question and parent pages are cut from and written with.

#include "platform/FileReading.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace talvoro {

class MessagePort;

// A page file read once, for every section cut from it: a question's first page cuts seven.
class PageFileText {
public:
    // Reads the file as it is now; a missing or unreadable one, or a link, pipe, device or
    // folder at its name, holds no text.
    explicit PageFileText(const QString& filePath);

    // The part from the line that matches the start marker to the line that matches the end
    // marker (markers compared after trimming), every line trimmed and followed by one blank.
    // Without a file each call shows "No se encontró el reactivo" and gives an empty text; a
    // link or special file at the name is told once, by name, and gives empty texts.
    QString section(MessagePort& messages, const QString& startMarker,
                    const QString& endMarker) const;

private:
    QString m_path;
    std::optional<QStringList> m_lines;
    ReadFailure m_failure = ReadFailure::None;
    mutable bool m_refusalTold = false;
};

// One section of a page file read for it alone (see PageFileText::section).
QString returnSectionQuestion(MessagePort& messages, const QString& filePath,
                              const QString& startMarker, const QString& endMarker);

// Creates or rewrites folder + fileName (no separator added) to hold the text and CR LF.
// False when the file could not be written.
bool writeTextFile(const QString& folder, const QString& fileName, const QString& text);

// Writes the page file like writeTextFile and tells the user when it could not be written;
// false then.
bool writePageFile(MessagePort& messages, const QString& folder, const QString& fileName,
                   const QString& text);

// The stem page text of a page file: its section one with pictures flattened, trimmed and
// followed by the opening of the empty table the options of the answer page line up with.
QString stemPageText(MessagePort& messages, const PageFileText& page);

// Cuts the folders off the source of every .jpg or .PNG picture (exactly those letters), so it
// loads from the page's own folder; other pictures, lower-case .png and .gif among them, keep
// their sources as written.
QString flattenImagePaths(const QString& text);

// Turns the letter label of raw option block blockIndex (">A<" for 0) into a radio button that
// answers with the letter of optionIndex.
QString makeOptionInput(const QString& block, qint16 blockIndex, qint16 optionIndex);

// The radio button of the letter as makeOptionInput writes it, up to its closing '>'.
QString radioButtonTag(const QString& letter);

} // namespace talvoro
