#pragma once

class AppFlow;
class EditorLauncher;
class SpreadsheetPort;

// "Terminar" and "&Salir": the results go to the spreadsheet or the text reports, then the
// exam's windows close and the program ends.
void finishExam(AppFlow& flow);
// The same with the spreadsheet and the text editor given.
void finishExam(AppFlow& flow, SpreadsheetPort& spreadsheet, EditorLauncher& editor);
