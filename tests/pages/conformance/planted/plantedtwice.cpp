/*
 * Builds one delay page in twelve variants, sound and faulty, with the rows and expected check
 * words that go with them. The constructor picks the record's fields and one of four tables, or no
 * table, from the fault. Records come in through the block's shown callback, which queues the
 * cell's new text, and go out through its capture callback, which may overwrite bytes just before
 * a Save. The cell's typed flag and last steps, held by the page, link the two and must change
 * together with what the cell shows.
 */
#include "plantedtwice.h"

#include "delaypage.h"

#include "multilistctrl.h"
#include "scenehslctrl.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace PlantedTwice {

namespace {

// A table that hands a key typed on it to the widget over its current cell.
// Handing back: whatever that widget leaves comes back here and is handed
// again; else a key is handed once, and what comes back is dropped.
class HandingTable : public QTableWidget
{
public:
    HandingTable(bool handsBack, QWidget *parent)
        : QTableWidget(1, 2, parent), handsBack(handsBack)
    {
    }

protected:
    // A key the handed widget ignores travels up through its parents and so enters this method
    // again before sendEvent has returned. The handing flag tells that second entry from a fresh
    // key: without handsBack the key is accepted there and its round ends.
    void keyPressEvent(QKeyEvent *event) override
    {
        QWidget *over = cellWidget(currentRow(), currentColumn());
        // Keys without text, such as the arrows, keep their usual work of moving the current cell;
        // so does a key on a cell with no widget over it, or when no cell is current.
        if (!over || event->text().isEmpty()) {
            QTableWidget::keyPressEvent(event);
            return;
        }
        if (handing && !handsBack) {
            event->accept();
            return;
        }
        handing = true;
        // sendEvent delivers at once and takes no ownership, so an event on the stack lives long
        // enough.
        QKeyEvent handed(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
        QApplication::sendEvent(over, &handed);
        handing = false;
        // Accepted whatever the widget did with its copy, so the first event does not travel on to
        // the table's own parents.
        event->accept();
    }

private:
    const bool handsBack;
    bool handing = false;
};

// The page: a delay block of no key (minutes and steps; Save: job 5) and,
// beside its editors, a table listing the steps.
class TwicePage : public PlantedDelay::ColumnPage
{
public:
    explicit TwicePage(Fault fault)
        : ColumnPage(pageName(fault))
        , fault(fault)
    {
        Block delayBlock = PlantedDelay::delayBlock();
        // A list of two channels' steps after their count: the second's
        // beside the table.
        if (listed())
            delayBlock.field(QStringLiteral("Second steps:"), Field::u8(2));
        // A third byte the page keeps without showing it.
        if (fault == Fault::CellWritesUnshownByte)
            delayBlock.length(3);
        if (fault == Fault::SecondSaveFromOpening) {
            delayBlock.onCapture([this](QByteArray &record) {
                // Byte 1 goes back to the first record's unless the steps were typed since the
                // last capture. With 20 read at first, typing 30 lets 30 go out and clears the
                // flag; an untouched Save after that sends 20 again.
                if (!stepsTyped && record.size() > 1 && opening.size() > 1)
                    record[1] = opening.at(1);
                stepsTyped = false;
            });
        }
        delay = &addBlock(delayBlock);
        // textEdited comes from the user's typing and not from setText, so a read that fills the
        // editor does not count as typed.
        if (auto *steps = delay->widgetAs<QLineEdit>(1))
            connect(steps, &QLineEdit::textEdited, this, [this] { stepsTyped = true; });
        // The steps' table (none beside the second Save's fault, whose table
        // would show the steps read, not saved: another showing).
        if (fault == Fault::CellSound || fault == Fault::CellWritesUnread || fault == Fault::CellWritesUnshownByte
            || listed())
            addTypedTable();
        else if (fault == Fault::CellClampsPastReach || fault == Fault::CellReachSound)
            addReachTable();
        else if (fault == Fault::CellPartsOpenAtEnds || fault == Fault::CellPartsSound)
            addPartsTable();
        else if (fault != Fault::SecondSaveFromOpening)
            addTable();
        else
            delay->onShown([this](const QByteArray &record) {
                // Only the first record that isn't empty is kept; later reads find opening filled
                // and leave it alone. The record is copied into the queued call, which runs after
                // the callback's reference is gone.
                QMetaObject::invokeMethod(this, [this, record] {
                    if (opening.isEmpty())
                        opening = record;
                }, Qt::QueuedConnection);
            });
        column->addStretch(1);
    }

