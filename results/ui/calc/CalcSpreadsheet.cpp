/*
 * Drives Calc over a UNO pipe. Every request to the office passes through CalcSpreadsheet::call,
 * which runs it on a worker with a time limit and turns a timeout or a UNO exception into a
 * failure outcome. The order is createApplication, addWorkbook, worksheet, the sheet's own methods
 * and then setApplicationVisible; a step whose predecessor left nothing to work on reports
 * NoWorkbook. Calls capture copies or shared pointers, never the caller's locals by reference,
 * because call may return on a timeout before the work has ended. Results reach m_office only
 * after success.
 */
#include "results/ui/calc/CalcSpreadsheet.h"

#include "platform/ChildDescriptors.h"
#include "results/BoundedWorker.h"
#include "results/OfficeProgram.h"
#include "results/ui/calc/CalcOffice.h"

#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <thread>
#include <vector>

namespace talvoro {

using namespace css;
using rtl::OUString;

namespace {

// The sheets a new workbook must have; Calc starts with one.
constexpr sal_Int32 kWorkbookSheets = 3;
// The pause between attempts to reach an office that is still starting. An attempt on a pipe
// that is not there yet fails at once, so a short pause costs little and the first attempt after
// the office opens its pipe comes at most this late (the student waits for it).
constexpr std::chrono::milliseconds kConnectRetry{20};

// Both string types hold UTF-16, so the units are copied as they are and the size counts units,
// not characters.
OUString toOUString(const QString& value) {
    return OUString(reinterpret_cast<const sal_Unicode*>(value.utf16()), sal_Int32(value.size()));
}

QString toQString(const OUString& value) {
    return QString(reinterpret_cast<const QChar*>(value.getStr()), value.getLength());
}

// Keeps painting, timers and the like going during a wait. Clicks and keys are not discarded by
// this flag: they stay queued until events are processed without it.
void handleEventsButInput() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool startDetached(const QString& program, const QStringList& arguments) {
    // Must come before the start, since a child takes its descriptors as they stand when it is
    // created. A detached office can go on running after this program has ended.
    keepDescriptorsFromChildren();
    return QProcess::startDetached(program, arguments);
}

// A component context of this process that can reach a remote office, built from the URE of
// the office installation the program lies in.
uno::Reference<uno::XComponentContext> localContext(const QString& officeProgram) {
    const QString programFolder = officeProgramFolder(officeProgram);
    // Set before the bootstrap call below, which reads this variable to find the UNO types and
    // services. Set later, it would have no effect on the context being built.
    rtl::Bootstrap::set(OUString("URE_BOOTSTRAP"),
                        toOUString(QStringLiteral("vnd.sun.star.pathname:") + programFolder +
                                   QStringLiteral("/fundamentalrc")));
    return cppu::defaultBootstrap_InitialComponentContext();
}

// The block's values as one array for a range: numbers as numbers, and texts as texts, which
// the office takes as they stand ("00123" stays a text); an empty cell gets an empty text.
uno::Sequence<uno::Sequence<uno::Any>> dataArray(const SpreadsheetBlock& block) {
    uno::Sequence<uno::Sequence<uno::Any>> rows(sal_Int32(block.size()));
    uno::Sequence<uno::Any>* row = rows.getArray();
    for (const QVector<SpreadsheetCell>& cells : block) {
        // The array pointer is fetched after the resize, because realloc may move the row's
        // storage.
        row->realloc(sal_Int32(cells.size()));
        uno::Any* value = row->getArray();
        for (const SpreadsheetCell& cell : cells) {
            // Only an int becomes a number, passed as the double that Calc cells hold. Any other
            // type goes through toString and arrives as text, so a QVariant holding a double would
            // be a text cell as well.
            if (cell.value.typeId() == QMetaType::Int) {
                *value++ <<= double(cell.value.toInt());
            } else {
                *value++ <<= toOUString(cell.value.toString());
            }
        }
        ++row;
    }
    return rows;
}

// The bold cells of a block placed at (top, left), as rectangles: runs of bold cells in a row,
// joined with the same run in the rows below.
std::vector<table::CellRangeAddress> boldRanges(const SpreadsheetBlock& block, sal_Int32 top,
                                                sal_Int32 left) {
    // With top 4 and left 0, take two rows with columns 0 to 2 bold and a third with only column 0
    // bold. The first row opens the range of rows 4 to 4, the second extends it to 4 to 5, and the
    // third, of another width, opens a new range at row 6. Two property calls then do the work of
    // seven.
    std::vector<table::CellRangeAddress> ranges;
    // Positions in the vector rather than pointers, which push_back could leave dangling.
    std::vector<size_t> above; // ranges that end in the row before
    for (int r = 0; r < block.size(); ++r) {
        std::vector<size_t> here;
        const QVector<SpreadsheetCell>& cells = block[r];
        for (int c = 0; c < cells.size(); ++c) {
            if (!cells[c].bold) {
                continue;
            }
            const int start = c;
            // Ends with c on the last bold cell of the run, so the run includes both start and c;
            // the outer loop then steps past it.
            while (c + 1 < cells.size() && cells[c + 1].bold) {
                ++c;
            }
            table::CellRangeAddress run;
            run.StartColumn = left + start;
            run.EndColumn = left + c;
            run.StartRow = run.EndRow = top + r;
            // Only a run with exactly the same first and last column is joined, so the result
            // stays a rectangle.
            const auto joined = std::find_if(above.begin(), above.end(), [&](size_t i) {
                return ranges[i].StartColumn == run.StartColumn &&
                       ranges[i].EndColumn == run.EndColumn;
            });
            if (joined != above.end()) {
                ranges[*joined].EndRow = run.EndRow;
                here.push_back(*joined);
            } else {
                ranges.push_back(run);
                here.push_back(ranges.size() - 1);
            }
        }
        // Runs not continued in this row drop out here. A row without bold cells thus ends every
        // range, and the same columns further down start a new one.
        above = std::move(here);
    }
    return ranges;
}

} // namespace

// One worksheet of the workbook.
class CalcSheet : public SpreadsheetSheet {
public:
    // The sheet keeps a reference to its spreadsheet, which owns it through m_sheets, so it must
    // not be used after the spreadsheet is gone.
    CalcSheet(CalcSpreadsheet& owner, uno::Reference<sheet::XSpreadsheet> sheet)
        : m_owner(owner), m_sheet(std::move(sheet)) {}

