#include "kezquarnet.h"

#include "aboutdlg.h"
#include "broadcastsocket.h"
#include "configiddlg.h"
#include "exceldlg.h"
#include "globals.h"
#include "mainplatform.h"
#include "manageaddressdlg.h"
#include "menubackupdlg.h"
#include "menurestoredlg.h"
#include "networkaddress.h"
#include "networkconfigdlg.h"
#include "queryhelpers.h"
#include "searchdlg.h"
#include "settings.h"
#include "sorttablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"
#include "zigbeegatewaydlg.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QToolBar>

#include <cstdlib>
#include <ctime>

namespace {

// The maker's web address, the second line of the version text.
const char *const makerWebAddress = "www.kez.example";

const char *const titleFormat = "Kez Configuration Software(%s)";

} // namespace

KezQuarnet::KezQuarnet(QWidget *parent)
    : MyMainWindow(parent)
    , calendarClock([] { return qint32(std::time(nullptr)); })
{
    setupUi();
    projectWindow = nullptr;

    createMenus();
    createToolBar();
    createStatusBar();
    createDeviceTable();

    QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    queryString(QStringLiteral("select date from tbl_version"), QStringLiteral("date"), date);
    const QString versionText = QString::asprintf("Version:%.2f %s", softwareVersion, date.toUtf8().constData())
                                + QStringLiteral(" \r\n") + QLatin1String(makerWebAddress);
    versionLabel = new ThreadLabel(versionText, this);
    versionLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Current, QPalette::Base), 0));

    pictureLabel = new ThreadLabel(QString(), this);
    pictureLabel->setPixmap(QPixmap(tr(":/myImages/jpg/model/unknown.jpg")));
    pictureLabel->setFixedSize(256, 256);
    pictureLabel->setScaledContents(true);

    logoLabel = new ThreadLabel(QString(), this);
    logoLabel->setPixmap(QPixmap(tr(":/myImages/png/logo.png")));
    logoLabel->setFixedSize(256, 128);
    logoLabel->setScaledContents(true);

    auto *rightColumn = new QGridLayout;
    rightColumn->setSizeConstraint(QLayout::SetNoConstraint);
    rightColumn->addWidget(versionLabel, 0, 0, Qt::AlignRight);
    rightColumn->addWidget(pictureLabel, 1, 0, Qt::AlignCenter);
    rightColumn->addWidget(logoLabel, 2, 0, Qt::AlignCenter);
    rightColumn->setRowStretch(1, 1);
    auto *grid = new QGridLayout(centralWidget());
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    grid->addWidget(deviceTable, 0, 0);
    grid->addLayout(rightColumn, 0, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);

    const int width = availableScreenWidth > 0 ? qMin(availableScreenWidth, 1280) : 1280;
    const int height = availableScreenHeight > 0 ? qMin(availableScreenHeight, 728) : 728;
    setMinimumSize(width, height);
    showMaximized();
    setWindowIcon(QIcon(tr(":/myImages/icons/logo.ico")));

    QString projectName;
    readIniSetting(QStringLiteral("project"), QStringLiteral("project_name"), projectName);
    if (projectName.isEmpty())
        projectName = QStringLiteral("New Project");
    setWindowTitle(QString::asprintf(titleFormat, projectName.toUtf8().constData()));

    connect(&busSocket, &BroadcastSocket::networkChanged, this, &KezQuarnet::slotUpdateNetworkStatus);
    connect(&busSocket, &BroadcastSocket::networkOpened, this, &KezQuarnet::slotNetworkOpened);
    connect(&busSocket, &BroadcastSocket::signalsOpen, this, &KezQuarnet::slotOpen);
    connect(&busSocket, &BroadcastSocket::signalsClose, this, &KezQuarnet::slotClose);
    connect(&busSocket, &BroadcastSocket::signalsUpdateStatus, this, &KezQuarnet::slotUpdateStatus);
    connect(&busSocket, &BroadcastSocket::signalsUpdateComment, this, &KezQuarnet::slotUpdateComment);
    connect(&busSocket, &BroadcastSocket::signalsUpdateAddress, this, &KezQuarnet::slotUpdateAddress);
    connect(&busSocket, &BroadcastSocket::dataIsComming, this, &KezQuarnet::dataIsComming);
    connect(this, &KezQuarnet::signalsOpenProject, this, &KezQuarnet::slotOpenProject);
    connect(&openNetworkTimer, &QTimer::timeout, this, &KezQuarnet::slotOpenNetwork);

    reloadDeviceList();
    openNetworkTimer.start(100);
}

