#include "pages/PageSections.h"

#include "exam/Letters.h"
#include "platform/TextFile.h"

#include <QStringList>
#include <algorithm>

namespace talvoro {

namespace {

const QString kImageTag = QStringLiteral("<img src=");

// The source value of a picture tag's text (what follows "<img src=" up to the first '>'):
// the first double-quoted text, else the first single-quoted one, else the text before the
// first blank. Empty when the tag has none of these.
QString imageSource(const QString& tag) {
    for (const QChar quote : {QLatin1Char('"'), QLatin1Char('\'')}) {
        const qsizetype open = tag.indexOf(quote);
        if (open >= 0) {
            const qsizetype close = tag.indexOf(quote, open + 1);
            // A quote that is not closed takes the rest of the tag as the source.
            const qsizetype end = close >= 0 ? close : tag.size();
            return tag.mid(open + 1, end - open - 1).trimmed();
        }
    }
    const qsizetype blank = tag.indexOf(QLatin1Char(' '));
    return blank >= 0 ? tag.left(blank).trimmed() : QString();
}

// One piece that followed "<img src=", with the folders cut off its picture's source when the
// piece names a .jpg or .PNG picture.
QString flattenImagePiece(const QString& piece) {
    const QString trimmed = piece.trimmed();
    if (!trimmed.contains(QLatin1String(".jpg")) && !trimmed.contains(QLatin1String(".PNG"))) {
        return piece;
    }
    const qsizetype close = piece.indexOf(QLatin1Char('>'));
    const QString source = imageSource(close >= 0 ? piece.left(close) : piece);
    if (!source.contains(QLatin1Char('/'))) {
        return piece;
    }
    const QString fileName = source.section(QLatin1Char('/'), -1);
    return QString(trimmed).replace(source, fileName);
}

} // namespace

Failure<PageFailure> pageFileFailure(const QString& path, ReadFailure failure) {
    switch (failure) {
    case ReadFailure::Link:
        return {PageFailure::FileIsLink, path, {}};
    case ReadFailure::NotPlainFile:
        return {PageFailure::NotPlainFile, path, {}};
    default:
        return {PageFailure::ItemNotFound, path, {}};
    }
}

PageFileText::PageFileText(const QString& filePath) : m_path(filePath) {
    const FileBytes read = readPlainFile(filePath);
    m_failure = read.ok() ? ReadFailure::None : read.failure().kind;
    if (read.ok()) {
        m_lines = decodeLines(ByteLines(read.value()));
    }
}

Result<QString, PageFailure> PageFileText::section(const QString& startMarker,
                                                   const QString& endMarker) const {
    if (!m_lines) {
        return pageFileFailure(m_path, m_failure);
    }
    const QString start = startMarker.trimmed();
    const QString end = endMarker.trimmed();
    QString result;
    bool inside = false;
    for (const QString& line : *m_lines) {
        const QString trimmed = line.trimmed();
        if (trimmed == start) {
            inside = true;
        }
        if (inside) {
            result += trimmed + QLatin1Char(' ');
        }
        if (trimmed == end) {
            break;
        }
    }
    return result;
}

QString PageFileText::section(const QString& startMarker, const QString& endMarker,
                              PageProblems& problems) const {
    Result<QString, PageFailure> cut = section(startMarker, endMarker);
    if (cut) {
        return std::move(cut).value();
    }
    // What stands at the name is told once; a missing file on every cut, as it always was.
    const bool told = std::any_of(problems.begin(), problems.end(), [&](const auto& problem) {
        return problem.kind == cut.failure().kind && problem.subject == m_path;
    });
    if (!told || cut.failure().kind == PageFailure::ItemNotFound) {
        problems.append(cut.failure());
    }
    return QString();
}

Result<QString, PageFailure> returnSectionQuestion(const QString& filePath,
                                                   const QString& startMarker,
                                                   const QString& endMarker) {
    return PageFileText(filePath).section(startMarker, endMarker);
}

Outcome<PageFailure> writeTextFile(const QString& folder, const QString& fileName,
                                   const QString& text) {
    if (!writeTextBytes(folder + fileName, text + QStringLiteral("\r\n"))) {
        return Failure<PageFailure>{PageFailure::Unwritable, folder + fileName, {}};
    }
    return {};
}

QString stemPageText(const PageFileText& page, PageProblems& problems) {
    QString section = page.section(QStringLiteral("<!seccion-uno-inicio>"),
                                   QStringLiteral("<!seccion-uno-final>"), problems);
    if (section.contains(QLatin1String("<img"))) {
        section = flattenImagePaths(section);
    }
    return section.trimmed() +
           QStringLiteral("<div align='left'><br/></div><table cellpadding='4' cellspacing='2'>");
}

QString flattenImagePaths(const QString& text) {
    QStringList pieces = text.split(kImageTag);
    // The piece at index 0 precedes the first picture tag, so it holds no source to cut. Joining
    // with the same tag restores the text around the changed sources.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        pieces[i] = flattenImagePiece(pieces[i]);
    }
    return pieces.join(kImageTag);
}

QString radioButtonTag(const QString& letter) {
    // buildOptionRows, markLastAnswer and answerLettersOf look for this text character by
    // character, so any change in quotes, blanks or attribute order has to suit them as well.
    return QStringLiteral("<input type='radio' name='optRespuesta' value='") + letter +
           QStringLiteral("' onclick=WriteToFile('") + letter + QStringLiteral("')>");
}

QString makeOptionInput(const QString& block, qint16 blockIndex, qint16 optionIndex) {
    const QString label = indexLetter(blockIndex);
    if (label.isEmpty()) {
        return block; // the sixth block carries no letter label
    }
    const QString letter = indexLetter(optionIndex);
    QString row = block;
    // For block 2 shown as option 0, ">C<" becomes '>', the radio button of A and "A) <". The
    // letter directly after the button is what buildOptionRows later replaces with the display
    // letter.
    return row.replace(QLatin1Char('>') + label + QLatin1Char('<'),
                       QLatin1Char('>') + radioButtonTag(letter) + letter + QStringLiteral(") <"));
}

} // namespace talvoro
