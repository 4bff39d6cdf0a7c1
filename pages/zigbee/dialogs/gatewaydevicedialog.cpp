#include "gatewaydevicedialog.h"

#include "bytelist.h"
#include "devicepage.h"
#include "field.h"
#include "projectrowwriter.h"
#include "textcut.h"
#include "threadwidgets.h"
#include "zigbeeprojectrows.h"
#include "zigbeereply.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>

const BusOperation GatewayDeviceDialog::deviceSave{BusOperation::Writes, QStringLiteral("Modify Commands"), 0x2024, {}, 4, 0};

BusOperation DeviceSaveLayout::operation() const
{
    BusOperation save = GatewayDeviceDialog::deviceSave;
    save.echoLength = echoLength;
    return save;
}

DeviceSaveLayout converterSaveLayout(int length)
{
    DeviceSaveLayout layout;
    layout.length = length;
    layout.categoryByte = false;
    layout.commentWidth = 10;
    layout.echoLength = 3;
    return layout;
}

QByteArray commentBytesOf(const GatewayDeviceRecord &r, int width)
{
    return QByteArray(r.comment, qMin(width, int(sizeof r.comment)));
}

void storeCommentOf(GatewayDeviceRecord &r, const QByteArray &bytes, const QString &)
{
    std::memcpy(r.comment, bytes.constData(), size_t(qMin(bytes.size(), int(sizeof r.comment))));
}

GatewayDeviceDialog::GatewayDeviceDialog(const GatewayDialogSpec &dialogSpec, QWidget *parent)
    : MyDialog(parent)
    , spec(dialogSpec)
    , listHold([this] { return recordStands(); })
{
    setWindowTitle(spec.title);
    resize(400, 300);
    if (spec.groupTitle.isEmpty()) {
        grid = new QGridLayout(this);
    } else {
        frameGroup = new QGroupBox(spec.groupTitle, this);
        grid = new QGridLayout(frameGroup);
    }
    grid->setSpacing(20);
    QWidget *holder = frameGroup ? static_cast<QWidget *>(frameGroup) : this;
    grid->addWidget(new QLabel(tr("Comment:"), holder), 0, 0);
    commentEdit = new ThreadLineEdit(holder);
    TextCut::capUtf8Bytes(commentEdit, spec.save.commentWidth);
    grid->addWidget(commentEdit, 0, 1);
    grid->addWidget(new QLabel(spec.numberLabel, holder), 1, 0);
    numberEdit = new ThreadLineEdit(holder);
    grid->addWidget(numberEdit, 1, 1);
    // Only a typed number is capped: the device's own shows as it is.
    connect(numberEdit, &QLineEdit::textEdited, this, &GatewayDeviceDialog::textChanged);
    connect(numberEdit, &QLineEdit::editingFinished, this, &GatewayDeviceDialog::editingFinished);
    commentHeld.bind(commentEdit);
    numberHeld.bind(numberEdit);
    saveButton = new QPushButton(tr("Save"), holder);
    exitButton = new QPushButton(tr("Exit"), holder);
    connect(saveButton, &QPushButton::clicked, this, &GatewayDeviceDialog::pushButtonOk_clicked);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    holdDuringSave({commentEdit, numberEdit});
    connect(this, &MyDialog::jobFinished, this, &GatewayDeviceDialog::releaseEdits);
    // After the job's own release; a read of the lists failing, or the
    // lists forgotten, while the dialog is open: it holds from then on.
    listHold.follow(this);
    // The opener applies its gateway's reports to its lists; once it has,
    // the dialog takes what they changed of its device.
    takeDatagrams([this](const QByteArray &data, const QHostAddress &address, ushort) {
        ZigbeeReply reply;
        if (ZigbeeReply::take(data, address, subnetId, deviceId, reply) && reply.isReport())
            QMetaObject::invokeMethod(this, &GatewayDeviceDialog::takeReported, Qt::QueuedConnection);
    });
}

GatewayDeviceDialog::~GatewayDeviceDialog() = default;

void GatewayDeviceDialog::holdOverSetback()
{
    listHold.holdInputsOf(this, exitButton);
}

