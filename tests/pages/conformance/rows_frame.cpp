// The General frame's firmware, comment and MAC reads, its comment Save and
// its address change, spoiled like any page's; and the solar inverter tab,
// opened as the port gateway's firmware updates open it.
#include "rows_frame.h"

#include "generalpage.h"
#include "mainplatform.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "tabupdates.h"

#include <QLineEdit>
#include <QTest>

namespace Conformance {

namespace {

const QString modifyAddress = QStringLiteral("Modify Address");
const QString deviceComment = QStringLiteral("Device Comment");

// The new address typed: 1-device.
void typeAddress(MyDialog *page, int device)
{
    const QList<QLineEdit *> fields = PageFixture::edits(page, modifyAddress);
    if (fields.size() < 2)
        return;
    PageFixture::typeInto(fields.at(0), QStringLiteral("1"));
    PageFixture::typeInto(fields.at(1), QString::number(device));
}

// The device's own, so a save leaves the page where it is.
void typeOwnAddress(MyDialog *page)
{
    typeAddress(page, 2);
}

// Where a good move takes the device: 1-22, where it answers too.
constexpr uchar movedTo = 22;
void typeMovedAddress(MyDialog *page)
{
    typeAddress(page, movedTo);
}

Row generalFrame()
{
    Row r;
    r.pageClass = QStringLiteral("GeneralPage");
    r.type = 0x0123;
    r.make = [] { return new GeneralPage; };
    // The firmware text and the comment may come as short as the device
    // likes (any reply is a text); the MAC is eight bytes.
    Read firmware = read(0xEFFD, QByteArray(), 9, QStringLiteral("Select Devices"),
                         QStringLiteral("Get Firmware Version (Time Out)!"))
                        .mayBeShort(0)
                        .showing({textAt(0, 9)});
    const QByteArray text("Kez V2.05");
    for (int i = 0; i < text.size(); ++i)
        firmware.withFixed(i, uchar(text.at(i)));
    r.reads << firmware
            << read(0x000E, QByteArray(), 20, deviceComment, QStringLiteral("Get Comment (Time Out)!"))
                   .mayBeShort(0)
                   .showing({textAt(0, 20)})
            // The eight MAC bytes in one edit.
            << read(0xF003, QByteArray(), 8, QStringLiteral("MAC Address"), QStringLiteral("Failed To Get MAC!"))
                   .showing({numberAt(0, 8)});
    r.saves << save(deviceComment, {write(0x0010, QByteArray(), 1)});
    // The address change sends the MAC read and the new address: tried after
    // a failed MAC read only (a saved address moves the page).
    Save address = save(modifyAddress, {write(0xF005, QByteArray(), 2).followedBy(bytes("0102"))});
    address.command = true;
    address.before = typeOwnAddress;
    r.saves << address;
    r.buttons << Button{modifyAddress, QStringLiteral("Save"), {2}, typeOwnAddress, {}};
    // Moved, its fields name where it stands: pressed again untouched it
    // says what an untouched Save says, and nothing goes.
    r.moves << Row::Move{modifyAddress, typeMovedAddress, {movedTo}, QStringLiteral("The data has not been changed!")};
    r.shows << Shown{QStringLiteral("Select Devices"), QStringLiteral("label Kez V2.05")}
            << Shown{QStringLiteral("MAC Address"), QStringLiteral("edit 5A-7F-A4-C9-EE-13-38-5D")};
    return r;
}

// The port gateway's tab updates add "Solar" from 2.12 with bit 3 of the
// flags: the page is the one they put in the window.
MyDialog *solarThroughUpdates()
{
    MainPlatform window;
    window.subnetId = 1;
    window.deviceId = 2;
    window.deviceType = 32856;
    TabUpdates::apply(window, QStringLiteral("Kez V2.12"), 2.12f, 1, 8u);
    const int at = window.findPageTab(MainPlatform::tabTitle("Solar"));
    MyDialog *page = at >= 0 ? window.pageAt(at) : nullptr;
    // The row owns the page; the window goes.
    if (page)
        page->setParent(nullptr);
    return page;
}

Row solar()
{
    const QString address = QStringLiteral("Solar Address");
    const QString status = QStringLiteral("Solar Status");
    Row r;
    r.pageClass = QStringLiteral("SolarTemplate0");
    r.type = 32856;
    r.make = solarThroughUpdates;
    QVector<FieldAt> values;
    for (int at = 0; at < 34; at += 2)
        values << numberAt(at, 2);
    r.reads << read(0x201C, bytes("1E"), 1, address, QStringLiteral("Failed To Get Solar Address!")).showing({numberAt(0)})
            // 17 values of two bytes, high byte first; the run state set to
            // 2 and the grid relay to 1.
            << read(0x201C, bytes("1C"), 34, status, QStringLiteral("Failed To Get Solar Status!"))
                   .showing(values)
                   .withFixed(2, 0x00)
                   .withFixed(3, 0x02)
                   .withFixed(26, 0x00)
                   .withFixed(27, 0x01);
    r.saves << save(address, {write(0x201C, bytes("1F"), 0)});
    // Grid side L1 power: bytes EE 13, -4589 W.
    r.shows << Shown{address, QStringLiteral("edit 90")} << Shown{status, QStringLiteral("Normal")}
            << Shown{status, QStringLiteral("-4.589(KW)")} << Shown{status, QStringLiteral("Connect")};
    return r;
}

} // namespace

QVector<Row> frameRows()
{
    return {generalFrame(), solar()};
}

QVector<Row> withFrameButtons(QVector<Row> rows)
{
    const QString why = QStringLiteral("the General frame's own Save: its reads, Saves and refusals are those of the "
                                       "GeneralPage row (tst_conformance_frame)");
    for (Row &row : rows) {
        for (const QString &group : {deviceComment, modifyAddress}) {
            bool named = false;
            for (const Save &save : row.saves)
                named = named || (save.group == group && save.button == QLatin1String("Save"));
            for (const Button &button : row.buttons)
                named = named || (button.group == group && button.text == QLatin1String("Save"));
            if (!named)
                row.unread << Unread{group, QStringLiteral("Save"), why};
        }
    }
    return rows;
}

} // namespace Conformance
