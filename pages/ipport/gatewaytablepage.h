#pragma once

#include "devicepage.h"
#include "ipportoperations.h"

#include <QVector>

#include <atomic>

class EditFunctionDlg;
class GatewayRowDialog;
class IPPortCommentDlg;
class IPPortSBUSRSCommandDlg;
class QLabel;
class QPushButton;
class QTableWidgetItem;
class ThreadLabel;
class ThreadLineEdit;
class ThreadTableWidget;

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
class GatewayTablePage : public DevicePage
{
    Q_OBJECT

public:
    enum class Direction { SerialToBus, BusToSerial };

    int masterLimit() const { return masterMax; }
    int detailLimit() const { return detailMax; }
    int currentRow() const { return current; }
    // The master row whose detail rows the detail table shows (-1: none).
    int detailOwner() const { return owner; }

    ThreadTableWidget *masterTable;
    ThreadTableWidget *detailTable;
    ThreadLineEdit *masterFrom;
    ThreadLineEdit *masterTo;
    ThreadLineEdit *detailFrom;
    ThreadLineEdit *detailTo;
    ThreadLabel *currentMasterLabel;
    // "Current Format:" of the master row, or the current detail row's NO.
    ThreadLabel *secondStatusLabel;
    QPushButton *readMasterButton;
    QPushButton *readDetailButton;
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
    void textChanged(QString text);
    void editingFinished();
    void pushButtonReadMaster_clicked();
    void pushButtonReadDetail_clicked();
    void masterTableWidgetItemClicked(QTableWidgetItem *item);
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
    void captureInputs(int job) override;
    void setBusy(bool busy) override;

private:
    struct Range
    {
        int from = 1;
        int to = 0;
    };

    bool serialMaster() const { return config.direction == Direction::SerialToBus; }
    bool readMasterRows();
    bool readDetailRows(int row);
    // The row of the master table as the job saw it decoded (worker thread).
    bool decodeMaster(const QByteArray &content, QStringList *cells) const;
    bool editorsMayOpen();
    QString masterText(int row, int column) const;
    // The wire index of the detail table's master row.
    int ownerKey() const;
    void showCurrent(int row);
    // A master row clicked while a job ran is read once it has ended.
    void followCurrentRow();

    Config config;
    BusOperation masterRead;
    BusOperation commentRead;
    BusOperation detailRead;
    QLabel *masterRangeLabel;
    QLabel *detailRangeLabel;
    int masterMax = 32;
    int detailMax = 8;
    std::atomic<int> current{-1};
    std::atomic<int> owner{-1};
    int currentDetail = -1;
    bool clickedDuringJob = false;
    // Taken on the GUI thread when a job starts.
    Range masterRange;
    Range detailRange;
    int jobRow = -1;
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
