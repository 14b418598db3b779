#pragma once

#include "assembly/QuestionSearch.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;

namespace talvoro {

// "Buscar pregunta": the words typed are looked up at each change and the questions holding
// them all are listed with their section, as plain text. Down goes from the words into the
// list, Enter (in either) chooses the question selected or else the first one, Escape closes.
// Owned by the window it searches for; it never moves that window itself, it asks (chosen).
class FindQuestionDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindQuestionDialog(QWidget* owner);

    // The index to search; null while it is being built ("Preparando la búsqueda…").
    void setIndex(std::shared_ptr<const QuestionSearchIndex> index);
    // Shows the dialog with the words selected, so typing replaces them.
    void openSearch();

signals:
    void chosen(qint16 questionIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void choose();

    std::shared_ptr<const QuestionSearchIndex> m_index;
    QLineEdit* m_words;
    QListWidget* m_results;
    QLabel* m_count;
};

} // namespace talvoro
