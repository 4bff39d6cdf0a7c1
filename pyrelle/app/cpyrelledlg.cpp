#include "cpyrelledlg.h"

#include "cdataparsedlg.h"
#include "ciapcomdlg.h"
#include "ciapindirectdlg.h"
#include "ciapnetdlg.h"
#include "clistctrlex.h"
#include "cpngstatic.h"
#include "pyrelleglobals.h"
#include "standins.h"
#include "textutil.h"

#include <QContextMenuEvent>
#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

constexpr int gestureTicks = 5;
constexpr int gesturePeriodMs = 1000;

const CResizeDialog::ResizeMapEntry mainMap[] = {{1020, 0x04}, {1030, 0x02}, {1031, 0x03}, {1021, 0x1C}, {-1, 0}};

} // namespace

CPyrelleDlg::CPyrelleDlg(QWidget *parent)
    : CResizeDialog(parent)
{
    setWindowTitle(QStringLiteral("Pyrelle"));
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 9));
    setWindowIcon(StandIns::icon(143));
    resize(dialogUnits(0, 0, 551, 401).size());

    version = new QLabel(this);
    version->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QPalette blue = version->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    version->setPalette(blue);
    version->setGeometry(dialogUnits(405, 4, 141, 25));
    setControlId(1020, version);

    logo = new CPNGStatic(this);
    logo->setGeometry(dialogUnits(461, 372, 60, 20));
    setControlId(1021, logo);

    sideList = new CListCtrlEx(this);
    sideList->setGeometry(dialogUnits(0, 0, 60, 400));
    sideList->setViewMode(QListView::IconMode);
    sideList->setFlow(QListView::TopToBottom);
    sideList->setMovement(QListView::Static);
    sideList->setWrapping(false);
    sideList->setIconSize(QSize(48, 48));
    sideList->setSelectionMode(QAbstractItemView::SingleSelection);
    sideList->setSelectionBehavior(QAbstractItemView::SelectRows);
    sideList->setFrameShape(QFrame::NoFrame);
    sideList->viewport()->setAutoFillBackground(false);
    sideList->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    setControlId(1030, sideList);

    pageArea = new QWidget(this);
    pageArea->setGeometry(dialogUnits(60, 34, 490, 328));
    pageArea->hide();
    setControlId(1031, pageArea);

    // The version text: "Version:2.16 yyyy-MM", then the maker's line.
    version->setText(versionText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    const int icons[] = {137, 138, 141, 145};
    const QString names[] = {QStringLiteral("Com"), QStringLiteral("Network"), QStringLiteral("Indirect")};
    for (int i = 0; i < 3; ++i)
        sideList->addItem(new QListWidgetItem(StandIns::icon(icons[i]), names[i]));
    connect(sideList, &QListWidget::itemPressed, this, [this](QListWidgetItem *) { OnSideListSelect(); });

    comPage = new CIAPComDlg(this);
    netPage = new CIAPNetDlg(this);
    indirectPage = new CIAPIndirectDlg(this);
    for (CIAPPageDlg *each : {static_cast<CIAPPageDlg *>(comPage), static_cast<CIAPPageDlg *>(netPage),
                              static_cast<CIAPPageDlg *>(indirectPage)})
        connect(each, &CIAPPageDlg::packageCaptured, this, &CPyrelleDlg::OnPackageCaptured);
    placePages();

    sideList->setCurrentRow(0);
    current = 0;
    showCurrentPage();

    logo->SetImagePath(programFolder() + QStringLiteral("/Kez.png"));
    InitResize();
    initialised = true;
}

CPyrelleDlg::~CPyrelleDlg() = default;

QString CPyrelleDlg::versionText()
{
    const QDate today = QDate::currentDate();
    return QString::asprintf("Version:%.2f %04d-%02d", pyrelleVersion, today.year(), today.month())
           + QStringLiteral("\r\n\n")
           + QString::asprintf("www.kez.example  Copyright (C) %04d Kez", today.year());
}

CIAPPageDlg *CPyrelleDlg::page(int index) const
{
    switch (index) {
    case 0:
        return comPage;
    case 1:
        return netPage;
    case 2:
        return indirectPage;
    default:
        return nullptr;
    }
}

const CResizeDialog::ResizeMapEntry *CPyrelleDlg::GetResizeMap() const
{
    return mainMap;
}

void CPyrelleDlg::placePages()
{
    const QRect area = pageArea->geometry();
    for (int i = 0; i < 3; ++i)
        page(i)->setGeometry(area);
}

void CPyrelleDlg::showCurrentPage()
{
    for (int i = 0; i < 3; ++i)
        page(i)->setVisible(i == current);
}

void CPyrelleDlg::resizeEvent(QResizeEvent *event)
{
    CResizeDialog::resizeEvent(event);
    if (initialised)
        placePages();
}

void CPyrelleDlg::OnSideListSelect()
{
    const int mark = sideList->currentRow();
    if (mark != -1 && mark != current) {
        current = mark;
        showCurrentPage();
    }
}

void CPyrelleDlg::mousePressEvent(QMouseEvent *event)
{
    CResizeDialog::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QRect area = logo->geometry();
    if (!area.contains(event->pos()))
        return;
    const int third = area.width() / 3;
    if (event->pos().x() < area.left() + third) {
        ticks = 0;
        gestureTimer.start(gesturePeriodMs, this);
    }
}

void CPyrelleDlg::mouseReleaseEvent(QMouseEvent *event)
{
    CResizeDialog::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    gestureTimer.stop();
    ticks = 0;
}

void CPyrelleDlg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == gestureTimer.timerId())
        OnTimer();
    else
        CResizeDialog::timerEvent(event);
}

void CPyrelleDlg::OnTimer()
{
    if (ticks < gestureTicks) {
        ++ticks;
        return;
    }
    gestureTimer.stop();
    ticks = 0;
    if (!captured)
        return;
    CDataParseDlg dialog(this);
    dialog.setPackages(packages);
    dialog.exec();
}

void CPyrelleDlg::OnPackageCaptured(int index, const QByteArray &package)
{
    if (index >= 1 && index <= 3) {
        packages[size_t(index - 1)] = package.left(6000);
        captured = !packages[0].isEmpty() && !packages[1].isEmpty() && !packages[2].isEmpty();
        return;
    }
    captured = false;
    for (QByteArray &slot : packages)
        slot.clear();
}

void CPyrelleDlg::contextMenuEvent(QContextMenuEvent *event)
{
    // The About item of the window menu.
    QMenu menu(this);
    menu.addAction(QStringLiteral("&About Pyrelle..."), this, &CPyrelleDlg::showAbout);
    menu.exec(event->globalPos());
}

void CPyrelleDlg::showAbout()
{
    QDialog about(this);
    about.setWindowTitle(QStringLiteral("About Pyrelle"));
    auto *layout = new QVBoxLayout(&about);
    auto *picture = new QLabel(&about);
    picture->setPixmap(StandIns::icon(143).pixmap(48, 48));
    layout->addWidget(picture);
    layout->addWidget(new QLabel(QStringLiteral("Pyrelle, Version 1.0"), &about));
    layout->addWidget(new QLabel(QStringLiteral("Copyright (C) 2018"), &about));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &about);
    connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
    layout->addWidget(buttons);
    about.exec();
}
