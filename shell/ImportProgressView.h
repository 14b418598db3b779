#pragma once

#include <QString>

namespace talvoro {

// Shows how far an import has come and lets the user stop it. The program shows a small dialog;
// tests script it.
class ImportProgressView {
public:
    virtual ~ImportProgressView() = default;
    virtual void start(const QString& guideName) = 0;
    // Shows `done` of `total` questions written (0 of 0: the banks are still being read); false
    // once the user asked to stop.
    virtual bool update(qsizetype done, qsizetype total) = 0;
    virtual void finish() = 0;
};

} // namespace talvoro
