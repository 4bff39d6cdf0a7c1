#pragma once

#include "conformancerow.h"

// The push alarm, remote-control and other utility pages' rows, and the
// classes of the same families that have none.
namespace Conformance {

// The push alarm pages: the slots one by one (0) or all at once (1).
QVector<Row> pushAlarmRows(int pageNumber);
QVector<Exemption> misc75Exemptions();
// The remote-control pages: the commands of the first key, and the music
// zone, air-conditioner and floor-heat targets where the page has them.
QVector<Row> remoteControlRows();
// The panel's calibration and temperature broadcast, and the temperature
// logic page.
QVector<Row> temperatureRows();
// The relay and dimmer scene setup dialogs.
QVector<Row> sceneSetupRows();
// The source and radio page.
QVector<Row> sourceRadioRows();
// The RGB lamp page.
QVector<Row> rgbRows();
// The water meter page.
QVector<Row> waterMeterRows();
// The public scene page, and the project scene its combo lists.
QVector<Row> publicSceneRows();
void publicSceneTables();
// The radar page's module frames.
QVector<Row> radarRows();

} // namespace Conformance
