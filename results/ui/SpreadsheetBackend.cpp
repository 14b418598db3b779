#include "results/ui/SpreadsheetBackend.h"

#include "results/OfficeProgram.h"
#include "results/ui/calc/CalcPlugin.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace talvoro {

namespace {

// In the order they depend on each other.
const char* const kUnoLibraries[] = {"libuno_sal.so.3", "libuno_salhelpergcc3.so.3",
                                     "libuno_cppu.so.3", "libuno_cppuhelpergcc3.so.3"};
// Beside the executable in a program folder; in the library folder when installed.
const QString kPluginPlaces[] = {
    QStringLiteral("/talvoro-calc.so"),
    QStringLiteral("/" TALVORO_INSTALLED_PLUGIN_FOLDER "/talvoro-calc.so")};

class MissingSpreadsheet : public SpreadsheetPort {
public:
    // Only the pointer is kept, so the reason must outlive the object, as a string literal does.
    explicit MissingSpreadsheet(const char* reason) : m_reason(reason) {}
    SpreadsheetOutcome createApplication() override { return missing(); }
    SpreadsheetOutcome addWorkbook() override { return missing(); }
    Result<SpreadsheetSheet*, SpreadsheetFailure> worksheet(int) override { return missing(); }
    SpreadsheetOutcome setApplicationVisible(bool) override { return missing(); }

private:
    Failure<SpreadsheetFailure> missing() const {
        return {SpreadsheetFailure::Missing, QString(), QString::fromUtf8(m_reason)};
    }
    const char* m_reason;
};

// Loaded for the rest of the process, as UNO expects; null when it does not load.
void* loadLibrary(const QString& path) {
    return dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_GLOBAL);
}

// Stops at the first library that does not load; those already loaded stay in the process.
bool loadUno(const QString& officeFolder) {
    for (const char* library : kUnoLibraries) {
        if (!loadLibrary(officeFolder + QLatin1Char('/') + QLatin1String(library))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::unique_ptr<SpreadsheetPort> loadSpreadsheet(const QString& executableFolder) {
    QString plugin;
    // The first place that has the file wins, so a plugin beside the executable comes before the
    // installed one.
    for (const QString& place : kPluginPlaces) {
        if (QFileInfo::exists(executableFolder + place)) {
            plugin = executableFolder + place;
            break;
        }
    }
    if (plugin.isEmpty()) {
        return std::make_unique<MissingSpreadsheet>("el programa se construyó sin LibreOffice");
    }
    const QString office = findOfficeProgram();
    if (office.isEmpty() || !loadUno(officeProgramFolder(office))) {
        return std::make_unique<MissingSpreadsheet>("LibreOffice no está instalado");
    }
    // Comes after loadUno: the dynamic linker meets the plugin's needs with the UNO libraries
    // already in the process.
    void* handle = loadLibrary(plugin);
    void* factory = handle ? dlsym(handle, kSpreadsheetFactory) : nullptr;
    if (!factory) {
        return std::make_unique<MissingSpreadsheet>("el módulo de LibreOffice no se pudo cargar");
    }
    // decltype takes only the function's type, so the program needs no link to the plugin for it.
    // The unique_ptr takes over the new object.
    return std::unique_ptr<SpreadsheetPort>(
        reinterpret_cast<decltype(&talvoroCreateSpreadsheet)>(factory)());
}

} // namespace talvoro
