#pragma once

// A bank's HTML with everything that could run or load another document taken out, so a page or
// an explanation holds only text, formatting and pictures whatever a bank wrote.

#include <QString>

namespace talvoro {

// The HTML without <script>, <iframe>, <frame>, <frameset>, <object>, <embed>, <applet>, <base>
// and <meta> elements (with their content where they have one), without event attributes (on…)
// and without attributes whose value is a javascript: or vbscript: address. Everything else is
// kept as written.
QString inertHtml(const QString& html);

} // namespace talvoro
