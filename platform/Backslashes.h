#pragma once

// The folder an answer page hands the component has every backslash doubled, as a script's
// string literal writes it. Plain C++ on any string whose characters compare with a char16_t
// (std::string, QString), so the answer-writer component and the program read it alike.

namespace talvoro {

// Replaces every pair of backslashes by one, left to right without overlap: three give two.
template <class Text> Text collapseDoubledBackslashes(const Text& path) {
    using Char = typename Text::value_type;
    const Char backslash = Char(u'\\');
    Text collapsed;
    collapsed.reserve(path.size());
    for (decltype(path.size()) i = 0; i < path.size(); ++i) {
        collapsed += path[i];
        if (path[i] == backslash && i + 1 < path.size() && path[i + 1] == backslash) {
            ++i;
        }
    }
    return collapsed;
}

} // namespace talvoro
