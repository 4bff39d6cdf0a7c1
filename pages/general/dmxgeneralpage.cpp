/*
 * Shows the network block and a check box for an intensity scale kept in the settings. beforeRead
 * loads the stored value into the box once, and later toggles ask the user before they are written
 * back. The flag intensitySettingLoaded separates the two phases.
 */
#include "dmxgeneralpage.h"

#include "networkparameters.h"
#include "settings.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString group = QStringLiteral("kez_name");
const QString key = QStringLiteral("intenstiy_change_to_255");

} // namespace

GeneralTemplate5::GeneralTemplate5(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate5"));
    network = &addBlock(NetworkParameters::block(true, 4));
    NetworkParameters::finish(*network);

    auto *box = new QGroupBox(tr("Intensity"), this);
    auto *column = new QVBoxLayout(box);
    intensity = new ThreadCheckBox(tr("Intensity Change To 0~255"), box);
    column->addWidget(intensity);
    column->addStretch(1);
    connect(intensity, &QCheckBox::toggled, this, &GeneralTemplate5::checkBoxIntensity_toggled);
    addGroup(box);
}

void GeneralTemplate5::beforeRead()
{
    if (intensitySettingLoaded)
        return;
    QString stored;
    readIniSetting(group, key, stored);
    // A missing or non-numeric setting converts to 0 and leaves the box unticked. Ticking it here
    // emits toggled, which the handler ignores because the flag is still false; setting the flag
    // first would open the prompt during a read.
    intensity->QCheckBox::setChecked(stored.toInt() != 0);
    intensitySettingLoaded = true;
}

void GeneralTemplate5::checkBoxIntensity_toggled(bool checked)
{
    if (!intensitySettingLoaded)
        return;
    const QString text = checked ? tr("Intenstiy Change To 0~255") : tr("Intenstiy Change To 0~100");
    if (UserPrompt::warning(this, tr("warning"), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        writeIniSetting(group, key, checked ? QStringLiteral("1") : QStringLiteral("0"));
        return;
    }
    // Not taken: the box shows the scale still stored.
    const QSignalBlocker quiet(intensity);
    intensity->QCheckBox::setChecked(!checked);
}
