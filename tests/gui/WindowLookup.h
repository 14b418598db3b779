#pragma once

// Finding the program's windows and controls by their object names, as the tests drive them.

#include <QApplication>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace talvoro {

// The visible top-level window of that name; null when none shows.
template <class W> W* topLevel(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible()) {
            return qobject_cast<W*>(widget);
        }
    }
    return nullptr;
}

// The control of that name inside the window; a failure of the test when it has none.
template <class W> W* child(QWidget* parent, const char* name) {
    W* found = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
}

} // namespace talvoro
