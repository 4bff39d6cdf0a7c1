#include "moodpicturedialogs.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "dragorvelpicturectrl.h"
#include "globals.h"
#include "keyoptiondialogs.h"
#include "keypictures.h"
#include "queryhelpers.h"
#include "tabledialogframe.h"
#include "userprompt.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

MoodPictureDialog::MoodPictureDialog(const QString &objectName, MoodPictureGrid *ctrl, QWidget *parent)
    : MyDialog(parent)
    , layout(new QGridLayout(this))
    , generalGrid(new QGridLayout)
    , pictureCtrl(ctrl)
{
    setObjectName(objectName);
    setWindowTitle(tr("Edit Key Picture"));
    auto *general = new QGroupBox(tr("General"));
    general->setLayout(generalGrid);
    auto *modify = new QGroupBox(tr("Modify Key Picture"));
    (new QHBoxLayout(modify))->addWidget(pictureCtrl);
    auto *ok = new QPushButton(tr("Save"));
    auto *exit = new QPushButton(tr("Exit"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    layout->addWidget(general, 0, 0);
    layout->addWidget(modify, 2, 0);
    layout->addLayout(buttons, 3, 0);
    layout->setRowStretch(2, 1);
    resize(400, 300);
    setMinimumSize(qMin(availableScreenWidth > 0 ? availableScreenWidth : 1280, 1280),
                   qMin(availableScreenHeight > 0 ? availableScreenHeight : 728, 728));
    connect(pictureCtrl, &MoodPictureGrid::dataChanged, this, &MoodPictureDialog::dataChanged);
    connect(ok, &QPushButton::clicked, this, &MoodPictureDialog::pushButtonOk_clicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

void MoodPictureDialog::showDevice()
{
    QString remark;
    queryString(QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"),
                QStringLiteral("remark"), remark, {subnetId, deviceId});
    const QStringList labels{tr("Subnet ID:"), tr("Device ID:"), tr("Model:"), tr("Comment:")};
    const QStringList values{QString::number(subnetId), QString::number(deviceId), model, remark};
    // Shown again, the same labels take the new values.
    for (int i = 0; i < labels.size(); ++i) {
        if (i < deviceValues.size()) {
            deviceValues.at(i)->setText(values.at(i));
            continue;
        }
        auto *value = new QLabel(values.at(i));
        value->setTextFormat(Qt::PlainText);
        value->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
        generalGrid->addWidget(new QLabel(labels.at(i)), i / 3, (i % 3) * 2);
        generalGrid->addWidget(value, i / 3, (i % 3) * 2 + 1);
        deviceValues << value;
    }
}

void MoodPictureDialog::pushButtonOk_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    if (!changed) {
        emit signalsMessage(nothingToSave(), InfoTip);
        return;
    }
    // The grid stays enabled while the job runs: what is saved is taken now.
    takenPictures = pictureCtrl->pictures();
    takeInputs();
    setBusy(true);
    job = 1;
    startSave(true);
}

bool MoodPictureDialog::send(quint16 code, const QByteArray &content, int echoLength, const QString &timeout,
                             const QString &failed)
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    if (!busSocket.sendAndWait(uchar(11 + content.size()), code, uchar(subnetId), uchar(deviceId),
                               reinterpret_cast<const uchar *>(content.constData()), uint(content.size()),
                               uint(echoLength), 3, 2000, -1)) {
        if (!BroadcastSocket::stopRequested())
            emit signalsMessage(timeout, InfoFailure);
        else
            noteNotSent(requestOf(timeout));
        return false;
    }
    const QByteArray reply = busSocket.replyContent();
    if (reply.size() <= echoLength || uchar(reply.at(echoLength)) != Bus::replyOk) {
        emit signalsMessage(failed, InfoFailure);
        return false;
    }
    return true;
}

void MoodPictureDialog::run()
{
    if (job != 1 || !changed)
        return;
    const QString timeout = tr("Save Key Picture (Time Out)!");
    if (!saveBefore()) {
        // A Stop there leaves the pictures unsent too.
        if (BroadcastSocket::stopRequested())
            noteNotSent(requestOf(timeout));
        return;
    }
    QList<int> numbers;
    for (const QString &picture : qAsConst(takenPictures))
        numbers << MoodPictureGrid::pictureNumber(picture);
    const QByteArray content = KeyPictures::content(2, numbers, KeyPictures::Layout::OneByte);
    if (!send(KeyPictures::saveCode, content, 0, timeout, tr("Failed To Save Key Picture!")))
        return;
    const QStringList list = takenPictures;
    QMetaObject::invokeMethod(
        this,
        [this, list] {
            pictureList = list;
            changed = false;
            saved = true;
        },
        Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

void MoodPictureDialog::closeEvent(QCloseEvent *event)
{
    if (closeWaitsForJob(event))
        return;
    // Its reject asks about the changes (closeKeptForChanges).
    MyDialog::closeEvent(event);
}

bool MoodPictureDialog::closeKeptForChanges()
{
    if (!changed || !TableDialogFrame::saveWantedOnClose(this, metaObject()->className()))
        return false;
    pushButtonOk_clicked();
    return true;
}

// ---- EditOrvelMoodPictureDlg ---------------------------------------------

EditOrvelMoodPictureDlg::EditOrvelMoodPictureDlg(QWidget *parent)
    : MoodPictureDialog(QStringLiteral("EditOrvelMoodPictureDlg"), new DragOrvelPictureCtrl(nullptr), parent)
    , radioButtonPicture(new QRadioButton(tr("Picture")))
    , radioButtonComment(new QRadioButton(tr("Comment")))
    , pushButtonComment(new QPushButton(tr("Comment")))
{
    auto *group = new QButtonGroup(this);
    group->addButton(radioButtonPicture);
    group->addButton(radioButtonComment);
    radioButtonPicture->setChecked(true);
    auto *type = new QGridLayout;
    type->addWidget(radioButtonPicture, 0, 0);
    type->addWidget(pushButtonComment, 0, 1, Qt::AlignRight);
    type->addWidget(radioButtonComment, 1, 0);
    layout->addLayout(type, 1, 0);
    connect(radioButtonPicture, &QRadioButton::clicked, this, &EditOrvelMoodPictureDlg::radioButtonPictureType_clicked);
    connect(radioButtonComment, &QRadioButton::clicked, this, &EditOrvelMoodPictureDlg::radioButtonPictureType_clicked);
    connect(pushButtonComment, &QPushButton::clicked, this, &EditOrvelMoodPictureDlg::pushButtonComment_clicked);
}

void EditOrvelMoodPictureDlg::initDevice()
{
    showDevice();
    if (pictureType == 1)
        radioButtonComment->setChecked(true);
    radioButtonPicture->setVisible(pictureTypeSupported);
    radioButtonComment->setVisible(pictureTypeSupported);
    pictureCtrl->setPictures(pictureList, nameList);
    showPictureType();
}

void EditOrvelMoodPictureDlg::showPictureType()
{
    pictureCtrl->setEnabled(radioButtonPicture->isChecked());
    pushButtonComment->setVisible(pictureTypeSupported && radioButtonComment->isChecked());
}

void EditOrvelMoodPictureDlg::radioButtonPictureType_clicked()
{
    showPictureType();
    changed = true;
}

bool editMoodKeyComments(MyDialog &opener, QTableWidget *keyTable, int keyOffset, QStringList &comments)
{
    EditCommentDlg dialog(&opener);
    opener.handDeviceTo(dialog);
    dialog.keyTable = keyTable;
    dialog.keyIndexBase = keyOffset;
    dialog.initDevice();
    UserPrompt::exec(dialog);
    if (!dialog.saved || !keyTable)
        return false;
    for (int row = 0; row < keyTable->rowCount(); ++row) {
        const int index = keyOffset + row - 12;
        const QTableWidgetItem *comment = keyTable->item(row, 1);
        if (index >= 0 && index < comments.size())
            comments[index] = comment ? comment->text() : QString();
    }
    return true;
}

void EditOrvelMoodPictureDlg::pushButtonComment_clicked()
{
    if (!editMoodKeyComments(*this, keyTable, keyOffset, nameList))
        return;
    pictureCtrl->setPictures(pictureList, nameList);
    saved = true;
}

void EditOrvelMoodPictureDlg::takeInputs()
{
    commentsTaken = radioButtonComment->isChecked();
}

bool EditOrvelMoodPictureDlg::saveBefore()
{
    if (!pictureTypeSupported)
        return true;
    return send(0x2024, QByteArray(1, char(0x9F)) + QByteArray(1, char(commentsTaken ? 1 : 2)), 1,
                tr("Save Key Picture Type (Time Out)!"), tr("Failed To Save Key Picture Type !"));
}

// ---- EditOrvelMoodPictureNewDlg ------------------------------------------

EditOrvelMoodPictureNewDlg::EditOrvelMoodPictureNewDlg(QWidget *parent)
    : MoodPictureDialog(QStringLiteral("EditOrvelMoodPictureNewDlg"), new DragOrvelPictureNewCtrl(nullptr), parent)
{
}

void EditOrvelMoodPictureNewDlg::initDevice()
{
    showDevice();
    pictureCtrl->setPictures(pictureList, nameList);
}
