/*
 * Builds one delay page that behaves differently for each fault, chiefly in what its widgets show
 * against what its Save sends. The constructor shapes the block's fields and hooks first, then
 * adds the block, then hangs extra widgets in grid row 9, because those need the block's group and
 * editors. Shown hooks carry a read record to the extra widgets, and capture hooks alter the bytes
 * on their way out. cases() gives the check and the words expected for the faulty pages, and row()
 * declares the record that each page reads and saves.
 */
#include "plantedshown.h"

#include "delaypage.h"
#include "fieldeditor.h"
#include "editlistctrl.h"
#include "multilistctrl.h"

#include "threadwidgets.h"
#include "usermark.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace PlantedShown {

namespace {

using PlantedDelay::getDelay;
using PlantedDelay::saveDelay;

// The page: its device combo and a delay block of no key (minutes and
// steps; Save: job 5), with what its fault adds to the block.
class ShownPage : public PlantedDelay::ColumnPage
{
public:
    explicit ShownPage(Fault fault)
        : ColumnPage(pageName(fault))
        , fault(fault)
    {
        // A field's place in the block is the index that widget() and editor() take, while u8()
        // names its byte. With a mode added first, the mode is field 0 at byte 2, the minutes
        // field 1 at byte 0 and the steps field 2 at byte 1; without one the steps are field 1.
        Block delayBlock(QStringLiteral("Delay"), {BusOperation::Reads, QStringLiteral("Get Delay"), getDelay},
                         {BusOperation::Writes, QStringLiteral("Save Delay"), saveDelay, {}, 0, 0}, 5);
        if (underMode())
            delayBlock.field(QStringLiteral("Mode:"), Field::u8(2).choices({{0, QStringLiteral("Coarse")},
                                                                           {1, QStringLiteral("Fine")}}));
        if (fault == Fault::PresetShownHeldSent)
            delayBlock.field(QStringLiteral("Mode:"), Field::u8(2).choices({{0, QStringLiteral("Manual")},
                                                                           {1, QStringLiteral("Preset")}}));
        // Both ranges end below a byte's 255, so a record can hold steps the widget cannot reach,
        // such as 150 against the slider's 100.
        delayBlock.field(QStringLiteral("Delay (min):"), Field::u8(0))
            .field(QStringLiteral("Steps:"), fault == Fault::SpinLabelKept
                                                 ? Field::u8(1).range(0, 10).shownAs(EditorKind::Spin)
                                                 : sliderSteps() ? Field::u8(1).range(0, 100).shownAs(EditorKind::Slider)
                                                                 : Field::u8(1));
        if (fault == Fault::CellKeepsLetters || fault == Fault::EditCellKeepsLetters) {
            // The cell's number is what goes for the steps.
            delayBlock.onCapture([this](QByteArray &record) {
                // toInt() gives 0 for text that is no number, so a cell showing "Q2" sends 0.
                // addCells() sets listed later on; the hook looks at it when it runs.
                if (listed && listed->item(0, 0) && record.size() > 1)
                    record[1] = char(listed->item(0, 0)->text().toInt());
            });
        }
        // The fields cover bytes 0 and 1 alone, so the length is raised to give the record the
        // byte 2 that the hook fills.
        if (kindRow()) {
            // The kind picked in the row goes as the third byte.
            delayBlock.length(3);
            delayBlock.onCapture([this](QByteArray &record) {
                cells->closeOpenEditors();
                // A kind the row cannot name goes as it was read.
                const int kind = kinds().indexOf(cells->cellValue(0, 0));
                // A kind of 7 shows as "?", which indexOf() does not find, so the byte stays 7.
                if (record.size() > 2 && kind >= 0)
                    record[2] = char(kind);
            });
        }
        if (fault == Fault::ChangedSendsOther) {
            // Turns away a Save whose minutes read the same as those last shown. Both sides are
            // compared as text, which is why minutesRead is a string.
            delayBlock.guard([this] {
                auto *minutes = delay->widgetAs<QLineEdit>(0);
                if (minutes && minutes->text() == minutesRead) {
                    emit signalsMessage(nothingToSave(), InfoTip);
                    return false;
                }
                return true;
            });
            // Minutes typed as 20 go out as 21, and 255 wraps to 0.
            delayBlock.onCapture([](QByteArray &record) { record[0] = char(uchar(record.at(0)) + 1); });
            delayBlock.onShown([this](const QByteArray &record) {
                const QString read = QString::number(uchar(record.at(0)));
                QMetaObject::invokeMethod(this, [this, read] { minutesRead = read; }, Qt::QueuedConnection);
            });
        }
        delay = &addBlock(delayBlock);
        if (fault == Fault::CellKeepsLetters || fault == Fault::EditCellKeepsLetters)
            addCells();
        if (kindRow())
            addKindRow();
        if (fault == Fault::SpinLabelKept) {
            auto *spin = delay->widgetAs<QSpinBox>(1);
            copied = new QLabel(delay->group());
            delay->grid()->addWidget(copied, 9, 0, 1, 2);
            // This tells the label of real changes in the box. The event filter below counts the
            // keys on the label as well, and at the end of the range nothing corrects that count.
            if (spin)
                connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), copied,
                        [this](int value) { copied->setText(QString::number(value)); });
            // The steps stepped by the keys, counted by the page itself.
            if (spin)
                spin->installEventFilter(this);
            delay->onShown([this](const QByteArray &record) {
                const QString text = QString::number(uchar(record.at(1)));
                QMetaObject::invokeMethod(copied, [this, text] { copied->setText(text); }, Qt::QueuedConnection);
            });
        }
        if (fault == Fault::PresetShownHeldSent)
            addPreset();
        if (sliderSteps())
            addSliderLabel();
        if (underMode())
            showSliderUnderFine();
        if (halfSteps())
            addHalfStepSlider();
        if (fault == Fault::TickFlipsWhileHeld || fault == Fault::HighlightMovesWhileHeld) {
            listed = new QTableWidget(2, 1, delay->group());
            listed->setEditTriggers(QAbstractItemView::NoEditTriggers);
            for (int r = 0; r < 2; ++r) {
                auto *item = new QTableWidgetItem(QStringLiteral("Delay %1").arg(r + 1));
                if (fault == Fault::TickFlipsWhileHeld)
                    item->setCheckState(Qt::Unchecked);
                listed->setItem(r, 0, item);
            }
            delay->grid()->addWidget(listed, 9, 0, 1, 2);
            // Held as the block's own editors are: only a filter of the
            // page's goes around the hold.
            keepEditorsUntilRead({listed}, [this] { return delay->isRead(); });
            // A filter on the application sees an event before the filters on the widget itself,
            // so it comes ahead of the hold set above. It also sees the events of other widgets,
            // hence the tests of watched in eventFilter().
            qApp->installEventFilter(this);
        }
        if (fault == Fault::LampKeptOverFailedRead) {
            lamp = new QLabel(delay->group());
            delay->grid()->addWidget(lamp, 9, 0, 1, 2);
            delay->onShown([this](const QByteArray &record) {
                QPixmap lit(16, 16);
                lit.fill(uchar(record.at(0)) % 2 ? Qt::green : Qt::red);
                lamp->setPixmap(lit);
            });
        }
        if (fault == Fault::ColourFlipsWhileHeld) {
            lamp = new QLabel(QStringLiteral("Delay"), delay->group());
            lamp->setMinimumSize(40, 20);
            delay->grid()->addWidget(lamp, 9, 0, 1, 2);
            qApp->installEventFilter(this);
        }
        column->addStretch(1);
    }

    // The preset mode's steps, shown over the steps field whenever the mode
    // shows "Preset": picked, or read so.
    void addPreset()
    {
        auto *mode = delay->widgetAs<QComboBox>(0);
        FieldEditor *steps = delay->editor(2);
        if (!mode || !steps)
            return;
        // Shown as a read shows it: the editor is left untouched.
        const auto preset = [mode, steps] {
            if (mode->currentText() == QLatin1String("Preset"))
                steps->show(3);
        };
        // activated tells of the user's picks alone, so a mode set by a read needs the shown hook
        // below. With steps of 20 read under "Preset", the field shows 3 while the untouched
        // editor still stands for the 20.
        connect(mode, QOverload<int>::of(&QComboBox::activated), mode, preset);
        delay->onShown([mode, preset](const QByteArray &) {
            QMetaObject::invokeMethod(mode, preset, Qt::QueuedConnection);
        });
    }

    // Three pairs of slider pages, each a faulty page and its sound twin: plain, by command and
    // under a mode.
    bool sliderSteps() const
    {
        return fault == Fault::SliderEndShownHeldSent || fault == Fault::SliderShownAsRead
               || fault == Fault::SliderEndShownHeldSentByCommand || fault == Fault::SliderShownAsReadByCommand
               || underMode();
    }
    // True for the sound twin of each slider pair, whose label tells the byte as read.
    bool labelShowsRead() const
    {
        return fault == Fault::SliderShownAsRead || fault == Fault::SliderShownAsReadByCommand
               || fault == Fault::SliderShownAsReadUnderMode;
    }
    bool underMode() const
    {
        return fault == Fault::SliderEndShownHeldSentUnderMode || fault == Fault::SliderShownAsReadUnderMode;
    }

    // The slider (the steps, the block's second field after the mode) shown
    // only while the mode shows "Fine": picked, or read so.
    void showSliderUnderFine()
    {
        auto *mode = delay->widgetAs<QComboBox>(0);
        QWidget *slider = delay->widget(2);
        if (!mode || !slider)
            return;
        const auto follow = [mode, slider] { slider->setVisible(mode->currentText() == QLatin1String("Fine")); };
        // currentIndexChanged also tells of changes made by code. The shown hook covers a read
        // that leaves the index as it was, and the direct call at the end sets the first state.
        connect(mode, QOverload<int>::of(&QComboBox::currentIndexChanged), slider, follow);
        delay->onShown([slider, follow](const QByteArray &) { QMetaObject::invokeMethod(slider, follow, Qt::QueuedConnection); });
        follow();
    }

    // The slider's value in words beside it: the number read (the sound
    // page; the faulty one: the slider's own, capped at its end), then the
    // slider's once touched.
    void addSliderLabel()
    {
        // Under a mode the steps are the block's third field.
        auto *slider = delay->widgetAs<QAbstractSlider>(underMode() ? 2 : 1);
        if (!slider)
            return;
        copied = new QLabel(delay->group());
        delay->grid()->addWidget(copied, 9, 0, 1, 2);
        // Fires for changes made by code too: showing 150 can move the slider to 100 and put "100"
        // here, which the shown hook then settles.
        connect(slider, &QAbstractSlider::valueChanged, copied, [this](int value) { copied->setText(QString::number(value)); });
        // A touch at the slider's end changes no value and so emits no valueChanged. With 150 in
        // the label and the slider at 100, this puts "100" there once the user has acted; the mark
        // keeps an untouched slider from doing so.
        UserMark::afterAction(slider, copied, [this, slider] {
            if (UserMark::isMarked(slider))
                copied->setText(QString::number(slider->value()));
        });
        delay->onShown([this, slider](const QByteArray &record) {
            const QString read = QString::number(uchar(record.at(1)));
            // For steps of 150 the sound page writes "150" and the faulty one the slider's "100".
            // Both send what the steps field holds, so the difference lies in the label alone.
            QMetaObject::invokeMethod(copied, [this, slider, read] {
                copied->setText(labelShowsRead() ? read : QString::number(slider->value()));
            }, Qt::QueuedConnection);
        });
    }

    bool halfSteps() const
    {
        return fault == Fault::HalfStepsEndSentUntouched || fault == Fault::HalfStepsSentAsRead;
    }

    // A slider of half steps beside the steps' own edit: a read sets it to
    // half the steps; a touch sets the edit to the slider's steps, which the
    // Save sends (the faulty page sends the slider's steps untouched too).
    void addHalfStepSlider()
    {
        FieldEditor *steps = delay->editor(1);
        if (!steps)
            return;
        auto *slider = new ThreadSlider(delay->group());
        slider->setOrientation(Qt::Horizontal);
        // The top of 127 doubles to 254, which still fits a byte. Halving drops the odd step: 7
        // shows as 3, and 1 as 0.
        slider->QSlider::setRange(0, 127);
        slider->setFocusPolicy(Qt::StrongFocus);
        delay->grid()->addWidget(slider, 9, 0, 1, 2);
        // The doubled value reaches the edit after a user's action and not after a read, so steps
        // of 7 stay 7 until the slider is touched; a touch that leaves it at 3 makes them 6.
        UserMark::afterAction(slider, slider, [steps, slider] { steps->setForUser(2 * slider->value()); });
        delay->onShown([slider](const QByteArray &record) {
            const int half = uchar(record.at(1)) / 2;
            QMetaObject::invokeMethod(slider, [slider, half] { slider->QSlider::setValue(half); }, Qt::QueuedConnection);
        });
        // Overwrites the steps with the doubled slider at each capture: steps read as 1 leave the
        // slider at 0, and the untouched Save sends 0.
        if (fault == Fault::HalfStepsEndSentUntouched)
            delay->onCapture([slider](QByteArray &record) { record[1] = char(2 * slider->value()); });
    }

    bool kindRow() const { return fault == Fault::StatusKeptAfterSave || fault == Fault::PictureKeptAfterSave; }

    // The position is the byte's value: 0 is "Off", 1 "On", 2 "Toggle". The status words and lamp
    // colours in addKindRow() follow the same order.
    static QStringList kinds() { return {QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Toggle")}; }

    // The delay's kind, picked in the row's first cell, and its status
    // beside it, worded from the kind read only.
    void addKindRow()
    {
        cells = new MultiListCtrl(2);
        cells->setParent(delay->group());
        cells->setColumnCount(2);
        cells->setRowCount(1);
        cells->setItem(0, 0, new QTableWidgetItem(kinds().at(0)));
        cells->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Closed")));
        // Opens an editor in the first column alone. The status cell is written by the shown hook,
        // so picking another kind leaves it as the last record set it.
        connect(cells, &QTableWidget::itemClicked, cells, [this](QTableWidgetItem *item) {
            if (item->column() != 0)
                return;
            cells->createCellEditor(item->row(), 0, MultiListCtrl::ComboBoxEditor);
            // The choices have to be in the combo before the cell's text can be selected among
            // them.
            cells->addComboItems(0, kinds());
            cells->selectComboItemByText(item->row(), 0);
        });
        delay->grid()->addWidget(cells, 9, 0, 1, 2);
        keepEditorsUntilRead({cells}, [this] { return delay->isRead(); });
        delay->onShown([this](const QByteArray &record) {
            // A record without a third byte gives -1, for which value() falls back to "?" and
            // "Unknown", as it does for kinds above 2.
            const int kind = record.size() > 2 ? uchar(record.at(2)) : -1;
            // Holds the sum of the minutes and steps bytes; it is used for the lamp's colour
            // alone.
            const int minutes = uchar(record.at(0)) + uchar(record.at(1));
            const QStringList words{QStringLiteral("Closed"), QStringLiteral("Open"), QStringLiteral("Toggling")};
            QMetaObject::invokeMethod(cells, [this, kind, minutes, words] {
                // An open editor is closed before the texts are set, so that its pick does not
                // land on top of the kind just read.
                cells->closeOpenEditors();
                cells->item(0, 0)->setText(kinds().value(kind, QStringLiteral("?")));
                if (fault == Fault::PictureKeptAfterSave) {
                    // A lamp of the kind's colour; the words stay.
                    // (Turned by the minutes and steps too.)
                    const QVector<QColor> lamps{Qt::red, Qt::green, Qt::yellow};
                    QPixmap lamp(16, 16);
                    // Kind 1 with minutes 20 and steps 7 gives (1 + 27) % 3 = 1, green. qMax()
                    // keeps a kind of -1 from making the index negative when both bytes are 0.
                    lamp.fill(lamps.at((qMax(kind, 0) + minutes) % 3));
                    cells->item(0, 1)->setIcon(QIcon(lamp));
                } else {
                    cells->item(0, 1)->setText(words.value(kind, QStringLiteral("Unknown")));
                }
                // Comes last, so that neither the closed editor nor the texts set here count as
                // the user's edits.
                cells->clearEdited();
            }, Qt::QueuedConnection);
        });
    }

    // The steps listed in a cell whose editor takes any text (a text column
    // of at most three bytes: the page's own rule, not a number's).
    void addCells()
    {
        if (fault == Fault::EditCellKeepsLetters) {
            auto *edits = new EditListCtrl(2);
            edits->setColumnEditor(0, 0, 0, 0, 3, 0, 0);
            listed = edits;
        } else {
            cells = new MultiListCtrl(2);
            cells->setColumnEditor(0, 0, 0, 0, QString(), 3, QString(), 0, 0, 0, 0, 0, 0, 0);
            connect(cells, &QTableWidget::itemClicked, cells, [this](QTableWidgetItem *item) {
                if (item->column() == 0)
                    cells->createCellEditor(item->row(), 0, MultiListCtrl::LineEditEditor);
            });
            // listed points at whichever table was made, while cells stays null for an
            // EditListCtrl; the hook below tests for each kind before closing editors or clearing
            // edits.
            listed = cells;
        }
        listed->setParent(delay->group());
        listed->setColumnCount(2);
        listed->setRowCount(2);
        for (int r = 0; r < 2; ++r) {
            listed->setItem(r, 0, new QTableWidgetItem(QStringLiteral("0")));
            listed->setItem(r, 1, new QTableWidgetItem(QStringLiteral("Steps")));
        }
        delay->grid()->addWidget(listed, 9, 0, 1, 2);
        keepEditorsUntilRead({listed}, [this] { return delay->isRead(); });
        delay->onShown([this](const QByteArray &record) {
            const QString text = QString::number(uchar(record.at(1)));
            QMetaObject::invokeMethod(listed, [this, text] {
                if (cells)
                    cells->closeOpenEditors();
                if (auto *edits = qobject_cast<EditListCtrl *>(listed))
                    edits->closeEditors();
                // Both rows show the same steps, but the capture hook sends the first row's.
                for (int r = 0; r < 2; ++r)
                    listed->item(r, 0)->setText(text);
                if (cells)
                    cells->clearEdited();
                if (auto *edits = qobject_cast<EditListCtrl *>(listed))
                    edits->clearEdited();
            }, Qt::QueuedConnection);
        });
    }

    // Handles keys on the spin box, whose filter is set on the box itself, and presses seen
    // through the application's filter. Returning true ends the event before the widget gets it;
    // whatever is not taken here goes on to DevicePage's filter.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (copied && event->type() == QEvent::KeyPress && watched == delay->widget(1)) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Counts on the label's own text, not on the box's value. At the top of 0 to 10, Up
            // turns a label of 20 into 21 while the box stays at 10 and emits nothing. The key is
            // not consumed, so below the end the box moves as well and its valueChanged writes the
            // true number.
            const int by = key == Qt::Key_Up ? 1 : key == Qt::Key_Down ? -1 : key == Qt::Key_PageUp ? 10
                                                                          : key == Qt::Key_PageDown ? -10 : 0;
            if (by)
                copied->setText(QString::number(copied->text().toInt() + by));
        }
        if (event->type() != QEvent::MouseButtonPress)
            return DevicePage::eventFilter(watched, event);
        // Presses on a table's cells arrive at its viewport, so both are tested. The tick is set
        // by code, which the hold on the table does not prevent.
        if (listed && (watched == listed || watched == listed->viewport()) && fault == Fault::TickFlipsWhileHeld) {
            QTableWidgetItem *first = listed->item(0, 0);
            first->setCheckState(Qt::Checked);
            return true;
        }
        if (listed && (watched == listed || watched == listed->viewport()) && fault == Fault::HighlightMovesWhileHeld) {
            // Rows count from 0, so this picks the second one, the "highlight 2" of cases().
            listed->setCurrentCell(1, 0);
            return true;
        }
        if (lamp && watched == lamp) {
            QPalette palette = lamp->palette();
            palette.setColor(lamp->foregroundRole(), Qt::green);
            lamp->setPalette(palette);
            return true;
        }
        return DevicePage::eventFilter(watched, event);
    }

    const Fault fault;
    Block *delay = nullptr;
    MultiListCtrl *cells = nullptr;
    QLabel *copied = nullptr;
    QTableWidget *listed = nullptr;
    QLabel *lamp = nullptr;
    // The minutes as last read, beside which an untouched Save sends nothing.
    QString minutesRead;
};

} // namespace

