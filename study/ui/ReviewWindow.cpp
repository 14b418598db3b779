/*
 * Shows one finished attempt a question at a time, with a coloured grid, a filter and step buttons
 * driving one ReviewBrowser. Moving by button, shortcut, filter, grid or search changes the
 * browser first and then calls showCurrent, which rereads the browser and redraws the labels, grid
 * and pages. showCurrent also stores the spoken texts in the m_arrival members, and sayArrival
 * joins them to the page texts once m_reading reports the pages presented. Grid cells follow the
 * attempt's full item list whatever the filter, so row and column convert to an item index and
 * back.
 */
#include "study/ui/ReviewWindow.h"

#include "assembly/ui/FindQuestionDialog.h"
#include "exam/ui/ColorMapping.h"
#include "pages/PageTexts.h"
#include "pages/ui/HtmlView.h"
#include "pages/ui/QuestionReading.h"
#include "platform/DateWords.h"
#include "platform/ui/SpokenNotice.h"
#include "study/HistorySummary.h"
#include "study/ui/ExplanationBrowser.h"
#include "study/ui/ReviewGrid.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace talvoro {

namespace {

// Filling the grid, marking the question on show, clicks and search all convert between item index
// and cell with this number: item 7 is row 1, column 2.
constexpr int kGridColumns = 5;

struct OutcomeLook {
    QColor background;
    QColor text;
    QString words;
};

// Unanswered leaves the switch for the grey look at the end, so every path returns a value.
OutcomeLook lookOf(ReviewOutcome outcome) {
    switch (outcome) {
    case ReviewOutcome::Right:
        return {QColor(0xc6, 0xef, 0xce), QColor(0x00, 0x61, 0x00), QStringLiteral("correcta")};
    case ReviewOutcome::Wrong:
        return {QColor(0xff, 0xc7, 0xce), QColor(0x9c, 0x00, 0x06), QStringLiteral("incorrecta")};
    case ReviewOutcome::Unanswered:
        break;
    }
    return {QColor(0xe7, 0xe6, 0xe6), QColor(0x40, 0x40, 0x40), QStringLiteral("sin contestar")};
}

// The order matters: the combo box gets its rows from this list, chooseFilter uses a row number as
// an index into it, and gridActivated searches it to go from a filter back to its row.
const QVector<QPair<QString, ReviewFilter>> kFilters = {
    {QStringLiteral("Todas"), ReviewFilter::All},
    {QStringLiteral("Incorrectas"), ReviewFilter::Wrong},
    {QStringLiteral("Sin contestar"), ReviewFilter::Unanswered},
    {QStringLiteral("Marcadas"), ReviewFilter::Marked},
    {QStringLiteral("Dudosas"), ReviewFilter::Doubtful}};

} // namespace

