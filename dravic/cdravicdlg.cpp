#include "cdravicdlg.h"

#include "cindirectdlg.h"
#include "clistctrlex.h"
#include "clogodlg.h"
#include "cnetworkdlg.h"
#include "cserialportdlg.h"
#include "dravicdatabase.h"
#include "dravicicons.h"
#include "userprompt.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

namespace dravic {

namespace {

const CResizeDialog::ResizeMapEntry mainMap[] = {{1000, 0x02}, {1002, 0x03}, {1001, 0x09}, {-1, 0}};

constexpr char version[] = "V2.08";

} // namespace

QString CDravicDlg::caption()
{
    return QStringLiteral("Dravic %1").arg(QLatin1String(version));
}

CDravicDlg::CDravicDlg(QWidget *parent)
    : CResizeDialog(parent)
{
    setObjectName(QStringLiteral("dialog102"));
    setWindowTitle(caption());
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    setWindowIcon(Icons::icon(129));
    resize(dialogUnits(0, 0, 435, 314).size());

    auto *list = new CListCtrlEx(this);
    side = list;
    side->setGeometry(dialogUnits(0, 0, 58, 273));
    side->setViewMode(QListView::IconMode);
    side->setFlow(QListView::TopToBottom);
    side->setMovement(QListView::Static);
    side->setWrapping(false);
    side->setIconSize(QSize(32, 32));
    side->setGridSize(QSize(side->viewport()->width(), 64));
    side->setSelectionMode(QAbstractItemView::SingleSelection);
    side->setSelectionBehavior(QAbstractItemView::SelectRows);
    QPalette colours = side->palette();
    colours.setColor(QPalette::Text, Qt::black);
    side->setPalette(colours);
    side->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    setControlId(1000, side);
    const int icons[] = {131, 130, 135};
    const QString names[] = {QStringLiteral("By Com Port"), QStringLiteral("By Wireless Bus"),
                             QStringLiteral("By IP Gateway")};
    for (int i = 0; i < 3; ++i)
        side->addItem(new QListWidgetItem(Icons::icon(icons[i]), names[i]));
    side->viewport()->installEventFilter(this);

    pageArea = new QWidget(this);
    pageArea->setGeometry(dialogUnits(59, 24, 375, 249));
    pageArea->hide();
    setControlId(1002, pageArea);
    logoArea = new QWidget(this);
    logoArea->setGeometry(dialogUnits(0, 273, 434, 39));
    logoArea->hide();
    setControlId(1001, logoArea);

    logo = new CLogoDlg(this);
    logo->modelsChangedHandler = [this]() { reloadPages(); };
    logo->show();
    serial = new CSerialPortDlg(this);
    serial->show();
    network = new CNetworkDlg(this);
    network->show();
    gateway = new CIndirectDlg(this);
    gateway->show();

    InitResize(true);

    serial->show();
    network->hide();
    gateway->hide();
    layoutPages();
    side->setCurrentRow(0);
    side->setFocus();
    initialised = true;
}

CDravicDlg::~CDravicDlg() = default;

const CResizeDialog::ResizeMapEntry *CDravicDlg::GetResizeMap() const
{
    return mainMap;
}

void CDravicDlg::layoutPages()
{
    const QRect pages = pageArea->geometry();
    for (QWidget *page : {static_cast<QWidget *>(serial), static_cast<QWidget *>(network),
                          static_cast<QWidget *>(gateway)}) {
        page->setGeometry(pages);
        page->update();
    }
    logo->setGeometry(logoArea->geometry());
}

void CDravicDlg::showPage(int item)
{
    if (item < 0 || item > 2)
        return;
    serial->setVisible(item == 0);
    network->setVisible(item == 1);
    gateway->setVisible(item == 2);
    layoutPages();
}

void CDravicDlg::OnClickSideList()
{
    const int mark = side->currentRow();
    if (mark != -1)
        showPage(mark);
}

void CDravicDlg::reloadPages()
{
    try {
        serial->saveUserData();
        network->saveUserData();
        gateway->saveUserData();
    } catch (const pyrelle::CppSQLite3Exception &error) {
        UserPrompt::critical(this, caption(), error.errorMessage());
    }
    serial->loadUserData();
    network->loadUserData();
    gateway->loadUserData();
}

void CDravicDlg::resizeEvent(QResizeEvent *event)
{
    CResizeDialog::resizeEvent(event);
    if (initialised)
        layoutPages();
}

bool CDravicDlg::eventFilter(QObject *watched, QEvent *event)
{
    // The list has taken the press by the time the button comes up.
    // Dravic has no base filter holding a disabled list: ask here.
    if (watched == side->viewport() && side->isEnabled() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        QMetaObject::invokeMethod(this, &CDravicDlg::OnClickSideList, Qt::QueuedConnection);
    return CResizeDialog::eventFilter(watched, event);
}

void CDravicDlg::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *about = menu.addAction(QStringLiteral("About Dravic..."));
    if (menu.exec(event->globalPos()) == about)
        showAbout();
}

void CDravicDlg::showAbout()
{
    UserPrompt::information(this, QStringLiteral("About Dravic"),
                            QStringLiteral("Dravic %1\nFirmware upgrade tool").arg(QLatin1String(version)));
}

} // namespace dravic
