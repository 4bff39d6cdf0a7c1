#include "ipportrowdialogs.h"

#include "commandvocabulary.h"
#include "multilistctrl.h"
#include "textcut.h"
#include "textnumbers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QTableWidget>

using namespace SerialString;

namespace {

const QString universalSwitch = QStringLiteral("Universal Switch");
const QString hexPattern = QStringLiteral("^[A-Fa-f0-9,]+$");

void describeText(MultiListCtrl *table, int column, int maxLength, bool hex, const QString &suffix = QString())
{
    table->setColumnEditor(column, 0, 0, 255, suffix, maxLength, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, hex ? 1 : 0);
}

void describeNumber(MultiListCtrl *table, int column, int min, int max, const QString &suffix = QString())
{
    table->setColumnEditor(column, 0, min, max, suffix, 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
}

} // namespace

// --- shared ---------------------------------------------------------------

GatewayRowDialog::GatewayRowDialog(const char *context, const QString &title, const QStringList &headers,
                                   QWidget *parent)
    : TableDialogFrame(context, title, headers, parent)
{
}

void GatewayRowDialog::loadRows()
{
    showDevice();
    addOwnRows();
    copySourceRows(-1);
    const QString noun = QString::fromLatin1(rowNoun);
    RowWrite write{operationCode, 0, true, QStringLiteral("Save the %1th ") + noun + QStringLiteral(" (Time Out)!"),
                   QStringLiteral("Failed To Save the %1th ") + noun + QStringLiteral("!")};
    write.keyEchoed = true;
    setStrategy(Strategy::EachChangedRow, write);
    markUnchanged();
}

int GatewayRowDialog::rowIndex(int row) const
{
    return wireIndex(deviceType, TextNumbers::leadingInt(cellText(row, 0)));
}

QString GatewayRowDialog::sourceText(int row, int column) const
{
    const QTableWidgetItem *cell = srcTable && row < srcTable->rowCount() ? srcTable->item(row, column) : nullptr;
    return cell ? cell->text() : QString();
}

QByteArray GatewayRowDialog::readRecord(int row, int column) const
{
    const QTableWidgetItem *cell = srcTable && row < srcTable->rowCount() ? srcTable->item(row, column) : nullptr;
    return cell ? cell->data(readRecordRole).toByteArray() : QByteArray();
}

// --- serial strings -------------------------------------------------------

SerialStringRowsDlg::SerialStringRowsDlg(const char *context, const QStringList &headers, const Columns &columns,
                                         const QString &firstSyncText, QWidget *parent)
    : GatewayRowDialog(context, QCoreApplication::translate(context, "Command"), headers, parent)
    , columns(columns)
{
    modifyBox->setTitle(QCoreApplication::translate(context, "Modify Command"));
    checkBoxSyncFirst = addSyncBox(firstSyncText, 0, 0);
    checkBoxSyncFormat = addSyncBox(QCoreApplication::translate(context, "Synchronously Modify Format"), 1, 0);
    checkBoxSyncString =
        addSyncBox(QCoreApplication::translate(context, "Synchronously Modify Character String"), 2, 0);
}

QByteArray SerialStringRowsDlg::encodeRow(int row) const
{
    const QString first = cellText(row, columns.first);
    const QString format = cellText(row, columns.format);
    const QString text = cellText(row, columns.string);
    const QString ending = cellText(row, columns.ending);
    const bool firstTouched = cellChanged(row, columns.first);
    const bool formatTouched = cellChanged(row, columns.format);
    const bool stringTouched = cellChanged(row, columns.string);
    const bool endingTouched = cellChanged(row, columns.ending);
    const QByteArray held = heldRecord(row);
    Shown was;
    const bool baseline = held.size() == layout().recordLength && held.startsWith(keysOf(row))
                          && decode(layout(), held, &was);
    const Format shownFormat = baseline && !formatTouched ? was.format : formatOf(format);
    // A field the user left alone goes back as held, one touched as the code
    // of what its cell shows, also where that reads as before (a string typed
    // back to what the read showed too: its data field and length coded
    // anew, zeros after its end). A format or ending picked back leaves the
    // string and the bytes after it as held.
    const bool endingKept = !endingTouched || endingOf(ending) == was.ending;
    if (baseline && endingKept && shownFormat == was.format) {
        QByteArray out = firstTouched ? withFirstField(layout(), held, first == QLatin1String("Valid"), delayCode(first))
                                      : asWritten(layout(), held);
        if (stringTouched) {
            const QByteArray coded = encode(layout(), keysOf(row), was.valid, was.delayCode, shownFormat,
                                            stringBytes(shownFormat, text), was.ending, true);
            if (coded.isEmpty())
                return coded;
            out.replace(layout().dataOffset, layout().dataWidth, coded.mid(layout().dataOffset, layout().dataWidth));
            layout().length.encode(out, layout().length.decode(coded));
        }
        return formatTouched ? withFormat(layout(), out, shownFormat) : out;
    }
    // The string left alone (in its own format) is never shortened behind the
    // user's back: it goes as held, or as the bytes read where no record is
    // held (they need not be a text), and is refused where it no longer
    // fits; one the user touched is fitted.
    const bool stringKept = !stringTouched && (!baseline || shownFormat == was.format);
    const QTableWidgetItem *source = srcTable ? srcTable->item(row, columns.string) : nullptr;
    const QVariant raw = source ? source->data(rawBytesRole) : QVariant();
    QByteArray string = stringBytes(formatOf(format), text);
    if (stringKept && baseline)
        string = was.bytes;
    else if (stringKept && !formatTouched && raw.isValid())
        string = raw.toByteArray();
    const bool firstShown = !baseline || firstTouched;
    return encode(layout(), keysOf(row), firstShown ? first == QLatin1String("Valid") : was.valid,
                  firstShown ? delayCode(first) : was.delayCode, shownFormat, string,
                  baseline && !endingTouched ? was.ending : endingOf(ending), !stringKept);
}

QString SerialStringRowsDlg::rowRefusal(int row)
{
    if (!encodeRow(row).isEmpty())
        return QString();
    return QCoreApplication::translate(context, "The %1th Command's string does not fit with its ending symbols, "
                                                "please shorten it!")
        .arg(TextNumbers::leadingInt(cellText(row, 0)));
}

void SerialStringRowsDlg::openStringEditors(int row)
{
    const QString format = commandTableWidget->comboCurrentText(columns.format);
    const bool hex = format == formatText(Format::Hex);
    // A string as read may be longer than one may type: opening its editor
    // must not cut it.
    int limit = layout().stringLimit;
    if (format == sourceText(row, columns.format))
        limit = qMax(limit, hex ? int(parseHex(sourceText(row, columns.string)).size())
                                : int(sourceText(row, columns.string).toUtf8().size()));
    describeText(commandTableWidget, columns.string, limit, hex);
    commandTableWidget->createCellEditor(row, columns.string, MultiListCtrl::LineEditEditor);
    if (hex) {
        commandTableWidget->setColumnValidator(columns.string, hexPattern);
        return;
    }
    openComboEditor(row, columns.ending,
                    {endingText(Ending::None), endingText(Ending::Cr), endingText(Ending::CrLf)});
}

void SerialStringRowsDlg::openRowEditors(int row)
{
    openComboEditor(row, columns.first, firstItems());
    openComboEditor(row, columns.format, {formatText(Format::Ascii), formatText(Format::Hex)});
    openStringEditors(row);
}

void SerialStringRowsDlg::resetString(int row, const QString &format)
{
    // Back in its own format the string is the one held again, untouched.
    // In another it is emptied, and that empty string is what goes out: it
    // is the user's, marked as the format picked.
    if (format == baselineText(row, columns.format)) {
        restoreBaseline(row, columns.string);
    } else {
        setCellText(row, columns.string, QString());
        commandTableWidget->setCellEdited(row, columns.string, true);
    }
}

void SerialStringRowsDlg::comboChanged(int column, int)
{
    const int row = editedRow();
    if (row < 0)
        return;
    const QString chosen = commandTableWidget->comboCurrentText(column);
    if (column == columns.format) {
        // A string is never converted between the formats: the one read
        // comes back with its own format.
        commandTableWidget->commitCellEditor(row, columns.string);
        commandTableWidget->commitCellEditor(row, columns.ending);
        resetString(row, chosen);
        openStringEditors(row);
    }
}

// What the user picked (the item shown too) goes to the other rows; a format
// copied sets their strings as its pick in each row does.
void SerialStringRowsDlg::comboPicked(int column, int)
{
    const int row = editedRow();
    if (row < 0)
        return;
    const QString chosen = commandTableWidget->comboCurrentText(column);
    const bool first = column == columns.first && checkBoxSyncFirst->isChecked();
    const bool format = column == columns.format && checkBoxSyncFormat->isChecked();
    if (!first && !format)
        return;
    for (int other = 0; other < commandTableWidget->rowCount(); ++other) {
        if (other == row)
            continue;
        setCellText(other, column, chosen);
        if (format)
            resetString(other, chosen);
    }
}

void SerialStringRowsDlg::textEdited(int column, const QString &value)
{
    if (column != columns.string || !checkBoxSyncString->isChecked())
        return;
    const QString format = commandTableWidget->comboCurrentText(columns.format);
    for (int other = 0; other < commandTableWidget->rowCount(); ++other) {
        if (other != editedRow() && cellText(other, columns.format) == format)
            setCellText(other, column, value);
    }
}

IPPortRSCommandDlg::IPPortRSCommandDlg(QWidget *parent)
    : SerialStringRowsDlg("IPPortRSCommandDlg",
                          {QStringLiteral("NO."), QStringLiteral("Comment"), QStringLiteral("En/Disable"),
                           QStringLiteral("Format"), QStringLiteral("Character String"),
                           QStringLiteral("Ending Symbols")},
                          {2, 3, 4, 5},
                          QCoreApplication::translate("IPPortRSCommandDlg",
                                                      "Synchronously Modify First Character String"),
                          parent)
{
    setColumnWidths({80, 150, 150, 80, 150});
}

const Layout &IPPortRSCommandDlg::layout() const
{
    return serialToBus(deviceType);
}

QStringList IPPortRSCommandDlg::firstItems() const
{
    return {QStringLiteral("Invalid"), QStringLiteral("Valid")};
}

QByteArray IPPortRSCommandDlg::keysOf(int row) const
{
    return QByteArray(1, char(rowIndex(row)));
}

IPPortSBUSRSCommandDlg::IPPortSBUSRSCommandDlg(QWidget *parent)
    : SerialStringRowsDlg("IPPortSBUSRSCommandDlg",
                          {QStringLiteral("NO."), QStringLiteral("Time"), QStringLiteral("Format"),
                           QStringLiteral("Character String"), QStringLiteral("Ending Symbols")},
                          {1, 2, 3, 4},
                          QCoreApplication::translate("IPPortSBUSRSCommandDlg", "Synchronously Modify Time"), parent)
{
    setColumnWidths({80, 200, 80, 250});
}

void IPPortSBUSRSCommandDlg::addOwnRows()
{
    addGeneralRow(QCoreApplication::translate(context, "Current Key:"), QString::number(keyIndex));
}

const Layout &IPPortSBUSRSCommandDlg::layout() const
{
    return busToSerial(deviceType);
}

QStringList IPPortSBUSRSCommandDlg::firstItems() const
{
    return delayTexts();
}

QByteArray IPPortSBUSRSCommandDlg::keysOf(int row) const
{
    return QByteArray(1, char(keyIndex)) + char(rowIndex(row));
}

// --- bus commands of the bus-to-serial tables -----------------------------

IPPortSBUSCommandDlg::IPPortSBUSCommandDlg(QWidget *parent)
    : GatewayRowDialog("IPPortSBUSCommandDlg", QCoreApplication::translate("IPPortSBUSCommandDlg", "Command"),
                       {QStringLiteral("NO."), QStringLiteral("Comment"), QStringLiteral("Type"),
                        QStringLiteral("Prm1"), QStringLiteral("Prm2")},
                       parent)
{
    modifyBox->setTitle(QCoreApplication::translate(context, "Modify Command"));
    checkBoxSyncType = addSyncBox(QCoreApplication::translate(context, "Synchronously Modify Type"), 0, 0);
    checkBoxSyncPrm1 = addSyncBox(QCoreApplication::translate(context, "Synchronously Modify Prm1"), 1, 0);
    checkBoxSyncPrm2 = addSyncBox(QCoreApplication::translate(context, "Synchronously Modify Prm2"), 2, 0);
    setColumnWidths({80, 250, 200, 200});
}

QStringList IPPortSBUSCommandDlg::commandTexts(const QByteArray &record)
{
    const int number = SwitchCommand::number.decode(record).toInt();
    const int state = SwitchCommand::status.decode(record).toInt();
    if (SwitchCommand::kind.decode(record).toInt() == SwitchCommand::universalSwitch)
        return {universalSwitch, QStringLiteral("%1(Switch NO.)").arg(number),
                QStringLiteral("%1(Switch Status)").arg(state == 0xFF ? QStringLiteral("On") : QStringLiteral("Off"))};
    return {QStringLiteral("Invalid Switch"), QString::number(number), QString::number(state)};
}

// A status left alone goes back as held under the kind picked: it then
// shows as that kind reads it.
QStringList IPPortSBUSCommandDlg::savedTexts(const QStringList &texts, const QByteArray &record) const
{
    if (record.size() < SwitchCommand::status.end() || texts.isEmpty())
        return texts;
    return texts.mid(0, 1) + commandTexts(record);
}

QByteArray IPPortSBUSCommandDlg::rowContent(int row)
{
    // What the user left alone goes back as held (a kind other than the two
    // shown, a status other than On and Off); only the cells edited are
    // encoded from their texts.
    QByteArray record = heldRecord(row);
    const bool held = record.size() == 4;
    if (!held)
        record = QByteArray(4, '\0');
    const auto edited = [&](int column) { return !held || commandTableWidget->cellEdited(row, column); };
    const bool universal = cellText(row, 2) == universalSwitch;
    const QString status = commandTableWidget->cellValue(row, 4);
    record[0] = char(rowIndex(row));
    if (edited(2))
        record[1] = char(universal ? 0x58 : 0x00);
    if (edited(3))
        record[2] = char(cellNumber(cellText(row, 3)) & 0xFF);
    if (edited(4))
        record[3] = char(universal ? (status == QLatin1String("On") ? 0xFF : 0x00) : cellNumber(cellText(row, 4)) & 0xFF);
    return record;
}

void IPPortSBUSCommandDlg::openParameterEditors(int row)
{
    if (commandTableWidget->comboCurrentText(2) == universalSwitch) {
        describeNumber(commandTableWidget, 3, 1, 255, QStringLiteral("(Switch NO.)"));
        commandTableWidget->createCellEditor(row, 3, MultiListCtrl::LineEditEditor);
        describeNumber(commandTableWidget, 4, 0, 0, QStringLiteral("(Switch Status)"));
        commandTableWidget->createCellEditor(row, 4, MultiListCtrl::ComboBoxEditor);
        commandTableWidget->addComboItems(4, {QStringLiteral("Off"), QStringLiteral("On")});
        commandTableWidget->selectComboItemByText(row, 4);
        return;
    }
    for (int column : {3, 4}) {
        describeNumber(commandTableWidget, column, 0, 255);
        commandTableWidget->createCellEditor(row, column, MultiListCtrl::LineEditEditor);
    }
}

void IPPortSBUSCommandDlg::openRowEditors(int row)
{
    openComboEditor(row, 2, {QStringLiteral("Invalid Switch"), universalSwitch});
    openParameterEditors(row);
}

void IPPortSBUSCommandDlg::copyToSameType(int column, const QString &text)
{
    const QString type = commandTableWidget->comboCurrentText(2);
    for (int other = 0; other < commandTableWidget->rowCount(); ++other) {
        if (other != editedRow() && cellText(other, 2) == type) {
            setCellText(other, column, text);
            commandTableWidget->setCellEdited(other, column, true);
        }
    }
}

void IPPortSBUSCommandDlg::comboChanged(int column, int)
{
    const int row = editedRow();
    if (row < 0)
        return;
    const QString chosen = commandTableWidget->comboCurrentText(column);
    if (column == 2) {
        // The parameters keep their numbers; only their editors, and the
        // way the switch number reads, follow the type.
        commandTableWidget->commitCellEditor(row, 3);
        commandTableWidget->commitCellEditor(row, 4);
        const int number = cellNumber(cellText(row, 3));
        setCellText(row, 3, chosen == universalSwitch ? QStringLiteral("%1(Switch NO.)").arg(number)
                                                      : QString::number(number));
        openParameterEditors(row);
    }
}

// What the user picked (the item shown too) goes to the other rows.
void IPPortSBUSCommandDlg::comboPicked(int column, int)
{
    const int row = editedRow();
    if (row < 0)
        return;
    const QString chosen = commandTableWidget->comboCurrentText(column);
    if (column == 2 && checkBoxSyncType->isChecked()) {
        for (int other = 0; other < commandTableWidget->rowCount(); ++other) {
            if (other != row) {
                setCellText(other, 2, chosen);
                commandTableWidget->setCellEdited(other, 2, true);
            }
        }
    } else if (column == 4 && checkBoxSyncPrm2->isChecked()) {
        copyToSameType(4, chosen);
    }
}

// A parameter typed goes to the rows of its type (Prm2 is typed where it is
// a number, picked where it is a switch status).
void IPPortSBUSCommandDlg::textEdited(int column, const QString &value)
{
    if ((column == 3 && checkBoxSyncPrm1->isChecked()) || (column == 4 && checkBoxSyncPrm2->isChecked()))
        copyToSameType(column, value);
}

// --- comments -------------------------------------------------------------

IPPortCommentDlg::IPPortCommentDlg(QWidget *parent)
    : GatewayRowDialog("IPPortCommentDlg", QCoreApplication::translate("IPPortCommentDlg", "Comment"),
                       {QStringLiteral("NO."), QStringLiteral("Comment")}, parent)
{
    rowNoun = "Comment";
    modifyBox->setTitle(QCoreApplication::translate(context, "Modify Comment"));
    setColumnWidths({150});
}

QByteArray IPPortCommentDlg::rowContent(int row)
{
    static const Field comment = Field::text(1, 20);
    QByteArray record(21, '\0');
    record[0] = char(rowIndex(row));
    // Left alone, the comment goes back as read; touched, as the code of what
    // its cell holds, also a text typed back to what the read showed.
    const QByteArray first = readRecord(row, 1);
    if (!cellChanged(row, 1) && first.size() == record.size() && first.at(0) == record.at(0))
        return first;
    comment.encode(record, cellText(row, 1));
    return record;
}

void IPPortCommentDlg::openRowEditors(int row)
{
    describeText(commandTableWidget, 1, 20, false);
    commandTableWidget->createCellEditor(row, 1, MultiListCtrl::LineEditEditor);
}
