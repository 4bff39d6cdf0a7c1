#pragma once

#include "mydialog.h"
#include "pagetabswindow.h"

class QPushButton;

// "IR Learner": the window on one IR code library. Library mode (opened by
// the IR Emitter page) works on the emitter library, learner mode (the Auto
// IR Emitter pages) on the learner library and the COM-port learner. Every
// change of tab and the close stop any running job first; the close tells
// the opener to reload its library devices.
class IREmitterMainPlatform : public PageTabsWindow
{
    Q_OBJECT

public:
    explicit IREmitterMainPlatform(QWidget *parent = nullptr);

    // The window an IR emitter page opens on "Learn IR": its device, on the
    // library of the mode, application-modal and deleted on close. The opener
    // connects updateStatus, then calls buildPages and shows it.
    static IREmitterMainPlatform *create(MyDialog *opener, bool learner);

    void buildPages();
    void activatePage(int index) { refreshTab(index); }

    bool learnerMode = false;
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