void GatewayDeviceDialog::showEvent(QShowEvent *event)
{
    MyDialog::showEvent(event);
    // What the members set up after the record's load is held too.
    holdOverSetback();
}

void GatewayDeviceDialog::placeSaveAndExit()
{
    grid->addWidget(saveButton, 0, 2, Qt::AlignRight);
    grid->addWidget(exitButton, 1, 2, Qt::AlignRight);
}

GatewayInfo GatewayDeviceDialog::gateway() const
{
    return GatewayInfo::of(*this);
}

void GatewayDeviceDialog::setGateway(const GatewayInfo &info)
{
    subnetId = info.subnetId;
    deviceId = info.deviceId;
    deviceType = info.deviceType;
    firmwareVersion = info.firmwareVersion;
}

void GatewayDeviceDialog::loadDeviceRecord()
{
    // A page still lists what it read before a re-read that failed: a record
    // of such a list is shown, but counts as not read.
    const BusAddress lists{subnetId, deviceId};
    loadedStanding = StandingAtOpening();
    loadedStanding.take(lists, recordListStanding());
    commentEdit->setText(recordCommentText());
    const quint8 number = recordNumberRef();
    // An unused number shows as an empty edit (and goes back as 0xFF).
    numberEdit->setText(number == noNumber ? QString() : QString::number(number));
    commentHeld.read(recordCommentBytes());
    numberHeld.read(QByteArray(1, char(number)));
    listedAtRecord = listedNumber();
    listedCommentAtRecord = listedCommentBytes();
    holdOverSetback();
}

void GatewayDeviceDialog::takeReported()
{
    // A job's own bookkeeping of the record runs; the next Save takes it.
    if (isThreadRunning())
        return;
    const quint8 listed = listedNumber();
    if (listed != listedAtRecord) {
        // The device holds that number now, and its project rows stand under it.
        listedAtRecord = listed;
        recordNumberRef() = listed;
        noteNumberInList(listed);
        if (!numberHeld.isTouched()) {
            numberEdit->setText(listed == noNumber ? QString() : QString::number(listed));
            numberHeld.read(QByteArray(1, char(listed)));
        }
    }
    const QByteArray comment = listedCommentBytes();
    if (comment != listedCommentAtRecord) {
        listedCommentAtRecord = comment;
        storeSentComment(comment, listedCommentText());
        if (!commentHeld.isTouched()) {
            commentEdit->setText(recordCommentText());
            commentHeld.read(recordCommentBytes());
        }
    }
    takeReportedState();
    listHold.apply();
}

quint8 GatewayDeviceDialog::numberNow()
{
    const quint8 listed = listedNumber();
    return listed == listedAtRecord ? recordNumberRef() : listed;
}

void GatewayDeviceDialog::textChanged(const QString &text)
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    if (edit && text.toInt() > spec.maxNumber)
        edit->setText(QString::number(spec.maxNumber));
}

void GatewayDeviceDialog::editingFinished()
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    if (!edit)
        return;
    if (edit == numberEdit && edit->text().isEmpty() && recordNumberRef() == noNumber)
        return;
    if (edit->text().toInt() < 1)
        edit->setText(QStringLiteral("1"));
}

quint8 GatewayDeviceDialog::editedNumber() const
{
    // Untouched, the number goes back as held, also one the edit cannot show
    // (a clamp is no edit of the user's).
    const QString text = numberEdit->text().trimmed();
    quint8 typed = quint8(qBound(1, text.toInt(), spec.maxNumber));
    if (text.isEmpty())
        typed = const_cast<GatewayDeviceDialog *>(this)->recordNumberRef() == noNumber ? noNumber : 1;
    return quint8(numberHeld.outByte(char(typed)));
}

QByteArray GatewayDeviceDialog::editedComment() const
{
    QByteArray bytes(spec.save.commentWidth, '\0');
    Field::text(0, spec.save.commentWidth).encode(bytes, commentEdit->text());
    return commentHeld.out(bytes);
}

void GatewayDeviceDialog::identitySaved(const PendingSave &sent)
{
    commentHeld.saved(sent.comment, sent.commentSerial);
    numberHeld.saved(QByteArray(1, char(sent.number)), sent.numberSerial);
}

