// The sequence pages. The RGBW dimmer's: sequence 1's comment (five bytes,
// then twenty of text), the cycle counts of the eight sequences and the step
// list (a packet count, a record count, records of eleven bytes); Save sends
// the comment and all eight counts.
#include "familyrows.h"

#include "multilistctrl.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "sequencesetupdlg.h"
#include "sequenceslotdialogs.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace Conformance {

namespace {

// The group box of that title on a page.
QWidget *groupTitled(QWidget *page, const QString &title)
{
    for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
        if (box->title() == title)
            return box;
    }
    return nullptr;
}

// Changes a group's first line edit (back: puts its text back), where the
// first editable widget would pick another record (a sequence list).
std::function<void(QWidget *, bool)> editFirstLine()
{
    auto was = std::make_shared<QString>();
    return [was](QWidget *group, bool back) {
        for (QLineEdit *edit : group->findChildren<QLineEdit *>()) {
            if (edit->isReadOnly() || !edit->isVisible() || edit->parentWidget()->inherits("QComboBox"))
                continue;
            // Typed as a user does. The first character changes: a text the
            // pattern fills past its bytes keeps its end out of the record.
            if (!back) {
                *was = edit->text();
                const QChar first = was->isEmpty() ? QChar() : was->at(0);
                PageFixture::typeInto(edit, (first == QLatin1Char('A') ? QStringLiteral("B") : QStringLiteral("A"))
                                                + was->mid(1));
            } else {
                PageFixture::typeInto(edit, *was);
            }
            QMetaObject::invokeMethod(edit, "editingFinished");
            return;
        }
    };
}

// "Sequence...": the sequence shown gets another mode in the setup dialog,
// saved; the page then reads that sequence's steps again.
void modeSavedInSetup(MyDialog *page)
{
    QPushButton *opener = PageFixture::button(page, QStringLiteral("Sequence Modification"),
                                              QStringLiteral("Sequence..."));
    QWidget *group = groupTitled(page, QStringLiteral("Sequence Information"));
    auto *sequences = group ? group->findChild<QTableWidget *>() : nullptr;
    if (!opener || !sequences)
        return;
    const int shown = sequences->currentRow();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *dialog = qobject_cast<SequenceSetupDlg *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        PageFixture::waitIdle(dialog);
        MultiListCtrl *table = dialog->table();
        if (QTableWidgetItem *item = table->item(shown, 0)) {
            emit table->itemClicked(item);
            if (auto *mode = qobject_cast<QComboBox *>(table->cellWidget(shown, 2)); mode && mode->count() > 1) {
                const int other = (mode->currentIndex() + 1) % mode->count();
                PageFixture::pick(mode, other);
                emit mode->activated(other);
            }
            dialog->pushButtonOk_clicked();
            PageFixture::waitIdle(dialog);
        }
        dialog->close();
    });
    poll.start(10);
    opener->click();
}

// A module's sequence page with three areas, its four channels in area 1:
// area 1's sequences 1 and 2 (comment; mode, two steps, run count), then
// sequence 1's two steps (scene, tenths high first), their scene numbers
// none the page offers. Areas 2 and 3, picked in the area combo, bring the
// like.
Row moduleSequencePage(const char *pageClass, int type, bool dmx)
{
    const QString sequences = QStringLiteral("Sequence Information");
    const QString steps = QStringLiteral("Steps Of Current Sequence");
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    r.reads << areaTabReads(4, 3);
    // Bytes 0 to 3 of the system configuration are not used; the area count
    // and the channels' areas stand fixed. Then the areas' comments, the
    // combo's items.
    r.reads[0].showingNothing();
    for (int area = 1; area <= 3; ++area) {
        QVector<Read> &reads = area == 1 ? r.reads : r.pickReads;
        const QByteArray inArea(1, char(area));
        if (dmx)
            reads << read(0xF067, inArea, 2, sequences, QStringLiteral("Get the number of sequence (Time Out)!"))
                         .withFixed(0, 2)
                         .withFixed(1, 0x03)
                         .showingNothing();
        // A sequence's comment; its mode, step count (fixed) and times.
        for (int sequence = 1; sequence <= 2; ++sequence) {
            const QByteArray key = inArea + char(sequence);
            const QString failed = QStringLiteral("Get %1th Sequence (Time Out)!").arg(sequence);
            reads << read(0xF028, key, 20, sequences, failed).mayBeShort(0).showing({textAt(0, 20)})
                  << read(0x0012, key, 3, sequences, failed).withFixed(1, 2).showing({choiceAt(0), numberAt(2)});
        }
        // A step's scene (fixed) and its time, high byte first.
        for (int step = 1; step <= 2; ++step)
            reads << read(0x0014, inArea + char(1) + char(step), 3, steps,
                          QStringLiteral("Get %1th Step (Time Out)!").arg(step))
                         .withFixed(0, 0)
                         .showing({numberAt(1, 2)});
    }
    // For the odd pattern: a sequence's mode 5A has no name ("Invalid") and
    // its times A4 pass 99 (an empty cell); a step's time 7F A4 is 32676
    // tenths, "54:27:6".
    r.shows = {{steps, QStringLiteral("54:27:6")}, {steps, QStringLiteral("Invalid")}};
    // Sequence 2 of area 1 picked: its two steps, read as sequence 1's.
    for (int step = 1; step <= 2; ++step)
        r.pickReads << read(0x0014, QByteArray(1, char(1)) + char(2) + char(step), 3, steps,
                            QStringLiteral("Get %1th Step (Time Out)!").arg(step))
                           .withFixed(0, 0)
                           .showing({numberAt(1, 2)});
    // Sequence 2 picked in the sequence list; area 2 in the area combo (area
    // 3 picked before it while another pick's read runs).
    Selector sequenceList{sequences, QStringLiteral("sequence list"), 0, 1, -1};
    sequenceList.readAgain = modeSavedInSetup;
    // The setup dialog's write of a sequence ([area, sequence, mode, steps,
    // runs]), taken.
    r.answers << Row::Answer{0x0018, QByteArray(), bytes("f8"), false};
    r.selectors << sequenceList << Selector{QStringLiteral("Select Area"), QStringLiteral("area combo"), 0, 1, -1};
    if (dmx) {
        const QString why = QStringLiteral("opens the dialog that reads the area's slots itself and refuses its Save "
                                           "before that read");
        r.unread << Unread{QStringLiteral("Sequence Modification"), QStringLiteral("Add"), why}
                 << Unread{QStringLiteral("Sequence Modification"), QStringLiteral("Delete"), why};
    }
    return r;
}

