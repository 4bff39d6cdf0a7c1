/*
 * Pairs a planted list page with the dialog opened from its row, to follow a value handed over
 * before the list's read fails. The page counts each clearing of its block in a counter shared by
 * the file, and hands the dialog the listed record with the count at that moment. On Drive the
 * sound dialog compares that count with the current one and refuses if they differ, while the
 * other variant sends regardless. The row and the page registry reach the opener page by the same
 * name.
 */
#include "plantedopened.h"

#include "delaypage.h"

#include "busoperation.h"
#include "openedbypage.h"
#include "pageregistry.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace PlantedOpened {

namespace {

const BusOperation driveDelay{BusOperation::Writes, QStringLiteral("Save Delay"), PlantedDelay::saveDelay, {}, 0, 0};

// How often the list's read has failed: a dialog handed a row before a
// failure holds no value the page still lists.
int listSetbacks = 0;

// The dialog over one row of the list.
class DriveDialog : public MyDialog
{
public:
    explicit DriveDialog(Fault fault, QWidget *parent = nullptr) : MyDialog(parent), fault(fault)
    {
        setWindowTitle(QStringLiteral("Drive"));
        auto *column = new QVBoxLayout(this);
        value = new QLabel(this);
        auto *drive = new QPushButton(QStringLiteral("Drive"), this);
        column->addWidget(value);
        column->addWidget(drive);
        connect(drive, &QPushButton::clicked, this, [this] { pressDrive(); });
    }
    // Stopped in this destructor because the job calls run() and reads the record, and both are
    // gone once the base class's destructor begins.
    ~DriveDialog() override { threadStop(); }

    // The row handed over, and the list's standing then.
    QByteArray record;
    // The counter starts at 0 and only grows, so a sound dialog that was never given a count
    // refuses to drive.
    int setbacksTaken = -1;

    void load()
    {
        // An empty record shows no text, which also keeps at(0) from being asked of it.
        value->setText(record.isEmpty() ? QString() : QString::number(uchar(record.at(0))));
    }

protected:
    // "Drive" is the user's press that writes.
    bool jobSaves(int) const override { return true; }
    void run() override
    {
        // Sends the whole record handed over, steps byte included, though the label shows only its
        // first byte.
        const BusReply reply = callDevice(driveDelay, subnetId, deviceId, record);
        if (reply.ok())
            emit signalsMessage(QStringLiteral("Success!"), InfoSuccess);
        else
            emit signalsMessage(reply.message(driveDelay), InfoFailure);
    }

private:
    void pressDrive()
    {
        if (isThreadRunning() || record.isEmpty())
            return;
        // Handed over at count 0, the dialog refuses once a failure makes it 1. A later good read
        // does not lower the count, so the dialog must be opened again to take the new value.
        if (fault == Fault::None && setbacksTaken != listSetbacks) {
            emit signalsMessage(DevicePage::notReadYet, InfoFailure);
            return;
        }
        startThread(true);
    }