bool GatewayDeviceDialog::isNumberFree() const
{
    const quint8 number = editedNumber();
    if (number == noNumber)
        return true;
    const quint16 key = const_cast<GatewayDeviceDialog *>(this)->recordKey();
    for (const GatewayNumberEntry &entry : numbers) {
        if (entry.number == number && (entry.otherKind || entry.key != key))
            return false;
    }
    return true;
}

bool GatewayDeviceDialog::acceptSave(int)
{
    return true;
}

QByteArray GatewayDeviceDialog::tailBytes(int)
{
    return QByteArray();
}

bool GatewayDeviceDialog::saved(const PendingSave &)
{
    return true;
}

void GatewayDeviceDialog::runJob(int)
{
}

void GatewayDeviceDialog::pushButtonOk_clicked()
{
    startSave(0);
}

bool GatewayDeviceDialog::startSave(int kind)
{
    // Nothing the device changed since goes back as the dialog opened with it.
    takeReported();
    if (!recordHandedOver())
        return false;
    if (!isNumberFree()) {
        emit signalsMessage(spec.clashText, InfoFailure);
        return false;
    }
    if (!acceptSave(kind) || pressWaitsForJob(sender()))
        return false;
    // Two rows of the device under its number: the device is not written for
    // a project row the save could not tell apart.
    // Under the number it is listed at and the one the save gives it.
    if (const auto rows = projectRowKind(kind)) {
        const int given = sendsSavedIdentity(kind) ? recordNumberRef() : editedNumber();
        for (const int number : {int(numberNow()), given}) {
            const QString clash =
                ZigbeeProjectRows::rowsOfOneDevice(BusAddress{subnetId, deviceId}, *rows, projectDevice(), number);
            if (!clash.isEmpty()) {
                emit signalsMessage(clash, InfoFailure);
                return false;
            }
        }
    }
    pending.kind = kind;
    if (sendsSavedIdentity(kind)) {
        pending.comment = recordCommentBytes();
        pending.commentText = recordCommentText();
        pending.number = recordNumberRef();
    } else {
        pending.comment = editedComment();
        pending.commentText = commentEdit->text();
        pending.number = editedNumber();
    }
    pending.identityEdited = !sendsSavedIdentity(kind);
    pending.commentSerial = commentHeld.serial();
    pending.numberSerial = numberHeld.serial();
    pending.tail = tailBytes(kind);
    // What the save took is what it stores: no edit of it while it runs.
    if (pending.identityEdited)
        holdEdits();
    setBusy(true);
    job = spec.saveJob;
    MyDialog::startSave(true);
    return true;
}

bool GatewayDeviceDialog::recordStands() const
{
    return loadedStanding.stillStands(recordListStanding());
}

bool GatewayDeviceDialog::recordHandedOver()
{
    // Without the record the opener hands over there is no device to address.
    const bool read = recordStands();
    if (!read)
        emit signalsMessage(DevicePage::notReadYet, InfoFailure);
    return read;
}

void GatewayDeviceDialog::run()
{
    if (job == spec.saveJob)
        runSave();
    else
        runJob(job);
}

void GatewayDeviceDialog::report(const BusReply &reply, const BusOperation &operation)
{
    const QString text = reply.message(operation);
    if (!text.isEmpty())
        emit signalsMessage(text, InfoFailure);
}

