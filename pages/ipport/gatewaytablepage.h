#pragma once

#include "ipportoperations.h"
#include "masterdetailpage.h"

class EditFunctionDlg;
class GatewayRowDialog;
class IPPortCommentDlg;
class IPPortSBUSRSCommandDlg;
class QLabel;
class QPushButton;
class QTableWidgetItem;
class ThreadLabel;

// The translation tables of an IP-port gateway's serial port, in either
// direction: a master table (serial commands, or bus commands) read over a
// range of numbers with each row's comment, and the detail table of the
// current master row (its bus commands, or the serial strings it sends),
// read over a range of its own. The page only reads; three dialogs write:
// the comments, the master rows, and the detail rows of detailOwner, the
// master row the detail table was read for.
//
// Numbers are shown from 1; on the wire device type 1201 counts from 1 and
// keeps 99 master rows with 20 detail rows each, the others count from 0
// and keep 32 with 8.
class GatewayTablePage : public MasterDetailPage
{
    Q_OBJECT

public:
    enum class Direction { SerialToBus, BusToSerial };

    ThreadLabel *currentMasterLabel;
    // "Current Format:" of the master row, or the current detail row's NO.
    ThreadLabel *secondStatusLabel;
    QPushButton *commentButton;
    QPushButton *masterEditButton;
    QPushButton *detailEditButton;

    // What the edit buttons hand their dialogs before exec().
    void prepareCommentDialog(IPPortCommentDlg &dialog);
    void prepareMasterDialog(GatewayRowDialog &dialog);
    void prepareBusCommandDialog(EditFunctionDlg &dialog);
    void prepareSerialDialog(IPPortSBUSRSCommandDlg &dialog);

public slots:
    void setDlgChanged() {}
    void masterTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void detailTableWidgetItemClicked(QTableWidgetItem *item);
    void detailTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonComment_clicked();
    void pushButtonMaster_clicked();
    void pushButtonDetail_clicked();

protected:
    struct Config
    {
        const char *className;
        Direction direction;
        const char *port;   // "RS232" or "RS485"
        IPPortOps::TableCodes codes;
    };

    GatewayTablePage(const Config &config, QWidget *parent);

    void clearFields() override;
    void beforeRead() override;
    bool readMasterRows(const Range &range) override;
    bool readDetailRows(int row, const Range &range) override;
    void showCurrent(int row) override;

private:
    bool serialMaster() const { return config.direction == Direction::SerialToBus; }
    // A master row's cells after its number and comment (worker thread).
    bool decodeMaster(const QByteArray &content, QStringList *cells, QByteArray *raw) const;
    // The wire index of the detail table's master row.
    int ownerKey() const;

    Config config;
    BusOperation masterRead;
    BusOperation commentRead;
    BusOperation detailRead;
    QLabel *masterRangeLabel;
    QLabel *detailRangeLabel;
    int currentDetail = -1;
};

// The four tabs: serial-to-bus and bus-to-serial of each port.
class IPPortRS232ToSBUSDlg : public GatewayTablePage
{
    Q_OBJECT
public:
    explicit IPPortRS232ToSBUSDlg(QWidget *parent = nullptr);
};

class IPPortRS485ToSBUSDlg : public GatewayTablePage
{
    Q_OBJECT
public:
    explicit IPPortRS485ToSBUSDlg(QWidget *parent = nullptr);
};

class IPPortSBUSToRS232Dlg : public GatewayTablePage
{
    Q_OBJECT
public:
    explicit IPPortSBUSToRS232Dlg(QWidget *parent = nullptr);
};

class IPPortSBUSToRS485Dlg : public GatewayTablePage
{
    Q_OBJECT
public:
    explicit IPPortSBUSToRS485Dlg(QWidget *parent = nullptr);
};