    SpreadsheetOutcome setName(const QString& name) override {
        // Copied into a local so that the lambda holds its own reference and does not reach
        // through this object from the worker.
        const uno::Reference<sheet::XSpreadsheet> sheet = m_sheet;
        const OUString sheetName = toOUString(name);
        return m_owner.call([sheet, sheetName] {
            uno::Reference<container::XNamed>(sheet, uno::UNO_QUERY_THROW)->setName(sheetName);
        });
    }

    SpreadsheetOutcome setVisible(bool visible) override {
        const uno::Reference<sheet::XSpreadsheet> sheet = m_sheet;
        return m_owner.call([sheet, visible] {
            uno::Reference<beans::XPropertySet>(sheet, uno::UNO_QUERY_THROW)
                ->setPropertyValue(OUString("IsVisible"), uno::Any(visible));
        });
    }

    SpreadsheetOutcome setBlock(int row, int column, const SpreadsheetBlock& block) override {
        // An empty block has no cell range to address, so it counts as done without a call to the
        // office.
        if (block.isEmpty() || block.first().isEmpty()) {
            return {};
        }
        // Callers count rows and columns from 1, UNO from 0, and UNO's range ends are inclusive. A
        // block of 3 rows by 4 columns at row 2, column 1 gives top 1 and left 0, and so rows 1 to
        // 3 and columns 0 to 3.
        const sal_Int32 top = row - 1;
        const sal_Int32 left = column - 1;
        // The width comes from the first row, and setDataArray takes only data of exactly the
        // range's size, so every row of the block must have that length.
        const sal_Int32 width = sal_Int32(block.first().size());
        const sal_Int32 height = sal_Int32(block.size());
        const uno::Sequence<uno::Sequence<uno::Any>> data = dataArray(block);
        const std::vector<table::CellRangeAddress> bold = boldRanges(block, top, left);
        const uno::Reference<sheet::XSpreadsheet> sheet = m_sheet;
        // Values and formatting travel in one call and share one time limit. If it fails midway,
        // the values may already be in the sheet without the bold type.
        return m_owner.call([sheet, top, left, width, height, data, bold] {
            const uno::Reference<sheet::XCellRangeData> range(
                sheet->getCellRangeByPosition(left, top, left + width - 1, top + height - 1),
                uno::UNO_QUERY_THROW);
            range->setDataArray(data);
            for (const table::CellRangeAddress& cells : bold) {
                const uno::Reference<beans::XPropertySet> properties(
                    sheet->getCellRangeByPosition(cells.StartColumn, cells.StartRow,
                                                  cells.EndColumn, cells.EndRow),
                    uno::UNO_QUERY_THROW);
                properties->setPropertyValue(OUString("CharWeight"),
                                             uno::Any(float(awt::FontWeight::BOLD)));
            }
        });
    }

