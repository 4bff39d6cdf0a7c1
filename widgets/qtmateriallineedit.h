#pragma once

#include <QLineEdit>

// The project editor's dark text field, in a theme font.
class QtMaterialLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit QtMaterialLineEdit(QWidget *parent = nullptr);
    explicit QtMaterialLineEdit(const QString &text, QWidget *parent = nullptr);

    // A number into the theme's font table.
    int fontSize() const { return size; }
    void setFontSize(int fontSize);

private:
    void init();

    int size = 8;
};
