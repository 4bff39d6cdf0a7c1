// P5 a command control's Config over a held command: each command record a
// row reads holds a scene switch of device 1-14 (area 3, scene 9), which the
// project has no scene for; the command control beside the table shows the
// first row's command, its Config is pressed untouched (a dialog it opens
// closed with OK) and the group's Save pressed: the untouched Config changes
// nothing, so the Save sends nothing, or (a page that writes its whole list)
// the command as the device holds it, byte for byte, never with its target
// blanked. Where the numbering keeps an audio player's track as seconds, the
// same over an audio player command whose track the control cannot show in
// its minutes, and again with every field of the control passed through
// first (focused, its cursor moved, left by Tab), which touches nothing: the
// field shows what it showed.
#include "conformancerunner.h"

#include "commandtypes.h"
#include "pagehands.h"
#include "runnerparts.h"
#include "runnershared.h"

#include "cppsqlite3db.h"
#include "easycommandctrl.h"
#include "globals.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "queryhelpers.h"
#include "threadwidgets.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <iterator>
#include <optional>

namespace Conformance {

namespace {

// The command a read's declared fields hold (commandFields: its type as a
// choice resting at "Single Channel Lighting", moved to "Invalid Switch",
// then its subnet and device), as a layout; none: no command.
std::optional<CommandLayout> commandIn(const Read &read)
{
    const QVector<FieldAt> &fields = read.fields;
    for (int i = 0; i + 2 < fields.size(); ++i) {
        const FieldAt &type = fields.at(i);
        if (type.width != 1 || type.text || type.floating != FieldAt::Float::None)
            continue;
        for (const Numbering numbering : {Numbering::General, Numbering::Inputs, Numbering::Older}) {
            if (type.rest != commandType(numbering, "Single Channel Lighting").code
                || type.other != commandType(numbering, "Invalid Switch").code)
                continue;
            const int subnet = fields.at(i + 1).offset;
            if (fields.at(i + 2).offset != subnet + 1 || fields.at(i + 1).width != 1 || fields.at(i + 2).width != 1)
                continue;
            return CommandLayout{numbering, type.offset, subnet};
        }
    }
    return std::nullopt;
}

// The reads of a row that hold a command, with their layouts.
QVector<QPair<int, CommandLayout>> commandReads(const Row &row)
{
    QVector<QPair<int, CommandLayout>> out;
    for (int i = 0; i < row.reads.size(); ++i) {
        if (const std::optional<CommandLayout> layout = commandIn(row.reads.at(i)))
            out << qMakePair(i, *layout);
    }
    return out;
}

// A modal dialog shown while the timer runs is closed with its OK, as the
// user leaves it untouched.
void closeWithOk(QTimer &timer)
{
    QObject::connect(&timer, &QTimer::timeout, &timer, [] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal)
            return;
        for (QDialogButtonBox *buttons : modal->findChildren<QDialogButtonBox *>()) {
            if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok)) {
                ok->click();
                return;
            }
        }
        for (QPushButton *button : modal->findChildren<QPushButton *>()) {
            if (button->text().remove(QLatin1Char('&')).compare(QStringLiteral("OK"), Qt::CaseInsensitive) == 0) {
                button->click();
                return;
            }
        }
        modal->accept();
    });
    timer.start(10);
}

// Config pressed on the control, a dialog it opens closed with OK: what the
// page said meanwhile.
QStringList pressConfig(MyDialog *page, EasyCommandCtrl *control)
{
    QSignalSpy spy(page, &MyDialog::signalsMessage);
    QTimer dialogs;
    closeWithOk(dialogs);
    QTest::mouseClick(control->pushButtonConfig, Qt::LeftButton);
    PageFixture::waitIdle(page);
    return PageFixture::messages(spy);
}

} // namespace

void Runner::configKeepsCommand_data()
{
    // The Saves that write a command record back.
    addSaveCases("config", [](const Row &row, int save) {
        const Save &pressed = row.saves.at(save);
        const QVector<QPair<int, CommandLayout>> commands = commandReads(row);
        return !pressed.command && std::any_of(pressed.writes.cbegin(), pressed.writes.cend(), [&](const Write &write) {
                   return std::any_of(commands.cbegin(), commands.cend(),
                                      [&](const QPair<int, CommandLayout> &one) { return write.mirrors == one.first; });
               });
    });
}