    // First and last are counted from 1 and both included: 1 and 4 address columns 0 to 3. Row 0
    // serves only to reach the columns. The width follows the contents, so the cells should be
    // filled before this is called.
    SpreadsheetOutcome fitColumns(int first, int last) override {
        const uno::Reference<sheet::XSpreadsheet> sheet = m_sheet;
        return m_owner.call([sheet, first, last] {
            const uno::Reference<table::XColumnRowRange> range(
                sheet->getCellRangeByPosition(first - 1, 0, last - 1, 0), uno::UNO_QUERY_THROW);
            const uno::Reference<beans::XPropertySet> columns(range->getColumns(),
                                                              uno::UNO_QUERY_THROW);
            columns->setPropertyValue(OUString("OptimalWidth"), uno::Any(true));
        });
    }

private:
    CalcSpreadsheet& m_owner;
    uno::Reference<sheet::XSpreadsheet> m_sheet;
};

CalcSpreadsheet::CalcSpreadsheet(CalcOptions options)
    : m_options(std::move(options)),
      m_worker(std::make_unique<BoundedWorker>(handleEventsButInput)),
      m_office(std::make_unique<CalcOffice>()) {
    // A caller may supply its own way to start the office; an empty function selects the detached
    // start.
    if (!m_options.startOffice) {
        m_options.startOffice = startDetached;
    }
}

// Defined here because deleting the CalcOffice held by the unique_ptr needs its full type, which
// only CalcOffice.h provides.
CalcSpreadsheet::~CalcSpreadsheet() = default;

namespace {

Failure<SpreadsheetFailure> failure(SpreadsheetFailure kind, const char* reason) {
    return {kind, QString(), QString::fromUtf8(reason)};
}

} // namespace

// Runs the work on the worker and waits at most callTimeout. The text is shared between both
// threads by a shared pointer, so it still exists if the work outlasts the wait.
SpreadsheetOutcome CalcSpreadsheet::call(std::function<void()> officeCall) {
    std::shared_ptr<QString> failure = std::make_shared<QString>();
    const auto outcome = m_worker->run(
        [officeCall, failure] {
            try {
                officeCall();
            } catch (const uno::Exception& e) {
                *failure = toQString(e.Message);
                // An empty text stands for success below, so an exception without a message needs
                // some words of its own or it would pass as one.
                if (failure->isEmpty()) {
                    *failure = QStringLiteral("error de UNO");
                }
            }
        },
        m_options.callTimeout);
    // Checked before the text is read: after a timeout the worker may still be writing to it.
    if (outcome == BoundedWorker::Outcome::TimedOut) {
        // Qualified because the local text of the same name hides the function.
        return talvoro::failure(SpreadsheetFailure::NotResponding, "LibreOffice no responde");
    }
    if (!failure->isEmpty()) {
        return Failure<SpreadsheetFailure>{SpreadsheetFailure::Refused, QString(), *failure};
    }
    return {};
}

// Finds the office, builds a local context, starts the process, connects over the pipe and fetches
// the desktop. The first failure ends it, and an office already started is not stopped here.
SpreadsheetOutcome CalcSpreadsheet::createApplication() {
    const QString program = findOfficeProgram(m_options.officeProgram);
    if (program.isEmpty()) {
        return failure(SpreadsheetFailure::Missing, "LibreOffice no está instalado");
    }
    auto local = std::make_shared<uno::Reference<uno::XComponentContext>>();
    if (SpreadsheetOutcome made = call([local, program] { *local = localContext(program); });
        !made) {
        return made;
    }

    // A fresh name for each start, so the connection reaches the office started here and not one
    // listening for another run. Id128 gives plain hexadecimal digits without braces or hyphens.
    const QString pipe = QStringLiteral("talvoro") + QUuid::createUuid().toString(QUuid::Id128);
    // The first options keep the office from opening windows or recovery questions of its own; the
    // last makes it listen on the pipe that the address below names.
    QStringList arguments = {QStringLiteral("--nologo"), QStringLiteral("--nodefault"),
                             QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
                             QStringLiteral("--accept=pipe,name=%1;urp;").arg(pipe)};
    if (!m_options.profileFolder.isEmpty()) {
        // The office expects this setting as a file URL, not as a plain path.
        arguments.append(QStringLiteral("-env:UserInstallation=") +
                         QUrl::fromLocalFile(m_options.profileFolder).toString());
    }
    if (m_options.headless) {
        arguments.append(QStringLiteral("--headless"));
    }
    // Success means only that the process was started. Whether it can be reached is found out by
    // the loop below.
    if (!m_options.startOffice(program, arguments)) {
        return failure(SpreadsheetFailure::NotStarted, "LibreOffice no se pudo iniciar");
    }

    auto resolver = std::make_shared<uno::Reference<bridge::XUnoUrlResolver>>();
    if (SpreadsheetOutcome made =
            call([local, resolver] { *resolver = bridge::UnoUrlResolver::create(*local); });
        !made) {
        return made;
    }
    const OUString address =
        toOUString(QStringLiteral("uno:pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipe));
    // Counted from here, after the start and the making of the resolver, so neither uses up the
    // waiting time.
    const QDeadlineTimer deadline(m_options.startTimeout.count());
    auto office = std::make_shared<uno::Reference<uno::XComponentContext>>();
    for (;;) {
        // A refused connection is caught inside the work, so it comes back as success with an
        // empty reference and leads to another try. Any other UNO exception reaches call and ends
        // the start as Refused.
        SpreadsheetOutcome reached = call([resolver, address, office] {
            try {
                office->set((*resolver)->resolve(address), uno::UNO_QUERY_THROW);
            } catch (const connection::NoConnectException&) {
                // Still starting: the caller tries again.
            }
        });
        if (!reached) {
            return reached;
        }
        if (office->is()) {
            break;
        }
        // Tested after an attempt, so even a start timeout of zero allows one try. The last try
        // and its pause can run a little past the deadline.
        if (deadline.hasExpired()) {
            return failure(SpreadsheetFailure::NotStarted, "LibreOffice no respondió a tiempo");
        }
        // The pause is spent on the worker, so the calling thread waits as for any call.
        if (SpreadsheetOutcome paused = call([] { std::this_thread::sleep_for(kConnectRetry); });
            !paused) {
            return paused;
        }
    }
    // Stored before the desktop is fetched. If that fails, the desktop stays empty, and
    // addWorkbook reports it instead of using a half-made connection.
    m_office->connection = *office;
    auto desktop = std::make_shared<uno::Reference<frame::XDesktop>>();
    const uno::Reference<uno::XComponentContext> context = m_office->connection;
    SpreadsheetOutcome made = call([context, desktop] {
        desktop->set(frame::Desktop::create(context), uno::UNO_QUERY_THROW);
    });
    if (made) {
        m_office->desktop = *desktop;
    }
    return made;
}

SpreadsheetOutcome CalcSpreadsheet::addWorkbook() {
    // Also the answer when createApplication was not called or did not get as far as the desktop.
    if (!m_office->desktop.is()) {
        return failure(SpreadsheetFailure::NoWorkbook, "LibreOffice no está iniciado");
    }
    const uno::Reference<frame::XDesktop> desktop = m_office->desktop;
    auto document = std::make_shared<uno::Reference<sheet::XSpreadsheetDocument>>();
    SpreadsheetOutcome made = call([desktop, document] {
        const uno::Reference<frame::XComponentLoader> loader(desktop, uno::UNO_QUERY_THROW);
        uno::Sequence<beans::PropertyValue> arguments(1);
        // The workbook is loaded without a window, so the student does not watch it being filled;
        // setApplicationVisible shows it later.
        arguments.getArray()[0].Name = OUString("Hidden");
        arguments.getArray()[0].Value <<= true;
        document->set(loader->loadComponentFromURL(OUString("private:factory/scalc"),
                                                   OUString("_blank"), 0, arguments),
                      uno::UNO_QUERY_THROW);
        const uno::Reference<sheet::XSpreadsheets> sheets = (*document)->getSheets();
        const uno::Reference<container::XIndexAccess> byIndex(sheets, uno::UNO_QUERY_THROW);
        // Starting from one sheet, n is 2 and then 3, which adds "Hoja2" and "Hoja3". A name
        // already taken is skipped: with sheets "Hoja1" and "Hoja3", n starts at 3, finds it in
        // use and adds "Hoja4". The count is read anew each time, so skipping a name does not cost
        // a sheet, and a workbook that already has three or more is left alone.
        for (sal_Int32 n = byIndex->getCount() + 1; byIndex->getCount() < kWorkbookSheets; ++n) {
            const OUString name = OUString("Hoja") + OUString::number(n);
            if (!sheets->hasByName(name)) {
                sheets->insertNewByName(name, sal_Int16(byIndex->getCount()));
            }
        }
    });
    if (made) {
        m_office->document = *document;
    }
    return made;
}

// The index counts from 1. The returned pointer belongs to this object, and asking again for the
// same index gives the same sheet without a call to the office.
Result<SpreadsheetSheet*, SpreadsheetFailure> CalcSpreadsheet::worksheet(int index) {
    auto found = m_sheets.find(index);
    if (found != m_sheets.end()) {
        return found->second.get();
    }
    if (!m_office->document.is()) {
        return failure(SpreadsheetFailure::NoWorkbook, "no hay libro abierto");
    }
    const uno::Reference<sheet::XSpreadsheetDocument> document = m_office->document;
    auto sheet = std::make_shared<uno::Reference<sheet::XSpreadsheet>>();
    if (SpreadsheetOutcome found = call([document, index, sheet] {
            const uno::Reference<container::XIndexAccess> sheets(document->getSheets(),
                                                                 uno::UNO_QUERY_THROW);
            // UNO counts from 0, so index 1 asks for sheet 0. An index outside the workbook makes
            // getByIndex throw, which comes back as Refused.
            sheet->set(sheets->getByIndex(index - 1), uno::UNO_QUERY_THROW);
        });
        !found) {
        return found.failure();
    }
    // The entry is made only after the lookup has succeeded; made earlier, a failed lookup would
    // leave a null sheet to be returned next time.
    auto& entry = m_sheets[index];
    entry = std::make_unique<CalcSheet>(*this, *sheet);
    return entry.get();
}

SpreadsheetOutcome CalcSpreadsheet::setApplicationVisible(bool visible) {
    if (!m_office->document.is()) {
        return failure(SpreadsheetFailure::NoWorkbook, "no hay libro abierto");
    }
    // A headless office has no window to show, so the request counts as met. The test comes after
    // the one for the workbook, so a missing workbook is still reported.
    if (m_options.headless) {
        return {};
    }
    const uno::Reference<sheet::XSpreadsheetDocument> document = m_office->document;
    return call([document, visible] {
        const uno::Reference<frame::XModel> model(document, uno::UNO_QUERY_THROW);
        // The window is reached from the document through its controller and frame, so this
        // affects only the window of this workbook and no others the office has open.
        model->getCurrentController()->getFrame()->getContainerWindow()->setVisible(visible);
    });
}

} // namespace talvoro
