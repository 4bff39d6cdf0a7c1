#include "orvelpanelpictures.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "queryhelpers.h"
#include "settings.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace MainPictures {

namespace {
const char *const kinds[9] = {"Light", "AC", "Music", "Curtain", "Moods", "Security", "Weather", "Energy", "Health Sensor"};
} // namespace

QString folder()
{
    return QStringLiteral(":/myImages/jpg/orvel_main_page/");
}

QString kindName(int number, const char *context)
{
    return QCoreApplication::translate(context, number >= 1 && number <= 9 ? kinds[number - 1] : "Empty");
}

int numberOf(const QString &file)
{
    return file.section(QLatin1Char('.'), 0, 0).toInt();
}

QByteArray tableContent(const QStringList &files)
{
    QByteArray content;
    for (const QString &file : files)
        content.append(char(numberOf(file) & 0xFF));
    return content;
}

// The dialogs' buttons, at the right of their row.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}

void sizeAsDialog(QWidget *dialog)
{
    dialog->setMinimumSize(qMin(availableScreenWidth > 0 ? availableScreenWidth : 1280, 1280),
                           qMin(availableScreenHeight > 0 ? availableScreenHeight : 728, 728));
}

} // namespace MainPictures

using namespace MainPictures;

// ---- OrvelMainPictureCtrl ---------------------------------------------------

OrvelMainPictureCtrl::OrvelMainPictureCtrl(QWidget *parent)
    : QWidget(parent)
    , normal(textPaletteForBackground(palette().color(QPalette::Base), 2))
    , highlighted(textPaletteForBackground(palette().color(QPalette::Base), 0))
{
    auto *grid = new QGridLayout(this);
    for (int slot = 0; slot < 9; ++slot) {
        cells[slot] = new ThreadLabel(this);
        cells[slot]->setFixedSize(80, 107);
        cells[slot]->setScaledContents(true);
        // Nothing shown before the panel's list came whole.
        captions[slot] = new ThreadLabel(this);
        captions[slot]->setAlignment(Qt::AlignCenter);
        captions[slot]->setPalette(normal);
        // The control handles the mouse over its cells.
        cells[slot]->setAttribute(Qt::WA_TransparentForMouseEvents);
        captions[slot]->setAttribute(Qt::WA_TransparentForMouseEvents);
        grid->addWidget(cells[slot], 2 * (slot / 3), slot % 3);
        grid->addWidget(captions[slot], 2 * (slot / 3) + 1, slot % 3);
    }
    grid->setRowStretch(6, 1);
    installEventFilter(this);
}

void OrvelMainPictureCtrl::setPictures(const QStringList &files, const QStringList &names)
{
    pictureFiles = files;
    pictureNames = names;
    listShown = files.size() >= 9 && names.size() >= 9;
    if (!listShown) {
        // No picture the panel may not hold is shown, nor a pick of one.
        normalCaptions();
        for (int slot = 0; slot < 9; ++slot) {
            cells[slot]->setPixmap(QPixmap());
            captions[slot]->setText(QString());
        }
        UserPrompt::warning(this, tr("warning"),
                            tr("Data have not been read yet,it can not be modified,Please read again!"));
        return;
    }
    for (int slot = 0; slot < 9; ++slot)
        showSlot(slot);
}

void OrvelMainPictureCtrl::showSlot(int slot)
{
    cells[slot]->setPixmap(QPixmap(folder() + pictureFiles.at(slot)));
    captions[slot]->setText(pictureNames.at(slot));
}

QString OrvelMainPictureCtrl::pictureFileForKind(const QString &kind) const
{
    for (int number = 1; number <= 9; ++number) {
        if (kind == kindName(number, "OrvelMainPictureCtrl"))
            return QStringLiteral("%1.jpg").arg(number);
    }
    return QStringLiteral("255.jpg");
}