    // The steps listed in a table, a frame standing over its second cell
    // (as a time control's frame stands there).
    void addTable()
    {
        // Fault::None and Fault::KeyHandedBack both use this table, and this flag is their only
        // difference.
        table = new HandingTable(fault == Fault::KeyHandedBack, delay->group());
        // The first cell only displays the steps, so no key or click may open an editor on it.
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("0")));
        table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Steps")));
        auto *frame = new QFrame;
        // The frame can take the focus by click or Tab, but a plain QFrame does nothing with a
        // typed key and ignores it, which sends the key back up to the table.
        frame->setFocusPolicy(Qt::StrongFocus);
        table->setCellWidget(0, 1, frame);
        delay->grid()->addWidget(table, 9, 0, 1, 2);
        keepEditorsUntilRead({table}, [this] { return delay->isRead(); });
        // Emptied with the block: a failed read shows no steps.
        delay->onCleared([this] {
            QMetaObject::invokeMethod(table, [this] { table->item(0, 0)->setText(QStringLiteral("0")); },
                                      Qt::QueuedConnection);
        });
        delay->onShown([this](const QByteArray &record) {
            // Needs a record of at least two bytes. The text is made here, so the queued call
            // carries its own copy.
            const QString text = QString::number(uchar(record.at(1)));
            QMetaObject::invokeMethod(table, [this, text] { table->item(0, 0)->setText(text); }, Qt::QueuedConnection);
        });
    }

