#pragma once

#include <QSet>
#include <QString>

namespace talvoro {

class MessagePort;
struct PageObject;

// Makes sure the component a page's object tag names is there: when its class is not registered
// at the version asked for, installs it from the cabinet the tag names, looked up in the page's
// folder with its case ignored. A refused or failed install is reported once per cabinet.
class ComponentProvisioning {
public:
    explicit ComponentProvisioning(MessagePort* messages) : m_messages(messages) {}

    void provide(const PageObject& object, const QString& pageFolder);

private:
    MessagePort* m_messages;
    QSet<QString> m_reportedCabinets;
};

} // namespace talvoro
