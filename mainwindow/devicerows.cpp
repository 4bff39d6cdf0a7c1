#include "devicerows.h"

#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "filtersubnetdlg.h"
#include "globals.h"
#include "queryhelpers.h"
#include "replysender.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QSqlQuery>
#include <QTableWidget>

namespace DeviceRows {

void fillSubnetCombo(ThreadComboBox *combo)
{
    combo->clear();
    QStringList values;
    queryIntTextList(QStringLiteral("select subnet_id from tbl_filter_subnet order by subnet_id asc"),
                     QStringLiteral("subnet_id"), values);
    if (!values.isEmpty()) {
        combo->addItems(values);
        combo->setCurrentIndex(0);
    }
}

void editSubnets(QWidget *parent, ThreadComboBox *combo)
{
    FilterSubnetDlg dialog(parent);
    UserPrompt::exec(dialog);
    if (dialog.changed)
        fillSubnetCombo(combo);
}

void setColumns(QTableWidget *table, const QStringList &headers)
{
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    const int widths[] = {80, 120, 120, 250, 250};
    for (int column = 0; column < 5; ++column)
        table->setColumnWidth(column, widths[column]);
}

namespace {

bool lookUpTypeIn(CppSQLite3DB &connection, ushort type, QString &model, QString &description)
{
    QSqlQuery lookup =
        connection.execQuery(QStringLiteral("select model,desc from tbl_map_type where type=?"), {int(type)});
    const bool found = lookup.next();
    if (found) {
        model = lookup.value(0).toString();
        description = lookup.value(1).toString();
    }
    lookup.finish();
    return found;
}

} // namespace

bool lookUpType(ushort type, QString &model, QString &description)
{
    return lookUpTypeIn(workDatabase, type, model, description);
}

void describeType(ushort type, CppSQLite3DB &connection, QString &model, QString &description)
{
    if (!lookUpTypeIn(connection, type, model, description))
        model = QString::asprintf("0x%04x", unsigned(type)).toUpper();
    // A null text would be stored as NULL.
    if (model.isNull())
        model = QStringLiteral("");
    if (description.isNull())
        description = QStringLiteral("");
}

ReplyAddress replyAddress()
{
    const ReplySender::Sender from = ReplySender::ofLastReply();
    return ReplyAddress{uchar(from.subnet), uchar(from.device), ushort(from.type)};
}

void collectBroadcast(ushort operation, int windowMs, const std::function<bool()> &going,
                      const std::function<void()> &take)
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    busSocket.clearReceived();
    busSocket.sendPacket(11, operation, 255, 255, nullptr, 0);
    // Every answer opens a new window; the first quiet one ends the listing.
    while (going() && busSocket.waitReply(windowMs, -9))
        take();
}

} // namespace DeviceRows
