// The "Set Function" dialogs of the logic pages. Each reads the state of
// every function of its device with 0xD994 (no content; the reply is one
// state byte per function in the device's own order, 0 disabled, any other
// value enabled) and shows each in a check box of its group; its Save sends
// 0xE01C [switch number, 1 or 0] for each box that differs from what the
// device holds, answered by the same two bytes. The dialog reads its own
// record, so it is made directly as its page makes it.
#include "rows_setfunction.h"

#include "setfunctiondialog.h"

#include <QAbstractButton>

namespace Conformance {

namespace {

const QString sensors = QStringLiteral("13 In 1 Sensors");
const QString tenInOne = QStringLiteral("10 In 1 Sensors");

// A function shown: its switch number and the byte of the reply that holds
// its state.
struct Function
{
    int number;
    int byte;
};

QByteArray one(int value)
{
    return QByteArray(1, char(value));
}

// A dialog of device type, its group title and the functions its device
// shows, in save order; hidden: the functions hidden within the bytes of
// those; firmware: the version its opener copies into it.
template <typename Dialog>
Row setFunctionDialog(const char *name, int type, const QString &group, const QVector<Function> &shown,
                      const QVector<Function> &hidden = {}, float firmware = 0.0f)
{
    Row r{QString::fromLatin1(name), type, {}, {}};
    r.make = [] { return new Dialog; };
    r.opened = [firmware](MyDialog *dialog) {
        auto *set = static_cast<Dialog *>(dialog);
        set->firmwareVersion = firmware;
        set->initDevice();
    };
    // The reply holds the bytes up to the last one a shown function uses.
    int length = 0;
    QVector<FieldAt> boxes;
    for (const Function &function : shown) {
        length = qMax(length, function.byte + 1);
        boxes << ticksAt(function.byte);
    }
    // A box hidden for the device type is set from its byte all the same.
    for (const Function &function : hidden)
        boxes << ticksAt(function.byte);
    // A reply short of the bytes shown is a failed read (no reply at all
    // says "Get Sensor Status (Time Out)!").
    r.reads << read(0xD994, QByteArray(), length, group, QStringLiteral("Failed To Get Sensor Status!"))
                   .showing(boxes);
    // A box the user changed goes out alone, as its switch number and its
    // new state; the device answers with the same two bytes.
    Save save;
    save.group = group;
    save.command = true;
    save.onlyChanged = true;
    save.buttonOutside = true;
    // The user's edit: the first box shown clicked (back: clicked again);
    // a box hidden for the device type is no one's to click.
    save.edit = [](QWidget *group, bool) {
        for (QAbstractButton *box : group->findChildren<QAbstractButton *>()) {
            if (box->isVisibleTo(group) && box->isEnabled()) {
                box->click();
                return;
            }
        }
    };
    // Each box, hidden or not, goes out when it differs from its byte.
    for (const Function &function : shown + hidden)
        save.writes << write(0xE01C, one(function.number), 0).range(function.byte, function.byte + 1).answeredWithItself();
    r.saves << save;
    // Every state byte of the odd pattern is another than 0: enabled.
    r.shows << Shown{group, QStringLiteral("tick 1")};
    return r;
}

} // namespace

QVector<Row> setFunctionRows()
{
    return {
        // Type 32847 shows every function but "Digital Input 4", which no
        // device shows.
        setFunctionDialog<SetFunctionTemplate0>(
            "SetFunctionTemplate0", 32847, sensors,
            {{253, 1}, {252, 2}, {251, 3}, {250, 4}, {249, 5}, {248, 6}, {247, 7}, {246, 8}, {245, 9}, {244, 10}},
            {{254, 0}}),
        // Type 32824 shows the two digital inputs too.
        setFunctionDialog<SetFunctionTemplate1>(
            "SetFunctionTemplate1", 32824, sensors,
            {{255, 1}, {254, 0}, {253, 2}, {252, 4}, {251, 3}, {250, 5}, {248, 7}, {244, 11}, {243, 12}}),
        // Type 32834 shows the two relays too.
        setFunctionDialog<SetFunctionTemplate2>(
            "SetFunctionTemplate2", 32834, sensors,
            {{255, 1}, {254, 0}, {253, 2}, {250, 5}, {249, 6}, {247, 8}, {246, 9}, {245, 10}}),
        // Type 32802 shows the three digital inputs (33076 would hide them).
        setFunctionDialog<SetFunctionTemplate3>("SetFunctionTemplate3", 32802, sensors,
                                                {{255, 1}, {254, 0}, {253, 2}, {252, 3}, {251, 4}, {250, 5},
                                                 {249, 6}, {248, 7}, {247, 8}, {246, 9}, {245, 10}, {244, 11},
                                                 {243, 12}, {242, 13}, {241, 14}}),
        setFunctionDialog<SetFunctionTemplate4>("SetFunctionTemplate4", 309, sensors,
                                                {{255, 1}, {254, 0}, {253, 2}, {252, 3}, {251, 4}, {250, 5}}),
        setFunctionDialog<SetFunctionTemplate5>("SetFunctionTemplate5", 32815, sensors,
                                                {{255, 0}, {254, 1}, {253, 2}, {252, 3}, {251, 4}, {250, 5},
                                                 {249, 6}, {248, 7}, {247, 8}, {246, 9}}),
        setFunctionDialog<SetFunctionTemplate6>("SetFunctionTemplate6", 32939, sensors,
                                                {{255, 0}, {254, 1}, {253, 2}, {252, 3}, {251, 4}, {250, 5},
                                                 {249, 6}, {248, 7}, {247, 8}, {246, 9}}),
        // Type 32944 from firmware 1.15 on shows the two digital inputs.
        setFunctionDialog<SetFunctionTemplate7>("SetFunctionTemplate7", 32944, tenInOne,
                                                {{255, 1}, {254, 0}, {253, 2}, {252, 4}, {251, 3}, {250, 5},
                                                 {249, 6}, {248, 7}, {247, 8}, {246, 9}, {245, 10}, {244, 11},
                                                 {243, 12}, {242, 13}, {241, 14}},
                                                {}, 1.15f),
        setFunctionDialog<SetFunctionTemplate8>("SetFunctionTemplate8", 32797, sensors,
                                                {{255, 0}, {254, 1}, {253, 2}, {252, 3}, {251, 4}, {250, 5},
                                                 {249, 6}, {248, 7}, {247, 8}, {246, 9}, {245, 10}, {244, 11}}),
        setFunctionDialog<SetFunctionTemplate9>("SetFunctionTemplate9", 33081, sensors,
                                                {{254, 0}, {253, 1}, {252, 2}, {251, 3}, {247, 7}, {246, 8},
                                                 {245, 9}, {244, 10}, {243, 11}, {242, 12}}),
        setFunctionDialog<SetFunctionTemplate10>("SetFunctionTemplate10", 33097, sensors,
                                                 {{255, 1}, {254, 0}, {253, 2}, {252, 3}, {251, 4}, {250, 5},
                                                  {248, 7}, {247, 8}, {246, 9}, {245, 10}, {244, 11}, {243, 12},
                                                  {241, 14}}),
    };
}

} // namespace Conformance
