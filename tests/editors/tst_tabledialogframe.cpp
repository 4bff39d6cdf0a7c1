// The table-dialog frame's saves, on a small table of one-byte modes: the
// device's block read, changed in place and written back, the whole list in
// one packet, and each changed row on its own.
#include "broadcastsocket.h"
#include "globals.h"
#include "multilistctrl.h"
#include "ownergoes.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "tabledialogframe.h"
#include "testenv.h"
#include "userprompt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace {

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// A declaration on the frame: one mode byte per row.
class ModeTable : public TableDialogFrame
{
public:
    enum Saving { WholeList, ReadModifyWrite, EachRow, Own };

    explicit ModeTable(bool readModifyWrite)
        : ModeTable(readModifyWrite ? ReadModifyWrite : WholeList)
    {
    }

    explicit ModeTable(Saving saving)
        : TableDialogFrame("ModeTable", QStringLiteral("Mode"), {QStringLiteral("NO."), QStringLiteral("Mode")},
                           nullptr)
    {
        BlockSave save;
        save.readCode = 0xE008;
        save.readContent = QByteArray(1, '\x01');
        save.readSkip = 1;
        save.recordSize = 1;
        save.write = RowWrite{0xE00A, 0, true, QStringLiteral("Save Key Mode (Time Out)!"),
                              QStringLiteral("Failed To Save Key Mode!")};
        save.writePrefix = QByteArray(1, '\x01');
        save.readTimeoutText = QStringLiteral("Get Key Mode (Time Out)!");
        save.failedText = QStringLiteral("Failed To Get Key Mode!");
        setBlockSave(save);
        if (saving == EachRow)
            setStrategy(Strategy::EachChangedRow, RowWrite{0xE00A, 0, true, QStringLiteral("Save %1th Key Mode (Time Out)!"),
                                                           QStringLiteral("Failed To Save %1th Key Mode!")});
        else if (saving == Own)
            setStrategy(Strategy::Own);
        else
            setStrategy(saving == ReadModifyWrite ? Strategy::BlockReadModifyWrite : Strategy::WholeList);
        setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QString(), QString());
    }

    void load() { copySourceRows(); }
    // As a dialog's initDevice fills "General": the device's rows, then its own.
    void fillGeneral()
    {
        showDevice();
        addGeneralRow(QStringLiteral("Current Key:"), QStringLiteral("1"));
    }

    void openRowEditors(int row) override
    {
        if (picked) {
            table()->createCellEditor(row, 1, MultiListCtrl::ComboBoxEditor);
            table()->addComboItems(1, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
            table()->selectComboItemByText(row, 1);
            return;
        }
        // A key whose mode takes no value shows so when opened.
        bool number = false;
        cellText(row, 1).toInt(&number);
        if (!number) {
            setCellText(row, 1, QStringLiteral("N/A"));
            return;
        }
        table()->setColumnEditor(1, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
        table()->createCellEditor(row, 1, MultiListCtrl::LineEditEditor);
    }

    QByteArray rowContent(int row) override { return QByteArray(1, char(cellText(row, 1).toInt())); }
    // Its own way: every row in one packet.
    void saveOwn(const QVector<QByteArray> &rows) override
    {
        QByteArray list(1, '\x01');
        for (const QByteArray &row : rows)
            list += row;
        if (sendWrite(RowWrite{0xE00A, 0, true}, list) == WriteResult::Ok)
            finishSave();
    }
    bool rowLeftAsRead(int row) const override { return keptAsRead.contains(row); }
    // As a synchronise box does: the typed mode goes to the last row too.
    void textEdited(int column, const QString &value) override
    {
        if (copyTyped && editedRow() != table()->rowCount() - 1)
            setCellText(table()->rowCount() - 1, column, value);
    }
    bool copyTyped = false;

    // Rows whose edits the dialog takes back to what the device holds.
    QSet<int> keptAsRead;
    // The mode is picked from a list rather than typed.
    bool picked = false;

    void type(int row, const QString &text)
    {
        commandTableWidgetItemClicked(table()->item(row, 0));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(table()->cellWidget(row, 1)), text);
    }

    void click(int row) { commandTableWidgetItemClicked(table()->item(row, 0)); }
    QPushButton *exitButton() const { return pushButtonExit; }

    void pick(int row, int index)
    {
        commandTableWidgetItemClicked(table()->item(row, 0));
        PageFixture::pick(qobject_cast<QComboBox *>(table()->cellWidget(row, 1)), index);
    }
};

