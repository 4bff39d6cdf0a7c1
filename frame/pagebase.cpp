#include "pagebase.h"

#include "busyindicator.h"
#include "qtmaterialsnackbar.h"
#include "utilities.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

#include <utility>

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

void setButtonsBusy(QWidget *page, bool busy, QVector<QPointer<QWidget>> *heldTables)
{
    // Every button that acts: push buttons and tool buttons that are no
    // on/off choice (a tab bar's or a calendar's own arrows are Qt's).
    for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        const bool acts = qobject_cast<QPushButton *>(button)
            || (qobject_cast<QToolButton *>(button) && !button->isCheckable()
                && !qobject_cast<QTabBar *>(button->parentWidget())
                && !button->objectName().startsWith(QLatin1String("qt_")));
        if (acts)
            button->setEnabled(!busy);
    }
    if (!heldTables)
        return;
    if (!busy) {
        releaseInputs(*heldTables);
        return;
    }
    QVector<QWidget *> tables;
    for (QTableWidget *table : page->findChildren<QTableWidget *>())
        tables << table;
    *heldTables += holdWidgets(tables);
}

namespace {

bool takesInput(QWidget *widget)
{
    if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget)
        || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QTextEdit *>(widget)
        || qobject_cast<QPlainTextEdit *>(widget))
        return true;
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->isCheckable() && !qobject_cast<QPushButton *>(button);
    return qobject_cast<QAbstractSlider *>(widget) && !qobject_cast<QScrollBar *>(widget);
}

bool touches(QWidget *widget, const QVector<QWidget *> &ownHold)
{
    for (QWidget *own : ownHold) {
        if (own && (own == widget || widget->isAncestorOf(own) || own->isAncestorOf(widget)))
            return true;
    }
    return false;
}

// Disabled without the mark of setEnabled(false): one the page disables
// itself meanwhile carries that mark and is not given back.
void holdOne(QWidget *editor)
{
    QList<QWidget *> widgets = editor->findChildren<QWidget *>();
    widgets.prepend(editor);
    for (QWidget *widget : qAsConst(widgets)) {
        // A popup of its own (a combo's list) is left alone: enabling
        // the editor again would not reach it.
        if (widget->window() != editor->window() || widget->testAttribute(Qt::WA_Disabled))
            continue;
        widget->setAttribute(Qt::WA_Disabled, true);
        QEvent changed(QEvent::EnabledChange);
        QCoreApplication::sendEvent(widget, &changed);
    }
}

} // namespace

QVector<QPointer<QWidget>> holdInputs(QWidget *page, const QVector<QWidget *> &ownHold)
{
    QVector<QPointer<QWidget>> held;
    for (QWidget *editor : page->findChildren<QWidget *>()) {
        if (!takesInput(editor) || !editor->isEnabled() || touches(editor, ownHold))
            continue;
        bool inOtherDialog = false;
        for (QWidget *up = editor->parentWidget(); up && up != page; up = up->parentWidget())
            inOtherDialog = inOtherDialog || qobject_cast<QDialog *>(up);
        if (inOtherDialog)
            continue;
        holdOne(editor);
        held << editor;
    }
    return held;
}

QVector<QPointer<QWidget>> holdWidgets(const QVector<QWidget *> &widgets)
{
    QVector<QPointer<QWidget>> held;
    for (QWidget *widget : widgets) {
        if (!widget || !widget->isEnabled())
            continue;
        holdOne(widget);
        held << widget;
    }
    return held;
}

void releaseInputs(QVector<QPointer<QWidget>> &held)
{
    // Enabling the editor enables what is below it, but for what the page
    // disabled itself.
    for (const QPointer<QWidget> &widget : std::exchange(held, {})) {
        if (widget && !widget->testAttribute(Qt::WA_ForceDisabled))
            widget->setEnabled(true);
    }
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
