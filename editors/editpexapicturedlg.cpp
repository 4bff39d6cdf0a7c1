/*
 * Shows a panel's keys with their On and Off pictures, swaps a picture through the gallery and
 * sends all the numbers in one packet. The caller fills pictureList, pictureGroup and, where the
 * group needs them, keyTable and the page fields before initDevice, which builds the rows from
 * them. A pick changes only the table cell; rowContent and savedList turn the cells back into a
 * list when a save runs. pictureList itself is replaced only after the device has accepted that
 * list.
 */
#include "editpexapicturedlg.h"

#include "broadcastsocket.h"
#include "editgallerydlg.h"
#include "keypictures.h"
#include "multilistctrl.h"
#include "userprompt.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>

namespace {
const RowWrite savePictures{KeyPictures::saveCode, 0, true, QStringLiteral("Save Key Picture (Time Out)!"),
                            QStringLiteral("Failed To Save Key Picture!")};
}

EditPexaPictureDlg::EditPexaPictureDlg(const char *objectName, bool panelFamily, QWidget *parent)
    : TableDialogFrame(objectName, QCoreApplication::translate("EditPexaPictureDlg", "Edit Key Picture"),
                       {QCoreApplication::translate("EditPexaPictureDlg", "Key NO."),
                        QCoreApplication::translate("EditPexaPictureDlg", "Comment"),
                        QCoreApplication::translate("EditPexaPictureDlg", "On"),
                        QCoreApplication::translate("EditPexaPictureDlg", "Off")},
                       parent)
{
    this->panelFamily = panelFamily;
    modifyBox->setTitle(QCoreApplication::translate(context, "Modify Key Picture"));
    setColumnWidths({150, 250, 200});
    table()->setIconSize(QSize(64, 64));
    table()->verticalHeader()->setDefaultSectionSize(64);
    // A cell's text is the file name that gets saved, so it is changed through the gallery and not
    // by typing.
    table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // savedList takes a row's position as the key's position, so rows must stay in the order they
    // were added.
    table()->setSortingEnabled(false);
    setStrategy(Strategy::Own);
    connect(table(), &QTableWidget::cellDoubleClicked, this, &EditPexaPictureDlg::cellDoubleClicked);
}

QString EditPexaPictureDlg::keyText(int row, int column) const
{
    // A missing key table, a row past its end or an empty cell all give an empty text, so callers
    // need no check of their own.
    const QTableWidgetItem *cell = keyTable && row < keyTable->rowCount() ? keyTable->item(row, column) : nullptr;
    return cell ? cell->text() : QString();
}

void EditPexaPictureDlg::addRow(const QString &key, const QString &comment, const QString &on, const QString &off)
{
    const int row = table()->rowCount();
    table()->insertRow(row);
    table()->setItem(row, 0, new QTableWidgetItem(key));
    table()->setItem(row, 1, new QTableWidgetItem(comment));
    // A key with a single picture keeps this blank Off cell; cellDoubleClicked reads its empty
    // text as nothing to change.
    table()->setItem(row, columnOff, new QTableWidgetItem);
    setPicture(row, columnOn, on);
    if (!off.isEmpty())
        setPicture(row, columnOff, off);
}

void EditPexaPictureDlg::setPicture(int row, int column, const QString &name)
{
    // The file name doubles as the cell's text: the gallery preselects by it and rowContent reads
    // it back for the save.
    auto *cell = new QTableWidgetItem(
        QIcon(panelFamily ? KeyPictures::panelPictureFile(name) : KeyPictures::pictureFile(name)), name);
    if (!panelFamily) {
        cell->setBackground(QColor(2, 4, 117));
        cell->setForeground(Qt::white);
    }
    table()->setItem(row, column, cell);
}

void EditPexaPictureDlg::initDevice()
{
    showDevice();
    const int names = pictureList.size();
    // These groups have one picture for each key, so the list position is the row. Only group 5
    // takes comments from the key table.
    if (pictureGroup == 6 || pictureGroup == 5) {
        for (int i = 0; i < names; ++i)
            addRow(QString::number(i + 1), pictureGroup == 5 ? keyText(i, 1) : QString(), pictureList.at(i), {});
    } else if (pictureGroup == 4 && !panelFamily) {
        // One page is cut out of the full list. With keysPerPage 4 and pageIndex 1 the rows show
        // entries 4 to 7, and the list must hold at least 8 names. If the numbers do not fit, the
        // table stays empty, so savedList gets no index outside the list.
        if (keysPerPage > 0 && names >= 2 * keysPerPage && pageIndex >= 0 && (pageIndex + 1) * keysPerPage <= names) {
            for (int i = 0; i < keysPerPage; ++i)
                addRow(QString::number(i + 1), keyText(i, 1), pictureList.at(pageIndex * keysPerPage + i), {});
        }
    } else if (keyTable && pictureGroup >= 1 && names >= 2 * keyIndex(keyTable->rowCount())) {
        // Each key has a pair in the list, Off before On. In the second family, group 2 with three
        // rows needs 12 names, since keyIndex(3) is 6; its row 0 has index 3 and so takes Off from
        // entry 6 and On from entry 7.
        for (int r = 0; r < keyTable->rowCount(); ++r)
            addRow(keyText(r, 0), keyText(r, 1), pictureList.at(2 * keyIndex(r) + 1), pictureList.at(2 * keyIndex(r)));
    }
}

