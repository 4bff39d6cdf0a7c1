// P4 foreign replies: a reply from another address, under another key or
// with a bad CRC changes nothing shown or saved.
#include "conformancerunner.h"

#include "heldout.h"
#include "pagehands.h"
#include "runnershared.h"
#include "sentbytes.h"
#include "runnerparts.h"

#include "broadcastsocket.h"
#include "editedcells.h"
#include "devicepage.h"
#include "editlistctrl.h"
#include "multilistctrl.h"
#include "busnetwork.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "pagetabs.h"
#include "referencetables.h"
#include "tabsets.h"
#include "testenv.h"
#include "usermark.h"
#include "userprompt.h"
#include "workingschema.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QSet>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <cstdio>

namespace Conformance {

namespace {

const QVector<Spoil> foreignSpoils{Spoil::FromAnotherAddress, Spoil::UnderAnotherKey, Spoil::BadCrc};

} // namespace

void Runner::foreignReplies_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("spoil");
    for (const Row &row : qAsConst(suite.rows)) {
        for (int i = 0; i < row.reads.size(); ++i) {
            for (Spoil spoil : row.spoils(i) ? foreignSpoils : QVector<Spoil>()) {
                if (spoil == Spoil::UnderAnotherKey && (row.reads.at(i).key.isEmpty() || !row.reads.at(i).echoed))
                    continue;
                QTest::addRow("%s %s %s", qPrintable(row.pageClass), qPrintable(readName(row.reads.at(i))),
                              qPrintable(spoilName(spoil)))
                    << row.pageClass << i << int(spoil);
            }
        }
        // The notices the page sends beside its reads (read -1): their
        // answers spoiled as well, each a success that is not the device's.
        for (Spoil spoil : row.notices.isEmpty() ? QVector<Spoil>() : QVector<Spoil>{Spoil::CutToNothing, Spoil::FromAnotherAddress, Spoil::BadCrc})
            QTest::addRow("%s notices %s", qPrintable(row.pageClass), qPrintable(spoilName(spoil)))
                << row.pageClass << -1 << int(spoil);
    }
}

void Runner::foreignReplies()
{
    // A suite may have no case of this property (no Save of a record).
    if (!QTest::currentDataTag())
        QSKIP("no case");
    QFETCH(QString, page);
    QFETCH(int, read);
    QFETCH(int, spoil);
    const Row &row = rowNamed(page);
    pendingClass = page;
    pending = QStringLiteral("P4");
    if (read >= 0 && row.reads.at(read).bySave) {
        // The Save that reads first writes what it writes after a true reply.
        const Save *saving = saveMirroring(row, read);
        QVERIFY(saving && saving->edit);
        const auto editAndSave = [&](bool spoiled) {
            OpenPage shown = begin(row, Pattern::Odd, Opening::Unread);
            readAll(shown.get(), row);
            if (spoiled)
                device->spoil(read, Spoil(spoil));
            saving->edit(PageFixture::group(shown.get(), saving->group), false);
            return asText(press(shown.get(), *saving));
        };
        const QStringList truly = editAndSave(false);
        QCOMPARE(editAndSave(true), truly);
        QVERIFY(!truly.isEmpty());
        pendingRecords = 1;
        return;
    }
    QStringList truly;
    {
        OpenPage good = begin(row, Pattern::Odd, Opening::Read);
        QVERIFY(good);
        truly = shownOnPage(good.get());
    }
    // Read -1: a spoiled answer to a notice changes nothing shown or saved
    // either (the page takes it as it takes a refusal).
    if (read < 0)
        device->spoilNotices(Spoil(spoil));
    else
        device->spoil(read, Spoil(spoil));
    OpenPage shown = open(row);
    QStringList said;
    QVERIFY(readAll(shown.get(), row, &said));
    QVERIFY2(read >= 0 || device->noticesSpoiled() > 0, "no notice was sent");
    if (read >= 0 && Spoil(spoil) == Spoil::UnderAnotherKey && row.reads.at(read).otherKeyRefuses) {
        // The reply for another key fails the read, as the device refused it.
        QVERIFY2(said.contains(row.reads.at(read).failed),
                 qPrintable(QStringLiteral("the reply under another key was not said as the read's failure (\"%1\"); said: %2")
                                .arg(row.reads.at(read).failed, said.join(QStringLiteral(" | ")))));
        // Nor shows anything of the other key's record: the page stands as
        // when that read came with nothing.
        const QStringList refused = shownOnPage(shown.get());
        shown.reset();
        device->spoil(read, Spoil::CutToNothing);
        OpenPage cut = open(row);
        QVERIFY(readAll(cut.get(), row));
        QVERIFY2(refused == shownOnPage(cut.get()),
                 qPrintable(QStringLiteral("the reply under another key shows otherwise than a failed read: ")
                                + refused.join(QStringLiteral(" | "))));
        pendingRecords = 1;
        return;
    }
    QCOMPARE(shownOnPage(shown.get()), truly);
    for (const Save &save : row.saves) {
        if (save.command)
            continue;
        QCOMPARE(asText(press(shown.get(), save)), save.onlyChanged ? QStringList() : expected(save));
    }
    pendingRecords = 1;
}

} // namespace Conformance
