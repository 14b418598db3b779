/*
 * Reads the registry file and answers questions about it: which class has a given identifier, and
 * whether one version reaches another. Both lookups pass a test to findClass, which reads the file
 * afresh on each call, so a registration made in between is seen without any cache to clear.
 * Nothing here writes the file.
 */
#include "platform/ComponentRegistry.h"

#include "platform/ComponentAbi.h"
#include "platform/TextFile.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QVector>
#include <functional>

namespace talvoro {

namespace {

QVector<RegisteredClass> readRegisteredClasses() {
    QVector<RegisteredClass> classes;
    const std::optional<QStringList> lines = readTextLines(componentRegistryPath());
    if (!lines) {
        return classes;
    }
    for (const QString& line : *lines) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // Record kind plus five fields makes six; shorter lines and other record kinds are
        // skipped, and further fields are ignored.
        if (f.size() >= 6 && f[0] == QLatin1String("class")) {
            classes.append({f[1], f[2], f[3], f[4], f[5]});
        }
    }
    return classes;
}

// Splits at dots and commas; a part that is no number counts as 0, so "5,1" gives 5, 1, 0, 0.
QVector<int> versionParts(const QString& version) {
    QVector<int> parts;
    for (const QString& part : version.split(QRegularExpression(QStringLiteral("[.,]")))) {
        parts.append(part.trimmed().toInt());
    }
    while (parts.size() < 4) {
        parts.append(0);
    }
    return parts;
}

} // namespace

std::optional<RegisteredClass> findClass(const std::function<bool(const RegisteredClass&)>& match) {
    for (const RegisteredClass& registered : readRegisteredClasses()) {
        if (match(registered)) {
            return registered;
        }
    }
    return std::nullopt;
}

QString componentDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/" COMPONENT_REGISTRY_FOLDER);
}

QString componentRegistryPath() {
    return componentDataFolder() + QStringLiteral("/" COMPONENT_REGISTRY_FILE);
}

QString componentInstallFolder() {
    return componentDataFolder() + QStringLiteral("/componentes");
}

std::optional<RegisteredClass> findClassByProgrammaticId(const QString& programmaticId) {
    return findClass([&](const RegisteredClass& c) {
        return c.programmaticId.compare(programmaticId, Qt::CaseInsensitive) == 0;
    });
}

std::optional<RegisteredClass> findClassById(const QString& classId) {
    return findClass([&](const RegisteredClass& c) { return sameClassId(c.classId, classId); });
}

bool sameClassId(const QString& a, const QString& b) {
    const auto bare = [](const QString& id) {
        QString trimmed = id.trimmed();
        // Braces come off only as a pair; a lone one stays and takes part in the comparison.
        if (trimmed.startsWith(QLatin1Char('{')) && trimmed.endsWith(QLatin1Char('}'))) {
            trimmed = trimmed.mid(1, trimmed.size() - 2);
        }
        return trimmed;
    };
    return bare(a).compare(bare(b), Qt::CaseInsensitive) == 0;
}

bool versionAtLeast(const QString& version, const QString& wanted) {
    // Compares numbers, not text: "1.10" is at least "1.9" because 10 exceeds 9 in the second
    // part.
    return versionParts(version) >= versionParts(wanted);
}

} // namespace talvoro