    // The steps in a cell the user types into: a number of 0 to 255 is
    // taken and goes out with the Save, anything else gives way to the
    // steps it showed.
    void addTypedTable()
    {
        // Here cellSteps is the last number read or accepted, and cellTyped says whether the user
        // gave it since the last read or clearing. Only a typed number reaches the record;
        // otherwise the capture leaves the bytes as it finds them.
        table = new QTableWidget(1, 1, delay->group());
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("0")));
        delay->grid()->addWidget(table, 9, 0, 1, 2);
        keepEditorsUntilRead({table}, [this] { return delay->isRead(); });
        const auto showSteps = [this](uchar value) {
            QMetaObject::invokeMethod(table, [this, value] {
                // setText on an item emits itemChanged just as typing does, and the handler runs
                // before setText returns. Raising the flag around the call keeps a read's fill
                // from being taken for the user's number.
                showingSteps = true;
                table->item(0, 0)->setText(QString::number(value));
                showingSteps = false;
            }, Qt::QueuedConnection);
        };
        delay->onCleared([this, showSteps] {
            // Cleared at once, while the text waits in the event queue, so a capture in between
            // does not send a number typed before the clearing.
            cellTyped = false;
            showSteps(0);
        });
        delay->onShown([this, showSteps](const QByteArray &record) {
            cellTyped = false;
            cellSteps = uchar(record.at(1));
            showSteps(cellSteps);
        });
        connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
            if (showingSteps)
                return;
            bool ok = false;
            const int value = item->text().toInt(&ok);
            // The text must equal the number written back, so "07" or "+7" is refused although it
            // parses as 7. After a refused "300" the cell returns to the steps it had, and
            // cellTyped stays as it was.
            if (ok && value >= 0 && value <= 255 && item->text() == QString::number(value)) {
                cellSteps = uchar(value);
                cellTyped = true;
            }
            // Writing the text here would call this handler again from within itself; the flag
            // makes that inner call return at once.
            showingSteps = true;
            item->setText(QString::number(cellSteps));
            showingSteps = false;
        });
        delay->onCapture([this](QByteArray &record) {
            if (!cellTyped || record.size() < 2)
                return;
            // With 7 typed, [5a 7f] becomes [5a 07], and under CellWritesUnread [07 07]. The two
            // variants that write a third byte turn [5a 7f a4] into [5a 07 07]. cellTyped is not
            // cleared here, so a further Save without a new read writes the same number again.
            record[1] = char(cellSteps);
            if (fault == Fault::CellWritesUnread)
                record[0] = char(cellSteps);
            if ((fault == Fault::ListCellWritesUnread || fault == Fault::CellWritesUnshownByte) && record.size() > 2)
                record[2] = char(cellSteps);
        });
    }

    // Decides both the extra field and the choice of table in the constructor. row() tests the
    // same two faults by itself, so another list variant has to be added in both places.
    bool listed() const { return fault == Fault::ListCellSound || fault == Fault::ListCellWritesUnread; }
    // The steps in a cell whose line editor takes 0 to 100, standing over
    // it as a list table's editor does.
    void addReachTable()
    {
        table = new QTableWidget(1, 1, delay->group());
        auto *editor = new QLineEdit(QStringLiteral("0"));
        // The validator screens typing only; setText passes it by, so a read of 255 can still be
        // shown in full.
        editor->setValidator(new QIntValidator(0, 100, editor));
        table->setCellWidget(0, 0, editor);
        delay->grid()->addWidget(table, 9, 0, 1, 2);
        keepEditorsUntilRead({table}, [this] { return delay->isRead(); });
        const auto showSteps = [this, editor](uchar value) {
            QMetaObject::invokeMethod(editor, [this, editor, value] {
                // The flag, the steps and the text change in one queued call, so they stay in step
                // with each other. A read of 255 leaves cellSteps at 255 in both variants, while
                // the editor shows 100 under CellClampsPastReach and 255 otherwise.
                cellTyped = false;
                cellSteps = value;
                const int shown = fault == Fault::CellClampsPastReach ? qMin<int>(value, 100) : value;
                editor->setText(QString::number(shown));
            }, Qt::QueuedConnection);
        };
        delay->onCleared([showSteps] { showSteps(0); });
        delay->onShown([showSteps](const QByteArray &record) { showSteps(uchar(record.at(1))); });
        // A number typed past the editor's reach becomes its end, shown as
        // it goes.
        connect(editor, &QLineEdit::textEdited, this, [this, editor](const QString &text) {
            cellTyped = true;
            // setText does not emit textEdited, so this correction does not call the handler
            // again.
            if (text.toInt() > 100)
                editor->setText(QStringLiteral("100"));
        });
        delay->onCapture([this, editor](QByteArray &record) {
            if (record.size() < 2)
                return;
            // For an untouched 255 the clamping variant sends 100, taken from its editor, and the
            // other sends 255 from cellSteps. Once the user has typed, both send the editor's
            // number; an emptied editor goes as 0.
            if (cellTyped || fault == Fault::CellClampsPastReach)
                record[1] = char(qBound(0, editor->text().toInt(), 100));
            else
                record[1] = char(cellSteps);
        });
    }

    // The steps as the level of a colour cell, its editor opened by a click
    // on it; what the cell shows when the Save is clicked goes.
    void addPartsTable()
    {
        auto *parts = new MultiListCtrl(1);
        parts->setParent(delay->group());
        parts->setColumnCount(1);
        parts->setRowCount(1);
        parts->setItem(0, 0, new QTableWidgetItem(colourText(0)));
        parts->setColumnEditor(0, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
        table = parts;
        delay->grid()->addWidget(parts, 9, 0, 1, 2);
        keepEditorsUntilRead({parts}, [this] { return delay->isRead(); });
        const auto showSteps = [this, parts](uchar value) {
            QMetaObject::invokeMethod(parts, [this, parts, value] {
                // The commit comes before the new text, so that the level read, not one left in an
                // editor, is what the cell ends up with.
                parts->commitCellEditor(0, 0);
                cellSteps = value;
                parts->item(0, 0)->setText(colourText(value));
            }, Qt::QueuedConnection);
        };
        delay->onCleared([showSteps] { showSteps(0); });
        delay->onShown([showSteps](const QByteArray &record) { showSteps(uchar(record.at(1))); });
        connect(parts, &QTableWidget::itemClicked, this, [this, parts](QTableWidgetItem *item) {
            // A cell widget already there means that the editor is open; a further click leaves it
            // and its contents alone.
            if (!item || parts->cellWidget(0, 0))
                return;
            parts->createCellEditor(0, 0, MultiListCtrl::SceneHSLEditor);
            auto *editor = qobject_cast<SceneHSLCtrl *>(parts->cellWidget(0, 0));
            // Shown so, not given: the cell keeps what it showed.
            if (editor && fault == Fault::CellPartsOpenAtEnds) {
                // Blocks the editor's signals until the end of this scope, so setting the value
                // tells no listener. For steps of 255 the editor is set to 100 while the cell's
                // text still says 255.
                const QSignalBlocker quiet(editor);
                editor->setValue(qMin<int>(cellSteps, 100), 0, 0);
            }
        });
        delay->onCapture([parts](QByteArray &record) {
            if (record.size() < 2)
                return;
            // An open editor has to be committed before the text is read, as the record is filled
            // from the cell's text alone. In "Level:30%;Hue:0;Saturation:0;" the number starts
            // after the first colon and ends at the first percent sign, giving 30; anything that
            // is no number gives 0.
            parts->commitCellEditor(0, 0);
            const QString text = parts->item(0, 0)->text();
            const int from = text.indexOf(QLatin1Char(':')) + 1;
            record[1] = char(qBound(0, text.mid(from, text.indexOf(QLatin1Char('%')) - from).toInt(), 255));
        });
    }

    // The capture reads the first number in this text, so the level must stay ahead of the other
    // parts and keep its percent sign.
    static QString colourText(int level) { return QStringLiteral("Level:%1%;Hue:0;Saturation:0;").arg(level); }

    const Fault fault;
    Block *delay = nullptr;
    QTableWidget *table = nullptr;
    QByteArray opening;
    bool stepsTyped = false;
    bool showingSteps = false;
    bool cellTyped = false;
    // Typing updates this only in the typed table; the reach and colour tables set it from reads
    // and clearings alone and take the user's number from the editor or the cell.
    uchar cellSteps = 0;
};

} // namespace

