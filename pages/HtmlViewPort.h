#pragma once

#include "pages/AnswerPageHeader.h"

#include <QString>

namespace talvoro {

// An HTML view as the core sees it: it loads a page file and always shows its current content.
class HtmlViewPort {
public:
    virtual ~HtmlViewPort() = default;
    virtual void loadFile(const QString& path) = 0;
    // Loads the answer page the program built, whose header says what facts holds: the view
    // installs the component and runs the answer script from facts, not from the page text.
    virtual void loadAnswerPage(const QString& path, const AnswerPageFacts& facts) = 0;
    // Shows an empty page, so no page left from another question can be read or answered.
    virtual void clear() = 0;
};

} // namespace talvoro
