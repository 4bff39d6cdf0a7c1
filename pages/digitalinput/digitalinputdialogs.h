#pragma once

#include "dialogread.h"
#include "digitalinputpage.h"
#include "heldvalue.h"
#include "mydialog.h"
#include "tabledialogframe.h"

#include <QHostAddress>
#include <QTimer>
#include <QVector>

class QCheckBox;
class ThreadCheckBox;
class ThreadTextEdit;

// The edit dialogs of the digital input page: one frame over the page's input
// table (inputTable), which differ in the rows they take, the column edited
// and how the save is written. Comment and delay write each changed contact
// and put the saved text into the page's table; mode and type write all
// inputs at once and set saved, on which the page reads itself again.
class DigitalInputEditDlg : public TableDialogFrame
{
    Q_OBJECT

public:
    ThreadTableWidget *inputTable = nullptr;
    bool saved = false;
    void initDevice();

protected:
    enum class Kind { Comment, Delay, Mode, Type };

    DigitalInputEditDlg(Kind kind, const char *context, const char *title, QWidget *parent);

    void openRowEditors(int row) override;
    void comboPicked(int column, int index) override;
    void timeEdited(int column, const QString &value) override;
    QByteArray rowContent(int row) override;
    void saveOwn(const QVector<QByteArray> &rows) override;
    void nothingSent();

    Kind kind;
    QCheckBox *syncBox = nullptr;
    QVector<int> pageRows;   // the page row of each dialog row
    QStringList typeItems;
    // What the device holds, for the values the user does not change: every
    // input's mode byte (the dialog's rows and the mechanical switches), and
    // each row's type byte (-1 where none was read). A good save makes what
    // it wrote the held bytes.
    QByteArray heldModes;
    QVector<int> heldTypes;

public:
    DigitalInputPage::DelayFormat format = DigitalInputPage::DelayFormat::MinutesSeconds;
    int inputCount = 0;
};

class DigitalInputCommentDlg : public DigitalInputEditDlg
{
    Q_OBJECT
public:
    explicit DigitalInputCommentDlg(QWidget *parent = nullptr);
};

class DigitalInputDelayDlg : public DigitalInputEditDlg
{
    Q_OBJECT
public:
    explicit DigitalInputDelayDlg(QWidget *parent = nullptr);
};

class DigitalInputModeDlg : public DigitalInputEditDlg
{
    Q_OBJECT
public:
    explicit DigitalInputModeDlg(QWidget *parent = nullptr);
};

class DigitalInputTypeDlg : public DigitalInputEditDlg
{
    Q_OBJECT
public:
    explicit DigitalInputTypeDlg(QWidget *parent = nullptr);
};

// Which inputs are enabled: read (0x0128), written (0x012A, then 0x015A).
class DigitalInputEnableDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit DigitalInputEnableDlg(QWidget *parent = nullptr);
    ~DigitalInputEnableDlg() override;

    int inputCount = 0;
    ThreadCheckBox *boxes[22];

    void initDevice();
    void run() override;
    void refresh() override;

public slots:
    void pushButtonOk_clicked();

private:
    QByteArray flags;   // taken when Save starts
    // GUI thread: each box's flag as last read or saved. A box left as it
    // goes back with its byte, also a non-zero one other than 1.
    HeldValue held[22];
    QVector<quint64> serialsAtSave;
    // The boxes show it: no tick before the flags came whole, and no Save
    // over flags never read.
    DialogRead enableRead;
};

// The live state of every dry contact, polled every 2000 ms.
class DigitalInputStatusDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit DigitalInputStatusDlg(QWidget *parent = nullptr);

    int inputCount = 0;
    ThreadTextEdit *statusView;

    void startPolling();
    // The text a status reply gives; empty when the datagram is not one of ours.
    QString statusText(const QByteArray &datagram) const;

public slots:
    void getStatus();
    void dataIsComming(QByteArray recv_data, QHostAddress addr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QTimer pollTimer;
};
