#include "commandlist.h"

#include "commandtabledialogs.h"
#include "commandtexts.h"
#include "devicepage.h"
#include "threadtablewidget.h"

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
    if (last < 0)
        last = spec.count;
    for (int number = first; number <= last; ++number) {
        const BusOperation operation = spec.read.numbered(number);
        BusReply reply = page.call(operation, spec.request(key, number));
        reply.need(spec.recordOffset + 8);
        if (!page.check(reply, operation))
            return false;
        appendCommandRow(commands, reinterpret_cast<const uchar *>(reply.content().constData()) + spec.recordOffset, 0,
                         false, QString());
    }
    return true;
}

void CommandList::edit(DevicePage &page, int key) const
{
    if (page.isThreadRunning())
        return;
    if (commands->QTableWidget::rowCount() == 0) {
        emit page.signalsMessage(DevicePage::notReadYet, InfoFailure);
        return;
    }
    spec.openEditor(page, commands, key);
}

namespace RfCommands {

CommandList::Description description()
{
    CommandList::Description rf;
    // The reply repeats the command number in its second byte, not the list
    // before it: only the answer for the number asked counts.
    rf.read = BusOperation{QStringLiteral("Get %1th Command"), 0xDC2B};
    rf.read.echoLength = 1;
    rf.read.echoAt = 1;
    rf.request = [](int list, int number) { return QByteArray(1, char(list)) + char(number); };
    rf.openEditor = [](DevicePage &page, ThreadTableWidget *table, int list) {
        EditFunctionDlg editor(&page);
        page.handDeviceTo(editor);
        editor.srcTable = table;
        editor.keyNo = list;
        editor.writeOpcode = 0xDC2D;
        editor.recordLength = 9;
        editor.allowBroadcast = false;
        editor.allowUPB = true;
        editor.initDevice();
        editor.exec();
    };
    return rf;
}

} // namespace RfCommands
