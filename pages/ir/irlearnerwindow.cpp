#include "irlearnerwindow.h"

#include "irlearnerdialogs.h"
#include "irlearnerlibrarypages.h"
#include "irlearningpage.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QPushButton>

IREmitterMainPlatform::IREmitterMainPlatform(QWidget *parent)
    : PageTabsWindow("IREmitterMainPlatform", parent)
{
    setWindowTitle(tr("IR Learner"));
}

IREmitterMainPlatform *IREmitterMainPlatform::create(MyDialog *opener, bool learner)
{
    auto *window = new IREmitterMainPlatform(opener);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    opener->handDeviceTo(*window);
    window->learnerMode = learner;
    return window;
}

void IREmitterMainPlatform::buildPages()
{
    removePages();
    if (learnerMode) {
        addPage(new IREmitterPage1(this), tr("IR Learner"));
        addPage(new IREmitterPage2(this), tr("Infrared Tried Code"));
    } else {
        addPage(new IREmitterPage0(this), tr("Infrared Tried Code"));
    }
    auto *backup = new IREmitterPage3(this);
    backup->libraryVersion = learnerMode ? 1 : 0;
    addPage(backup, tr("Data Backup And Restore"));
    pagesAdded();
}

// ---------------------------------------------------------------- backup tab

IREmitterPage3::IREmitterPage3(QWidget *parent)
    : MyDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IREmitterPage3"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));
    auto *grid = new QGridLayout(this);
    pushButtonBackup = new QPushButton(tr("Data Backup"), this);
    pushButtonRestore = new QPushButton(tr("Data Restore"), this);
    grid->addWidget(pushButtonBackup, 0, 0);
    grid->addWidget(pushButtonRestore, 1, 0);
    grid->setRowStretch(2, 1);
    connect(pushButtonBackup, &QPushButton::clicked, this, &IREmitterPage3::pushButtonBackup_clicked);
    connect(pushButtonRestore, &QPushButton::clicked, this, &IREmitterPage3::pushButtonRestore_clicked);
}

void IREmitterPage3::pushButtonBackup_clicked()
{
    IREmitterDataBackupDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    dialog.libraryVersion = libraryVersion;
    dialog.loadDevices();
    UserPrompt::exec(dialog);
}

void IREmitterPage3::pushButtonRestore_clicked()
{
    IREmitterDataRestoreDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    dialog.libraryVersion = libraryVersion;
    UserPrompt::exec(dialog);
}
