#include "pagesettingchangedeviceaddress.h"

#include "editorwidgets.h"
#include "addressedit.h"
#include "appconversion.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "formpieces.h"
#include "globals.h"
#include "projectpageregistry.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "queryhelpers.h"

#include <QGridLayout>
#include <QIcon>

PageSettingChangeDeviceAddress::PageSettingChangeDeviceAddress(const QString &pageId, const QString &pageName,
                                                               QWidget *parent)
    : ProjectDialog(pageId, pageName, parent)
{
    setObjectName(QStringLiteral("PageSettingChangeDeviceAddress"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));
    lineEditSubnetId = addressEdit();
    lineEditDeviceId = addressEdit();
    auto *save = saveButton();
    QGridLayout *inner = addressGrid(lineEditSubnetId, lineEditDeviceId);
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    grid->addWidget(save, 0, 0, Qt::AlignRight);
    grid->addLayout(inner, 1, 0);
    grid->setRowStretch(2, 1);
    connect(save, &QPushButton::clicked, this, &PageSettingChangeDeviceAddress::pushButtonSave_clicked);
    connect(&busSocket, qOverload<QString, QString>(&BroadcastSocket::signalsPageEnter), this,
            [this](QString, QString) { slotsPageEnter(); });
}

void PageSettingChangeDeviceAddress::slotsPageEnter()
{
    if (!isVisible())
        return;
    lineEditSubnetId->clear();
    lineEditDeviceId->clear();
    insertDefaultProjectNetworkRow();
    QString subnet;
    QString device;
    queryString(QStringLiteral("select project_subnet_id from tbl_project_network"), QStringLiteral("project_subnet_id"),
                subnet);
    queryString(QStringLiteral("select project_device_id from tbl_project_network"), QStringLiteral("project_device_id"),
                device);
    lineEditSubnetId->setText(subnet);
    lineEditDeviceId->setText(device);
}

void PageSettingChangeDeviceAddress::pushButtonSave_clicked()
{
    const QString subnet = lineEditSubnetId->text();
    const QString device = lineEditDeviceId->text();
    if (subnet.isEmpty() || device.isEmpty()) {
        emit busSocket.signalsInformation(tr("Please input the complete content"));
        return;
    }
    // 255 is everyone's address and 0 none: neither can be the app's own.
    for (const QString &id : {subnet, device}) {
        if (id.toInt() < 1 || id.toInt() > 254) {
            emit busSocket.signalsInformation(tr("The ID must be between 1 and 254!"));
            return;
        }
    }
    if (!workDatabase.execDML(QStringLiteral("update tbl_project_network set project_subnet_id=?, project_device_id=?"),
                              {subnet, device})) {
        emit busSocket.signalsInformation(tr("Failed to save!"));
        return;
    }
    emit busSocket.signalsInformation(tr("Change successfully"));
    emit busSocket.signalsPageIdChanged(ProjectPageRegistry::idText("Setting"), ProjectPageRegistry::shownName("Setting"),
                                        QString(), QString());
}
