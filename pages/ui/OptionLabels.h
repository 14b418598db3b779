#pragma once

class QWebEnginePage;

namespace talvoro {

// Makes each answer option of a page one target: its radio button is announced by the letter
// and text of its row ("A) 5/7"), and the letter and text become labels of the button, so a
// click on them is a click on the button, the same user click the page's own button gets.
// Runs in the views' isolated world and changes only the page on show, never its file.
void labelAnswerOptions(QWebEnginePage* page);

} // namespace talvoro
