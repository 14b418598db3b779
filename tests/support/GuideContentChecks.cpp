/*
 * Parses a guide file into sections, groups and question lines, and checks these, the pages they
 * name and the encoding of files against the format's rules. readGuideFile() comes first, as the
 * checks of counts, groups and pages work on its result; checkTextEncoding() needs only a path and
 * looks at raw bytes. Problems are collected as Spanish messages and an empty list means that none
 * was found. Parent lines, told apart by isParentLine(), carry no points and are left out wherever
 * questions are counted.
 */
#include "GuideContentChecks.h"

#include "exam/Letters.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <numeric>

namespace talvoro {

namespace {

const QString kStemStart = QStringLiteral("<!seccion-uno-inicio>");
const QString kStemEnd = QStringLiteral("<!seccion-uno-final>");

// Reads header line `index` as an integer, noting a problem when it is missing or not a number.
int headerNumber(const QStringList& lines, int index, int field, QStringList& problems) {
    bool ok = false;
    // QStringList::value() gives an empty string for a missing line or field, so both fail the
    // conversion and are reported like a bad number. The result is then 0, which keeps loops over
    // a bad count from running.
    const int value = lines.value(index).split(QLatin1Char('\t')).value(field).toInt(&ok);
    if (!ok) {
        problems.append(QStringLiteral("línea %1 del encabezado: se esperaba un número, hay «%2»")
                            .arg(index + 1)
                            .arg(lines.value(index)));
    }
    return value;
}

// Takes a zero-based index and shows it from 1, as the group lines of the guide count.
QString lineLabel(int index) {
    return QStringLiteral("reactivo %1").arg(index + 1);
}

// The lines between two whole-line markers (trimmed), or nothing when the start marker is
// missing or the end marker does not follow it.
std::optional<QStringList> markedBlock(const QStringList& lines, const QString& start,
                                       const QString& end) {
    int first = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        // The first start marker wins: a second one is ordinary content, and an end marker before
        // any start is ignored.
        if (first < 0 && line == start) {
            first = i;
        } else if (first >= 0 && line == end) {
            return lines.mid(first + 1, i - first - 1);
        }
    }
    return std::nullopt;
}

// The name a picture source has in the guide folder: the program cuts the folders off .PNG and
// .jpg sources only.
QString pictureInGuideFolder(const QString& source) {
    // The case counts: "img/a.PNG" becomes "a.PNG", but "img/a.png" keeps its folder and is looked
    // for there.
    if (source.contains(QLatin1String(".PNG")) || source.contains(QLatin1String(".jpg"))) {
        return source.section(QLatin1Char('/'), -1);
    }
    return source;
}

QStringList checkPictures(const QString& guideFolder, const QString& pageFile,
                          const QString& page) {
    // The \1 requires the closing quote to be the same as the opening one, so a source may contain
    // the other kind.
    static const QRegularExpression image(QStringLiteral("<img src=(['\"])(.*?)\\1"));
    QStringList problems;
    // A tag in another form, such as one with its width before src, would slip past the pattern
    // unchecked. Comparing the two counts brings it to light.
    if (page.count(QLatin1String("<img")) != page.count(image)) {
        problems.append(pageFile + QStringLiteral(": imagen sin «<img src=» entre comillas"));
    }
    for (auto match = image.globalMatch(page); match.hasNext();) {
        const QString name = pictureInGuideFolder(match.next().captured(2).trimmed());
        // The name is appended directly, so guideFolder must end in a slash.
        if (!QFile::exists(guideFolder + name)) {
            problems.append(pageFile + QStringLiteral(": falta la imagen ") + name);
        }
    }
    return problems;
}

QStringList checkOptionBlocks(const QString& pageFile, const QStringList& lines,
                              const QString& optionLetters) {
    QStringList problems;
    for (const QChar letter : optionLetters) {
        // letterIndex() counts from 0 and the blocks from 1, so index 2 belongs to block 3. The
        // letter decides the block, not its place in optionLetters.
        const int block = letterIndex(QString(letter)) + 1;
        const auto rows = markedBlock(lines, QStringLiteral("<!3opcion%1-inicio>").arg(block),
                                      QStringLiteral("<!3opcion%1-final>").arg(block));
        if (!rows) {
            problems.append(pageFile + QStringLiteral(": falta el bloque de la opción ") + letter);
        } else if (rows->join(QLatin1Char(' ')).count(QStringLiteral(">%1<").arg(letter)) != 1) {
            // Reached when the letter stands between tags no times or more than once in its block;
            // there must be exactly one.
            problems.append(pageFile + QStringLiteral(": la opción %1 no tiene una sola etiqueta "
                                                      "«>%1<»")
                                           .arg(letter));
        }
    }
    return problems;
}

} // namespace

