#pragma once

// A guide folder with one five-option question whose page file is the size of a typical guide
// page: a stem of some forty lines with a picture, and five option blocks.

#include "assembly/ExamContext.h"
#include "pages/AnswerPageHeader.h"
#include "platform/MessagePort.h"

#include <QTemporaryDir>

namespace talvoro {

class SilentMessages : public MessagePort {
public:
    void inform(const QString&, const QString&, MessageIcon) override {}
    bool confirm(const QString&, const QString&) override { return true; }
    int choose(const QString&, const QString&, const QStringList&, int defaultButton,
               int) override {
        return defaultButton;
    }
};

class PageFixture {
public:
    PageFixture();
    // Builds the question's stem and answer pages into the folder, as showing it does, and
    // returns the answer page's header facts. A build that fails or meets a problem ends the
    // benchmark: its figures would not be those of a page shown.
    AnswerPageFacts build();

    QTemporaryDir guide;
    SilentMessages messages;
    ExamContext context;
};

} // namespace talvoro