void EditPexaPictureDlg::cellDoubleClicked(int row, int column)
{
    if (column != columnOn && column != columnOff)
        return;
    const QString current = cellText(row, column);
    if (current.isEmpty())
        return;
    EditGalleryDlg gallery(this);
    gallery.panelIcons = panelFamily;
    gallery.pictureName = current;
    gallery.loadPictures();
    if (UserPrompt::exec(gallery) != QDialog::Accepted)
        return;
    pickPicture(row, column, gallery.pictureName);
}

void EditPexaPictureDlg::pickPicture(int row, int column, const QString &name)
{
    setPicture(row, column, name);
    // Marked here and not in setPicture, because addRow uses that too and filling the table is no
    // change.
    markChanged();
}

QByteArray EditPexaPictureDlg::rowContent(int row)
{
    // The row's On and Off names, for the job: it reads no widget.
    return (cellText(row, columnOn) + QLatin1Char('\n') + cellText(row, columnOff)).toUtf8();
}

QStringList EditPexaPictureDlg::savedList(const QVector<QByteArray> &rows) const
{
    // The mood pages and the second family's key pages keep every key's
    // names in one list; the others send only the shown keys.
    const bool wholeList = pictureGroup != 6 && (panelFamily || pictureGroup == 4);
    QStringList list = wholeList ? pictureList : QStringList();
    for (int r = 0; r < rows.size(); ++r) {
        // Undoes rowContent: the first part is the On name, the second the Off name, and value()
        // gives an empty text if a part is missing.
        const QStringList names = QString::fromUtf8(rows.at(r)).split(QLatin1Char('\n'));
        if (wholeList && pictureGroup != 4) {
            // Mirrors the pairs in initDevice: group 3, row 1 has index 7, so Off goes to entry 14
            // and On to entry 15. The entries exist because initDevice adds rows only when the
            // list is long enough.
            list[2 * keyIndex(r)] = names.value(1);
            list[2 * keyIndex(r) + 1] = names.value(0);
        } else if (pictureGroup == 4)
            list[pageIndex * keysPerPage + r] = names.value(0);
        else if (pictureGroup == 5 || pictureGroup == 6)
            list << names.value(0);
        else
            list << names.value(1) << names.value(0);
    }
    return list;
}

void EditPexaPictureDlg::saveOwn(const QVector<QByteArray> &rows)
{
    const QStringList list = savedList(rows);
    QList<int> numbers;
    for (const QString &pictureName : list)
        numbers << KeyPictures::number(pictureName);
    // The mood groups send each On number twice; the others each number once.
    const KeyPictures::Layout layout = !panelFamily && (pictureGroup == 4 || pictureGroup == 5)
        ? KeyPictures::Layout::TwiceTwoBytes
        : KeyPictures::Layout::TwoBytes;
    // The second family's key pages all go out as group 1.
    const int groupByte = panelFamily && pictureGroup != 6 ? 1 : pictureGroup;
    // For example, the second family's group 3 sends 1 here, while its group 6 still sends 6.
    const QByteArray content = KeyPictures::content(groupByte, numbers, layout);
    // Empty content is taken as too many pictures for the packet; nothing is sent and the edits
    // stay in the table.
    if (content.isEmpty()) {
        emit signalsMessage(QCoreApplication::translate(context, "Too many pictures to save in one packet (at most %1)!")
                                .arg(KeyPictures::capacity(layout)),
                            InfoFailure);
        return;
    }
    switch (sendWrite(savePictures, content, QStringList{savePictures.timeoutFormat})) {
    // A cancelled write ends without a message. In this and both failure cases pictureList keeps
    // its old names and finishSave is not reached.
    case WriteResult::Cancelled: return;
    case WriteResult::NoReply: emit signalsMessage(savePictures.timeoutFormat, InfoFailure); return;
    case WriteResult::Refused: emit signalsMessage(savePictures.failedFormat, InfoFailure); return;
    case WriteResult::Ok: break;
    }
    // Queued to the dialog's own thread, with the list captured by value. The next save of a
    // whole-list group starts from these names.
    QMetaObject::invokeMethod(this, [this, list] { pictureList = list; }, Qt::QueuedConnection);
    finishSave();
}
