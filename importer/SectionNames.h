#pragma once

// The names the guide file gives the sections of question banks.

#include "importer/BankQuestion.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace talvoro {

// The section of the guide for questions outside any category.
inline const QString kGeneralSection = QStringLiteral("General");

// The longest section name a guide gets from a bank: the section list, the history's legend and
// the results' "Subárea:" lines show it whole.
inline constexpr qsizetype kMaxSectionName = 60;

// Gives each category of the banks a section name the guide file can hold: its path below the
// course ("Física / Básicos"), in the guide's letters, its outer elements cut when it is long.
// A name that had to change is reported once, and two different categories never end up as one
// section: the later one gets " (2)", " (3)"…
class SectionNames {
public:
    explicit SectionNames(BankReading& reading) : m_reading(reading) {}

    // The section of the question's category; empty categories are the caller's to fill.
    QString guideName(const BankQuestion& question);

private:
    BankReading& m_reading;
    QHash<QStringList, QString> m_byCategory;
    QSet<QString> m_taken;
};

// The path's elements joined by " / " in at most `maxLength` characters: outer elements give way
// to "… / " first, then the end of the innermost one to "…".
QString shortenedPath(const QStringList& path, qsizetype maxLength);

} // namespace talvoro
