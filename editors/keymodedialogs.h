#pragma once

#include "tabledialogframe.h"

#include <QStringList>
#include <QVector>

class QCheckBox;

// The mode dialogs of panel keys and remote keys, over the opener's key
// table (column 0 the key number, 1 the comment, 2 the mode text). The mode
// texts are the items of the mode table of the working database; a picked
// text it does not hold goes on the bus as 0 ("Invalid").
namespace KeyModes {
enum Kind { PanelKey = 1, SensorKey = 2 };
// The texts offered, in their order.
QStringList items(Kind kind);
// The code of a mode text, 0 for a text the table does not hold.
int code(Kind kind, const QString &text);
// The combination modes, whose keys may be linked.
bool isCombination(int code);
} // namespace KeyModes

// What the two mode dialogs share: a Mode column edited by a combo, and the
// pick copied to every other row while "Synchronously Modify Mode" is ticked.
// Only the keys the user picked a mode for (the one shown too, or that took a
// synchronous pick) are saved: another key may hold a code its text cannot
// stand for (a code without a mode row shows "Invalid"), so it goes back as
// the device holds it.
class ModeDialog : public TableDialogFrame
{
    Q_OBJECT

public:
    QTableWidget *keyTable = nullptr;   // the opener's keys; not owned

    void initDevice();
    bool isModified() const { return isChanged(); }
    QCheckBox *syncBox() const { return syncModeBox; }

    static constexpr int modeColumn = 2;

protected:
    ModeDialog(const char *context, KeyModes::Kind kind, QWidget *parent);

    // The modes this device is offered.
    virtual QStringList offeredModes() const { return KeyModes::items(kind); }
    void openRowEditors(int row) override;
    void comboPicked(int column, int index) override;
    bool rowLeftAsRead(int row) const override;
    QByteArray rowContent(int row) override;

    const KeyModes::Kind kind;

private:
    void pickMode(int row, const QString &mode);

    QCheckBox *syncModeBox;
    // Per row: whether the user picked a mode.
    QVector<bool> picked;
};

// The mode of each panel key: the device's mode block read, the listed keys'
// bytes put in place from the key offset on, the block written back whole.
class EditModeDlg : public ModeDialog
{
    Q_OBJECT

public:
    explicit EditModeDlg(QWidget *parent = nullptr);

    int keyOffset = 0;   // block position of keyTable's first row

    void initDevice();

protected:
    QStringList offeredModes() const override;
};

// The mode of each remote key of an IR receiver: one write per key whose
// mode changed, named by the key's number.
class EditSensorModeDlg : public ModeDialog
{
    Q_OBJECT

public:
    explicit EditSensorModeDlg(QWidget *parent = nullptr);

protected:
    QByteArray rowContent(int row) override;
};

// Linking on or off for each key in a combination mode: the linking block
// read when the dialog opens and again when it saves, the listed keys' bytes
// put in place from the key offset on. Nothing goes back to the opener.
class EditModeLinkingDlg : public TableDialogFrame
{
    Q_OBJECT

public:
    explicit EditModeLinkingDlg(QWidget *parent = nullptr);

    QTableWidget *keyTable = nullptr;   // the opener's keys; not owned
    int keyOffset = 0;                  // block position of keyTable's first row

    void initDevice();
    void refresh() override;
    void run() override;
    bool isModified() const { return isChanged(); }
    QCheckBox *syncBox() const { return syncStatusBox; }

    static constexpr int statusColumn = 3;

protected:
    void openRowEditors(int row) override;
    void comboPicked(int column, int index) override;
    // A key whose status the user did not set keeps its byte as read (a
    // key not in a combination mode, a status held as 2).
    bool rowLeftAsRead(int row) const override;
    bool tableRead() const override;
    QByteArray rowContent(int row) override;

private:
    enum { readJob = 1, writeJob = 2 };
    struct Key
    {
        QStringList texts;   // key number, comment, mode
        bool combination;
    };

    void readStatus();
    QStringList statuses() const;

    QCheckBox *syncStatusBox;
    QVector<Key> keys;   // taken from keyTable on the GUI thread
    // The statuses were read and are shown (GUI thread): a Save before is refused.
    bool statusRead = false;
};
