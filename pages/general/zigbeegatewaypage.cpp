#include "zigbeegatewaypage.h"

#include "editregistrationplatformdlg.h"
#include "homepagebox.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

constexpr int zigbeeWifiGateway = 0x80AF;

} // namespace

bool GeneralTemplate57::hasWanPort(const DeviceState &device)
{
    return Gates::firmwareAtLeastFor({zigbeeWifiGateway}, 1.01f)(device);
}

bool GeneralTemplate57::hasRegistrationPlatform(const DeviceState &device)
{
    return Gates::firmwareAtLeastFor({zigbeeWifiGateway}, 1.33f)(device);
}

ZigbeeWifiGatewayPage::ZigbeeWifiGatewayPage(QWidget *parent, NetworkInterface::Jobs jobs,
                                             NetworkInterface::LanForm form, Gate wanPort)
    : ServerGeneralPage(parent)
{
    markAddressSave();
    addHomepageBox(HomepageRows::security());
    // Always the access-style server form.
    addNetworkInterface([](const DeviceState &) { return true; }, jobs, RightColumn, form, std::move(wanPort));
}

// ---- GeneralTemplate57

GeneralTemplate57::GeneralTemplate57(QWidget *parent)
    : ZigbeeWifiGatewayPage(parent, {4, 5, 6, 7}, NetworkInterface::LanForm::OneRecord, hasWanPort)
{
    setObjectName(QStringLiteral("GeneralTemplate57"));
    NetworkInterface *column = network;
    registration = new ThreadGroupBox(tr("Registration Platform"), column->widget());
    auto *grid = new QGridLayout(registration);
    grid->addWidget(NetworkInterface::redNotice(
                        tr("Need to start in server mode.You need to press the PRG button on the module for 5~7 "
                           "seconds to allow the new registration setting to be saved by the software.To register "
                           "an account,you need to provide a registration code,which can be obtained in the network "
                           "settings."),
                        registration),
                    0, 0);
    auto *registerButton = new QPushButton(tr("Register"), registration);
    registerButton->setStyleSheet(QStringLiteral("QPushButton{background-color: #ffa500; color: black;}"));
    grid->addWidget(registerButton, 0, 1, Qt::AlignRight);
    grid->setRowStretch(1, 1);
    // Below the WAN group, above the column's stretch.
    auto *columnLayout = static_cast<QBoxLayout *>(column->widget()->layout());
    columnLayout->insertWidget(columnLayout->count() - 1, registration);
    connect(registerButton, &QPushButton::clicked, this, &GeneralTemplate57::pushButtonNetworkInterfaceRegister_clicked);
    connect(this, &MyDialog::dlgChanged, registration,
            [this] { registration->QGroupBox::setVisible(hasRegistrationPlatform(deviceState())); });
}

void GeneralTemplate57::pushButtonNetworkInterfaceRegister_clicked()
{
    const ServerBlock::Reach reach = network->serverBlock()->reach();
    const DeviceState device = deviceState();
    const EditRegistrationPlatformDlg::Opening opening = EditRegistrationPlatformDlg::opening(
        device.type, device.version, macBlock().isRead(), reach.byStaticIp, reach.server, reach.domain);
    if (!opening.refusal.isEmpty())
        emit signalsMessage(opening.refusal, InfoFailure);
    if (!opening.opens)
        return;
    EditRegistrationPlatformDlg dialog(this);
    handDeviceTo(dialog);
    dialog.macAddress = macBlock().record();
    dialog.serverHost = opening.host;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

// ---- GeneralTemplate80

GeneralTemplate80::GeneralTemplate80(QWidget *parent)
    : ZigbeeWifiGatewayPage(parent, {4, 5, 0, 6}, NetworkInterface::LanForm::None)
{
    setObjectName(QStringLiteral("GeneralTemplate80"));
}
