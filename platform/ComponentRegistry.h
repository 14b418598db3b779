#pragma once

// The per-user registry of in-process components, as the runtime reads it. The components'
// own DllRegisterServer and DllUnregisterServer write it (platform/ComponentAbi.h gives the
// format). The user data folder follows $XDG_DATA_HOME, which is also how tests point the
// registry at a temporary folder (QStandardPaths' test mode would part the runtime from the
// components, which cannot see it).

#include <QString>
#include <functional>
#include <optional>

namespace talvoro {

// <user data folder>/Talvoro: the registry file and the installed components live here.
QString componentDataFolder();
QString componentRegistryPath();
// Where components unpacked from a cabinet are kept.
QString componentInstallFolder();

struct RegisteredClass {
    QString classId; // with braces
    QString name;
    QString programmaticId;
    QString version; // a.b.c.d
    QString library; // absolute path
};

// The first class registered that the test accepts. Empty when none does, and also when the
// registry file is missing or cannot be read: an unreadable registry holds no classes.
std::optional<RegisteredClass> findClass(const std::function<bool(const RegisteredClass&)>& match);
std::optional<RegisteredClass> findClassByProgrammaticId(const QString& programmaticId);
std::optional<RegisteredClass> findClassById(const QString& classId);

// Class identifiers compare case-insensitively, with or without braces.
bool sameClassId(const QString& a, const QString& b);

// True when the dotted or comma-separated version is the wanted one or later, part by part.
bool versionAtLeast(const QString& version, const QString& wanted);

} // namespace talvoro