// The positions follow from the counts read on the way. With 2 sections and 1 group, the section
// count is at index 1, the sections at 2 and 3, the group count at 4, the group at 5, the question
// count at 6 and the questions from 7 on. Nothing is returned if the header has a problem, or if
// the list passed in already held one.
std::optional<GuideFileContents> readGuideFile(const QString& path, QStringList& problems) {
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines) {
        problems.append(QStringLiteral("no se pudo leer ") + path);
        return std::nullopt;
    }
    GuideFileContents guide;
    const int sectionCount = headerNumber(*lines, 1, 0, problems);
    for (int f = 0; f < sectionCount; ++f) {
        const QStringList fields = lines->value(2 + f).split(QLatin1Char('\t'));
        guide.sections.append({fields.value(0), headerNumber(*lines, 2 + f, 1, problems)});
    }
    const int groupCountLine = 2 + sectionCount;
    const int groupCount = headerNumber(*lines, groupCountLine, 0, problems);
    // Starts at 1 because group g stands g lines below the group count.
    for (int g = 1; g <= groupCount; ++g) {
        const int line = groupCountLine + g;
        guide.groups.append({headerNumber(*lines, line, 0, problems),
                             headerNumber(*lines, line, 1, problems),
                             headerNumber(*lines, line, 2, problems)});
    }
    const int countLine = groupCountLine + groupCount + 1;
    guide.declaredLineCount = headerNumber(*lines, countLine, 0, problems);
    // Checked only here, so that one run reports all the header's problems.
    if (!problems.isEmpty()) {
        return std::nullopt;
    }
    // Takes every remaining line, whatever the declared count, so that checkCounts() can compare
    // the two.
    for (int i = countLine + 1; i < lines->size(); ++i) {
        guide.questionLines.append(lines->at(i).split(QLatin1Char('\t')));
    }
    return guide;
}

bool isParentLine(const QStringList& columns) {
    // value() makes a line too short to have points count as a parent line.
    const QString points = columns.value(ColPoints).trimmed();
    return points.isEmpty() || points == QLatin1String("0");
}

// Gives each line the section it falls in by counting, whatever name it carries. Sections of 2 and
// 1 questions with the lines parent, question, question, question, question give 0, 0, 0, 1, -1:
// parents use up no place, and -1 marks lines after the last section is full.
QVector<int> attributedSections(const GuideFileContents& guide) {
    QVector<int> attributed;
    int section = 0;
    int answerable = 1;
    for (const QStringList& columns : guide.questionLines) {
        const bool isAnswerable = !isParentLine(columns);
        // Recorded before the section advances, so the question that fills a section still belongs
        // to it.
        attributed.append(section < guide.sections.size() ? section : -1);
        if (section < guide.sections.size() && isAnswerable &&
            guide.sections.at(section).questionCount == answerable) {
            ++section;
            answerable = 1;
        } else if (isAnswerable) {
            ++answerable;
        }
    }
    return attributed;
}

