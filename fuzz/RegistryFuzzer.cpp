// The component registry reader, on a registry file of any content.

#include "fuzz/FuzzFolder.h"
#include "platform/ComponentRegistry.h"

#include <QDir>

namespace talvoro {
namespace {

int runInput(const uint8_t* data, size_t size) {
    // Runs once, at the first input. The variable must be set before componentDataFolder is
    // called, so that the registry path falls inside the temporary folder.
    static const bool pointed = [] {
        qputenv("XDG_DATA_HOME", fuzzFolder().path().toLocal8Bit());
        return QDir().mkpath(componentDataFolder());
    }();
    FUZZ_CHECK(pointed);
    QFile file(componentRegistryPath());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    // Closing flushes the bytes to disk; the lookups below would otherwise read an incomplete
    // registry.
    file.close();
    // The results are dropped: a lookup may find nothing, but must return.
    findClassByProgrammaticId(QStringLiteral("WriteFiles.WriteFile"));
    findClassById(QStringLiteral("{239A6565-49B5-47A4-B70D-4ADD73E1FCA2}"));
    return 0;
}

} // namespace
} // namespace talvoro

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return talvoro::runInput(data, size);
}
