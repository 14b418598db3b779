#pragma once

#include <QString>

// The text of a file or resource shipped with the program, decoded from Windows-1252 like every
// file the program reads; empty when it is not there.
QString contentText(const QString& path);
