#pragma once

#include "mydialog.h"

// The product name and version, the maker's details and the note on the GUI
// library's licence, whose full text it can show.
class AboutDlg : public MyDialog
{
    Q_OBJECT

public:
    static constexpr float softwareVersion = 11.05f;

    explicit AboutDlg(QWidget *parent = nullptr);

    // The licence text shown, or the not-found message.
    static QString licenseText();

public slots:
    void showLicenseText();
};
