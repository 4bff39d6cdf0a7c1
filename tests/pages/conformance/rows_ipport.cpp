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

#include <QGroupBox>
#include <QLineEdit>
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

void commentSave(Row &r, quint16 code, const QString &editGroup, int firstComment);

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
        r.reads << master
                << read(quint16(table.base + 8), QByteArray(1, char(index)), 22, masterGroup,
                        QStringLiteral("Failed To Get %1th %2 Comment!").arg(number).arg(masterWord))
                       .withFixed(0, 0xF8)
                       .withFixed(1, uchar(index))
                       .keyNotEchoed();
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
        r.reads << detail;
    }
    commentSave(r, quint16(table.base + 0x0A), masterWord + QStringLiteral(" Edit"), 1);
    return r;
}

// The "Comment" button's dialog on the master table: the edit types a text
// into the first row's comment there (back: the text the page showed), then
// Save, and the dialog is closed. Its messages are told as the page's.
struct CommentEdit
{
    QString typed;
    QString shown;
};

void commentSave(Row &r, quint16 code, const QString &editGroup, int firstComment)
{
    auto state = std::make_shared<CommentEdit>();
    Save comments = save(editGroup, {});
    comments.button = QStringLiteral("Comment");
    comments.onlyChanged = true;
    // Nothing changed: the dialog ends its save at once, without a word.
    comments.quietUntouched = true;
    for (int row = 0; row < 5; ++row) {
        const int read = firstComment + 2 * row;
        const QByteArray index = r.reads.at(read).key;
        // [index, 20 bytes]; the answer names the index after the status.
        comments.writes << write(code, index, read).range(2).answeredWith(QByteArray(1, char(0xF8)) + index);
    }
    comments.edit = [state](QWidget *group, bool back) {
        auto *master = group->parentWidget()->findChild<QTableWidget *>();
        if (!back && master && master->rowCount() > 0) {
            state->shown = master->item(0, 1)->text();
            state->typed = state->shown == QLatin1String("Kz") ? QStringLiteral("Qz") : QStringLiteral("Kz");
        } else if (back) {
            state->typed = state->shown;
        }
    };
    comments.answer = [state](QWidget *modal) {
        auto *dialog = qobject_cast<IPPortCommentDlg *>(modal);
        if (!dialog)
            return false;
        QObject::connect(dialog, &MyDialog::signalsMessage, qobject_cast<MyDialog *>(dialog->parentWidget()),
                         &MyDialog::signalsMessage);
        MultiListCtrl *table = dialog->table();
        if (!state->typed.isNull() && table->rowCount() > 0) {
            emit table->itemClicked(table->item(0, 0));
            if (auto *editor = qobject_cast<QLineEdit *>(table->cellWidget(0, 1)))
                editor->setText(state->typed);
            state->typed = QString();
        }
        dialog->pushButtonOk_clicked();
        PageFixture::waitIdle(dialog);
        dialog->reject();
        return true;
    };
    r.saves << comments;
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
