/*
 * Shows a device's page flags as check boxes, reads them from the device as one record and writes
 * the whole record back. A constant specification supplies each dialog's captions, layout and
 * sub-command, while the shared base class does all the work. Opening a dialog hands it the
 * device, starts a read job and then enters the modal loop. Saving builds the record on the GUI
 * thread, and a second job sends it. The flags, boxes and held device values are parallel lists,
 * so one index means the same page in each.
 */
#include "pageflagdialog.h"

#include "panelpictureops.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The version rules below apply to this device type alone; other types pass them whatever their
// firmware.
constexpr int colourLcdPanel = 9010;

BusOperation readOf(const PageFlagSpec &spec)
{
    // The reply carries every flag, one byte each (as many as the panel has).
    return PanelPictureOps::readTable(QStringLiteral("Get ") + QLatin1String(spec.title), spec.subCommand)
        .replying(spec.captions.size());
}

BusOperation saveOf(const PageFlagSpec &spec)
{
    // The sub-command is given here as the prefix, which is why saveFlags passes the record
    // without its byte 0.
    return PanelPictureOps::writeTable(QStringLiteral("Save ") + QLatin1String(spec.title), QByteArray(1, spec.subCommand), 0);
}

} // namespace

PageFlagDialog::PageFlagDialog(const PageFlagSpec &spec, QWidget *parent)
    : MyDialog(parent)
    , declared(spec)
    , readOperation(readOf(spec))
    , saveOperation(saveOf(spec))
    , readOk(this, QCoreApplication::translate(spec.className,
                                               "Data have not been read yet,it can not be modified,Please read again!"))
{
    setObjectName(QLatin1String(spec.className));
    setWindowTitle(QCoreApplication::translate(spec.className, spec.title));
    // Counting starts at 1 because byte 0 of the record is the sub-command; byte k therefore lands
    // at index k - 1 in all three lists. The held value is bound to its box, so the box must be
    // appended first.
    for (int k = 1; k <= spec.captions.size(); ++k) {
        flags << Field::flag(k);
        boxes << new ThreadCheckBox(QCoreApplication::translate(spec.className, spec.captions.at(k - 1)), this);
        held << HeldValue(boxes.last());
    }
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    const QVector<ThreadCheckBox *> order = shownOrder();
    for (int i = 0; i < order.size(); ++i)
        grid->addWidget(order.at(i), i / spec.columns, i % spec.columns);
    // Rounds up to the first row below the boxes: 19 boxes in 5 columns give (19 + 4) / 5 = 4, and
    // rows 0 to 3 hold the boxes.
    const int buttonsRow = (order.size() + spec.columns - 1) / spec.columns;
    auto *ok = new QPushButton(QCoreApplication::translate(spec.className, "Save"), this);
    auto *exit = new QPushButton(QCoreApplication::translate(spec.className, "Exit"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(exit);
    grid->addLayout(buttons, buttonsRow, 0, 1, spec.columns);
    grid->setRowStretch(buttonsRow + 1, 1);
    if (spec.firstFixed && !boxes.isEmpty())
        boxes.first()->setEnabled(false);
    readOk.showIn(QVector<QWidget *>(boxes.begin(), boxes.end()));
    setFixedSizeScaled(spec.width, spec.height);
    connect(ok, &QPushButton::clicked, this, &PageFlagDialog::pushButtonOk_clicked);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

PageFlagDialog::~PageFlagDialog()
{
    // The job runs this class's run() and uses its members, so it is stopped here, before they are
    // destroyed.
    threadStop();
}

// The display order holds record bytes counted from 1, not list indexes. It should name every byte
// exactly once, as the grid is filled from this list alone.
QVector<ThreadCheckBox *> PageFlagDialog::shownOrder() const
{
    if (declared.displayOrder.isEmpty())
        return boxes;
    QVector<ThreadCheckBox *> order;
    for (int byte : declared.displayOrder)
        order << box(byte);
    return order;
}

// Needs the device type and firmware version to be in place already, since the gate is judged by
// them before the read starts.
void PageFlagDialog::initDevice()
{
    if (declared.shownWhen) {
        const bool shown = declared.shownWhen(DeviceState{deviceType, firmwareVersion, QString()});
        for (int byte : declared.gatedBytes)
            box(byte)->setVisible(shown);
    }
    refresh();
}

void PageFlagDialog::refresh()
{
    // Reached by a pick or a tab shown, which the base makes once no job
    // runs; the Refresh menu is refused with words during a job.
    if (isThreadRunning())
        return;
    // The previous read is forgotten and the boxes are cleared first, so that a failed read leaves
    // neither old flags on view nor a save allowed.
    readOk.forget();
    for (ThreadCheckBox *flag : qAsConst(boxes))
        flag->setChecked(false);
    for (HeldValue &value : held)
        value.clear();
    setBusy(true);
    // Set before the thread starts, because run() chooses its work by this number.
    job = 1;
    startThread(true);
}

void PageFlagDialog::pushButtonOk_clicked()
{
    // The running job is checked first, as the read state may be asked for only while no job runs.
    if (pressWaitsForJob(sender()) || readOk.refusesSave())
        return;
    QByteArray coded(flags.size() + 1, '\0');
    coded[0] = declared.subCommand;
    serialsAtSave.clear();
    for (int k = 0; k < flags.size(); ++k) {
        const Field &flag = flags.at(k);
        // The box's state is encoded first, then the held value decides which byte goes out. If
        // the device held 5 and the user left the box alone, 5 goes back instead of the encoded 0
        // or 1.
        flag.encode(coded, boxes.at(k)->isChecked());
        coded[flag.offset()] = held.at(k).outByte(coded.at(flag.offset()));
        // Taken together with the bytes, so that a successful save is matched to the box states it
        // sent and not to later ones.
        serialsAtSave << held.at(k).serial();
    }
    pendingRecord = coded;
    setBusy(true);
    job = 2;
    startSave(true);
}

void PageFlagDialog::run()
{
    if (job == 1)
        readFlags();
    else if (job == 2)
        saveFlags();
}

void PageFlagDialog::say(const BusReply &reply, const BusOperation &operation)
{
    const QString text = reply.message(operation);
    if (!text.isEmpty())
        emit signalsMessage(text, InfoFailure);
}

void PageFlagDialog::readFlags()
{
    // On failure the function returns before readOk.landed(), so saving stays refused until a
    // later read succeeds.
    const BusReply reply = callDevice(readOperation, subnetId, deviceId);
    if (!reply.ok()) {
        say(reply, readOperation);
        return;
    }
    // Putting the sub-command in front gives the reply the layout of a saved record, so the same
    // field offsets serve both directions.
    const QByteArray record = QByteArray(1, declared.subCommand) + reply.content();
    for (int k = 0; k < flags.size(); ++k)
        boxes.at(k)->setChecked(flags.at(k).decode(record).toBool());
    // The held values belong to the GUI thread, so the job queues their update there. The record
    // is captured by value because this function may have returned by then.
    QMetaObject::invokeMethod(
        this,
        [this, record] {
            for (int k = 0; k < flags.size(); ++k)
                held[k].read(record.mid(flags.at(k).offset(), 1));
        },
        Qt::QueuedConnection);
    readOk.landed();
}

void PageFlagDialog::saveFlags()
{
    const BusReply reply = callDevice(saveOperation, subnetId, deviceId, pendingRecord.mid(1));
    if (reply.ok()) {
        // Local copies go into the queued call, since a later save replaces both members. After a
        // failed save the held values stay as they were.
        const QByteArray sent = pendingRecord;
        const QVector<quint64> serials = serialsAtSave;
        QMetaObject::invokeMethod(
            this,
            [this, sent, serials] {
                for (int k = 0; k < flags.size() && k < serials.size(); ++k)
                    held[k].saved(sent.mid(flags.at(k).offset(), 1), serials.at(k));
            },
            Qt::QueuedConnection);
        emit signalsMessage(QCoreApplication::translate(declared.className, "Success!"), InfoSuccess);
    } else
        say(reply, saveOperation);
}

// ---- the four dialogs --------------------------------------------------------

namespace {

// On the colour LCD panel below 2.05, bytes 18 and 19 ("Energy Meter" and "RGB 2") are hidden.
// Caption order is record order, so moving a caption would tie it to another page's byte; only the
// display order may be rearranged freely.
const PageFlagSpec pagesSetting{
    "PexaPageSettingDlg",
    "Pages Setting Status",
    0x21,
    {"Light Page 1", "Light Page 2", "Light Page 3", "RGB 1", "AC 1", "AC 2", "Floor Heat", "SAC-A", "SAC-B",
     "Music-SD", "Music-FTP", "Music-FM", "Music-AUX", "TV", "Mood-E1", "Mood-E2", "Security", "Energy Meter",
     "RGB 2"},
    // "RGB 2", the last byte, stands beside "RGB 1".
    {1, 2, 3, 4, 19, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
    5,
    550,
    220,
    true,
    {19, 18},
    [](const DeviceState &device) { return device.type != colourLcdPanel || !(device.version < 2.05f); }};

// Uses the same sub-command as the pages setting but gives the bytes other meanings: byte 5 is
// "RGBW 2" here and "AC 1" there. The firmware must therefore decide which of the two is opened.
const PageFlagSpec pagesShow{
    "PexaPageShowDlg",
    "Pages Show Status",
    0x21,
    {"Light Page 1", "Light Page 2", "Light Page 3", "RGBW 1", "RGBW 2", "AC 1", "AC 2", "AC3~AC8", "FH1~FH2",
     "Music", "M1", "M2", "App", "Motor", "Security", "Zone", "Energy", "Weather", "Health"},
    {},
    5,
    550,
    220,
    true,
    {},
    {}};

// A separate record of 14 flags with its own sub-command; its captions match the first 14 of the
// pages-show record.
const PageFlagSpec lockPages{"PexaLockPageDlg",
                             "Lock Pages Status",
                             0x23,
                             {"Light Page 1", "Light Page 2", "Light Page 3", "RGBW 1", "RGBW 2", "AC 1", "AC 2",
                              "AC3~AC8", "FH1~FH2", "Music", "M1", "M2", "App", "Motor"},
                             {},
                             5,
                             550,
                             180,
                             false,
                             {},
                             {}};

const PageFlagSpec oledPagesShow{"PageShowTemplate0",
                                 "Pages Show Status",
                                 0x21,
                                 {"Light Page 1", "Light Page 2", "Motor", "AC", "Floor Heat", "Mood", "Security"},
                                 {},
                                 4,
                                 550,
                                 160,
                                 false,
                                 {},
                                 {}};

} // namespace

PexaPageSettingDlg::PexaPageSettingDlg(QWidget *parent)
    : PageFlagDialog(pagesSetting, parent)
{
}

PexaPageShowDlg::PexaPageShowDlg(QWidget *parent)
    : PageFlagDialog(pagesShow, parent)
{
}

PexaLockPageDlg::PexaLockPageDlg(QWidget *parent)
    : PageFlagDialog(lockPages, parent)
{
}

PageShowTemplate0::PageShowTemplate0(QWidget *parent)
    : PageFlagDialog(oledPagesShow, parent)
{
}

// ---- opening rules -----------------------------------------------------------

PageFlagDialogs::Kind PageFlagDialogs::pagesSettingFor(int deviceType, float version)
{
    if (deviceType != colourLcdPanel)
        return Kind::PagesSetting;
    if (version < 1.94f)
        return Kind::None;
    // The bounds are inclusive from below: 1.94 up to but not including 2.19 opens the pages
    // setting, and 2.19 itself opens the pages show. At 2.00 the setting still hides its gated
    // boxes, at 2.10 it shows them.
    return version < 2.19f ? Kind::PagesSetting : Kind::PagesShow;
}

PageFlagDialogs::Kind PageFlagDialogs::lockPagesFor(int deviceType, float version)
{
    return deviceType == colourLcdPanel && version < 2.19f ? Kind::None : Kind::LockPages;
}

std::unique_ptr<PageFlagDialog> PageFlagDialogs::make(Kind kind, QWidget *parent)
{
    // Kind::None leaves the switch and yields null, which callers must check for.
    switch (kind) {
    case Kind::PagesSetting: return std::make_unique<PexaPageSettingDlg>(parent);
    case Kind::PagesShow: return std::make_unique<PexaPageShowDlg>(parent);
    case Kind::LockPages: return std::make_unique<PexaLockPageDlg>(parent);
    case Kind::OledPagesShow: return std::make_unique<PageShowTemplate0>(parent);
    case Kind::None: break;
    }
    return nullptr;
}

void PageFlagDialogs::open(Kind kind, MyDialog &opener)
{
    std::unique_ptr<PageFlagDialog> dialog = make(kind, &opener);
    if (!dialog)
        return;
    // The device must be handed over before initDevice(), which judges the gate and starts the
    // read with it. The read then runs while the modal loop delivers its queued updates. The
    // dialog is destroyed when this function returns.
    opener.handDeviceTo(*dialog);
    dialog->initDevice();
    UserPrompt::exec(*dialog);
}
