#include "pages/PageBuilder.h"

#include "exam/Letters.h"
#include "pages/AnswerPageHeader.h"
#include "pages/PackagingCopy.h"
#include "pages/PageFiles.h"
#include "pages/PageSections.h"

#include <array>

namespace talvoro {

namespace {

constexpr qint16 kOptionSlots = 6;
// The places of the answer page, top to bottom; place p shows the option at display position p.
using Places = std::array<QString, kOptionSlots>;

qint16 slotCount(qint16 count) {
    return qBound<qint16>(0, count, kOptionSlots);
}

// Raw option blocks 1 to 6 of a question's page file (indexes 0 to 5), pictures flattened.
Places readOptionBlocks(const PageFileText& pageFile, PageProblems& problems) {
    Places blocks;
    for (int k = 1; k <= kOptionSlots; ++k) {
        const QString number = QString::number(k);
        blocks[k - 1] = pageFile.section(
            QStringLiteral("<!3opcion") + number + QStringLiteral("-inicio>"),
            QStringLiteral("<!3opcion") + number + QStringLiteral("-final>"), problems);
        if (blocks[k - 1].contains(QLatin1String("<img"))) {
            blocks[k - 1] = flattenImagePaths(blocks[k - 1]);
        }
    }
    return blocks;
}

// A resumed session shows each option at the position saved in optionOrder, one digit per
// option; an option without a digit there keeps its own place.
void applySavedOrder(const QuestionRecord& question, QuestionPageRecord& page) {
    const QString order = question.optionOrder.trimmed();
    for (qint16 j = 0; j < slotCount(question.optionCount) && j < order.size(); ++j) {
        if (order.at(j).isDigit()) {
            page.options[j].position = qint16(order.at(j).digitValue());
        }
    }
}

// First build: cuts the option rows out of the page file, each relabelled with its display
// letter, by option.
Places buildOptionRows(ExamModel& model, const PageFileText& pageFile, const QString& kind,
                       qint16 index, PageProblems& problems) {
    const QuestionRecord& question = model.questions[index];
    QuestionPageRecord& page = model.questionPages[index];
    const Places blocks = isParentKind(kind) ? Places() : readOptionBlocks(pageFile, problems);

    Places rows;
    for (qint16 j = 0; j < slotCount(question.optionCount); ++j) {
        const qint16 block = letterIndex(question.optionLetters.mid(j, 1));
        if (block >= 0) {
            rows[j] = makeOptionInput(blocks[block], block, j);
        }
    }
    if (!model.shuffleOptions) {
        applySavedOrder(question, page);
    }
    Places relabelled;
    for (qint16 j = 0; j < slotCount(page.optionCount); ++j) {
        const QString own = indexLetter(j);
        const QString shown = indexLetter(page.options[j].position);
        relabelled[j] = rows[j].replace(radioButtonTag(own) + own, radioButtonTag(shown) + shown);
    }
    return relabelled;
}

// Every option row at the place of its display position. Rows of positions outside the six
// places are left out.
Places placeRows(const QuestionPageRecord& page) {
    Places places;
    for (qint16 j = 0; j < slotCount(page.optionCount); ++j) {
        const qint16 position = page.options[j].position;
        if (position >= 0 && position < kOptionSlots) {
            places[position] = page.built->optionHtml[j];
        }
    }
    return places;
}

// Checks the radio button of the last answer with a blue border and returns the bold line that
// names it; nothing when the question was never answered.
QString markLastAnswer(Places& places, const QString& lastAnswer) {
    if (lastAnswer.trimmed().isEmpty()) {
        return QString();
    }
    QString checked = radioButtonTag(lastAnswer);
    checked.chop(1);
    checked += QStringLiteral(" style='border-style: solid; border-color: #0000FF' checked>");
    for (QString& place : places) {
        place.replace(radioButtonTag(lastAnswer), checked);
    }
    return QStringLiteral("<b>Última respuesta: ") + lastAnswer + QStringLiteral("</b>");
}

} // namespace

Result<AnswerPageFacts, PageFailure> buildQuestionPage(ExamModel& model, const QString& pagePath,
                                                       const QString& kind, qint16 index,
                                                       qint16 answerFileNumber,
                                                       PageProblems& problems) {
    if (index < 0 || index >= model.questions.size() || index >= model.questionPages.size() ||
        index >= model.answers.size()) {
        return Failure<PageFailure>{PageFailure::ItemNotFound, pagePath, {}};
    }
    QuestionPageRecord& page = model.questionPages[index];
    // The answer page's object tag installs the component from a copy beside the pages.
    makePackagingCopy(model, model.guideFolder);
    QString body = buildPageHeader(model.guideFolder, answerFileNumber) +
                   QStringLiteral("<form name='frmPregunta' method='post' action=''>");
    if (!page.built) {
        auto built = std::make_shared<BuiltPage>();
        const PageFileText pageFile(pagePath);
        built->headHtml = stemPageText(pageFile, problems);
        built->optionHtml = buildOptionRows(model, pageFile, kind, index, problems);
        built->tailHtml = kPageTail;
        page.built = std::move(built);
    }

    Places places = placeRows(page);
    body += markLastAnswer(places, model.answers[index].lastAnswer) +
            QStringLiteral("<table border='0' width='100%'>");
    // Every filled place from A on, so no row at a position past the option count is lost.
    for (const QString& place : places) {
        body += place;
    }
    body += QStringLiteral("</table>");

    Outcome<PageFailure> written =
        writeTextFile(model.guideFolder, kStemPageFile, page.built->headHtml);
    if (written) {
        written = writeTextFile(model.guideFolder, kAnswerPageFile, body);
    }
    model.currentQuestion = index;
    if (!written) {
        return written.failure();
    }
    return answerPageFacts(model.guideFolder, answerFileNumber);
}

} // namespace talvoro