    const Fault fault;
    QLabel *value = nullptr;
};

// Each dialog kind its own class, as the runner finds the dialog a page
// opens by its class.
class SoundDialog : public DriveDialog
{
    Q_OBJECT
public:
    explicit SoundDialog(QWidget *parent = nullptr) : DriveDialog(Fault::None, parent) {}
};

// Q_OBJECT gives the class a name of its own in its meta-object; without it the base's name would
// be reported.
class FaultyDialog : public DriveDialog
{
    Q_OBJECT
public:
    explicit FaultyDialog(QWidget *parent = nullptr) : DriveDialog(Fault::DrivesOverFailedList, parent) {}
};

// The delay's two values listed; a row double-clicked opens its dialog.
template <typename Dialog>
class ListPage : public PlantedDelay::ColumnPage
{
public:
    explicit ListPage(const QString &name) : ColumnPage(name)
    {
        delay = &addBlock(PlantedDelay::delayBlock());
        values = new QTableWidget(0, 2, delay->group());
        values->setEditTriggers(QAbstractItemView::NoEditTriggers);
        delay->grid()->addWidget(values, 9, 0, 1, 2);
        keepEditorsUntilRead({values}, [this] { return delay->isRead(); });
        delay->onCleared([this] {
            // The rows and the count change together in the page's thread, where the double-click
            // and Drive read the count.
            QMetaObject::invokeMethod(this, [this] {
                values->setRowCount(0);
                ++listSetbacks;
            }, Qt::QueuedConnection);
        });
        delay->onShown([this](const QByteArray &record) {
            // The record is kept in the same call that fills the row, so the one handed over
            // matches the value listed. Only its first byte gets a row.
            QMetaObject::invokeMethod(values, [this, record] {
                listed = record;
                values->setRowCount(1);
                values->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Delay (min)")));
                values->setItem(0, 1, new QTableWidgetItem(QString::number(uchar(record.at(0)))));
            }, Qt::QueuedConnection);
        });
        connect(values, &QTableWidget::itemDoubleClicked, this, [this] {
            if (!delay->isRead()) {
                emit signalsMessage(notReadYet);
                return;
            }
            // The record must be set before load(), which shows it, and the count before exec(),
            // during which Drive compares it. Queued clears still arrive while exec() runs, so the
            // count can move under an open dialog.
            Dialog dialog(this);
            handDeviceTo(dialog);
            dialog.record = listed;
            dialog.setbacksTaken = listSetbacks;
            dialog.load();
            dialog.exec();
        });
        column->addStretch(1);
    }

private:
    Block *delay = nullptr;
    QTableWidget *values = nullptr;
    QByteArray listed;
};

QString openerName(Fault fault)
{
    return pageName(fault) + QStringLiteral("List");
}

// Copies the opened dialog's count rather than the current one, so the copy still refuses after a
// failure that came since the opening.
template <typename Dialog>
void take(const Dialog &opened, Dialog &self)
{
    self.record = opened.record;
    self.setbacksTaken = opened.setbacksTaken;
}

template <typename Dialog>
Conformance::Row dialogRow(Fault fault)
{
    using namespace Conformance;
    Row out = PlantedDelay::delayRow(pageName(fault), [fault] {
        return new OpenedByPage<Dialog>(openerName(fault), doubleClickingFirstRow(QStringLiteral("Delay")),
                                        take<Dialog>, [](Dialog &self) { self.load(); });
    });
    // The dialog shows the list's minutes, in no group; it saves nothing.
    out.reads.first().group.clear();
    // Only byte 0 is expected on show, as the dialog's label leaves out the steps.
    out.reads.first().showing({numberAt(0)});
    out.saves.clear();
    out.selectors.clear();
    out.answers << Row::Answer{PlantedDelay::saveDelay, QByteArray(), QByteArray(1, char(0xF8)), true};
    out.pressedOverOpenersFailedList = true;
    return out;
}

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedDriveSound");
    case Fault::DrivesOverFailedList: return QStringLiteral("PlantedDrivesOverFailedList");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::DrivesOverFailedList};
}

Conformance::Row row(Fault fault)
{
    // Each dialog class fixes its own variant in its constructor, so the template argument and the
    // fault passed must agree.
    return fault == Fault::None ? dialogRow<SoundDialog>(fault) : dialogRow<FaultyDialog>(fault);
}

// Uses the names that dialogRow gives its openers; a new variant needs its page added here as well
// as its entries in pageName and faults.
void registerOpeners()
{
    PageRegistry::add(openerName(Fault::None), [](QWidget *) -> MyDialog * {
        return new ListPage<SoundDialog>(openerName(Fault::None));
    });
    PageRegistry::add(openerName(Fault::DrivesOverFailedList), [](QWidget *) -> MyDialog * {
        return new ListPage<FaultyDialog>(openerName(Fault::DrivesOverFailedList));
    });
}

} // namespace PlantedOpened

#include "plantedopened.moc"
