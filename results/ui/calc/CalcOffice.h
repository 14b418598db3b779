#pragma once

// The office objects behind a CalcSpreadsheet: the connection, the desktop and the workbook.
// Only the backend and a caller that reads the workbook back include this header, since it needs
// the UNO headers.

#include <com/sun/star/frame/XDesktop.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace talvoro {

struct CalcOffice {
    css::uno::Reference<css::uno::XComponentContext> connection;
    css::uno::Reference<css::frame::XDesktop> desktop;
    css::uno::Reference<css::sheet::XSpreadsheetDocument> document;
};

} // namespace talvoro