KezQuarnet::~KezQuarnet()
{
    // The job reads this window's members: it ends before they go.
    threadStop();
    openNetworkTimer.stop();
}

void KezQuarnet::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("KezQuarnet"));
    resize(800, 600);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);
    setWindowTitle(QStringLiteral("MainWindow"));
    QMetaObject::connectSlotsByName(this);
}

void KezQuarnet::createMenus()
{
    mainMenuBar = new QMenuBar(this);
    setMenuBar(mainMenuBar);

    const auto item = [this](QMenu *menu, const char *text, const char *shortcut, const char *icon,
                             void (KezQuarnet::*slot)()) {
        QAction *action = icon ? menu->addAction(QIcon(tr(icon)), tr(text)) : menu->addAction(tr(text));
        if (shortcut)
            action->setShortcut(QKeySequence(tr(shortcut)));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };

    QMenu *project = mainMenuBar->addMenu(tr("&Project"));
    item(project, QT_TR_NOOP("&Project Config"), nullptr, ":/myImages/png/new project.png", &KezQuarnet::onKezQuarnetProjectConfig);
    item(project, QT_TR_NOOP("&Search Device"), nullptr, ":/myImages/icons/search.ico",
         &KezQuarnet::onKezQuarnetProjectSearchDevice);
    item(project, QT_TR_NOOP("&New Project"), "Ctrl+N", ":/myImages/png/new.png", &KezQuarnet::onKezQuarnetProjectNew);
    item(project, QT_TR_NOOP("&Open Project"), "Ctrl+O", ":/myImages/png/open.png", &KezQuarnet::onKezQuarnetProjectOpen);
    item(project, QT_TR_NOOP("&Save Project"), "Ctrl+S", ":/myImages/png/save.png", &KezQuarnet::onKezQuarnetProjectSave);
    item(project, QT_TR_NOOP("&Save Project As"), "F12", ":/myImages/png/save_as.png", &KezQuarnet::onKezQuarnetProjectSaveAs);
    item(project, QT_TR_NOOP("&Close Project"), nullptr, ":/myImages/png/fileclose.png", &KezQuarnet::onKezQuarnetProjectClose);

    item(mainMenuBar->addMenu(tr("&Configuration")), QT_TR_NOOP("&Software Subnet..."), nullptr, nullptr,
         &KezQuarnet::onConfigurationSubnet);
    item(mainMenuBar->addMenu(tr("&Address")), QT_TR_NOOP("&Manage Device Address"), nullptr, nullptr,
         &KezQuarnet::onAddressManage);

    // Its own action without a menu role, so no platform moves it out of its menu.
    QMenu *network = mainMenuBar->addMenu(tr("&Network"));
    auto *networkConfig = new QAction(tr("&Configuration"), this);
    networkConfig->setMenuRole(QAction::NoRole);
    connect(networkConfig, &QAction::triggered, this, &KezQuarnet::onNetworkConfig);
    network->addAction(networkConfig);

    QMenu *remove = mainMenuBar->addMenu(tr("&Delete"));
    item(remove, QT_TR_NOOP("&Delete All"), "Ctrl+Shift+D", nullptr, &KezQuarnet::onDeleteAll);
    item(remove, QT_TR_NOOP("&Delete Selected Devices"), "Ctrl+D", nullptr, &KezQuarnet::onDeleteSelected);

    QMenu *backup = mainMenuBar->addMenu(tr("&Backup&&Restore"));
    item(backup, QT_TR_NOOP("&Device Backup"), nullptr, nullptr, &KezQuarnet::onDeviceBackup);
    item(backup, QT_TR_NOOP("&Device Restore"), nullptr, nullptr, &KezQuarnet::onDeviceRestore);

    QMenu *upgrade = mainMenuBar->addMenu(tr("&Upgrade"));
    item(upgrade, "&Kez-QRN-VX-LDP", nullptr, nullptr, &KezQuarnet::onUpgradeKezVantor);
    item(upgrade, "&Pyrelle", nullptr, nullptr, &KezQuarnet::onUpgradePyrelle);
    item(upgrade, "&Dravic", nullptr, nullptr, &KezQuarnet::onUpgradeDravic);

    item(mainMenuBar->addMenu(tr("&Export")), QT_TR_NOOP("&Export Excel"), nullptr, nullptr, &KezQuarnet::onExportExcel);

    QMenu *font = mainMenuBar->addMenu(tr("&Font"));
    actionFontDefault = item(font, QT_TR_NOOP("&Default"), nullptr, nullptr, &KezQuarnet::onFontDefault);
    actionFontCustomize = item(font, QT_TR_NOOP("&Customize"), nullptr, nullptr, &KezQuarnet::onFontCustomize);
    actionFontDefault->setCheckable(true);
    actionFontCustomize->setCheckable(true);

    QMenu *language = mainMenuBar->addMenu(tr("&Language"));
    actionEnglish = item(language, "&English", nullptr, nullptr, &KezQuarnet::onLanguageEnglish);
    actionSpanish = item(language, "&Espa\xc3\xb1ol", nullptr, nullptr, &KezQuarnet::onLanguageSpanish);
    actionGreek = item(language, "&\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac", nullptr, nullptr,
                       &KezQuarnet::onLanguageGreek);
    for (QAction *action : {actionEnglish, actionSpanish, actionGreek})
        action->setCheckable(true);

    item(mainMenuBar->addMenu(tr("&Dododazuv")), QT_TR_NOOP("&Command Test For Dododazuv"), nullptr, nullptr,
         &KezQuarnet::onDeveloperCommand);
    item(mainMenuBar->addMenu(tr("&About")), QT_TR_NOOP("&About Kez Configuration Software"), nullptr,
         ":/myImages/png/help.png", &KezQuarnet::onAbout);

    bool numeric = false;
    const int selected = fontSelect.toInt(&numeric, 10);
    setFontMarks(numeric && selected >= 1);
    setLanguageMarks(languageSetting);
}

