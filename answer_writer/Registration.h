#pragma once

namespace respolt {

// Writes the records of this library's class, type library and interface into the per-user
// registry, replacing earlier records of the same identifiers. A component result code.
int registerServer();
// Removes those records. A component result code.
int unregisterServer();

} // namespace respolt
