#pragma once

#include "exam/ExamModel.h"
#include "grid/QuestionGrid.h"
#include "grid/SectionList.h"
#include "pages/ParentControls.h"
#include "progress/MonitorState.h"

namespace talvoro {

class HtmlViewPort;
class RandomSource;

// Everything the exam's procedures work on: the model, the state of the controls they drive
// and the ports to the pages on screen. Windows fill in the ports; tests use fakes.
struct ExamContext {
    ExamModel model;
    QuestionGrid grid;       // grdPreguntas
    SectionList sectionList; // cmbSecciones
    MonitorState monitor;    // frmMonitor's labels
    ParentControls parent;   // chkMuestraPadre and frmPadre

    HtmlViewPort* stemView = nullptr;   // webExplorador
    HtmlViewPort* answerView = nullptr; // webExplorador2
    HtmlViewPort* parentView = nullptr; // webPadre
    RandomSource* random = nullptr;
};

} // namespace talvoro
