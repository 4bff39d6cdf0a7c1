/*
 * Lets the user read and save a matrix player's zone type and start volume, and edit the room the
 * project holds for one zone. The two blocks read and write their own records, and their onShown
 * handlers refresh the output drawing and the volume number beside the slider. The room goes
 * another way: zoneNumberChanged loads it from the project, captureInputs copies the choice when a
 * job starts, and commentSaved writes that copy back. Both block pointers are set in the
 * constructor and used by the handlers, so they must be assigned before a record is shown.
 */
#include "audiomatrixgeneralpage.h"
#include "choicereach.h"

#include "projectrows.h"
#include "roomchoice.h"
#include "sliderreadout.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

namespace {

constexpr int matrixType = 32891;
// The project keeps this player's zones as a zone server's.
constexpr int zoneServer = 2;

// 0x2024 with a sub-command; the reply echoes it, then gives the status.
namespace Ops {
const BusOperation readZones{BusOperation::Reads, QStringLiteral("Get Zone Setting"), 0x2024, QByteArray(1, char(0x84)), 1, 0};
const BusOperation writeZones{BusOperation::Writes, QStringLiteral("Save Zone Setting"), 0x2024, QByteArray(1, char(0x85)), 1, 0, 3, 2000,
                              -1, QStringLiteral("Save Zone Setting(Time Out)!")};
const BusOperation readVolume{BusOperation::Reads, QStringLiteral("Get Volume Setting"), 0x2024, QByteArray(1, char(0xA0)), 1, 0};
const BusOperation writeVolume{BusOperation::Writes, QStringLiteral("Save Volume Setting"), 0x2024, QByteArray(1, char(0xA1)), 1, 0, 3,
                               2000, -1, QStringLiteral("Save Volume Setting(Time Out)!")};
} // namespace Ops

// The zone of outputs R1, L1, L2 and R2, one byte each, as one number.
const int zoneTypes[4] = {0x01010101, 0x01010202, 0x01010203, 0x01020304};
// Below this count the reply names no zones.
constexpr int zonesNamed = 4;

// The zone record: the count the read leads with (not written back), then the zones.
const Field zoneCountField = Field::u8(0);
// Big-endian, so the first zone byte, R1's, is the highest: a record 04 01 01 02 03 decodes to
// 0x01010203, the third of zoneTypes.
const Field zoneTypeField = Field::u32be(1);
// The volume record: the mode, then the volume.
const Field volumeModeField = Field::flag(0);
const Field volumeField = Field::u8(1);

} // namespace

bool GeneralTemplate52::hasVolumeSetting(const DeviceState &device)
{
    // Only the matrix type is held to a version: 1.04 gives false and 1.10 true, while other types
    // pass whatever theirs is.
    return device.type != matrixType || device.version >= 1.05f;
}

