// The panels' General pages against the simulated device: the records of
// the luminance layouts by firmware, the LED colours (states, rows, the
// synchronous copy), the manual programming forms and the showing methods,
// with bytes written out from the panels' descriptions.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "colorbutton.h"
#include "fieldeditor.h"
#include "globals.h"
#include "ledcolourblock.h"
#include "pagefixture.h"
#include "panelgeneralpages.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using BusRequests::hex;
using PageFixture::button;
using PageFixture::edits;
using PageFixture::group;
using PageFixture::messages;
using PageFixture::waitIdle;


// The colours' protected parts, through member pointers.
struct Colours29 : GeneralTemplate29
{
    static LedColourBlock *of(GeneralTemplate29 *page) { return page->*(&Colours29::colours); }
};
struct Colours66 : GeneralTemplate66
{
    static LedColourBlock *of(GeneralTemplate66 *page) { return page->*(&Colours66::colours); }
};
struct Colours76 : GeneralTemplate76
{
    static LedColourBlock *of(GeneralTemplate76 *page) { return page->*(&Colours76::colours); }
};

std::unique_ptr<GeneralPage> make(const QString &name)
{
    static const QMap<QString, std::function<GeneralPage *()>> factories{
        {"GeneralTemplate13", [] { return new GeneralTemplate13; }},
        {"GeneralTemplate14", [] { return new GeneralTemplate14; }},
        {"GeneralTemplate15", [] { return new GeneralTemplate15; }},
        {"GeneralTemplate20", [] { return new GeneralTemplate20; }},
        {"GeneralTemplate18", [] { return new GeneralTemplate18; }},
        {"GeneralTemplate29", [] { return new GeneralTemplate29; }},
        {"GeneralTemplate31", [] { return new GeneralTemplate31; }},
        {"GeneralTemplate32", [] { return new GeneralTemplate32; }},
        {"GeneralTemplate33", [] { return new GeneralTemplate33; }},
        {"GeneralTemplate35", [] { return new GeneralTemplate35; }},
        {"GeneralTemplate36", [] { return new GeneralTemplate36; }},
        {"GeneralTemplate38", [] { return new GeneralTemplate38; }},
        {"GeneralTemplate54", [] { return new GeneralTemplate54; }},
        {"GeneralTemplate66", [] { return new GeneralTemplate66; }},
        {"GeneralTemplate67", [] { return new GeneralTemplate67; }},
        {"GeneralTemplate76", [] { return new GeneralTemplate76; }},
    };
    return std::unique_ptr<GeneralPage>(factories.value(name)());
}

QComboBox *combo(QWidget *page, const QString &title, int index)
{
    QList<QComboBox *> all = group(page, title)->findChildren<QComboBox *>();
    return index < all.size() ? all.at(index) : nullptr;
}

// Stands in for the pages-show dialog: notes the device it was handed and
// closes as soon as it runs.
struct PagesDialog : MyDialog
{
    using MyDialog::MyDialog;
    static DeviceContext handed;
    void refresh() override
    {
        handed = *this;
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
};
DeviceContext PagesDialog::handed;

} // namespace

class TestPanelGeneralPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    std::unique_ptr<GeneralPage> open(const QString &name, int type, const QByteArray &firmware = "Kez V2.10")
    {
        device->setReply(0xEFFD, firmware);
        std::unique_ptr<GeneralPage> page = PageFixture::showAndRead(make(name), type, 1200, 900);
        device->clearRequests();
        return page;
    }

    // The requests of one operation: length byte and content.
    QList<QByteArray> sent(quint16 operation) const
    {
        QList<QByteArray> found;
        for (const QByteArray &request : device->requests()) {
            if (quint16(uchar(request.at(21)) << 8 | uchar(request.at(22))) == operation)
                found << QByteArray(1, request.at(16)) + request.mid(25, uchar(request.at(16)) - 11);
        }
        return found;
    }

    bool save(GeneralPage *page, const QString &title)
    {
        device->clearRequests();
        button(page, title)->click();
        return waitIdle(page);
    }

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        QVERIFY(PageFixture::startGeneralDevice(device, this, 600, QByteArray(), "Hall"));
        device->setReply(0x0280, hex("0000"));
        // Multiplexed reads answer at once: the echo, then a status byte.
        device->setResponder(0x2024, [](const QByteArray &request) { return request.mid(25, 1) + hex("f8"); });
        device->setReply(0x0282, hex("f8"));
        device->setReply(0xA105, hex("01"));
        device->setReply(0xA107, hex("f8"));
        device->setReply(0xA138, hex("00") + QByteArray(24, '\x10'));
        device->setReply(0xA136, hex("f8"));
        device->setReply(0xE012, hex("f8"));
    }

    void cleanup() { PageFixture::stopDevice(device); }

    // The luminance record goes back at the length the firmware takes
    // (length byte first), unchanged bytes as they came.
    void luminanceByFirmware_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray full = hex("f8 3c 01 78 14 02 b4 5a 02");
        QTest::newRow("AC panel 1.16") << "GeneralTemplate15" << 6010 << QByteArray("Kez V1.16") << full
                                       << hex("0f 3c017814");
        QTest::newRow("AC panel 1.17") << "GeneralTemplate15" << 6010 << QByteArray("Kez V1.17") << full
                                       << hex("10 3c01781402");
        QTest::newRow("AC panel 1.2") << "GeneralTemplate15" << 6010 << QByteArray("Kez V1.2") << full
                                      << hex("12 3c01781402b45a");
        QTest::newRow("4-gang 1.05") << "GeneralTemplate14" << 6000 << QByteArray("Kez V1.05") << full
                                     << hex("0f 3c017814");
        QTest::newRow("4-gang 1.09") << "GeneralTemplate14" << 6000 << QByteArray("Kez V1.09") << full
                                     << hex("10 3c01781402");
        QTest::newRow("4-gang 1.18") << "GeneralTemplate14" << 6000 << QByteArray("Kez V1.18") << full
                                     << hex("10 3c01781402");
        QTest::newRow("4-gang 1.2") << "GeneralTemplate14" << 6000 << QByteArray("Kez V1.2") << full
                                    << hex("12 3c01781402b45a");
        QTest::newRow("2-gang") << "GeneralTemplate13" << 32917 << QByteArray("Kez V1.00") << full
                                << hex("12 3c01781402b45a");
        QTest::newRow("two screens 1.07") << "GeneralTemplate54" << 33092 << QByteArray("Kez V1.07") << full
                                          << hex("12 3c01781402b45a");
        QTest::newRow("two screens 1.08") << "GeneralTemplate54" << 33092 << QByteArray("Kez V1.08") << full
                                          << hex("13 3c01781402b45a02");
        QTest::newRow("9-gang touch 1.08") << "GeneralTemplate35" << 9110 << QByteArray("Kez V1.08") << full
                                           << hex("0f 3c017814");
        QTest::newRow("9-gang touch 1.09") << "GeneralTemplate35" << 9110 << QByteArray("Kez V1.09") << full
                                           << hex("10 3c01781402");
        QTest::newRow("bedside 1.10") << "GeneralTemplate36" << 9210 << QByteArray("Kez V1.10") << full
                                      << hex("0f 3c017814");
        QTest::newRow("bedside 1.11") << "GeneralTemplate36" << 9210 << QByteArray("Kez V1.11") << full
                                      << hex("10 3c01781402");
        // A read shorter than the firmware's record is a failed read.
        QTest::newRow("AC panel 1.2 short") << "GeneralTemplate15" << 6010 << QByteArray("Kez V1.2")
                                            << hex("f8 3c 01 78 14 03") << QByteArray();
    }

    void luminanceByFirmware()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, saved);
        device->setReply(0xE010, reply);
        device->setReply(0xA138, hex("00") + QByteArray(24, '\x10'));
        device->setResponder(0x2024, [](const QByteArray &) { return hex("06f83203"); });
        std::unique_ptr<GeneralPage> shown = open(page, type, firmware);
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        QVERIFY(save(shown.get(), QStringLiteral("LED Luminance Setting")));
        if (saved.isEmpty()) {
            // Nothing was read, so nothing is saved, and the Save says why.
            QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
            QVERIFY(sent(0xE012).isEmpty());
            return;
        }
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(0xE012).value(0).toHex(), saved.toHex());
    }

    // The 6-channel switch's luminance takes the firmware's form: the
    // reduce-time record with its other bytes as read, or the fresh limits
    // (the low limit the slider holds at the high goes back as read).
    void switchLuminanceForm_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("3.01") << QByteArray("Kez V3.01") << hex("10 07093c323c");
        QTest::newRow("3.02") << QByteArray("Kez V3.02") << hex("15 000000003c0000284600");
    }

    void switchLuminanceForm()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, saved);
        device->setReply(0xA138, hex("00") + QByteArray(18, '\x10'));
        device->setReply(0xE010, hex("f8 07 09 3c 32 3c 11 11 28 46 11"));
        std::unique_ptr<GeneralPage> page = open(QStringLiteral("GeneralTemplate20"), 32789, firmware);
        QPushButton *visibleSave = nullptr;
        int shownForms = 0;
        for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
            if (box->title() != QStringLiteral("LED Luminance Setting") || !box->isVisible())
                continue;
            ++shownForms;
            for (QPushButton *push : box->findChildren<QPushButton *>()) {
                if (push->text() == QStringLiteral("Save"))
                    visibleSave = push;
            }
        }
        QCOMPARE(shownForms, 1);
        QVERIFY(visibleSave);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        visibleSave->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(0xE012).size(), 1);
        QCOMPARE(sent(0xE012).value(0).toHex(), saved.toHex());
    }

    // The dimming setting as typed: percent capped at 100, speed at 10 and
    // held at 1 or more once editing ends; a refusal keeps its own text.
    void dimmingEdited_data()
    {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("message");
        QTest::newRow("50 and 3") << "50" << "3" << hex("f8") << hex("073203") << "Success!";
        QTest::newRow("capped") << "150" << "12" << hex("f8") << hex("07640a") << "Success!";
        QTest::newRow("speed 0") << "7" << "0" << hex("f8") << hex("070701") << "Success!";
        QTest::newRow("speed empty") << "7" << "" << hex("f8") << hex("070701") << "Success!";
        QTest::newRow("refused") << "50" << "3" << hex("f5") << hex("073203") << "Failed To Save Dimming Setting !";
    }

    void dimmingEdited()
    {
        QFETCH(QString, percent);
        QFETCH(QString, speed);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, saved);
        QFETCH(QString, message);
        device->setReply(0xA138, hex("00") + QByteArray(6, '\x10'));
        device->setReply(0xE010, hex("f8 3c 01 78 14 02 b4 5a"));
        device->setResponder(0x2024, [status](const QByteArray &request) {
            return uchar(request.at(25)) == 0x06 ? hex("06f81e05") : hex("07") + status;
        });
        std::unique_ptr<GeneralPage> page = open(QStringLiteral("GeneralTemplate13"), 32917);
        QVERIFY(group(page.get(), "Dimming Setting"));
        QList<QLineEdit *> edits = group(page.get(), "Dimming Setting")->findChildren<QLineEdit *>();
        QCOMPARE(edits.size(), 2);
        QCOMPARE(edits.at(0)->text(), QStringLiteral("30"));
        QCOMPARE(edits.at(1)->text(), QStringLiteral("5"));
        const QString texts[] = {percent, speed};
        for (int i = 0; i < 2; ++i) {
            PageFixture::typeInto(edits.at(i), texts[i]);
            // Leaving the box (Return would also press the page's default button).
            emit edits.at(i)->editingFinished();
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(save(page.get(), QStringLiteral("Dimming Setting")));
        QCOMPARE(messages(said), QStringList{message});
        QVERIFY(!sent(0x2024).isEmpty());
        QCOMPARE(sent(0x2024).last().toHex(), (hex("0e") + saved).toHex());
    }

    // A low limit read above its high one (or, on the back light, above its
    // 50) is a value the sliders cannot show: its slider stands at the high
    // one (the 50), its label says it as read, and it goes as read, also read
    // over other values (the same low one read in order before), passed by
    // Tab, or beside another field edited. Touched, what the sliders show
    // goes: the high one moved takes the low one as its slider shows, the
    // low one moved leaves the high one as read.
    void crossedLimitsSaidAsRead_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("before");   // high, low: the reading before
        QTest::addColumn<QByteArray>("limits");   // high, low
        QTest::addColumn<QString>("sliders");     // high|low, as read
        QTest::addColumn<QString>("action");      // "", "tab", "high up", "high down", "low down"
        QTest::addColumn<QString>("labels");      // high|low, at the Save
        QTest::addColumn<QByteArray>("saved");
        const QString limits = QStringLiteral("GeneralTemplate29");
        const QString light = QStringLiteral("GeneralTemplate31");
        QTest::newRow("high 40, low 80") << limits << hex("1e 14") << hex("28 50") << "40|40" << "" << "40|80"
                                         << QByteArray("15000000003c0000" "285000");
        QTest::newRow("over the same low in order") << limits << hex("5a 50") << hex("28 50") << "40|40" << "" << "40|80"
                                                    << QByteArray("15000000003c0000" "285000");
        QTest::newRow("passed by Tab") << limits << hex("1e 14") << hex("28 50") << "40|40" << "tab" << "40|80"
                                       << QByteArray("15000000003c0000" "285000");
        QTest::newRow("high up") << limits << hex("1e 14") << hex("28 50") << "40|40" << "high up" << "41|40"
                                 << QByteArray("15000000003c0000" "292800");
        QTest::newRow("high down, held by the low") << limits << hex("1e 14") << hex("28 50") << "40|40" << "high down"
                                                    << "40|40" << QByteArray("15000000003c0000" "282800");
        QTest::newRow("low down") << limits << hex("1e 14") << hex("28 50") << "40|40" << "low down" << "40|39"
                                  << QByteArray("15000000003c0000" "282700");
        QTest::newRow("in order, high up") << limits << hex("28 50") << hex("1e 14") << "30|20" << "high up" << "31|20"
                                           << QByteArray("15000000003c0000" "1f1400");
        QTest::newRow("back light high 20, low 40") << light << hex("1e 14") << hex("14 28") << "20|20" << "" << "20|40"
                                                    << QByteArray("12" "5b3c1428102030");
        QTest::newRow("back light high 20, low 40, high up") << light << hex("1e 14") << hex("14 28") << "20|20"
                                                             << "high up" << "21|20" << QByteArray("12" "5b3c1514102030");
        QTest::newRow("back light low 70 past 50") << light << hex("1e 14") << hex("5a 46") << "90|50" << "" << "90|70"
                                                   << QByteArray("12" "5b3c5a46102030");
        QTest::newRow("back light low 70 past 50, high down") << light << hex("1e 14") << hex("5a 46") << "90|50"
                                                              << "high down" << "89|50" << QByteArray("12" "5b3c5932102030");
        QTest::newRow("back light low 70 past 50, low down") << light << hex("1e 14") << hex("5a 46") << "90|50"
                                                             << "low down" << "90|49" << QByteArray("12" "5b3c5a31102030");
    }

    void crossedLimitsSaidAsRead()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, limits);
        QFETCH(QString, sliders);
        QFETCH(QString, action);
        QFETCH(QString, labels);
        QFETCH(QByteArray, saved);
        FieldEditor::forgetStrayChanges();
        const bool backLight = page == QLatin1String("GeneralTemplate31");
        const QString title = backLight ? QStringLiteral("Back Light Setting") : QStringLiteral("LED Luminance Setting");
        const auto reply = [this](const QByteArray &limits) {
            device->setReply(0xE010, hex("f8 00000000 00 0000") + limits + hex("00"));
            device->setResponder(0x2024, [limits](const QByteArray &request) {
                return request.mid(25, 1) == hex("5a") ? hex("5a f8 3c") + limits + hex("10 20 30")
                                                       : request.mid(25, 1) + hex("f8");
            });
        };
        reply(before);
        std::unique_ptr<GeneralPage> panel = open(page, backLight ? 32787 : 32875);
        reply(limits);
        panel->refresh();
        QVERIFY(waitIdle(panel.get()));
        QList<QSlider *> pair = group(panel.get(), title)->findChildren<QSlider *>();
        QCOMPARE(pair.size(), 2);
        QLabel *high = PageFixture::labelBeside(pair.at(0));
        QLabel *low = PageFixture::labelBeside(pair.at(1));
        QVERIFY(high && low);
        const auto standing = [&pair] { return QStringLiteral("%1|%2").arg(pair.at(0)->value()).arg(pair.at(1)->value()); };
        QCOMPARE(standing(), sliders);
        if (!backLight)
            PageFixture::pick(combo(panel.get(), title, 0), 2);
        if (action == QLatin1String("tab")) {
            for (QSlider *slider : pair) {
                slider->setFocus();
                QTest::keyClick(slider, Qt::Key_Tab);
            }
        } else if (!action.isEmpty()) {
            QSlider *slider = action.startsWith(QLatin1String("high")) ? pair.at(0) : pair.at(1);
            QTest::keyClick(slider, action.endsWith(QLatin1String("up")) ? Qt::Key_Up : Qt::Key_Down);
        }
        QTRY_COMPARE(high->text() + "|" + low->text(), labels);
        // What the sliders stand at is what the labels say once touched.
        if (!action.isEmpty() && action != QLatin1String("tab"))
            QCOMPARE(standing(), labels);
        QVERIFY(save(panel.get(), title));
        QCOMPARE(sent(backLight ? 0x2024 : 0xE012).value(0).toHex(), saved);
        QCOMPARE(high->text() + "|" + low->text(), labels);
        QCOMPARE(FieldEditor::strayChanges(), QStringList());
    }

    // A limit read past its slider is told by its label as read and goes
    // back as read; a key or wheel turn at the slider's end is the user's:
    // the label then tells the slider's value and that goes.
    void limitPastTheSliderIsSaidAsItGoes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("slider");     // 0: the high limit, 1: the low one
        QTest::addColumn<int>("key");        // -1: untouched
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("stands");     // the slider, touched
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("partner");  // the other limit's label at the Save
        // High limit 150, low limit 200: both past the sliders' 100.
        QTest::newRow("high untouched") << "GeneralTemplate29" << 0 << -1 << "150" << 100 << QByteArray("1500000000000000" "96c800")
                                        << "200";
        QTest::newRow("low untouched") << "GeneralTemplate29" << 1 << -1 << "200" << 100 << QByteArray("1500000000000000" "96c800")
                                       << "150";
        // Back light high limit 150, low limit 80: past 100, past the low's 50.
        QTest::newRow("back light high untouched") << "GeneralTemplate31" << 0 << -1 << "150" << 100
                                                   << QByteArray("12" "5b3c9650102030") << "80";
        QTest::newRow("back light low untouched") << "GeneralTemplate31" << 1 << -1 << "80" << 50
                                                  << QByteArray("12" "5b3c9650102030") << "150";
        for (const auto &key : PageFixture::keysPastEnd(true)) {
            // The high one touched would pass below the low one going as
            // read: the low one goes as its slider shows, and says so. The
            // low one touched stays at most at the high one's slider, which
            // goes as read.
            QTest::addRow("high %s", key.first) << "GeneralTemplate29" << 0 << int(key.second) << "100" << 100
                                                << QByteArray("1500000000000000" "646400") << "100";
            QTest::addRow("low %s", key.first) << "GeneralTemplate29" << 1 << int(key.second) << "100" << 100
                                               << QByteArray("1500000000000000" "966400") << "150";
            QTest::addRow("back light high %s", key.first) << "GeneralTemplate31" << 0 << int(key.second) << "100" << 100
                                                           << QByteArray("12" "5b3c6432102030") << "50";
            // The low limit stands at its 50, short of the slider's end,
            // where the fixture's wheel turns down.
            if (key.second != Qt::Key(0))
                QTest::addRow("back light low %s", key.first) << "GeneralTemplate31" << 1 << int(key.second) << "50" << 50
                                                              << QByteArray("12" "5b3c9632102030") << "150";
        }
    }

    void limitPastTheSliderIsSaidAsItGoes()
    {
        QFETCH(QString, page);
        QFETCH(int, slider);
        QFETCH(int, key);
        QFETCH(QString, label);
        QFETCH(int, stands);
        QFETCH(QByteArray, saved);
        QFETCH(QString, partner);
        const bool backLight = page == QLatin1String("GeneralTemplate31");
        const QString title = backLight ? QStringLiteral("Back Light Setting") : QStringLiteral("LED Luminance Setting");
        device->setReply(0xE010, hex("f8 00000000 00 0000 96 c8 00"));
        device->setResponder(0x2024, [](const QByteArray &request) {
            return request.mid(25, 1) == hex("5a") ? hex("5a f8 3c 96 50 10 20 30") : request.mid(25, 1) + hex("f8");
        });
        std::unique_ptr<GeneralPage> limits = open(page, backLight ? 32787 : 32875);
        QGroupBox *box = group(limits.get(), title);
        QList<QSlider *> sliders = box->findChildren<QSlider *>();
        QCOMPARE(sliders.size(), 2);
        QLabel *high = PageFixture::labelBeside(sliders.at(0));
        QLabel *low = PageFixture::labelBeside(sliders.at(1));
        QVERIFY(high && low);
        QTRY_COMPARE(high->text() + "|" + low->text(), backLight ? QStringLiteral("150|80") : QStringLiteral("150|200"));
        QCOMPARE(sliders.at(0)->value(), 100);
        QCOMPARE(sliders.at(1)->value(), backLight ? 50 : 100);
        QLabel *said = slider == 0 ? high : low;
        if (key >= 0) {
            PageFixture::pressSlider(sliders.at(slider), Qt::Key(key));
            QCOMPARE(sliders.at(slider)->value(), stands);
        }
        QTRY_COMPARE(said->text(), label);
        QVERIFY(save(limits.get(), title));
        QCOMPARE(sent(backLight ? 0x2024 : 0xE012).value(0).toHex(), saved);
        QCOMPARE(said->text(), label);
        QCOMPARE((slider == 0 ? low : high)->text(), partner);
    }

    // Edited values: the limit layout's ten bytes, the kept 5-byte records.
    void luminanceEdited()
    {
        device->setReply(0xE010, hex("f8 00000000 00 0000 50 50 00"));
        std::unique_ptr<GeneralPage> limits = open(QStringLiteral("GeneralTemplate29"), 32875);
        PageFixture::pick(combo(limits.get(), "LED Luminance Setting", 0), 2);
        QList<QSlider *> sliders = group(limits.get(), "LED Luminance Setting")->findChildren<QSlider *>();
        // Made high first, then low.
        PageFixture::slideTo(sliders.at(0), 90);
        PageFixture::slideTo(sliders.at(1), 20);
        QVERIFY(save(limits.get(), QStringLiteral("LED Luminance Setting")));
        QCOMPARE(sent(0xE012).value(0).toHex(), QByteArray("15000000003c00005a1400"));
        // The low limit never stands above the high one.
        PageFixture::slideTo(sliders.at(1), 95);
        QCOMPARE(sliders.at(1)->value(), 90);

        device->setReply(0xE010, hex("f8 05 06 78 50 09"));
        std::unique_ptr<GeneralPage> hotel = open(QStringLiteral("GeneralTemplate33"), 0x809E);
        PageFixture::pick(combo(hotel.get(), "LED Luminance Setting", 0), 1);
        PageFixture::typeInto(edits(hotel.get(), "LED Luminance Setting").at(0), QStringLiteral("50"));
        QVERIFY(save(hotel.get(), QStringLiteral("LED Luminance Setting")));
        QCOMPARE(sent(0xE012).value(0).toHex(), QByteArray("1005061e3209"));

        device->setReply(0xE010, hex("f8 78 05 06 07 08"));
        std::unique_ptr<GeneralPage> lock = open(QStringLiteral("GeneralTemplate32"), 32788);
        PageFixture::pick(combo(lock.get(), "LED Luminance Setting", 0), 1);
        QVERIFY(save(lock.get(), QStringLiteral("LED Luminance Setting")));
        QCOMPARE(sent(0xE012).value(0).toHex(), QByteArray("101e05060708"));
    }

    // The keypad's intensity: MIN and MAX per colour and the dim time;
    // a MAX below its MIN is refused.
    void indicatorIntensity()
    {
        device->setReply(0xE010, hex("645a500a141e3c"));
        std::unique_ptr<GeneralPage> keypad = open(QStringLiteral("GeneralTemplate38"), 7040);
        QStringList shown;
        for (QLineEdit *field : edits(keypad.get(), "Indicator Intensity"))
            shown << field->text();
        QCOMPARE(shown, QStringList({"10", "100", "20", "90", "30", "80", "60"}));
        auto *dim = group(keypad.get(), "Indicator Intensity")->findChild<QCheckBox *>();
        QVERIFY(dim && dim->isChecked());
        // Read again, the block empties the dim time and its box as a read
        // does, and shows the device's.
        FieldEditor::forgetStrayChanges();
        keypad->refresh();
        QVERIFY(waitIdle(keypad.get()));
        QVERIFY(dim->isChecked());
        QCOMPARE(edits(keypad.get(), "Indicator Intensity").at(6)->text(), QStringLiteral("60"));
        QCOMPARE(FieldEditor::strayChanges(), QStringList());
        QSignalSpy said(keypad.get(), &MyDialog::signalsMessage);
        PageFixture::typeInto(edits(keypad.get(), "Indicator Intensity").at(3), QStringLiteral("19"));
        QVERIFY(save(keypad.get(), QStringLiteral("Indicator Intensity")));
        QCOMPARE(messages(said), QStringList{"Data is invalid,Please check the data again!"});
        QVERIFY(sent(0xE012).isEmpty());
        // Unticking the dim time sends 0 seconds.
        PageFixture::typeInto(edits(keypad.get(), "Indicator Intensity").at(3), QStringLiteral("90"));
        PageFixture::clickBox(dim);
        QVERIFY(save(keypad.get(), QStringLiteral("Indicator Intensity")));
        QCOMPARE(sent(0xE012).value(0).toHex(), QByteArray("12645a500a141e00"));
    }

    // One-byte form: 0 is enabled; two-flag form: each flag a byte; a
    // refusal of either is a failure.
    void manualProgramming_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("keyChecked");
        QTest::addColumn<QByteArray>("savedUnticked");
        QTest::newRow("one byte, 00") << "GeneralTemplate35" << 9110 << hex("00") << true << hex("0c01");
        QTest::newRow("one byte, 01") << "GeneralTemplate35" << 9110 << hex("01") << false << hex("0c01");
        QTest::newRow("flags 02 00") << "GeneralTemplate29" << 32875 << hex("0200") << true << hex("0d0000");
        QTest::newRow("flags, relay hidden 00 01") << "GeneralTemplate66" << 32799 << hex("0001") << false
                                                   << hex("0d0001");
    }

    void manualProgramming()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, reply);
        QFETCH(bool, keyChecked);
        QFETCH(QByteArray, savedUnticked);
        device->setReply(0x0280, reply);
        device->setReply(0xE010, hex("f8 00000000 00 0000 50 50 00"));
        std::unique_ptr<GeneralPage> shown = open(page, type);
        QList<QCheckBox *> boxes = group(shown.get(), "Manual Programming")->findChildren<QCheckBox *>();
        QCOMPARE(boxes.first()->isChecked(), keyChecked);
        if (boxes.size() > 1 && page != QLatin1String("GeneralTemplate62"))
            QVERIFY(!boxes.at(1)->isVisible());
        if (boxes.first()->isChecked())
            PageFixture::clickBox(boxes.first());
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        QVERIFY(save(shown.get(), QStringLiteral("Manual Programming")));
        QCOMPARE(sent(0x0282).value(0).toHex(), savedUnticked.toHex());
        QCOMPARE(messages(said), QStringList{"Success!"});
        device->setReply(0x0282, hex("f5"));
        QVERIFY(save(shown.get(), QStringLiteral("Manual Programming")));
        QCOMPARE(messages(said), QStringList({"Success!", "Failed To Save Manual Programming!"}));
    }

    // LED colours: the state byte leads; a reply under the rows fails.
    void colours_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("state");   // -1: fixed
        QTest::addColumn<QByteArray>("readRequest");
        QTest::addColumn<QByteArray>("saved");
        QByteArray red8 = hex("24 01");
        for (int i = 0; i < 8; ++i)
            red8 += hex("ff0000");
        QTest::newRow("8-gang On, all red") << "GeneralTemplate29" << 32875 << 8 << 1 << hex("0c01") << red8;
        QTest::newRow("rotary On") << "GeneralTemplate66" << 32799 << 1 << 1 << hex("0c01") << hex("0f 01 ff0000");
        QTest::newRow("hotel unit fixed state") << "GeneralTemplate33" << 0x809E << 3 << -1 << hex("0c01")
                                                << hex("15 01 ff0000 ff0000 ff0000");
    }

    void colours()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(int, rows);
        QFETCH(int, state);
        QFETCH(QByteArray, readRequest);
        QFETCH(QByteArray, saved);
        device->setReply(0xE010, hex("f8 05 06 78 50 09 00 00 00 00"));
        std::unique_ptr<GeneralPage> shown = open(page, type);
        if (state >= 0) {
            // The state picked empties the rows as a read does.
            FieldEditor::forgetStrayChanges();
            PageFixture::pick(combo(shown.get(), "LED Color", 0), state);
            QVERIFY(waitIdle(shown.get()));
            QCOMPARE(FieldEditor::strayChanges(), QStringList());
        }
        QList<QByteArray> reads = sent(0xA138);
        if (state < 0) {
            // Read in job 1 with the fixed state.
            shown->refresh();
            QVERIFY(waitIdle(shown.get()));
            reads = sent(0xA138);
        }
        QCOMPARE(reads.value(0).toHex(), readRequest.toHex());
        QList<QLineEdit *> fields = edits(shown.get(), "LED Color");
        QCOMPARE(fields.size(), 3 * rows);
        for (int row = 0; row < rows; ++row) {
            PageFixture::typeInto(fields.at(3 * row), QStringLiteral("255"));
            PageFixture::typeInto(fields.at(3 * row + 1), QStringLiteral("0"));
            PageFixture::typeInto(fields.at(3 * row + 2), QStringLiteral("0"));
        }
        QVERIFY(save(shown.get(), QStringLiteral("LED Color")));
        QCOMPARE(sent(0xA136).value(0).toHex(), saved.toHex());
        // Short of the rows: "Failed To Get LED Color!".
        device->setReply(0xA138, hex("00") + QByteArray(3 * rows - 1, '\x10'));
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(said), QStringList{"Failed To Get LED Color!"});
    }

    // "Modify Synchronously" copies the edited row to every other row; a new
    // state unchecks it; a state picked during a job is read after it.
    void synchronousCopy()
    {
        device->setReply(0xE010, hex("f8 00000000 00 0000 50 50 00"));
        std::unique_ptr<GeneralPage> page = open(QStringLiteral("GeneralTemplate29"), 32875);
        LedColourBlock *colours = Colours29::of(static_cast<GeneralTemplate29 *>(page.get()));
        const QVector<QVector<QLineEdit *>> &rows = colours->rows().fields();
        PageFixture::clickBox(colours->syncBox());
        PageFixture::typeInto(rows[2][1], QStringLiteral("128"));
        for (const QVector<QLineEdit *> &row : rows) {
            QCOMPARE(row.at(0)->text(), rows.at(2).at(0)->text());
            QCOMPARE(row.at(1)->text(), QStringLiteral("128"));
        }
        PageFixture::typeInto(rows[0][0], QStringLiteral("300"));
        QCOMPARE(rows.at(0).at(0)->text(), QStringLiteral("255"));
        QCOMPARE(rows.at(7).at(0)->text(), QStringLiteral("255"));
        colours->stateCombo()->setCurrentIndex(1);
        QVERIFY(!colours->syncBox()->isChecked());
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(0xA138).value(0).toHex(), QByteArray("0c01"));
        // While a job runs the state only unchecks the box.
        device->clearRequests();
        device->setBehaviour(0xE010, SimDevice::Behaviour::Silent);
        page->refresh();
        // The user cannot pick a state under the job.
        QVERIFY(!colours->stateCombo()->isEnabled());
        colours->syncBox()->setChecked(true);
        colours->stateCombo()->setCurrentIndex(0);
        emit colours->stateCombo()->activated(0);
        QVERIFY(!colours->syncBox()->isChecked());
        QCOMPARE(colours->stateCombo()->currentIndex(), 1);
        // The job reads the state it started with; the state picked is read
        // once it has ended, possibly inside the first wait.
        waitIdle(page.get());
        QCoreApplication::processEvents();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(0xA138).size(), 2);
        QCOMPARE(sent(0xA138).value(0).toHex(), QByteArray("0c01"));
        QCOMPARE(sent(0xA138).value(1).toHex(), QByteArray("0c00"));
        QCOMPARE(colours->stateCombo()->currentIndex(), 0);
        QVERIFY(colours->stateCombo()->isEnabled());
    }

    // The push-button panels: as many rows as buttons, all eight sent; a
    // reply for the other state is never taken.
    void pushButtonRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("shown");
        QTest::newRow("33062") << 33062 << 2;
        QTest::newRow("33064") << 33064 << 4;
        QTest::newRow("33065") << 33065 << 8;
    }

    void pushButtonRows()
    {
        QFETCH(int, type);
        QFETCH(int, shown);
        device->setReply(0xE010, hex("f8 00000000 00 0000 50 50 00"));
        std::unique_ptr<GeneralPage> page = open(QStringLiteral("GeneralTemplate76"), type);
        LedColourBlock *colours = Colours76::of(static_cast<GeneralTemplate76 *>(page.get()));
        int visible = 0;
        for (const QVector<QLineEdit *> &row : colours->rows().fields())
            visible += row.first()->isVisible() ? 1 : 0;
        QCOMPARE(visible, shown);
        QVERIFY(save(page.get(), QStringLiteral("LED Color")));
        QCOMPARE(sent(0xA136).value(0).size(), 26);
        QCOMPARE(sent(0xA136).value(0).at(0), char(36));
    }

    void pushButtonWrongState()
    {
        device->setReply(0xE010, hex("f8 00000000 00 0000 50 50 00"));
        std::unique_ptr<GeneralPage> page = open(QStringLiteral("GeneralTemplate76"), 33065);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // The "On" set is asked; the device answers with the "Off" one.
        LedColourBlock *colours = Colours76::of(static_cast<GeneralTemplate76 *>(page.get()));
        colours->stateCombo()->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get LED Color (Time Out)!"});
        // Nothing of the "On" set was read: the rows show nothing, and a
        // colour typed there is not saved as the "Off" set.
        QCOMPARE(colours->rows().fields().at(0).at(0)->text(), QString());
        PageFixture::typeInto(colours->rows().fields().at(0).at(0), QStringLiteral("7"));
        said.clear();
        QVERIFY(save(page.get(), QStringLiteral("LED Color")));
        QVERIFY(sent(0xA136).isEmpty());
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
    }

    // The state whose read failed, picked again in the combo, is read
    // again; once read well, picking it again reads nothing.
    void failedStatePickedAgain()
    {
        device->setReply(0xE010, hex("f8 00000000 00 0000 50 50 00"));
        std::unique_ptr<GeneralPage> page = open(QStringLiteral("GeneralTemplate76"), 33065);
        LedColourBlock *colours = Colours76::of(static_cast<GeneralTemplate76 *>(page.get()));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // The "On" set is asked; the device answers with the "Off" one.
        colours->stateCombo()->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get LED Color (Time Out)!"});
        device->clearRequests();
        device->setReply(0xA138, hex("01 112233") + QByteArray(21, '\x40'));
        emit colours->stateCombo()->activated(1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(0xA138).size(), 1);
        QVERIFY(sent(0xA138).first().endsWith('\x01'));
        QCOMPARE(colours->rows().fields().at(0).at(0)->text(), QStringLiteral("17"));
        QCOMPARE(colours->rows().fields().at(0).at(2)->text(), QStringLiteral("51"));
        device->clearRequests();
        emit colours->stateCombo()->activated(1);
        QVERIFY(waitIdle(page.get()));
        QVERIFY(sent(0xA138).isEmpty());
    }

    // Showing methods: each byte selects its radio, any other the first;
    // untouched, the byte goes back as read.
    void showingMethods_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("push-button 4") << "GeneralTemplate18" << 32929 << hex("04") << "On White/Off Orange" << hex("04");
        // A code no radio names: none ticked, and it goes back as read.
        QTest::newRow("push-button 2") << "GeneralTemplate18" << 32929 << hex("02") << "" << hex("02");
        QTest::newRow("AC panel 2") << "GeneralTemplate32" << 32788 << hex("02") << "On Orange/Off Null" << hex("02");
        QTest::newRow("AC panel 7") << "GeneralTemplate32" << 32788 << hex("07") << "" << hex("07");
        QTest::newRow("keypad 3") << "GeneralTemplate38" << 7040 << hex("03") << "On Orange/Off Blue" << hex("03");
        QTest::newRow("6-gang 2") << "GeneralTemplate67" << 32800 << hex("02") << "On Blue/Off White" << hex("02");
        QTest::newRow("6-gang 9") << "GeneralTemplate67" << 32800 << hex("09") << "" << hex("09");
    }

    void showingMethods()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, read);
        QFETCH(QString, checked);
        QFETCH(QByteArray, saved);
        device->setReply(0xA105, read);
        device->setReply(0xE010, hex("f8 78 05 06 07 08"));
        device->setResponder(0x2024, [](const QByteArray &) { return hex("6804f83c"); });
        std::unique_ptr<GeneralPage> shown = open(page, type);
        QString on;
        for (QRadioButton *radio : group(shown.get(), "LED Showing Method")->findChildren<QRadioButton *>()) {
            if (radio->isChecked())
                on = radio->text();
        }
        QCOMPARE(on, checked);
        QVERIFY(save(shown.get(), QStringLiteral("LED Showing Method")));
        QCOMPARE(sent(0xA107).value(0).mid(1).toHex(), saved.toHex());
    }

    // What the firmware changes in the wording: the brightness caption, the
    // manual lock box, the third touch chip.
    void wordingByFirmware_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chips");   // items of the type combo; -1: not looked at
        QTest::newRow("AC panel 1.19") << "GeneralTemplate15" << 6010 << QByteArray("Kez V1.19") << "LED Brightness:" << -1;
        QTest::newRow("AC panel 1.2") << "GeneralTemplate15" << 6010 << QByteArray("Kez V1.2") << "LED Brightness Min:"
                                      << -1;
        QTest::newRow("4-gang 1.19") << "GeneralTemplate14" << 6000 << QByteArray("Kez V1.19") << "LED Brightness:" << -1;
        QTest::newRow("4-gang 1.2") << "GeneralTemplate14" << 6000 << QByteArray("Kez V1.2") << "LED Brightness Min:"
                                    << -1;
        QTest::newRow("2-gang") << "GeneralTemplate13" << 32917 << QByteArray("Kez V1.00") << "LED Brightness Min:"
                                << -1;
        QTest::newRow("9-gang 2.06") << "GeneralTemplate35" << 9110 << QByteArray("Kez V2.06") << "Enable Manual Lock"
                                     << 2;
        QTest::newRow("9-gang 2.07") << "GeneralTemplate35" << 9110 << QByteArray("Kez V2.07")
                                     << "Enable Manual Unlock" << 2;
        QTest::newRow("bedside 1.26") << "GeneralTemplate36" << 9210 << QByteArray("Kez V1.26") << "Enable Manual Lock"
                                      << 2;
        QTest::newRow("bedside 1.27") << "GeneralTemplate36" << 9210 << QByteArray("Kez V1.27") << "Enable Manual Lock"
                                      << 3;
        QTest::newRow("bedside 2.07") << "GeneralTemplate36" << 9210 << QByteArray("Kez V2.07")
                                      << "Enable Manual Unlock" << 3;
    }

    void wordingByFirmware()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QString, text);
        QFETCH(int, chips);
        device->setReply(0xE010, hex("f8 3c 01 78 14 02 b4 5a"));
        std::unique_ptr<GeneralPage> shown = open(page, type, firmware);
        QGroupBox *luminance = group(shown.get(), "LED Luminance Setting");
        QStringList texts;
        for (QLabel *label : luminance->findChildren<QLabel *>())
            texts << label->text();
        for (QCheckBox *box : luminance->findChildren<QCheckBox *>())
            texts << box->text();
        QVERIFY2(texts.contains(text), qPrintable(texts.join(QLatin1Char('|'))));
        if (chips >= 0)
            QCOMPARE(luminance->findChildren<QComboBox *>().last()->count(), chips);
    }

    // "Pages Setting" hands the two-screen panel's device and firmware to
    // the pages-show dialog.
    void pagesSetting()
    {
        device->setReply(0xE010, hex("f8 3c 01 78 14 02 b4 5a 02"));
        GeneralTemplate54::setPagesDialogFactory([](QWidget *parent) { return new PagesDialog(parent); });
        std::unique_ptr<GeneralPage> page = open(QStringLiteral("GeneralTemplate54"), 33092, "Kez V1.08");
        PagesDialog::handed = DeviceContext();
        button(page.get(), QStringLiteral("Pages Setting"), QStringLiteral("Pages Setting"))->click();
        GeneralTemplate54::setPagesDialogFactory(nullptr);
        QCOMPARE(PagesDialog::handed.subnetId, 1);
        QCOMPARE(PagesDialog::handed.deviceId, 2);
        QCOMPARE(PagesDialog::handed.deviceType, 33092);
        QCOMPARE(PagesDialog::handed.firmwareVersion, 1.08f);
    }

    // The push-button panel's backlight: 0x2024 68 05 with the seconds; a
    // time the combo lacks (120) is said as read, no item current.
    void backlight()
    {
        device->setResponder(0x2024, [](const QByteArray &request) {
            return uchar(request.at(26)) == 0x04 ? hex("6804f878") : hex("6805f8");
        });
        std::unique_ptr<GeneralPage> page = open(QStringLiteral("GeneralTemplate18"), 32966, "Kez V2.08");
        QCOMPARE(combo(page.get(), "LED Luminance Setting", 0)->currentIndex(), -1);
        QCOMPARE(combo(page.get(), "LED Luminance Setting", 0)->placeholderText(), QStringLiteral("120"));
        PageFixture::pick(combo(page.get(), "LED Luminance Setting", 0), 3);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(save(page.get(), QStringLiteral("LED Luminance Setting")));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(0x2024).value(0).toHex(), QByteArray("0e6805b4"));
    }

    // The bedside panel's IR emitter type tells the window the method after
    // a read and after a save the device took.
    void irEmitterType()
    {
        device->setReply(0xE010, hex("f8 3c 01 78 50 03"));
        bool refuse = false;
        device->setResponder(0x2024, [&refuse](const QByteArray &request) {
            if (uchar(request.at(25)) == 0x9E)
                return hex("9e01");
            return refuse ? hex("9ff5") : hex("9ff8");
        });
        std::unique_ptr<GeneralPage> made = make(QStringLiteral("GeneralTemplate36"));
        device->setReply(0xEFFD, "Kez V2.06");
        made->setDeviceContext(1, 2, 9210, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        made->show();
        QSignalSpy tabs(made.get(), &MyDialog::tabWidgetChanged);
        made->refresh();
        QVERIFY(waitIdle(made.get()));
        QCOMPARE(tabs.size(), 2);
        QCOMPARE(tabs.at(1).at(0).toString(), QStringLiteral("Kez V2.06"));
        QCOMPARE(tabs.at(1).at(2).toInt(), 1);
        QCOMPARE(tabs.at(1).at(3).toUInt(), 1u);
        tabs.clear();
        QVERIFY(save(made.get(), QStringLiteral("IR Emitter Type")));
        QCOMPARE(sent(0x2024).value(0).toHex(), QByteArray("0d9f01"));
        QCOMPARE(tabs.size(), 1);
        refuse = true;
        QVERIFY(save(made.get(), QStringLiteral("IR Emitter Type")));
        QCOMPARE(tabs.size(), 1);
    }
};

QTEST_MAIN(TestPanelGeneralPages)
#include "tst_panelgeneralpages.moc"
