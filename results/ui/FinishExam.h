#pragma once

class AppFlow;

// "Terminar" and "&Salir": the results go to the spreadsheet or the text reports, then the
// exam's windows close and the program ends.
void finishExam(AppFlow& flow);
