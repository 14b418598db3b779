#include "results/ui/FinishExam.h"

#include "shell/ui/AppFlow.h"

// Placeholder until the results land.
void finishExam(AppFlow& flow) {
    flow.quit();
}
