#include "plantedpages.h"

#include "devicepage.h"
#include "operationkinds.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QApplication>
#include <QDialog>
#include <QCloseEvent>
#include <QDropEvent>
#include <QEvent>

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QIntValidator>
#include <QLineEdit>
#include <QMessageBox>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPair>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <utility>

namespace Planted {

namespace {

const quint16 getDelay = 0x3000;
const quint16 saveDelay = 0x3002;
const quint16 getLevel = 0x3010;
const quint16 saveLevel = 0x3012;
const quint16 getScene = 0x3020;
const quint16 saveScene = 0x3022;
// The scene the number field shows first (no other key of the page's).
const int firstScene = 5;

// The pages with the scene number field: the sound one and those of
// pressAfterTypedPick.
bool numbered(Fault fault)
{
    return fault == Fault::None || fault == Fault::TypedSaveUnderRead || fault == Fault::TypedSaveOnlyFirst;
}

// The level record's shortest (the row's) and the fewest bytes the page
// takes of it, where a fault takes too few; -1: none.
QPair<int, int> takenShort(Fault fault)
{
    switch (fault) {
    case Fault::BelowShortestShown: return {7, 6};
    case Fault::HalfReplyShown: return {6, 5};
    default: return {-1, -1};
    }
}

// A picture of one colour.
QPixmap swatch(Qt::GlobalColor colour)
{
    QPixmap out(40, 20);
    out.fill(colour);
    return out;
}

// The channel combo is left to take picks while a job runs (the base keeps
// them for after it).
bool channelPickableInJobs(Fault fault)
{
    return fault == Fault::KeptPickReadUnderOldKey || fault == Fault::KeptPickDropped;
}

// What the watched picture of a fault acts on (None: no such picture), and
// what it does then.
struct Watched
{
    QEvent::Type type = QEvent::None;
    // A mouse move: with a button held (a drag) or none.
    bool dragged = false;
    enum Act { Opens, Turns, Writes } act = Opens;
};

Watched watchedPicture(Fault fault)
{
    switch (fault) {
    case Fault::PictureOpensOnDoubleClick: return {QEvent::MouseButtonDblClick};
    case Fault::PictureOpensOnContextMenu: return {QEvent::ContextMenu};
    case Fault::PictureOpensOnWheel: return {QEvent::Wheel};
    case Fault::PictureOpensOnKey: return {QEvent::KeyPress};
    case Fault::PictureOpensOnDrag: return {QEvent::MouseMove, true};
    case Fault::PictureOpensOnMouseMove: return {QEvent::MouseMove, false};
    case Fault::PictureOpensOnDrop: return {QEvent::Drop};
    case Fault::PictureTurnsWhileHeld: return {QEvent::Wheel, false, Watched::Turns};
    case Fault::PicturePressWrites: return {QEvent::MouseButtonPress, false, Watched::Writes};
    default: return {};
    }
}

// A table whose cell editing keeps the row at one end of it and at the
// other moves on as Qt's own does.
class RowEndTable : public QTableWidget
{
public:
    // tabMoves: Tab from a row's last editor moves on, else Backtab from
    // its first does.
    RowEndTable(bool tabMoves, QWidget *parent)
        : QTableWidget(2, 3, parent), moving(tabMoves ? MoveNext : MovePrevious)
    {
    }

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex moved = QTableWidget::moveCursor(action, modifiers);
        if ((action == MoveNext || action == MovePrevious) && action != moving && moved.row() != currentIndex().row())
            return currentIndex();
        return moved;
    }

private:
    const CursorAction moving;
};

// The page: its device combo, a channel combo whose pick reads the channel's
// level (job 7), the level block keyed by it (Save: job 8) and a delay block
// of no key (Save: job 5, its own Read: job 6).
class PlantedPage : public DevicePage
{
public:
    explicit PlantedPage(Fault fault)
        : fault(fault)
    {
        setObjectName(pageName(fault));
        resize(500, 400);
        column = new QVBoxLayout(this);
        QGridLayout *grid = nullptr;
        if (fault == Fault::DeviceRepickReadsNothing) {
            // A device combo of the page's own, wired as the base wires
            // its own but for the device read well.
            auto *group = new QGroupBox(QStringLiteral("Select Devices"), this);
            grid = new QGridLayout(group);
            ownDevices = new ThreadComboBox(group);
            ownDevices->setMinimumWidth(200);
            grid->addWidget(new QLabel(QStringLiteral("Device:"), group), 0, 0);
            grid->addWidget(ownDevices, 0, 1);
            DevicePage::declareSelector(
                ownDevices,
                [this] { return ownDevices->findText(info, Qt::MatchExactly | Qt::MatchCaseSensitive); },
                [] { return true; },
                [this](int) {
                    selectDeviceFromCombo(ownDevices);
                    refresh();
                });
            selectorPicks().setChanges(ownDevices, SelectorPicks::ChangeAlwaysPicks);
            column->addWidget(group);
        } else {
            column->addWidget(buildDeviceSelector());
        }
        auto *select = new QGroupBox(QStringLiteral("Select Channel"), this);
        auto *selectGrid = new QGridLayout(select);
        if (fault == Fault::PickDuringJobDropped) {
            // A channel combo the page keeps enabled while its jobs run
            // (declared to the dialog base alone, held by no one), so a
            // pick made then is taken and must be read once the job ends.
            channel = new ThreadComboBox(select);
            channel->setMinimumWidth(200);
            selectGrid->addWidget(new QLabel(QStringLiteral("Channel:"), select), 0, 0);
            selectGrid->addWidget(channel, 0, 1);
        } else {
            channel = addSelectorRow(selectGrid, 0, QStringLiteral("Channel:"));
        }
        channel->QComboBox::addItems({QStringLiteral("1"), QStringLiteral("2")});
        column->addWidget(select);

        Block delayBlock(QStringLiteral("Delay"), {BusOperation::Reads, QStringLiteral("Get Delay"), getDelay},
                         {BusOperation::Writes, QStringLiteral("Save Delay"), saveDelay, {}, 0,
                          fault == Fault::PlainStatusIgnored ? -1 : 0},
                         5);
        delayBlock.readButton(QStringLiteral("Read"), 6)
            .field(QStringLiteral("Delay (min):"), Field::u8(0))
            .field(QStringLiteral("Steps:"),
                   fault == Fault::SliderLabelKept || fault == Fault::SliderPaintedKept ? Field::u8(1).range(0, 10).shownAs(EditorKind::Slider) : Field::u8(1));
        if (fault == Fault::ShortReplyShown)
            delayBlock.length(2).atLeast(1);
        delay = &addBlock(delayBlock);
        if (fault == Fault::BlockKeptOverFailedRead) {
            // The delay in seconds beside the minutes, filled from the
            // record and never emptied.
            seconds = new QLineEdit(delay->group());
            delay->grid()->addWidget(new QLabel(QStringLiteral("Delay (s):"), delay->group()), 9, 0);
            delay->grid()->addWidget(seconds, 9, 1);
            delay->onShown([this](const QByteArray &record) {
                const QString text = QString::number(60 * uchar(record.at(0)));
                QMetaObject::invokeMethod(seconds, [this, text] { seconds->setText(text); }, Qt::QueuedConnection);
            });
        }
        if (fault == Fault::TableKeptOverFailedRead) {
            // The record's two values listed in a row of their own.
            listed = new QTableWidget(1, 2, delay->group());
            listed->setEditTriggers(QAbstractItemView::NoEditTriggers);
            delay->grid()->addWidget(listed, 9, 0, 1, 2);
            delay->onShown([this](const QByteArray &record) {
                const QStringList values{QString::number(uchar(record.at(0))), QString::number(uchar(record.at(1)))};
                QMetaObject::invokeMethod(
                    listed,
                    [this, values] {
                        for (int c = 0; c < values.size(); ++c)
                            listed->setItem(0, c, new QTableWidgetItem(values.at(c)));
                    },
                    Qt::QueuedConnection);
            });
        }
        if (fault == Fault::InputLiveOverFailedRead) {
            // How often the delay repeats: the page's, taken once read.
            repeats = new QSpinBox(delay->group());
            repeats->setRange(0, 9);
            repeats->setEnabled(false);
            delay->grid()->addWidget(new QLabel(QStringLiteral("Repeats:"), delay->group()), 9, 0);
            delay->grid()->addWidget(repeats, 9, 1);
            delay->onShown([this](const QByteArray &) {
                QMetaObject::invokeMethod(repeats, [this] { repeats->setEnabled(true); }, Qt::QueuedConnection);
            });
        }
        if (fault == Fault::ReadingKeptUnderNewUnit) {
            // The sound page empties the read-out with its block's failure;
            // this one keeps what it showed.
            reading = new QLabel(delay->group());
            auto *minutes = new QRadioButton(QStringLiteral("min"), delay->group());
            inSeconds = new QRadioButton(QStringLiteral("s"), delay->group());
            minutes->setChecked(true);
            auto *units = new QButtonGroup(delay->group());
            units->addButton(minutes, 0);
            units->addButton(inSeconds, 1);
            delay->grid()->addWidget(reading, 9, 0);
            delay->grid()->addWidget(minutes, 9, 1);
            delay->grid()->addWidget(inSeconds, 10, 1);
            delay->onShown([this](const QByteArray &record) {
                const int minutesRead = uchar(record.at(0));
                QMetaObject::invokeMethod(reading, [this, minutesRead] {
                    reading->setText(QString::number(inSeconds->isChecked() ? 60 * minutesRead : minutesRead));
                }, Qt::QueuedConnection);
            });
            DevicePage::declareSelector(units, [this] { return delay->isRead(); }, [this](int) { startJob(6); });
        }
        if (fault == Fault::SaveDroppedSilently)
            addJob(5, [] {});
        if (fault == Fault::SliderLabelKept) {
            auto *slider = delay->widgetAs<QSlider>(1);
            stepsShown = new QLabel(delay->group());
            delay->grid()->addWidget(stepsShown, 9, 0, 1, 2);
            if (slider)
                connect(slider, &QSlider::valueChanged, stepsShown,
                        [this](int value) { stepsShown->setText(QString::number(value)); });
            delay->onShown([this](const QByteArray &record) {
                const QString text = QString::number(uchar(record.at(1)));
                QMetaObject::invokeMethod(stepsShown, [this, text] { stepsShown->setText(text); }, Qt::QueuedConnection);
            });
        }
        if (fault == Fault::ExitClosesUnasked) {
            // Its Exit hides the dialog as an accepted one, past the
            // question its close asks.
            auto *exit = new QPushButton(QStringLiteral("Exit"), this);
            column->addWidget(exit);
            connect(exit, &QPushButton::clicked, this, &QDialog::accept);
        }
        if (fault == Fault::ExitHidesDuringSave) {
            exitButton = new QPushButton(QStringLiteral("Exit"), this);
            column->addWidget(exitButton);
            connect(exitButton, &QPushButton::clicked, this, &QWidget::hide);
        }
        if (fault == Fault::SliderPaintedKept) {
            // A swatch of the steps: what it shows is in its description.
            auto *slider = delay->widgetAs<QSlider>(1);
            stepsPainted = new QPushButton(delay->group());
            stepsPainted->setFlat(true);
            stepsPainted->setFocusPolicy(Qt::NoFocus);
            delay->grid()->addWidget(stepsPainted, 9, 0, 1, 2);
            const auto paint = [this](const QString &steps) {
                stepsPainted->setAccessibleDescription(QStringLiteral("%1 steps").arg(steps));
            };
            if (slider)
                connect(slider, &QSlider::valueChanged, stepsPainted,
                        [paint](int value) { paint(QString::number(value)); });
            delay->onShown([this, paint](const QByteArray &record) {
                const QString text = QString::number(uchar(record.at(1)));
                QMetaObject::invokeMethod(stepsPainted, [paint, text] { paint(text); }, Qt::QueuedConnection);
            });
        }
        if (fault == Fault::PictureFlipsWhileHeld) {
            picture = new QLabel(delay->group());
            picture->setFixedSize(40, 20);
            picture->setPixmap(swatch(Qt::red));
            delay->grid()->addWidget(picture, 9, 0, 1, 2);
            qApp->installEventFilter(this);
        }
        if (fault == Fault::PlainTableTabMovesRow) {
            listed = new QTableWidget(2, 3, delay->group());
            listed->setEditTriggers(QAbstractItemView::NoEditTriggers);
            listed->setSelectionBehavior(QAbstractItemView::SelectRows);
            for (int r = 0; r < 2; ++r) {
                for (int c = 0; c < 3; ++c)
                    listed->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1.%2").arg(r + 1).arg(c + 1)));
            }
            delay->grid()->addWidget(listed, 9, 0, 1, 2);
        }
        if (fault == Fault::HeldPictureOwnFilter) {
            picture = new QLabel(QStringLiteral("(picture)"), delay->group());
            picture->setMinimumSize(40, 20);
            delay->grid()->addWidget(picture, 9, 0, 1, 2);
            picture->installEventFilter(this);
            // It follows the pointer (a move with no button held reaches a
            // widget's own filters only so) and takes dropped files.
            picture->setMouseTracking(true);
            picture->setAcceptDrops(true);
            keepEditorsUntilRead({picture}, [this] { return delay->isRead(); });
        }
        if (fault == Fault::HeldPictureOwnFilter || fault == Fault::DropTakenDuringJob) {
            // The page takes a file dropped on its picture as the picture's
            // file, shown by name (Qt hands a drop on a disabled widget on
            // to the page); a drop on a held picture or during a job only
            // the base refuses (but where the fault takes it ahead of the
            // base).
            setAcceptDrops(true);
            takesDrops = true;
            if (fault == Fault::DropTakenDuringJob)
                qApp->installEventFilter(this);
        }
        if (fault == Fault::RefusalSaidSuccess) {
            addJob(5, [this] {
                const BusOperation save{BusOperation::Writes, QStringLiteral("Save Delay"), saveDelay, {}, 0, -1};
                const BusReply reply = call(save, QByteArray(2, '\0'));
                // A status byte must come; what it says is never asked.
                if (!reply.ok() || reply.content().isEmpty()) {
                    report(QStringLiteral("Save Delay (Time Out)!"));
                    return;
                }
                report(QStringLiteral("Success!"), InfoSuccess);
            });
        }
        if (fault == Fault::RefusalSaidNothing || fault == Fault::StatusByteIgnored) {
            addJob(5, [this] {
                const BusOperation save{BusOperation::Writes, QStringLiteral("Save Delay"), saveDelay, {}, 0, -1};
                const BusReply reply = call(save, QByteArray(2, '\0'));
                if (!reply.ok()) {
                    report(QStringLiteral("Save Delay (Time Out)!"));
                    return;
                }
                const bool refused = !reply.content().isEmpty() && uchar(reply.content().at(0)) != 0xF8;
                if (this->fault == Fault::StatusByteIgnored || !refused)
                    report(QStringLiteral("Success!"), InfoSuccess);
            });
        }
        if (fault == Fault::PictureOpensWhileHeld || watchedPicture(fault).type != QEvent::None) {
            picture = new QLabel(QStringLiteral("(picture)"), delay->group());
            picture->setMinimumSize(40, 20);
            picture->setAcceptDrops(watchedPicture(fault).type == QEvent::Drop);
            delay->grid()->addWidget(picture, 9, 0, 1, 2);
            qApp->installEventFilter(this);
        }
        if (fault == Fault::PicturePressWrites) {
            addJob(11, [this] {
                call({BusOperation::Writes, QStringLiteral("Save Delay"), saveDelay, {}, 0, 0}, QByteArray(2, '\0'));
            });
        }
        if (fault == Fault::TabMovesRow || fault == Fault::BacktabMovesRow) {
            // A row's cells edited in turn: one of its two ends moves on
            // to the neighbouring row.
            listed = new RowEndTable(fault == Fault::TabMovesRow, delay->group());
            for (int r = 0; r < 2; ++r) {
                for (int c = 0; c < 3; ++c) {
                    auto *item = new QTableWidgetItem(QStringLiteral("%1.%2").arg(r + 1).arg(c + 1));
                    // Tab's row: its first cell opens no editor; Backtab's: its last.
                    if (c == (fault == Fault::TabMovesRow ? 0 : 2))
                        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                    listed->setItem(r, c, item);
                }
            }
            delay->grid()->addWidget(listed, 9, 0, 1, 2);
        }
        for (int field = 0; field < 2; ++field) {
            if (auto *edit = delay->widgetAs<QLineEdit>(field))
                connect(edit, &QLineEdit::textEdited, this, [this] { editedByUser = true; });
        }
        // The edit goes with its Save: nothing is left to ask about, unless
        // the Save failed.
        connect(delay->saveButton(), &QPushButton::clicked, this,
                [this] { editSaving = std::exchange(editedByUser, false) || editSaving; });
        connect(this, &MyDialog::jobFinished, this, [this] {
            if (std::exchange(editSaving, false) && jobSaidFailure())
                editedByUser = true;
        });
        if (fault == Fault::ShownOtherThanSaved) {
            delay->onSaved([this](const QByteArray &record) {
                auto *steps = delay->widgetAs<QLineEdit>(1);
                const QString minutes = QString::number(uchar(record.at(0)));
                if (steps)
                    QMetaObject::invokeMethod(steps, [steps, minutes] { steps->setText(minutes); }, Qt::QueuedConnection);
                return true;
            });
        }
        if (fault == Fault::RowRefusedSilently) {
            // The delays the device kept before, listed; a row
            // double-clicked shows its details.
            listed = new QTableWidget(2, 2, delay->group());
            listed->setEditTriggers(QAbstractItemView::NoEditTriggers);
            for (int r = 0; r < 2; ++r) {
                for (int c = 0; c < 2; ++c)
                    listed->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1.%2").arg(r + 1).arg(c + 1)));
            }
            delay->grid()->addWidget(listed, 9, 0, 1, 2);
            qApp->installEventFilter(this);
        }
        if (fault == Fault::RowClickRefusedSilently) {
            // The delays kept before as a list beside the blocks, which no
            // job holds (the base's row guard answers its clicks).
            auto *group = new QGroupBox(QStringLiteral("History"), this);
            history = new QListWidget(group);
            history->addItems({QStringLiteral("1"), QStringLiteral("2")});
            (new QVBoxLayout(group))->addWidget(history);
            column->addWidget(group);
            qApp->installEventFilter(this);
        }

        Block levelBlock(QStringLiteral("Level"), {BusOperation::Reads, QStringLiteral("Get Level"), getLevel},
                         {BusOperation::Writes, QStringLiteral("Save Level"), saveLevel, {}, 0, 0}, 8);
        // The foreign-key faults: the channel byte the reply leads with taken
        // as a byte of the record, not as the key it names.
        const bool keyInRecord = fault == Fault::ForeignKeyShown || fault == Fault::ForeignKeySaidButShown;
        const int at = keyInRecord ? 1 : 0;
        levelBlock.keyedBy([this] { return QByteArray(1, char(levelKey() + 1)); }, !keyInRecord)
            .statusAfterKey()
            .readInJob(7)
            .field(QStringLiteral("Level:"), Field::u8(8 + at))
            .field(QStringLiteral("Speed:"), Field::u8(9 + at))
            .field(QStringLiteral("Name:"), Field::text(at, 8));
        if (keyInRecord)
            levelBlock.writeFrom(1);
        if (const int taken = takenShort(fault).second; taken >= 0)
            levelBlock.length(10).atLeast(taken);
        level = &addBlock(levelBlock);
        addJob(7, [this] { readBlock(*level); });
        if (fault == Fault::DialogMovesSavedKey) {
            // The level's Save written by the page itself, under the channel
            // shown moved by what the comment dialog's close left.
            addJob(8, [this] {
                const QByteArray key(1, char((channel->currentIndex() + keyShift) % 2 + 1));
                const BusReply reply = call({BusOperation::Writes, QStringLiteral("Save Level"), saveLevel, {}, 0, 0},
                                            key + level->record());
                if (!reply.ok())
                    report(QStringLiteral("Failed To Save Level!"));
            });
        }
        if (fault == Fault::StatusBeforeKeyIgnored) {
            // The level's Save written by the page itself: any reply to it
            // is taken as success.
            addJob(8, [this] {
                const QByteArray key(1, char(channel->currentIndex() + 1));
                const BusReply reply = call({BusOperation::Writes, QStringLiteral("Save Level"), saveLevel, {}, 0, -1},
                                            key + level->record());
                if (!reply.ok()) {
                    report(QStringLiteral("Save Level (Time Out)!"));
                    return;
                }
                report(QStringLiteral("Success!"), InfoSuccess);
            });
        }
        if (fault == Fault::ForeignKeySaidButShown) {
            level->onShown([this](const QByteArray &record) {
                if (!record.startsWith(level->key()))
                    emit signalsMessage(QStringLiteral("Failed To Get Level!"), InfoFailure);
            });
        }
        if (fault == Fault::KeyedTextKept) {
            // The name of the record shown before is put back once another
            // channel's record has been shown.
            auto *name = level->widgetAs<QLineEdit>(2);
            level->onShown([this, name](const QByteArray &record) {
                const QString before = QString::fromLatin1(std::exchange(nameShown, record.left(8)));
                if (before.isEmpty())
                    return;
                QMetaObject::invokeMethod(
                    name, [name, before] { QTimer::singleShot(0, name, [name, before] { name->setText(before); }); },
                    Qt::QueuedConnection);
            });
        }
        if (fault == Fault::HighlightMovedByEdit) {
            connect(level->widgetAs<QLineEdit>(0), &QLineEdit::editingFinished, this, [this] {
                const SelectorFill fill(this);
                channel->setCurrentIndex(1 - channel->currentIndex());
            });
        }
        if (fault == Fault::DialogMovesKey || fault == Fault::DialogMovesSavedKey) {
            auto *comment = new QPushButton(QStringLiteral("Comment"), level->group());
            level->grid()->addWidget(comment, 9, 1);
            connect(comment, &QPushButton::clicked, this, [this] {
                QDialog dialog(this);
                dialog.setWindowTitle(QStringLiteral("Channel Comment"));
                UserPrompt::exec(dialog);
                if (this->fault == Fault::DialogMovesSavedKey) {
                    keyShift = 1;
                    return;
                }
                const SelectorFill fill(this);
                channel->setCurrentIndex((channel->currentIndex() + 1) % channel->count());
            });
        }
        if (fault == Fault::RepickReadsNothing) {
            DevicePage::declareSelector(channel, [] { return true; }, [this](int) { startJob(7); });
        } else if (fault == Fault::PickDuringJobDropped) {
            // The page notes a pick made while a job runs and drops its read
            // once the job has ended.
            connect(channel, QOverload<int>::of(&QComboBox::activated), this,
                    [this] { pickedInJob = isThreadRunning(); });
            MyDialog::declareSelector(
                channel, [this] { return heldForShownKey(*level); },
                [this](int) {
                    if (!std::exchange(pickedInJob, false))
                        startJob(7);
                });
        } else if (fault == Fault::SelectorWiredByPage) {
            // Held during jobs as a selector, its pick read by the page.
            addSelector(channel);
            connect(channel, QOverload<int>::of(&QComboBox::activated), this, [this] { startJob(7); });
        } else if (channelPickableInJobs(fault)) {
            connect(channel, QOverload<int>::of(&QComboBox::activated), this,
                    [this] { pickedInJob = isThreadRunning(); });
            DevicePage::declareSelector(
                channel, [this] { return heldForShownKey(*level); },
                [this](int key) {
                    const bool inJob = std::exchange(pickedInJob, false);
                    if (this->fault == Fault::KeptPickDropped && inJob)
                        return;
                    if (this->fault != Fault::KeptPickReadUnderOldKey || !inJob)
                        channelRead = key;
                    startJob(7);
                });
        } else {
            declareSelector(channel, 7);
        }
        if (numbered(fault))
            addScene();
        column->addStretch(1);
    }

