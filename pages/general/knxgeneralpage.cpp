#include "knxgeneralpage.h"

#include "threadwidgets.h"
#include "usermark.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int knxGatewayType = 32865;
constexpr int rangeCount = 5;
constexpr int acCount = 16;
// Each range: its index byte, then start and end as main, middle, sub.
constexpr int rangeWidth = 7;
// The feedback range's main groups stand this far above the control range's.
constexpr int feedbackOffset = 10;

// 0x2024 with a sub-command, echoed; the saves' status follows it. The AC
// records name their AC number after the sub-command, and a reply echoes
// both: one for another AC is not this request's answer.
namespace Ops {
const BusOperation readRanges{BusOperation::Reads, QStringLiteral("Get Address Range Setting"), 0x2024, QByteArray(1, 0x3E), 1, -1};
const BusOperation writeRanges{BusOperation::Writes, QStringLiteral("Save Address Range Setting"), 0x2024, QByteArray(1, 0x3F), 1, 0};
const BusOperation readAc{BusOperation::Reads, QStringLiteral("Get AC Setting"), 0x2024, QByteArray(1, 0x44), 2, -1};
const BusOperation writeAc{BusOperation::Writes, QStringLiteral("Save AC Setting"), 0x2024, QByteArray(1, 0x45), 2, 0, 3, 2000, -1,
                           QStringLiteral("Save AC Setting(Time Out)!")};
} // namespace Ops

Field address(int offset, int cap)
{
    return Field::u8(offset).range(0, cap).shownAs(EditorKind::LineEdit);
}

} // namespace

bool GeneralTemplate51::isACSettingSupported(const DeviceState &device)
{
    return device.type != knxGatewayType || device.version >= 1.01f;
}

GeneralTemplate51::GeneralTemplate51(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate51"));
    const QString titles[rangeCount] = {tr("KNX Actuator Control Group Address Range"),
                                        tr("KNX Actuator Feedback Group Address Range"),
                                        tr("Kez Relays/Dimmers Address Range"), tr("Kez Flag/IR Address Range"),
                                        tr("Kez Curtain Motor Address Range")};
    Block declared(tr("Address Range"), Ops::readRanges, Ops::writeRanges, 4);
    declared.caption(0, 2, QStringLiteral("M"), Qt::AlignCenter)
        .caption(0, 3, QStringLiteral("Mi"), Qt::AlignCenter)
        .caption(0, 4, QStringLiteral("S"), Qt::AlignCenter);
    for (int r = 0; r < rangeCount; ++r) {
        const int row = 1 + 3 * r;
        const int at = rangeWidth * r + 1;
        // The control range's main groups leave room for the feedback's.
        const int mainCap = r == 0 ? 31 - feedbackOffset : 31;
        declared.caption(row, 0, titles[r]);
        for (int end = 0; end < 2; ++end) {
            declared.caption(row + 1 + end, 1, end ? tr("End:") : tr("Start:"));
            declared.cell(row + 1 + end, 2, address(at + 3 * end, mainCap))
                .cell(row + 1 + end, 3, address(at + 3 * end + 1, 7))
                .cell(row + 1 + end, 4, address(at + 3 * end + 2, 255));
        }
    }
    declared.length(rangeWidth * rangeCount).onCapture([](QByteArray &record) {
        for (int r = 0; r < rangeCount; ++r)
            record[rangeWidth * r] = char(r);
    });
    ranges = &addBlock(declared);
    for (int i = 0; i < 6; ++i) {
        ranges->widget(6 + i)->setEnabled(false);
        connect(ranges->widgetAs<QLineEdit>(i), &QLineEdit::textChanged, this, [this, i] { mirrorControlRange(i); });
        // The feedback range follows what the user types: it goes out as shown.
        connect(ranges->widgetAs<QLineEdit>(i), &QLineEdit::textEdited, this,
                [this, i] { UserMark::mark(ranges->widget(6 + i)); });
    }

    acCombo = new ThreadComboBox(this);
    acCombo->setEditable(false);
    for (int n = 1; n <= acCount; ++n)
        acCombo->QComboBox::addItem(QString::asprintf("AC %d", n));
    const QString noTarget = tr("Please input subnet id and device id!");
    Block acDeclared(tr("AC Setting"), Ops::readAc, Ops::writeAc, 5);
    acDeclared.keyedBy([this] { return QByteArray(1, char(qMax(0, acCombo->currentIndex()))); }, /*echoed*/ false)
        .readInJob(6)
        .gate(isACSettingSupported)
        .caption(0, 0, tr("AC NO:"))
        .cell(1, 0, Field::flag(0))
        .cell(1, 1, Field::flag(1)
                        .choices({{0, tr("HVAC/AUTO IR")}, {1, tr("LEARN IR")}})
                        .shownAs(EditorKind::Radio))
        .caption(2, 0, tr("Subnet ID Of Kez Target Device:"))
        .cell(2, 1, address(2, 255).required(noTarget))
        .caption(2, 2, tr("Device ID Of Kez Target Device:"))
        .cell(2, 3, address(3, 255).required(noTarget))
        .caption(3, 1, tr("M(0~31)"), Qt::AlignCenter)
        .caption(3, 2, tr("Mi(0~7)"), Qt::AlignCenter)
        .caption(3, 3, tr("S(0~255)"), Qt::AlignCenter);
    const QString rows[6] = {tr("KNX Setting Temperature:"), tr("KNX Setting Mode:"), tr("KNX Setting Fan Speed:"),
                             tr("KNX Setting Fan Auto:"), tr("KNX Room Temperature:"), tr("KNX On/Off:")};
    for (int r = 0; r < 6; ++r) {
        const int at = 4 + 3 * r;
        acDeclared.caption(4 + r, 0, rows[r])
            .cell(4 + r, 1, address(at, 31))
            .cell(4 + r, 2, address(at + 1, 7))
            .cell(4 + r, 3, address(at + 2, 255));
    }
    acDeclared.length(22);
    ac = &addBlock(acDeclared, RightColumn);
    ac->grid()->addWidget(acCombo, 0, 1);
    addJob(6, [this] { readBlock(*ac); });
    // A device without the AC setting has no AC to read.
    declareSelector(
        acCombo, [this] { return !isACSettingSupported(deviceState()) || heldForShownKey(*ac); },
        [this](int) {
            if (isACSettingSupported(deviceState()))
                startJob(6);
        });
    auto *enable = ac->widgetAs<ThreadCheckBox>(0);
    enable->QCheckBox::setText(tr("Enable"));
    connect(enable, &QCheckBox::toggled, this, &GeneralTemplate51::setACWidgetsEnabled);
    setACWidgetsEnabled(false);
}

void GeneralTemplate51::setACWidgetsEnabled(bool enabled)
{
    for (int i = 1; i < ac->fieldCount(); ++i)
        ac->widget(i)->setEnabled(enabled);
}

void GeneralTemplate51::mirrorControlRange(int field)
{
    const QString text = ranges->widgetAs<QLineEdit>(field)->text();
    const bool main = field % 3 == 0;
    const QString mirrored = main ? QString::number(text.toInt() + feedbackOffset) : text;
    ranges->widgetAs<QLineEdit>(6 + field)->setText(mirrored);
}
