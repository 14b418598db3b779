#pragma once

// A temporary folder the harnesses write their inputs into, made once per run.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace talvoro {

inline const QTemporaryDir& fuzzFolder() {
    static const QTemporaryDir folder;
    return folder;
}

// Writes the input into the folder under that name and gives its path.
inline QString writeFuzzInput(const QString& name, const uint8_t* data, size_t size) {
    const QString path = fuzzFolder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
        std::abort();
    }
    return path;
}

// The session file the side files of a session belong to, written once: its seeds name its
// digest, so the readers read them through. Gives its path.
inline const QString& fuzzSessionFile() {
    static constexpr char kSession[] = "sesion de prueba\r\n";
    static const QString path =
        writeFuzzInput(QStringLiteral("entrada.kse"), reinterpret_cast<const uint8_t*>(kSession),
                       sizeof kSession - 1);
    return path;
}

// Stops the run as a finding: the property the harness checks does not hold.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

} // namespace talvoro
