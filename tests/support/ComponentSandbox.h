#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace talvoro {

// Points the user's data folder, and with it the component registry and the installed
// components, at a temporary folder for the lifetime of this object.
class ComponentSandbox {
public:
    ComponentSandbox();
    ~ComponentSandbox();
    ComponentSandbox(const ComponentSandbox&) = delete;
    ComponentSandbox& operator=(const ComponentSandbox&) = delete;

    QString dataFolder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    bool m_hadDataHome;
    QByteArray m_previousDataHome;
};

} // namespace talvoro
