/*
 * Joins a stored attempt with its guide and explanations into review items, words and colours
 * them, and lets the student step through them. Loading reads the guide and explanations once, and
 * building copies into each item what it needs, so later only the question pages are read from
 * disk. The browser keeps the full list of items and a filtered list of indices into it; its
 * current item is what gets written as a stem page and an answer page. Answers are compared by
 * guide letter throughout, and shown letters serve only for display.
 */
#include "study/AttemptReview.h"

#include "exam/Letters.h"
#include "pages/PageSections.h"
#include "pages/PageTexts.h"
#include "platform/TextFile.h"
#include "study/ExamGuide.h"
#include "study/GuideNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace talvoro {

namespace {

// The charset declared here has to agree with the encoding the page is written in, or accented
// letters show wrongly.
const QString kPageHead =
    QStringLiteral("<html><head><meta http-equiv='Content-Type' content='text/html; "
                   "charset=windows-1252'></head><body style='font-family: Arial, sans-serif'>");
const QString kPageEnd = QStringLiteral("</body></html>");
const QString kRightColour = QStringLiteral("#c6efce");
const QString kWrongColour = QStringLiteral("#ffc7ce");
constexpr int kOptionBlocks = 6;

// Whether there is an answer is asked first, so an empty one counts as unanswered and not as
// wrong.
ReviewOutcome outcomeOf(const AnsweredQuestion& answer) {
    return !answer.isAnswered() ? ReviewOutcome::Unanswered
           : answer.isRight()   ? ReviewOutcome::Right
                                : ReviewOutcome::Wrong;
}

// The explanation of the chosen option is the guide's for its guide letter, told under the
// letter shown.
QString explanationOf(const Explanation& explanation, const QString& chosen,
                      const QString& shownChosen) {
    QString html;
    if (!explanation.general.trimmed().isEmpty()) {
        html += QStringLiteral("<p>") + explanation.general + QStringLiteral("</p>");
    }
    const QString ofChosen = explanation.ofOption(letterIndex(chosen)).trimmed();
    // An unanswered question gets the general text alone, and so does a chosen option that has no
    // text of its own. With neither text the result is empty.
    if (!chosen.isEmpty() && !ofChosen.isEmpty()) {
        html += QStringLiteral("<p><b>Sobre su respuesta (%1):</b> ").arg(shownChosen) + ofChosen +
                QStringLiteral("</p>");
    }
    return html;
}

// Parts that are zero are left out, except that a time of nothing still reads "0 s". So 3725 gives
// "1 h 2 min 5 s" and 3600 gives just "1 h".
QString durationInWords(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    QStringList parts;
    if (hours > 0) {
        parts << QStringLiteral("%1 h").arg(hours);
    }
    if (minutes > 0) {
        parts << QStringLiteral("%1 min").arg(minutes);
    }
    if (rest > 0 || parts.isEmpty()) {
        parts << QStringLiteral("%1 s").arg(rest);
    }
    return parts.join(QLatin1Char(' '));
}

QString missingPage(const QString& pageFile) {
    return QStringLiteral("<p><i>No se encontró la página «%1» de esta pregunta.</i></p>")
        .arg(pageFile.toHtmlEscaped());
}

// Option block b's letter label made the letter the option was shown under, and the row coloured
// and named when it is the right answer or the student's wrong one. The naming is for the eye:
// a screen reader hears both answers once, from the answer in words.
QString optionRow(const QString& block, int blockIndex, const QString& shownLetter,
                  const QString& guideLetter, const ReviewItem& item) {
    QString row = block;
    // The letter is looked for together with the brackets around it, so the same letter inside the
    // option's text is left alone. Block 0 shown under C turns ">A<" into ">C) <".
    const QString label = QLatin1Char('>') + indexLetter(qint16(blockIndex)) + QLatin1Char('<');
    row.replace(label, QLatin1Char('>') + shownLetter + QStringLiteral(") <"));
    // Both tests use the guide letter, because the stored answers do too; the shown letter would
    // mark the wrong row whenever the options were shuffled.
    const bool right = guideLetter == item.answer.correct;
    const bool chosenWrong = guideLetter == item.answer.chosen && !right;
    if (!right && !chosenWrong) {
        return row;
    }
    const QString colour = right ? kRightColour : kWrongColour;
    QString words = right ? QStringLiteral("Respuesta correcta") : QString();
    if (guideLetter == item.answer.chosen) {
        words = right ? QStringLiteral("Su respuesta, correcta")
                      : QStringLiteral("Su respuesta, incorrecta");
    }
    // The style goes in right after the three characters of the opening tag, so the attributes the
    // row already has stay behind it.
    const qsizetype open = row.indexOf(QStringLiteral("<tr"), 0, Qt::CaseInsensitive);
    if (open >= 0) {
        row.insert(open + 3, QStringLiteral(" style='background-color: %1'").arg(colour));
    }
    // The words become an extra cell just before the last closing row tag. A block without that
    // tag gets the cell at its end, so the words are not lost.
    const qsizetype close = row.lastIndexOf(QStringLiteral("</tr>"), -1, Qt::CaseInsensitive);
    const QString cell = QStringLiteral("<td nowrap aria-hidden='true'><b>%1</b></td>").arg(words);
    return close >= 0 ? row.insert(close, cell) : row + cell;
}

// The letter the option of that guide letter was shown under, with the guide's own after it
// when they differ: "B (A en la guía)".
QString shownLetterInWords(const AnsweredQuestion& answer, const QString& guideLetter) {
    const QString shown = shownLetterOf(answer, guideLetter);
    return shown == guideLetter ? shown
                                : QStringLiteral("%1 (%2 en la guía)").arg(shown, guideLetter);
}

} // namespace

