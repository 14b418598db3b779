#include "shell/ui/ContentText.h"

#include "platform/TextFile.h"

#include <QFile>

QString contentText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return decodeWindows1252(file.readAll());
}
