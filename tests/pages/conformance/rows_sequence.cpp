// The sequence pages. The RGBW dimmer's: sequence 1's comment (five bytes,
// then twenty of text), the cycle counts of the eight sequences and the step
// list (a packet count, a record count, records of eleven bytes); Save sends
// the comment and all eight counts.
#include "familyrows.h"

#include <QLineEdit>

namespace Conformance {

namespace {

// Changes a group's first line edit (back: puts its text back), where the
// first editable widget would pick another record (a sequence list).
std::function<void(QWidget *, bool)> editFirstLine()
{
    auto was = std::make_shared<QString>();
    return [was](QWidget *group, bool back) {
        for (QLineEdit *edit : group->findChildren<QLineEdit *>()) {
            if (edit->isReadOnly() || !edit->isVisible() || edit->parentWidget()->inherits("QComboBox"))
                continue;
            if (!back) {
                *was = edit->text();
                edit->setText(was->isEmpty() ? QStringLiteral("A") : was->left(was->size() - 1) + QLatin1Char(was->endsWith(QLatin1Char('A')) ? 'B' : 'A'));
            } else {
                edit->setText(*was);
            }
            QMetaObject::invokeMethod(edit, "editingFinished");
            return;
        }
    };
}

} // namespace

QVector<Row> sequenceRows()
{
    QVector<Row> rows;
    {
        const QString select = QStringLiteral("Select Devices");
        Row r{QStringLiteral("SequenceTemplate1"), 32846, {}, {}};
        r.reads << read(0x2024, bytes("3a00"), 25, select, QStringLiteral("Failed To Get Sequence Comment!"),
                        bytes("f8"))
                << read(0x2024, bytes("40"), 9, select, QStringLiteral("Failed To Get Sequence Cycle!"), bytes("f8"))
                       .list(0, 1, 1)
                << read(0x2024, bytes("2cff"), 5 + 2 * 11, QStringLiteral("Sequence 1"),
                        QStringLiteral("Failed To Get Schedule!"), bytes("f8"))
                       .withFixed(3, 1)
                       .list(4, 5, 11);
        Save both = save(select, {write(0x2024, bytes("3b00010100"), 0).range(5).answeredWith(bytes("3b00f8")),
                                  write(0x2024, bytes("41"), 1).answeredWith(bytes("41f8"))});
        both.edit = editFirstLine();
        r.saves << both;
        rows << r;
    }
    return rows;
}

} // namespace Conformance
