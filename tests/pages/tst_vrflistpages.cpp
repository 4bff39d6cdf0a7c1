// The VRF gateway unit lists (AirConditionerTemplate7 and 10) against the
// simulated gateway: the list forms and their columns, a list short of its
// own count, the comment saves (only changed rows, a refusal stops the rest),
// both resets with their questions, and the unit a status read or control
// write goes to.
#include "airconditioner.h"
#include "broadcastsocket.h"
#include "busrequests.h"
#include "editlistctrl.h"
#include "globals.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "userprompt.h"
#include "vrflistpage.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

using BusRequests::asked;
using BusRequests::contentOf;
using BusRequests::hex;
using BusRequests::sent;
using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress gatewayAddress(QStringLiteral("127.0.0.2"));
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

} // namespace

class TestVrfListPages : public QObject
{
    Q_OBJECT

    SimDevice *gateway = nullptr;
    QByteArray listReply;
    // The comment save the gateway refuses (unit number), -1 none.
    int refusedUnit = -1;
    // With keepsComments, the comments the gateway took, by unit number.
    bool keepsComments = false;
    QHash<int, QByteArray> keptComments;

    void answer()
    {
        gateway->setReply(0xEFFD, QByteArray("Kez V1.00"));
        gateway->setResponder(0x2024, [this](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            const uchar sub = uchar(content.at(0));
            if (content.left(2) == hex("8E 01"))
                return hex("8E 01 F8");
            if (sub == 0x8E)
                return listReply;
            const int unit = content.size() > 1 ? uchar(content.at(1)) : -1;
            if (sub == 0x90)
                return content.left(2)
                    + keptComments.value(unit, PageFixture::deviceText("Unit " + QByteArray::number(unit)));
            if (sub == 0x91 && keepsComments && unit != refusedUnit)
                keptComments.insert(unit, content.mid(2));
            if (sub == 0x91)
                return content.left(2) + char(unit == refusedUnit ? 0xF5 : 0xF8);
            return QByteArray();
        });
        // The indoor unit's group status: [00 01 n] -> echo, on, cool, fan 2, 24, -, -, 25.
        gateway->setResponder(0x201E, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            if (content.left(2) == hex("01 01"))
                return content.left(3) + char(0xF8);
            return content.left(3) + hex("01 01 02 18 00 00 19");
        });
        gateway->setReply(0xA158, hex("4B 5A 51 02 F8"));
    }

    std::unique_ptr<VrfListPage> open(int member)
    {
        answer();
        std::unique_ptr<VrfListPage> page;
        if (member == 7)
            page.reset(new AirConditionerTemplate7);
        else
            page.reset(new AirConditionerTemplate10);
        page->setDeviceContext(1, 2, member == 7 ? 32905 : 0x80A0, QStringLiteral("1-2-VRF"), QStringLiteral("X"),
                               QString());
        page->show();
        return page;
    }

    static void read(VrfListPage *page)
    {
        page->refresh();
        QVERIFY(waitIdle(page));
    }

    static QString joined(const QList<QStringList> &rows)
    {
        QStringList lines;
        for (const QStringList &row : rows)
            lines << row.join(QLatin1Char('|'));
        return lines.join(QLatin1Char('\n'));
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(gatewayAddress.toString()));
        gateway = new SimDevice(gatewayAddress, TestEnv::busPort(), 1, 2, 0, this);
        refusedUnit = -1;
        keepsComments = false;
        keptComments.clear();
        UserPrompt::setResponder([](const UserPrompt::Request &) {
            UserPrompt::Answer answer;
            answer.button = QMessageBox::Yes;
            return answer;
        });
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete gateway;
        gateway = nullptr;
        busSocket.closeSockets();
    }

    void lists_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("statusOf");   // the group status read's content, empty: none
        // Units (1, 2) and (3, 4): registers (1*32+2)*6+1, (1*32+2)*4+4001 and so on.
        QTest::newRow("T10 records") << 10 << "8E 00 02 00 01 02 01 04 03 04 00"
                                     << "1|Unit 0|1|1-2|205|4137\n5|Unit 4|5|3-4|601|4401" << QStringList()
                                     << "00 01 00";
        QTest::newRow("T10 empty list reads unit 0") << 10 << "8E 00 00" << "" << QStringList() << "00 01 00";
        QTest::newRow("T10 short of its count")
            << 10 << "8E 00 02 00 01 02 01 04" << "" << QStringList{"Failed To Get AC List Information!"} << "";
        QTest::newRow("T10 no count") << 10 << "8E 00" << "" << QStringList{"Failed To Get AC List Information!"}
                                      << "";
        QTest::newRow("T7 numbers") << 7 << "8E 09 02 00 05" << "1|Unit 0\n6|Unit 5" << QStringList() << "00 01 00";
        QTest::newRow("T7 short of its count")
            << 7 << "8E 09 03 00 05" << "" << QStringList{"Failed To Get Indoor AC Number!"} << "";
    }

    void lists()
    {
        QFETCH(int, member);
        QFETCH(QString, list);
        QFETCH(QString, rows);
        QFETCH(QStringList, said);
        QFETCH(QString, statusOf);
        auto page = open(member);
        listReply = hex(qPrintable(list));
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        read(page.get());
        QCOMPARE(messages(spoken), said);
        QCOMPARE(joined(PageFixture::rows(page->unitTable)), rows);
        QCOMPARE(page->unitTable->columnCount(), member == 10 ? 6 : 2);
        const QList<QByteArray> statusReads = sent(gateway, 0x201E);
        QCOMPARE(statusReads.isEmpty() ? QString() : hexOf(statusReads.first()), statusOf);
        // The comments are asked by the unit numbers of the list.
        if (member == 7 && said.isEmpty())
            QCOMPARE(sent(gateway, 0x2024, hex("90")), (QList<QByteArray>{hex("90 00"), hex("90 05")}));
    }

    void commentSaves_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("refused");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<int>("saves");
        QTest::addColumn<int>("afterRetry");
        QTest::newRow("T10 all typed") << 10 << -1 << QStringList{"Success!"} << 3 << 3;
        QTest::newRow("T10 first refused") << 10 << 0 << QStringList{"Failed To Save 1th Comment!"} << 1 << 4;
        QTest::newRow("T7 last refused") << 7 << 7 << QStringList{"Failed To Save 8th Comment!"} << 3 << 4;
    }

    void commentSaves()
    {
        QFETCH(int, member);
        QFETCH(int, refused);
        QFETCH(QStringList, said);
        QFETCH(int, saves);
        QFETCH(int, afterRetry);
        auto page = open(member);
        listReply = member == 7 ? hex("8E 00 03 00 05 07") : hex("8E 00 03 00 01 02 01 05 01 03 01 07 01 04 01");
        read(page.get());
        // Typed by the user: row 1 back to what it showed, which goes out
        // as the code of its text, zero-filled, not the 0xFF fill read; row 2
        // is 21 bytes long and goes cut at a whole
        // character. Row 3, set by code, is no edit and stays.
        const QString longName = QString(10, QChar(0x00E4)) + QLatin1Char('x');
        const QStringList typed = {QStringLiteral("Hall"), page->unitTable->QTableWidget::item(1, 1)->text(), longName};
        for (int row = 0; row < typed.size(); ++row) {
            // A click on a unit reads its status first.
            PageFixture::clickCell(page->unitTable, row, 1);
            QVERIFY(waitIdle(page.get()));
            // The long name is pasted, as a person enters such letters.
            QLineEdit *editor = PageFixture::openCellEditor(page->unitTable, row, 1);
            QVERIFY(editor);
            editor->selectAll();
            QApplication::clipboard()->setText(typed.at(row));
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Return);
            // The editor takes 20 bytes, stopping at a whole character.
            QTRY_COMPARE(page->unitTable->QTableWidget::item(row, 1)->text(), typed.at(row).left(row == 2 ? 10 : 20));
        }
        if (page->unitTable->QTableWidget::rowCount() > 3)
            page->unitTable->QTableWidget::item(3, 1)->setText(QStringLiteral("Set by code"));
        refusedUnit = refused;
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        PageFixture::button(page.get(), QStringLiteral("AC List Information"),
                            member == 7 ? QStringLiteral("Save") : QStringLiteral("Save Comment"))
            ->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), said);
        const QList<QByteArray> written = sent(gateway, 0x2024, hex("91"));
        QCOMPARE(written.size(), saves);
        QCOMPARE(hexOf(written.first()),
                 QStringLiteral("91 00 48 61 6c 6c 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
        if (saves == 3) {
            QCOMPARE(hexOf(written.at(1)), QStringLiteral("91 05 55 6e 69 74 20 35") + QStringLiteral(" 00").repeated(14));
            QCOMPARE(hexOf(written.at(2)), QStringLiteral("91 07") + QStringLiteral(" c3 a4").repeated(10));
        }
        // Saving again sends only what the gateway did not take; with all
        // taken, nothing, and the Save says so.
        refusedUnit = -1;
        spoken.clear();
        PageFixture::button(page.get(), QStringLiteral("AC List Information"),
                            member == 7 ? QStringLiteral("Save") : QStringLiteral("Save Comment"))
            ->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken),
                 QStringList{afterRetry > saves ? "Success!" : "The data has not been changed!"});
        QCOMPARE(sent(gateway, 0x2024, hex("91")).size(), afterRetry);
    }

    // A comment read as "Unit 0" and its 0xFF fill, renamed and saved, then
    // typed back: the second Save sends the code of "Unit 0" (zero-filled),
    // as one from a fresh window over what the first left does, not the
    // bytes read before the first; an untouched Save after sends nothing.
    void commentTypedBackAfterASave_data()
    {
        QTest::addColumn<int>("member");
        QTest::newRow("T10") << 10;
        QTest::newRow("T7") << 7;
    }

    void commentTypedBackAfterASave()
    {
        QFETCH(int, member);
        keepsComments = true;
        listReply = member == 7 ? hex("8E 00 01 00") : hex("8E 00 01 00 01 02 01");
        const auto typeComment = [](VrfListPage *page, const QString &text) {
            QVERIFY(PageFixture::retypeCell(page->unitTable, 0, 1, text));
        };
        const auto save = [member](VrfListPage *page) {
            PageFixture::button(page, QStringLiteral("AC List Information"),
                                member == 7 ? QStringLiteral("Save") : QStringLiteral("Save Comment"))
                ->click();
            return waitIdle(page);
        };
        const QString hall = QStringLiteral("91 00 48 61 6c 6c") + QStringLiteral(" 00").repeated(16);
        const QString unit0 = QStringLiteral("91 00 55 6e 69 74 20 30") + QStringLiteral(" 00").repeated(14);
        {
            auto page = open(member);
            read(page.get());
            QCOMPARE(page->unitTable->QTableWidget::item(0, 1)->text(), QStringLiteral("Unit 0"));
            QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
            typeComment(page.get(), QStringLiteral("Hall"));
            QVERIFY(save(page.get()));
            typeComment(page.get(), QStringLiteral("Unit 0"));
            QVERIFY(save(page.get()));
            QVERIFY(save(page.get()));
            QCOMPARE(messages(spoken), (QStringList{"Success!", "Success!", "The data has not been changed!"}));
            QStringList written;
            for (const QByteArray &content : sent(gateway, 0x2024, hex("91")))
                written << hexOf(content);
            QCOMPARE(written, (QStringList{hall, unit0}));
        }
        // A fresh window over the unit as the first Save left it.
        keptComments.insert(0, hex(qPrintable(hall)).mid(2));
        gateway->clearRequests();
        auto fresh = open(member);
        read(fresh.get());
        typeComment(fresh.get(), QStringLiteral("Unit 0"));
        QVERIFY(save(fresh.get()));
        const QList<QByteArray> written = sent(gateway, 0x2024, hex("91"));
        QCOMPARE(written.size(), 1);
        QCOMPARE(hexOf(written.first()), unit0);
    }

    // A comment read with bytes past its end ("Hall", 0, "xyz", 0xFF fill):
    // typed, also straight back to "Hall", it goes as the code of what its
    // cell holds (zero-filled to 20 bytes), never as the bytes read;
    // untouched, nothing goes.
    void typedCommentGoesAsItsCode_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<bool>("typing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("said");
        const QString hall = QStringLiteral("91 00 48 61 6c 6c") + QStringLiteral(" 00").repeated(16);
        const QString tank = QStringLiteral("91 00 54 61 6e 6b") + QStringLiteral(" 00").repeated(16);
        for (int member : {7, 10}) {
            const QByteArray name = "T" + QByteArray::number(member);
            QTest::newRow(name + " typed back") << member << true << "Hall" << QStringList{hall} << "Success!";
            QTest::newRow(name + " typed anew") << member << true << "Tank" << QStringList{tank} << "Success!";
            QTest::newRow(name + " untouched")
                << member << false << QString() << QStringList{} << "The data has not been changed!";
        }
    }

    void typedCommentGoesAsItsCode()
    {
        QFETCH(int, member);
        QFETCH(bool, typing);
        QFETCH(QString, typed);
        QFETCH(QStringList, written);
        QFETCH(QString, said);
        listReply = member == 7 ? hex("8E 00 01 00") : hex("8E 00 01 00 01 02 01");
        keptComments.insert(0, hex("48 61 6c 6c 00 78 79 7a ff ff ff ff ff ff ff ff ff ff ff ff"));
        auto page = open(member);
        read(page.get());
        QCOMPARE(page->unitTable->QTableWidget::item(0, 1)->text(), QStringLiteral("Hall"));
        if (typing)
            QVERIFY(PageFixture::retypeCell(page->unitTable, 0, 1, typed));
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        PageFixture::button(page.get(), QStringLiteral("AC List Information"),
                            member == 7 ? QStringLiteral("Save") : QStringLiteral("Save Comment"))
            ->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), QStringList{said});
        QStringList out;
        for (const QByteArray &content : sent(gateway, 0x2024, hex("91")))
            out << hexOf(content);
        QCOMPARE(out, written);
    }

    // Another unit's comment double-clicked starts that unit's status read;
    // while it runs only the buttons wait: "Hall" typed is kept, and the
    // Save once the read ended sends it. A unit clicked during the read is
    // read after it, so the status shown is the chosen row's.
    void commentTypedWhileAnotherUnitIsRead()
    {
        auto page = open(10);
        listReply = hex("8E 00 02 00 01 02 01 04 03 04 01");
        read(page.get());
        gateway->holdOperation(0x201E);
        QLineEdit *editor = PageFixture::openCellEditor(page->unitTable, 1, 1);
        QVERIFY(editor);
        QTRY_COMPARE(gateway->heldCount(), 1);
        QVERIFY(page->isThreadRunning());
        QVERIFY(page->unitTable->isEnabled());
        QPushButton *save = PageFixture::button(page.get(), QStringLiteral("AC List Information"),
                                                QStringLiteral("Save Comment"));
        QVERIFY(!save->isEnabled());
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Hall"));
        QTest::keyClick(editor, Qt::Key_Return);
        gateway->setHoldWhen(nullptr);
        gateway->releaseHeld();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->unitTable->QTableWidget::item(1, 1)->text(), QStringLiteral("Hall"));
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        save->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(gateway, 0x2024, hex("91")).value(0)),
                 QStringLiteral("91 04 48 61 6c 6c 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
        QCOMPARE(sent(gateway, 0x2024, hex("91")).size(), 1);

        // Unit 1 clicked while unit 2's status is read again: read next.
        PageFixture::clickCell(page->unitTable, 0, 0);
        QVERIFY(waitIdle(page.get()));
        gateway->holdOperation(0x201E);
        PageFixture::clickCell(page->unitTable, 1, 0);
        QTRY_COMPARE(gateway->heldCount(), 1);
        PageFixture::clickCell(page->unitTable, 0, 0);
        gateway->setHoldWhen(nullptr);
        gateway->releaseHeld();
        QTRY_COMPARE(page->currentRow(), 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(hexOf(sent(gateway, 0x201E).last()), QStringLiteral("00 01 00"));
    }

    // A unit whose status read went unanswered, its row clicked again with
    // the gateway answering: its status is read again and shown; clicked
    // once more, read well, nothing is asked.
    void aUnitWhoseStatusFailedIsReadWhenClickedAgain_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QByteArray>("asked");
        QTest::newRow("T7 unit 6") << 7 << "8E 09 02 00 05" << hex("00 01 05");
        QTest::newRow("T10 unit 5") << 10 << "8E 00 02 00 01 02 01 04 03 04 01" << hex("00 01 04");
    }

    void aUnitWhoseStatusFailedIsReadWhenClickedAgain()
    {
        QFETCH(int, member);
        QFETCH(QString, list);
        QFETCH(QByteArray, asked);
        auto page = open(member);
        listReply = hex(qPrintable(list));
        read(page.get());
        gateway->setSilentWhen(0x201E, [asked](const QByteArray &content) { return content.left(3) == asked; });
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        PageFixture::clickCell(page->unitTable, 1, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), QStringList{"Failed To Get AC Status!"});
        // Nothing of the unit read before stays shown or controlled.
        QVERIFY(!page->acWidget->isEnabled());
        for (const QLabel *label : page->acWidget->findChildren<QLabel *>())
            QVERIFY2(!label->text().contains(QStringLiteral("°")), qPrintable(label->text()));
        gateway->setSilentWhen(0x201E, nullptr);
        gateway->clearRequests();
        page->acWidget->resetStatus();
        spoken.clear();
        PageFixture::clickCell(page->unitTable, 1, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), QStringList());
        QCOMPARE(page->currentRow(), 1);
        QCOMPARE(hexOf(sent(gateway, 0x201E).value(0).left(3)), hexOf(asked));
        // On, cooling to 24.
        QCOMPARE(int(page->acWidget->status.power), 1);
        QCOMPARE(int(page->acWidget->status.setPoint), 24);
        QVERIFY(page->acWidget->isEnabled());
        gateway->clearRequests();
        PageFixture::clickCell(page->unitTable, 1, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(gateway, 0x201E), QList<QByteArray>());
    }

    void resetsAsk_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("content");
        QTest::newRow("table") << "Reset Table"
                               << "Are you sure you want to clear the current mapping table and search again?" << 0x2024
                               << "8e 01";
        QTest::newRow("gateway") << "Reset VRF" << "You are trying to reset the device,are you sure?" << 0xA158
                                 << "4b 5a 51 02";
    }

    void resetsAsk()
    {
        QFETCH(QString, button);
        QFETCH(QString, question);
        QFETCH(int, operation);
        QFETCH(QString, content);
        auto page = open(10);
        listReply = hex("8E 00 01 00 01 02 01");
        QPushButton *reset = PageFixture::button(page.get(), QStringLiteral("AC List Information"), button);
        // No rows yet: refused, nothing asked.
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        reset->click();
        QCOMPARE(messages(spoken), QStringList{notRead});
        QVERIFY(UserPrompt::asked().isEmpty());
        read(page.get());
        // No: nothing sent.
        UserPrompt::setResponder([](const UserPrompt::Request &) {
            UserPrompt::Answer answer;
            answer.button = QMessageBox::No;
            return answer;
        });
        reset->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(UserPrompt::asked().value(0).text, question);
        QCOMPARE(sent(gateway, quint16(operation), hex(qPrintable(content))).size(), 0);
        // Yes: sent, the list emptied.
        UserPrompt::setResponder([](const UserPrompt::Request &) {
            UserPrompt::Answer answer;
            answer.button = QMessageBox::Yes;
            return answer;
        });
        spoken.clear();
        reset->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(gateway, quint16(operation), hex(qPrintable(content))).value(0)), content);
        QCOMPARE(page->unitTable->QTableWidget::rowCount(), 0);
    }

    // Unit 2 picked and read, its comment (the last column) edited in an
    // active window and ended with Return: the highlight stays on unit 2,
    // and the set point stepped on the slider goes to unit 2 (on, cool,
    // fan 2, 24 stepped to 25).
    void aCommentEditedKeepsTheUnitShown_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("F2") << true;
        QTest::newRow("double-click") << false;
    }

    void aCommentEditedKeepsTheUnitShown()
    {
        QFETCH(bool, byKeyboard);
        auto page = open(7);
        listReply = hex("8E 09 03 00 01 02");
        QApplication::setActiveWindow(page.get());
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        read(page.get());
        EditListCtrl *table = page->unitTable;
        PageFixture::clickCell(table, 1, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(hexOf(sent(gateway, 0x201E).last()), QStringLiteral("00 01 01"));
        QLineEdit *editor = nullptr;
        if (byKeyboard) {
            QTest::keyClick(table, Qt::Key_F2);
            editor = qobject_cast<QLineEdit *>(table->cellWidget(1, 1));
        } else {
            editor = PageFixture::openCellEditor(table, 1, 1);
        }
        QVERIFY(editor);
        QVERIFY(editor->hasFocus());
        QTest::keyClick(editor, 'Z');
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!table->cellWidget(1, 1));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(table->QTableWidget::item(1, 1)->text(), QStringLiteral("Unit 1Z"));
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 1);
        QCOMPARE(page->currentRow(), 1);

        auto *slider = page->acWidget->findChild<QSlider *>();
        QVERIFY(slider);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QTRY_COMPARE(sent(gateway, 0x201E, hex("01 01")).size(), 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(hexOf(sent(gateway, 0x201E, hex("01 01")).first()), QStringLiteral("01 01 01 01 01 02 19 01 02 00"));
        QCOMPARE(table->currentRow(), 1);
    }

    // A press that meets a unit's status read: the comment Save goes out
    // once the read has ended; a control stepped (the slider's delayed
    // write lands in the read) is not sent over the status being read and
    // says why.
    void aPressDuringAStatusReadRunsAfterItOrSaysWhy_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("commentSaves");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("Save Comment") << "save" << 1 << QStringList{"Success!"};
        QTest::newRow("control stepped") << "control" << 0 << QStringList{PageFixture::working};
    }

    void aPressDuringAStatusReadRunsAfterItOrSaysWhy()
    {
        QFETCH(QString, press);
        QFETCH(int, commentSaves);
        QFETCH(QStringList, said);
        auto page = open(10);
        listReply = hex("8E 00 02 00 01 02 01 04 03 04 01");
        read(page.get());
        QLineEdit *editor = PageFixture::typeIntoCell(page->unitTable, 1, 1, QStringLiteral("Hall"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(waitIdle(page.get()));
        gateway->holdOperation(0x201E);
        PageFixture::clickCell(page->unitTable, 0, 0);
        QTRY_COMPARE(gateway->heldCount(), 1);
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        if (press == QLatin1String("save"))
            emit PageFixture::button(page.get(), QStringLiteral("AC List Information"), QStringLiteral("Save Comment"))
                ->clicked();
        else
            emit page->acWidget->signalSetACStatus();
        QVERIFY(sent(gateway, 0x2024, hex("91")).isEmpty());
        gateway->setHoldWhen(nullptr);
        gateway->releaseHeld();
        QTRY_COMPARE(messages(spoken), said);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(gateway, 0x201E, hex("01 01")).size(), 0);
        QCOMPARE(sent(gateway, 0x2024, hex("91")).size(), commentSaves);
    }

    void controlGoesToTheChosenUnit()
    {
        auto page = open(10);
        listReply = hex("8E 00 02 00 01 02 01 04 03 04 01");
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        // Before a read: no control goes out.
        emit page->acWidget->signalSetACStatus();
        QCOMPARE(messages(spoken), QStringList{notRead});
        read(page.get());
        // The list cannot be used while a job runs.
        page->refresh();
        QVERIFY(!page->unitTable->isEnabled());
        QVERIFY(waitIdle(page.get()));
        QVERIFY(page->unitTable->isEnabled());
        PageFixture::clickCell(page->unitTable, 1, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->currentRow(), 1);
        QCOMPARE(hexOf(sent(gateway, 0x201E).last()), QStringLiteral("00 01 04"));
        emit page->acWidget->signalSetACStatus();
        QVERIFY(waitIdle(page.get()));
        const QByteArray control = sent(gateway, 0x201E, hex("01 01")).value(0);
        QCOMPARE(hexOf(control.left(3)), QStringLiteral("01 01 04"));
        // A refresh keeps the chosen row while it exists.
        read(page.get());
        QCOMPARE(page->currentRow(), 1);
        QCOMPARE(hexOf(sent(gateway, 0x201E).last()), QStringLiteral("00 01 04"));
        QVERIFY(asked(gateway).contains(QStringLiteral("2024:90")));
    }
};

QTEST_MAIN(TestVrfListPages)
#include "tst_vrflistpages.moc"