AttemptReview buildAttemptReview(const GuideContents& guide, const AttemptAnswers& attempt,
                                 const ExplanationsFile& explanations) {
    // Both tables give positions in guide.questions: the first is looked up by guide number, the
    // second by line, with a negative value for no parent.
    const QVector<int> lineOfNumber = linesOfGuideNumbers(guide);
    const QVector<int> parentLine = parentLinesOf(guide);
    AttemptReview review;
    review.guideName = attempt.guide;
    review.finishedAt = attempt.finishedAt;
    review.items.reserve(attempt.questions.size());
    for (const AnsweredQuestion& answer : attempt.questions) {
        ReviewItem item;
        item.answer = answer;
        item.outcome = outcomeOf(answer);
        // A number the guide no longer has gives -1. The item is kept all the same, without a page
        // or options, so the review still has one item for each stored answer and the stem page
        // tells that the page is missing.
        const int line = lineOfNumber.value(answer.guideNumber, -1);
        if (line >= 0) {
            const QuestionRecord& question = guide.questions[line];
            item.section = question.section;
            item.pageFile = question.pageFile;
            if (parentLine[line] >= 0) {
                item.parentPageFile = guide.questions[parentLine[line]].pageFile;
            }
            // Only as many letters as the question has options are kept: "ABCD" with three options
            // becomes "ABC". The later size check and the answer page rely on this length.
            item.optionLetters = question.optionLetters.trimmed().left(question.optionCount);
            item.pointsPossible = question.points;
        }
        // An order of another count of options is of a guide changed since: its letters are said.
        if (item.answer.shownOrder.size() != item.optionLetters.size()) {
            // "CAB" against four options is dropped, for instance, and the options then appear in
            // the guide's order. An item whose question was not found has no option letters, so
            // its order goes too.
            item.answer.shownOrder.clear();
        }
        item.explanation = explanations.byGuideNumber.value(answer.guideNumber);
        review.items.append(item);
    }
    return review;
}

Result<LoadedReview, ReviewFailure> loadAttemptReview(const QString& guideFolder,
                                                      const QString& guideFileName,
                                                      const AttemptAnswers& attempt) {
    // Without the guide there is nothing to review, so this is the one failure. Damaged
    // explanation lines are only counted and handed on with the review.
    const std::optional<GuideContents> guide = readGuideContents(guideFolder, guideFileName);
    if (!guide) {
        return Failure<ReviewFailure>{ReviewFailure::GuideUnreadable, guideFileName, {}};
    }
    const ExplanationsFile explanations = readExplanations(guideFolder);
    return LoadedReview{buildAttemptReview(*guide, attempt, explanations),
                        explanations.damagedLines, explanations.firstDamagedLine};
}

bool passesFilter(const ReviewItem& item, ReviewFilter filter) {
    switch (filter) {
    case ReviewFilter::All:
        return true;
    case ReviewFilter::Wrong:
        return item.outcome == ReviewOutcome::Wrong;
    case ReviewFilter::Unanswered:
        return item.outcome == ReviewOutcome::Unanswered;
    case ReviewFilter::Marked:
        return item.answer.marked;
    case ReviewFilter::Doubtful:
        return item.answer.doubtful;
    }
    // Reached only by a value outside the enumeration, as each filter returns above.
    return false;
}

