#pragma once

#include <QObject>
#include <QStringList>

namespace talvoro {

// The section filter's list (objectName cmbSecciones): its entries and the selected one. Selecting
// from code only updates the list; the user's choice reaches the core through selectSection.
class SectionList : public QObject {
    Q_OBJECT
public:
    const QStringList& items() const { return m_items; }
    int selectedIndex() const { return m_selected; }

    void clear() {
        m_items.clear();
        m_selected = -1;
        emit changed();
    }
    void addItem(const QString& text) {
        m_items.append(text);
        emit changed();
    }
    void select(int index) {
        m_selected = index;
        emit changed();
    }

signals:
    void changed();

private:
    QStringList m_items;
    int m_selected = -1;
};

} // namespace talvoro
