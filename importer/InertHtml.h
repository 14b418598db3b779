#pragma once

// A bank's HTML with everything that could run or load another document taken out, so a page or
// an explanation holds only text, formatting and pictures whatever a bank wrote.

#include <QString>

namespace talvoro {

// The HTML without <script>, <iframe>, <frame>, <frameset>, <object>, <embed>, <applet>, <base>
// and <meta> elements (with their content where they have one), without event attributes (on…)
// and without attributes whose value is a javascript: or vbscript: address, without comments
// and without an attribute whose quote is never closed (it would take in the page around the
// field). Everything else is kept as written, and the result ends no tag or quote open.
QString inertHtml(const QString& html);

} // namespace talvoro
