#pragma once

#include "mydialog.h"

class QListWidget;

// Picks a key icon from the pictures built into the program: the general
// gallery or that of one panel family. No device, no job.
class EditGalleryDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit EditGalleryDlg(QWidget *parent = nullptr);

    bool panelIcons = false;   // false the general gallery, true the panel family's
    QString pictureName;       // the current file name; the chosen one after Save

    static QString generalFolder() { return QStringLiteral(":/myImages/gif/icon_collect/"); }
    static QString panelFolder() { return QStringLiteral(":/myImages/gif/orvel_collect/"); }
    QString folder() const { return panelIcons ? panelFolder() : generalFolder(); }

    void loadPictures();
    QListWidget *pictureList() const { return pictures; }

public slots:
    void pushButtonOk_clicked();

private:
    QListWidget *pictures;
};
