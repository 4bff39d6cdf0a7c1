#pragma once

#include <QColor>
#include <QPushButton>

// A push button drawn with a vertical grey gradient in a rounded black
// border, with an orange frame under the pointer and a blue frame and focus
// rectangle while it has the focus without the pointer.
class CClassBTN : public QPushButton
{
    Q_OBJECT

public:
    explicit CClassBTN(const QString &text = QString(), QWidget *parent = nullptr);

    bool isHovered() const { return hovered; }

    // The frame pens: left, right, top, bottom.
    struct FramePens
    {
        QColor left, right, top, bottom;
    };
    static FramePens normalFrame();
    static FramePens focusFrame();
    // Gradient colour k (0 darkest to 63 lightest) of the fill.
    static QColor fillColour(int k, bool hovered, bool pressedLook);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

    // Drawing steps of one paint; right and bottom edges are exclusive.
    virtual void DrawFill(QPainter &painter, const QRect &area);
    virtual void DrawFrame(QPainter &painter, const QRect &area);

private:
    bool hovered = false;
    bool focused = false;
    bool pressedLook = false;
};
