// The General pages of the wall switches, the universal dimmer and the OLED
// thermostats with a server link, then those of the Wi-Fi IR emitters, the
// Wi-Fi energy-saving sensor and the card-holder panel.
#include "rows_genwalls.h"

#include "generalrows.h"
#include "pagefixture.h"

#include "editirandothersdlg.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <memory>

namespace Conformance {

namespace {

using namespace PanelRows;

const QByteArray f8(1, char(0xF8));
const QString ipGroup = QStringLiteral("IP Address");
const QString dnsGroup = QStringLiteral("DNS Server Information");
const QString temperatureGroup = QStringLiteral("Temperature");

QByteArray key(uchar a)
{
    return QByteArray(1, char(a));
}
QByteArray key(uchar a, uchar b)
{
    return key(a) + char(b);
}

Row made(const char *name, int type, const char *firmware = "Kez V2.05")
{
    Row row;
    row.pageClass = QString::fromLatin1(name);
    row.type = type;
    row.firmware = QByteArray(firmware);
    return row;
}

int last(const Row &row)
{
    return row.reads.size() - 1;
}

// The LED colours of the state shown ("Off" unless chosen): the request
// names the state, the reply's first byte is not looked at.
void stateColours(Row &row, int buttons)
{
    ledColours(row, buttons);
    row.reads.last().key = key(0x00);
    row.reads.last().keyNotEchoed();
    QVector<FieldAt> colours;
    for (int at = 1; at <= 3 * buttons; ++at)
        colours << numberAt(at);
    row.reads.last().showing(colours);
    // Typed as the user types: the generic edit of a colour at 255 is capped back.
    row.saves.last().edit = numberRetyped();
    // "On" picked in the state combo: the colours of that state.
    row.pickReads.last() = underKey({row.reads.last()}, 0, 1).first();
}

// The manual programming flags of keys and relays, each ticked when not 0.
void manualFlags(Row &row)
{
    manualProgramming(row, 2);
    row.reads.last().showing({choiceAt(0), choiceAt(1)});
}

// The luminance record's reduce-time form: the reduce time (30: "30
// seconds") and the brightness; bytes 0, 1 and 4 are kept.
void reduceTimeRecord(Row &row)
{
    statusRecord(row, 5);
    row.reads.last().showing({choiceAt(2, 30), numberAt(3)});
}


// The server block in its enable form: the current address and the server
// record (its last byte the enable flag); the Save sends the record.
void enableFormServer(Row &row)
{
    row.reads << currentAddress(ipGroup) << serverRecord(ipGroup, QStringLiteral("Failed To Get Server Ip Address!"));
    row.saves << save(ipGroup, {serverWrite(last(row))});
    serverShown(row, ipGroup, false);
}

// The style form: the current address, the server record (its last byte the
// access style), the domain name and the DNS server. The server Save sends
// the record, then the domain name; the DNS Save, once unlocked, the DNS server.
void styleFormServer(Row &row)
{
    const int first = row.reads.size();
    row.reads << currentAddress(ipGroup) << serverRecord(ipGroup, QStringLiteral("Failed To Get Server Information!"))
              << domainName(ipGroup) << dnsServer();
    row.saves << save(ipGroup, {serverWrite(first + 1), write(0x2024, key(0xBD, 0x01), first + 2)});
    Save dns = save(dnsGroup, {write(0x2024, key(0xBD, 0x00), first + 3)});
    dns.answer = unlockDns;
    row.saves << dns;
    serverShown(row, ipGroup, true);
}

// A record of the shared parameter operation behind its sub-command and
// status; the Save sends it after the next sub-command.
Save &parameter(Row &row, uchar sub, int length, const QString &group, const QString &failed)
{
    row.reads << statusRead(0x2024, sub, length, group, failed);
    row.saves << save(group, {write(0x2024, key(uchar(sub + 1)), last(row))});
    return row.saves.last();
}

// Moves the group's first shown slider a step, then back where it stood.
std::function<void(QWidget *, bool)> sliderStep()
{
    auto was = std::make_shared<int>(0);
    return [was](QWidget *group, bool back) {
        for (QSlider *slider : group->findChildren<QSlider *>()) {
            if (!slider->isVisible())
                continue;
            if (!back)
                *was = slider->value();
            if (back)
                PageFixture::slideTo(slider, *was);
            else
                QTest::keyClick(slider, *was < slider->maximum() ? Qt::Key_Up : Qt::Key_Down);
            return;
        }
    };
}

// The wall switches build both luminance forms as groups of one title and
// show the one the firmware has: the edit goes to the first field of the
// shown one.
std::function<void(QWidget *, bool)> shownTwinEdit()
{
    auto was = std::make_shared<QString>();
    return [was](QWidget *group, bool back) {
        const QString title = static_cast<QGroupBox *>(group)->title();
        for (QGroupBox *twin : group->window()->findChildren<QGroupBox *>()) {
            QLineEdit *field = twin->findChild<QLineEdit *>();
            if (twin->title() != title || !twin->isVisible() || !field)
                continue;
            if (!back)
                *was = field->text();
            PageFixture::typeInto(field, back ? *was : QString::number(was->toInt() == 1 ? 2 : 1));
            QMetaObject::invokeMethod(field, "editingFinished");
            return;
        }
    };
}

// The measured temperature after the echoed 0x00 (read only), then the
// compensation + 8 with no status; the Save sends the compensation and the
// unit shown (°C: 0).
void temperature(Row &row, bool compensated)
{
    // Degrees as a signed byte; the compensation less 8 in its label.
    row.reads << read(0xE3E7, key(0x00), 1, temperatureGroup, QStringLiteral("Failed To Get Temperature!"))
                     .showing({numberAt(0)});
    if (!compensated)
        return;
    row.reads << read(0x02C6, QByteArray(), 1, temperatureGroup,
                      QStringLiteral("Failed To Get Temperature Compensation Value!"))
                     .showing({numberAt(0)});
    Save saved = save(temperatureGroup,
                      {write(0x02C8, QByteArray(), last(row)).followedBy(QByteArray(1, '\0')).answeredWith(f8)});
    saved.edit = sliderStep();
    row.saves << saved;
}

} // namespace

QVector<Row> wallSwitchGeneralRows()
{
    QVector<Row> rows;
    // One type of each switch: the networked 2-gang from 3.25 (LED limits,
    // the style form), the networked 3-gang (reduce time, the enable form)
    // and the plain 4-gang past 1.07 (LED limits, no server).
    {
        Row row = made("GeneralTemplate21", 32907, "Kez V3.25");
        manualFlags(row);
        stateColours(row, 2);
        ledLimits(row);
        styleFormServer(row);
        rows << row;
    }
    {
        Row row = made("GeneralTemplate22", 32851);
        manualFlags(row);
        stateColours(row, 3);
        // Reduce time and brightness in five bytes, the others kept as read.
        reduceTimeRecord(row);
        row.saves.last().edit = shownTwinEdit();
        enableFormServer(row);
        rows << row;
    }
    {
        Row row = made("GeneralTemplate23", 32793);
        manualFlags(row);
        stateColours(row, 4);
        ledLimits(row);
        rows << row;
    }
    // The universal dimmer: black-out (mode, level), the LED colours of Dim
    // Up, Status and Dim Down, the five-byte luminance, percent and speed and
    // the modes of N channels (one Save sends both), then the server block
    // in its style form.
    {
        Row row = made("GeneralTemplate24", 32850);
        parameter(row, 0x00, 2, QStringLiteral("Black Out Setting"), QStringLiteral("Failed To Get Black Out Setting!"));
        // The mode (2: the specified value) and the value.
        row.reads.last().showing({choiceAt(0, 2), numberAt(1)});
        stateColours(row, 3);
        reduceTimeRecord(row);
        const QString dimming = QStringLiteral("Dimming Setting");
        // The percent of a single press, the long-press speed; a mode per channel.
        row.reads << statusRead(0x2024, 0x06, 2, dimming, QStringLiteral("Failed To Get Dimming Percent And Speed!"))
                         .showing({numberAt(0), numberAt(1)})
                  << statusRead(0x2024, 0x0A, 4, dimming, QStringLiteral("Failed To Get Dimming Mode!"))
                         .list(0, 1, 1)
                         .showingEachItem({choiceAt(0)});
        row.saves << save(dimming, {write(0x2024, key(0x07), last(row) - 1), write(0x2024, key(0x0B), last(row))});
        styleFormServer(row);
        rows << row;
    }
    // Its "IR And Others" dialog in the two-byte form: behind the status the
    // inside receive and the minimum dimming value, saved in that order.
    {
        Row row = made("EditIRAndOthersDlg", 32850);
        row.make = [] {
            auto *dialog = new EditIRAndOthersDlg;
            dialog->firmwareVersion = 2.05f;
            return dialog;
        };
        row.opened = [](MyDialog *dialog) { static_cast<EditIRAndOthersDlg *>(dialog)->initDevice(); };
        const QString dimming = QStringLiteral("Minimum Dimming Value Setting)");
        row.reads << read(0xE0E0, QByteArray(), 2, dimming, QStringLiteral("Failed To Get IR And Others Status!"), f8)
                         .showing({choiceAt(0), numberAt(1)});
        Save saved = save(dimming, {write(0xE0E2, QByteArray(), 0).answeredWith(f8)});
        saved.buttonOutside = true;
        saved.edit = sliderStep();
        row.saves << saved;
        // The odd pattern: inside receive 0x5A (on); the dimming value 0x7F
        // stops the slider at 50.
        row.shows << Shown{QStringLiteral("Remote Function"), QStringLiteral("tick 1")}
                  << Shown{dimming, QStringLiteral("slider 50")};
        rows << row;
    }
    // The OLED thermostat with a server link, style form from 1.28: the
    // server block, the display record (sent back whole), the screen direction.
    {
        Row row = made("GeneralTemplate28", 32901);
        styleFormServer(row);
        statusRecord(row, 7);
        // The display form: the lock delay (30: "30 seconds"), the manual
        // lock, the reduce time, the brightness minimum, the touch chip (3:
        // "GT911"), the turn-off time (60: "1 minute"; 0 shows the first,
        // "30 seconds") and the brightness maximum.
        row.reads.last().showing({choiceAt(0, 30), choiceAt(1), choiceAt(2, 30), numberAt(3), choiceAt(4, 3),
                                  choiceAt(5, 60), numberAt(6)});
        // The display form: the manual lock (byte 1, not 0) and the
        // brightness maximum (byte 6).
        row.shows << Shown{QStringLiteral("LED Luminance Setting"), QStringLiteral("tick 1")} << Shown{QStringLiteral("LED Luminance Setting"), QStringLiteral("edit 56")};
        parameter(row, 0x96, 1, QStringLiteral("Screen Direction Setting"),
                  QStringLiteral("Failed To Get Screen Direction Setting!"));
        row.reads.last().showing({choiceAt(0)});
        rows << row;
    }
    return rows;
}

QVector<Row> wifiAndCardGeneralRows()
{
    QVector<Row> rows;
    // The Wi-Fi IR emitter, full form from 1.27: the server block, then the
    // temperature and its compensation.
    {
        Row row = made("GeneralTemplate41", 32822);
        styleFormServer(row);
        temperature(row, true);
        rows << row;
    }
    // The Wi-Fi IR emitter with temperature: the enable form, the
    // temperature alone (no compensation, no Save).
    {
        Row row = made("GeneralTemplate43", 32838);
        enableFormServer(row);
        temperature(row, false);
        rows << row;
    }
    // The Wi-Fi energy-saving sensor, full form from 1.35, switch from 1.24:
    // server, temperature, brightness (the room value read only, the
    // calibration saved after 0x02), then the sensitivity and the switch,
    // which one Save sends in that order.
    {
        Row row = made("GeneralTemplate44", 32831);
        styleFormServer(row);
        temperature(row, true);
        const QString brightness = QStringLiteral("Brightness");
        // The room brightness in the last two bytes, high first (the first
        // two are not used); the calibration in percent.
        row.reads << read(0x2024, key(0x14, 0x00), 4, brightness, QStringLiteral("Failed To Get Room Brightness!"), f8)
                         .showing({numberAt(2, 2)})
                  << statusRead(0x2018, 0x01, 1, brightness, QStringLiteral("Failed To Get Brightness Calibration!"))
                         .showing({numberAt(0)});
        Save calibration = save(brightness, {write(0x2018, key(0x02), last(row))});
        calibration.edit = sliderStep();
        row.saves << calibration;
        const QString motion = QStringLiteral("Motion Sensor");
        // The sensitivity in decimal; the switch ticked when not 0.
        row.reads << read(0xD828, QByteArray(), 1, motion, QStringLiteral("Failed To Get Sensitivity!"))
                         .showing({numberAt(0)})
                  << read(0xE010, QByteArray(), 1, motion, QStringLiteral("Failed To Get Motion Sensor Switch!"))
                         .showing({ticksAt(0)});
        row.saves << save(motion, {write(0xD826, QByteArray(), last(row) - 1).answeredWith(f8),
                                   write(0xE012, QByteArray(), last(row)).answeredWith(f8)});
        rows << row;
    }
    // The card-holder panel past 1.18: the showing method, three colours
    // under the fixed state 1, the black-out table (count, N modes, N
    // values), the five-byte luminance, then the current card and the two
    // card lists.
    {
        Row row = made("GeneralTemplate84", 32870);
        ledShowing(row);
        // The red, green and blue of the three buttons after a byte not looked at.
        sentBack(row, read(0xA138, key(0x01), 10, QStringLiteral("LED Color"), QStringLiteral("Failed To Get LED Color!"))
                          .keyNotEchoed()
                          .showing({numberAt(1), numberAt(2), numberAt(3), numberAt(4), numberAt(5), numberAt(6),
                                    numberAt(7), numberAt(8), numberAt(9)}),
                 0xA136)
            .fixes(0, 0x01);
        row.saves.last().edit = numberRetyped();
        const QString blackOut = QStringLiteral("Black Out Setting");
        // The count, a mode per channel, then a value per channel.
        row.reads << read(0xA109, QByteArray(), 7, blackOut, QStringLiteral("Failed To Get Black Out Setting!"))
                         .list(0, 1, 2)
                         .showing({choiceAt(1), choiceAt(2), choiceAt(3), numberAt(4), numberAt(5), numberAt(6)});
        // Three channels: modes 127, 164 and 201 (not 0: the last status),
        // then the values 238, 19 and 56 in decimal.
        row.shows << Shown{blackOut, QStringLiteral("To last status before power off")}
                  << Shown{blackOut, QStringLiteral("238")} << Shown{blackOut, QStringLiteral("56")};
        Save table = save(blackOut, {write(0xA10B, QByteArray(), last(row)).answeredWith(f8)});
        table.edit = firstRowCellEdit(2, {QStringLiteral("7"), QStringLiteral("8")});
        row.saves << table;
        reduceTimeRecord(row);
        const QString cards = QStringLiteral("Valid Card NO");
        const QString ranges = QStringLiteral("Valid Card NO Range");
        // The current card: a card in the reader (presence 1), its validity
        // and its number, least significant byte first; the lists' numbers
        // and ranges (start, then end) the same.
        row.reads << read(0x2024, bytes("6810"), 6, QStringLiteral("Current Card NO"),
                          QStringLiteral("Failed To Get Current Card NO!"))
                         .withFixed(0, 1)
                         .showing({choiceAt(1), numberAt(2, 4)})
                  << read(0x2024, bytes("6812"), 9, cards, QStringLiteral("Failed To Get Valid Card NO!"))
                         .list(0, 1, 4)
                         .showingEachItem({numberAt(0, 4)})
                  << read(0x2024, bytes("6814"), 17, ranges, QStringLiteral("Failed To Get Valid Card NO Range!"))
                         .list(0, 1, 8)
                         .showingEachItem({numberAt(0, 4), numberAt(4, 4)})
                         // A range ending before its start is refused by the Save.
                         .withFixed(8, 0xFF)
                         .withFixed(16, 0xFF);
        Save cardList = save(cards, {write(0x2024, bytes("6813"), last(row) - 1).answeredWithItself(3, f8)});
        cardList.edit = cardNumberEdit(1);
        Save rangeList = save(ranges, {write(0x2024, bytes("6815"), last(row)).answeredWithItself(3, f8)});
        rangeList.edit = cardNumberEdit(1);
        // Card numbers travel least significant byte first: the first card is
        // bytes 1-4 (0xEEC9A47F), the second 5-8; the first range ends at
        // bytes 5-8 with byte 8 fixed at 0xFF.
        row.shows << Shown{cards, QStringLiteral("4006192255")} << Shown{cards, QStringLiteral("2187147283")}
                  << Shown{ranges, QStringLiteral("4284299283")};
        row.saves << cardList << rangeList;
        rows << row;
    }
    return rows;
}

} // namespace Conformance