void KezQuarnet::createToolBar()
{
    mainToolBar = new QToolBar(QString(), this);
    addToolBar(mainToolBar);
    QAction *search = mainToolBar->addAction(QIcon(tr(":/myImages/icons/search.ico")), tr("&Search Device"));
    connect(search, &QAction::triggered, this, &KezQuarnet::onKezQuarnetProjectSearchDevice);
    QAction *remove = mainToolBar->addAction(QIcon(tr(":/myImages/icons/cancel.ico")), tr("&Delete Selected Devices"));
    connect(remove, &QAction::triggered, this, &KezQuarnet::onDeleteSelected);
}

void KezQuarnet::createStatusBar()
{
    mainStatusBar = new QStatusBar(this);
    setStatusBar(mainStatusBar);
    const QPalette contrast = textPaletteForBackground(palette().color(QPalette::Current, QPalette::Base), 0);

    networkIconLabel = new ThreadLabel(this);
    networkStatusLabel = new ThreadLabel(QString(), this);
    networkStatusLabel->setMinimumSize(300, 20);
    networkStatusLabel->setPalette(contrast);
    totalLabel = new ThreadLabel(tr("Total Devices: 0"), this);
    // At least as wide as its text, which the translations make longer.
    totalLabel->setMinimumSize(qMax(200, totalLabel->sizeHint().width()), 20);
    totalLabel->setPalette(textPaletteRed);
    currentIpLabel = new ThreadLabel(tr("Current IP: 127.0.0.1"), this);
    currentIpLabel->setMinimumSize(qMax(200, currentIpLabel->sizeHint().width()), 20);
    currentIpLabel->setPalette(textPaletteRed);
    auto *resolution = new QLabel(tr("Best Viewed At 1920*1080 Resolution"), this);
    resolution->setMinimumSize(qMax(300, resolution->sizeHint().width()), 20);
    resolution->setPalette(contrast);

    mainStatusBar->addWidget(networkIconLabel, 0);
    mainStatusBar->addWidget(networkStatusLabel, 0);
    mainStatusBar->addWidget(totalLabel, 0);
    mainStatusBar->addWidget(currentIpLabel, 1);
    mainStatusBar->addWidget(resolution, 0);
}

void KezQuarnet::createDeviceTable()
{
    deviceTable = new SortTableWidget(this);
    deviceTable->setColumnCount(6);
    deviceTable->setHorizontalHeaderLabels(
        {tr("Status"), tr("SubnetID"), tr("DeviceID"), tr("Model"), tr("Comment"), tr("Description")});
    deviceTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const int widths[] = {80, 120, 120, 250, 250};
    for (int column = 0; column < 5; ++column)
        deviceTable->setColumnWidth(column, widths[column]);
    deviceTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(deviceTable, &QWidget::customContextMenuRequested, this, &KezQuarnet::customContextMenuRequested);
    connect(deviceTable, &QTableWidget::itemClicked, this, &KezQuarnet::itemClicked);
    connect(deviceTable, &QTableWidget::itemDoubleClicked, this, &KezQuarnet::itemDoubleClicked);
}

