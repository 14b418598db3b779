#include "platform/EscapedField.h"

namespace talvoro {

namespace {

constexpr QChar kTab = u'\t';
constexpr QChar kEscape = u'\\';

} // namespace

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

std::optional<QString> unescapedField(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != kEscape) {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i].unicode()) {
        case u'\\':
            out += kEscape;
            break;
        case u't':
            out += kTab;
            break;
        case u'r':
            out += u'\r';
            break;
        case u'n':
            out += u'\n';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

} // namespace talvoro
