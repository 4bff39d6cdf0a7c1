// The scene pages' dialogs with records of their own: the resume lists of a
// module's areas (one byte per area, mode then scene), saved together once
// a row was edited.
#include "familyrows.h"
#include "rows_outputs.h"
#include "runnerparts.h"
#include "conformancep6parts.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "pagefixture.h"
#include "sceneresumedlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

namespace Conformance {

// Opens the editors of a table dialog's first row and steps the combo of
// column to its next item (back: to the item it held).
QWidget *openFirstRowEditor(QWidget *group, int column)
{
    auto *table = group->findChild<QTableWidget *>();
    if (!table || table->rowCount() == 0)
        return nullptr;
    emit table->itemClicked(table->item(0, 0));
    return table->cellWidget(0, column);
}

std::function<void(QWidget *, bool)> stepTableCombo(int column)
{
    auto was = std::make_shared<int>(-1);
    return [column, was](QWidget *group, bool back) {
        auto *combo = qobject_cast<QComboBox *>(openFirstRowEditor(group, column));
        if (!combo || combo->count() < 2)
            return;
        if (!back) {
            *was = combo->currentIndex();
            PageFixture::pick(combo, (qMax(0, *was) + 1) % combo->count());
        } else {
            PageFixture::pick(combo, *was);
        }
    };
}

// Opens the editors of a table dialog's first row and steps the number in
// the line editor of column down by one (back: to the text it held).
std::function<void(QWidget *, bool)> stepTableNumber(int column)
{
    auto was = std::make_shared<QString>();
    return [column, was](QWidget *group, bool back) {
        QWidget *cell = openFirstRowEditor(group, column);
        auto *edit = qobject_cast<QLineEdit *>(cell);
        if (!edit && cell)
            edit = cell->findChild<QLineEdit *>();
        if (!edit)
            return;
        if (!back) {
            *was = edit->text();
            PageFixture::typeInto(edit, QString::number(qMax(0, was->toInt() - 1)));
        } else {
            PageFixture::typeInto(edit, *was);
        }
    };
}

QVector<Read> areaTabReads(int channels, int areas)
{
    const QString group = QStringLiteral("Select Area");
    Read system = read(0x0004, QByteArray(), 5 + channels, group, QStringLiteral("Failed To Get System Configuration!"))
                      .withFixed(4, uchar(areas))
                      .mayBeShort(5);
    for (int c = 0; c < channels; ++c)
        system.withFixed(5 + c, 1);
    QVector<Read> out{system};
    for (int area = 1; area <= areas; ++area)
        out << read(0xF00A, QByteArray(1, char(area)), 20, group,
                    QStringLiteral("Get %1th Area Comment (Time Out)!").arg(area))
                   .mayBeShort(0)
                   .showing({textAt(0, 20)});
    return out;
}

namespace {

// A relay or dimmer module's scene page with three areas, all its channels
// in area 1: the system configuration (areas, then one area per channel),
// the areas' comments, the comment and status (running time, one value per
// channel) of area 1's scenes 1 to 3, then the comments of the channels of
// scene 1. Areas 2 and 3, picked in the area combo, bring their own scenes
// 1 to 3 and no channel.
Row moduleScenePage(const char *pageClass, int type, int channels)
{
    const QString scenes = QStringLiteral("Scene");
    const QString current = QStringLiteral("Channels Of Current Scene");
    Row r{QString::fromLatin1(pageClass), type, {}, {}};
    r.reads << areaTabReads(channels, 3);
    // Bytes 0 to 3 of the system configuration are not used; the area count
    // and the channels' areas stand fixed. Then the areas' comments, the
    // combo's items.
    r.reads[0].showingNothing();
    for (int area = 1; area <= 3; ++area) {
        for (int scene = 1; scene <= 3; ++scene) {
            const QByteArray key = QByteArray(1, char(area)) + char(scene);
            const QString failed = QStringLiteral("Get %1th Scene (Time Out)!").arg(scene);
            // The running time, high byte first; the channel values shown are
            // those of scene 1, the current scene.
            QVector<FieldAt> status{numberAt(0, 2)};
            for (int c = 0; scene == 1 && c < channels; ++c)
                status << numberAt(2 + c);
            // The current scene's values reach the area's last channel: a
            // reply without them fails that read, the list stands.
            // Scene 2's values are shown once it is picked in the list: its
            // status, read in job 1 as every scene's, is also what the pick
            // reads for it into the channels' list, and so the pick's own
            // read, to fail after job 1.
            const bool picked = area == 1 && scene == 2;
            for (int c = 0; picked && c < channels; ++c)
                status << numberAt(2 + c);
            // Picked, it fills the channels' list.
            Read values = read(0x0000, key, 2 + channels, picked ? current : scenes, failed).mayBeShort(2).showing(status);
            if (area == 1 && scene == 1)
                values.wholeFor(QStringLiteral("Failed To Get 1th Scene Channel Status!"));
            (area == 1 ? r.reads : r.pickReads) << read(0xF024, key, 20, scenes, failed).mayBeShort(0).showing({textAt(0, 20)});
            (area == 1 && !picked ? r.reads : r.pickReads) << values;
        }
    }
    for (int c = 1; c <= channels; ++c)
        r.reads << read(0xF00E, QByteArray(1, char(c)), 20, current,
                        QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(c))
                       .mayBeShort(0)
                       .showing({textAt(0, 20)});
    // Scene 2 picked in the scene list; area 2 in the area combo (area 3
    // picked before it while another pick's read runs).
    r.selectors << Selector{scenes, QStringLiteral("scene list"), 0, 1, -1}
                << Selector{QStringLiteral("Select Area"), QStringLiteral("area combo"), 0, 1, -1};
    // Scene 2 and its second channel picked first: the page names them.
    r.selectors.last().before = [scenes, current](MyDialog *page) {
        if (QWidget *box = Parts::groupNamed(page, scenes))
            P6::pickItem(box->findChild<QTableWidget *>(), 1);
        PageFixture::waitIdle(page);
        if (QWidget *box = Parts::groupNamed(page, current))
            P6::pickItem(box->findChild<QTableWidget *>(), 1);
    };
    // Its read keeps the areas' and scenes' rows by their comments.
    keepsProject(r, {QStringLiteral("tbl_project_area"), QStringLiteral("tbl_project_scene")}, seedDmxSceneProject);
    return r;
}

} // namespace

Row dmxScenePage()
{
    Row r = moduleScenePage("SceneTemplate1", 32, 6);
    r.shows = {{QStringLiteral("Scene"), QStringLiteral("386:7")},
               {QStringLiteral("Channels Of Current Scene"), QStringLiteral("164")}};
    return r;
}

void seedDmxSceneProject()
{
    // Area 1 and scenes 1 and 2 of the page's device (1, 2) with ids the
    // app editor chose, not the next free ones; the same numbers of another
    // scene type and of another device, which no read or save of the page
    // touches. The app editor keeps one row of a thing: each takes the place
    // of a row a read already gave the thing.
    const QStringList rows{
        "delete from tbl_project_area where subnet_id=1 and area_no=1 and ((device_id=2 and scene_type in (1,2)) "
        "or (device_id=9 and scene_type=2))",
        "delete from tbl_project_scene where subnet_id=1 and area_no=1 and ((device_id=2 and "
        "((scene_no in (1,2,9) and scene_type=2) or (scene_no=1 and scene_type=0))) "
        "or (device_id=9 and scene_no=1 and scene_type=2))",
        "insert into tbl_project_area(id,area_id,subnet_id,device_id,area_no,area_remark,scene_type) "
        "values(6,41,1,2,1,'Hall',2),(7,42,1,2,1,'Hall',1),(8,43,1,9,1,'Other',2)",
        "insert into tbl_project_scene(id,scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,scene_type) "
        "values(11,51,1,2,1,1,'Evening',2),(12,52,1,2,1,2,'Night',2),(13,53,1,2,1,1,'Public',0),"
        "(14,54,1,9,1,1,'Other',2),(15,55,1,2,1,9,'Beyond the range read',2)"};
    for (const QString &sql : rows)
        QVERIFY(workDatabase.execDML(sql));
}

QVector<Row> sceneRows()
{
    QVector<Row> rows;
    // For the odd pattern: a scene's running time 5A 7F is 23167 s, "386:7";
    // the channel values follow from byte 2 (A4: "On" on a relay, 164 on a
    // dimmer; channel 4's 13: 19).
    const QString scenes = QStringLiteral("Scene");
    const QString current = QStringLiteral("Channels Of Current Scene");
    rows << moduleScenePage("SceneTemplate0", 424, 4);
    rows.last().shows = {{scenes, QStringLiteral("386:7")}, {current, QStringLiteral("On")}};
    // The dimmer page on the DMX controller, the type whose reads and
    // comment Saves keep the project's areas and scenes.
    rows << dmxScenePage();
    rows.last().shows << Shown{current, QStringLiteral("19")};
    {
        // A relay module's four areas, scenes up to 24.
        const QString group = QStringLiteral("Modify Resume When Power On");
        Row r{QStringLiteral("SceneResumeDlg"), 434, {}, {}};
        r.make = [] {
            auto *dialog = new SceneResumeDlg;
            dialog->totalAreasText = QStringLiteral("4");
            dialog->sceneCount = 24;
            return dialog;
        };
        r.opened = [](MyDialog *dialog) { static_cast<SceneResumeDlg *>(dialog)->initDevice(); };
        // A mode per area, area 1 first; then the areas' scene numbers, each
        // shown only where its area's mode specifies a scene. The modes stand
        // fixed so that the scene numbers can be moved: areas 1 and 4 specify
        // a scene (by 2 and 1, any code but 0), areas 2 and 3 resume the
        // scene before power off, where their numbers show nothing.
        // Area 3 keeps scene 7, one its editor takes: a mode that comes to
        // name a scene shows it, and a hand can type it.
        r.reads << read(0xF051, QByteArray(), 4, group, QStringLiteral("Failed To Get Resume Mode!"))
                       .withFixed(0, 2)
                       .withFixed(1, 0)
                       .withFixed(2, 0)
                       .withFixed(3, 1)
                       .showing({choiceAt(0), choiceAt(1), choiceAt(2), choiceAt(3)})
                << read(0xF055, QByteArray(), 4, group, QStringLiteral("Failed To Get Scene NO!"))
                       .withFixed(2, 7)
                       .showing({numberAt(0), numberAt(3)});
        Save both = save(group, {write(0xF053, QByteArray(), 0).answeredWith(QByteArray()),
                                 write(0xF057, QByteArray(), 1).answeredWith(QByteArray())});
        both.onlyChanged = true;
        both.buttonOutside = true;
        // The first row's scene number: a mode changed and set back leaves
        // its scene cell at 0 ("Specify Scene" picked puts 0 there), two values.
        both.edit = stepTableNumber(2);
        r.saves << both;
        // Area 1's mode 2 (not 0: a specified scene), its scene 5A = 90, area 4's C9 = 201.
        r.shows = {{group, QStringLiteral("Specify Scene")}, {group, QStringLiteral("90")},
                   {group, QStringLiteral("201")}};
        rows << r;
    }
    return rows;
}

} // namespace Conformance
