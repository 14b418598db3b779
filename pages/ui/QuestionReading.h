#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>

class QWebEnginePage;

namespace talvoro {

class HtmlView;

// Lets a screen reader hear a question as it arrives, without the student moving: once both
// the stem and the answer page on show have loaded, the options become one group named by the
// heading and the stem's spoken text and its letters ("Pregunta 1 de 9. ¿…? Opciones: A) 5,
// B) 7", superscripts and pictures in words), and the focus goes onto the chosen option or the
// first one, so the reader says the question, then the option, and the arrows move between the
// options at once. Everything runs in the views' isolated world on the page on show.
class QuestionReading : public QObject {
    Q_OBJECT
public:
    QuestionReading(HtmlView* stem, HtmlView* answers);

    // A new question is on its way: read it once both of its pages have loaded, after the
    // heading ("Pregunta 3 de 20") when there is one. Without focus the options are named but
    // the focus stays where it is (a list the student is browsing).
    void expect(bool takeFocus, const QString& heading = QString());

    // Puts the focus on the option of that letter, which a letter key has just chosen; then
    // tells whether the option had the focus already (a reader then hears no change).
    static void focusOption(QWebEnginePage* page, QChar letter,
                            const std::function<void(bool)>& hadFocus);

signals:
    // The question has arrived under that name (empty for a page without options, such as a
    // reading text), with the texts of its two pages; focused tells whether its options took
    // the focus, which makes the reader say the name.
    void presented(const QString& name, const QString& stem, const QString& answers, bool focused);

private:
    void pageLoaded(HtmlView* view);
    void present();
    void nameOptions(const QString& heading, const QString& stem, const QVariantList& optionPieces,
                     const QString& answers, bool takeFocus);

    HtmlView* m_stem;
    HtmlView* m_answers;
    bool m_expecting = false;
    bool m_takeFocus = false;
    QString m_heading;
    bool m_stemLoaded = false;
    bool m_answersLoaded = false;
};

// The script the answer views run to name and focus their options (installed by the view).
void installQuestionReading(QWebEnginePage* page);

} // namespace talvoro