// The DMX controller's add and delete dialogs of area 1's sequences: the
// slot count (0xF067 [area], echoed: the count N, then the bitmap of the slots
// in use, slot 1 in bit 0; here eight slots, 1 to 7 in use), then the free
// sequence space (0xF070: one byte, here 20) or the comment of each slot in
// use (0xF028 [area, slot], echoed, 20 bytes that may come short). Their Saves
// write numbers computed from those reads: none goes before they came whole.
Read slotCount(const QString &group)
{
    return read(0xF067, bytes("01"), 2, group, QStringLiteral("Get sequence in current area (Time Out)!"))
        .withFixed(0, 8)
        .withFixed(1, 0x7F)
        .showingNothing();
}

// A slot dialog's row: made for area 1, started as its opener starts it.
template <typename Dialog>
Row slotRow(const char *pageClass)
{
    Row r{QString::fromLatin1(pageClass), 32, {}, {}};
    r.make = [] {
        auto *dialog = new Dialog;
        dialog->areaNo = 1;
        dialog->currentAreaText = QStringLiteral("1");
        return dialog;
    };
    r.opened = [](MyDialog *dialog) { static_cast<Dialog *>(dialog)->initDevice(); };
    return r;
}

// Its Save under the table: writes computed from the reads, refused until
// every read it stands on came whole; before picks what it acts on.
void slotSave(Row &r, QVector<Write> writes, std::function<void(MyDialog *)> before, const QVector<int> &reads)
{
    Save pressed = save(QString(), std::move(writes));
    pressed.command = true;
    pressed.buttonOutside = true;
    pressed.before = before;
    r.saves << pressed;
    r.buttons << Button{QString(), QStringLiteral("Save"), reads, std::move(before), {}};
}

// Add: eight slots, seven in use, one inactive; 20 free, so 19 can be added.
// Save with 1 typed adds sequence 9 (after the eight slots): 0xF069 [1, 9],
// then its neutral settings 0x0018 [1, 9, 0, 0, 0].
Row sequenceAddDialog()
{
    const QString group = QStringLiteral("Add Sequence In Current Area");
    Row r = slotRow<SequenceAddDlg>("SequenceAddDlg");
    r.reads << slotCount(group)
            << read(0xF070, QByteArray(), 1, group, QStringLiteral("Get surplus sequence space (Time Out)!"))
                   .withFixed(0, 20)
                   .showingNothing();
    const auto typed = [](MyDialog *page) {
        auto *dialog = static_cast<SequenceAddDlg *>(page);
        dialog->inputEdit->setFocus();
        dialog->inputEdit->selectAll();
        QTest::keyClicks(dialog->inputEdit, QStringLiteral("1"));
    };
    slotSave(r, {write(0xF069, bytes("0109"), -1).answeredWith(bytes("F8")),
                 write(0x0018, bytes("0109000000"), -1).answeredWith(bytes("F8"))},
             typed, {0, 1});
    r.shows << Shown{group, QStringLiteral("label 7")} << Shown{group, QStringLiteral("label 1")}
            << Shown{group, QStringLiteral("label 19")} << Shown{group, QStringLiteral("label 20")};
    return r;
}