void GatewayDeviceDialog::success()
{
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

void GatewayDeviceDialog::fillRooms(ThreadComboBox *combo, bool withHomepage)
{
    QStringList names;
    QList<int> ids;
    ZigbeeProjectRows::roomChoices(tr("N/A"), withHomepage, names, ids);
    for (int i = 0; i < names.size(); ++i)
        combo->QComboBox::addItem(names.at(i), ids.at(i));
}

void GatewayDeviceDialog::showRoom(ThreadComboBox *combo, int room, bool withHomepage)
{
    if (combo->findData(room) < 0) {
        combo->QComboBox::clear();
        fillRooms(combo, withHomepage);
    }
    const int index = combo->findData(room);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

bool GatewayDeviceDialog::rowsWritten(bool written, const QString &what)
{
    const ZigbeeProjectRows::RemovedByNumber removed = ZigbeeProjectRows::takeRemovedByNumber();
    if (!written)
        emit signalsMessage(ProjectRowWriter::failureText(
                                tr("The device took the change, but the project's %1 could not be written!").arg(what)),
                            InfoFailure);
    else if (!removed.names.isEmpty())
        // The project's row left under the number the device took went with the Save.
        emit signalsMessage(tr("The project's %1 %2 under number %3 was removed: the device took its number.")
                                .arg(what, QLatin1Char('"') + removed.names.join(QStringLiteral("\", \"")) + QLatin1Char('"'))
                                .arg(removed.number),
                            InfoTip);
    return written;
}

void GatewayDeviceDialog::holdDuringSave(std::initializer_list<QWidget *> controls)
{
    for (QWidget *control : controls)
        heldBySave << control;
}

void GatewayDeviceDialog::holdEdits()
{
    for (const QPointer<QWidget> &control : qAsConst(heldBySave)) {
        if (control && control->isEnabled()) {
            control->setEnabled(false);
            heldNow << control;
        }
    }
}

void GatewayDeviceDialog::releaseEdits()
{
    for (const QPointer<QWidget> &control : qAsConst(heldNow)) {
        if (control)
            control->setEnabled(true);
    }
    heldNow.clear();
}

void RowChoice::saved(QObject *context)
{
    const quint64 serial = atSave;
    QMetaObject::invokeMethod(context, [this, serial] { mark.saved(QByteArray(), serial); }, Qt::QueuedConnection);
}

void GatewayDeviceDialog::runSave()
{
    const QString refused = projectRefusal(pending);
    if (!refused.isEmpty()) {
        emit signalsMessage(refused, InfoFailure);
        return;
    }
    const DeviceSaveLayout &layout = spec.save;
    const quint16 key = keyNow();
    QByteArray content = byteList({0x7C});
    if (layout.categoryByte)
        content.append(char(layout.category));
    content.append(byteList({key >> 8, key}));
    if (layout.kindByte)
        content.append(char(pending.kind));
    content.append(pending.comment);
    content.append(char(pending.number));
    content.append(pending.tail);
    content = content.left(layout.length);
    content.append(QByteArray(layout.length - content.size(), '\0'));
    const BusOperation save = layout.operation();
    const BusReply reply = callDevice(save, subnetId, deviceId, content);
    if (!reply.ok()) {
        report(reply, save);
        return;
    }
    // The device took it: the record follows it whatever the project rows do.
    // The project row stands under the number the device held before this
    // Save (the last one's, or a report's that moved both since).
    pending.oldNumber = numberNow();
    storeSentComment(pending.comment, pending.commentText);
    recordNumberRef() = pending.number;
    listedAtRecord = listedNumber();
    listedCommentAtRecord = listedCommentBytes();
    noteNumberInList(pending.number);
    if (pending.identityEdited) {
        const PendingSave sent = pending;
        QMetaObject::invokeMethod(this, [this, sent] { identitySaved(sent); }, Qt::QueuedConnection);
    }
    if (saved(pending))
        success();
}

void GatewayDeviceDialog::noteNumberInList(quint8 number)
{
    const quint16 key = recordKey();
    for (GatewayNumberEntry &entry : numbers) {
        if (!entry.otherKind && entry.key == key) {
            entry.number = number;
            break;
        }
    }
}

KezEnvironmentDlg::KezEnvironmentDlg(QWidget *parent)
    : GatewayRecordDialog(GatewayDialogSpec{tr("Environment Device"), tr("Environment NO:"), 100,
                                            DeviceSaveLayout{DeviceCategory::environment, 25, false},
                                            tr("The environment no has existed,please input new value!"), 1},
                          parent)
{
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addWidget(exitButton);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    setFixedSizeScaled(500, 160);
}

KezTemperatureFanDlg::KezTemperatureFanDlg(QWidget *parent)
    : MyDialog(parent)
{
}

KezUnknownDlg::KezUnknownDlg(QWidget *parent)
    : MyDialog(parent)
{
}