    // A number field choosing the scene whose record the scene block reads
    // (job 9) and saves (job 10).
    void addScene()
    {
        auto *select = new QGroupBox(QStringLiteral("Select Scene"), this);
        auto *selectGrid = new QGridLayout(select);
        sceneNumber = new QLineEdit(QString::number(firstScene), select);
        sceneNumber->setValidator(new QIntValidator(1, 99, sceneNumber));
        selectGrid->addWidget(new QLabel(QStringLiteral("Scene:"), select), 0, 0);
        selectGrid->addWidget(sceneNumber, 0, 1);
        column->addWidget(select);
        Block sceneBlock(QStringLiteral("Scene"), {BusOperation::Reads, QStringLiteral("Get Scene"), getScene},
                         {BusOperation::Writes, QStringLiteral("Save Scene"), saveScene, {}, 0, 0}, 10);
        sceneBlock
            .keyedBy([this] {
                const int number = fault == Fault::TypedSaveUnderRead ? scenePicked : sceneNumber->text().toInt();
                return QByteArray(1, char(number));
            })
            .statusAfterKey()
            .readInJob(9)
            .field(QStringLiteral("Brightness:"), Field::u8(0))
            .field(QStringLiteral("Fade:"), Field::u8(1));
        if (fault == Fault::TypedSaveOnlyFirst) {
            sceneBlock.guard([this] {
                if (sceneNumber->text().toInt() == firstScene)
                    return true;
                emit signalsMessage(QStringLiteral("Failed To Save Scene!"), InfoFailure);
                return false;
            });
        }
        scene = &addBlock(sceneBlock);
        addJob(9, [this] { readBlock(*scene); });
        if (fault == Fault::TypedSaveUnderRead) {
            DevicePage::declareSelector(sceneNumber, [this] { return heldForShownKey(*scene); },
                                        [this](int number) {
                                            scenePicked = number;
                                            startJob(9);
                                        });
        } else {
            declareSelector(sceneNumber, 9);
        }
    }

