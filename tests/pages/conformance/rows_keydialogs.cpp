// The key dialogs that read and save records of their own, as the key,
// light and mood pages open them.
#include "rows_lightkey.h"

#include "editirandothersdlg.h"

#include <QSlider>

#include <memory>

namespace Conformance {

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
    return rows;
}

} // namespace Conformance