// Delete: the eight slots listed, 1 to 7 in use with their comments, 8 free.
// Save with slot 8 ticked deletes it (a free slot: nothing to clear first):
// 0xF072 [1, 8].
Row sequenceDeleteDialog()
{
    const QString group = QStringLiteral("Select Sequence To Delete");
    Row r = slotRow<SequenceDeleteDlg>("SequenceDeleteDlg");
    r.reads << slotCount(group);
    for (int slot = 1; slot <= 7; ++slot)
        r.reads << read(0xF028, QByteArray(1, char(1)) + char(slot), 20, group,
                        QStringLiteral("Get %1th Sequence (Time Out)!").arg(slot))
                       .mayBeShort(0)
                       .showing({textAt(0, 20)});
    // Slot 1's comment stands fixed: the bytes after its zero show nothing.
    r.reads[1].withText(0, "Stair").showingNothing();
    const auto lastTicked = [](MyDialog *page) {
        auto *table = static_cast<SequenceDeleteDlg *>(page)->sequenceTable;
        const int last = table->QTableWidget::rowCount() - 1;
        if (last >= 0 && table->QTableWidget::item(last, 0))
            emit table->itemClicked(table->QTableWidget::item(last, 0));
    };
    QVector<int> all;
    for (int i = 0; i < r.reads.size(); ++i)
        all << i;
    slotSave(r, {write(0xF072, bytes("0108"), -1).answeredWith(bytes("F8"))}, lastTicked, all);
    r.shows << Shown{QStringLiteral("General"), QStringLiteral("label 8")} << Shown{group, QStringLiteral("Stair")}
            << Shown{group, QStringLiteral("Free")};
    return r;
}

} // namespace

QVector<Row> sequenceRows()
{
    QVector<Row> rows;
    rows << moduleSequencePage("SequenceTemplate0", 424, false) << moduleSequencePage("SequenceTemplate2", 32, true);
    {
        const QString select = QStringLiteral("Select Devices");
        Row r{QStringLiteral("SequenceTemplate1"), 32846, {}, {}};
        // The comment from the record's byte 5 (the bytes before it are not
        // used); the cycle count of sequence 1, the one picked (the others
        // are kept for the Save).
        r.reads << read(0x2024, bytes("3a00"), 25, select, QStringLiteral("Failed To Get Sequence Comment!"),
                        bytes("f8"))
                       .showing({textAt(5, 20)})
                << read(0x2024, bytes("40"), 9, select, QStringLiteral("Failed To Get Sequence Cycle!"), bytes("f8"))
                       .list(0, 1, 1)
                       .showing({numberAt(1)})
                << read(0x2024, bytes("2cff"), 5 + 2 * 11, QStringLiteral("Sequence 1"),
                        QStringLiteral("Failed To Get Schedule!"), bytes("f8"))
                       .withFixed(3, 1)
                       .list(4, 5, 11)
                       // A step: its sequence (only sequence 1's, index 0,
                       // are rows), step index, enable flag, red, green,
                       // blue, brightness, step time and fade time.
                       .showingEachItem({choiceAt(0), numberAt(1), ticksAt(2), numberAt(3), numberAt(4),
                                         numberAt(5), numberAt(6), numberAt(7, 2), numberAt(9, 2)});
        Save both = save(select, {write(0x2024, bytes("3b00010100"), 0).range(5).answeredWith(bytes("3b00f8")),
                                  write(0x2024, bytes("41"), 1).answeredWith(bytes("41f8"))});
        both.edit = editFirstLine();
        r.saves << both;
        // Sequence 2 picked: its comment, read as sequence 1's.
        r.pickReads << underKey(r.reads, 1, 1, 0, 1);
        // Sequence 1's cycle count is byte 1 of the count list: 7F, 127.
        r.shows = {{select, QStringLiteral("edit 127")}};
        // The step buttons write the chosen sequence's step list: each stands
        // on the reads that bring it. Add and Modify get their times first,
        // so that only the failed read refuses them.
        const QString step = QStringLiteral("Step");
        const auto timesTyped = [](MyDialog *page) {
            for (const char *title : {"Step Time", "Fade Time"}) {
                if (QWidget *box = groupTitled(page, QString::fromLatin1(title))) {
                    for (QLineEdit *edit : box->findChildren<QLineEdit *>())
                        edit->setText(QStringLiteral("1000"));
                }
            }
        };
        r.buttons << Button{step, QStringLiteral("Add"), {0, 1, 2}, timesTyped, {}}
                  << Button{step, QStringLiteral("Modify"), {0, 1, 2}, timesTyped, {}}
                  << Button{step, QStringLiteral("Delete"), {0, 1, 2}, {}, {}}
                  << Button{step, QStringLiteral("Delete All"), {0, 1, 2}, {}, {}};
        r.unread << Unread{select, QStringLiteral("Run"),
                           QStringLiteral("runs the picked sequence now: a command of its number, no record read")};
        rows << r;
    }
    rows << sequenceAddDialog() << sequenceDeleteDialog();
    return rows;
}

} // namespace Conformance
