// The IP-port gateway's translation tables: a master table read row by row
// with each row's comment, then the detail rows of the first master row.
// Every reply leads with its status and the indices asked for. The RS232
// tabs are tried on a type-1201 gateway (numbers from 1, fixed records with
// the length at the end), the RS485 tabs on a type-32952 one (numbers from
// 0, a length byte naming the data that follow).
#include "rows_ipport.h"

#include "ipportrowdialogs.h"
#include "multilistctrl.h"
#include "pagefixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>

#include <memory>

namespace Conformance {

namespace {

struct Table
{
    const char *pageClass;
    int type;
    quint16 base;       // the port's first operation code
    bool serialMaster;  // serial commands own bus commands, or the reverse
    const char *port;
};

Save rowDialogSave(const Row &r, const QString &editGroup, const QString &button, quint16 code, int firstRead,
                   int stride, int column);

// Reads of the master row, its comment and the detail rows 1 to 5 that job 1
// makes with the range fields at 1 to 5.
Row tableRow(const Table &table)
{
    const bool older = table.type == 1201;
    const int first = older ? 1 : 0;
    const QString port = QLatin1String(table.port);
    const QString bus = QStringLiteral("Kez-BUS");
    const QString masterWord = table.serialMaster ? port : bus;
    const QString detailWord = table.serialMaster ? bus : port;
    const QString masterGroup = masterWord + QStringLiteral(" Commands");
    const QString detailGroup =
        QStringLiteral("Corresponding %1 Commands Of Current %2 Command").arg(detailWord, masterWord);
    // Master records after status and index: serial-to-bus 53 bytes on 1201
    // (enable, format, 50 data, length) or the flags, length and 53 data
    // bytes; bus-to-serial: kind, switch number, switch status.
    const int masterLength = table.serialMaster ? (older ? 55 : 57) : 5;
    // Detail records after status and both indices: a bus command's 7 bytes,
    // or a serial string (1201: delay, format, 50 data, length; others:
    // flags, length, 53 data).
    const int detailLength = table.serialMaster ? 10 : (older ? 56 : 58);

    Row r{QLatin1String(table.pageClass), table.type, {}, {}};
    for (int number = 1; number <= 5; ++number) {
        const int index = number - 1 + first;
        Read master = read(table.base, QByteArray(1, char(index)), masterLength, masterGroup,
                           QStringLiteral("Failed To Get %1th %2 Command!").arg(number).arg(masterWord))
                          .withFixed(0, 0xF8)
                          .withFixed(1, uchar(index))
                          .keyNotEchoed();
        if (table.serialMaster && !older)
            master.list(3, 4, 1);
        if (table.serialMaster && older)
            master.withFixed(54, 5);   // a string of 5 bytes in the 50-byte field
        // Serial: the enable (1: "Valid") and format (1: "HEX") bytes, or
        // their two bits, and the string's bytes; bus: the kind (0x58: a
        // universal switch), the switch number and status.
        if (table.serialMaster)
            master.showing(older ? QVector<FieldAt>{choiceAt(2), choiceAt(3), textAt(4, 5)}
                                 : QVector<FieldAt>{ticksAt(2), textAt(4, masterLength - 4)});
        else
            master.showing({choiceAt(2, 0x58), numberAt(3), numberAt(4)});
        r.reads << master
                << read(quint16(table.base + 8), QByteArray(1, char(index)), 22, masterGroup,
                        QStringLiteral("Failed To Get %1th %2 Comment!").arg(number).arg(masterWord))
                       .withFixed(0, 0xF8)
                       .withFixed(1, uchar(index))
                       .keyNotEchoed()
                       .showing({textAt(2, 20)});
    }
    for (int number = 1; number <= 5; ++number) {
        const int index = number - 1 + first;
        const QByteArray keys = QByteArray(1, char(first)) + char(index);
        Read detail = read(quint16(table.base + 4), keys, detailLength, detailGroup,
                           QStringLiteral("Failed To Get %1th %2 Command!").arg(number).arg(detailWord))
                          .withFixed(0, 0xF8)
                          .withFixed(1, uchar(first))
                          .withFixed(2, uchar(index))
                          .keyNotEchoed();
        if (!table.serialMaster && !older)
            detail.list(4, 5, 1);
        if (!table.serialMaster && older)
            detail.withFixed(55, 5);
        // A serial string: its time code and format (1201: a byte each, else
        // the HEX bit over the time code's four) and its bytes. A bus
        // command: type, subnet, device, parameters 1 to 4; the type is named
        // from the command-type rows, which this harness leaves empty, so a
        // type but 0 ("Invalid Switch") is said as read with its four
        // parameters as numbers: the type rests at one (200) while the
        // others are moved.
        if (!table.serialMaster)
            detail.showing(older ? QVector<FieldAt>{choiceAt(3), choiceAt(4), textAt(5, 5)}
                                 : QVector<FieldAt>{ticksAt(3), textAt(5, detailLength - 5)});
        else
            detail.showing({choiceResting(3, 200, 1), numberAt(4), numberAt(5), numberAt(6), numberAt(7), numberAt(8),
                            numberAt(9)});
        r.reads << detail;
    }
    // The master table picks whose detail rows show; it stays open to clicks
    // while a click's detail rows are read (a row clicked then is read after
    // them). The second master row picked: its detail rows, read as the
    // first's under its index.
    Selector master;
    master.group = masterGroup;
    master.name = QStringLiteral("master table");
    r.selectors << master;
    for (Read one : underKey(r.reads, 0, uchar(first + 1), 10, 5)) {
        // The reply names the master index it answers.
        for (ByteAt &at : one.fixed) {
            if (at.first == 1)
                at.second = uchar(first + 1);
        }
        r.pickReads << one;
    }
    const QString editGroup = masterWord + QStringLiteral(" Edit");
    r.saves << rowDialogSave(r, editGroup, QStringLiteral("Comment"), quint16(table.base + 0x0A), 1, 2, 1);
    // The master rows' editor: the enable choice of a serial command, the
    // switch type of a bus command.
    Save rows = rowDialogSave(r, editGroup, masterWord + QStringLiteral("..."), quint16(table.base + 2), 0, 2, 2);
    if (table.serialMaster && !older) {
        // The flags go out with only the enable and HEX bits.
        for (Write &one : rows.writes)
            one.masks(2, 0x03);
    }
    r.saves << rows;
    if (!table.serialMaster) {
        // The serial strings of the first bus command: its delay choice.
        Save strings = rowDialogSave(r, detailWord + QStringLiteral(" Edit"), detailWord + QStringLiteral(" Command"),
                                     quint16(table.base + 6), 10, 1, 1);
        if (!older) {
            // HEX in bit 7, the delay in the low four bits.
            for (Write &one : strings.writes)
                one.masks(3, 0x8F);
        }
        r.saves << strings;
    }
    if (table.serialMaster) {
        // The bus commands of the first serial command, edited in the
        // command-table editor (its target subnet); each Save opens the
        // editor again from the page's table, which holds what was saved.
        r.saves << rowDialogSave(r, QStringLiteral("Kez-BUS Edit"), QStringLiteral("Kez-BUS Command"),
                                 quint16(table.base + 6), 10, 1, 2);
        // A bus command after status and both indices: its number, type,
        // subnet (238) and device (19).
        r.shows << Shown{detailGroup, QStringLiteral("238")} << Shown{detailGroup, QStringLiteral("19")};
    } else {
        // A bus command after status and index: its kind, then the switch
        // number (201).
        r.shows << Shown{masterGroup, QStringLiteral("201")};
    }
    return r;
}

// A button's row dialog on the master table: the edit changes the first
// row's cell of a column there (a text typed, or the combo's other choice;
// back: as the page showed it), then Save, and the dialog is closed. Its
// messages are told as the page's. Each master row's write mirrors its
// read from the record after status and index.
struct CellEdit
{
    // The page whose group took the edit: a dialog another page opens
    // (one that never saw the edit) changes nothing.
    QPointer<QWidget> page;
    bool pending = false;
    bool back = false;
    QString shown;
    int shownChoice = -1;
};

Save rowDialogSave(const Row &r, const QString &editGroup, const QString &button, quint16 code, int firstRead,
                   int stride, int column)
{
    auto state = std::make_shared<CellEdit>();
    Save out = save(editGroup, {});
    out.button = button;
    out.onlyChanged = true;
    for (int row = 0; row < 5; ++row) {
        const int read = firstRead + stride * row;
        const QByteArray keys = r.reads.at(read).key;
        // The answer names the first index after the status.
        out.writes << write(code, keys, read).range(1 + keys.size()).answeredWith(QByteArray(1, char(0xF8)) + keys.left(1));
    }
    out.edit = [state](QWidget *box, bool back) {
        state->page = box ? box->window() : nullptr;
        state->pending = true;
        state->back = back;
    };
    out.answer = [state, column](QWidget *modal) {
        auto *dialog = qobject_cast<TableDialogFrame *>(modal);
        if (!dialog)
            return false;
        QObject::connect(dialog, &MyDialog::signalsMessage, qobject_cast<MyDialog *>(dialog->parentWidget()),
                         &MyDialog::signalsMessage);
        MultiListCtrl *table = dialog->table();
        QWidget *opener = dialog->parentWidget();
        if (state->pending && state->page && opener && opener->window() == state->page && table->rowCount() > 0) {
            state->pending = false;
            emit table->itemClicked(table->item(0, 0));
            if (auto *text = qobject_cast<QLineEdit *>(table->cellWidget(0, column))) {
                if (!state->back) {
                    state->shown = text->text();
                    // A number stays a number (a subnet); a text becomes another.
                    bool number = false;
                    const int value = state->shown.toInt(&number);
                    if (number)
                        PageFixture::typeInto(text, QString::number(value == 1 ? 2 : 1));
                    else
                        PageFixture::typeInto(text, state->shown == QLatin1String("Kz") ? QStringLiteral("Qz") : QStringLiteral("Kz"));
                } else {
                    PageFixture::typeInto(text, state->shown);
                }
            } else if (auto *choice = qobject_cast<QComboBox *>(table->cellWidget(0, column))) {
                if (!state->back) {
                    state->shownChoice = choice->currentIndex();
                    PageFixture::pick(choice, state->shownChoice == 0 ? 1 : 0);
                } else {
                    PageFixture::pick(choice, state->shownChoice);
                }
            }
        }
        dialog->pushButtonOk_clicked();
        PageFixture::waitIdle(dialog);
        // Left as the Save left it, asking nothing about changes kept.
        dialog->done(QDialog::Rejected);
        return true;
    };
    return out;
}

} // namespace

QVector<Row> ipPortTableRows()
{
    return {tableRow({"IPPortRS232ToSBUSDlg", 1201, 0xE410, true, "RS232"}),
            tableRow({"IPPortSBUSToRS232Dlg", 1201, 0xE420, false, "RS232"}),
            tableRow({"IPPortRS485ToSBUSDlg", 32952, 0xDA51, true, "RS485"}),
            tableRow({"IPPortSBUSToRS485Dlg", 32952, 0xDA61, false, "RS485"})};
}

QVector<Exemption> ipPortTableExemptions()
{
    return {};
}

} // namespace Conformance
