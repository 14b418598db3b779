#pragma once

#include <QStringList>

namespace talvoro {

// Asks the user which question bank files to import. The program shows a file dialog; tests
// script the answer.
class BankFileChooser {
public:
    virtual ~BankFileChooser() = default;
    // The chosen files; empty when the user cancelled.
    virtual QStringList chooseBankFiles() = 0;
};

} // namespace talvoro
