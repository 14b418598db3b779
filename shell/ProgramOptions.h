#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace talvoro {

// What the command line asks of the program before any window: the answer to --help or
// --version, printed without a display. Other arguments are left to the toolkit.
struct InformationRequest {
    QString text; // what to print, ended by a line break
};

// The arguments without the program's name. Nothing when the program is to start its windows.
std::optional<InformationRequest> informationRequest(const QStringList& arguments,
                                                     const QString& version);

} // namespace talvoro