void KezQuarnet::setBusy(bool busy)
{
    setEnabled(!busy);
}

void KezQuarnet::contextMenuEvent(QContextMenuEvent *)
{
    // No menu outside the device table: neither the refresh menu of the base
    // nor the tool-bar menu of QMainWindow.
}

// ---------------------------------------------------------------- network

QString KezQuarnet::networkStatusText() const
{
    return networkStatusLabel->text();
}

void KezQuarnet::slotOpenNetwork()
{
    openNetworkTimer.stop();
    slotUpdateNetworkStatus(false, QString());
    selectHostIp();
    currentIpLabel->setText(QStringLiteral("%1: %2").arg(tr("Current IP"), hostIp));
    // The login starts when the network is open (networkOpened).
    busSocket.openNetwork();
}

void KezQuarnet::slotNetworkOpened()
{
    if (!isThreadRunning())
        startJob(JobLogin);
}

void KezQuarnet::slotUpdateNetworkStatus(bool bSuccess, QString msg)
{
    networkIconSource = bSuccess ? tr(":/myImages/icons/green.ico") : tr(":/myImages/icons/red.ico");
    networkIconLabel->setPixmap(QPixmap(networkIconSource));
    networkStatusLabel->setText(msg);
}

void KezQuarnet::startJob(int number)
{
    if (isThreadRunning())
        return;
    setBusy(true);
    job = number;
    startThread();
}

// ---------------------------------------------------------------- tool dialogs

void KezQuarnet::runToolDialog(QDialog &dialog)
{
    UserPrompt::exec(dialog);
}

void KezQuarnet::onKezQuarnetProjectSearchDevice()
{
    // The search's list replaces the one the device windows' Saves write.
    if (!noDeviceSaves([this] { onKezQuarnetProjectSearchDevice(); }))
        return;
    SearchDlg dialog(this);
    runToolDialog(dialog);
    if (dialog.result() == QDialog::Accepted) {
        closeAllDeviceWindows();
        reloadDeviceList();
    }
}

void KezQuarnet::onConfigurationSubnet()
{
    ConfigIdDlg dialog(this);
    runToolDialog(dialog);
}

void KezQuarnet::onAddressManage()
{
    ManageAddressDlg dialog(this);
    runToolDialog(dialog);
    // The flag decides, whatever button closed the dialog.
    if (dialog.addressesChanged) {
        closeAllDeviceWindows();
        reloadDeviceList();
    }
}

void KezQuarnet::onNetworkConfig()
{
    NetworkConfigDlg dialog(this);
    dialog.loadNetworkSettings();
    runToolDialog(dialog);
    if (dialog.result() == QDialog::Accepted)
        slotOpenNetwork();
}

void KezQuarnet::onDeviceBackup()
{
    MenuBackupDlg dialog(this);
    runToolDialog(dialog);
}

void KezQuarnet::onDeviceRestore()
{
    MenuRestoreDlg dialog(this);
    runToolDialog(dialog);
}

void KezQuarnet::onUpgradeKezVantor()
{
    ZigbeeGatewayDlg dialog(this);
    runToolDialog(dialog);
}

void KezQuarnet::onAbout()
{
    AboutDlg dialog(this);
    runToolDialog(dialog);
}

void KezQuarnet::onExportExcel()
{
    if (deviceTable->rowCount() == 0) {
        emit signalsMessage(tr("No Devices!"), InfoFailure);
        return;
    }
    const QString proposed =
        QStringLiteral("%1.xlsx").arg(QDateTime::currentDateTime().toString(tr("yyyyMMddhhmmss")));
    const QString path = UserPrompt::saveFileName(this, tr("Save As"), proposed, tr("Excel Files(*.xlsx *.xls)"));
    if (path.isEmpty())
        return;
    ExcelDlg dialog(this);
    dialog.deviceTable = deviceTable;
    dialog.fileName = path;
    dialog.startExport();
    runToolDialog(dialog);
}

// ---------------------------------------------------------------- companion programs

