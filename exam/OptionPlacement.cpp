#include "exam/OptionPlacement.h"

// Placeholder until option placement lands: every option keeps its own place.
void shuffleOptionOrders(ExamModel& model, bool, RandomSource&) {
    for (int i = 0; i < model.questionLineCount && i < model.questionPages.size(); ++i) {
        QuestionPageRecord& page = model.questionPages[i];
        page.optionCount = model.questions[i].optionCount;
        for (int j = 0; j < page.optionCount && j < 6; ++j) {
            page.options[j].option = qint16(j);
            page.options[j].position = qint16(j);
        }
    }
}

qint16 takeFreePosition(QVector<bool>&, RandomSource&) {
    return 0;
}

void newFlagList(QVector<bool>& list, int n) {
    list = QVector<bool>(qMax(n, 0) + 1, false);
}

void newTextList(QStringList& list, int n) {
    list.clear();
    for (int i = 0; i <= n; ++i) {
        list.append(QString());
    }
}
