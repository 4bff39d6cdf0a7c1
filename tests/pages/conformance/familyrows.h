#pragma once

#include "conformancerow.h"

// The rows of the combination, curtain, scene, sequence, AC, floor-heat and
// schedule pages, by family, and the builders they share.
namespace Conformance {

QVector<Row> combinationRows();
QVector<Row> curtainRows();
// Opens the editors of a table dialog's first row and steps the combo of
// column to its next item (back: to the item it held): a Save's edit.
std::function<void(QWidget *, bool)> stepTableCombo(int column);
QVector<Row> sceneRows();
// The DMX controller's scene page (the dimmer page on device type 32), whose
// read and scene comments keep the project's areas and scenes of scene type
// 2; and those project rows as the app editor left them beside the page's.
Row dmxScenePage();
void seedDmxSceneProject();
QVector<Row> sequenceRows();
// The first reads of the area tabs of a module (scene, sequence): the system
// configuration with areas areas and every one of its channels in area 1,
// then the comments of the areas (each shown whole).
QVector<Read> areaTabReads(int channels, int areas = 1);
// Opens the editors of the first row of a group's table: the editor of column.
QWidget *openFirstRowEditor(QWidget *group, int column);
// The AC control pages, the floor-heat pages and the AC, floor-heat and
// air-filter schedule pages.
QVector<Row> acRows();
QVector<Row> floorHeatRows();
QVector<Row> scheduleRows();
// AC page builders: a per-AC read whose reply leads with [F8, key]; a write
// the device answers with F8; the Save of the "Select Devices" group, whose
// edit ticks the group's check boxes.
Read keyed(quint16 operation, uchar key, int length, const QString &group, const QString &failed);
Write acked(quint16 operation, const QByteArray &key, int mirrors);
Save statusAndName(QVector<Write> writes);
// The AC pages' project: the rooms Hall and Kitchen, AC 1's row in Hall with
// the app's own settings, and an AC of another device there; the AC's row is
// kept by the "Select Devices" Save.
void keepsAcRows(Row &row);
// How the AC status widget's status block comes: in a mode (1 heat, 3
// auto; -1 the pattern's, cool), so that mode's set point shows; or with
// that set point at 255, so the slider shows that mode's limits.
struct AcStatusBlock
{
    int mode = -1;
    bool limits = false;
};
// The status widget's reads of an AC controller without AC index (without
// the range record: the page reads it itself).
QVector<Read> statusWidgetReads(bool withRange = true, AcStatusBlock block = {});
// The reads of AC 2 picked, of the AC 1 reads of a page.
QVector<Read> acTwoReads(const QVector<Read> &reads);

} // namespace Conformance