GeneralTemplate52::GeneralTemplate52(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate52"));
    zoneCombo = new ThreadComboBox(this);
    zoneCombo->setEditable(false);
    // Item index n - 1 stands for zone n, which is why the rest of the page adds 1 to the index.
    for (int n = 1; n <= 4; ++n)
        zoneCombo->QComboBox::addItem(tr("Zone %1").arg(n));
    addCommentRow(tr("Zone NO:"), zoneCombo);
    roomCombo = RoomChoice::make(this);
    watchProjectEditor(roomCombo);
    addCommentRow(tr("Room:"), roomCombo);
    // Connected after the items are in: the first item added moves the current index from -1 to 0,
    // which would already run zoneNumberChanged here.
    connect(zoneCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GeneralTemplate52::zoneNumberChanged);

    QVector<Choice> types;
    // The items keep the order of zoneTypes, since zoneTypeChanged uses the combo's index to look
    // up the same array.
    for (int i = 0; i < 4; ++i)
        types.append({zoneTypes[i], QString::asprintf("Zone Type %d", i + 1)});
    zones = &addBlock(Block(tr("Zone Setting"), Ops::readZones, Ops::writeZones, 4)
                          .field(tr("Zone Type:"),
                                 Field(zoneTypeField).choices(types).required(tr("Please select zone type!")))
                          .writeWithout(zoneCountField.offset())
                          // A count naming more zone bytes than came is a failed read.
                          .countChecked(zoneCountField.offset(), zoneTypeField.offset(), 1)
                          .onShown([this](const QByteArray &record) {
                              // A count below four names no zone: no type is chosen.
                              auto *type = zones->widgetAs<ThreadComboBox>(0);
                              // The redraw below is called in any case, because
                              // currentIndexChanged stays silent when the index is the same, as
                              // after two reads that both match no type. Queued, it runs once this
                              // handler has returned.
                              if (zoneCountField.decode(record).toInt() < zonesNamed)
                                  ChoiceReach::showRead(type, -1, QString());
                              // Zones no type names are said as read, each output's.
                              QMetaObject::invokeMethod(this, [this, type] { zoneTypeChanged(type->currentIndex()); },
                                                        Qt::QueuedConnection);
                          }));
    QGridLayout *grid = zones->grid();
    grid->addWidget(outputDrawing(), grid->rowCount(), 0, 1, grid->columnCount());
    connect(zones->widgetAs<QComboBox>(0), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GeneralTemplate52::zoneTypeChanged);

    // The order of the cell calls numbers the widgets: 0 is the radio pair and 1 the slider. The
    // caption takes no number, so a cell added before these would shift the lookups below and in
    // showVolumeRow.
    volume = &addBlock(Block(tr("Volume Setting"), Ops::readVolume, Ops::writeVolume, 5)
                           .gate(hasVolumeSetting)
                           .cell(0, 0, Field(volumeModeField)
                                           .choices({{0, tr("Volume Restore To Last Setting From Panel")},
                                                     {1, tr("Volume Setting By Quarnet")}})
                                           .shownAs(EditorKind::Radio))
                           .caption(1, 0, tr("Volume:"))
                           .cell(1, 1, Field(volumeField).range(0, 100).shownAs(EditorKind::Slider))
                           .onShown([this](const QByteArray &record) {
                               // The number as it came, also above the slider's end.
                               volumeReadout->tellRead(volumeField.decode(record).toInt());
                           }));
    // The position must match the one given to caption, as itemAtPosition returns null for an
    // empty cell.
    volumeCaption = qobject_cast<QLabel *>(volume->grid()->itemAtPosition(1, 0)->widget());
    auto *slider = volume->widgetAs<QSlider>(1);
    slider->setTickInterval(1);
    volumeValue = new ThreadLabel(volume->group());
    volumeValue->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    volume->grid()->addWidget(volumeValue, 1, 2);
    volumeReadout = new SliderReadout(slider, volumeValue, [](int value) { return QString::number(value); });
    for (QAbstractButton *button : volume->widget(0)->findChildren<QAbstractButton *>())
        connect(button, &QAbstractButton::toggled, this, [this] { showVolumeRow(); });
}

// Needs zones to be set, as its group is the parent. The grid has 5 rows and 17 columns: lines lie
// on even rows and columns, texts start on odd ones.
QWidget *GeneralTemplate52::outputDrawing()
{
    auto *drawing = new QWidget(zones->group());
    auto *grid = new QGridLayout(drawing);
    grid->setSpacing(0);
    const auto line = [drawing](QFrame::Shape shape) {
        auto *frame = new QFrame(drawing);
        frame->setFrameShape(shape);
        frame->setFrameShadow(QFrame::Plain);
        return frame;
    };
    for (int row : {0, 2, 4})
        grid->addWidget(line(QFrame::HLine), row, 0, 1, 17);
    for (int column : {0, 4, 8, 12, 16})
        grid->addWidget(line(QFrame::VLine), 0, column, 5, 1);
    // These span three rows, not five, so they part the two terminals of an output but leave its
    // zone cell below undivided.
    for (int column : {2, 6, 10, 14})
        grid->addWidget(line(QFrame::VLine), 0, column, 3, 1);
    const char *terminals[8] = {"R1-", "R1+", "L1-", "L1+", "L2+", "L2-", "R2+", "R2-"};
    for (int i = 0; i < 8; ++i)
        grid->addWidget(new QLabel(QString::fromLatin1(terminals[i]), drawing), 1, 1 + 2 * i, Qt::AlignCenter);
    for (int i = 0; i < 4; ++i) {
        outputs[i] = new ThreadLabel(drawing);
        outputs[i]->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
        outputs[i]->setAlignment(Qt::AlignCenter);
        // Output i starts at column 1 + 4 * i: L1 (i = 1) starts at column 5, under its terminals
        // in columns 5 and 7.
        grid->addWidget(outputs[i], 3, 1 + 4 * i, 1, 4, Qt::AlignCenter);
    }
    return drawing;
}

