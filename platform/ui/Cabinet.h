#pragma once

// Installing a component from its cabinet into the per-user component folder.

#include "platform/ComponentRuntime.h"

#include <QString>

namespace talvoro {

// Installs the class from the cabinet: only a cabinet whose SHA-256 equals that of the
// Respolt.cab built with this program is accepted; its files are unpacked into the component
// folder and the library its installation file names for the class is registered.
ComponentResult installComponentCabinet(const QString& cabinetPath, const QString& classId);

} // namespace talvoro
