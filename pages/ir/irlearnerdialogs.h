#pragma once

#include "mydialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidgetItem;
class ThreadLineEdit;
class ThreadTableWidget;

// The dialogs of the IR Learner window. They work on one IR code library of
// the working database (libraryVersion, set by the opener) in the GUI thread
// and send nothing on the bus.

// "Device Setup": adds, renames and deletes the library's devices (a device
// goes with its codes).
class IREmitterDeviceSetupDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit IREmitterDeviceSetupDlg(QWidget *parent = nullptr);

    void loadDevices();

    int libraryVersion = 0;
    ThreadTableWidget *irEmitterDeviceTableWidget;
    ThreadLineEdit *lineEditComment;
    QPushButton *pushButtonAdd;
    QPushButton *pushButtonModify;
    QPushButton *pushButtonDelete;
    QPushButton *pushButtonExit;

public slots:
    void irEmitterDeviceTableWidgetItemClicked(QTableWidgetItem *item);
    void pushButtonAdd_clicked();
    void pushButtonModify_clicked();
    void pushButtonDelete_clicked();

private:
    int selectedRow() const;
};

// "Code Comment": gives one code of a library device a new name; accepted
// once the code has it.
class IREmitterCodeCommentDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit IREmitterCodeCommentDlg(QWidget *parent = nullptr);

    void loadFields();

    QString deviceItem;
    QString codeItem;
    int libraryVersion = 0;
    QLabel *labelDevice;
    ThreadLineEdit *lineEditComment;
    QPushButton *pushButtonOk;
    QPushButton *pushButtonExit;

public slots:
    void pushButtonOk_clicked();
};

// The frame of the backup and restore dialogs: a ticked list of devices,
// "Select All", the file's path and the dialog's two buttons.
class IrLibraryFileDlg : public MyDialog
{
    Q_OBJECT

public:
    int libraryVersion = 0;
    ThreadTableWidget *irEmitterDeviceTableWidget;
    QCheckBox *checkBoxSelectAll;
    QLabel *labelFilePath;
    QPushButton *pushButtonExit;

public slots:
    void irEmitterDeviceTableWidgetItemClicked(QTableWidgetItem *item);
    void checkBoxSelectAll_toggled(bool checked);

protected:
    IrLibraryFileDlg(const char *className, const QString &title, const QString &groupTitle,
                     const QString &pathCaption, QWidget *parent);

    // Unticked rows, one per name.
    void setDevices(const QStringList &names);
    // The ticked names, top to bottom.
    QStringList tickedDevices() const;
    // The messages before the file is touched; false after one.
    bool readyFor(const QString &noneTickedText);

    QPushButton *pushButtonFile;
    QPushButton *pushButtonAction;
};

// "Data Backup": the ticked devices with their codes into a new file.
class IREmitterDataBackupDlg : public IrLibraryFileDlg
{
    Q_OBJECT

public:
    explicit IREmitterDataBackupDlg(QWidget *parent = nullptr);

    void loadDevices();

    QPushButton *pushButtonSaveAs;
    QPushButton *pushButtonBackup;

public slots:
    void pushButtonSaveAs_clicked();
    void pushButtonBackup_clicked();
};

// "Data Restore": the devices of a backup file, the ticked ones added to the
// library as new devices.
class IREmitterDataRestoreDlg : public IrLibraryFileDlg
{
    Q_OBJECT

public:
    explicit IREmitterDataRestoreDlg(QWidget *parent = nullptr);

    QPushButton *pushButtonBrowse;
    QPushButton *pushButtonRestore;

public slots:
    void pushButtonBrowse_clicked();
    void pushButtonRestore_clicked();

private:
    // Says which lines of a backup text cannot be read; false when all can.
    bool reportUnreadableLines(const QByteArray &text);
};
