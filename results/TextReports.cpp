#include "results/TextReports.h"

#include "assembly/ExamContext.h"
#include "platform/TextFile.h"
#include "results/ReportFigures.h"
#include "results/ResultLabels.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace talvoro {

namespace {

enum class ReportKind { Detail, Summary };

// A number's decimal digits, held without a string of their own.
class Digits {
public:
    Digits() = default;
    // The figures are 16-bit: a sign and at most five digits.
    explicit Digits(qint16 number) {
        int rest = number < 0 ? -int(number) : int(number);
        char16_t* at = std::end(m_digits);
        do {
            *--at = char16_t(u'0' + rest % 10);
            rest /= 10;
        } while (rest > 0);
        if (number < 0) {
            *--at = u'-';
        }
        m_first = at - m_digits;
    }
    operator QStringView() const { return QStringView(m_digits + m_first, std::end(m_digits)); }

private:
    char16_t m_digits[6];
    qsizetype m_first = std::size(m_digits); // where the digits start; none by default
};

// Builds a report's text in one string, every piece copied straight into its characters.
class ReportText {
public:
    explicit ReportText(qsizetype expectedSize) { m_text.resize(expectedSize); }

    QString take() {
        m_text.truncate(m_size);
        return std::move(m_text);
    }

    ReportText& operator<<(QStringView piece) {
        std::copy(piece.begin(), piece.end(), room(piece.size()));
        return *this;
    }
    ReportText& operator<<(qint16 number) { return *this << QStringView(Digits(number)); }
    ReportText& lineEnd() { return *this << u"\r\n"; }
    ReportText& tab() { return *this << u"\t"; }

    // A line of fields, each after a TAB, with a TAB after the last.
    void tabbedLine(std::initializer_list<QStringView> fields) {
        qsizetype size = qsizetype(fields.size()) + 3;
        for (const QStringView field : fields) {
            size += field.size();
        }
        QChar* at = room(size);
        for (const QStringView field : fields) {
            *at++ = u'\t';
            at = std::copy(field.begin(), field.end(), at);
        }
        at[0] = u'\t';
        at[1] = u'\r';
        at[2] = u'\n';
    }

private:
    // Where the next `count` characters go, the string grown first when they do not fit.
    QChar* room(qsizetype count) {
        if (m_size + count > m_text.size()) {
            m_text.resize(qMax(2 * m_text.size(), m_size + count));
        }
        QChar* const at = m_text.data() + m_size;
        m_size += count;
        return at;
    }

    QString m_text;
    qsizetype m_size = 0; // characters written
};

// The detail report puts two TABs between a total's label and its value, the summary one.
template <class Value>
void totalLine(ReportText& text, ReportKind kind, const QString& label, const Value& value) {
    text << label;
    if (kind == ReportKind::Detail) {
        text.tab();
    }
    text.tab() << value;
    text.lineEnd();
}

void headingLine(ReportText& text, ReportKind kind) {
    const QString& score =
        kind == ReportKind::Detail ? ResultLabels::detailScore : ResultLabels::summaryScore;
    text.tabbedLine(
        {ResultLabels::questionNumber, score, ResultLabels::lastAnswer, ResultLabels::history});
}

void questionLine(ReportText& text, const ReportQuestionRow& row) {
    text.tabbedLine({Digits(row.number), row.answered ? Digits(row.pointsEarned) : Digits(),
                     row.lastAnswer, row.history});
}

// Enough room for the text with short answers, so that it seldom grows.
qsizetype expectedSize(ReportKind kind, const ReportFigures& figures) {
    constexpr qsizetype kSectionLines = 300;
    constexpr qsizetype kQuestionLine = 24;
    qsizetype size = kSectionLines * (figures.sections.size() + 1);
    if (kind == ReportKind::Detail) {
        for (const ReportSection& section : figures.sections) {
            size += kQuestionLine * section.rows.size();
        }
    }
    return size;
}

QString reportText(ReportKind kind, const ReportFigures& figures) {
    ReportText text(expectedSize(kind, figures));
    for (const ReportSection& section : figures.sections) {
        (text << ResultLabels::sectionTitle << section.name).lineEnd();
        headingLine(text, kind);
        if (kind == ReportKind::Detail) {
            for (const ReportQuestionRow& row : section.rows) {
                questionLine(text, row);
            }
        }
        text.lineEnd();
        totalLine(text, kind, ResultLabels::sectionTotal, section.questionCount);
        totalLine(text, kind, ResultLabels::sectionPoints, section.points);
        totalLine(text, kind, ResultLabels::sectionPercent, reportPercentText(section.percent));
        text.lineEnd();
    }
    text.lineEnd().lineEnd();
    totalLine(text, kind, ResultLabels::examTotal, figures.totalPoints);
    totalLine(text, kind, ResultLabels::examPoints, figures.overallPoints);
    totalLine(text, kind, ResultLabels::examPercent, reportPercentText(figures.overallPercent));
    return text.take();
}

Result<QString, ReportFailure> writeReport(const QString& path, const QString& text) {
    if (!writeTextAtomically(path, text)) {
        return Failure<ReportFailure>{ReportFailure::Unwritable, path, {}};
    }
    return path;
}

} // namespace

QString detailReportText(const ReportFigures& figures) {
    return reportText(ReportKind::Detail, figures);
}

QString summaryReportText(const ReportFigures& figures) {
    return reportText(ReportKind::Summary, figures);
}

Result<QString, ReportFailure> writeDetailReport(const ExamContext& context) {
    return writeReport(context.model.guideFolder + kDetailReportName,
                       detailReportText(collectReportFigures(context)));
}

Result<QString, ReportFailure> writeSummaryReport(const ExamContext& context) {
    return writeReport(context.model.guideFolder + kSummaryReportName,
                       summaryReportText(collectReportFigures(context)));
}

} // namespace talvoro
