#pragma once

#include <QStringList>

#include <functional>

class CppSQLite3DB;
class QTableWidget;
class QWidget;
class ThreadComboBox;

// What the device-list tools (search, addresses) share: the subnet combo,
// the first columns of the result table, the type lookup and the listing of
// devices that answer a broadcast.
namespace DeviceRows {

// The subnets of tbl_filter_subnet, the first one chosen.
void fillSubnetCombo(ThreadComboBox *combo);
// Opens the subnet filter; the combo is filled again when it changed.
void editSubnets(QWidget *parent, ThreadComboBox *combo);

// Headers as given; status, subnet, device, model and the fifth column get
// their fixed widths.
void setColumns(QTableWidget *table, const QStringList &headers);

// The model and description tbl_map_type keeps for type; false when none.
bool lookUpType(ushort type, QString &model, QString &description);
// As a device row stores them: a type without a row gets "0X" and its four
// hexadecimal digits as model and an empty (not a missing) description.
void describeType(ushort type, CppSQLite3DB &connection, QString &model, QString &description);

// The sender of busSocket's last reply.
struct ReplyAddress
{
    uchar subnet;
    uchar device;
    ushort type;
    // All zero is no device.
    bool isNone() const { return subnet == 0 && device == 0 && type == 0; }
};
ReplyAddress replyAddress();

// Asks every device with operation and hands each reply to take, as long as
// going() holds and a reply comes within windowMs of the last.
void collectBroadcast(ushort operation, int windowMs, const std::function<bool()> &going,
                      const std::function<void()> &take);

} // namespace DeviceRows