// The doubt is told for right and wrong answers but left out when there was no answer. The correct
// letter is repeated only where the student did not give it.
QString answerInWords(const ReviewItem& item) {
    const QString correct = QStringLiteral("Respuesta correcta: %1.")
                                .arg(shownLetterInWords(item.answer, item.answer.correct));
    const QString chosen = shownLetterInWords(item.answer, item.answer.chosen);
    const QString doubt =
        item.answer.doubtful ? QStringLiteral(" Marcada como dudosa.") : QString();
    switch (item.outcome) {
    case ReviewOutcome::Right:
        return QStringLiteral("Su respuesta: %1, correcta.").arg(chosen) + doubt;
    case ReviewOutcome::Wrong:
        return QStringLiteral("Su respuesta: %1, incorrecta. ").arg(chosen) + correct + doubt;
    case ReviewOutcome::Unanswered:
        break;
    }
    return QStringLiteral("Sin contestar. ") + correct;
}

QString pointsAndTimeInWords(const ReviewItem& item) {
    return QStringLiteral("Puntos: %1 de %2. Tiempo: %3.")
        .arg(item.answer.points)
        .arg(item.pointsPossible)
        .arg(durationInWords(item.answer.seconds));
}

QString explanationHtml(const ReviewItem& item) {
    // The guide letter picks the text and the shown letter is the one the student reads, so both
    // are passed.
    return explanationOf(item.explanation, item.answer.chosen,
                         shownLetterOf(item.answer, item.answer.chosen));
}

QString plainExplanation(const ReviewItem& item) {
    return plainTextOfHtml(explanationHtml(item));
}

