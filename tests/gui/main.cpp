#include "shell/ui/DesktopConventions.h"
#include "shell/ui/Startup.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace talvoro;

// GUI tests run the real windows in one application object, headless. Listing the tests needs
// no display, so the build can list them for CTest.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    prepareWebEngineStart();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvoro"));
    loadProgramResources();
    installSpanishTranslations(app);
    installDesktopConventions(app);
    return RUN_ALL_TESTS();
}
