#pragma once

// Checks of a guide's files as they lie on disk, independent of the program's loader: the guide
// file's counts, groups and section names, the page files' marker lines and pictures, and the
// text encoding. Every check returns the problems it found, one readable line each, so a test
// can print them all at once.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace talvoro {

struct GuideFileSection {
    QString name;
    int questionCount = 0;
};

struct GuideFileGroup {
    int headLine = 0;
    int firstQuestionLine = 0;
    int lastLine = 0;
};

struct GuideFileContents {
    QVector<GuideFileSection> sections;
    QVector<GuideFileGroup> groups;
    int declaredLineCount = 0;
    QVector<QStringList> questionLines; // each question line cut at its tabs
};

// Columns of a guide file's question line.
enum GuideColumn {
    ColNumber,
    ColPageFile,
    ColCorrect,
    ColPoints,
    ColOptionCount,
    ColSection,
    ColFreeText,
    ColOptionLetters,
    GuideColumnCount
};

// The header blocks and question lines of a guide file; nothing when its header cannot be read,
// with the reason in problems.
std::optional<GuideFileContents> readGuideFile(const QString& path, QStringList& problems);

bool isParentLine(const QStringList& columns);
// The section the program's loader attributes each question line to, by counting answerable
// lines against the section counts; -1 for lines after the last section is complete.
QVector<int> attributedSections(const GuideFileContents& guide);

// Columns, letters, points and option counts of every line; section counts against the lines;
// column 5 of every line against the section the loader attributes it to.
QStringList checkCounts(const GuideFileContents& guide);
// With parent lines: groups in order, covering every line once, each parent heading its
// questions. Without: no groups.
QStringList checkGroups(const GuideFileContents& guide);
// Every page file exists and holds its stem markers, an option block with its letter label for
// every option letter of an answerable line, and pictures that resolve in the guide folder once
// their folders are cut off.
QStringList checkPages(const QString& guideFolder, const GuideFileContents& guide);
// Windows-1252 (not UTF-8) text whose every line, the last one included, ends with CR LF.
QStringList checkTextEncoding(const QString& path);

} // namespace talvoro
