// P5 the key tables' words: a key's command list read holding one command of
// a kind at a time (its first row), the row's words are what its kind says;
// the row opened as the user opens it (a click on it), one value typed and
// the row left by a click on the next: the row says the typed value in its
// editor's words. Then a row given another type and saved, and its own type
// picked back: the row starts from what was saved, not from what was read
// before that Save, and saved again goes as it then says.
#include "conformancerunner.h"

#include "runnerparts.h"
#include "runnershared.h"

#include "multilistctrl.h"
#include "mydialog.h"
#include "pagefixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>

namespace Conformance {

namespace {

// The command tables of keys whose rows the user edits in place.
const QStringList keyTables{QStringLiteral("ZigbeeRemoteKeyDlg"), QStringLiteral("KezSceneSwitchDlg")};

// A command as its record holds it after its index: type, subnet, device,
// Prm1 to Prm4; its words as read (Type, SubID, DevID, Prm1 to Prm4); one
// value typed into a column and the words that column then says.
struct KindCase
{
    const char *kind;
    QVector<uchar> bytes;
    QStringList read;
    int column;
    const char *typed;
    const char *typedWords;
};

const QVector<KindCase> &kindCases()
{
    static const QVector<KindCase> cases{
        {"Invalid Switch", {0x00, 1, 20, 7, 9, 0, 0},
         {"Invalid Switch", "1", "20", "7", "9", "N/A", "N/A"}, 4, "11", "11"},
        {"Scene Switch", {0x55, 1, 20, 3, 9, 0, 0},
         {"Scene Switch", "1", "20", "3(Area NO.)", "9(Scene NO.)", "N/A", "N/A"}, 5, "12", "12(Scene NO.)"},
        {"Sequence Switch", {0x56, 1, 20, 3, 5, 0, 0},
         {"Sequence Switch", "1", "20", "3(Area NO.)", "5(Sequence NO.)", "N/A", "N/A"}, 5, "7",
         "7(Sequence NO.)"},
        // On is 255, the status list's code.
        {"Universal Switch", {0x58, 1, 20, 1, 0xFF, 30, 0},
         {"Universal Switch", "1", "20", "1(Switch NO.)", "On(Switch Status)", "30(Second)", "N/A"}, 6, "45",
         "45(Second)"},
        {"Single Channel Lighting", {0x59, 1, 20, 5, 80, 0, 10},
         {"Single Channel Lighting", "1", "20", "5(Channel NO.)", "80(Intensity %)", "0:10(Running Time(mm:ss))",
          "N/A"},
         4, "6", "6(Channel NO.)"},
        {"Broadcast Scene", {0x55, 1, 20, 255, 4, 0, 0},
         {"Broadcast Scene", "1", "20", "All Areas", "4(Scene NO.)", "N/A", "N/A"}, 5, "8", "8(Scene NO.)"},
    };
    return cases;
}

MultiListCtrl *shownTable(MyDialog *page)
{
    for (MultiListCtrl *table : page->findChildren<MultiListCtrl *>()) {
        if (table->isVisibleTo(page))
            return table;
    }
    return nullptr;
}

QStringList rowWords(QTableWidget *table, int row)
{
    QStringList words;
    for (int column = 1; column < 8; ++column) {
        const QTableWidgetItem *cell = table->item(row, column);
        words << (cell ? cell->text() : QString());
    }
    return words;
}

// A click on a row's first cell, as a hand makes it.
void clickRow(QTableWidget *table, int row)
{
    QTableWidgetItem *cell = table->item(row, 0);
    if (!cell)
        return;
    table->scrollToItem(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(cell).center());
    QCoreApplication::processEvents();
}

// The Type of the edited row picked by its text; false: no such item.
bool pickType(QTableWidget *table, int row, const QString &type)
{
    auto *combo = qobject_cast<QComboBox *>(table->cellWidget(row, 1));
    const int index = combo ? combo->findText(type) : -1;
    if (index < 0)
        return false;
    PageFixture::pick(combo, index);
    return true;
}

QString joined(const QStringList &words)
{
    return QLatin1Char('[') + words.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

void Runner::keyTableWords_data()
{
    addSaveCases("key table words", [](const Row &row, int save) {
        // The harness's own key tables, planted with and without a fault, too.
        return save == 0
               && (keyTables.contains(row.pageClass) || row.pageClass.startsWith(QLatin1String("PlantedKeyTable")));
    });
}

void Runner::keyTableWords()
{
    const QString check = QStringLiteral("P5 key table words");
    onSaveCase(QStringLiteral("P5"), check, [&](const Row &row, const Save &pressed, const QString &step) {
        const QString &page = row.pageClass;
        const Read &list = row.reads.first();
        // The record's first command, after its index byte.
        const auto hold = [&](const QVector<uchar> &bytes) {
            for (int i = 0; i < bytes.size(); ++i)
                device->setByte(0, list.first + 1 + i, bytes.at(i));
        };
        int judged = 0;
        for (const KindCase &one : kindCases()) {
            const QString kind = QString::fromLatin1(one.kind);
            OpenPage shown = begin(row, Pattern::Odd, Opening::Unread);
            hold(one.bytes);
            QVERIFY(shown && readAll(shown.get(), row));
            MultiListCtrl *table = shownTable(shown.get());
            if (!table || table->rowCount() < 2) {
                notCompared(page, step, QStringLiteral("no table of two commands shown"));
                return;
            }
            const QStringList read = rowWords(table, 0);
            QVERIFY2(read == one.read,
                     qPrintable(QStringLiteral("a %1 command read: its row says %2 where the command says %3")
                                    .arg(kind, joined(read), joined(one.read))));
            clickRow(table, 0);
            auto *line = qobject_cast<QLineEdit *>(table->cellWidget(0, one.column));
            QVERIFY2(line, qPrintable(QStringLiteral("a %1 command's row clicked: no line editor in its column %2")
                                          .arg(kind)
                                          .arg(one.column)));
            PageFixture::typeInto(line, QString::fromLatin1(one.typed));
            clickRow(table, 1);
            QStringList edited = one.read;
            edited[one.column - 1] = QString::fromLatin1(one.typedWords);
            const QStringList left = rowWords(table, 0);
            QVERIFY2(left == edited,
                     qPrintable(QStringLiteral("a %1 command's row, \"%2\" typed into column %3 and the row left: "
                                               "it says %4 where its editor's words are %5")
                                    .arg(kind, QString::fromLatin1(one.typed))
                                    .arg(one.column)
                                    .arg(joined(left), joined(edited))));
            ++judged;
        }
        // A Universal Switch (switch 1 on for 30 s) given the type Scene
        // Switch and saved; the device holds the scene then. Universal
        // Switch picked back is a new type over what was saved: its status
        // starts at the first item, its seconds at 0, not at the On and 30
        // of the read before the Save.
        const KindCase &universal = kindCases().at(3);
        OpenPage shown = begin(row, Pattern::Odd, Opening::Unread);
        hold(universal.bytes);
        QVERIFY(shown && readAll(shown.get(), row));
        MultiListCtrl *table = shownTable(shown.get());
        QVERIFY(table && table->rowCount() >= 2);
        clickRow(table, 0);
        QVERIFY2(pickType(table, 0, QStringLiteral("Scene Switch")), "no \"Scene Switch\" to pick");
        clickRow(table, 1);
        const QStringList scene{"Scene Switch", "1", "20", "1(Area NO.)", "0(Scene NO.)", "N/A", "N/A"};
        QStringList said;
        QVERIFY2(!press(shown.get(), pressed, &said).isEmpty(),
                 qPrintable(QStringLiteral("the Save of a type picked sent nothing: ") + said.join(" | ")));
        QVERIFY(PageFixture::waitIdle(shown.get()));
        QCoreApplication::processEvents();
        const QStringList saved = rowWords(table, 0);
        QVERIFY2(saved == scene, qPrintable(QStringLiteral("a Universal Switch given the type Scene Switch and "
                                                           "saved: the row says %1 where the command saved says %2")
                                                .arg(joined(saved), joined(scene))));
        clickRow(table, 0);
        QVERIFY2(pickType(table, 0, QStringLiteral("Universal Switch")), "no \"Universal Switch\" to pick");
        clickRow(table, 1);
        const QStringList back{"Universal Switch", "1", "20", "1(Switch NO.)", "Off(Switch Status)", "0(Second)", "N/A"};
        const QStringList picked = rowWords(table, 0);
        QVERIFY2(picked == back,
                 qPrintable(QStringLiteral("a Universal Switch saved as a Scene Switch, Universal Switch picked "
                                           "back: the row says %1 where a new type over the scene saved says %2")
                                .arg(joined(picked), joined(back))));
        // Saved again, the command goes as the row now says it: switch 1
        // off (0) for 0 s to 1-20.
        const QByteArray again = QByteArray::fromHex("5801140100000000").left(7);
        QStringList saidAgain;
        const QList<HarnessDevice::Sent> second = press(shown.get(), pressed, &saidAgain);
        const bool sentAsShown = std::any_of(second.cbegin(), second.cend(), [&](const HarnessDevice::Sent &one) {
            return one.content.contains(again);
        });
        QVERIFY2(sentAsShown, qPrintable(QStringLiteral("Universal Switch picked back over the scene saved and "
                                                        "saved again: sent [%1], none holding [%2]; said %3")
                                             .arg(asText(second).join(", "), QString::fromLatin1(again.toHex(' ')),
                                                  saidAgain.join(" | "))));
        ++judged;
        steps[page][QStringLiteral("key-table-words")] += judged;
        pendingRecords = judged;
    });
}

} // namespace Conformance
