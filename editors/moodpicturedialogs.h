#pragma once

#include "mydialog.h"

#include <QStringList>
#include <QVector>

class MoodPictureGrid;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The mood-key picture dialogs of the second panel family: which key's
// picture stands in which cell, arranged by dragging in the picture grid and
// saved as one byte per cell (picture group 2).
class MoodPictureDialog : public MyDialog
{
    Q_OBJECT

public:
    QStringList pictureList;   // cell order; the saved one after success
    QStringList nameList;      // comment of key N at N - 13
    int keyOffset = 0;
    bool saved = false;

    bool isModified() const { return changed; }
    MoodPictureGrid *grid() const { return pictureCtrl; }
    void run() override;

public slots:
    void pushButtonOk_clicked();
    void dataChanged() { changed = true; }

protected:
    MoodPictureDialog(const QString &objectName, MoodPictureGrid *ctrl, QWidget *parent);
    void showDevice();
    void closeEvent(QCloseEvent *event) override;
    bool closeKeptForChanges() override;
    // Before the pictures: false when the save must end (said).
    virtual bool saveBefore() { return true; }
    // Taken on the GUI thread when Save is pressed.
    virtual void takeInputs() {}
    bool send(quint16 code, const QByteArray &content, int echoLength, const QString &timeout,
              const QString &failed);

    QGridLayout *layout;
    QGridLayout *generalGrid;
    MoodPictureGrid *pictureCtrl;
    bool changed = false;

private:
    QStringList takenPictures;
    QVector<QLabel *> deviceValues;   // subnet, device, model, comment
};

// 18 mood keys, 13 to 30; where the device supports it, the panel labels
// them with pictures or with their comments, and the comments are edited
// from here.
class EditOrvelMoodPictureDlg : public MoodPictureDialog
{
    Q_OBJECT

public:
    explicit EditOrvelMoodPictureDlg(QWidget *parent = nullptr);

    QTableWidget *keyTable = nullptr;   // the opener's keys of its mood page; not owned
    bool pictureTypeSupported = true;
    int pictureType = 2;                // 1 comments, 2 pictures

    void initDevice();
    QRadioButton *commentButton() const { return radioButtonComment; }
    QPushButton *editCommentsButton() const { return pushButtonComment; }

public slots:
    void radioButtonPictureType_clicked();
    void pushButtonComment_clicked();

protected:
    bool saveBefore() override;
    void takeInputs() override;

private:
    void showPictureType();

    QRadioButton *radioButtonPicture;
    QRadioButton *radioButtonComment;
    QPushButton *pushButtonComment;
    bool commentsTaken = false;
};

// Opens "Modify Comment" over keyTable, whose first row is the key after
// keyOffset; when it saved, each row's comment goes into comments, which
// holds the mood keys' comments from key 13. True when it saved.
bool editMoodKeyComments(MyDialog &opener, QTableWidget *keyTable, int keyOffset, QStringList &comments);

// The newer panel: 12 mood pictures on four pages of three, no picture type.
class EditOrvelMoodPictureNewDlg : public MoodPictureDialog
{
    Q_OBJECT

public:
    explicit EditOrvelMoodPictureNewDlg(QWidget *parent = nullptr);

    void initDevice();
};
