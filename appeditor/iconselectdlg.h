#pragma once

#include "projectdialog.h"

class QtMaterialGroupBox;

// "Icon Select": every picture of one icon family as a tile; pressing one
// chooses it and closes the picker.
class IconSelectDlg : public ProjectDialog
{
    Q_OBJECT

public:
    explicit IconSelectDlg(QWidget *parent = nullptr);

    int kind = 0;
    QString selectedIconName;

    void loadIcons();
    // The icon names of a family, in order, with their tile kind and size.
    static QStringList iconNames(int kind, int *tileKind = nullptr, QSize *tileSize = nullptr);

public slots:
    void slotsIconEdit(QString iconName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QtMaterialGroupBox *panel;
};
