#include "pages/ui/ComponentProvisioning.h"

#include "pages/ScriptHost.h"
#include "platform/ComponentRegistry.h"
#include "platform/MessagePort.h"
#include "platform/PlatformTexts.h"
#include "platform/ui/Cabinet.h"

#include <QFileInfo>

namespace talvoro {

bool ComponentProvisioning::provide(const PageObject& object, const QString& pageFolder) {
    // A registration whose library has gone counts as none, so the cabinet can restore it. One
    // unpacked before is set aside for the installed copy, which runs where the other may not.
    const std::optional<RegisteredClass> registered = findClassById(object.classId);
    const bool usable = registered && QFileInfo::exists(registered->library) &&
                        versionAtLeast(registered->version, object.version);
    const bool shippedAvailable =
        !m_shippedLibrary.isEmpty() && QFileInfo::exists(m_shippedLibrary);
    if (usable && (!shippedAvailable || registered->library == m_shippedLibrary)) {
        return true;
    }
    // Without a cabinet beside the page a click reports that the answer could not be recorded.
    const QString cabinet = locateCodebase(pageFolder, object.codebase);
    if (cabinet.isEmpty()) {
        return true;
    }
    const ComponentOutcome installed =
        installComponentCabinet(cabinet, object.classId, m_shippedLibrary);
    if (installed.ok() || usable) {
        return true;
    }
    const QString classKey = QString(object.classId)
                                 .remove(QLatin1Char('{'))
                                 .remove(QLatin1Char('}'))
                                 .trimmed()
                                 .toUpper();
    if (m_messages && !m_reportedClasses.contains(classKey)) {
        m_reportedClasses.insert(classKey);
        m_messages->inform(describe(installed.failure()).text +
                               QStringLiteral(" Mientras tanto las respuestas no se guardarán."),
                           QString(), MessageIcon::Warning);
    }
    return false;
}

} // namespace talvoro