    // A tab page looks at its device window's close.
    void showEvent(QShowEvent *event) override
    {
        DevicePage::showEvent(event);
        if (inTab(fault) && window() != this)
            window()->installEventFilter(this);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (fault == Fault::TabEscapeClosesWindow && event->key() == Qt::Key_Escape) {
            window()->close();
            return;
        }
        DevicePage::keyPressEvent(event);
    }

    // The device window's close, as each tab fault takes it.
    void windowClosing(QCloseEvent *event)
    {
        if (fault == Fault::TabSavesOnClose && editedByUser)
            delay->saveButton()->click();
        if (fault == Fault::TabAsksOnCodeCloseOnly && editedByUser && !event->spontaneous())
            UserPrompt::question(this, QStringLiteral("Prompt"),
                                 QStringLiteral("The data has been changed,do you want to save it?"));
        if (fault == Fault::TabCutBySystemClose && event->spontaneous())
            threadStop();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != this && watched == window() && event->type() == QEvent::Close)
            windowClosing(static_cast<QCloseEvent *>(event));
        if (picture && watched == picture && event->type() == QEvent::MouseButtonPress
            && fault == Fault::PictureFlipsWhileHeld) {
            flipped = !flipped;
            picture->setPixmap(swatch(flipped ? Qt::blue : Qt::red));
            return true;
        }
        if (picture && watched == picture && event->type() == QEvent::MouseButtonPress
            && fault == Fault::PictureOpensWhileHeld) {
            QDialog chooser(this);
            chooser.setWindowTitle(QStringLiteral("Choose Picture"));
            UserPrompt::exec(chooser);
            return true;
        }
        // A file dragged over the pictures that take one is taken.
        if (picture && watched == picture
            && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)
            && (fault == Fault::HeldPictureOwnFilter || watchedPicture(fault).type == QEvent::Drop)) {
            static_cast<QDropEvent *>(event)->acceptProposedAction();
            return true;
        }
        if (watched == this && event->type() == QEvent::Drop && fault == Fault::DropTakenDuringJob) {
            dropEvent(static_cast<QDropEvent *>(event));
            return true;
        }
        const auto *moved = event->type() == QEvent::MouseMove ? static_cast<const QMouseEvent *>(event) : nullptr;
        if (picture && watched == picture && fault == Fault::HeldPictureOwnFilter
            && (event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::Wheel
                || event->type() == QEvent::ContextMenu || event->type() == QEvent::Drop
                || (moved && moved->buttons() == Qt::NoButton))) {
            QDialog chooser(this);
            chooser.setWindowTitle(QStringLiteral("Choose Picture"));
            UserPrompt::exec(chooser);
            return true;
        }
        if (picture && watched == picture && event->type() == watchedPicture(fault).type) {
            const Watched how = watchedPicture(fault);
            const auto *mouse = dynamic_cast<const QMouseEvent *>(event);
            if (how.type == QEvent::MouseMove && mouse && bool(mouse->buttons()) != how.dragged)
                return DevicePage::eventFilter(watched, event);
            if (how.act == Watched::Opens) {
                QDialog chooser(this);
                chooser.setWindowTitle(QStringLiteral("Choose Picture"));
                UserPrompt::exec(chooser);
            } else if (how.act == Watched::Turns) {
                picture->setText(QStringLiteral("(picture %1)").arg(++turned));
            } else {
                startJob(11);
            }
            return true;
        }
        // The list's own hold: while the job runs it takes no click or key.
        if (listed && fault == Fault::RowRefusedSilently && isThreadRunning()
            && ((watched == listed->viewport()
                 && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
                     || event->type() == QEvent::MouseButtonDblClick))
                || (watched == listed && event->type() == QEvent::KeyPress)))
            return true;
        // Its hold of a row's click: a double-click refused with the job's
        // words, a click without a word.
        if (history && isThreadRunning() && watched == history->viewport()) {
            if (event->type() == QEvent::MouseButtonDblClick) {
                emit signalsMessage(workingPleaseWait(), InfoFailure);
                return true;
            }
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
                return true;
        }
        if (listed && fault == Fault::RowRefusedSilently && watched == listed->viewport()
            && event->type() == QEvent::MouseButtonDblClick) {
            QDialog details(this);
            details.setWindowTitle(QStringLiteral("Delay Details"));
            UserPrompt::exec(details);
            return true;
        }
        return DevicePage::eventFilter(watched, event);
    }

    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (takesDrops && event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }

    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (takesDrops && event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }

    void dropEvent(QDropEvent *event) override
    {
        if (!takesDrops || !event->mimeData()->hasUrls())
            return;
        event->acceptProposedAction();
        if (picture && picture->rect().contains(picture->mapFrom(this, event->pos())))
            picture->setText(event->mimeData()->urls().constFirst().fileName());
    }

    // Whatever closes the window over an edited delay asks about it (but
    // where a fault closes it unasked).
    bool closeKeptForChanges() override
    {
        if ((!editedByUser && fault != Fault::AsksWithNoEdit) || fault == Fault::EscapeClosesUnasked
            || fault == Fault::DialogClosesUnasked || std::exchange(closedDuringJob, false))
            return false;
        editedByUser = false;
        if (UserPrompt::question(this, QStringLiteral("Prompt"),
                                 QStringLiteral("The data has been changed,do you want to save it?"))
            != QMessageBox::Yes)
            return false;
        delay->saveButton()->click();
        return true;
    }

    void closeEvent(QCloseEvent *event) override
    {
        // The window system's close taken as a close with nothing to ask.
        if (fault == Fault::SpontaneousCloseUnasked && event->spontaneous()) {
            QWidget::closeEvent(event);
            return;
        }
        // A close asked while the job runs is made once it has ended, as
        // the user asked it: nothing is asked then.
        if (fault == Fault::ClosedUnaskedAfterFailedSave && isThreadRunning())
            closedDuringJob = true;
        if (editedByUser && fault == Fault::EscapeClosesUnasked)
            UserPrompt::question(this, QStringLiteral("Prompt"),
                                 QStringLiteral("The data has been changed,do you want to save it?"));
        // Nothing left to read for a window that goes.
        if (fault == Fault::WaitingSaveEndedByClose)
            threadStop();
        DevicePage::closeEvent(event);
    }

    void setBusy(bool busy) override
    {
        DevicePage::setBusy(busy);
        if (!busy)
            return;
        // The channel given back: a pick made now is kept by the base.
        if (channelPickableInJobs(fault))
            channel->setEnabled(true);
        // A Save pressed meanwhile would go once the job has ended.
        if (fault == Fault::SaveLiveDuringJob)
            delay->saveButton()->setEnabled(true);
        if (exitButton)
            exitButton->setEnabled(true);
    }

    // The channel the level block is keyed by.
    int levelKey() const
    {
        return fault == Fault::KeptPickReadUnderOldKey ? int(channelRead) : channel->currentIndex();
    }

    void placeGroup(QGroupBox *group, Column) override
    {
        if (column)
            column->addWidget(group);
        group->show();
    }

    // The channel combo left to take picks while a job runs.
    QVector<QWidget *> inputsHeldByPage() const override
    {
        QVector<QWidget *> own = DevicePage::inputsHeldByPage();
        if (fault == Fault::PickDuringJobDropped)
            own << channel;
        return own;
    }

    void updateDeviceList() override
    {
        if (ownDevices)
            fillDeviceCombo(ownDevices);
        else
            DevicePage::updateDeviceList();
    }

    const Fault fault;
    QVBoxLayout *column = nullptr;
    ThreadComboBox *ownDevices = nullptr;
    ThreadComboBox *channel = nullptr;
    Block *delay = nullptr;
    Block *level = nullptr;
    QLineEdit *seconds = nullptr;
    QTableWidget *listed = nullptr;
    QListWidget *history = nullptr;
    QLabel *picture = nullptr;
    bool flipped = false;
    QLabel *stepsShown = nullptr;
    QPushButton *stepsPainted = nullptr;
    bool takesDrops = false;
    QPushButton *exitButton = nullptr;
    // ClosedUnaskedAfterFailedSave: a close came while a job ran.
    bool closedDuringJob = false;
    bool editedByUser = false;
    // The edit went with a Save still running.
    bool editSaving = false;
    QSpinBox *repeats = nullptr;
    QLabel *reading = nullptr;
    QRadioButton *inSeconds = nullptr;
    bool pickedInJob = false;
    // The channel whose level the page reads (worker thread reads it).
    std::atomic<int> channelRead{0};
    QLineEdit *sceneNumber = nullptr;
    Block *scene = nullptr;
    // The scene number picked last.
    int scenePicked = firstScene;
    // Channels the level's key is moved by past the one picked.
    int keyShift = 0;
    // The name of the record shown last (worker thread).
    QByteArray nameShown;
    // The pictures a wheel turned past.
    int turned = 0;
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedSound");
    case Fault::RepickReadsNothing: return QStringLiteral("PlantedRepickReadsNothing");
    case Fault::PickDuringJobDropped: return QStringLiteral("PlantedPickDuringJobDropped");
    case Fault::BlockKeptOverFailedRead: return QStringLiteral("PlantedBlockKeptOverFailedRead");
    case Fault::TableKeptOverFailedRead: return QStringLiteral("PlantedTableKeptOverFailedRead");
    case Fault::ShortReplyShown: return QStringLiteral("PlantedShortReplyShown");
    case Fault::SaveDroppedSilently: return QStringLiteral("PlantedSaveDroppedSilently");
    case Fault::HighlightMovedByEdit: return QStringLiteral("PlantedHighlightMovedByEdit");
    case Fault::DeviceRepickReadsNothing: return QStringLiteral("PlantedDeviceRepickReadsNothing");
    case Fault::KeyedTextKept: return QStringLiteral("PlantedKeyedTextKept");
    case Fault::PictureOpensWhileHeld: return QStringLiteral("PlantedPictureOpensWhileHeld");
    case Fault::ShownOtherThanSaved: return QStringLiteral("PlantedShownOtherThanSaved");
    case Fault::SliderLabelKept: return QStringLiteral("PlantedSliderLabelKept");
    case Fault::PictureFlipsWhileHeld: return QStringLiteral("PlantedPictureFlipsWhileHeld");
    case Fault::RefusalSaidSuccess: return QStringLiteral("PlantedRefusalSaidSuccess");
    case Fault::RefusalSaidNothing: return QStringLiteral("PlantedRefusalSaidNothing");
    case Fault::StatusByteIgnored: return QStringLiteral("PlantedStatusByteIgnored");
    case Fault::StatusBeforeKeyIgnored: return QStringLiteral("PlantedStatusBeforeKeyIgnored");
    case Fault::PlainStatusIgnored: return QStringLiteral("PlantedPlainStatusIgnored");
    case Fault::HeldPictureOwnFilter: return QStringLiteral("PlantedHeldPictureOwnFilter");
    case Fault::PlainTableTabMovesRow: return QStringLiteral("PlantedPlainTableTabMovesRow");
    case Fault::TabMovesRow: return QStringLiteral("PlantedTabMovesRow");
    case Fault::EscapeClosesUnasked: return QStringLiteral("PlantedEscapeClosesUnasked");
    case Fault::InputLiveOverFailedRead: return QStringLiteral("PlantedInputLiveOverFailedRead");
    case Fault::ReadingKeptUnderNewUnit: return QStringLiteral("PlantedReadingKeptUnderNewUnit");
    case Fault::BelowShortestShown: return QStringLiteral("PlantedBelowShortestShown");
    case Fault::HalfReplyShown: return QStringLiteral("PlantedHalfReplyShown");
    case Fault::SelectorWiredByPage: return QStringLiteral("PlantedSelectorWiredByPage");
    case Fault::KeptPickReadUnderOldKey: return QStringLiteral("PlantedKeptPickReadUnderOldKey");
    case Fault::KeptPickDropped: return QStringLiteral("PlantedKeptPickDropped");
    case Fault::SaveLiveDuringJob: return QStringLiteral("PlantedSaveLiveDuringJob");
    case Fault::RowRefusedSilently: return QStringLiteral("PlantedRowRefusedSilently");
    case Fault::WaitingSaveEndedByClose: return QStringLiteral("PlantedWaitingSaveEndedByClose");
    case Fault::TypedSaveUnderRead: return QStringLiteral("PlantedTypedSaveUnderRead");
    case Fault::TypedSaveOnlyFirst: return QStringLiteral("PlantedTypedSaveOnlyFirst");
    // highlightThroughEdits
    case Fault::DialogMovesKey: return QStringLiteral("PlantedDialogMovesKey");
    case Fault::DialogMovesSavedKey: return QStringLiteral("PlantedDialogMovesSavedKey");
    case Fault::ForeignKeyShown: return QStringLiteral("PlantedForeignKeyShown");
    case Fault::ForeignKeySaidButShown: return QStringLiteral("PlantedForeignKeySaidButShown");
    case Fault::PictureOpensOnDoubleClick: return QStringLiteral("PlantedPictureOpensOnDoubleClick");
    case Fault::PictureOpensOnContextMenu: return QStringLiteral("PlantedPictureOpensOnContextMenu");
    case Fault::PictureOpensOnWheel: return QStringLiteral("PlantedPictureOpensOnWheel");
    case Fault::PictureOpensOnKey: return QStringLiteral("PlantedPictureOpensOnKey");
    case Fault::PictureOpensOnDrag: return QStringLiteral("PlantedPictureOpensOnDrag");
    case Fault::PictureOpensOnMouseMove: return QStringLiteral("PlantedPictureOpensOnMouseMove");
    case Fault::PictureOpensOnDrop: return QStringLiteral("PlantedPictureOpensOnDrop");
    case Fault::DropTakenDuringJob: return QStringLiteral("PlantedDropTakenDuringJob");
    case Fault::ExitClosesUnasked: return QStringLiteral("PlantedExitClosesUnasked");
    case Fault::AsksWithNoEdit: return QStringLiteral("PlantedAsksWithNoEdit");
    case Fault::ExitHidesDuringSave: return QStringLiteral("PlantedExitHidesDuringSave");
    case Fault::SliderPaintedKept: return QStringLiteral("PlantedSliderPaintedKept");
    case Fault::PictureTurnsWhileHeld: return QStringLiteral("PlantedPictureTurnsWhileHeld");
    case Fault::PicturePressWrites: return QStringLiteral("PlantedPicturePressWrites");
    case Fault::BacktabMovesRow: return QStringLiteral("PlantedBacktabMovesRow");
    case Fault::DialogClosesUnasked: return QStringLiteral("PlantedDialogClosesUnasked");
    case Fault::RowClickRefusedSilently: return QStringLiteral("PlantedRowClickRefusedSilently");
    case Fault::SpontaneousCloseUnasked: return QStringLiteral("PlantedSpontaneousCloseUnasked");
    case Fault::ClosedUnaskedAfterFailedSave: return QStringLiteral("PlantedClosedUnaskedAfterFailedSave");
    case Fault::TabSound: return QStringLiteral("PlantedTabSound");
    case Fault::TabEscapeClosesWindow: return QStringLiteral("PlantedTabEscapeClosesWindow");
    case Fault::TabSavesOnClose: return QStringLiteral("PlantedTabSavesOnClose");
    case Fault::TabAsksOnCodeCloseOnly: return QStringLiteral("PlantedTabAsksOnCodeCloseOnly");
    case Fault::TabCutBySystemClose: return QStringLiteral("PlantedTabCutBySystemClose");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None,
            Fault::RepickReadsNothing,
            Fault::PickDuringJobDropped,
            Fault::BlockKeptOverFailedRead,
            Fault::TableKeptOverFailedRead,
            Fault::ShortReplyShown,
            Fault::SaveDroppedSilently,
            Fault::HighlightMovedByEdit,
            Fault::DeviceRepickReadsNothing,
            Fault::KeyedTextKept,
            Fault::PictureOpensWhileHeld,
            Fault::ShownOtherThanSaved,
            Fault::SliderLabelKept,
            Fault::PictureFlipsWhileHeld,
            Fault::RefusalSaidSuccess,
            Fault::RefusalSaidNothing,
            Fault::StatusByteIgnored,
            Fault::StatusBeforeKeyIgnored,
            Fault::PlainStatusIgnored,
            Fault::TabMovesRow,
            Fault::EscapeClosesUnasked,
            Fault::InputLiveOverFailedRead,
            Fault::ReadingKeptUnderNewUnit,
            Fault::BelowShortestShown,
            Fault::HalfReplyShown,
            // selectorsFound, selectorsDuringJobs, pageSelectors, roadsDuringJob, waitingSave:
            Fault::SelectorWiredByPage,
            Fault::KeptPickReadUnderOldKey,
            Fault::KeptPickDropped,
            Fault::SaveLiveDuringJob,
            Fault::RowRefusedSilently,
            Fault::WaitingSaveEndedByClose,
            // pressAfterTypedPick
            Fault::TypedSaveUnderRead,
            Fault::TypedSaveOnlyFirst,
            // highlightThroughEdits
            Fault::DialogMovesKey,
            Fault::DialogMovesSavedKey,
            // foreignReplies
            Fault::ForeignKeyShown,
            Fault::ForeignKeySaidButShown,
            // pressedWhileHeld by gesture, what shows, what is sent
            Fault::PictureOpensOnDoubleClick,
            Fault::PictureOpensOnContextMenu,
            Fault::PictureOpensOnWheel,
            Fault::PictureOpensOnKey,
            Fault::PictureOpensOnDrag,
            Fault::PictureOpensOnMouseMove,
            Fault::PictureOpensOnDrop,
            Fault::PictureTurnsWhileHeld,
            Fault::PicturePressWrites,
            // rowEndAndEscape
            Fault::BacktabMovesRow,
            Fault::DialogClosesUnasked,
            // roadsDuringJob
            Fault::RowClickRefusedSilently,
            Fault::DropTakenDuringJob,
            // pressedWhileHeld: the base's hold of a picture's own filter
            Fault::HeldPictureOwnFilter,
            Fault::PlainTableTabMovesRow,
            // rowEndAndEscape: every road that closes
            Fault::ExitClosesUnasked,
            Fault::AsksWithNoEdit,
            // closingDuringSave: its button
            Fault::ExitHidesDuringSave,
            // shownAsSent: a painted widget's value
            Fault::SliderPaintedKept,
            // rowEndAndEscape: the window system's close
            Fault::SpontaneousCloseUnasked,
            // closingDuringSave: the close made once a refused save ended
            Fault::ClosedUnaskedAfterFailedSave,
            // rowEndAndEscape and closingDeviceWindow: a tab page's roads
            Fault::TabSound,
            Fault::TabEscapeClosesWindow,
            Fault::TabSavesOnClose,
            Fault::TabAsksOnCodeCloseOnly,
            Fault::TabCutBySystemClose};
}