QStringList checkCounts(const GuideFileContents& guide) {
    QStringList problems;
    if (guide.declaredLineCount != guide.questionLines.size()) {
        problems.append(QStringLiteral("se declaran %1 reactivos y hay %2")
                            .arg(guide.declaredLineCount)
                            .arg(guide.questionLines.size()));
    }
    const QVector<int> attributed = attributedSections(guide);
    QVector<int> answerablePerSection(guide.sections.size());
    for (int i = 0; i < guide.questionLines.size(); ++i) {
        const QStringList& columns = guide.questionLines.at(i);
        // The checks below index columns without testing, so a line of another width must stop
        // here. It is then not counted for its section either.
        if (columns.size() != GuideColumnCount) {
            problems.append(lineLabel(i) + QStringLiteral(": %1 columnas").arg(columns.size()));
            continue;
        }
        const int section = attributed.at(i);
        // The test for -1 comes first, as there is no section to compare with in that case.
        if (section < 0 || columns.at(ColSection) != guide.sections.at(section).name) {
            problems.append(lineLabel(i) + QStringLiteral(": la sección «%1» no es la que le "
                                                          "toca al contar")
                                               .arg(columns.at(ColSection)));
        }
        const int optionCount = columns.at(ColOptionCount).toInt();
        if (isParentLine(columns)) {
            const QString kind = columns.at(ColCorrect);
            // A parent line needs one of the two kinds, no options and no option letters. An empty
            // option count also passes, since toInt() gives 0.
            if ((kind != QLatin1String("(PadreT)") && kind != QLatin1String("(PadreI)")) ||
                optionCount != 0 || !columns.at(ColOptionLetters).isEmpty()) {
                problems.append(lineLabel(i) + QStringLiteral(": línea padre mal formada"));
            }
            continue;
        }
        const QString letters = columns.at(ColOptionLetters);
        // Only the part before the first slash counts: "B/x" is read as B.
        const qint16 correct =
            letterIndex(columns.at(ColCorrect).trimmed().section(QLatin1Char('/'), 0, 0));
        // As many letters as options, all of them known and none twice: "ABB" with 3 options fails
        // because the set holds only 2.
        const bool lettersValid =
            letters.size() == optionCount &&
            std::all_of(letters.begin(), letters.end(),
                        [](QChar c) { return letterIndex(QString(c)) >= 0; }) &&
            QSet<QChar>(letters.begin(), letters.end()).size() == letters.size();
        // With 3 options the right answer must have index 0 to 2. Points that are not a number
        // become 0 and are refused too.
        if (optionCount < 2 || optionCount > 5 || !lettersValid || correct < 0 ||
            correct >= optionCount || columns.at(ColPoints).toInt() < 1) {
            problems.append(lineLabel(i) + QStringLiteral(": letra, puntos u opciones no válidos"));
        }
        if (section >= 0) {
            ++answerablePerSection[section];
        }
    }
    const int declared = std::accumulate(
        guide.sections.begin(), guide.sections.end(), 0,
        [](int sum, const GuideFileSection& section) { return sum + section.questionCount; });
    const auto answerable = std::count_if(guide.questionLines.begin(), guide.questionLines.end(),
                                          [](const QStringList& c) { return !isParentLine(c); });
    // The totals are compared apart from the sections because questions past the last section
    // belong to none and would be missed below.
    if (declared != answerable) {
        problems.append(QStringLiteral("las secciones suman %1 preguntas y hay %2")
                            .arg(declared)
                            .arg(answerable));
    }
    for (int s = 0; s < guide.sections.size(); ++s) {
        // Sections fill in order, so a shortage shows where the lines run out: sections of 3 and 2
        // with 4 valid questions leave the second with 1.
        if (answerablePerSection.at(s) != guide.sections.at(s).questionCount) {
            problems.append(QStringLiteral("la sección «%1» declara %2 preguntas y tiene %3")
                                .arg(guide.sections.at(s).name)
                                .arg(guide.sections.at(s).questionCount)
                                .arg(answerablePerSection.at(s)));
        }
    }
    return problems;
}