// The name serves both as the page's own and as pageClass in row(), so the two agree by coming
// from here. A value without a case gives an empty name.
QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::CellKeepsLetters: return QStringLiteral("PlantedCellKeepsLetters");
    case Fault::EditCellKeepsLetters: return QStringLiteral("PlantedEditCellKeepsLetters");
    case Fault::SpinLabelKept: return QStringLiteral("PlantedSpinLabelKept");
    case Fault::PresetShownHeldSent: return QStringLiteral("PlantedPresetShownHeldSent");
    case Fault::StatusKeptAfterSave: return QStringLiteral("PlantedStatusKeptAfterSave");
    case Fault::PictureKeptAfterSave: return QStringLiteral("PlantedPictureKeptAfterSave");
    case Fault::LampKeptOverFailedRead: return QStringLiteral("PlantedLampKeptOverFailedRead");
    case Fault::TickFlipsWhileHeld: return QStringLiteral("PlantedTickFlipsWhileHeld");
    case Fault::ColourFlipsWhileHeld: return QStringLiteral("PlantedColourFlipsWhileHeld");
    case Fault::HighlightMovesWhileHeld: return QStringLiteral("PlantedHighlightMovesWhileHeld");
    case Fault::SliderEndShownHeldSent: return QStringLiteral("PlantedSliderEndShownHeldSent");
    case Fault::SliderShownAsRead: return QStringLiteral("PlantedSliderShownAsRead");
    case Fault::SliderEndShownHeldSentByCommand: return QStringLiteral("PlantedSliderEndShownHeldSentByCommand");
    case Fault::SliderShownAsReadByCommand: return QStringLiteral("PlantedSliderShownAsReadByCommand");
    case Fault::SliderEndShownHeldSentUnderMode: return QStringLiteral("PlantedSliderEndShownHeldSentUnderMode");
    case Fault::SliderShownAsReadUnderMode: return QStringLiteral("PlantedSliderShownAsReadUnderMode");
    case Fault::HalfStepsEndSentUntouched: return QStringLiteral("PlantedHalfStepsEndSentUntouched");
    case Fault::HalfStepsSentAsRead: return QStringLiteral("PlantedHalfStepsSentAsRead");
    case Fault::ChangedSendsOther: return QStringLiteral("PlantedChangedSendsOther");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::CellKeepsLetters, Fault::EditCellKeepsLetters, Fault::SpinLabelKept, Fault::PresetShownHeldSent, Fault::StatusKeptAfterSave,
            Fault::PictureKeptAfterSave, Fault::LampKeptOverFailedRead, Fault::TickFlipsWhileHeld, Fault::ColourFlipsWhileHeld,
            Fault::HighlightMovesWhileHeld, Fault::SliderEndShownHeldSent, Fault::SliderShownAsRead,
            Fault::SliderEndShownHeldSentByCommand, Fault::SliderShownAsReadByCommand,
            Fault::SliderEndShownHeldSentUnderMode, Fault::SliderShownAsReadUnderMode,
            Fault::HalfStepsEndSentUntouched, Fault::HalfStepsSentAsRead, Fault::ChangedSendsOther};
}

