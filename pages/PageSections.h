#pragma once

// The pieces question and parent pages are cut from and written with.

#include "platform/FileReading.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace talvoro {

// What went wrong with a page: with the page file it is cut from, or writing it. The subject is
// always the file's path.
enum class PageFailure {
    ItemNotFound, // the page file is missing or could not be read
    FileIsLink,   // a symbolic link stands at the page file's name: never followed
    NotPlainFile, // a folder, pipe, device or socket stands at the page file's name
    Unwritable,   // the page could not be written
};

// The problems met while a page was made, in the order they came, for the caller to tell. The
// page is made all the same, with empty parts where its file gave no text.
using PageProblems = QVector<Failure<PageFailure>>;

// Why the page file at path gave no text, read as it failed: a link or special file refused at
// its name, or else ItemNotFound.
Failure<PageFailure> pageFileFailure(const QString& path, ReadFailure failure);

// A page file read once, for every section cut from it: a question's first page cuts seven.
class PageFileText {
public:
    // Reads the file as it is now; a missing or unreadable one, or a link, pipe, device or
    // folder at its name, holds no text.
    explicit PageFileText(const QString& filePath);

    // The part from the line that matches the start marker to the line that matches the end
    // marker (markers compared after trimming), every line trimmed and followed by one blank.
    // Without a file every cut fails: ItemNotFound for a missing or unreadable one, FileIsLink or
    // NotPlainFile for what stands at its name.
    Result<QString, PageFailure> section(const QString& startMarker,
                                         const QString& endMarker) const;
    // The section, or an empty text with the failure noted in problems: a missing file on every
    // cut, a link or special file once.
    QString section(const QString& startMarker, const QString& endMarker,
                    PageProblems& problems) const;

private:
    QString m_path;
    std::optional<QStringList> m_lines;
    ReadFailure m_failure = ReadFailure::None;
};

// One section of a page file read for it alone (see PageFileText::section).
Result<QString, PageFailure> returnSectionQuestion(const QString& filePath,
                                                   const QString& startMarker,
                                                   const QString& endMarker);

// Creates or rewrites folder + fileName (no separator added) to hold the text and CR LF. Fails
// with Unwritable, naming folder + fileName; the file may then hold part of its earlier text.
Outcome<PageFailure> writeTextFile(const QString& folder, const QString& fileName,
                                   const QString& text);

// The stem page text of a page file: its section one with pictures flattened, trimmed and
// followed by the opening of the empty table the options of the answer page line up with.
// Without a file the section is empty and its failure noted in problems.
QString stemPageText(const PageFileText& page, PageProblems& problems);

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