// A declaration on the frame with text cells: a row's record is its key, an
// eight-byte name and a four-byte note, each text zero-filled.
class NameTable : public TableDialogFrame
{
public:
    NameTable()
        : TableDialogFrame("NameTable", QStringLiteral("Name"),
                           {QStringLiteral("NO."), QStringLiteral("Name"), QStringLiteral("Note")}, nullptr)
    {
        setStrategy(Strategy::EachChangedRow, RowWrite{0xE00A, 0, true, QStringLiteral("Save Name (Time Out)!"),
                                                       QStringLiteral("Failed To Save Name!")});
        setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QString(), QString());
    }

    void load() { copySourceRows(); }

    void openRowEditors(int row) override
    {
        for (const int column : {1, 2}) {
            table()->setColumnEditor(column, 0, 0, 255, QString(), width(column), QStringLiteral(":"), 0, 59, 0, 59, 0,
                                     9, 0);
            table()->createCellEditor(row, column, MultiListCtrl::LineEditEditor);
        }
    }

    QByteArray rowContent(int row) override
    {
        QByteArray record(1, char(row + 1));
        for (const int column : {1, 2})
            record += textField(row, column, record.size(),
                                cellText(row, column).toLatin1().leftJustified(width(column), '\0', true));
        return record;
    }

    // The text typed into the cell, its editors then closed.
    void type(int row, int column, const QString &text)
    {
        commandTableWidgetItemClicked(table()->item(row, 0));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(table()->cellWidget(row, column)), text);
        closeEditedRow();
    }

private:
    static int width(int column) { return column == 1 ? 8 : 4; }
};

QTableWidget *modes(QObject *owner, const QStringList &values)
{
    auto *table = new QTableWidget(values.size(), 2);
    QObject::connect(owner, &QObject::destroyed, table, [table] { delete table; });
    for (int row = 0; row < values.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        if (!values[row].isEmpty())
            table->setItem(row, 1, new QTableWidgetItem(values[row]));
    }
    return table;
}

QStringList writes(const SimDevice *device)
{
    QStringList out;
    for (const QByteArray &datagram : device->requests()) {
        if (uchar(datagram[21]) == 0xE0 && uchar(datagram[22]) == 0x0A)
            out << datagram.mid(25, uchar(datagram[16]) - 11).toHex(' ');
    }
    return out;
}

// A table dialog that notes, as its own destructor begins, whether its job
// still ran: the frame's and its own members go from there on.
class GoingTable : public ModeTable
{
public:
    GoingTable(bool &jobRanAtDestruction, QWidget *window)
        : ModeTable(ModeTable::EachRow)
        , ranAtDestruction(jobRanAtDestruction)
    {
        setParent(window, Qt::Dialog);
        srcTable = modes(this, {"1", "2", "3"});
        load();
        type(1, QStringLiteral("9"));
        type(2, QStringLiteral("9"));
    }
    ~GoingTable() override { ranAtDestruction = isThreadRunning(); }

private:
    bool &ranAtDestruction;
};

} // namespace

