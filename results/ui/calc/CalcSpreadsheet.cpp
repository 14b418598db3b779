#include "results/ui/calc/CalcSpreadsheet.h"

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
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/text/XText.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QUrl>
#include <QUuid>

namespace talvoro {

using namespace css;
using rtl::OUString;

namespace {

// The sheets a new workbook must have; Calc starts with one.
constexpr sal_Int32 kWorkbookSheets = 3;
// The pause between attempts to reach an office that is still starting.
constexpr unsigned long kConnectRetryMs = 200;

OUString toOUString(const QString& value) {
    return OUString(reinterpret_cast<const sal_Unicode*>(value.utf16()), sal_Int32(value.size()));
}

QString toQString(const OUString& value) {
    return QString(reinterpret_cast<const QChar*>(value.getStr()), value.getLength());
}

bool startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

// A component context of this process that can reach a remote office, built from the URE of
// the office installation the program lies in.
uno::Reference<uno::XComponentContext> localContext(const QString& officeProgram) {
    const QString programFolder = officeProgramFolder(officeProgram);
    rtl::Bootstrap::set(OUString("URE_BOOTSTRAP"),
                        toOUString(QStringLiteral("vnd.sun.star.pathname:") + programFolder +
                                   QStringLiteral("/fundamentalrc")));
    return cppu::defaultBootstrap_InitialComponentContext();
}

} // namespace

// One worksheet of the workbook.
class CalcSheet : public SpreadsheetSheet {
public:
    CalcSheet(CalcSpreadsheet& owner, uno::Reference<sheet::XSpreadsheet> sheet)
        : m_owner(owner), m_sheet(std::move(sheet)) {}

    void setName(const QString& name) override {
        const uno::Reference<sheet::XSpreadsheet> sheet = m_sheet;
        const OUString sheetName = toOUString(name);
        m_owner.call([sheet, sheetName] {
            uno::Reference<container::XNamed>(sheet, uno::UNO_QUERY_THROW)->setName(sheetName);
        });
    }

    void setVisible(bool visible) override {
        const uno::Reference<sheet::XSpreadsheet> sheet = m_sheet;
        m_owner.call([sheet, visible] {
            uno::Reference<beans::XPropertySet>(sheet, uno::UNO_QUERY_THROW)
                ->setPropertyValue(OUString("IsVisible"), uno::Any(visible));
        });
    }

    void setCellValue(int row, int column, const QVariant& value) override {
        const uno::Reference<sheet::XSpreadsheet> sheet = m_sheet;
        if (value.typeId() == QMetaType::Int) {
            const double number = value.toInt();
            m_owner.call([sheet, row, column, number] {
                sheet->getCellByPosition(column - 1, row - 1)->setValue(number);
            });
            return;
        }
        // Text goes in as text: a formula would turn "00123" or "50.00" into a number.
        const OUString cellString = toOUString(value.toString());
        m_owner.call([sheet, row, column, cellString] {
            const uno::Reference<text::XText> cellText(
                sheet->getCellByPosition(column - 1, row - 1), uno::UNO_QUERY_THROW);
            cellText->setString(cellString);
        });
    }

    void setCellBold(int row, int column, bool bold) override {
        const uno::Reference<sheet::XSpreadsheet> sheet = m_sheet;
        const float weight = bold ? awt::FontWeight::BOLD : awt::FontWeight::NORMAL;
        m_owner.call([sheet, row, column, weight] {
            const uno::Reference<beans::XPropertySet> cell(
                sheet->getCellByPosition(column - 1, row - 1), uno::UNO_QUERY_THROW);
            cell->setPropertyValue(OUString("CharWeight"), uno::Any(weight));
        });
    }