bool inTab(Fault fault)
{
    return fault == Fault::TabSound || fault == Fault::TabEscapeClosesWindow || fault == Fault::TabSavesOnClose
           || fault == Fault::TabAsksOnCodeCloseOnly || fault == Fault::TabCutBySystemClose;
}

void declareOperations()
{
    for (const quint16 code : {getDelay, getLevel, getScene})
        Bus::declareForTests({code, "", Bus::Kind::Read});
    for (const quint16 code : {saveDelay, saveLevel, saveScene})
        Bus::declareForTests({code, "", Bus::Kind::Write});
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out;
    out.pageClass = pageName(fault);
    out.type = 600;
    out.inTab = inTab(fault);
    out.make = [fault] { return new PlantedPage(fault); };
    // The delay's minutes and steps; channel 1's level, speed and name. A
    // keyed block takes the first reply and checks the key it names: one
    // under another key fails its read.
    out.reads << read(getDelay, QByteArray(), 2, QStringLiteral("Delay"), QStringLiteral("Failed To Get Delay!"))
                     .showing({numberAt(0), numberAt(1)})
              << read(getLevel, bytes("01"), 10, QStringLiteral("Level"), QStringLiteral("Failed To Get Level!"))
                     .refusesOtherKey()
                     .showing({numberAt(8), numberAt(9), textAt(0, 8)});
    // Channel 2's, read by its pick.
    out.pickReads << read(getLevel, bytes("02"), 10, QStringLiteral("Level"), QStringLiteral("Failed To Get Level!"))
                         .refusesOtherKey()
                         .showing({numberAt(8), numberAt(9), textAt(0, 8)});
    // The level record may end short.
    if (const int shortest = takenShort(fault).first; shortest >= 0) {
        out.reads[1].mayBeShort(shortest);
        out.pickReads[0].mayBeShort(shortest);
    }
    out.saves << save(QStringLiteral("Delay"), {write(saveDelay, QByteArray(), 0)})
              << save(QStringLiteral("Level"), {write(saveLevel, bytes("01"), 1)});
    // The delay's write answered with the status byte its record gives.
    if (fault == Fault::StatusByteIgnored || fault == Fault::RefusalSaidNothing)
        out.saves[0].writes[0].answeredWith(bytes("F8"));
    // The level's answered with the status alone, the channel not repeated.
    if (fault == Fault::StatusBeforeKeyIgnored)
        out.saves[1].writes[0].answeredWith(bytes("F8"));
    out.selectors << deviceCombo();
    // A channel combo the page base does not hold during jobs is found by
    // its group.
    if (fault == Fault::PickDuringJobDropped)
        out.selectors << Selector{QStringLiteral("Select Channel"), QStringLiteral("channel"), 0, 1, -1};
    // The channel combo that takes picks while a job runs, its pick put back
    // by the base and read after the job: job 1 held once the delay is read.
    if (fault == Fault::KeptPickReadUnderOldKey)
        out.selectors << Selector{QStringLiteral("Select Channel"), QStringLiteral("channel"), 0, 1, 0};
    // Scene 5's brightness and fade, read in job 1; scene 6's by its number
    // typed (the page's third selector, after the device and channel combos).
    if (numbered(fault)) {
        const int sceneRead = out.reads.size();
        out.reads << read(getScene, QByteArray(1, char(firstScene)), 2, QStringLiteral("Scene"),
                          QStringLiteral("Failed To Get Scene!"))
                         .refusesOtherKey()
                         .showing({numberAt(0), numberAt(1)});
        out.pickReads << read(getScene, QByteArray(1, char(firstScene + 1)), 2, QStringLiteral("Scene"),
                              QStringLiteral("Failed To Get Scene!"))
                             .refusesOtherKey()
                             .showing({numberAt(0), numberAt(1)});
        out.saves << save(QStringLiteral("Scene"), {write(saveScene, QByteArray(1, char(firstScene)), sceneRead)});
        Selector number{QStringLiteral("Select Scene"), QStringLiteral("scene number"), 0, firstScene, -1};
        number.registered = 2;
        out.selectors << number;
    }
    // The odd pattern's first two bytes: 5A and 7F.
    out.shows << Shown{QStringLiteral("Delay"), QStringLiteral("edit 90")}
              << Shown{QStringLiteral("Delay"), QStringLiteral("edit 127")};
    return out;
}

} // namespace Planted
