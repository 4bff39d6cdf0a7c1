#pragma once

#include <QColor>
#include <QPushButton>

class QtMaterialRippleOverlay;

namespace Material {

enum ButtonType {
    FlatButton = 0,      // text and icon only
    OutlinedButton = 1,  // a frame in the role colour
    ContainedButton = 2, // filled with the role colour
    CheckableButton = 3  // flat, stays down while checked
};

enum ButtonRole {
    DefaultRole = 0,
    PrimaryRole = 1,
    SecondaryRole = 2
};

} // namespace Material

// The kit's push button. A preset number 0 to 11 picks its look: the number
// divided by 3 is the button type, the remainder the colour role (so 7 is a
// filled primary button, 5 an outlined secondary one).
class QtMaterialFlatButton : public QPushButton
{
    Q_OBJECT

public:
    explicit QtMaterialFlatButton(QWidget *parent = nullptr);
    explicit QtMaterialFlatButton(const QString &text, QWidget *parent = nullptr);
    QtMaterialFlatButton(const QString &text, int preset, QWidget *parent = nullptr);

    // A number outside 0 to 11 gives preset 0.
    void applyPreset(int preset);

    Material::ButtonType buttonType() const { return type; }
    void setButtonType(Material::ButtonType value);
    Material::ButtonRole role() const { return buttonRole; }
    void setRole(Material::ButtonRole value);

    bool useThemeColors() const { return themeColors; }
    void setUseThemeColors(bool value);
    // Text and icon colour: the set one, else by type and role from the theme.
    QColor foregroundColor() const;
    void setForegroundColor(const QColor &color);
    // Fill of contained buttons, frame of outlined ones.
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

    qreal cornerRadius() const { return radius; }
    void setCornerRadius(qreal value);

    // A number into the theme's font table.
    int fontSize() const { return fontNumber; }
    void setFontSize(int size);

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void init();
    QColor roleColor() const;

    Material::ButtonType type = Material::FlatButton;
    Material::ButtonRole buttonRole = Material::DefaultRole;
    bool themeColors = true;
    QColor foreground;
    QColor background;
    qreal radius = 3;
    int fontNumber = 10;
    QtMaterialRippleOverlay *ripples = nullptr;
};
