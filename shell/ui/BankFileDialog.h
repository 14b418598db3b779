#pragma once

#include "shell/BankFileChooser.h"

namespace talvoro {

// The file dialog that asks for the question bank files, over the active window.
class BankFileDialog : public BankFileChooser {
public:
    QStringList chooseBankFiles() override;
};

} // namespace talvoro
