// The key dialogs that read and save records of their own, as the key,
// light and mood pages open them.
#include "familyrows.h"
#include "rows_lightkey.h"

#include "editirandothersdlg.h"
#include "keymodedialogs.h"
#include "keyoptiondialogs.h"

#include <QSlider>
#include <QTest>
#include <QTableWidget>

#include <memory>

namespace Conformance {

namespace {

// The opener's key table the key dialogs copy: key number, comment, mode.
QTableWidget *openerKeys(QWidget *dialog, const QString &mode, int keys)
{
    auto *table = new QTableWidget(keys, 3, dialog);
    table->hide();
    for (int k = 0; k < keys; ++k) {
        table->setItem(k, 0, new QTableWidgetItem(QString::number(k + 1)));
        table->setItem(k, 1, new QTableWidgetItem(QStringLiteral("Key %1").arg(k + 1)));
        table->setItem(k, 2, new QTableWidgetItem(mode));
    }
    return table;
}

// The groups of the key dialogs' tables (the dimming and LED dialog has the
// mode-linking caption too).
const QString modifyMode = QStringLiteral("Modify Mode");
const QString modifyLinking = QStringLiteral(
    "Modify Mode Linking(Only Support Combination On,Combination Off,Combination On/Off,Dblclick And Combination "
    "On/Off)");

// A key table dialog of three keys from device key 1, all in one mode: each
// of its blocks read (a byte per key, as long as the device has keys, the
// first key at least) and, once a cell of column was picked, written back
// whole; untouched, Save sends nothing.
template <typename Dialog>
Row keyTableDialog(const char *name, const QString &group, const QString &mode, int column,
                   const QVector<QPair<quint16, quint16>> &blocks)
{
    constexpr int keys = 3;
    Row r{QString::fromLatin1(name), 7040, {}, {}};
    r.make = [mode] {
        auto *dialog = new Dialog;
        dialog->keyTable = openerKeys(dialog, mode, keys);
        return dialog;
    };
    r.opened = [](MyDialog *dialog) { static_cast<Dialog *>(dialog)->initDevice(); };
    Save written = save(group, {});
    for (const auto &block : blocks) {
        r.reads << read(block.first, QByteArray(), keys, written.group, QString()).mayBeShort(1);
        written.writes << write(block.second, QByteArray(), r.reads.size() - 1).answeredWith(bytes("f8"));
    }
    written.onlyChanged = true;
    written.buttonOutside = true;
    written.edit = stepTableCombo(column);
    r.saves << written;
    return r;
}

} // namespace

QVector<Row> keyDialogRows()
{
    QVector<Row> rows;
    {
        // The colour LCD panel from firmware 1.85: 0xE0E0 gives the status,
        // a byte of the device's own, the minimum dimming value and the
        // inside and outside receive switches; 0xE0E2 sends those four back.
        const QString group = QStringLiteral("Minimum Dimming Value Setting)");
        Row r{QStringLiteral("EditIRAndOthersDlg"), 9010, {}, {}};
        r.make = [] {
            auto *dialog = new EditIRAndOthersDlg;
            dialog->firmwareVersion = 2.05f;
            return dialog;
        };
        r.opened = [](MyDialog *dialog) { static_cast<EditIRAndOthersDlg *>(dialog)->initDevice(); };
        // The preserved byte 1 is kept unshown; the minimum dimming value,
        // the inside and the outside receive switch.
        r.reads << read(0xE0E0, QByteArray(), 5, group, QStringLiteral("Failed To Get IR And Others Status!"))
                       .withFixed(0, 0xF8)
                       .showing({numberAt(2), ticksAt(3), ticksAt(4)});
        Save both = save(group, {write(0xE0E2, QByteArray(), 0).range(1).answeredWith(bytes("f8"))});
        both.buttonOutside = true;
        // A dimming value the slider can take, then the one it showed.
        auto was = std::make_shared<int>(0);
        both.edit = [was](QWidget *box, bool back) {
            auto *slider = box->findChild<QSlider *>();
            if (!back)
                *was = slider->value();
            // Stepped by the user's arrow keys.
            const int target = back ? *was : (*was == 10 ? 20 : 10);
            while (slider->value() != target)
                QTest::keyClick(slider, slider->value() < target ? Qt::Key_Right : Qt::Key_Left);
        };
        r.saves << both;
        // The odd pattern's dimming value 0xA4 stops the slider at 50; the
        // inside and outside receive bytes (0xC9, 0xEE) are not 0.
        r.shows << Shown{group, QStringLiteral("slider 50")}
                << Shown{QStringLiteral("Remote Function"), QStringLiteral("tick 1")};
        rows << r;
    }
    {
        // 0xE320 gives a linking byte per key (any length is the device's
        // whole block; the keys past it are not written, but the first must
        // be there); Save, once a status was picked, reads the block again
        // and writes it back whole with 0xE322.
        Row r = keyTableDialog<EditModeLinkingDlg>("EditModeLinkingDlg", modifyLinking, QStringLiteral("Combination On"),
                                                   EditModeLinkingDlg::statusColumn, {{0xE320, 0xE322}});
        r.reads.first().failed = QStringLiteral("Failed To Get Mode Linking Status!");
        // Each key's byte (the keys are of a combination mode): not 0 "YES".
        r.reads.first().showing({choiceAt(0), choiceAt(1), choiceAt(2)});
        // The odd pattern's linking bytes (5A 7F A4) are not 0.
        r.shows << Shown{modifyLinking, QStringLiteral("YES")};
        rows << r;
    }
    {
        // Save, once a mode was picked, reads the mode block (0xE008, a byte
        // per key, as long as the device has keys) and writes it back with
        // the picked keys' codes (0xE00A).
        Row r = keyTableDialog<EditModeDlg>("EditModeDlg", modifyMode, QStringLiteral("Single On/Off"), 2,
                                            {{0xE008, 0xE00A}});
        r.reads.first().failed = QStringLiteral("Failed To Get Key Mode!");
        r.reads.first().readBySave();
        // The mode block is read only by the Save, never shown.
        r.reads.first().showingNothing();
        rows << r;
    }
    {
        // The LED list (0xE130, a byte per key) and the dimming list (0xE134,
        // a byte per key: status in the high nibble, value in the low one);
        // Save reads each again and writes it back (0xE132, 0xE136).
        Row r = keyTableDialog<EditDimmingAndLedDlg>("EditDimmingAndLedDlg", modifyLinking,
                                                     QStringLiteral("Combination On"), 1,
                                                     {{0xE130, 0xE132}, {0xE134, 0xE136}});
        r.reads[0].failed = QStringLiteral("Failed To Get LED Status!");
        r.reads[1].failed = QStringLiteral("Failed To Get Dimming Status!");
        // Each key's LED byte (not 0 "Disable"); of its dimming byte the
        // status in the high nibble and the value in the low one.
        r.reads[0].showing({choiceAt(0), choiceAt(1), choiceAt(2)});
        QVector<FieldAt> dimming;
        for (int key = 0; key < 3; ++key)
            dimming << choiceAt(key, 0x10) << choiceAt(key, 0x01);
        r.reads[1].showing(dimming);
        // The odd pattern: LED bytes not 0 ("Disable"); dimming bytes with
        // both nibbles set ("Enable", "Save").
        r.shows << Shown{modifyLinking, QStringLiteral("Disable")} << Shown{modifyLinking, QStringLiteral("Save")};
        r.saves.first().cellsShareBytes = true;
        rows << r;
    }
    return rows;
}

} // namespace Conformance
