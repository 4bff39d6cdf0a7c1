#include "moodsextratemplates.h"

MoodsExtraTemplate0::MoodsExtraTemplate0(QWidget *parent)
    : KeyPage(
        [] {
            KeyPageSpec spec = groupedKeyPage("MoodsExtraTemplate0", {tr("Moods 1"), tr("Moods 2"), tr("App")}, 6, 18);
            spec.groupRows = {6, 6, 12};
            // Sub-command 4 holds both mood screens' pictures, 5 the app keys'.
            spec.picturePage = [](int tab) { return tab < 2 ? 4 : 5; };
            spec.pictureGroup = spec.picturePage;
            spec.pictureRecordsOfTwo = true;
            spec.pictureDialog = KeyPageSpec::PictureDialog::Pexa;
            spec.upb = [](const DeviceState &d) { return !(d.type == 0x2332 && d.version < 1.99f); };
            return spec;
        }(),
        parent)
{
}

MoodsExtraTemplate2::MoodsExtraTemplate2(QWidget *parent)
    : KeyPage(groupedKeyPage("MoodsExtraTemplate2", {tr("Moods 1")}, 4, 8), parent)
{
}
