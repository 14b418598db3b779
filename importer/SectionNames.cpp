/*
 * Turns category paths into section names that are short enough and distinct. guideName cleans and
 * folds the path, shortens it with shortenedPath, numbers it if taken, and remembers the result,
 * so names depend on the order in which categories arrive.
 */
#include "importer/SectionNames.h"

#include "importer/HtmlText.h"

namespace talvoro {

namespace {

const QString kPathSeparator = QStringLiteral(" / ");
const QString kCut = QStringLiteral("…");

} // namespace

QString shortenedPath(const QStringList& path, qsizetype maxLength) {
    QString name = path.join(kPathSeparator);
    if (name.size() <= maxLength) {
        return name;
    }
    const QString innermost = path.isEmpty() ? QString() : path.last();
    const QString cutPrefix = kCut + kPathSeparator;
    // Entered only if the innermost element fits behind the 4 characters of "… / ", so the loop's
    // last pass is sure to return.
    if (path.size() > 1 && cutPrefix.size() + innermost.size() <= maxLength) {
        // Drop outer elements until the rest fits after the cut mark.
        for (qsizetype first = 1; first < path.size(); ++first) {
            name = cutPrefix + path.mid(first).join(kPathSeparator);
            if (name.size() <= maxLength) {
                return name;
            }
        }
    }
    return innermost.left(maxLength - kCut.size()).trimmed() + kCut;
}

QString SectionNames::guideName(const BankQuestion& question) {
    // The key is the category as given, before blanks are simplified. Returning here also keeps
    // the warning from being repeated.
    const auto known = m_byCategory.constFind(question.category);
    if (known != m_byCategory.constEnd()) {
        return *known;
    }
    QStringList path;
    for (const QString& element : question.category) {
        path.append(element.simplified());
    }
    QStringList folded;
    for (const QString& element : path) {
        folded.append(guideFileField(element));
    }
    const QString bankName = path.join(kPathSeparator);
    QString field = shortenedPath(folded, kMaxSectionName);
    QString name = field.isEmpty() ? kGeneralSection : field;
    for (int n = 2; m_taken.contains(name); ++n) {
        // The suffix counts towards the limit: " (2)" takes 4 characters, so the path is shortened
        // again to 56.
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        name = shortenedPath(folded, kMaxSectionName - suffix.size()) + suffix;
    }
    if (!bankName.isEmpty() && name != bankName) {
        QStringList reasons;
        // Each reason compares one stage with the next: cleaned, folded, shortened, numbered.
        // Several can apply at once.
        if (folded != path) {
            reasons.append(QStringLiteral("porque el archivo de la guía no puede guardar algunas "
                                          "de sus letras"));
        }
        if (field != folded.join(kPathSeparator)) {
            reasons.append(QStringLiteral("porque su nombre es demasiado largo"));
        }
        if (name != field) {
            reasons.append(QStringLiteral("para no juntarse con otra del mismo nombre"));
        }
        m_reading.warn(question.file, question.line,
                       QStringLiteral("la sección «%1» se llama «%2» en la guía, %3")
                           .arg(bankName, name, reasons.join(QStringLiteral(" y "))));
    }
    m_byCategory.insert(question.category, name);
    m_taken.insert(name);
    return name;
}

} // namespace talvoro
