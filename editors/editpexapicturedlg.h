#pragma once

#include "tabledialogframe.h"

#include <QStringList>

// The On and Off icons of a panel's keys: a picture cell is double-clicked
// to pick another in the gallery, and all shown keys' numbers are saved in
// one packet whose shape the picture group gives.
class EditPexaPictureDlg : public TableDialogFrame
{
    Q_OBJECT

public:
    explicit EditPexaPictureDlg(QWidget *parent = nullptr)
        : EditPexaPictureDlg("EditPexaPictureDlg", false, parent)
    {
    }

    QTableWidget *keyTable = nullptr;   // column 0 key number, 1 comment; not owned
    QStringList pictureList;            // names as handed over; the saved ones after success
    int pictureGroup = 0;
    int pageIndex = 0;                  // group 4
    int keysPerPage = 0;                // group 4

    enum { columnOn = 2, columnOff = 3 };

    void initDevice();
    bool isModified() const { return isChanged(); }
    // A picture chosen in the gallery for a cell: shown, and a change.
    void pickPicture(int row, int column, const QString &name);

public slots:
    void cellDoubleClicked(int row, int column);

protected:
    // What differs in the second panel family: its picture set, plain cells,
    // and key pages of three keys within one list of every key's pictures.
    EditPexaPictureDlg(const char *objectName, bool panelFamily, QWidget *parent);
    // k of row r on key page p: the key's place in the picture list.
    int keyIndex(int row) const { return panelFamily ? 3 * (pictureGroup - 1) + row : row; }

    void openRowEditors(int row) override { Q_UNUSED(row) }
    QByteArray rowContent(int row) override;
    void saveOwn(const QVector<QByteArray> &rows) override;

private:
    void setPicture(int row, int column, const QString &name);
    void addRow(const QString &key, const QString &comment, const QString &on, const QString &off);
    QString keyText(int row, int column) const;
    // The list the save sends and keeps: the rows' names put in place.
    QStringList savedList(const QVector<QByteArray> &rows) const;

    bool panelFamily = false;
};

class EditOrvelPictureDlg : public EditPexaPictureDlg
{
    Q_OBJECT

public:
    explicit EditOrvelPictureDlg(QWidget *parent = nullptr)
        : EditPexaPictureDlg("EditOrvelPictureDlg", true, parent)
    {
    }
};
