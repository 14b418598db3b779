/*
 * Judges whether a question as read fits a guide page and keeps the count that lets a long reading
 * be stopped. Through offer(), a reader hands over a question with its options; answerProblem()
 * weighs them, and the question is then stored or its Spanish reason noted. Both offer() and
 * skip() go through counted(), which raises a flag and leaves it to the reader to end its loop.
 */
#include "importer/BankQuestion.h"

#include <QLocale>
#include <algorithm>

namespace talvoro {

namespace {

constexpr double kWeightSlack = 1e-6;

// There is no upper bound, so a weight above 100 counts as full too.
bool isFull(const BankOption& option) {
    return option.weight >= kFullWeight - kWeightSlack;
}

// A penalty such as -25 is not zero, so offer() treats it like partial credit.
bool isZero(const BankOption& option) {
    return qAbs(option.weight) <= kWeightSlack;
}

// Why the options do not make a question with one right answer, or empty.
QString answerProblem(const QVector<BankOption>& options) {
    if (options.size() < kMinOptions) {
        return QStringLiteral("tiene menos de dos opciones");
    }
    if (options.size() > kMaxOptions) {
        return QStringLiteral("tiene %1 opciones y una guía admite cinco como máximo")
            .arg(options.size());
    }
    const auto full = std::count_if(options.begin(), options.end(), isFull);
    if (full == 1) {
        return QString();
    }
    // Penalties stay out of the sum: 50, 50 and -100 add up to 100 and read as several right
    // answers, 50 and 0 as none worth the whole question, 0 and -50 as no right answer.
    double positive = 0;
    for (const BankOption& option : options) {
        positive += qMax(0.0, option.weight);
    }
    if (full > 1 || positive >= kFullWeight - kWeightSlack) {
        return QStringLiteral("tiene varias respuestas correctas");
    }
    return positive > 0 ? QStringLiteral("ninguna de sus respuestas vale la pregunta entera")
                        : QStringLiteral("no tiene respuesta correcta");
}

} // namespace

void BankReading::counted() {
    constexpr int kQuestionsBetweenAsks = 1000;
    // Asks at the 1000th, 2000th… question, and not at all when no callback is set. The question
    // being counted is still recorded.
    if (++m_read % kQuestionsBetweenAsks == 0 && stopRequested && stopRequested()) {
        stopped = true;
    }
}

void BankReading::offer(BankQuestion question, const QVector<BankOption>& options) {
    counted();
    const QString problem = answerProblem(options);
    if (!problem.isEmpty()) {
        skipped.append({question.file, question.line, problem});
        return;
    }
    question.optionsHtml.clear();
    question.explanation.options.clear();
    bool partialCredit = false;
    for (int i = 0; i < options.size(); ++i) {
        const BankOption& option = options.at(i);
        question.optionsHtml.append(option.html);
        question.explanation.options.append(option.feedbackHtml);
        if (isFull(option)) {
            question.correctOption = i;
        } else if (!isZero(option)) {
            partialCredit = true;
        }
    }
    // Empty feedback was appended too, to keep each index equal to its option's, so just the tail
    // may go: {"a", "", "b", ""} becomes {"a", "", "b"}. The list can end up shorter than
    // optionsHtml.
    while (!question.explanation.options.isEmpty() &&
           question.explanation.options.last().isEmpty()) {
        question.explanation.options.removeLast();
    }
    if (partialCredit) {
        warn(question.file, question.line,
             QStringLiteral("se tomó con una sola respuesta correcta; el valor parcial de sus "
                            "otras opciones no se conserva, porque la guía puntúa cada pregunta "
                            "como acertada o fallada"));
    }
    // Moved last, because the warning above still reads the question's file and line.
    questions.append(std::move(question));
}

void BankReading::skip(const QString& file, int line, const QString& why) {
    counted();
    skipped.append({file, line, why});
}

void BankReading::skipOversized(const QString& file, int line) {
    skip(file, line,
         QStringLiteral("tiene un texto de más de %1, el tamaño máximo").arg(sizeText(fieldLimit)));
}

QString sizeText(qsizetype bytes) {
    return QLocale(QLocale::Spanish, QLocale::Spain)
        .formattedDataSize(bytes, 0, QLocale::DataSizeTraditionalFormat);
}

void BankReading::warn(const QString& file, int line, const QString& what) {
    warnings.append({file, line, what});
}

QStringList categoryPath(const QString& path) {
    // A control character holds the place of "//" during the split: "$course$/top/A//B/C" gives
    // {"A/B", "C"}.
    const QString slashInName = QStringLiteral("\x01");
    QStringList elements;
    for (const QString& element :
         QString(path).replace(QStringLiteral("//"), slashInName).split(u'/')) {
        const QString name = element.trimmed().replace(slashInName, QStringLiteral("/"));
        // The context the path starts from ("$course$", "$system$"…) and its top category.
        const bool context = elements.isEmpty() && name.startsWith(u'$') && name.endsWith(u'$');
        if (!name.isEmpty() && !context) {
            elements.append(name);
        }
    }
    // Removes one element at most, so a category named "top" below the top one stays.
    if (!elements.isEmpty() && elements.first() == u"top") {
        elements.removeFirst();
    }
    return elements;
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
