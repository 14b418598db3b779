#pragma once

#include <QString>
#include <QVector>
#include <optional>

namespace talvoro {

// One entry of a folder: its name and whether the name is a symbolic link.
struct FolderEntry {
    QString name;
    bool isLink = false;
};

// The entries of the folder in the order the system lists them ("." and ".." left out), read in
// one pass without looking at each file; nothing when the folder cannot be listed.
[[nodiscard]] std::optional<QVector<FolderEntry>> listFolder(const QString& folder);

} // namespace talvoro