QString pageName(Fault fault)
{
    // No default case: a value outside the enumerators falls through to the empty name below.
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedTwiceSound");
    case Fault::KeyHandedBack: return QStringLiteral("PlantedKeyHandedBack");
    case Fault::SecondSaveFromOpening: return QStringLiteral("PlantedSecondSaveFromOpening");
    case Fault::CellSound: return QStringLiteral("PlantedCellSound");
    case Fault::CellWritesUnread: return QStringLiteral("PlantedCellWritesUnread");
    case Fault::ListCellSound: return QStringLiteral("PlantedListCellSound");
    case Fault::ListCellWritesUnread: return QStringLiteral("PlantedListCellWritesUnread");
    case Fault::CellWritesUnshownByte: return QStringLiteral("PlantedCellWritesUnshownByte");

    case Fault::CellClampsPastReach: return QStringLiteral("PlantedCellClampsPastReach");
    case Fault::CellReachSound: return QStringLiteral("PlantedCellReachSound");
    case Fault::CellPartsOpenAtEnds: return QStringLiteral("PlantedCellPartsOpenAtEnds");
    case Fault::CellPartsSound: return QStringLiteral("PlantedCellPartsSound");
    }
    return QString();
}

QVector<Fault> faults()
{
    // Sound and faulty variants alike, kept by hand: a new one needs a place here and in
    // pageName(), and one in cases() or soundTwins() to be tied to a step.
    return {Fault::None,
            Fault::KeyHandedBack,
            Fault::SecondSaveFromOpening,
            Fault::CellSound,
            Fault::CellWritesUnread,
            Fault::ListCellSound,
            Fault::ListCellWritesUnread,
            Fault::CellWritesUnshownByte,
            Fault::CellClampsPastReach,
            Fault::CellReachSound,
            Fault::CellPartsOpenAtEnds,
            Fault::CellPartsSound};
}

