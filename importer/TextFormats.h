#pragma once

// The text formats question banks mark their texts with, turned into HTML.

#include <QString>

namespace talvoro {

enum class TextFormat {
    Html,       // HTML as written
    AutoFormat, // HTML where blank lines part paragraphs and other line breaks are kept
    Markdown,   // Markdown (CommonMark), HTML inside it kept
    Plain,      // plain text: every character shown as written
};

// The HTML the text shows as in its format, with nothing in it that runs or loads a document
// (see inertHtml).
QString formattedHtml(const QString& text, TextFormat format);

} // namespace talvoro
