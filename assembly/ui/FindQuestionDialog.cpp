/*
 * Looks up the typed words in a shared index and reports the question picked from the matches.
 * Each change of the words, and each new index, runs the same search, which empties the list and
 * fills it again. Every row carries its question's index, which choosing reads back and emits. The
 * event filter on both the word field and the list handles Down and Enter, so the whole search can
 * be done from the keyboard.
 */
#include "assembly/ui/FindQuestionDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace talvoro {

namespace {

// A list this long is read by nobody; the count says how many more there are.
constexpr int kShownResults = 500;
constexpr int kShownStem = 140;

QString resultLine(const FoundQuestion& found) {
    // A stem of exactly 140 characters stays whole; one of 141 is cut to 140, loses any space left
    // at the cut, and gets the ellipsis.
    const QString stem = found.stem.size() > kShownStem
                             ? found.stem.left(kShownStem).trimmed() + QStringLiteral("…")
                             : found.stem;
    return (found.section.isEmpty() ? QString() : found.section + QStringLiteral(": ")) + stem;
}

QString countText(int count) {
    if (count == 0) {
        return QStringLiteral("Ninguna pregunta tiene esas palabras");
    }
    QString text = count == 1 ? QStringLiteral("1 pregunta encontrada")
                              : QStringLiteral("%1 preguntas encontradas").arg(count);
    // The count is of all matches, not of the rows listed: 620 matches read "620 preguntas
    // encontradas (se muestran las 500 primeras)".
    if (count > kShownResults) {
        text += QStringLiteral(" (se muestran las %1 primeras)").arg(kShownResults);
    }
    return text;
}

} // namespace

FindQuestionDialog::FindQuestionDialog(QWidget* owner)
    : QDialog(owner), m_words(new QLineEdit(this)), m_results(new QListWidget(this)),
      m_count(new QLabel(this)) {
    setObjectName(QStringLiteral("frmBuscarPregunta"));
    setWindowTitle(QStringLiteral("Buscar pregunta"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* wordsLabel = new QLabel(QStringLiteral("&Palabras:"), this);
    wordsLabel->setBuddy(m_words);
    m_words->setObjectName(QStringLiteral("txtBuscar"));
    m_words->setAccessibleName(QStringLiteral("Palabras que buscar"));
    m_words->setAccessibleDescription(
        QStringLiteral("Todas deben estar en la pregunta o sus opciones. Flecha abajo: "
                       "resultados; Intro: ir a la pregunta; Escape: cerrar."));
    m_results->setObjectName(QStringLiteral("lstResultados"));
    m_results->setAccessibleName(QStringLiteral("Preguntas encontradas"));
    m_results->setWordWrap(true);
    m_count->setObjectName(QStringLiteral("lblResultados"));
    m_count->setTextFormat(Qt::PlainText);
    m_count->setAccessibleName(QStringLiteral("Resultado de la búsqueda"));
    layout->addWidget(wordsLabel);
    layout->addWidget(m_words);
    layout->addWidget(m_results, 1);
    layout->addWidget(m_count);
    resize(520, 380);

    // Key presses go to the child holding the focus, so the dialog has to watch both children to
    // act before they do.
    m_words->installEventFilter(this);
    m_results->installEventFilter(this);
    connect(m_words, &QLineEdit::textChanged, this, &FindQuestionDialog::search);
    connect(m_results, &QListWidget::itemActivated, this, &FindQuestionDialog::choose);
    // No index has been given yet, so this only puts up the waiting message.
    search();
}

void FindQuestionDialog::setIndex(std::shared_ptr<const QuestionSearchIndex> index) {
    m_index = std::move(index);
    // Words typed while the index was missing get their results now, without another keystroke.
    search();
}

void FindQuestionDialog::openSearch() {
    show();
    raise();
    activateWindow();
    m_words->setFocus(Qt::ShortcutFocusReason);
    m_words->selectAll();
}

void FindQuestionDialog::search() {
    m_results->clear();
    if (!m_index) {
        m_count->setText(QStringLiteral("Preparando la búsqueda…"));
        return;
    }
    if (m_words->text().trimmed().isEmpty()) {
        m_count->setText(QStringLiteral("Escriba palabras de la pregunta o de sus opciones"));
        return;
    }
    const QVector<FoundQuestion> found = m_index->search(m_words->text());
    for (int i = 0; i < found.size() && i < kShownResults; ++i) {
        auto* item = new QListWidgetItem(resultLine(found[i]), m_results);
        // Kept with the row because the row number is only the position among the matches.
        item->setData(Qt::UserRole, int(found[i].index));
    }
    m_count->setText(countText(int(found.size())));
}

void FindQuestionDialog::choose() {
    // Refilling the list drops the current row, so Enter straight after typing takes the first
    // match; with an empty list nothing is emitted.
    const QListWidgetItem* item =
        m_results->currentItem() ? m_results->currentItem() : m_results->item(0);
    if (!item) {
        return;
    }
    emit chosen(qint16(item->data(Qt::UserRole).toInt()));
}

bool FindQuestionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == m_words && key == Qt::Key_Down && m_results->count() > 0) {
            m_results->setFocus(Qt::TabFocusReason);
            if (!m_results->currentItem()) {
                m_results->setCurrentRow(0);
            }
            return true;
        }
        // Consumed even when there is nothing to choose. If it went on to the list, its own
        // activation could call choose() a second time.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace talvoro
