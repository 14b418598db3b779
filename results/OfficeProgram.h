#pragma once

#include <QString>

namespace talvoro {

// The office program the spreadsheet export starts: the configured one if it can be run,
// otherwise "soffice" or "libreoffice" found on PATH; empty when there is none.
QString findOfficeProgram(const QString& configured = QString());
// The folder the office program really lies in (links resolved), where its libraries are.
QString officeProgramFolder(const QString& officeProgram);

} // namespace talvoro
