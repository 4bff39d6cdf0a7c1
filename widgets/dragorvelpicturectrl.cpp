#include "dragorvelpicturectrl.h"

#include "globals.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPixmap>
#include <QRegularExpression>

namespace {

QFrame *line(QFrame::Shape shape, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Plain);
    frame->setPalette(textPaletteWhite);
    return frame;
}

} // namespace

MoodPictureGrid::MoodPictureGrid(QWidget *parent, int cellCount, const QString &folder, QSize pictureSize)
    : QWidget(parent, Qt::WindowFlags())
    , cells(cellCount)
    , pictureFolder(folder)
    , shownPictures(cellCount, 0)
{
    for (int i = 0; i < cells; ++i) {
        auto *picture = new ThreadLabel(QString(), this);
        picture->setFixedSize(pictureSize);
        picture->setScaledContents(true);
        picture->setAttribute(Qt::WA_MouseTracking);
        pictureLabels << picture;
        showPicture(i, QString::asprintf("%02d.jpg", i + 13));
        nameLabels << new ThreadLabel(QString::number(i + 1), this);
        nameLabels.last()->setTextFormat(Qt::PlainText);
    }
    describePictures();
    installEventFilter(this);
}

int MoodPictureGrid::pictureNumber(const QString &picture)
{
    // The whole number: a picture byte above 99 names a three-digit file.
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = leadingNumber.match(picture);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QPalette MoodPictureGrid::highlightPalette() const
{
    return textPaletteForBackground(palette().color(QPalette::Base), 0);
}

QPalette MoodPictureGrid::normalPalette() const
{
    return textPaletteForBackground(palette().color(QPalette::Base), 2);
}

void MoodPictureGrid::showPicture(int cell, const QString &picture)
{
    // A name the resources do not hold gives an empty picture.
    pictureLabels[cell]->setPixmap(QPixmap(pictureFolder + picture));
    shownPictures[cell] = pictureNumber(picture);
}

void MoodPictureGrid::describePictures()
{
    // The pictures are images only: say which one stands in each cell.
    QStringList cellTexts;
    for (int i = 0; i < cells; ++i)
        cellTexts << tr("cell %1: picture %2").arg(i + 1).arg(shownPictures.value(i));
    setAccessibleDescription(cellTexts.join(QStringLiteral("; ")));
}

QStringList MoodPictureGrid::pictures() const
{
    QMutexLocker lock(&pictureLock);
    return pictureList;
}

void MoodPictureGrid::setPictures(const QStringList &pictures, const QStringList &names)
{
    {
        QMutexLocker lock(&pictureLock);
        pictureList = pictures;
    }
    nameList = names;
    if (pictures.size() < cells || names.size() < cells) {
        UserPrompt::warning(this, tr("warning"), tr("Data have not been read yet,it can not be modified,Please read again!"),
                            QMessageBox::Ok);
        return;
    }
    for (int i = 0; i < cells; ++i) {
        showPicture(i, pictures.at(i));
        nameLabels[i]->setText(pictureName(pictures.at(i)));
    }
    describePictures();
}

QString MoodPictureGrid::pictureName(const QString &picture) const
{
    const int k = pictureNumber(picture) - 13;
    return k >= 0 && k < nameList.size() ? nameList.at(k) : QString();
}

int MoodPictureGrid::cellAt(const QPoint &point, int skip) const
{
    for (int i = 0; i < cells; ++i) {
        if (i != skip && pictureLabels[i]->geometry().contains(point))
            return i;
    }
    return -1;
}

void MoodPictureGrid::press(const QPoint &point)
{
    DragState &state = dragState();
    const QPalette normal = normalPalette();
    state.source = -1;
    for (ThreadLabel *name : qAsConst(nameLabels))
        name->setPalette(normal);
    const int cell = cellAt(point, -1);
    if (cell < 0)
        return;
    nameLabels[cell]->setPalette(highlightPalette());
    state.source = cell;
    state.dragging = true;
}

void MoodPictureGrid::release(const QPoint &point)
{
    DragState &state = dragState();
    if (state.source != -1) {
        const int source = state.source;
        const int target = cellAt(point, source);
        state.source = -1;
        if (target >= 0) {
            QString sourcePicture;
            QString targetPicture;
            bool swapped = false;
            {
                // Before the pictures were read there is nothing to swap.
                QMutexLocker lock(&pictureLock);
                if (source < pictureList.size() && target < pictureList.size()) {
                    pictureList.swapItemsAt(source, target);
                    sourcePicture = pictureList.at(source);
                    targetPicture = pictureList.at(target);
                    swapped = true;
                }
            }
            if (swapped) {
                showPicture(target, targetPicture);
                showPicture(source, sourcePicture);
                nameLabels[source]->setText(pictureName(sourcePicture));
                nameLabels[source]->setPalette(normalPalette());
                nameLabels[target]->setText(pictureName(targetPicture));
                nameLabels[target]->setPalette(highlightPalette());
                describePictures();
                emit dataChanged();
            }
        }
    }
    state.dragging = false;
}

bool MoodPictureGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && isEnabled()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                press(QPoint(qRound(mouse->localPos().x()), qRound(mouse->localPos().y())));
        } else if (event->type() == QEvent::MouseButtonRelease && dragState().dragging) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            release(QPoint(qRound(mouse->localPos().x()), qRound(mouse->localPos().y())));
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- 18 cells

