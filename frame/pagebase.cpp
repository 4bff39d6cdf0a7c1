#include "pagebase.h"

#include "busyindicator.h"
#include "qtmaterialsnackbar.h"
#include "utilities.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

namespace PageBase {

QtMaterialSnackbar *createSnackbar(QWidget *page)
{
    auto *snackbar = new QtMaterialSnackbar(page);
    snackbar->setAutoHideDuration(500);
    snackbar->setBackgroundColor(Qt::black);
    snackbar->setTextColor(Qt::green);
    return snackbar;
}

BusyIndicator *createBusyIndicator(QWidget *page)
{
    auto *indicator = new BusyIndicator(page);
    indicator->setColor(Qt::green);
    return indicator;
}

void showMessage(QWidget *page, QtMaterialSnackbar *snackbar, const QString &msg, InfoAudioType type)
{
    if (!page->isVisible())
        return;
    struct Look
    {
        bool dismissOnClick;
        int durationMs;
        QColor background;
        const char *sound;
    };
    const Look look = type == InfoFailure ? Look{true, 2000, Qt::red, ":/myFiles/audio/failed.wav"}
        : type == InfoSuccess            ? Look{true, 500, Qt::green, ":/myFiles/audio/success.wav"}
                                         : Look{false, 1000, Qt::yellow, ":/myFiles/audio/tip.wav"};
    snackbar->setClickToDismissMode(look.dismissOnClick);
    snackbar->setAutoHideDuration(look.durationMs);
    snackbar->setBackgroundColor(look.background);
    snackbar->setTextColor(Qt::black);
    playSound(QString::fromLatin1(look.sound));
    snackbar->addMessage(msg);
}

void setButtonsBusy(QWidget *page, bool busy, bool includeTables)
{
    for (QPushButton *button : page->findChildren<QPushButton *>())
        button->setEnabled(!busy);
    if (!includeTables)
        return;
    for (QTableWidget *table : page->findChildren<QTableWidget *>())
        table->setEnabled(!busy);
}

void applyApplicationFont(QWidget *page)
{
    for (QTableWidget *table : page->findChildren<QTableWidget *>()) {
        table->horizontalHeader()->setFont(QApplication::font());
        table->setFont(QApplication::font());
    }
}

bool execRefreshMenu(QWidget *page, QContextMenuEvent *event, const char *context)
{
    QMenu menu(page);
    QAction *refresh = menu.addAction(
        QCoreApplication::translate(context, "&Refresh(Clear Buffer Memory Data,Reread Data From Device)"));
    return menu.exec(event->globalPos()) == refresh;
}

void parseInfo(const QString &info, int &subnetId, int &deviceId)
{
    // Read like "%d-%d-%s": a number, a hyphen, a number; what cannot be read stays.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?\\d+)(?:-\\s*([+-]?\\d+))?"));
    const QRegularExpressionMatch match = pattern.match(info);
    if (!match.hasMatch())
        return;
    subnetId = match.captured(1).toInt();
    if (match.lastCapturedIndex() >= 2 && !match.captured(2).isEmpty())
        deviceId = match.captured(2).toInt();
}

} // namespace PageBase