void KezQuarnet::startCompanion(const QString &fileName, const char *missingMessage)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    if (QFileInfo(path).isFile()) {
        QProcess::startDetached(path, {path});
        return;
    }
    UserPrompt::warning(this, tr("warning"), tr(missingMessage).replace(QStringLiteral("%1"), path),
                        QMessageBox::Ok);
}

void KezQuarnet::onUpgradePyrelle()
{
    startCompanion(QStringLiteral("Pyrelle"), "Can't find the external tool\xef\xbc\x9a\n%1");
}

void KezQuarnet::onUpgradeDravic()
{
    startCompanion(QStringLiteral("Dravic"), "Can't find the external tool\xef\xbc\x9a\n%1");
}

void KezQuarnet::onDeveloperCommand()
{
    startCompanion(QStringLiteral("Dododazuv"), "Can't find the developer debugging tools\xef\xbc\x9a\n%1");
}

// ---------------------------------------------------------------- fonts and languages

void KezQuarnet::setFontMarks(bool customized)
{
    actionFontDefault->setChecked(!customized);
    actionFontCustomize->setChecked(customized);
}

void KezQuarnet::setLanguageMarks(const QString &code)
{
    const bool english = code == QLatin1String("english");
    const bool spanish = code == QLatin1String("spanish");
    actionEnglish->setChecked(english);
    actionSpanish->setChecked(spanish);
    actionGreek->setChecked(!english && !spanish);
}

void KezQuarnet::writeFontSettings()
{
    const QString group = QStringLiteral("project");
    writeIniSetting(group, QStringLiteral("font_select"), fontSelect);
    writeIniSetting(group, QStringLiteral("font_family"), fontFamily);
    writeIniSetting(group, QStringLiteral("font_pointSize"), fontPointSize);
    writeIniSetting(group, QStringLiteral("font_italic"), fontItalic);
    writeIniSetting(group, QStringLiteral("font_bold"), fontBold);
    writeIniSetting(group, QStringLiteral("font_strikeOut"), fontStrikeOut);
    writeIniSetting(group, QStringLiteral("font_underline"), fontUnderline);
    applyFontSettings();
    emit busSocket.signalsChangeFontSize();
}

void KezQuarnet::onFontDefault()
{
    setFontMarks(false);
    fontSelect = QStringLiteral("0");
    fontFamily = QStringLiteral("Arial");
    fontPointSize = QStringLiteral("10");
    fontItalic = fontBold = fontStrikeOut = fontUnderline = QStringLiteral("0");
    writeFontSettings();
}

bool KezQuarnet::chooseFont(QFont &font)
{
    bool ok = false;
    font = QFontDialog::getFont(&ok, QApplication::font(), nullptr, QString());
    return ok;
}

void KezQuarnet::onFontCustomize()
{
    QFont font;
    if (!chooseFont(font)) {
        // The marks follow what is in use, not the cancelled choice.
        bool numeric = false;
        const int selected = fontSelect.toInt(&numeric, 10);
        setFontMarks(numeric && selected >= 1);
        return;
    }
    setFontMarks(true);
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    fontSelect = QStringLiteral("1");
    fontFamily = font.family();
    fontPointSize = QString::number(font.pointSize());
    fontItalic = flag(font.style() != QFont::StyleNormal);
    fontBold = flag(font.weight() > 57);
    fontStrikeOut = flag(font.strikeOut());
    fontUnderline = flag(font.underline());
    writeFontSettings();
}

void KezQuarnet::chooseLanguage(const QString &code)
{
    setLanguageMarks(code);
    if (languageSetting == code)
        return;
    languageSetting = code;
    writeIniSetting(QStringLiteral("project"), QStringLiteral("language"), code);
    loadTranslation();
    const auto answer = UserPrompt::warning(this, tr("warning"), tr("Need to restart,are you sure?"),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    writeIniSetting(QStringLiteral("project"), QStringLiteral("checkOnly"), QStringLiteral("0"));
    restartProgram();
}

void KezQuarnet::restartProgram()
{
    QApplication::closeAllWindows();
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    // At once: nothing of this copy may run on beside the new one.
    std::_Exit(0);
}

void KezQuarnet::onLanguageEnglish()
{
    chooseLanguage(QStringLiteral("english"));
}

void KezQuarnet::onLanguageSpanish()
{
    chooseLanguage(QStringLiteral("spanish"));
}

void KezQuarnet::onLanguageGreek()
{
    chooseLanguage(QStringLiteral("greek"));
}