QVector<Case> cases()
{
    // The words quote cell positions, widget class names, shown text and sent bytes in hex ([64]
    // is 100, [ff] is 255). A change to a table, its editor or the record's layout above therefore
    // has to be carried over into them.
    return {
        {Fault::KeyHandedBack, "keysIntoCells", "typed on cell 1,2 (QFrame) of QTableWidget: the key went round"},
        {Fault::SecondSaveFromOpening, "twoSavesInOneWindow",
         "field 2 of the group of Delay, an untouched Save: the window sent [3002 "},
        {Fault::CellWritesUnread, "keysIntoCells",
         "\"7\" typed on cell 1,1, the Save sent [3002 07 07]: field 1 of 3000 went as it was typed, "
         "and the cell shows [7] without it too: a field the cell writes and no cell of its table reads back"},
        {Fault::ListCellWritesUnread, "keysIntoCells",
         "\"7\" typed on cell 1,1, the Save sent [3002 02 07 07]: field 1 of item 2 (byte 2) of 3000 went as it "
         "was typed, and the cell shows [7] without it too: a field the cell writes and no cell of its table reads "
         "back"},
        {Fault::CellWritesUnshownByte, "keysIntoCells",
         "\"7\" typed on cell 1,1, the Save sent [3002 5a 07 07]: byte 2 of 3000, which no field holds, went from a4 "
         "to 07: a byte the cell writes that nothing reads back"},
        {Fault::CellClampsPastReach, "beyondReach",
         "field 2 of 3000 held as [ff] at its top end, shown in cell 1,1 (QLineEdit) of QTableWidget, showing [100]: "
         "the untouched Save sent [64] for it"},
        {Fault::CellPartsOpenAtEnds, "beyondReach",
         "field 2 of 3000 held as [ff] at its top end, shown in cell 1,1 (no editor) of MultiListCtrl: the cell shows "
         "[Level:255%;Hue:0;Saturation:0;] and its editor opens showing [Level:100Hue:0Saturation:0], where over [64] "
         "the cell shows [Level:100%;Hue:0;Saturation:0;] and its editor the same numbers"},
    };
}

QVector<Case> soundTwins()
{
    // Each of these is paired with the step that its faulty counterpart fails, as CellReachSound
    // is with CellClampsPastReach's beyondReach. The words are empty because no check is meant to
    // fail.
    return {{Fault::CellSound, "keysIntoCells", ""},
            {Fault::ListCellSound, "keysIntoCells", ""},
            {Fault::CellReachSound, "beyondReach", ""},
            {Fault::CellPartsSound, "beyondReach", ""}};
}

QStringList steps()
{
    return {QStringLiteral("keysIntoCells"), QStringLiteral("twoSavesInOneWindow")};
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    // The factory holds its own copy of the fault, so it stays usable after this function returns.
    // Only the three variants with a three-byte record replace the first read below; the others
    // keep the one delayRow() gave, and the replacement needs that one to exist.
    Row out = PlantedDelay::delayRow(pageName(fault), [fault] { return new TwicePage(fault); });
    // The odd pattern's first two bytes: 5A and 7F.
    out.shows << Shown{QStringLiteral("Delay"), QStringLiteral("edit 90")};
    // The list: its count (2, as the device sets it), then each channel's
    // steps.
    if (fault == Fault::ListCellSound || fault == Fault::ListCellWritesUnread)
        out.reads.first() = read(PlantedDelay::getDelay, QByteArray(), 3, QStringLiteral("Delay"),
                                 QStringLiteral("Failed To Get Delay!"))
                                .list(0, 1, 1)
                                .showingEachItem({numberAt(0)});
    // Its third byte shows nothing.
    if (fault == Fault::CellWritesUnshownByte)
        out.reads.first() = read(PlantedDelay::getDelay, QByteArray(), 3, QStringLiteral("Delay"),
                                 QStringLiteral("Failed To Get Delay!"))
                                .showing({numberAt(0), numberAt(1)});
    return out;
}

} // namespace PlantedTwice
