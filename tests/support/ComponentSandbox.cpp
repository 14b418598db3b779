/*
 * Points XDG_DATA_HOME at a temporary folder and on destruction restores it, or unsets it if it
 * was unset, which qgetenv's empty result can't tell.
 */
#include "tests/support/ComponentSandbox.h"

namespace talvoro {

ComponentSandbox::ComponentSandbox()
    : m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME")),
      m_previousDataHome(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", m_folder.path().toLocal8Bit());
}

ComponentSandbox::~ComponentSandbox() {
    if (m_hadDataHome) {
        qputenv("XDG_DATA_HOME", m_previousDataHome);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
}

} // namespace talvoro
