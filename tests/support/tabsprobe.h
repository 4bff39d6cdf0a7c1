#pragma once

#include "pagetabswindow.h"

// A window of pages of its own on one device, its tabs added by the test:
// its tab switch ends the window's reads as the real ones do.
class TabsProbe : public PageTabsWindow
{
public:
    TabsProbe(int subnet, int device, int type, const QString &infoText)
        : PageTabsWindow("TabsWindow", nullptr)
    {
        subnetId = subnet;
        deviceId = device;
        deviceType = type;
        info = infoText;
    }
    using PageTabsWindow::pagesAdded;
};