DragOrvelPictureCtrl::DragOrvelPictureCtrl(QWidget *parent)
    : MoodPictureGrid(parent, 18, QStringLiteral(":/myImages/jpg/orvel_moods/"), QSize(80, 107))
{
    auto *grid = new QGridLayout(this);
    for (int i = 0; i < cellCount(); ++i) {
        const int k = i % 9;
        const int column = (i < 9 ? 0 : 4) + k % 3;
        grid->addWidget(pictureLabels[i], 2 * (k / 3), column);
        grid->addWidget(nameLabels[i], 2 * (k / 3) + 1, column, Qt::AlignCenter);
    }
    grid->addWidget(line(QFrame::VLine, this), 0, 3, 6, 1);
    grid->setRowStretch(6, 1);
}

MoodPictureGrid::DragState &DragOrvelPictureCtrl::dragState()
{
    static DragState state;
    return state;
}

// ---------------------------------------------------------------- 12 cells

DragOrvelPictureNewCtrl::DragOrvelPictureNewCtrl(QWidget *parent)
    : MoodPictureGrid(parent, 12, QStringLiteral(":/myImages/jpg/orvel_moods_new/"), QSize(128, 128))
{
    auto *grid = new QGridLayout(this);
    const QPalette headingPalette = highlightPalette();
    const QString headings[4] = {tr("Page 1"), tr("Page 2"), tr("Page 3"), tr("Page 4")};
    for (int page = 0; page < 4; ++page) {
        const int column = 1 + 2 * page;
        auto *heading = new QLabel(headings[page], this);
        QFont headingFont = font();
        headingFont.setPointSize(24);
        headingFont.setWeight(75);
        heading->setFont(headingFont);
        heading->setPalette(headingPalette);
        grid->addWidget(heading, 1, column, Qt::AlignCenter);
        for (int j = 0; j < 3; ++j) {
            const int cell = 3 * page + j;
            grid->addWidget(pictureLabels[cell], 2 + 2 * j, column);
            grid->addWidget(nameLabels[cell], 3 + 2 * j, column, Qt::AlignCenter);
        }
    }
    grid->addWidget(line(QFrame::HLine, this), 0, 0, 1, 9);
    grid->addWidget(line(QFrame::HLine, this), 8, 0, 1, 9);
    for (int column = 0; column <= 8; column += 2)
        grid->addWidget(line(QFrame::VLine, this), 0, column, 9, 1);
    grid->setRowStretch(9, 1);
}

MoodPictureGrid::DragState &DragOrvelPictureNewCtrl::dragState()
{
    static DragState state;
    return state;
}
