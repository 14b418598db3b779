#include "pages/ui/ComponentProvisioning.h"

#include "pages/ScriptHost.h"
#include "platform/ComponentRegistry.h"
#include "platform/MessagePort.h"
#include "platform/ui/Cabinet.h"

#include <QFileInfo>

namespace talvoro {

void ComponentProvisioning::provide(const PageObject& object, const QString& pageFolder) {
    // A registration whose library has gone counts as none, so the cabinet can restore it.
    const std::optional<RegisteredClass> registered = findClassById(object.classId);
    if (registered && QFileInfo::exists(registered->library) &&
        versionAtLeast(registered->version, object.version)) {
        return;
    }
    // Without a cabinet beside the page a click reports that the answer could not be recorded.
    const QString cabinet = locateCodebase(pageFolder, object.codebase);
    if (cabinet.isEmpty()) {
        return;
    }
    const ComponentResult installed = installComponentCabinet(cabinet, object.classId);
    if (!installed.ok() && m_messages && !m_reportedCabinets.contains(cabinet)) {
        m_reportedCabinets.insert(cabinet);
        m_messages->inform(installed.error, QString(), MessageIcon::Warning);
    }
}

} // namespace talvoro