QString plainTextOfHtml(const QString& html) {
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression numeric(QStringLiteral("&#(\\d+);"));
    static const QRegularExpression blockEnds(QStringLiteral("</(p|td)>"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString text = html;
    // Paragraph and cell ends become spaces before the tags go, otherwise "<p>Uno</p><p>Dos</p>"
    // would run together as "UnoDos". Tags are removed before any entity is decoded, so a "<"
    // written as an entity is not taken for the start of a tag.
    text.replace(blockEnds, QStringLiteral(" ")).remove(tags);
    QRegularExpressionMatch match;
    // Each round replaces the first numeric entity left with its character, "&#241;" with "ñ", and
    // searches the changed text afresh, since the positions have moved.
    while ((match = numeric.match(text)).hasMatch()) {
        text.replace(match.capturedStart(), match.capturedLength(),
                     QString::fromUcs4(
                         std::array<char32_t, 1>{char32_t(match.captured(1).toUInt())}.data(), 1));
    }
    // The ampersand comes last: "&amp;lt;" must end as the text "&lt;", and decoding it earlier
    // would turn it into "<".
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text.simplified();
}

QString reviewStemPage(const QString& guideFolder, const ReviewItem& item, PageProblems& problems) {
    QString html = kPageHead;
    // The parent page goes above the question's own, with a rule between them. If it is missing
    // its place takes a note, and the question is still shown.
    if (!item.parentPageFile.isEmpty()) {
        // The names are joined without a separator, so guideFolder must end in one.
        const QString parentPath = guideFolder + item.parentPageFile;
        html += QFileInfo(parentPath).isFile()
                    ? stemPageText(PageFileText(parentPath), problems) + QStringLiteral("</table>")
                    : missingPage(item.parentPageFile);
        html += QStringLiteral("<hr>");
    }
    const QString pagePath = guideFolder + item.pageFile;
    html += !item.pageFile.isEmpty() && QFileInfo(pagePath).isFile()
                ? stemPageText(PageFileText(pagePath), problems) + QStringLiteral("</table>")
                : missingPage(item.pageFile);
    return html + kPageEnd;
}

QString reviewAnswerPage(const QString& guideFolder, const ReviewItem& item,
                         PageProblems& problems) {
    QString html = kPageHead;
    const QString pagePath = guideFolder + item.pageFile;
    // The answer page is left empty here, because the stem page already tells that the page was
    // not found.
    if (item.pageFile.isEmpty() || !QFileInfo(pagePath).isFile()) {
        return html + kPageEnd;
    }
    const PageFileText page(pagePath);
    html += QStringLiteral("<table border='0' width='100%'>");
    const QString& shownOrder = item.answer.shownOrder;
    for (int shown = 0; shown < item.optionLetters.size() && shown < kMaxOptions; ++shown) {
        // Three steps lead from a place on the screen to a block of the page. With option letters
        // "BDA" and shown order "CAB", place 0 holds guide letter C, so j is 2; the letter at 2 is
        // A, so block 0, the page's option 1, is shown under A. Without a shown order, place and
        // guide index are the same.
        const int j = shownOrder.isEmpty() ? shown : letterIndex(shownOrder.mid(shown, 1));
        const int block = letterIndex(item.optionLetters.mid(j, 1));
        // A letter that names none of the six blocks is skipped, and the options after it keep the
        // letters of their own places.
        if (block < 0 || block >= kOptionBlocks) {
            continue;
        }
        const QString number = QString::number(block + 1);
        QString text = page.section(
            QStringLiteral("<!3opcion") + number + QStringLiteral("-inicio>"),
            QStringLiteral("<!3opcion") + number + QStringLiteral("-final>"), problems);
        if (text.contains(QLatin1String("<img"))) {
            text = flattenImagePaths(text);
        }
        html += optionRow(text, block, indexLetter(qint16(shown)), indexLetter(qint16(j)), item);
    }
    return html + QStringLiteral("</table>") + kPageEnd;
}

ReviewBrowser::ReviewBrowser(AttemptReview review, QString guideFolder)
    : m_review(std::move(review)), m_guideFolder(std::move(guideFolder)) {
    // Called in the body, once the review has been moved in, because the filter reads its items.
    setFilter(ReviewFilter::All);
}

// The position counts within the filtered list, which in turn gives the index of the item. The
// pointer leads into the browser's own review, so it must not outlive the browser.
const ReviewItem* ReviewBrowser::current() const {
    return m_position < 0 ? nullptr : &m_review.items[m_shown[m_position]];
}

void ReviewBrowser::setFilter(ReviewFilter filter) {
    m_filter = filter;
    m_shown.clear();
    for (int i = 0; i < m_review.items.size(); ++i) {
        if (passesFilter(m_review.items[i], filter)) {
            m_shown.append(i);
        }
    }
    // Every change of filter starts again at the first match. A position of -1 stands for an empty
    // list, and the other methods rely on that.
    m_position = m_shown.isEmpty() ? -1 : 0;
}

bool ReviewBrowser::next() {
    // The first test covers the empty list, the second the last item: with three shown, position 2
    // stays where it is.
    if (m_position < 0 || m_position + 1 >= m_shown.size()) {
        return false;
    }
    ++m_position;
    return true;
}

bool ReviewBrowser::back() {
    if (m_position <= 0) {
        return false;
    }
    --m_position;
    return true;
}

// The index counts all the items of the review, not just the filtered ones; one out of range
// changes nothing.
void ReviewBrowser::showItem(int item) {
    if (item < 0 || item >= m_review.items.size()) {
        return;
    }
    // An item the filter hides brings back the full list, so the search below is sure to find it.
    if (!m_shown.contains(item)) {
        setFilter(ReviewFilter::All);
    }
    m_position = int(m_shown.indexOf(item));
}

// Place and total are those of the filtered list, while the guide number is the question's own:
// the second of five wrong answers may read "Pregunta 2 de 5 (número 14 de la guía)".
QString ReviewBrowser::positionInWords() const {
    const ReviewItem* item = current();
    if (!item) {
        return QString();
    }
    return QStringLiteral("Pregunta %1 de %2 (número %3 de la guía)")
        .arg(m_position + 1)
        .arg(m_shown.size())
        .arg(item->answer.guideNumber);
}

Result<PageProblems, PageFailure> ReviewBrowser::writePages() const {
    const ReviewItem* item = current();
    if (!item) {
        return Failure<PageFailure>{PageFailure::ItemNotFound, QString(), QString()};
    }
    // One collection gathers the problems of both pages. Both are built in memory before either is
    // written, and writing stops at the first failure, which is returned in place of the problems.
    PageProblems problems;
    const QString stem = reviewStemPage(m_guideFolder, *item, problems);
    const QString answers = reviewAnswerPage(m_guideFolder, *item, problems);
    for (const auto& [fileName, page] :
         {std::pair{kReviewStemPageFile, stem}, std::pair{kReviewAnswerPageFile, answers}}) {
        if (const Outcome<PageFailure> written = writeTextFile(m_guideFolder, fileName, page);
            !written) {
            return written.failure();
        }
    }
    return problems;
}

void ReviewBrowser::removePages() const {
    // The results are ignored: a page that was never written only makes the removal return false.
    QFile::remove(stemPagePath());
    QFile::remove(answerPagePath());
}

} // namespace talvoro
