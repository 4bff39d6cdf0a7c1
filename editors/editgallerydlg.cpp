/*
 * Fills an icon list from the folder that panelIcons selects and hands the picked file name back
 * in pictureName. The constructor leaves the list empty, so a caller sets panelIcons and
 * pictureName, calls loadPictures and then runs the dialog. Save closes it as accepted, and
 * pictureName then holds the result.
 */
#include "editgallerydlg.h"

#include "globals.h"
#include "settings.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Numbers above this are kept in the gallery's folder for other uses.
constexpr int lastPictureNumber = 511;
}

EditGalleryDlg::EditGalleryDlg(QWidget *parent)
    : MyDialog(parent)
    , pictures(new QListWidget)
{
    setObjectName(QStringLiteral("EditGalleryDlg"));
    setWindowTitle(tr("Gallery"));
    pictures->setViewMode(QListView::IconMode);
    pictures->setIconSize(QSize(64, 64));
    pictures->setResizeMode(QListView::Adjust);
    pictures->setMovement(QListView::Static);
    pictures->setSpacing(10);

    auto *ok = new QPushButton(tr("Save"));
    auto *exit = new QPushButton(tr("Exit"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pictures, 1);
    layout->addLayout(buttons);

    resize(400, 300);
    setMinimumSize(qMin(availableScreenWidth > 0 ? availableScreenWidth : 1280, 1280),
                   qMin(availableScreenHeight > 0 ? availableScreenHeight : 728, 728));
    connect(ok, &QPushButton::clicked, this, &EditGalleryDlg::pushButtonOk_clicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

void EditGalleryDlg::loadPictures()
{
    // Emptied first, so a second call adds no picture twice.
    pictures->clear();
    QStringList names;
    listFilesBySuffix(folder(), QStringLiteral("gif"), names);
    for (const QString &name : qAsConst(names)) {
        bool numbered = false;
        // The whole text before the suffix must be a number: "12.gif" gives 12 and is listed,
        // "a12.gif" fails the conversion and "512.gif" is over the limit.
        const int number = name.left(name.indexOf(QLatin1String(".gif"), 0, Qt::CaseInsensitive)).toInt(&numbered);
        if (!numbered || number > lastPictureNumber)
            continue;
        auto *item = new QListWidgetItem(QIcon(folder() + name), name, pictures);
        if (!panelIcons) {
            item->setBackground(QBrush(QColor(2, 4, 117)));
            item->setForeground(QBrush(Qt::white));
        }
        // The match is exact, case included; a name that is not listed selects nothing here.
        if (name == pictureName)
            pictures->setCurrentItem(item);
    }
}

void EditGalleryDlg::pushButtonOk_clicked()
{
    const QListWidgetItem *current = pictures->currentItem();
    // With nothing selected the dialog still accepts, and pictureName stays as the caller set it.
    if (!current) {
        accept();
        return;
    }
    // Picking the same picture again keeps the dialog open.
    if (current->text() == pictureName) {
        emit signalsMessage(tr("The picture has not been changed!"), InfoFailure);
        return;
    }
    pictureName = current->text();
    accept();
}
