#include "pages/ui/ComponentProvisioning.h"

#include "pages/ScriptHost.h"
#include "platform/ComponentRegistry.h"
#include "platform/MessagePort.h"
#include "platform/ui/Cabinet.h"

void ComponentProvisioning::provide(const PageObject& object, const QString& pageFolder) {
    const std::optional<RegisteredClass> registered = findClassById(object.classId);
    if (registered && versionAtLeast(registered->version, object.version)) {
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