class TestTableDialogFrame : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 600, this);
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        busSocket.closeSockets();
    }

    // Read-modify-write: the device's block, as read, with the changed row put
    // in place. Whole list: every row in one packet; a list with a row never
    // read is not sent.
    void blockSaves_data()
    {
        QTest::addColumn<bool>("readModifyWrite");
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("message");
        const QStringList four = {"1", "2", "3", "4"};
        QTest::newRow("block, in place") << true << four << QByteArray::fromHex("01 07 07 07 07")
                                         << QStringList{"01 07 09 07 07"} << "Success!";
        QTest::newRow("block too short") << true << four << QByteArray::fromHex("01 07") << QStringList()
                                         << "Failed To Get Key Mode!";
        QTest::newRow("list") << false << QStringList{"1", "2", "3"} << QByteArray() << QStringList{"01 01 09 03"}
                              << "Success!";
        QTest::newRow("list with a row never read")
            << false << QStringList{"1", "2", ""} << QByteArray() << QStringList()
            << "Data have not been read yet,it can not be modified,Please read again!";
    }

    void blockSaves()
    {
        QFETCH(bool, readModifyWrite);
        QFETCH(QStringList, source);
        QFETCH(QByteArray, block);
        QFETCH(QStringList, written);
        QFETCH(QString, message);
        device->setReply(0xE008, block);
        ModeTable dialog(readModifyWrite);
        dialog.srcTable = modes(&dialog, source);
        dialog.load();
        dialog.type(1, QStringLiteral("9"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{message});
        QCOMPARE(writes(device), written);
        QCOMPARE(device->requestCount(0xE008), readModifyWrite ? 1 : 0);
        QCOMPARE(dialog.srcTable->item(1, 1)->text(), written.isEmpty() ? QStringLiteral("2") : QStringLiteral("9"));
        QCOMPARE(dialog.isChanged(), written.isEmpty());
    }

    // A table save whose write is on its way is not cut by another window's
    // job: that job waits, and runs once the save has ended.
    void anotherJobWaitsForTheWrite()
    {
        ModeTable dialog(false);
        dialog.srcTable = modes(&dialog, {"1", "2", "3"});
        dialog.load();
        dialog.type(1, QStringLiteral("9"));
        device->holdOperation(0xE00A);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QTRY_COMPARE(device->heldCount(), 1);
        MyDialog other;
        QSignalSpy otherEnded(&other, &MyDialog::jobFinished);
        other.startThread(false);
        QCoreApplication::processEvents();
        QVERIFY(dialog.isThreadRunning());
        QVERIFY(other.isThreadRunning());
        QCOMPARE(otherEnded.count(), 0);
        device->releaseHeld();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QVERIFY(PageFixture::waitIdle(&other));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QCOMPARE(writes(device), QStringList{"01 01 09 03"});
        QCOMPARE(otherEnded.count(), 1);
    }

    // A Stop while the first changed row's write awaits its answer: nothing
    // more goes out, and the row cut and every row after it are named as not
    // sent; the list's one write likewise.
    void stopNamesWhatWasNotSent_data()
    {
        QTest::addColumn<int>("saving");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("notSent");
        QTest::newRow("each row") << int(ModeTable::EachRow) << QStringList{"09"}
                                  << "Save 2th Key Mode, Save 3th Key Mode";
        QTest::newRow("list") << int(ModeTable::WholeList) << QStringList{"01 01 09 09"} << "Save Key Mode";
    }

    void stopNamesWhatWasNotSent()
    {
        QFETCH(int, saving);
        QFETCH(QStringList, written);
        QFETCH(QString, notSent);
        ModeTable dialog{ModeTable::Saving(saving)};
        dialog.srcTable = modes(&dialog, {"1", "2", "3"});
        dialog.load();
        dialog.type(1, QStringLiteral("9"));
        dialog.type(2, QStringLiteral("9"));
        device->holdOperation(0xE00A);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QTRY_COMPARE(device->heldCount(), 1);
        dialog.stopByUser();
        device->dropHeld();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said),
                 QStringList{QStringLiteral("The save was interrupted, please read the device again! Not Sent: ") + notSent});
        QCOMPARE(writes(device), written);
    }

    // A row the opener never filled is never sent, so it shows no edit: its
    // editors do not open, and a synchronous copy passes it by; the Save of
    // the rows read then says "Success!" for all the table shows.
    void unreadRowTakesNoEdit_data()
    {
        QTest::addColumn<int>("saving");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("block") << int(ModeTable::ReadModifyWrite) << QStringList{"01 09 07 07"};
        QTest::newRow("each row") << int(ModeTable::EachRow) << QStringList{"09"};
    }

    void unreadRowTakesNoEdit()
    {
        QFETCH(int, saving);
        QFETCH(QStringList, written);
        device->setReply(0xE008, QByteArray::fromHex("01 07 07 07"));
        ModeTable dialog{ModeTable::Saving(saving)};
        dialog.srcTable = modes(&dialog, {"1", "2", ""});
        dialog.load();
        dialog.copyTyped = true;
        dialog.type(0, QStringLiteral("9"));
        QTest::keyClick(dialog.table()->cellWidget(0, 1), Qt::Key_Return);
        QCOMPARE(dialog.table()->item(2, 1)->text(), QString());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.click(2);
        QCOMPARE(dialog.editedRow(), 0);
        QCOMPARE(PageFixture::messages(said),
                 QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QCOMPARE(writes(device), written);
        QCOMPARE(dialog.table()->item(2, 1)->text(), QString());
    }

    // Only the rows the user changed are put in place: a row only opened
    // (which shows "N/A" then) keeps its byte as read; after a good save the
    // saved rows are the baseline, so the next save puts only the row
    // changed since.
    void untouchedRowsStayAsRead()
    {
        device->setReply(0xE008, QByteArray::fromHex("01 07 07 07 07"));
        ModeTable dialog(true);
        dialog.srcTable = modes(&dialog, {"1", "2", "-", "4"});
        dialog.load();
        dialog.click(2);
        dialog.type(1, QStringLiteral("9"));
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        dialog.type(3, QStringLiteral("5"));
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(writes(device), (QStringList{"01 07 09 07 07", "01 07 07 07 05"}));
    }

    // Edits that all come back to what the device holds leave nothing to
    // send: nothing is read or written, the Save says so and not "Success!",
    // and the dialog no longer asks to save on closing.
    void nothingPendingSendsNothing_data()
    {
        QTest::addColumn<int>("saving");
        QTest::newRow("block") << int(ModeTable::ReadModifyWrite);
        QTest::newRow("each row") << int(ModeTable::EachRow);
    }

    void nothingPendingSendsNothing()
    {
        QFETCH(int, saving);
        device->setReply(0xE008, QByteArray::fromHex("01 07 07 07 07"));
        ModeTable dialog{ModeTable::Saving(saving)};
        dialog.srcTable = modes(&dialog, {"1", "2", "3", "4"});
        dialog.load();
        dialog.type(1, QStringLiteral("9"));
        dialog.keptAsRead = {1};
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"The data has not been changed!"});
        QCOMPARE(device->requests().size(), 0);
        QCOMPARE(dialog.srcTable->item(1, 1)->text(), QStringLiteral("2"));
        QTRY_VERIFY(!dialog.isChanged());
        // The same edit kept is sent, and then succeeds.
        dialog.keptAsRead.clear();
        dialog.type(1, QStringLiteral("9"));
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said).last(), QStringLiteral("Success!"));
        QCOMPARE(writes(device), QStringList{saving == ModeTable::EachRow ? "09" : "01 07 09 07 07"});
    }

    // A Save with nothing changed sends nothing and says so, whichever way
    // the dialog saves.
    void untouchedSaveSaysSo_data()
    {
        QTest::addColumn<int>("saving");
        QTest::newRow("whole list") << int(ModeTable::WholeList);
        QTest::newRow("block") << int(ModeTable::ReadModifyWrite);
        QTest::newRow("each row") << int(ModeTable::EachRow);
        QTest::newRow("own way") << int(ModeTable::Own);
    }

    void untouchedSaveSaysSo()
    {
        QFETCH(int, saving);
        ModeTable dialog{ModeTable::Saving(saving)};
        dialog.srcTable = modes(&dialog, {"1", "2", "3", "4"});
        dialog.load();
        dialog.click(1);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"The data has not been changed!"});
        QCOMPARE(device->requests().size(), 0);
    }

    // A mode typed and taken back with Escape is no edit, whichever way the
    // dialog saves: nothing is copied to the other row, the Save sends
    // nothing and says so. The mode it showed typed and committed (Return)
    // is the user's: it goes out.
    void escapedTextSendsNothing_data() { untouchedSaveSaysSo_data(); }

    void escapedTextSendsNothing()
    {
        QFETCH(int, saving);
        device->setReply(0xE008, QByteArray::fromHex("01 07 07 07 07"));
        device->setReply(0xE00A, QByteArray(1, char(0xF8)));
        ModeTable dialog{ModeTable::Saving(saving)};
        dialog.srcTable = modes(&dialog, {"1", "2", "3", "4"});
        dialog.load();
        dialog.copyTyped = true;
        dialog.type(1, QStringLiteral("9"));
        QVERIFY(dialog.isChanged());
        QTest::keyClick(dialog.table()->cellWidget(1, 1), Qt::Key_Escape);
        QCOMPARE(dialog.table()->item(1, 1)->text(), QStringLiteral("2"));
        QVERIFY(!dialog.isChanged());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"The data has not been changed!"});
        QCOMPARE(device->requests().size(), 0);
        QCOMPARE(dialog.table()->item(3, 1)->text(), QStringLiteral("4"));

        dialog.type(1, QStringLiteral("2"));
        QTest::keyClick(dialog.table()->cellWidget(1, 1), Qt::Key_Return);
        // Committed: an Escape now takes nothing back.
        QTest::keyClick(dialog.table()->cellWidget(1, 1), Qt::Key_Escape);
        QVERIFY(dialog.table()->cellEdited(1, 1));
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        // The copy goes to the last row, which is sent too.
        const QStringList written = saving == ModeTable::EachRow ? QStringList{"02", "02"}
                                    : saving == ModeTable::ReadModifyWrite ? QStringList{"01 07 02 07 02"}
                                                                           : QStringList{"01 01 02 03 02"};
        QCOMPARE(writes(device), written);
    }

    // The value a row shows, typed or picked again, is the user's choice:
    // every way of saving sends it, the dialog's own way too.
    void valueTypedAsShownIsSent_data()
    {
        QTest::addColumn<int>("saving");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("written");
        QTest::newRow("block, typed") << int(ModeTable::ReadModifyWrite) << false << "01 07 02 07 07";
        QTest::newRow("each row, typed") << int(ModeTable::EachRow) << false << "02";
        QTest::newRow("own way, typed") << int(ModeTable::Own) << false << "01 01 02 03 04";
        QTest::newRow("block, picked") << int(ModeTable::ReadModifyWrite) << true << "01 07 02 07 07";
        QTest::newRow("each row, picked") << int(ModeTable::EachRow) << true << "02";
        QTest::newRow("own way, picked") << int(ModeTable::Own) << true << "01 01 02 03 04";
    }

    void valueTypedAsShownIsSent()
    {
        QFETCH(int, saving);
        QFETCH(bool, picked);
        QFETCH(QString, written);
        device->setReply(0xE008, QByteArray::fromHex("01 07 07 07 07"));
        device->setReply(0xE00A, QByteArray(1, char(0xF8)));
        ModeTable dialog{ModeTable::Saving(saving)};
        dialog.srcTable = modes(&dialog, {"1", "2", "3", "4"});
        dialog.load();
        dialog.picked = picked;
        if (picked)
            dialog.pick(1, 1);
        else
            dialog.type(1, QStringLiteral("2"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QCOMPARE(writes(device), QStringList{written});
    }

    // A text cell the user touched goes out as the code of what it holds,
    // also one typed back to exactly what the read showed (the bytes after
    // the text's end zeros, not those read), also after a save of another
    // text ("|": Save); a text cell left alone as the bytes held.
    void textTypedBackGoesAsItsCode_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("written");
        // "Hall", a NUL and bytes after it; the note "N" and bytes after it.
        const QByteArray held = QByteArray::fromHex("01 48 61 6c 6c 00 a7 cc f1 4e 00 ff 5a");
        const QString nameCoded = QStringLiteral("01 48 61 6c 6c 00 00 00 00 4e 00 ff 5a");
        const QString noteCoded = QStringLiteral("01 48 61 6c 6c 00 a7 cc f1 4e 00 00 00");
        QTest::newRow("name typed away and back") << held << 1 << QStringList{"Other", "Hall"} << QStringList{nameCoded};
        QTest::newRow("name typed as shown") << held << 1 << QStringList{"Hall"} << QStringList{nameCoded};
        QTest::newRow("name typed longer") << held << 1 << QStringList{"Halls"}
                                           << QStringList{"01 48 61 6c 6c 73 00 00 00 4e 00 ff 5a"};
        QTest::newRow("name typed shorter") << held << 1 << QStringList{"Other", "Hal"}
                                            << QStringList{"01 48 61 6c 00 00 00 00 00 4e 00 ff 5a"};
        QTest::newRow("name typed back after a save")
            << held << 1 << QStringList{"Other", "|", "Hall"}
            << QStringList{"01 4f 74 68 65 72 00 00 00 4e 00 ff 5a", nameCoded};
        QTest::newRow("note typed away and back") << held << 2 << QStringList{"M", "N"} << QStringList{noteCoded};
        QTest::newRow("note typed other") << held << 2 << QStringList{"M"}
                                          << QStringList{"01 48 61 6c 6c 00 a7 cc f1 4d 00 00 00"};
        QTest::newRow("typed back, no record held") << QByteArray() << 1 << QStringList{"Other", "Hall"}
                                                    << QStringList{"01 48 61 6c 6c 00 00 00 00 4e 00 00 00"};
    }

    void textTypedBackGoesAsItsCode()
    {
        QFETCH(QByteArray, held);
        QFETCH(int, column);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, written);
        NameTable dialog;
        auto *source = new QTableWidget(1, 3, &dialog);
        source->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        source->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Hall")));
        source->setItem(0, 2, new QTableWidgetItem(QStringLiteral("N")));
        if (!held.isEmpty())
            source->item(0, 0)->setData(TableDialogFrame::heldRecordRole, held);
        dialog.srcTable = source;
        dialog.load();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        typed << QStringLiteral("|");
        for (const QString &text : qAsConst(typed)) {
            if (text == QLatin1String("|")) {
                dialog.pushButtonOk_clicked();
                QVERIFY(PageFixture::waitIdle(&dialog));
            } else {
                dialog.type(0, column, text);
                QCOMPARE(dialog.table()->item(0, column)->text(), text);
            }
        }
        QCOMPARE(PageFixture::messages(said), QStringList(QVector<QString>(written.size(), "Success!").toList()));
        QCOMPARE(writes(device), written);
    }

    // Every road out of a changed dialog asks "The data has been changed,do
    // you want to save it?", as its close button does: Yes saves the change
    // and keeps the dialog; No closes it and nothing is sent. Escape reaches
    // the dialog from a combo editor left open and from the table itself.
    void everyRoadOutAsks_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("yes");
        for (const char *road : {"window close", "Exit", "Escape in the combo", "Escape on the table"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, Yes").arg(QLatin1String(road))))
                << QString::fromLatin1(road) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, No").arg(QLatin1String(road))))
                << QString::fromLatin1(road) << false;
        }
    }

    void everyRoadOutAsks()
    {
        QFETCH(QString, road);
        QFETCH(bool, yes);
        PageFixture::answerAll(yes ? QMessageBox::Yes : QMessageBox::No);
        ModeTable dialog(ModeTable::EachRow);
        dialog.picked = true;
        dialog.srcTable = modes(&dialog, {"1", "2", "3"});
        dialog.load();
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.pick(1, 3);
        auto *combo = qobject_cast<QComboBox *>(dialog.table()->cellWidget(1, 1));
        QVERIFY(combo);
        QVERIFY(dialog.isChanged());
        if (road == QLatin1String("window close")) {
            dialog.close();
        } else if (road == QLatin1String("Exit")) {
            QTest::mouseClick(dialog.exitButton(), Qt::LeftButton);
        } else if (road == QLatin1String("Escape in the combo")) {
            combo->setFocus();
            QVERIFY(combo->hasFocus());
            QTest::keyClick(combo, Qt::Key_Escape);
        } else {
            dialog.table()->setFocus();
            QTest::keyClick(dialog.table(), Qt::Key_Escape);
        }
        QCOMPARE(PageFixture::askedTexts(), QStringList{"The data has been changed,do you want to save it?"});
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(dialog.isVisible(), yes);
        QCOMPARE(writes(device), yes ? QStringList{"04"} : QStringList());
    }

    // Filled again, "General" shows the rows of this filling once: its
    // labels are set anew, not added below the last filling's.
    void generalShownOnceWhenFilledAgain()
    {
        ModeTable dialog(false);
        const auto texts = [&dialog] {
            QStringList out;
            for (QLabel *label : PageFixture::group(&dialog, QStringLiteral("General"))->findChildren<QLabel *>())
                out << label->text();
            return out;
        };
        dialog.fillGeneral();
        const QStringList first = texts();
        QCOMPARE(first.count(QStringLiteral("Subnet ID:")), 1);
        dialog.setDeviceContext(1, 3, 600, QStringLiteral("1-3-Hall"), QString(), QString());
        dialog.fillGeneral();
        QStringList again = texts();
        QCOMPARE(again.size(), first.size());
        QCOMPARE(again.count(QStringLiteral("Subnet ID:")), 1);
        QVERIFY(again.contains(QStringLiteral("3")));
    }
    // A table dialog whose save runs goes only once its job has ended,
    // whatever takes it away: its window deleted (the modal dialog ends, its
    // save cut and named; a dialog shown on its own keeps its window until
    // the save has ended whole), or the program quitting (its last event
    // loop ends, a modal dialog's with it).
    void aDialogGoesOnlyOnceItsSaveHasEnded_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<bool>("quits");
        QTest::newRow("modal, its window deleted") << true << false;
        QTest::newRow("modal, the program quits") << true << true;
        QTest::newRow("shown, its window deleted") << false << false;
        QTest::newRow("shown, the program quits") << false << true;
    }

    void aDialogGoesOnlyOnceItsSaveHasEnded()
    {
        QFETCH(bool, modal);
        QFETCH(bool, quits);
        QPointer<QWidget> window = new QWidget;
        window->show();
        bool ranAtDestruction = false;
        bool gone = false;
        device->holdOperation(0xE00A);
        QPointer<GoingTable> shown;
        const auto open = [&] {
            if (!modal) {
                shown = new GoingTable(ranAtDestruction, window);
                QObject::connect(shown, &QObject::destroyed, [&gone] { gone = true; });
                shown->show();
                shown->pushButtonOk_clicked();
                return;
            }
            {
                GoingTable dialog(ranAtDestruction, window);
                QTimer::singleShot(0, &dialog, [&dialog] { dialog.pushButtonOk_clicked(); });
                UserPrompt::exec(dialog);
            }
            gone = true;
            OwnerGoes::openerReturned(quits);
        };
        // Taken away once its first write waits.
        QVERIFY(OwnerGoes::run(open, [this] { return device->heldCount() == 1; }, window, modal, quits));
        if (!modal && !quits) {
            // The window deleted under a dialog shown on its own waits for
            // its save.
            QVERIFY(shown);
            QVERIFY(window);
            QVERIFY(shown->isThreadRunning());
            QSignalSpy said(shown.data(), &MyDialog::signalsMessage);
            device->setHoldWhen(nullptr);
            device->releaseHeld();
            QTRY_VERIFY(gone);
            QVERIFY(!window);
            QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
            QCOMPARE(writes(device), (QStringList{"09", "09"}));
        }
        if (!modal && quits) {
            QVERIFY(shown);
            QVERIFY(!shown->isThreadRunning());
            delete window.data();
        }
        if (modal) {
            QVERIFY(gone);
            delete window.data();
        }
        QVERIFY(!ranAtDestruction);
        QVERIFY(!workThread.isRunning());
        device->dropHeld();
    }
};

QTEST_MAIN(TestTableDialogFrame)
#include "tst_tabledialogframe.moc"
