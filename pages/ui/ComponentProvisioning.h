#pragma once

#include <QSet>
#include <QString>

namespace talvoro {

class MessagePort;
struct PageObject;

// Makes sure the component a page's object tag names is there: when its class is not registered
// at the version asked for, installs it from the cabinet the tag names, looked up in the page's
// folder with its case ignored. Where the program was installed with the component, that copy
// is the one registered. A refused or failed install is reported once per class.
class ComponentProvisioning {
public:
    explicit ComponentProvisioning(MessagePort* messages) : m_messages(messages) {}

    // The component installed with the program; none when run from a program folder.
    void setShippedLibrary(const QString& library) { m_shippedLibrary = library; }
    // False when the component could not be installed; the user has been told, once.
    bool provide(const PageObject& object, const QString& pageFolder);

private:
    MessagePort* m_messages;
    QString m_shippedLibrary;
    QSet<QString> m_reportedClasses;
};

} // namespace talvoro
