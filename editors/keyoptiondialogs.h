#pragma once

#include "dialogread.h"
#include "tabledialogframe.h"

#include <QStringList>
#include <QVector>

class QCheckBox;

// The per-key dialogs that panel, light, mood and IR-receiver pages open over
// their key table (column 0 the key number): declarations on the table frame.

// The names of the keys, one write per renamed key. The opener names the
// write, the key byte's base and whether the reply's status is looked at.
class EditCommentDlg : public TableDialogFrame
{
    Q_OBJECT

public:
    explicit EditCommentDlg(QWidget *parent = nullptr);

    QTableWidget *keyTable = nullptr;   // column 1 the comment; not owned
    int keyIndexBase = 0;               // added to the key number, low 8 bits sent
    quint16 writeOpcode = 0xE006;
    bool checkReplyStatus = true;

    void initDevice();
    bool isModified() const { return isChanged(); }

    static constexpr int commentBytes = 20;
    // Where an opener keeps a key's comment as the device holds it, on the
    // comment cell of keyTable: the bytes that cell's text was read from.
    static constexpr int heldCommentRole = Qt::UserRole + 0x2E3;

protected:
    void openRowEditors(int row) override;
    QByteArray rowContent(int row) override;
    void rowSaved(int row) override;

private:
    // The bytes the opener holds of the row's comment (as read, or as last
    // saved; empty: none).
    QByteArray heldComment(int row) const;
};

// Dimming status, dimming value and LED status of each shown key: the LED
// list and the dimming list are read and written whole, each written list
// being the device's own, read again, with the shown keys' bytes in place.
class EditDimmingAndLedDlg : public TableDialogFrame
{
    Q_OBJECT

public:
    explicit EditDimmingAndLedDlg(QWidget *parent = nullptr);

    QTableWidget *keyTable = nullptr;   // one row per key; not owned
    int keyIndexBase = 0;               // key position of keyTable's first row

    void initDevice();
    void refresh() override;
    void run() override;
    void clearTable();
    bool isModified() const { return isChanged(); }
    QCheckBox *syncBox(int column) const { return syncBoxes.value(column - 1); }

protected:
    void openRowEditors(int row) override;
    void comboPicked(int column, int index) override;
    QByteArray rowContent(int row) override;
    void saveOwn(const QVector<QByteArray> &rows) override;
    bool tableRead() const override { return !readBytes.isEmpty(); }

private:
    enum { readJob = 1, writeJob = 2 };
    // One of the two lists: its read, its write and their words.
    struct KeyList
    {
        quint16 readCode;
        QString readTimeout;
        QString readFailed;
        QString saveTimeout;
        QString saveFailed;
    };
    static const KeyList ledList;
    static const KeyList dimmingList;
    // Per row as read: the LED byte, then the dimming byte.
    QByteArray readBytes;

    QStringList choices(int column) const;
    // The list as the device holds it, or empty after a failure (said).
    bool readList(const KeyList &list, int keys, QByteArray &bytes);
    void readStatus();

    QVector<QCheckBox *> syncBoxes;
    QStringList keyNumbers;   // taken from keyTable on the GUI thread
    // Both lists read whole: the sync ticks take input only then.
    DialogRead listsRead;
};
