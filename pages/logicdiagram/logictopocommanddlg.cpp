#include "logictopocommanddlg.h"

#include "broadcastsocket.h"
#include "busoperation.h"
#include "commandrows.h"
#include "commandtexts.h"
#include "easycommand.h"
#include "easycommandctrl.h"
#include "logicdiagramoperations.h"
#include "multilistctrl.h"
#include "queryhelpers.h"
#include "textnumbers.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTableWidget>

using namespace LogicDiagramOps;

namespace {
// Not named "context": in the base initializer that name would be the frame's
// member of that name, read before the frame has set it.
const char *const dialogContext = "LogicTopoCommandDlg";
constexpr int readJob = 2;
constexpr int commandCount = 20;
} // namespace

LogicTopoCommandDlg::LogicTopoCommandDlg(QWidget *parent)
    : CommandTableDialog({dialogContext, "Command", Vocabularies::digitalInput,
                          {Byte::Header0, Byte::Header1, Byte::Number, Byte::Type, Byte::Subnet, Byte::Device,
                           Byte::P1, Byte::P2, Byte::P3, Byte::P4},
                          0, true, RowWrite{writeCommand.code, 0, true}},
                         parent)
    , savedTable(new QTableWidget(0, 8, this))
{
    setObjectName(QString::fromLatin1(dialogContext));
    savedTable->hide();
}

LogicTopoCommandDlg::~LogicTopoCommandDlg()
{
    threadStop();
}

int LogicTopoCommandDlg::deviceTableNo() const
{
    return (TextNumbers::leadingInt(logicNoText) - 1) * 10 + TextNumbers::leadingInt(tableNoText);
}

QStringList LogicTopoCommandDlg::commandTypeNames() const
{
    // UPB rows can be read but not chosen.
    QStringList items;
    queryStringList(QStringLiteral("select item from tbl_fnt_type where policy=2 and value !=112 and value !=113 "
                                   "order by [index] asc"),
                    QStringLiteral("item"), items);
    return items;
}

void LogicTopoCommandDlg::prepare()
{
    addGeneralRow(QCoreApplication::translate(dialogContext, "Current Logic NO:"), logicNoText);
    addGeneralRow(QCoreApplication::translate(dialogContext, "Current Table NO:"), tableNoText);
    header[0] = 0;
    header[1] = deviceTableNo();
    srcTable = savedTable;
    refresh();
}

void LogicTopoCommandDlg::refresh()
{
    // Reached by a pick or a tab shown, which the base makes once no job
    // runs; the Refresh menu is refused with words during a job.
    if (isThreadRunning())
        return;
    clearRows();
    markUnchanged();
    savedTable->setRowCount(0);
    readingTableNo = deviceTableNo();
    setBusy(true);
    job = readJob;
    startThread(true);
}

void LogicTopoCommandDlg::run()
{
    if (job == readJob)
        readCommands();
    else
        CommandTableDialog::run();
}

void LogicTopoCommandDlg::readCommands()
{
    QVector<QStringList> rows;
    QVector<EasyCommand> read;
    for (int n = 1; n <= commandCount; ++n) {
        const BusOperation operation = readCommand.numbered(n);
        const BusReply reply =
            callDevice(operation, subnetId, deviceId, QByteArray(1, '\0') + char(readingTableNo) + char(n));
        if (!reply.ok()) {
            const QString text = reply.message(operation);
            if (!text.isEmpty() && !BroadcastSocket::stopRequested())
                emit signalsMessage(text, InfoFailure);
            break;
        }
        const QByteArray c = reply.content();
        EasyCommand command;
        command.type = quint8(c.at(3));
        command.subnetId = quint8(c.at(4));
        command.deviceId = quint8(c.at(5));
        command.prm1 = quint8(c.at(6));
        command.prm2 = quint8(c.at(7));
        command.prm3 = quint8(c.at(8));
        command.prm4 = quint8(c.at(9));
        // As every command table says a read: a type no item names as read.
        rows << (QStringList{QString::number(n)} + commandTexts(command));
        read << command;
    }
    const bool complete = rows.size() == commandCount;
    QPointer<LogicTopoCommandDlg> self(this);
    QMetaObject::invokeMethod(this, [self, rows, read, complete] {
        if (!self)
            return;
        self->clearRows();
        // A list that did not come whole shows none of its rows.
        if (!complete)
            return;
        for (int r = 0; r < rows.size(); ++r) {
            self->appendReadRow(rows.at(r));
            // A field the user leaves goes back as the byte read, also one
            // no text names (a type this list does not offer).
            const EasyCommand &c = read.at(r);
            RawCommand::keep(self->commandTableWidget->QTableWidget::item(r, 1), c.prm1, c.prm2, c.prm3, c.prm4, c.type,
                             c.subnetId, c.deviceId);
        }
        // What was read is what the save compares with.
        self->savedTable->setRowCount(rows.size());
        QStringList numbers;
        for (int r = 0; r < rows.size(); ++r) {
            numbers << rows.at(r).at(0);
            for (int column = 0; column < rows.at(r).size(); ++column)
                self->savedTable->setItem(r, column, new QTableWidgetItem(rows.at(r).at(column)));
        }
        self->easyCommandCtrl->setCommandNumbers(numbers);
        if (!rows.isEmpty())
            emit self->easyCommandCtrl->initEasyCommand(self->easyCommandOf(0));
    }, Qt::QueuedConnection);
}
