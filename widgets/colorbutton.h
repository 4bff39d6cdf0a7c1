#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose face shows a colour. The colour lives only in the
// style sheet; setColor may be called from a job, the sheet is set in the
// button's own thread.
class ColorButton : public QPushButton
{
    Q_OBJECT

public:
    ColorButton();

    void setColor(const QColor &color);

signals:
    void signalStyleSheet(QString style);

public slots:
    void slotStyleSheet(QString style);
};