    void fitColumn(int column) override {
        const uno::Reference<sheet::XSpreadsheet> sheet = m_sheet;
        m_owner.call([sheet, column] {
            const uno::Reference<table::XColumnRowRange> range(sheet, uno::UNO_QUERY_THROW);
            const uno::Reference<beans::XPropertySet> columnProperties(
                range->getColumns()->getByIndex(column - 1), uno::UNO_QUERY_THROW);
            columnProperties->setPropertyValue(OUString("OptimalWidth"), uno::Any(true));
        });
    }

private:
    CalcSpreadsheet& m_owner;
    uno::Reference<sheet::XSpreadsheet> m_sheet;
};

CalcSpreadsheet::CalcSpreadsheet(CalcOptions options)
    : m_options(std::move(options)), m_worker(std::make_unique<BoundedWorker>()),
      m_office(std::make_unique<CalcOffice>()) {
    if (!m_options.startOffice) {
        m_options.startOffice = startDetached;
    }
}

CalcSpreadsheet::~CalcSpreadsheet() = default;

void CalcSpreadsheet::call(std::function<void()> officeCall) {
    std::shared_ptr<QString> failure = std::make_shared<QString>();
    const auto outcome = m_worker->run(
        [officeCall, failure] {
            try {
                officeCall();
            } catch (const uno::Exception& e) {
                *failure = toQString(e.Message);
                if (failure->isEmpty()) {
                    *failure = QStringLiteral("error de UNO");
                }
            }
        },
        m_options.callTimeout);
    if (outcome == BoundedWorker::Outcome::TimedOut) {
        throw SpreadsheetError("LibreOffice no responde");
    }
    if (!failure->isEmpty()) {
        throw SpreadsheetError(failure->toStdString());
    }
}

void CalcSpreadsheet::createApplication() {
    const QString program = findOfficeProgram(m_options.officeProgram);
    if (program.isEmpty()) {
        throw SpreadsheetError("LibreOffice no está instalado");
    }
    auto local = std::make_shared<uno::Reference<uno::XComponentContext>>();
    call([local, program] { *local = localContext(program); });

    const QString pipe = QStringLiteral("talvoro") + QUuid::createUuid().toString(QUuid::Id128);
    QStringList arguments = {QStringLiteral("--nologo"), QStringLiteral("--nodefault"),
                             QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
                             QStringLiteral("--accept=pipe,name=%1;urp;").arg(pipe)};
    if (!m_options.profileFolder.isEmpty()) {
        arguments.append(QStringLiteral("-env:UserInstallation=") +
                         QUrl::fromLocalFile(m_options.profileFolder).toString());
    }
    if (m_options.headless) {
        arguments.append(QStringLiteral("--headless"));
    }
    if (!m_options.startOffice(program, arguments)) {
        throw SpreadsheetError("LibreOffice no se pudo iniciar");
    }

    auto resolver = std::make_shared<uno::Reference<bridge::XUnoUrlResolver>>();
    call([local, resolver] { *resolver = bridge::UnoUrlResolver::create(*local); });
    const OUString address =
        toOUString(QStringLiteral("uno:pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipe));
    const QDeadlineTimer deadline(m_options.startTimeout.count());
    auto office = std::make_shared<uno::Reference<uno::XComponentContext>>();
    for (;;) {
        call([resolver, address, office] {
            try {
                office->set((*resolver)->resolve(address), uno::UNO_QUERY_THROW);
            } catch (const connection::NoConnectException&) {
                // Still starting: the caller tries again.
            }
        });
        if (office->is()) {
            break;
        }
        if (deadline.hasExpired()) {
            throw SpreadsheetError("LibreOffice no respondió a tiempo");
        }
        QThread::msleep(kConnectRetryMs);
    }
    m_office->connection = *office;
    auto desktop = std::make_shared<uno::Reference<frame::XDesktop>>();
    const uno::Reference<uno::XComponentContext> context = m_office->connection;
    call([context, desktop] {
        desktop->set(frame::Desktop::create(context), uno::UNO_QUERY_THROW);
    });
    m_office->desktop = *desktop;
}

void CalcSpreadsheet::addWorkbook() {
    if (!m_office->desktop.is()) {
        throw SpreadsheetError("LibreOffice no está iniciado");
    }
    const uno::Reference<frame::XDesktop> desktop = m_office->desktop;
    auto document = std::make_shared<uno::Reference<sheet::XSpreadsheetDocument>>();
    call([desktop, document] {
        const uno::Reference<frame::XComponentLoader> loader(desktop, uno::UNO_QUERY_THROW);
        uno::Sequence<beans::PropertyValue> arguments(1);
        arguments.getArray()[0].Name = OUString("Hidden");
        arguments.getArray()[0].Value <<= true;
        document->set(loader->loadComponentFromURL(OUString("private:factory/scalc"),
                                                   OUString("_blank"), 0, arguments),
                      uno::UNO_QUERY_THROW);
        const uno::Reference<sheet::XSpreadsheets> sheets = (*document)->getSheets();
        const uno::Reference<container::XIndexAccess> byIndex(sheets, uno::UNO_QUERY_THROW);
        for (sal_Int32 n = byIndex->getCount() + 1; byIndex->getCount() < kWorkbookSheets; ++n) {
            const OUString name = OUString("Hoja") + OUString::number(n);
            if (!sheets->hasByName(name)) {
                sheets->insertNewByName(name, sal_Int16(byIndex->getCount()));
            }
        }
    });
    m_office->document = *document;
}

SpreadsheetSheet& CalcSpreadsheet::worksheet(int index) {
    auto found = m_sheets.find(index);
    if (found != m_sheets.end()) {
        return *found->second;
    }
    if (!m_office->document.is()) {
        throw SpreadsheetError("no hay libro abierto");
    }
    const uno::Reference<sheet::XSpreadsheetDocument> document = m_office->document;
    auto sheet = std::make_shared<uno::Reference<sheet::XSpreadsheet>>();
    call([document, index, sheet] {
        const uno::Reference<container::XIndexAccess> sheets(document->getSheets(),
                                                             uno::UNO_QUERY_THROW);
        sheet->set(sheets->getByIndex(index - 1), uno::UNO_QUERY_THROW);
    });
    auto& entry = m_sheets[index];
    entry = std::make_unique<CalcSheet>(*this, *sheet);
    return *entry;
}

void CalcSpreadsheet::setApplicationVisible(bool visible) {
    if (!m_office->document.is()) {
        throw SpreadsheetError("no hay libro abierto");
    }
    if (m_options.headless) {
        return;
    }
    const uno::Reference<sheet::XSpreadsheetDocument> document = m_office->document;
    call([document, visible] {
        const uno::Reference<frame::XModel> model(document, uno::UNO_QUERY_THROW);
        model->getCurrentController()->getFrame()->getContainerWindow()->setVisible(visible);
    });
}

} // namespace talvoro
