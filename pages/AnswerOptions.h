#pragma once

// What makes a control of an answer page one of its answer options, in one place for the
// program reading the page text and for the scripts its views run in the page.
//
// An answer option is a radio button whose onclick is the call the page generator writes,
// WriteToFile('X'), X the option's display letter: a capital A to E. Blanks around the call's
// parts and a closing semicolon are allowed; a small letter, any other letter or any other call
// makes no option.

#include <QString>

namespace talvoro {

// The letter of a radio button with this onclick text when it makes an answer option; a null
// QChar otherwise.
QChar answerOptionLetter(const QString& onclick);

// The letters, in order from A and each once, of the answer options among the page text's
// input tags. Attribute values are taken as written, without character references.
QString answerLettersOf(const QString& pageText);

// The same rule as a script function for the views' page scripts: talvoroOptionLetter(control)
// gives the letter of an answer option and null for any other control.
QString answerOptionScript();

} // namespace talvoro
