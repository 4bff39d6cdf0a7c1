#include "pagefixture.h"

#include "busvaluetypes.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "mydialog.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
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