// Each entry holds a fault, the check meant to report it and a part of the words expected. A fault
// may stand more than once, as PictureKeptAfterSave does with two texts. The sound twins
// (SliderShownAsRead, its ByCommand and UnderMode forms, and HalfStepsSentAsRead) have no entry.
// Cells and fields in the words count from 1: "cell 1,1" is item(0, 0).
QVector<Case> cases()
{
    return {
        {Fault::CellKeepsLetters, "shownAsSent",
         "the group showed [cell 1,1 Q2"},
        {Fault::EditCellKeepsLetters, "shownAsSent", "the group showed [cell 1,1 Q2"},
        {Fault::SpinLabelKept, "shownAsSent", "the group showed [label 21] where the bytes read back show [label 10]"},
        {Fault::PresetShownHeldSent, "shownAsSent", "under \"Preset\" picked, field 2 of"},
        {Fault::StatusKeptAfterSave, "shownAfterSave",
         "after the Save the page shows otherwise than read again: [cell 1,2 "},
        {Fault::PictureKeptAfterSave, "shownAfterSave",
         "after the Save the page shows otherwise than read again: [mark item 1,2 [picture 16x16 "},
        {Fault::PictureKeptAfterSave, "shownAfterSave",
         "Delay saved edited [3002 "},
        {Fault::LampKeptOverFailedRead, "blockReadFailed",
         "marks its record's bytes turn still show on widgets taking input: ThreadGroupBox:0/QLabel:2 picture 16x16"},
        {Fault::TickFlipsWhileHeld, "pressedWhileHeld", "] became [item 1,1 [tick 2]"},
        {Fault::ColourFlipsWhileHeld, "pressedWhileHeld", "] became [colour #ff00ff00"},
        {Fault::HighlightMovesWhileHeld, "pressedWhileHeld", "] became [highlight 2 selected 2"},
        {Fault::SliderEndShownHeldSent, "beyondReach",
         "held as 150 past the top end (100): the group shows what it shows over that end, its untouched Save "
         "sends 150"},
        {Fault::SliderEndShownHeldSentByCommand, "beyondReach",
         "held as 150 past the top end (100): the group shows what it shows over that end, its untouched Save "
         "sends 150"},
        {Fault::SliderEndShownHeldSentUnderMode, "beyondReach",
         "under \"Fine\" picked, field 2 of 3000 held as 150 past the top end (100): the group shows what it shows "
         "over that end, its untouched Save sends 150"},
        {Fault::HalfStepsEndSentUntouched, "beyondReach",
         "field 2 of 3000 held as 1, which its widget shows at the bottom end (0): its untouched Save sends 0 ["},
        {Fault::ChangedSendsOther, "shownAsSent", "untouched, then its group edited, the Save sent [3002 "},
    };
}

