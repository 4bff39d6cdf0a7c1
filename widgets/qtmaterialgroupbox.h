#pragma once

#include <QColor>
#include <QGroupBox>
#include <memory>

class QtMaterialGroupBoxPrivate;

// A titled content box in the theme's font and text colour.
class QtMaterialGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit QtMaterialGroupBox(QWidget *parent = nullptr);
    explicit QtMaterialGroupBox(const QString &title, QWidget *parent = nullptr);
    QtMaterialGroupBox(const QString &title, int fontSize, QWidget *parent = nullptr);
    ~QtMaterialGroupBox() override;

    // A number into the theme's font table.
    int fontSize() const;
    void setFontSize(int size);

    bool useThemeColors() const;
    void setUseThemeColors(bool value);

    // The set colour, else the theme's colour 10.
    QColor textColor() const;
    void setTextColor(const QColor &color);

protected:
    bool event(QEvent *event) override;

private:
    void updatePalette();
    void updateFont();

    std::unique_ptr<QtMaterialGroupBoxPrivate> d;
};
