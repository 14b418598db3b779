#include "results/TextReports.h"

#include "assembly/ExamContext.h"
#include "platform/EditorLauncher.h"
#include "platform/MessagePort.h"
#include "platform/TextFile.h"
#include "results/ReportFigures.h"
#include "results/ResultLabels.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace talvoro {

namespace {

enum class ReportKind { Detail, Summary };

// Builds a report's text in one string, every piece copied straight into its characters.
class ReportText {
public:
    explicit ReportText(qsizetype expectedSize) { m_text.resize(expectedSize); }

    QString take() {
        m_text.truncate(m_size);
        return std::move(m_text);
    }

    ReportText& operator<<(const QString& piece) {
        std::copy(piece.begin(), piece.end(), room(piece.size()));
        return *this;
    }
    ReportText& operator<<(int number) {
        char digits[12];
        const char* const end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
        std::transform(std::cbegin(digits), end, room(end - digits),
                       [](char digit) { return QLatin1Char(digit); });
        return *this;
    }
    ReportText& lineEnd() {
        QChar* const at = room(2);
        at[0] = u'\r';
        at[1] = u'\n';
        return *this;
    }
    ReportText& tab() {
        *room(1) = u'\t';
        return *this;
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
    text.tab() << ResultLabels::questionNumber;
    text.tab() << score;
    text.tab() << ResultLabels::lastAnswer;
    text.tab() << ResultLabels::history;
    text.tab().lineEnd();
}

void questionLine(ReportText& text, const ReportQuestionRow& row) {
    text.tab() << int(row.number);
    text.tab();
    if (row.answered) {
        text << int(row.pointsEarned);
    }
    text.tab() << row.lastAnswer;
    text.tab() << row.history;
    text.tab().lineEnd();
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
        totalLine(text, kind, ResultLabels::sectionTotal, int(section.questionCount));
        totalLine(text, kind, ResultLabels::sectionPoints, int(section.points));
        totalLine(text, kind, ResultLabels::sectionPercent, reportPercentText(section.percent));
        text.lineEnd();
    }
    text.lineEnd().lineEnd();
    totalLine(text, kind, ResultLabels::examTotal, int(figures.totalPoints));
    totalLine(text, kind, ResultLabels::examPoints, int(figures.overallPoints));
    totalLine(text, kind, ResultLabels::examPercent, reportPercentText(figures.overallPercent));
    return text.take();
}

bool writeReport(ExamContext& context, const QString& path, const QString& text) {
    if (writeTextAtomically(path, text)) {
        return true;
    }
    context.messages->inform(
        QStringLiteral("No se pudo escribir el archivo de resultados %1.").arg(path), QString(),
        MessageIcon::Critical);
    return false;
}

} // namespace

QString detailReportText(const ReportFigures& figures) {
    return reportText(ReportKind::Detail, figures);
}

QString summaryReportText(const ReportFigures& figures) {
    return reportText(ReportKind::Summary, figures);
}

bool writeDetailReport(ExamContext& context, EditorLauncher& editor) {
    const QString path = context.model.guideFolder + kDetailReportName;
    if (!writeReport(context, path, detailReportText(collectReportFigures(context)))) {
        return false;
    }
    editor.openInEditor(path);
    return true;
}

QString withScore(const QString& message, const QString& score) {
    return score.isEmpty() ? message : message + QStringLiteral("\n\n") + score;
}

QString summaryReportMessage(const QString& score) {
    return withScore(
        QStringLiteral(
            "Los siguientes archivos puede verlos mejor en Excel si cuenta con él instalado"),
        score);
}

bool writeSummaryReport(ExamContext& context, EditorLauncher& editor, const QString& score) {
    const QString path = context.model.guideFolder + kSummaryReportName;
    if (!writeReport(context, path, summaryReportText(collectReportFigures(context)))) {
        return false;
    }
    context.messages->inform(summaryReportMessage(score));
    editor.openInEditor(path);
    return true;
}

} // namespace talvoro
