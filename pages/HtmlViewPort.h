#pragma once

#include <QString>

namespace talvoro {

// An HTML view as the core sees it: it loads a page file and always shows its current content.
class HtmlViewPort {
public:
    virtual ~HtmlViewPort() = default;
    virtual void loadFile(const QString& path) = 0;
    // Shows an empty page, so no page left from another question can be read or answered.
    virtual void clear() = 0;
};

} // namespace talvoro
