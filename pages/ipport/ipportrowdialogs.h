#pragma once

#include "field.h"
#include "serialstring.h"
#include "tabledialogframe.h"

class QCheckBox;

// The row editors of the IP-port gateway's translation tables and their
// comment dialog, each a declaration on the table frame: the opener hands
// over its table, the write and (for a detail table) the key of the master
// row the table belongs to; every changed row is written on its own, and the
// reply must name the row's key.

// What the three row editors and the comment dialog share: the opener's
// write, the index a row's NO. goes out as, and the loading.
class GatewayRowDialog : public TableDialogFrame
{
    Q_OBJECT

public:
    quint16 operationCode = 0;

    // Fills the dialog from the device and the opener's table (once, before exec()).
    void loadRows();

protected:
    GatewayRowDialog(const char *context, const QString &title, const QStringList &headers, QWidget *parent);

    // The index the row's NO. goes out as on this device type.
    int rowIndex(int row) const;
    // The record the opener's cell keeps as read (a comment's cell).
    QByteArray readRecord(int row, int column) const;
    QString sourceText(int row, int column) const;
    // What loadRows adds to "General" after the device.
    virtual void addOwnRows() {}
    // The words of a failed row: "Command" or "Comment".
    const char *rowNoun = "Command";
};

// The serial-string rows: a leading combo (enable or delay), the format,
// the string and its ending, with the three "Synchronously Modify" boxes.
class SerialStringRowsDlg : public GatewayRowDialog
{
    Q_OBJECT

public:
    QCheckBox *checkBoxSyncFirst;
    QCheckBox *checkBoxSyncFormat;
    QCheckBox *checkBoxSyncString;

protected:
    struct Columns
    {
        int first;
        int format;
        int string;
        int ending;
    };

    SerialStringRowsDlg(const char *context, const QStringList &headers, const Columns &columns,
                        const QString &firstSyncText, QWidget *parent);

    virtual const SerialString::Layout &layout() const = 0;
    virtual QStringList firstItems() const = 0;
    // The keys that lead the row's record.
    virtual QByteArray keysOf(int row) const = 0;
    // The row's record; empty when its string does not fit with its ending.
    QByteArray encodeRow(int row) const;

    QByteArray rowContent(int row) override { return encodeRow(row); }
    QString rowRefusal(int row) override;
    void openRowEditors(int row) override;
    void comboChanged(int column, int index) override;
    void comboPicked(int column, int index) override;
    void textEdited(int column, const QString &value) override;

    Columns columns;

private:
    void openStringEditors(int row);
    // The row's string as read when its format is the one read, else empty.
    void resetString(int row, const QString &format);
};

// The serial commands of a serial-to-bus table: enable, format, string, ending.
class IPPortRSCommandDlg : public SerialStringRowsDlg
{
    Q_OBJECT

public:
    explicit IPPortRSCommandDlg(QWidget *parent = nullptr);

protected:
    const SerialString::Layout &layout() const override;
    QStringList firstItems() const override;
    QByteArray keysOf(int row) const override;
};

// The serial strings one bus command (the key) sends: delay, format, string, ending.
class IPPortSBUSRSCommandDlg : public SerialStringRowsDlg
{
    Q_OBJECT

public:
    explicit IPPortSBUSRSCommandDlg(QWidget *parent = nullptr);

    // The bus command's index on the wire.
    int keyIndex = 0;

protected:
    void addOwnRows() override;
    const SerialString::Layout &layout() const override;
    QStringList firstItems() const override;
    QByteArray keysOf(int row) const override;
};

// The bus command a bus-to-serial master row holds, after its index.
namespace SwitchCommand {
inline const Field kind = Field::u8(1);
inline const Field number = Field::u8(2);
inline const Field status = Field::u8(3);
constexpr int universalSwitch = 0x58;
} // namespace SwitchCommand

// The bus commands of a bus-to-serial table: a universal switch and its status.
class IPPortSBUSCommandDlg : public GatewayRowDialog
{
    Q_OBJECT

public:
    explicit IPPortSBUSCommandDlg(QWidget *parent = nullptr);

    // A bus command's kind, switch number and status as the table shows
    // them, from its record (index, kind, number, status).
    static QStringList commandTexts(const QByteArray &record);

    QCheckBox *checkBoxSyncType;
    QCheckBox *checkBoxSyncPrm1;
    QCheckBox *checkBoxSyncPrm2;

protected:
    QByteArray rowContent(int row) override;
    QStringList savedTexts(const QStringList &texts, const QByteArray &record) const override;
    void openRowEditors(int row) override;
    void comboChanged(int column, int index) override;
    void comboPicked(int column, int index) override;
    void textEdited(int column, const QString &value) override;

private:
    void openParameterEditors(int row);
    void copyToSameType(int column, const QString &text);
};

// The comments of a translation table's rows: 20 bytes each.
class IPPortCommentDlg : public GatewayRowDialog
{
    Q_OBJECT

public:
    explicit IPPortCommentDlg(QWidget *parent = nullptr);

protected:
    QByteArray rowContent(int row) override;
    void openRowEditors(int row) override;
};
