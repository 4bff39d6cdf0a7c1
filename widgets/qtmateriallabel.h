#pragma once

#include <QColor>
#include <QLabel>
#include <memory>

class QtMaterialLabelPrivate;

// A label in the theme's font and text colour that can also act as a button:
// a left press and release inside it, without leaving it in between, emits
// signalsPressed(). Every press shows a ripple; presses still reach the
// parent.
class QtMaterialLabel : public QLabel
{
    Q_OBJECT

public:
    explicit QtMaterialLabel(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    explicit QtMaterialLabel(const QString &text, QWidget *parent = nullptr,
                             Qt::WindowFlags f = Qt::WindowFlags());
    QtMaterialLabel(const QString &text, int fontSize, QWidget *parent = nullptr);
    ~QtMaterialLabel() override;

    // A number into the theme's font table.
    int fontSize() const;
    void setFontSize(int size);

    bool useThemeColors() const;
    void setUseThemeColors(bool value);

    // The set colour, else the theme's colour 10.
    QColor textColor() const;
    void setTextColor(const QColor &color);

    // Replaces the palette by a default one with this window colour.
    void setBackgroundColor(const QColor &color);

signals:
    void signalsPressed();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void init();
    void updatePalette();
    void updateFont();
    void updateOverlayGeometry();

    std::unique_ptr<QtMaterialLabelPrivate> d;
    bool pressed = false;
};
