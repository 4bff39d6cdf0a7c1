/*
 * Drives a page's key combo against the simulated device and checks what the page said, sent and
 * showed. Each helper starts a read, waits until the page is idle and compares the outcome. A
 * failed check returns from the helper alone, so a caller has to ask QTest whether the test failed
 * before it goes on.
 */
#include "keypicks.h"

#include "busrequests.h"
#include "devicepage.h"
#include "pagefixture.h"
#include "simdevice.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

namespace KeyPicks {

void readFails(SimDevice *device, const Road &road, const std::function<void()> &fail)
{
    // The silence filter keeps its own copy of the key, so it does not depend on road while the
    // device holds it.
    const QByteArray key = road.key;
    device->setSilentWhen(road.operation, [key](const QByteArray &content) { return content.startsWith(key); });
    QSignalSpy said(road.page, &MyDialog::signalsMessage);
    fail();
    QVERIFY(PageFixture::waitIdle(road.page));
    device->setSilentWhen(road.operation, nullptr);
    QCOMPARE(PageFixture::messages(said), QStringList{road.failure});
    QCOMPARE(road.shown(), QString());
}

void pickFails(SimDevice *device, const Road &road)
{
    readFails(device, road, [&road] { PageFixture::pick(road.combo, road.item); });
    QCOMPARE(road.combo->currentIndex(), road.item);
}

void pickedAgainReads(SimDevice *device, const Road &road, const QString &good)
{
    device->clearRequests();
    QSignalSpy said(road.page, &MyDialog::signalsMessage);
    PageFixture::pick(road.combo, road.item);
    QVERIFY(PageFixture::waitIdle(road.page));
    QCOMPARE(road.combo->currentIndex(), road.item);
    QCOMPARE(PageFixture::messages(said), QStringList());
    QVERIFY2(!BusRequests::sent(device, road.operation, road.key).isEmpty(), "the key was not read again");
    QCOMPARE(road.shown(), good);

    // Cleared again, so that a request found below can only come from the second pick.
    device->clearRequests();
    PageFixture::pick(road.combo, road.item);
    QVERIFY(PageFixture::waitIdle(road.page));
    QCOMPARE(BusRequests::sent(device, road.operation), QList<QByteArray>());
    QCOMPARE(road.shown(), good);
}

void pickDuringJobIsReadAfter(SimDevice *device, const Road &road, const std::function<void()> &start,
                              const QString &good)
{
    start();
    QVERIFY(road.page->isThreadRunning());
    const int reading = road.combo->currentIndex();
    QVERIFY(reading != road.item);
    // The combo is disabled during a job: the pick comes as its view makes it.
    road.combo->QComboBox::setCurrentIndex(road.item);
    // setCurrentIndex() does not emit activated(), which a person's pick does, so it is emitted by
    // hand.
    emit road.combo->activated(road.item);
    // No events have run since the pick, so the page must have put the combo back within the
    // signal itself.
    QCOMPARE(road.combo->currentIndex(), reading);
    QVERIFY(PageFixture::waitIdle(road.page));
    QCOMPARE(road.combo->currentIndex(), road.item);
    const QList<QByteArray> reads = BusRequests::sent(device, road.operation);
    QVERIFY(!reads.isEmpty());
    QVERIFY2(reads.last().startsWith(road.key), "the pick was not read after the job");
    QCOMPARE(road.shown(), good);
}

} // namespace KeyPicks
