#pragma once

#include <QComboBox>

// The project editor's dark drop-down list. It starts editable (with a plain
// line edit of its own); pages that only pick call setEditable(false).
class QtMaterialComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit QtMaterialComboBox(QWidget *parent = nullptr);

    // A number into the theme's font table; sets the box's own font only.
    int fontSize() const { return size; }
    void setFontSize(int fontSize);

private:
    int size = 8;
};
