#pragma once

#include "devicecontext.h"
#include "mydialog.h"

#include <QMainWindow>

class QPushButton;
class QTabWidget;

// "IR Learner": the window on one IR code library. Library mode (opened by
// the IR Emitter page) works on the emitter library, learner mode (the Auto
// IR Emitter pages) on the learner library and the COM-port learner. Every
// change of tab and the close stop any running job first; the close tells
// the opener to reload its library devices.
class IREmitterMainPlatform : public QMainWindow, public DeviceContext
{
    Q_OBJECT

public:
    explicit IREmitterMainPlatform(QWidget *parent = nullptr);
    ~IREmitterMainPlatform() override;

    void buildPages();
    void addPage(QWidget *page, const QString &title);
    void activatePage(int index);
    QTabWidget *tabs() const { return tabWidget; }

    bool learnerMode = false;

    // The window an IR emitter page opens on "Learn IR": its device, on the
    // library of the mode, application-modal and deleted on close. The opener
    // connects updateStatus, then calls buildPages and shows it.
    static IREmitterMainPlatform *create(MyDialog *opener, bool learner);

public slots:
    void currentChanged(int index);

signals:
    void updateStatus();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void stopPageJobs();

    bool pagesBuilt = false;
    QTabWidget *tabWidget;
};

// "Data Backup And Restore": opens the backup and restore dialogs on the
// window's library.
class IREmitterPage3 : public MyDialog
{
    Q_OBJECT

public:
    explicit IREmitterPage3(QWidget *parent = nullptr);

    int libraryVersion = 0;
    QPushButton *pushButtonBackup;
    QPushButton *pushButtonRestore;

public slots:
    void pushButtonBackup_clicked();
    void pushButtonRestore_clicked();
};