int OrvelMainPictureCtrl::slotAt(const QPoint &pos) const
{
    for (int slot = 0; slot < 9; ++slot) {
        if (cells[slot]->geometry().contains(pos))
            return slot;
    }
    return -1;
}

void OrvelMainPictureCtrl::normalCaptions()
{
    for (ThreadLabel *caption : captions)
        caption->setPalette(normal);
}

void OrvelMainPictureCtrl::replaceSlot(int slot, const QString &kind)
{
    if (!editable(slot))
        return;
    pictureNames[slot] = kind;
    pictureFiles[slot] = pictureFileForKind(kind);
    captions[slot]->setPalette(highlighted);
    showSlot(slot);
    emit dataChanged();
}

bool OrvelMainPictureCtrl::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A held grid takes no press, not even one that only highlights.
    if (watched == this && isEnabled()
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
            || type == QEvent::MouseButtonDblClick)) {
        // Only mouse events are taken as such.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        switch (type) {
        case QEvent::MouseButtonPress:
            if (mouse->buttons() == Qt::LeftButton) {
                pressedSlot = -1;
                normalCaptions();
                const int slot = slotAt(mouse->pos());
                if (slot >= 0) {
                    captions[slot]->setPalette(highlighted);
                    pressedSlot = slot;
                    pressArmed = true;
                }
            }
            break;
        case QEvent::MouseButtonRelease:
            if (pressArmed) {
                int drop = -1;
                for (int slot = 0; slot < 9 && pressedSlot >= 0; ++slot) {
                    if (slot != pressedSlot && cells[slot]->geometry().contains(mouse->pos())) {
                        drop = slot;
                        break;
                    }
                }
                if (drop >= 0 && editable(drop) && editable(pressedSlot)) {
                    pictureFiles.swapItemsAt(pressedSlot, drop);
                    pictureNames.swapItemsAt(pressedSlot, drop);
                    showSlot(drop);
                    showSlot(pressedSlot);
                    captions[pressedSlot]->setPalette(normal);
                    captions[drop]->setPalette(highlighted);
                    emit dataChanged();
                }
                pressedSlot = -1;
                pressArmed = false;
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (mouse->buttons() == Qt::LeftButton) {
                pressedSlot = -1;
                normalCaptions();
                const int slot = slotAt(mouse->pos());
                if (editable(slot)) {
                    OrvelGalleryDlg gallery(this);
                    gallery.currentName = pictureNames.at(slot);
                    gallery.loadPictures();
                    if (UserPrompt::exec(gallery) == QDialog::Accepted)
                        replaceSlot(slot, gallery.currentName);
                }
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OrvelMainPictureCtrl::contextMenuEvent(QContextMenuEvent *event)
{
    menuSlot = slotAt(event->pos());
    if (menuSlot < 0)
        return;
    QMenu menu(this);
    connect(menu.addAction(tr("&Delete Selected Device")), &QAction::triggered, this, &OrvelMainPictureCtrl::menuDelete);
    menu.exec(event->globalPos());
}

void OrvelMainPictureCtrl::menuDelete()
{
    if (!editable(menuSlot))
        return;
    pictureFiles[menuSlot] = QStringLiteral("255.jpg");
    pictureNames[menuSlot] = kindName(255, "OrvelMainPictureCtrl");
    showSlot(menuSlot);
    emit dataChanged();
}

// ---- OrvelGalleryDlg --------------------------------------------------------

OrvelGalleryDlg::OrvelGalleryDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("OrvelGalleryDlg"));
    setWindowTitle(tr("Gallery"));
    pictureList = new QListWidget(this);
    pictureList->setViewMode(QListView::IconMode);
    pictureList->setIconSize(QSize(80, 107));
    pictureList->setSpacing(10);
    pictureList->setMovement(QListView::Static);
    pictureList->setResizeMode(QListView::Adjust);
    auto *ok = new QPushButton(tr("Save"), this);
    auto *exit = new QPushButton(tr("Exit"), this);
    QHBoxLayout *buttons = buttonRow({ok, exit});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pictureList, 1);
    layout->addLayout(buttons);
    sizeAsDialog(this);
    connect(ok, &QPushButton::clicked, this, &OrvelGalleryDlg::pushButtonOk_clicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

QString OrvelGalleryDlg::pictureKindName(int number)
{
    return kindName(number, "OrvelMainPictureCtrl");
}

void OrvelGalleryDlg::loadPictures()
{
    pictureList->clear();
    QStringList files;
    listFilesBySuffix(folder(), QStringLiteral("jpg"), files);
    std::stable_sort(files.begin(), files.end(),
                     [](const QString &a, const QString &b) { return numberOf(a) < numberOf(b); });
    for (const QString &file : files) {
        const QString kind = pictureKindName(numberOf(file));
        auto *item = new QListWidgetItem(QIcon(folder() + file), kind, pictureList);
        if (kind == currentName)
            pictureList->setCurrentItem(item);
    }
}

void OrvelGalleryDlg::pushButtonOk_clicked()
{
    const QListWidgetItem *item = pictureList->currentItem();
    if (!item) {
        accept();
        return;
    }
    if (item->text() == currentName) {
        emit signalsMessage(tr("The picture has not been changed!"), InfoFailure);
        return;
    }
    currentName = item->text();
    accept();
}

// ---- OrvelPagesShowDlg ------------------------------------------------------

OrvelPagesShowDlg::OrvelPagesShowDlg(QWidget *parent)
    : MyDialog(parent)
    , listRead(this, tr("Data have not been read yet,it can not be modified,Please read again!"))
{
    setObjectName(QStringLiteral("OrvelPagesShowDlg"));
    setWindowTitle(tr("Edit Main Picture"));
    auto *general = new QGroupBox(tr("General"), this);
    auto *grid = new QGridLayout(general);
    const char *const labels[4] = {"Subnet ID:", "Device ID:", "Model:", "Comment:"};
    const QPalette contrast = textPaletteForBackground(palette().color(QPalette::Base), 0);
    for (int i = 0; i < 4; ++i) {
        values[i] = new QLabel(general);
        values[i]->setTextFormat(Qt::PlainText);
        values[i]->setPalette(contrast);
        grid->addWidget(new QLabel(tr(labels[i]), general), i / 3, 2 * (i % 3));
        grid->addWidget(values[i], i / 3, 2 * (i % 3) + 1);
    }
    auto *modify = new QGroupBox(tr("Modify Main Picture"), this);
    pictureControl = new OrvelMainPictureCtrl(modify);
    (new QVBoxLayout(modify))->addWidget(pictureControl);
    auto *ok = new QPushButton(tr("Save"), this);
    auto *reset = new QPushButton(tr("Reset"), this);
    auto *exit = new QPushButton(tr("Exit"), this);
    QHBoxLayout *buttons = buttonRow({ok, reset, exit});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(general);
    layout->addWidget(modify, 1);
    layout->addLayout(buttons);
    sizeAsDialog(this);
    connect(pictureControl, &OrvelMainPictureCtrl::dataChanged, this, &OrvelPagesShowDlg::dataChanged);
    connect(ok, &QPushButton::clicked, this, &OrvelPagesShowDlg::pushButtonOk_clicked);
    connect(reset, &QPushButton::clicked, this, &OrvelPagesShowDlg::pushButtonReset_clicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    listRead.showIn({pictureControl});
}

QString OrvelPagesShowDlg::pictureKindName(int number)
{
    return kindName(number, "OrvelMainPictureCtrl");
}

void OrvelPagesShowDlg::loadMainPictures()
{
    QString remark;
    queryString(QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"), QStringLiteral("remark"),
                remark, {subnetId, deviceId});
    values[0]->setText(QString::number(subnetId));
    values[1]->setText(QString::number(deviceId));
    values[2]->setText(model);
    values[3]->setText(remark);
    mainPictureNames.clear();
    for (const QString &file : mainPictures.mid(0, 9))
        mainPictureNames << pictureKindName(numberOf(file));
    pictureControl->setPictures(mainPictures, mainPictureNames);
    if (pictureControl->holdsList())
        listRead.landed();
    else
        listRead.failed();
    listRead.apply();
}

void OrvelPagesShowDlg::dataChanged()
{
    pictureChanged = true;
}

void OrvelPagesShowDlg::pushButtonOk_clicked()
{
    startWrite(1);
}

void OrvelPagesShowDlg::pushButtonReset_clicked()
{
    startWrite(2);
}

void OrvelPagesShowDlg::startWrite(int number)
{
    if (pressWaitsForJob(sender()))
        return;
    // Without a whole list from the panel there is nothing to write back: a
    // Reset would replace the panel's list with a few numbers.
    if (listRead.refusesSave())
        return;
    // A Save with nothing changed sends nothing, and says so (Reset always writes).
    if (number == 1 && !pictureChanged) {
        emit signalsMessage(nothingToSave(), InfoTip);
        return;
    }
    // The job writes the list as it is now; later mouse edits wait for the next Save.
    pendingList = pictureControl->pictures();
    setBusy(true);
    job = number;
    startSave(true);
}

void OrvelPagesShowDlg::run()
{
    if (job == 1 && pictureChanged)
        save(false);
    else if (job == 2)
        save(true);
}

void OrvelPagesShowDlg::save(bool reset)
{
    QStringList list = pendingList;
    QByteArray numbers = tableContent(list);
    if (reset) {
        // The first nine slots in the default order; later ones keep theirs.
        for (int slot = 0; slot < 9 && slot < numbers.size(); ++slot) {
            numbers[slot] = char(slot + 1);
            list[slot] = QStringLiteral("%1.jpg").arg(slot + 1);
        }
    }
    const BusReply reply = callDevice(PanelPictureOps::saveMainPictures, subnetId, deviceId, numbers);
    if (!reply.ok()) {
        const QString text = reply.message(PanelPictureOps::saveMainPictures);
        if (!text.isEmpty())
            emit signalsMessage(text, InfoFailure);
        return;
    }
    QMetaObject::invokeMethod(this, [this, list, reset] {
        mainPictures = list;
        if (reset) {
            mainPictureNames.clear();
            for (const QString &file : mainPictures.mid(0, 9))
                mainPictureNames << pictureKindName(numberOf(file));
            pictureControl->setPictures(mainPictures, mainPictureNames);
        }
        pictureChanged = false;
        pictureSaved = true;
    }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

void OrvelPagesShowDlg::closeEvent(QCloseEvent *event)
{
    // A running save is let end first; its question would come over it.
    if (closeWaitsForJob(event))
        return;
    // Its reject asks about the changes (closeKeptForChanges).
    MyDialog::closeEvent(event);
}

bool OrvelPagesShowDlg::closeKeptForChanges()
{
    if (!pictureChanged)
        return false;
    if (UserPrompt::warning(this, tr("warning"), tr("The data has been changed,do you want to save it?"),
                           QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    pushButtonOk_clicked();
    return true;
}

// ---- OrvelPagesLockDlg ------------------------------------------------------

namespace {

const PageFlagSpec pagesLock{"OrvelPagesLockDlg",
                             "Pages Lock Status",
                             0x23,
                             {"Light Page 1", "Light Page 2", "Light Page 3", "Light Page 4", "RGBW 1", "RGBW 2",
                              "AC 1", "AC 2", "Floor Heat", "Music", "Mood 1", "Mood 2", "Curtain", "Security",
                              "Weather", "Energy"},
                             {},
                             5,
                             550,
                             220,
                             false,
                             {},
                             {}};

} // namespace

OrvelPagesLockDlg::OrvelPagesLockDlg(QWidget *parent)
    : PageFlagDialog(pagesLock, parent)
{
}