void Runner::configKeepsCommand()
{
    const QString check = QStringLiteral("P5 config keeps the command");
    onSaveCase(QStringLiteral("P5"), check, [&](const Row &row, const Save &pressed, const QString &step) {
        const QString &page = row.pageClass;
        // Every command read holds the scene (a list: its first item, the row
        // the control shows first) under a type byte the control names "Scene
        // Switch": the numbering's own code first, then the numbering's other
        // codes (a device that stores its scene switches under another one).
        const QVector<QPair<int, CommandLayout>> commands = commandReads(row);
        const Numbering numbering = commands.first().second.numbering;
        // Every command read (a list: its first item) holds the type code
        // and the target and parameters that follow it.
        const auto holdCommand = [&](uchar code, const QVector<uchar> &target) {
            for (const auto &one : commands) {
                const Read &read = row.reads.at(one.first);
                const int item = read.fieldsPerItem ? read.first : 0;
                const CommandLayout &layout = one.second;
                device->setByte(one.first, item + layout.typeAt, code);
                for (int i = 0; i < target.size(); ++i)
                    device->setByte(one.first, item + layout.subnetAt + i, target.at(i));
            }
        };
        QVector<uchar> codes;
        for (const char *name : {"Scene Switch", "Invalid Switch", "Universal Switch", "Single Channel Lighting"}) {
            if (!codes.contains(commandType(numbering, name).code))
                codes << commandType(numbering, name).code;
        }
        OpenPage shown;
        EasyCommandCtrl *control = nullptr;
        QStringList namedAs;
        for (const uchar code : qAsConst(codes)) {
            shown = begin(row, Pattern::Odd, Opening::Unread);
            holdCommand(code, {1, 0x0E, 3, 9, 0, 0});
            QVERIFY(shown && readAll(shown.get(), row));
            const QList<EasyCommandCtrl *> controls = shown->findChildren<EasyCommandCtrl *>();
            if (controls.isEmpty()) {
                notCompared(page, step, QStringLiteral("no command control beside the table"));
                return;
            }
            control = controls.first();
            namedAs << QStringLiteral("%1 \"%2\"").arg(code).arg(control->comboBoxCommandType->currentText());
            if (control->comboBoxCommandType->currentText() == EasyCommandCtrl::kindName(EasyCommandCtrl::SceneSwitch))
                break;
            control = nullptr;
        }
        if (!control) {
            notCompared(page, step, QStringLiteral("the command control names no type byte a scene switch: ")
                                        + namedAs.join(QStringLiteral(", ")));
            return;
        }
        if (!control->pushButtonConfig->isVisible() || !control->pushButtonConfig->isEnabled()
            || control->comboBoxCommandNo->currentIndex() < 0) {
            notCompared(page, step, QStringLiteral("the command control shows no command to configure"));
            return;
        }
        // (A suite whose project names the scene has no place for the step.)
        if (queryExists(QStringLiteral("select * from tbl_project_scene where subnet_id=? and device_id=?"), {1, 14})) {
            notCompared(page, step, QStringLiteral("the project has a scene of 1-14"));
            return;
        }
        const QStringList held = expected(pressed);
        const QStringList configSaid = pressConfig(shown.get(), control);
        QStringList said;
        const QStringList sent = asText(press(shown.get(), pressed, &said));
        // Nothing sent is the untouched Config's answer: it changed nothing.
        QStringList changed;
        for (const QString &one : sent) {
            if (!held.contains(one))
                changed << one;
        }
        QVERIFY2(changed.isEmpty(),
                 qPrintable(QStringLiteral("%1, Config pressed untouched over the held command (a scene of 1-14 the "
                                           "project has none of): sent [%2], which the device does not hold: held "
                                           "[%3]; Config said %4, the Save %5")
                                .arg(pressed.group, changed.join(", "), held.join(", "), configSaid.join(" | "),
                                     said.join(" | "))));
        int judged = 1;
        // Then an audio player's track kept as seconds, which the control
        // shows in minutes up to 255: more minutes than that (65520 s), more
        // with seconds past a whole minute (65535 s) and seconds that are no
        // whole minute (90 s), go back as read through an untouched Config. The project lists the player, so the control
        // names its room.
        if (numbering != Numbering::General) {
            const CommandType &audio = commandType(numbering, "Audio Player");
            const struct {
                const char *name;
                uchar high;
                uchar low;
            } tracks[] = {{"a track of 65520 s (1092 minutes)", 0xFF, 0xF0},
                          {"a track of 65535 s", 0xFF, 0xFF},
                          {"a track of 90 s", 0x00, 0x5A}};
            // Each also passed through first: every field of the control
            // focused, its cursor moved and left by Tab (no touch).
            for (int road = 0; road < 2 * int(std::size(tracks)); ++road) {
                const auto &track = tracks[road / 2];
                const bool passed = road % 2;
                shown = begin(row, Pattern::Odd, Opening::Unread);
                QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_audio(room_id,subnet_id,device_id) "
                                                            "values(1,1,80)")));
                holdCommand(audio.code, {1, 80, 3, 6, track.high, track.low});
                QVERIFY(shown && readAll(shown.get(), row));
                EasyCommandCtrl *player = shown->findChildren<EasyCommandCtrl *>().value(0);
                QVERIFY(player);
                const QString named = player->comboBoxCommandType->currentText();
                if (named != EasyCommandCtrl::kindName(EasyCommandCtrl::AudioPlayer)
                    || !player->pushButtonConfig->isEnabled()) {
                    notCompared(page, step, QStringLiteral("the command control names type %1 \"%2\", no audio player "
                                                           "to configure")
                                                .arg(audio.code)
                                                .arg(named));
                    break;
                }
                const QString fieldShows = player->lineEditAudioPrm3->text();
                if (passed) {
                    QVector<QWidget *> fields;
                    for (QWidget *widget : player->findChildren<QWidget *>()) {
                        if (qobject_cast<QAbstractSpinBox *>(widget)
                            || (qobject_cast<QLineEdit *>(widget) && !ownedText(widget)))
                            fields << widget;
                    }
                    passThrough(fields);
                    PageFixture::waitIdle(shown.get());
                    // Passed through, the field is untouched: it shows what
                    // it showed.
                    QVERIFY2(player->lineEditAudioPrm3->text() == fieldShows,
                             qPrintable(QStringLiteral("%1, Config pressed untouched, every field of the control passed "
                                                       "through (focused, keyed Home, End, Left, Right, left by Tab) "
                                                       "over an audio player command with %2: the field shows \"%3\" "
                                                       "where it showed \"%4\"")
                                            .arg(pressed.group, QString::fromLatin1(track.name),
                                                 player->lineEditAudioPrm3->text(), fieldShows)));
                }
                const QStringList heldTrack = expected(pressed);
                const QStringList trackSaid = pressConfig(shown.get(), player);
                QStringList saveSaid;
                const QStringList wrote = asText(press(shown.get(), pressed, &saveSaid));
                QStringList other;
                for (const QString &one : wrote) {
                    if (!heldTrack.contains(one))
                        other << one;
                }
                QVERIFY2(other.isEmpty(),
                         qPrintable(QStringLiteral("%1, Config pressed untouched%2 over an audio player command with %3 "
                                                   "(the field shows \"%4\"): sent [%5], which the device does not "
                                                   "hold: held [%6]; Config said %7, the Save %8")
                                        .arg(pressed.group,
                                             passed ? QStringLiteral(", every field of the control passed through "
                                                                     "(focused, keyed Home, End, Left, Right, left by Tab)")
                                                    : QString(),
                                             QString::fromLatin1(track.name), fieldShows, other.join(", "),
                                             heldTrack.join(", "), trackSaid.join(" | "), saveSaid.join(" | "))));
                ++judged;
            }
        }
        steps[page][QStringLiteral("config")] += judged;
        pendingRecords = judged;
    });
}

} // namespace Conformance
