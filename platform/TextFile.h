#pragma once

// Text files as the program reads and writes them: Windows-1252, lines ended by CR LF.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>
#include <optional>

namespace talvoro {

QByteArray encodeWindows1252(const QString& text);
QString decodeWindows1252(const QByteArray& bytes);

// A file's text with its lines, split at CR LF, CR or LF (a final line end adds no empty line),
// as views into the text: they are valid as long as this lives.
class TextLines {
public:
    // Decodes the Windows-1252 bytes and cuts them into lines.
    explicit TextLines(const QByteArray& windows1252);
    TextLines(TextLines&&) = default;
    TextLines& operator=(TextLines&&) = default;
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;

    qsizetype size() const { return m_lines.size(); }
    QStringView at(qsizetype i) const { return m_lines.at(i); }
    auto begin() const { return m_lines.cbegin(); }
    auto end() const { return m_lines.cend(); }

private:
    QString m_text;
    QVector<QStringView> m_lines;
};

// The file's lines; empty when the file cannot be opened.
std::optional<TextLines> readTextLineViews(const QString& path);
// The same lines as strings of their own.
std::optional<QStringList> readTextLines(const QString& path);

// Creates or truncates the file and writes the text as it stands. False on any failure.
bool writeTextBytes(const QString& path, const QString& text);

// Writes the text to a temporary file beside the target and renames it over the target only
// when everything was written, so a failure leaves an earlier file of that name as it was.
bool writeTextAtomically(const QString& path, const QString& text);
// The same for text already encoded.
bool writeBytesAtomically(const QString& path, const QByteArray& bytes);

} // namespace talvoro
