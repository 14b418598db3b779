/*
 * Turns the bytes of an input file into text and cuts that text into lines. A UTF-16 mark decides
 * first, then UTF-8 is tried, and one decoding error sends the whole file to Windows-1252.
 */
#include "importer/BankText.h"

#include "platform/TextFile.h"

#include <QStringDecoder>
#include <utility>

namespace talvoro {

QString decodeBankText(const QByteArray& bytes) {
    // Spreadsheets save "Unicode text" as UTF-16 led by its byte-order mark.
    for (const auto& [mark, encoding] :
         {std::pair{QByteArrayView("\xff\xfe"), QStringDecoder::Utf16LE},
          std::pair{QByteArrayView("\xfe\xff"), QStringDecoder::Utf16BE}}) {
        if (bytes.startsWith(mark)) {
            QStringDecoder utf16(encoding, QStringDecoder::Flag::Stateless);
            return utf16.decode(QByteArrayView(bytes).sliced(mark.size()));
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works when its result is converted to QString, so this must come before
    // hasError().
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        return decodeWindows1252(bytes);
    }
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    return text;
}

QList<QStringView> bankLines(const QString& text) {
    QList<QStringView> lines;
    const QStringView all(text);
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QChar c = all.at(i);
        if (c == u'\n' || c == u'\r') {
            lines.append(all.mid(start, i - start));
            // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
            i += c == u'\r' && i + 1 < all.size() && all.at(i + 1) == u'\n';
            start = i + 1;
        }
    }
    // Text ending in a line break yields a last empty line.
    lines.append(all.mid(start));
    return lines;
}

} // namespace talvoro