// Groups are needed only when the guide has parent lines. They must then cover all lines in order,
// without gaps or overlaps, a question on its own forming a group of one.
QStringList checkGroups(const GuideFileContents& guide) {
    const bool hasParents =
        std::any_of(guide.questionLines.begin(), guide.questionLines.end(), isParentLine);
    if (!hasParents) {
        return guide.groups.isEmpty() ? QStringList()
                                      : QStringList(QStringLiteral("grupos sin líneas padre"));
    }
    QStringList problems;
    int nextLine = 1;
    for (const GuideFileGroup& group : guide.groups) {
        const QString label = QStringLiteral("grupo %1 %2 %3")
                                  .arg(group.headLine)
                                  .arg(group.firstQuestionLine)
                                  .arg(group.lastLine);
        if (group.headLine != nextLine || group.lastLine < group.headLine ||
            group.lastLine > guide.questionLines.size()) {
            problems.append(label + QStringLiteral(": no sigue al grupo anterior"));
            // Gives up at once: the next groups have no reliable start, and the lookups below need
            // line numbers within the guide.
            return problems;
        }
        const bool parentHead = isParentLine(guide.questionLines.at(group.headLine - 1));
        const int expectedFirst = parentHead ? group.headLine + 1 : group.headLine;
        const bool hasChildren = group.lastLine > group.headLine;
        if (group.firstQuestionLine != expectedFirst || hasChildren != parentHead) {
            problems.append(label + QStringLiteral(": cabeza e hijos no concuerdan"));
        }
        for (int line = group.headLine + 1; line <= group.lastLine; ++line) {
            if (isParentLine(guide.questionLines.at(line - 1))) {
                problems.append(label + QStringLiteral(": una línea padre dentro del grupo"));
            }
        }
        nextLine = group.lastLine + 1;
    }
    // With 10 lines the last group must leave nextLine at 11. A guide with parents but no groups
    // stays at 1 and is reported here.
    if (nextLine != guide.questionLines.size() + 1) {
        problems.append(QStringLiteral("los grupos no cubren todos los reactivos"));
    }
    return problems;
}

QStringList checkPages(const QString& guideFolder, const GuideFileContents& guide) {
    QStringList problems;
    for (const QStringList& columns : guide.questionLines) {
        const QString pageFile = columns.value(ColPageFile).trimmed();
        const std::optional<QStringList> lines = readTextLines(guideFolder + pageFile);
        if (!lines) {
            problems.append(QStringLiteral("falta la página ") + pageFile);
            continue;
        }
        if (!markedBlock(*lines, kStemStart, kStemEnd)) {
            problems.append(pageFile + QStringLiteral(": faltan las marcas del enunciado"));
        }
        // A parent line has no options, so its page needs only the stem markers and its pictures.
        if (!isParentLine(columns)) {
            problems += checkOptionBlocks(pageFile, *lines, columns.value(ColOptionLetters));
        }
        // Joined with line breaks, which the dot in the picture pattern does not cross: a source
        // split over two lines is reported as a malformed tag.
        problems += checkPictures(guideFolder, pageFile, lines->join(QLatin1Char('\n')));
    }
    return problems;
}

QStringList checkTextEncoding(const QString& path) {
    QFile file(path);
    // Opened without the text flag, so that CR and LF arrive as they are in the file.
    if (!file.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("no se pudo leer ") + path};
    }
    const QByteArray bytes = file.readAll();
    QStringList problems;
    // Equal counts leave no LF without its CR and no CR without its LF. An empty file is reported
    // too, as it does not end in CR LF.
    if (bytes.count('\n') != bytes.count("\r\n") || bytes.count('\r') != bytes.count("\r\n") ||
        !bytes.endsWith("\r\n")) {
        problems.append(path + QStringLiteral(": hay líneas que no terminan en CR LF"));
    }
    const bool hasEightBitText =
        std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
    // Invalid UTF-8 is decoded to replacement characters and does not come back as the same bytes:
    // a lone E9 fails, while C3 A9 survives. Plain ASCII survives too, hence the separate test for
    // bytes above 7F.
    const bool validUtf8 = QString::fromUtf8(bytes).toUtf8() == bytes;
    if (hasEightBitText && validUtf8) {
        problems.append(path + QStringLiteral(": está en UTF-8, no en Windows-1252"));
    }
    // Written as char literals so that they equal the file's bytes whether char is signed or not.
    static const QSet<char> undefinedIn1252 = {'\x81', '\x8d', '\x8f', '\x90', '\x9d'};
    if (std::any_of(bytes.begin(), bytes.end(),
                    [](char c) { return undefinedIn1252.contains(c); })) {
        problems.append(path + QStringLiteral(": bytes que Windows-1252 no define"));
    }
    return problems;
}

} // namespace talvoro
