// After an upgrade to an installed program: the component an earlier version unpacked into the
// user's component folder makes way for the installed copy, once the registry names that one.

#include "platform/UnpackedComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/ComponentRuntime.h"
#include "platform/PlatformTexts.h"
#include "platform/TextFile.h"
#include "tests/support/ComponentSandbox.h"
#include "tests/support/QStringPrinter.h"

#include "RespoltIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// The component as an earlier version left it: unpacked into the component folder with its
// installation file, and registered there.
QString unpackEarlierCopy() {
    const QDir folder(componentInstallFolder());
    EXPECT_TRUE(folder.mkpath(QStringLiteral(".")));
    const QString library = folder.filePath(QStringLiteral("Respolt.so"));
    EXPECT_TRUE(QFile::copy(QStringLiteral(TALVORO_RESPOLT_LIBRARY), library));
    EXPECT_TRUE(writeTextBytes(folder.filePath(QStringLiteral("Respolt.inf")),
                               QStringLiteral("[Respolt.so]\r\n")));
    EXPECT_TRUE(registerComponentLibrary(library).ok());
    return library;
}

QString registeredLibrary() {
    const std::optional<RegisteredClass> found =
        findClassById(QString::fromLatin1(kRespoltClassId));
    return found ? found->library : QString();
}

TEST(UnpackedComponents, AnInstalledCopyRetiresTheOneUnpackedBefore) {
    ComponentSandbox sandbox;
    const QString earlier = unpackEarlierCopy();
    ASSERT_EQ(registeredLibrary(), QFileInfo(earlier).canonicalFilePath());
    const QString installed = QStringLiteral(TALVORO_RESPOLT_LIBRARY);

    retireUnpackedComponents(installed);
    EXPECT_EQ(registeredLibrary(), QFileInfo(installed).canonicalFilePath());
    EXPECT_FALSE(QFileInfo::exists(componentInstallFolder()));
    CreatedComponent created = createComponent(QStringLiteral("WriteFiles.WriteFile"));
    EXPECT_TRUE(created) << describe(created.failure()).text.toStdString();
}

TEST(UnpackedComponents, TheUnpackedCopyStaysWhileItIsTheOneInUse) {
    const struct {
        const char* name;
        bool installed;         // the program was installed with its component
        QString otherClassLine; // a class only the unpacked folder provides
    } cases[] = {
        {"run from its own folder", false, QString()},
        {"a class only the unpacked copy has", true,
         QStringLiteral("class\t{1}\tOtra\tOtra.Clase\t1.0.0.0\t%1/otra.so")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ComponentSandbox sandbox;
        const QString earlier = unpackEarlierCopy();
        if (!c.otherClassLine.isEmpty()) {
            QStringList registry = *readTextLines(componentRegistryPath());
            registry.append(
                c.otherClassLine.arg(QFileInfo(componentInstallFolder()).canonicalFilePath()));
            ASSERT_TRUE(
                writeTextBytes(componentRegistryPath(),
                               registry.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        }
        retireUnpackedComponents(c.installed ? QStringLiteral(TALVORO_RESPOLT_LIBRARY)
                                             : sandbox.dataFolder() + QStringLiteral("/no-hay.so"));
        EXPECT_TRUE(QFileInfo::exists(earlier));
        EXPECT_TRUE(findClass([](const RegisteredClass& r) {
            return r.library.startsWith(QFileInfo(componentInstallFolder()).canonicalFilePath());
        }));
    }
}

} // namespace
