/*
 * Writes a text into one field of a line and reads it back. Escaping works on characters and
 * leaves the encoding to the caller, while unescaping works on the encoded bytes and decodes last.
 */
#include "platform/EscapedField.h"

#include "platform/TextFile.h"

namespace talvoro {

QString escapedField(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        default:
            out += ch;
        }
    }
    return out;
}

std::optional<QString> unescapedField(QByteArrayView field) {
    // Without a backslash there is nothing to undo, so the field is decoded directly.
    if (!field.contains('\\')) {
        return decodeWindows1252(field);
    }
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // Steps onto the character after the backslash, so an escaped backslash is used up whole:
        // \\t yields a backslash and a t, not a tab.
        if (++i == field.size()) {
            return std::nullopt;
        }
        switch (field[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        default:
            return std::nullopt;
        }
    }
    return decodeWindows1252(out);
}

} // namespace talvoro
