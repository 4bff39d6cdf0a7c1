#include "pagefixture.h"

#include "busvaluetypes.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "mydialog.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

QString PageFixture::prepare()
{
    const QString home = TestEnv::isolate();
    qRegisterMetaType<InfoAudioType>("InfoAudioType");
    buildGlobalPalettes();
    workDatabase.setDatabaseName(home + QStringLiteral("/kez.db3"));
    workDatabase.execDML(QStringLiteral(
        "create table tbl_online(id integer primary key,status integer,subnet_id integer,dev_id integer,"
        "type integer,info nvarchar,model nvarchar,remark nvarchar,desc nvarchar)"));
    return home;
}

bool PageFixture::waitIdle(MyDialog *page)
{
    QElapsedTimer clock;
    clock.start();
    while (page->isThreadRunning() && clock.elapsed() < 60000)
        QTest::qWait(5);
    QCoreApplication::processEvents();
    return !page->isThreadRunning();
}

QStringList PageFixture::messages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &args : spy)
        texts << args.at(0).toString();
    return texts;
}

QByteArray PageFixture::deviceText(const QByteArray &text)
{
    return text + QByteArray(20 - text.size(), char(0xFF));
}

QList<QStringList> PageFixture::rows(const QTableWidget *table)
{
    QList<QStringList> all;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            texts << (item ? item->text() : QString());
        }
        all << texts;
    }
    return all;
}

QGroupBox *PageFixture::group(QWidget *page, const QString &title)
{
    for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
        if (box->title() == title)
            return box;
    }
    return nullptr;
}

QPushButton *PageFixture::button(QWidget *page, const QString &title, const QString &text)
{
    QGroupBox *box = group(page, title);
    for (QPushButton *found : box ? box->findChildren<QPushButton *>() : QList<QPushButton *>()) {
        if (found->text() == text)
            return found;
    }
    return nullptr;
}

QList<QLineEdit *> PageFixture::edits(QWidget *page, const QString &title)
{
    QGroupBox *box = group(page, title);
    return box ? box->findChildren<QLineEdit *>() : QList<QLineEdit *>();
}
