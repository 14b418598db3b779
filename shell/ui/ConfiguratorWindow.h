#pragma once

#include "exam/ExamModel.h"
#include "shell/ui/ExamModeChoice.h"

#include <QMainWindow>

class QComboBox;
class QListWidget;
class QPushButton;

namespace talvoro {

// The guide chooser (objectName frmConfigurador): the choice of the installed guide for a new
// session.
class ConfiguratorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ConfiguratorWindow(QWidget* parent = nullptr);

    // Lists the catalog's guides and selects the one at that position of the list.
    void setGuides(const QVector<GuideFolderEntry>& catalog, int choice);
    // "Regresar" is hidden when the exam window opened this window.
    void setReturnVisible(bool visible);
    // The way the new session is taken, and a mock exam's time limit.
    const ExamModeChoice& modeChoice() const { return *m_mode; }

signals:
    void continueRequested(int choice); // 0-based position in the guide list
    void returnRequested();
    void beforeStartRequested();
    void historyRequested(int choice); // "&Historial" for the guide at that list position
    // "&Estadísticas" for the guide at that list position
    void statisticsRequested(int choice);
    void helpRequested();
    void exitRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* m_guides;
    ExamModeChoice* m_mode;
    QPushButton* m_return;
    QListWidget* m_folderList; // LstDirGuia: the guide folders, never shown
    QListWidget* m_fileList;   // LstFileGuia: the guide files, never shown
};

} // namespace talvoro
