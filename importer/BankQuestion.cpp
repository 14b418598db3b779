/*
 * Holds the rules that decide whether a question fits a guide, so that the readers for the
 * different formats share them. A reader offers a question with its options; it lands either in
 * `questions` or, with a reason, in `skipped`. The free functions supply the section name and the
 * reasons for kinds that cannot be offered at all.
 */
#include "importer/BankQuestion.h"

#include <algorithm>

namespace talvoro {

void BankReading::offer(BankQuestion question, const QVector<BankOption>& options) {
    const auto rightCount =
        std::count_if(options.begin(), options.end(), [](const BankOption& o) { return o.right; });
    // The first rule broken gives the only reason noted: one option that is also wrong is reported
    // as too few options.
    if (options.size() < kMinOptions) {
        skip(question.file, question.line, QStringLiteral("tiene menos de dos opciones"));
    } else if (options.size() > kMaxOptions) {
        skip(question.file, question.line,
             QStringLiteral("tiene %1 opciones y una guía admite cinco como máximo")
                 .arg(options.size()));
    } else if (rightCount == 0) {
        skip(question.file, question.line, QStringLiteral("no tiene respuesta correcta"));
    } else if (rightCount > 1) {
        skip(question.file, question.line, QStringLiteral("tiene varias respuestas correctas"));
    } else {
        // Options and the correct index are filled in only here, after exactly one right option
        // has been found.
        question.optionsHtml.clear();
        for (int i = 0; i < options.size(); ++i) {
            question.optionsHtml.append(options.at(i).html);
            if (options.at(i).right) {
                question.correctOption = i;
            }
        }
        questions.append(std::move(question));
    }
}

void BankReading::skip(const QString& file, int line, const QString& why) {
    skipped.append({file, line, why});
}

void BankReading::warn(const QString& file, int line, const QString& what) {
    warnings.append({file, line, what});
}

QString categorySection(const QString& path) {
    const QString slashInName = QStringLiteral("\x01");
    // A control character stands in for "//" while the path is cut at single slashes.
    // "top/Arte//Cine" yields "Arte/Cine", and "top/Arte/Cine" yields "Cine".
    QString element =
        QString(path).replace(QStringLiteral("//"), slashInName).section(u'/', -1).trimmed();
    element.replace(slashInName, QStringLiteral("/"));
    // An empty result leaves the section for the caller to fill.
    return element == QStringLiteral("top") || element.startsWith(u'$') ? QString() : element;
}

QString unfitReason(UnfitKind kind) {
    switch (kind) {
    case UnfitKind::ShortAnswer:
        return QStringLiteral("es de respuesta corta");
    case UnfitKind::Numerical:
        return QStringLiteral("es de respuesta numérica");
    case UnfitKind::Matching:
        return QStringLiteral("es de emparejamiento");
    case UnfitKind::Essay:
        return QStringLiteral("es de ensayo");
    case UnfitKind::Description:
        return QStringLiteral("es una descripción sin respuestas");
    }
    return QString();
}

} // namespace talvoro
