#include "shell/ui/Startup.h"

#include <QApplication>
#include <gtest/gtest.h>

// GUI tests run the real windows in one application object, headless.
int main(int argc, char** argv) {
    prepareWebEngineStart();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvoro"));
    loadProgramResources();
    installSpanishTranslations(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
