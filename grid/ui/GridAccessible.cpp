/*
 * Replaces the accessible interface of chosen item views with a list whose children are the grid's
 * cells. A class name is installed first; from then on Qt's accessibility lookup reaches
 * gridInterface, which builds a GridAccessible for a view of that class, and this makes one
 * GridCellAccessible per cell as it is asked for. Cells and focus events find each other by one
 * shared child number, so the numbering, its inverse in child() and the number put into an event
 * have to change together.
 */
#include "grid/ui/GridAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QSet>

namespace talvoro {

namespace {

// The item views number their cells as a table with a header row and column does, (row + 1) *
// (columns + 1) + column + 1, in the events they send themselves; the list keeps that
// numbering, with no child in the header slots.
int childNumber(int row, int column, int columns) {
    // With 4 columns, cell (0, 0) is child 6 and cell (2, 3) is 3 * 5 + 3 + 1 = 19; numbers 0 to 5
    // and each multiple of 5 are header slots.
    return (row + 1) * (columns + 1) + column + 1;
}

class GridCellAccessible : public QAccessibleInterface {
public:
    GridCellAccessible(QAbstractItemView* view, int row, int column)
        : m_view(view), m_row(row), m_column(column) {}

    // Looked up afresh each time, so a cell whose row has gone from the model, or whose view is
    // destroyed, turns invalid instead of pointing at old data.
    bool isValid() const override { return m_view && index().isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? index().data(Qt::AccessibleTextRole).toString()
                                                   : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return QRect();
        }
        // visualRect is in viewport coordinates, while accessibility wants screen coordinates,
        // hence the mapping through the viewport and not the view.
        const QRect cell = m_view->visualRect(index());
        return QRect(m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        if (isValid()) {
            state.focused = m_view->currentIndex() == index() && m_view->hasFocus();
            // A cell scrolled out of the viewport still exists as a child but is reported as
            // invisible.
            state.invisible = !m_view->viewport()->rect().intersects(m_view->visualRect(index()));
        }
        return state;
    }

    int row() const { return m_row; }
    int column() const { return m_column; }

private:
    QModelIndex index() const {
        return m_view && m_view->model() ? m_view->model()->index(m_row, m_column) : QModelIndex();
    }

    QPointer<QAbstractItemView> m_view;
    int m_row;
    int m_column;
};

class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(QAbstractItemView* view)
        : QAccessibleWidget(view, QAccessible::List), m_view(view) {}
    ~GridAccessible() override {
        // The cells have no QObject whose destruction would remove them from Qt's accessibility
        // cache, so they are deleted here by the ids kept at registration.
        for (QAccessible::Id id : std::as_const(m_cells)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override {
        const QAbstractItemModel* model = m_view->model();
        // One more than the highest child number, header slots included: 3 rows of 4 columns give
        // 19 + 1 = 20. Without rows it is 5, and child() answers null for each of those.
        return model ? childNumber(model->rowCount() - 1, model->columnCount() - 1,
                                   model->columnCount()) +
                           1
                     : 0;
    }
    QAccessibleInterface* child(int number) const override {
        const QAbstractItemModel* model = m_view->model();
        if (!model || number < 0) {
            return nullptr;
        }
        const int columns = model->columnCount();
        // The inverse of childNumber: 19 with 4 columns gives row 19 / 5 - 1 = 2 and column 19 % 5
        // - 1 = 3. A header slot yields -1 in one of them and is refused below; the remainder
        // keeps the column from exceeding the last one.
        const int row = number / (columns + 1) - 1;
        const int column = number % (columns + 1) - 1;
        if (row < 0 || column < 0 || row >= model->rowCount()) {
            return nullptr;
        }
        if (const auto found = m_cells.constFind(number); found != m_cells.cend()) {
            return QAccessible::accessibleInterface(*found);
        }
        auto* cell = new GridCellAccessible(m_view, row, column);
        // Registering hands the cell to Qt's cache; keeping the id lets a later call for the same
        // number return the same object rather than register another.
        m_cells.insert(number, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // An interface of another kind fails the cast and gets -1.
        const auto* cell = dynamic_cast<const GridCellAccessible*>(child);
        return cell && m_view->model()
                   ? childNumber(cell->row(), cell->column(), m_view->model()->columnCount())
                   : -1;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = m_view->currentIndex();
        return current.isValid() && m_view->hasFocus()
                   ? child(childNumber(current.row(), current.column(),
                                       m_view->model()->columnCount()))
                   : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex at = m_view->indexAt(m_view->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid()
                   ? child(childNumber(at.row(), at.column(), m_view->model()->columnCount()))
                   : nullptr;
    }

private:
    QAbstractItemView* m_view;
    mutable QHash<int, QAccessible::Id> m_cells; // by child number, made as the reader asks
};

// The classes of the grid views, named as their accessibility is installed.
QSet<QString>& gridClassNames() {
    // Built on first use, so installing works at whatever point of start-up it is called.
    static QSet<QString> names;
    return names;
}

QAccessibleInterface* gridInterface(const QString& className, QObject* object) {
    if (gridClassNames().contains(className) && object->isWidgetType()) {
        // The cast is unchecked beyond being a widget, so only classes derived from
        // QAbstractItemView may be installed. Returning null for other objects leaves them to the
        // other factories.
        return new GridAccessible(static_cast<QAbstractItemView*>(object));
    }
    return nullptr;
}

} // namespace

void installGridAccessibility(const QMetaObject& gridClass) {
    gridClassNames().insert(QLatin1String(gridClass.className()));
    // The static's initialiser runs once, so the factory is registered a single time however many
    // classes are installed; further calls only add a name to the set.
    static const bool installed = [] {
        QAccessible::installFactory(gridInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceCurrentCell(QAbstractItemView& view) {
    const QModelIndex current = view.currentIndex();
    if (!QAccessible::isActive() || !current.isValid()) {
        return;
    }
    QAccessibleEvent event(&view, QAccessible::Focus);
    // The event names the view plus a child number, which Qt resolves through
    // GridAccessible::child, so it must come from the same childNumber.
    event.setChild(childNumber(current.row(), current.column(), view.model()->columnCount()));
    QAccessible::updateAccessibility(&event);
}

void announceCurrentCellAfterFocus(QAbstractItemView& view) {
    QPointer<QAbstractItemView> told(&view);
    // Queued, so it runs from the event loop after the focus handling in progress has returned. By
    // then the view may be gone or have lost the focus again, hence both checks.
    QMetaObject::invokeMethod(
        &view,
        [told] {
            if (told && told->hasFocus()) {
                announceCurrentCell(*told);
            }
        },
        Qt::QueuedConnection);
}

} // namespace talvoro
