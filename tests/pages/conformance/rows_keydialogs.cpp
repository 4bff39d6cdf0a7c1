// The key dialogs that read and save records of their own, as the key,
// light and mood pages open them.
#include "familyrows.h"
#include "rows_lightkey.h"

#include "editirandothersdlg.h"
#include "keymodedialogs.h"
#include "keyoptiondialogs.h"

#include <QSlider>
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
        r.reads << read(0xE0E0, QByteArray(), 5, group, QStringLiteral("Failed To Get IR And Others Status!"))
                       .withFixed(0, 0xF8);
        Save both = save(group, {write(0xE0E2, QByteArray(), 0).range(1).answeredWith(bytes("f8"))});
        both.buttonOutside = true;
        // A dimming value the slider can take, then the one it showed.
        auto was = std::make_shared<int>(0);
        both.edit = [was](QWidget *box, bool back) {
            auto *slider = box->findChild<QSlider *>();
            if (!back)
                *was = slider->value();
            slider->setValue(back ? *was : (*was == 10 ? 20 : 10));
        };
        r.saves << both;
        rows << r;
    }
    {
        // Three keys in a combination mode from device key 1: 0xE320 gives a
        // linking byte per key (any length is the device's whole block; the
        // keys past it are not written, but the first must be there); Save, once a status was picked,
        // reads the block again and writes it back whole with 0xE322.
        constexpr int keys = 3;
        const QString group = QStringLiteral(
            "Modify Mode Linking(Only Support Combination On,Combination Off,Combination On/Off,Dblclick And "
            "Combination On/Off)");
        Row r{QStringLiteral("EditModeLinkingDlg"), 7040, {}, {}};
        r.make = [] {
            auto *dialog = new EditModeLinkingDlg;
            dialog->keyTable = openerKeys(dialog, QStringLiteral("Combination On"), keys);
            return dialog;
        };
        r.opened = [](MyDialog *dialog) { static_cast<EditModeLinkingDlg *>(dialog)->initDevice(); };
        r.reads << read(0xE320, QByteArray(), keys, group, QStringLiteral("Failed To Get Mode Linking Status!"))
                       .mayBeShort(1);
        Save linking = save(group, {write(0xE322, QByteArray(), 0).answeredWith(bytes("f8"))});
        linking.onlyChanged = true;
        linking.quietUntouched = true;
        linking.buttonOutside = true;
        linking.edit = stepTableCombo(EditModeLinkingDlg::statusColumn);
        r.saves << linking;
        rows << r;
    }
    {
        // Three keys from device key 1: Save, once a mode was picked, reads
        // the mode block (0xE008, a byte per key, as long as the device has
        // keys) and writes it back with the picked keys' codes (0xE00A).
        constexpr int keys = 3;
        const QString group = QStringLiteral("Modify Mode");
        Row r{QStringLiteral("EditModeDlg"), 7040, {}, {}};
        r.make = [] {
            auto *dialog = new EditModeDlg;
            dialog->keyTable = openerKeys(dialog, QStringLiteral("Single On/Off"), keys);
            return dialog;
        };
        r.opened = [](MyDialog *dialog) { static_cast<EditModeDlg *>(dialog)->initDevice(); };
        // The first key, the one picked, must be in the block.
        r.reads << read(0xE008, QByteArray(), keys, group, QStringLiteral("Failed To Get Key Mode!"))
                       .mayBeShort(1)
                       .readBySave();
        Save modes = save(group, {write(0xE00A, QByteArray(), 0).answeredWith(bytes("f8"))});
        modes.onlyChanged = true;
        modes.quietUntouched = true;
        modes.buttonOutside = true;
        modes.edit = stepTableCombo(2);
        r.saves << modes;
        rows << r;
    }
    {
        // Three keys from device key 1: the LED list (0xE130, a byte per
        // key) and the dimming list (0xE134, a byte per key: status in the
        // high nibble, value in the low one), each as long as the device has
        // keys, the first at least; Save reads each again and writes it back (0xE132, 0xE136).
        constexpr int keys = 3;
        const QString group = QStringLiteral(
            "Modify Mode Linking(Only Support Combination On,Combination Off,Combination On/Off,Dblclick And "
            "Combination On/Off)");
        Row r{QStringLiteral("EditDimmingAndLedDlg"), 7040, {}, {}};
        r.make = [] {
            auto *dialog = new EditDimmingAndLedDlg;
            dialog->keyTable = openerKeys(dialog, QStringLiteral("Combination On"), keys);
            return dialog;
        };
        r.opened = [](MyDialog *dialog) { static_cast<EditDimmingAndLedDlg *>(dialog)->initDevice(); };
        r.reads << read(0xE130, QByteArray(), keys, group, QStringLiteral("Failed To Get LED Status!")).mayBeShort(1)
                << read(0xE134, QByteArray(), keys, group, QStringLiteral("Failed To Get Dimming Status!"))
                       .mayBeShort(1);
        Save both = save(group, {write(0xE132, QByteArray(), 0).answeredWith(bytes("f8")),
                                 write(0xE136, QByteArray(), 1).answeredWith(bytes("f8"))});
        both.onlyChanged = true;
        both.quietUntouched = true;
        both.buttonOutside = true;
        both.edit = stepTableCombo(1);
        r.saves << both;
        rows << r;
    }
    return rows;
}

} // namespace Conformance