// The record declared here has to match the one the constructor builds: three bytes with a choice
// at byte 2 for the pages that use that byte, two numbers for the others. The "edit 90" looked for
// is 0x5A, the minutes byte, in decimal.
Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out;
    out.pageClass = pageName(fault);
    out.type = 600;
    out.make = [fault] { return new ShownPage(fault); };
    // The preset and kind pages' records carry a third byte.
    const bool moded = fault == Fault::PresetShownHeldSent || fault == Fault::StatusKeptAfterSave
                       || fault == Fault::PictureKeptAfterSave || fault == Fault::SliderEndShownHeldSentUnderMode
                       || fault == Fault::SliderShownAsReadUnderMode;
    out.reads << read(getDelay, QByteArray(), moded ? 3 : 2, QStringLiteral("Delay"), QStringLiteral("Failed To Get Delay!"))
                     .showing(moded ? QVector<FieldAt>{numberAt(0), numberAt(1), choiceAt(2)}
                                    : QVector<FieldAt>{numberAt(0), numberAt(1)});
    out.saves << save(QStringLiteral("Delay"), {write(saveDelay, QByteArray(), 0)});
    // last() is the save just appended, so its settings have to follow the append.
    out.saves.last().command = byCommand(fault);
    // Steps 1 show at the half-step slider's bottom (0).
    if (fault == Fault::HalfStepsEndSentUntouched || fault == Fault::HalfStepsSentAsRead)
        out.saves.last().shownAtBottom = 1;
    out.selectors << deviceCombo();
    // The odd pattern's first two bytes: 5A and 7F.
    out.shows << Shown{QStringLiteral("Delay"), QStringLiteral("edit 90")};
    return out;
}

// The page treats these two faults just like the plain slider pair; what sets them apart is the
// command flag that row() puts on their Save.
bool byCommand(Fault fault)
{
    return fault == Fault::SliderEndShownHeldSentByCommand || fault == Fault::SliderShownAsReadByCommand;
}

} // namespace PlantedShown
