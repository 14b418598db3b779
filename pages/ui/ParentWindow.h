#pragma once

#include <QWidget>

struct ExamContext;
class HtmlView;

// frmPadre: the reading text or instruction of the question on show, beside the exam window.
class ParentWindow : public QWidget {
    Q_OBJECT
public:
    ParentWindow(ExamContext& context, QWidget* parent = nullptr);
    HtmlView* view() const { return m_view; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void mirror();

    ExamContext& m_context;
    HtmlView* m_view;
};
