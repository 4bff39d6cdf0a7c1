#pragma once

#include "tabhostpage.h"

// The homepage editor ("Homepage Setting"): nine tabs, each a homepage
// page of room id the entry carries.
class PageSettingHomepage : public TabHostPage
{
    Q_OBJECT

public:
    PageSettingHomepage(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);
};
