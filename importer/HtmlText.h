#pragma once

// Turning the text of a question bank into what a guide holds: HTML that survives being written
// in Windows-1252 and read back line by line, and plain fields of the guide file.

#include <QString>

namespace talvoro {

// Plain text with the five HTML special characters written as entities.
QString escapeHtml(const QString& text);

// Plain text as escaped HTML: blank lines part paragraphs, other line breaks become <br>.
QString plainTextToHtml(const QString& text);

// HTML whose every character outside Windows-1252 is a character reference, kept on one line:
// a line break inside a tag becomes a blank, one between tags a reference (so preformatted text
// keeps it) and no line of the result can be taken for a marker line.
QString guidePageHtml(const QString& html);

// The HTML of option block `letter` with every ">letter<" of its own written as a reference, so
// that only the block's label is turned into the radio button.
QString protectOptionLabel(const QString& html, QChar letter);

// A field of the guide file: one line, no tabs, blanks trimmed, and every character outside
// Windows-1252 replaced by the base letters of its decomposition or, lacking them, by '?'.
QString guideFileField(const QString& text);

} // namespace talvoro