void GeneralTemplate52::zoneTypeChanged(int index)
{
    // A type said as read shows the zones the device holds.
    const bool asRead = index < 0 && ChoiceReach::saysAsRead(zones->widget(0));
    // Three cases: a type said as read takes the zones from the record, no choice gives -1, which
    // blanks the labels, and a chosen index takes its entry in zoneTypes.
    const int type = asRead ? zoneTypeField.decode(zones->record()).toInt()
                            : index < 0 ? -1 : zoneTypes[index >= 1 && index <= 3 ? index : 0];
    // The shift picks the byte of output i from the top down: 0x01010203 gives zones 1, 1, 2 and 3
    // for R1, L1, L2 and R2.
    for (int i = 0; i < 4; ++i)
        outputs[i]->QLabel::setText(type < 0 ? QString() : tr("Zone %1").arg(type >> (8 * (3 - i)) & 0xFF));
}

void GeneralTemplate52::zoneNumberChanged(int index)
{
    if (index < 0)
        return;
    // A room picked but not saved is replaced here by the project's. The mark is cleared last, so
    // projectKeys names no row until the user picks again.
    RoomChoice::showRead(roomCombo, ProjectRows::audioRoom(zoneServer, subnetId, deviceId, index + 1));
    // The zone's room as the project holds it.
    UserMark::clear(roomCombo);
}

void GeneralTemplate52::showVolumeRow()
{
    // The first button is the choice with code 0; the volume row is visible only while it is
    // checked.
    const bool restore = volume->widget(0)->findChildren<QAbstractButton *>().value(0)->isChecked();
    volumeCaption->setVisible(restore);
    volume->widget(1)->setVisible(restore);
    volumeValue->QLabel::setVisible(restore);
}

QStringList GeneralTemplate52::outputZones() const
{
    QStringList texts;
    for (ThreadLabel *label : outputs)
        texts << label->text();
    return texts;
}

QString GeneralTemplate52::volumeText() const
{
    return volumeValue->text();
}

void GeneralTemplate52::clearFields()
{
    GeneralPage::clearFields();
    roomCombo->setCurrentIndex(0);
    // Set directly, since after tellRead the label can hold a number the slider cannot.
    volumeValue->QLabel::setText(QStringLiteral("0"));
}

void GeneralTemplate52::beforeRead()
{
    // Loads the chosen zone's room again, so a read also drops an unsaved pick.
    zoneNumberChanged(zoneCombo->currentIndex());
}

void GeneralTemplate52::captureInputs(int job)
{
    GeneralPage::captureInputs(job);
    // Copies taken now keep the save on this zone and room even if the user changes the combos
    // before commentSaved runs.
    savedZone = zoneCombo->currentIndex() + 1;
    savedRoom = RoomChoice::chosen(roomCombo);
    roomPicked = projectEdited(roomCombo);
}

bool GeneralTemplate52::commentSaved(const QString &comment)
{
    Q_UNUSED(comment)
    QString gaveUp;
    // Uses the job's target and the captured values, not the page's current ones. A text in gaveUp
    // is shown as information and the save still counts as done.
    if (!ProjectRows::rewriteAudio(zoneServer, target().subnetId, target().deviceId, savedZone, savedRoom, roomPicked,
                                   &gaveUp)) {
        reportProjectFailure();
        return false;
    }
    if (!gaveUp.isEmpty())
        report(gaveUp, InfoTip);
    return true;
}

QList<ProjectRow> GeneralTemplate52::projectKeys() const
{
    // Unlike commentSaved, this looks at the zone chosen now, and gives no key while the room is
    // unmarked.
    if (!UserMark::isMarked(roomCombo))
        return {};
    return {ProjectRows::audioRow(zoneServer, subnetId, deviceId, zoneCombo->currentIndex() + 1)};
}
