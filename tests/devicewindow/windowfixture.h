#pragma once

// What both device-window tests share: a simulated device 1-20 on loopback that
// answers at once, a working database with its row, and ways to wait until a
// window's jobs are done and to deliver firmware reports.
#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "devicecommon.h"
#include "globals.h"
#include "mainplatform.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QPointer>
#include <QTabWidget>
#include <QtTest>

namespace WindowFixture {

inline const QHostAddress deviceAddress()
{
    return QHostAddress(QStringLiteral("127.0.0.2"));
}

constexpr int subnet = 1;
constexpr int device = 20;
inline QString deviceInfo() { return QStringLiteral("1-20-ABC"); }

// The same isolated working folder the page tests use.
inline void setUpOnce()
{
    PageFixture::prepare();
}

// The device answers every request at once: firmware, comment, MAC, and to
// anything else its own content followed by 0xF8. Repeating the content lets
// the pages whose replies must echo a sub-command take the answer as theirs
// (and find it short) instead of waiting out every try.
inline SimDevice *startDevice(QObject *parent, const QString &firmware = QStringLiteral("Kez V1.00"))
{
    if (!TestEnv::openLoopbackBus(deviceAddress().toString()))
        return nullptr;
    auto *sim = new SimDevice(deviceAddress(), TestEnv::busPort(), subnet, device, 0, parent);
    sim->setReply(0xEFFD, firmware.toLatin1());
    sim->setReply(0x000E, QByteArray("Hall"));
    sim->setReply(0xF003, QByteArray::fromHex("0102030405060708"));
    sim->setReply(0x0280, QByteArray(1, '\0'));
    sim->setFallback([](const QByteArray &request) {
        const int length = uchar(request.at(16));
        return request.mid(25, qMax(0, length - 11)) + char(0xF8);
    });
    return sim;
}

inline void stopDevice(SimDevice *&sim)
{
    MainPlatform::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete sim;
    sim = nullptr;
    busSocket.closeSockets();
}

inline bool anyJobRunning(const QWidget *window)
{
    const QList<MyDialog *> pages = window->findChildren<MyDialog *>();
    return std::any_of(pages.cbegin(), pages.cend(), [](const MyDialog *page) { return page->isThreadRunning(); });
}

// Until no page of the window runs a job and every report and deletion it
// caused has been handled.
inline bool settle(QWidget *window)
{
    QElapsedTimer clock;
    clock.start();
    int quiet = 0;
    while (clock.elapsed() < 30000) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (window && anyJobRunning(window)) {
            quiet = 0;
            QTest::qWait(1);
            continue;
        }
        if (++quiet >= 3)
            return true;
    }
    return false;
}

inline QStringList tabTitles(const MainPlatform *window)
{
    QStringList titles;
    for (int i = 0; i < window->tabWidget->count(); ++i)
        titles << window->tabWidget->tabText(i);
    return titles;
}

inline QString currentTitle(const MainPlatform *window)
{
    return window->tabWidget->tabText(window->tabWidget->currentIndex());
}

inline MainPlatform *open(int type, const QString &info = deviceInfo())
{
    return MainPlatform::openFor(subnet, device, type, info, QStringLiteral("ABC"), QStringLiteral("Test device"));
}

// A firmware-only report comes from a real read of the current page; a report
// with a setting (text|prm1|prm2) comes from the General page as it sends one
// after reading or saving that setting.
inline bool deliver(MainPlatform *window, SimDevice *sim, const QString &report)
{
    const QStringList parts = report.split(QLatin1Char('|'));
    const QString text = parts.at(0);
    const int prm1 = parts.size() > 1 ? parts.at(1).toInt() : 0;
    const uint prm2 = parts.size() > 2 ? parts.at(2).toUInt() : 0;
    sim->setReply(0xEFFD, text.toLatin1());
    if (prm1 == 0) {
        MyDialog *page = window->pageAt(window->tabWidget->currentIndex());
        if (!page)
            return false;
        page->refresh();
    } else {
        float version = 0.0f;
        firmwareVersionNumber(text, version);
        emit window->pageAt(0)->tabWidgetChanged(text, version, prm1, prm2);
    }
    return settle(window);
}

inline bool makeCurrent(MainPlatform *window, const QString &title)
{
    const int index = window->findPageTab(title);
    if (index < 0)
        return false;
    window->tabWidget->setCurrentIndex(index);
    return settle(window);
}

} // namespace WindowFixture
