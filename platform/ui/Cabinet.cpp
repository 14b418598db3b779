/*
 * Accepts a cabinet only when its SHA-256 equals the built-in one, then registers a library for
 * the wanted class. The digest check comes before both ways of installing, so libgcab parses only
 * bytes that matched. With a shipped library on disk, that copy is registered and nothing is
 * unpacked. Otherwise unpack fills the component folder, libraryForClass reads the .inf files
 * there to find the library's path, and that path goes to registerComponentLibrary.
 */
#include "platform/ui/Cabinet.h"

#include "RespoltCabinetDigest.h"
#include "platform/ComponentRegistry.h"
#include "platform/FileReading.h"
#include "platform/PlatformTexts.h"
#include "platform/TextFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

// GLib names a struct member "signals", which Qt defines as a keyword macro.
#pragma push_macro("signals")
#undef signals
#include <libgcab.h>

namespace talvoro {

#pragma pop_macro("signals")

namespace {

// Drops the one reference the pointer owns, so wrap only objects whose reference belongs to the
// caller, as the constructors used in unpack return.
template <typename T> struct GObjectDeleter {
    void operator()(T* object) const { g_object_unref(object); }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

// A name without folders, so nothing it names can lie outside the component folder.
bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && name != QLatin1String("..") &&
           name != QLatin1String(".");
}

// Returning false leaves that entry out of the extraction.
gboolean unpacksEntry(GCabFile* file, gpointer) {
    return isPlainFileName(QString::fromUtf8(gcab_file_get_name(file)));
}

bool unpack(const QByteArray& bytes, const QString& folder) {
    GBytes* data = g_bytes_new(bytes.constData(), gsize(bytes.size()));
    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(data));
    // The stream holds its own reference to the data, so this one can go before the cabinet is
    // read.
    g_bytes_unref(data);
    GObjectPtr<GCabCabinet> cabinet(gcab_cabinet_new());
    GObjectPtr<GFile> target(g_file_new_for_path(QFile::encodeName(folder).constData()));
    GError* error = nullptr;
    // Extraction runs only after a successful load, so error is still null when the second call
    // receives it, as GLib requires.
    const bool done = gcab_cabinet_load(cabinet.get(), stream.get(), nullptr, &error) &&
                      gcab_cabinet_extract_simple(cabinet.get(), target.get(), unpacksEntry,
                                                  nullptr, nullptr, &error);
    g_clear_error(&error);
    return done;
}

// The library that an installation file in the folder names for the class: the section that
// carries clsid=<class id> is named after its file.
QString libraryForClass(const QString& folder, const QString& classId) {
    const QDir dir(folder);
    for (const QString& inf : dir.entryList({QStringLiteral("*.inf")}, QDir::Files)) {
        // Starts empty for each file, so a clsid line ahead of any section header names no
        // library: isPlainFileName rejects the empty name.
        QString section;
        // An .inf that cannot be read counts as having no lines, and the search goes on with the
        // next one.
        for (const QString& raw : readTextLines(dir.filePath(inf)).value_or(QStringList())) {
            const QString line = raw.trimmed();
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                section = line.mid(1, line.size() - 2).trimmed();
                continue;
            }
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            const bool classLine =
                equals > 0 && line.left(equals).trimmed().compare(QLatin1String("clsid"),
                                                                  Qt::CaseInsensitive) == 0;
            // For example, "[x.ocx]" followed by "clsid=" and the wanted id gives x.ocx inside the
            // folder. The name check keeps a section with a slash from leading elsewhere.
            if (classLine && sameClassId(line.mid(equals + 1), classId) &&
                isPlainFileName(section)) {
                return dir.filePath(section);
            }
        }
    }
    return QString();
}

} // namespace

QString shippedComponentLibrary(const QString& shippedFolder) {
    return QDir::cleanPath(shippedFolder + QStringLiteral("/" TALVORO_SHIPPED_COMPONENT));
}

ComponentOutcome installComponentCabinet(const QString& cabinetPath, const QString& classId,
                                         const QString& shippedLibrary) {
    const QString name = QFileInfo(cabinetPath).fileName();
    const auto failed = [&name](ComponentFailure kind, const QString& reason = QString()) {
        return Failure<ComponentFailure>{kind, name, reason};
    };
    const FileBytes read = readPlainFile(cabinetPath);
    if (!read.ok()) {
        return failed(ComponentFailure::CabinetUnreadable,
                      isRefusal(read.failure().kind)
                          ? readFailureMessage(cabinetPath, read.failure().kind)
                          : QString());
    }
    // The same bytes are hashed and later unpacked, so a change to the file on disk after this
    // read has no effect.
    const QByteArray& bytes = read.value();
    // toHex writes lowercase digits and the comparison is exact, so the constant must be lowercase
    // too.
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    if (digest != QByteArray(kRespoltCabinetSha256)) {
        return failed(ComponentFailure::CabinetNotShipped);
    }
    if (!shippedLibrary.isEmpty() && QFileInfo::exists(shippedLibrary)) {
        const ComponentOutcome registered = registerComponentLibrary(shippedLibrary);
        // Looked up after registering, because a library can register without error and still not
        // provide this class. A failed registration is returned as it is, with no fall back to
        // unpacking.
        const std::optional<RegisteredClass> found = findClassById(classId);
        if (registered.ok() && !(found && found->library == shippedLibrary)) {
            return Failure<ComponentFailure>{ComponentFailure::ShippedLacksClass, shippedLibrary};
        }
        return registered;
    }
    const QString folder = componentInstallFolder();
    // mkpath also succeeds when the folder already exists, so a repeated installation unpacks into
    // the same place.
    if (!QDir().mkpath(folder) || !unpack(bytes, folder)) {
        return failed(ComponentFailure::CabinetNotUnpacked, folder);
    }
    const QString library = libraryForClass(folder, classId);
    if (library.isEmpty()) {
        return failed(ComponentFailure::CabinetLacksClass);
    }
    return registerComponentLibrary(library);
}

} // namespace talvoro