// The browser must not be null. It is moved into m_browser, the first member declared, so the
// initialiser of m_explanation can already ask it for the guide folder; the parameter itself is
// empty by then.
ReviewWindow::ReviewWindow(std::unique_ptr<ReviewBrowser> browser, MessagePort* messages,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(std::move(browser)), m_messages(messages),
      m_position(new QLabel(this)), m_filter(new QComboBox(this)),
      m_grid(new ReviewGrid(kGridColumns, this)),
      m_stemView(new HtmlView(QStringLiteral("webRevisionPregunta"), messages, this)),
      m_answerView(new HtmlView(QStringLiteral("webRevisionOpciones"), messages, this)),
      m_answer(new QLabel(this)), m_pointsAndTime(new QLabel(this)),
      m_explanationTitle(new QLabel(QStringLiteral("Explicación:"), this)),
      m_explanation(new ExplanationBrowser(m_browser->guideFolder(), this)),
      m_back(new QPushButton(QStringLiteral("Atrás"), this)),
      m_next(new QPushButton(QStringLiteral("Siguiente"), this)) {
    setObjectName(QStringLiteral("frmRevisarIntento"));
    // Closing the window destroys it, so a pointer kept to it is no longer valid afterwards, and
    // the destructor's clearing of pages happens at that moment.
    setAttribute(Qt::WA_DeleteOnClose);
    const AttemptReview& review = m_browser->review();
    setWindowTitle(QStringLiteral("Revisar intento: %1, %2")
                       .arg(review.guideName, dateAndTimeInWords(review.finishedAt)));

    m_position->setObjectName(QStringLiteral("lblPosicion"));
    m_position->setTextFormat(Qt::PlainText);
    m_filter->setObjectName(QStringLiteral("cmbFiltro"));
    m_filter->setAccessibleName(QStringLiteral("Mostrar"));
    for (const auto& filter : kFilters) {
        m_filter->addItem(filter.first);
    }
    auto* filterLabel = new QLabel(QStringLiteral("&Mostrar:"), this);
    // The buddy is what makes the label's mnemonic move the focus to the filter.
    filterLabel->setBuddy(m_filter);

    m_grid->setObjectName(QStringLiteral("grdRevision"));
    m_grid->setAccessibleName(QStringLiteral("Preguntas del intento"));
    m_grid->setAccessibleDescription(
        QStringLiteral("Verde: correcta; rojo: incorrecta; gris: sin contestar; un asterisco: "
                       "marcada. Intro muestra la pregunta."));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setDefaultSectionSize(44);
    // Five columns of 44 take 220 pixels and 24 more make 244; a change to the section size above
    // has to be made here too.
    m_grid->setFixedWidth(44 * kGridColumns + 24);
    // Nothing is selected, so the cell on show keeps the colour that says how it went; it is
    // the grid's current cell and its number is bold.
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);

    m_stemView->setViewName(QStringLiteral("Pregunta"));
    m_answerView->setViewName(QStringLiteral("Opciones"));
    installQuestionReading(m_answerView->page());
    m_reading = new QuestionReading(m_stemView, m_answerView);
    // Speech waits for this signal because it brings the texts of the two pages; the labels' texts
    // are already stored by then.
    connect(m_reading, &QuestionReading::presented, this,
            [this](const QString&, const QString& stem, const QString& answers, bool) {
                sayArrival(stem, answers);
            });
    m_answer->setObjectName(QStringLiteral("lblRespuesta"));
    m_answer->setTextFormat(Qt::PlainText);
    m_answer->setWordWrap(true);
    m_answer->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // This has to follow the interaction flags, since setting them on a label resets its focus
    // policy to click focus; with StrongFocus, Tab reaches the answer as well.
    m_answer->setFocusPolicy(Qt::StrongFocus);
    m_pointsAndTime->setObjectName(QStringLiteral("lblPuntosTiempo"));
    m_pointsAndTime->setTextFormat(Qt::PlainText);
    m_explanation->setObjectName(QStringLiteral("txtExplicacion"));
    m_explanation->setAccessibleName(QStringLiteral("Explicación"));
    m_explanation->setMaximumHeight(120);
    m_explanationTitle->setBuddy(m_explanation);
    // The labels tell of the question on show; so related, a screen reader presenting the window
    // leaves them to the notice, which says them once with the question.
    m_position->setBuddy(m_grid);
    m_answer->setBuddy(m_answerView);
    m_pointsAndTime->setBuddy(m_answerView);

    m_back->setObjectName(QStringLiteral("cmdAtras"));
    m_next->setObjectName(QStringLiteral("cmdSiguiente"));
    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("cmdCerrar"));

    auto* top = new QHBoxLayout;
    top->addWidget(m_position, 1);
    top->addWidget(filterLabel);
    top->addWidget(m_filter);
    auto* pages = new QSplitter(Qt::Horizontal, this);
    pages->addWidget(m_stemView);
    pages->addWidget(m_answerView);
    auto* centre = new QHBoxLayout;
    centre->addWidget(m_grid);
    centre->addWidget(pages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(centre, 1);
    layout->addWidget(m_answer);
    layout->addWidget(m_pointsAndTime);
    layout->addWidget(m_explanationTitle);
    layout->addWidget(m_explanation);
    m_notice = new SpokenNotice(this);
    m_notice->setTextInteractionFlags(Qt::NoTextInteraction);
    layout->addWidget(m_notice);
    layout->addLayout(buttons);
    // Each call places its second widget right after its first, so the pairs form one chain and
    // must stay in this order. "Siguiente" comes before "Atrás" here, unlike in the button row.
    setTabOrder(m_filter, m_grid);
    setTabOrder(m_grid, m_stemView);
    setTabOrder(m_stemView, m_answerView);
    setTabOrder(m_answerView, m_answer);
    setTabOrder(m_answer, m_explanation);
    setTabOrder(m_explanation, m_next);
    setTabOrder(m_next, m_back);
    setTabOrder(m_back, close);
    resize(1000, 700);

    connect(m_back, &QPushButton::clicked, this, [this] { step(false); });
    connect(m_next, &QPushButton::clicked, this, [this] { step(true); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The shortcuts belong to the window, not to the buttons, so they still fire when a button is
    // disabled; step then relies on the browser to say whether it moved.
    connect(new QShortcut(QKeySequence(QStringLiteral("Alt+Right")), this), &QShortcut::activated,
            this, [this] { step(true); });
    connect(new QShortcut(QKeySequence(QStringLiteral("Alt+Left")), this), &QShortcut::activated,
            this, [this] { step(false); });
    auto* find = new QAction(this);
    find->setObjectName(QStringLiteral("BuscarPregunta"));
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget. The action just emits
    // findRequested, and whoever receives it brings the index through showFindQuestion.
    addAction(find);
    connect(find, &QAction::triggered, this, &ReviewWindow::findRequested);
    // activated comes only from the user's choice, so the setCurrentIndex call in gridActivated
    // does not come back through chooseFilter.
    connect(m_filter, &QComboBox::activated, this, &ReviewWindow::chooseFilter);
    connect(m_grid, &QTableWidget::cellActivated, this, &ReviewWindow::gridActivated);
    connect(m_grid, &QTableWidget::cellClicked, this, &ReviewWindow::gridActivated);

    // These two come last because showCurrent needs m_reading and m_notice, which are created in
    // this body, and the grid must have its cells before one can be made bold.
    fillGrid();
    showCurrent();
}

// The review's pages are its own; the guide folder keeps none of them.
ReviewWindow::~ReviewWindow() {
    // The destructor's body runs before the members are destroyed, so the browser still exists
    // here.
    m_browser->removePages();
}

// A plain QWidget does not close on Escape as a dialog does, so it is handled here; other keys go
// on to the base class.
void ReviewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReviewWindow::fillGrid() {
    const QVector<ReviewItem>& items = m_browser->review().items;
    // Rounds up so that a part-filled last row counts: 12 items give 16 / 5 = 3 rows, and no items
    // give 4 / 5 = 0.
    const int rows = (int(items.size()) + kGridColumns - 1) / kGridColumns;
    m_grid->setRowCount(rows);
    // The headers are hidden: blank labels, so a screen reader hears no row or column number.
    m_grid->setHorizontalHeaderLabels(QStringList(kGridColumns, QString()));
    m_grid->setVerticalHeaderLabels(QStringList(rows, QString()));
    for (int i = 0; i < items.size(); ++i) {
        const ReviewItem& item = items[i];
        const OutcomeLook look = lookOf(item.outcome);
        // The number shown is the item's guideNumber, while its place in the grid comes from i, so
        // a cell's text must not be used to work out its item.
        const QString number = QString::number(item.answer.guideNumber);
        auto* cell =
            new QTableWidgetItem(number + (item.answer.marked ? QStringLiteral("*") : QString()));
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setBackground(look.background);
        cell->setForeground(look.text);
        // The outcome is in the name: readers say a cell's name as the keyboard reaches it.
        cell->setData(Qt::AccessibleTextRole,
                      QStringLiteral("Pregunta %1, %2").arg(number, look.words) +
                          (item.answer.marked ? QStringLiteral(", marcada") : QString()));
        // The table takes ownership of the cell. With 12 items, the last three places of row 2 get
        // no cell, and gridActivated ignores them.
        m_grid->setItem(i / kGridColumns, i % kGridColumns, cell);
    }
}

// Redraws the window from the browser's current item, so callers move the browser first. A null
// item means the filter matches nothing.
void ReviewWindow::showCurrent() {
    m_notice->withdraw(); // said again once the new question's pages are in
    const ReviewItem* item = m_browser->current();
    m_back->setEnabled(m_browser->position() > 0);
    // With three questions shown, position 2 gives 3 < 3, so "Siguiente" is disabled on the last
    // one.
    m_next->setEnabled(item && m_browser->position() + 1 < m_browser->shown().size());
    if (!item) {
        m_position->setText(QStringLiteral("Ninguna pregunta del intento es de esta clase."));
        m_stemView->clear();
        m_answerView->clear();
        m_answer->clear();
        m_pointsAndTime->clear();
        m_explanationTitle->hide();
        m_explanation->hide();
        // No page is loaded on this path, so the notice is said at once instead of waiting for
        // sayArrival.
        m_notice->say(m_position->text());
        return;
    }
    const OutcomeLook look = lookOf(item->outcome);
    const QString words = answerInWords(*item);
    m_position->setText(m_browser->positionInWords());
    m_answer->setText(words);
    // lookOf pairs this text colour with a pale cell background, but the label stands on the
    // window's own, so the colour goes through readableOn first.
    m_answer->setStyleSheet(
        QStringLiteral("QLabel { color: %1; font-weight: bold; }")
            .arg(readableOn(look.text, palette().color(QPalette::Window)).name()));
    m_answer->setAccessibleName(words);
    m_pointsAndTime->setText(pointsAndTimeInWords(*item));
    const QString explanation = explanationHtml(*item);
    const bool explained = !explanation.isEmpty();
    m_explanationTitle->setVisible(explained);
    m_explanation->setVisible(explained);
    m_explanation->setHtml(explanation);
    m_explanation->setAccessibleDescription(plainExplanation(*item));
    // The position counts within the filtered list, and shown() turns it into an index into all
    // items: if shown() holds 2, 7 and 11, position 1 gives item 7.
    const int index = m_browser->shown().value(m_browser->position());
    if (QTableWidgetItem* previous = m_grid->currentItem()) {
        QFont font = previous->font();
        font.setBold(false);
        previous->setFont(font);
    }
    m_grid->setCurrentCell(index / kGridColumns, index % kGridColumns,
                           QItemSelectionModel::NoUpdate);
    if (QTableWidgetItem* onShow = m_grid->currentItem()) {
        QFont font = onShow->font();
        font.setBold(true);
        onShow->setFont(font);
    }

    const QString question = QStringLiteral("Pregunta %1").arg(item->answer.guideNumber);
    m_stemView->setViewName(question);
    m_answerView->setViewName(
        QStringLiteral("Opciones de la pregunta %1").arg(item->answer.guideNumber));
    // Heard once both pages are in: where it is, the question and its options, both answers
    // once (the answer page names them for the eye only), points and time, and the explanation.
    m_arrivalLead = m_position->text();
    // Stored before the pages are loaded below, so that sayArrival joins them to this question's
    // texts and not to the previous one's.
    m_arrivalTail = words;
    m_arrivalEnd =
        m_pointsAndTime->text() +
        (explained ? QStringLiteral(" Explicación: ") + plainExplanation(*item) : QString());
    const Result<PageProblems, PageFailure> written = m_browser->writePages();
    // A success can still carry problems, and a failure becomes a list of one, so the loop below
    // reports both. Only a failure keeps the pages from loading.
    const PageProblems problems = written ? written.value() : PageProblems{written.failure()};
    if (m_messages) {
        for (const Failure<PageFailure>& problem : problems) {
            m_messages->show(describe(problem));
        }
    }
    if (written) {
        // Called before either load starts, so that neither page can finish ahead of it.
        m_reading->expect(false);
        m_stemView->loadFile(m_browser->stemPagePath());
        m_answerView->loadFile(m_browser->answerPagePath());
    } else {
        // Without this the previous question's pages would stay beside the new question's labels.
        m_stemView->clear();
        m_answerView->clear();
    }
}

// Empty parts are dropped so that no double spaces are left: lead "A", stem "B", no answers, tail
// "C" and end "D" give "A. B C D".
void ReviewWindow::sayArrival(const QString& stem, const QString& answers) {
    QStringList parts{stem, answers, m_arrivalTail, m_arrivalEnd};
    parts.removeAll(QString());
    m_notice->say(m_arrivalLead + QStringLiteral(". ") + parts.join(QLatin1Char(' ')));
}

void ReviewWindow::step(bool forward) {
    // When the browser reports no move, nothing is redrawn, reloaded or spoken again.
    if (forward ? m_browser->next() : m_browser->back()) {
        showCurrent();
    }
}

void ReviewWindow::chooseFilter(int index) {
    // The browser takes the filter first; showCurrent then copes with a filter that leaves no
    // question.
    m_browser->setFilter(kFilters.value(index).second);
    showCurrent();
}

void ReviewWindow::gridActivated(int row, int column) {
    const int item = row * kGridColumns + column;
    // With 12 items, row 2, column 1 is item 11, the last; column 2 would be 12 and is ignored.
    if (item >= m_browser->review().items.size()) {
        return;
    }
    m_browser->showItem(item);
    const int filter =
        int(std::find_if(kFilters.begin(), kFilters.end(),
                         [&](const auto& f) { return f.second == m_browser->filter(); }) -
            kFilters.begin());
    // Set from the browser's own filter after showItem, so the combo box agrees with the list the
    // position is counted in.
    m_filter->setCurrentIndex(filter);
    showCurrent();
}

void ReviewWindow::showFindQuestion(std::shared_ptr<const QuestionSearchIndex> index) {
    // The dialog is created at the first search, as a child of this window, and later calls use it
    // again.
    if (!m_find) {
        m_find = new FindQuestionDialog(this);
        // The grid holds every item of the attempt, one cell each in order.
        connect(m_find, &FindQuestionDialog::chosen, this, [this](qint16 item) {
            m_find->close();
            // Item 7 goes in as row 1, column 2 and is turned back into 7, so a search result
            // takes the same path as a click in the grid.
            gridActivated(item / kGridColumns, item % kGridColumns);
        });
    }
    // Runs on each call, also for an existing dialog, so a search opens with the index just given.
    m_find->setIndex(std::move(index));
    m_find->openSearch();
}

// Without a dialog the index is dropped, not kept, so the next showFindQuestion call has to bring
// it.
void ReviewWindow::setSearchIndex(std::shared_ptr<const QuestionSearchIndex> index) {
    if (m_find) {
        m_find->setIndex(std::move(index));
    }
}

} // namespace talvoro
