#include "commandlist.h"

#include "commandtabledialogs.h"
#include "commandrows.h"
#include "commandtexts.h"
#include "devicepage.h"
#include "easycommand.h"
#include "keycommand.h"
#include "threadtablewidget.h"
#include "userprompt.h"
#include "wholelistrows.h"

#include <QHeaderView>

CommandList::CommandList(Description description, QWidget *parent)
    : spec(std::move(description))
    , commands(new ThreadTableWidget(0, 8, parent))
{
    commands->setHorizontalHeaderLabels({QObject::tr("NO."), QObject::tr("Type"), QObject::tr("SubID"),
                                         QObject::tr("DevID"), QObject::tr("Prm1"), QObject::tr("Prm2"),
                                         QObject::tr("Prm3"), QObject::tr("Prm4")});
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int column = 0; column < 7; ++column)
        commands->setColumnWidth(column, widths[column]);
    commands->horizontalHeader()->setStretchLastSection(true);
}

bool CommandList::read(DevicePage &page, int key, int first, int last) const
{
    commands->setRowCount(0);
    readKey = key;
    whole = false;
    WholeListRows rows(commands);
    if (last < 0)
        last = spec.count;
    for (int number = first; number <= last; ++number) {
        const BusOperation operation =
            spec.needed > 0 ? spec.read.numbered(number).replying(spec.needed) : spec.read.numbered(number);
        const BusReply reply = page.call(operation, spec.request(key, number));
        if (!page.check(reply, operation))
            return false;
        if (spec.appendRow)
            spec.appendRow(commands, reply.content(), number, page.target().deviceType);
        else
            appendCommandRow(commands, reinterpret_cast<const uchar *>(reply.content().constData()) + spec.recordOffset,
                             0, false, QString());
    }
    whole = rows.keep();
    return whole;
}

void CommandList::edit(DevicePage &page) const
{
    if (page.pressWaitsForJob())
        return;
    if (commands->QTableWidget::rowCount() == 0) {
        emit page.signalsMessage(DevicePage::notReadYet, InfoFailure);
        return;
    }
    spec.openEditor(page, commands, readKey);
}

namespace {

// An editor of the table, run modally for the page's device.
template<typename Dialog, typename Setup>
void runEditor(DevicePage &page, ThreadTableWidget *table, Setup setup)
{
    Dialog editor(&page);
    page.handDeviceTo(editor);
    editor.srcTable = table;
    setup(editor);
    editor.initDevice();
    UserPrompt::exec(editor);
}

// The command-table editor on lists asked for as 0xDC2B [list, number]: it
// writes each changed row as the 9-byte record 0xDC2D [list, number, type,
// subnet, device, parameters 1 to 4], UPB types offered.
std::function<void(DevicePage &, ThreadTableWidget *, int)> listEditor(bool broadcastTypes)
{
    return [broadcastTypes](DevicePage &page, ThreadTableWidget *table, int list) {
        runEditor<EditFunctionDlg>(page, table, [list, broadcastTypes](EditFunctionDlg &editor) {
            editor.keyNo = list;
            editor.writeOpcode = KeyCommand::writeCode;
            editor.recordLength = KeyCommand::recordLength;
            editor.allowBroadcast = broadcastTypes;
            editor.allowUPB = true;
        });
    };
}

QByteArray listRequest(int list, int number)
{
    return QByteArray(1, char(list)) + char(number);
}

} // namespace

namespace RfCommands {

CommandList::Description description()
{
    CommandList::Description rf;
    // The reply repeats the command number in its second byte, not the list
    // before it: only the answer for the number asked counts.
    rf.read = KeyCommand::readOfList(QStringLiteral("Get %1th Command"));
    rf.request = listRequest;
    rf.openEditor = listEditor(false);
    return rf;
}

} // namespace RfCommands

namespace RemoteKeyCommands {

CommandList::Description description()
{
    CommandList::Description keys;
    // Both request bytes come back; a command that does not come is one
    // message for the whole list.
    keys.read = KeyCommand::read(QStringLiteral("Refresh Command"));
    keys.request = listRequest;
    keys.appendRow = [](ThreadTableWidget *table, const QByteArray &content, int number, int) {
        const QByteArray record = QByteArray(1, char(number)) + content.left(KeyCommand::afterEcho);
        appendCommandRow(table, reinterpret_cast<const uchar *>(record.constData()), 0, false, QString());
    };
    keys.openEditor = listEditor(true);
    return keys;
}

} // namespace RemoteKeyCommands

void appendEasyCommandRow(ThreadTableWidget *table, int number, int deviceType, quint8 subnet, quint8 device,
                          const QByteArray &parameters, quint8 type)
{
    EasyCommand command;
    command.subnetId = subnet;
    command.deviceId = device;
    command.type = type;
    command.prm1 = quint8(parameters.size() > 0 ? parameters.at(0) : 0);
    command.prm2 = quint8(parameters.size() > 1 ? parameters.at(1) : 0);
    command.prm3 = quint8(parameters.size() > 2 ? parameters.at(2) : 0);
    command.prm4 = quint8(parameters.size() > 3 ? parameters.at(3) : 0);
    qstrncpy(command.commandNo, QByteArray::number(number).constData(), sizeof command.commandNo);
    QString t[7] = {QStringLiteral("Invalid Switch"), QString::number(subnet), QString::number(device),
                    QStringLiteral("N/A"), QStringLiteral("N/A"), QStringLiteral("N/A"), QStringLiteral("N/A")};
    easyCommandTexts(2, deviceType, command, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &t[6]);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(QString::number(number)));
    for (int column = 0; column < 7; ++column) {
        auto *item = new QTableWidgetItem(t[column]);
        // The command's bytes as read: what the editor leaves alone goes back
        // as these, also a type or parameter no text names.
        if (column == 0)
            RawCommand::keep(item, command.prm1, command.prm2, command.prm3, command.prm4, type, subnet, device);
        table->setItem(row, column + 1, item);
    }
}

namespace MotionCommands {

CommandList::Description description()
{
    CommandList::Description motion;
    motion.read = BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Command"), 0xD814, QByteArray(1, '\0'), 3};
    motion.count = 99;
    // The sensor counts its commands from 0; the page shows them from 1.
    motion.request = [](int action, int number) { return QByteArray(1, char(action)) + char(number - 1); };
    motion.needed = 7;
    motion.appendRow = [](ThreadTableWidget *table, const QByteArray &content, int number, int deviceType) {
        appendEasyCommandRow(table, number, deviceType, quint8(content.at(0)), quint8(content.at(1)), content.mid(2, 4),
                             quint8(content.at(6)));
    };
    motion.openEditor = [](DevicePage &page, ThreadTableWidget *table, int action) {
        runEditor<EditPIRCommandDlg>(page, table, [action](EditPIRCommandDlg &editor) { editor.actionType = action; });
    };
    return motion;
}

} // namespace MotionCommands
