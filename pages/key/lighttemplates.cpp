/*
 * Declares key pages that differ in nothing but the spec each constructor hands to KeyPage, which
 * does the work at run time.
 */
#include "lighttemplates.h"

namespace {

// Names the groups P1 to Pn. With 3 pages of 6 keys, the first row of P2 is device key 0 + 1 x 6 +
// 0 + 1 = 7.
KeyPageSpec lightPage(const char *className, int pages, int keysPerPage)
{
    QStringList groups;
    for (int page = 1; page <= pages; ++page)
        groups << QStringLiteral("P%1").arg(page);
    return groupedKeyPage(className, groups, keysPerPage);
}

} // namespace

LightTemplate0::LightTemplate0(QWidget *parent)
    : KeyPage(
        [] {
            KeyPageSpec spec = lightPage("LightTemplate0", 3, 6);
            spec.picturePage = [](int page) { return page + 1; };
            spec.pictureDialog = KeyPageSpec::PictureDialog::Pexa;
            // The UPB command types are withheld from type 9010 below version 1.99 and offered on
            // everything else.
            spec.upb = [](const DeviceState &d) { return !(d.type == 9010 && d.version < 1.99f); };
            return spec;
        }(),
        parent)
{
}

LightTemplate1::LightTemplate1(QWidget *parent)
    : KeyPage(
        [] {
            KeyPageSpec spec = lightPage("LightTemplate1", 4, 3);
            // pictureGroup stays null, so the dialog's group still follows the selector.
            spec.picturePage = [](int) { return 1; };
            spec.pictureDialog = KeyPageSpec::PictureDialog::Orvel;
            return spec;
        }(),
        parent)
{
}

LightTemplate2::LightTemplate2(QWidget *parent)
    : KeyPage(lightPage("LightTemplate2", 1, 8), parent)
{
}

LightTemplate3::LightTemplate3(QWidget *parent)
    : KeyPage(lightPage("LightTemplate3", 1, 3), parent)
{
}

LightTemplate4::LightTemplate4(QWidget *parent)
    : KeyPage(lightPage("LightTemplate4", 1, 4), parent)
{
}

LightTemplate5::LightTemplate5(QWidget *parent)
    : KeyPage(lightPage("LightTemplate5", 1, 12), parent)
{
}

LightTemplate6::LightTemplate6(QWidget *parent)
    : KeyPage(lightPage("LightTemplate6", 2, 4), parent)
{
}
