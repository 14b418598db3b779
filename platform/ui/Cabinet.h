#pragma once

// Installing a component from its cabinet into the per-user component folder.

#include "platform/ComponentRuntime.h"

#include <QString>

namespace talvoro {

// Installs the class from the cabinet: only a cabinet whose SHA-256 equals that of the
// Respolt.cab built with this program is accepted. Where the program was installed with its
// component (shippedLibrary exists), that read-only copy of the same component is registered,
// so nothing is unpacked and a home folder that may not run programs does not matter.
// Otherwise the cabinet's files are unpacked into the component folder and the library its
// installation file names for the class is registered. Fails with CabinetUnreadable,
// CabinetNotShipped, ShippedLacksClass, CabinetNotUnpacked, CabinetLacksClass or a failure of
// registerComponentLibrary; what was unpacked before a failure stays in the component folder.
ComponentOutcome installComponentCabinet(const QString& cabinetPath, const QString& classId,
                                         const QString& shippedLibrary = QString());

// The component as installed with the program, from the folder of the program's read-only
// files; it exists only in an installed tree.
QString shippedComponentLibrary(const QString& shippedFolder);

} // namespace talvoro
