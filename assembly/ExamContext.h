#pragma once

#include "exam/ExamModel.h"
#include "grid/QuestionGrid.h"
#include "grid/SectionList.h"
#include "pages/ParentControls.h"
#include "progress/MonitorState.h"

namespace talvoro {

class MessagePort;
class HtmlViewPort;
class RandomSource;

// Everything the exam's procedures work on: the model, the state of the controls they drive
// and the ports to the user interface. Windows fill in the ports; tests use fakes.
struct ExamContext {
    ExamModel model;
    QuestionGrid grid;       // grdPreguntas
    SectionList sectionList; // cmbSecciones
    MonitorState monitor;    // frmMonitor's labels
    ParentControls parent;   // chkMuestraPadre and frmPadre

    // The message boxes, for the windows the flow opens on this exam; no core procedure shows a
    // message through it.
    MessagePort* messages = nullptr;
    HtmlViewPort* stemView = nullptr;   // webExplorador
    HtmlViewPort* answerView = nullptr; // webExplorador2
    HtmlViewPort* parentView = nullptr; // webPadre
    RandomSource* random = nullptr;
};

} // namespace talvoro
