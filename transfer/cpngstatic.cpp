#include "cpngstatic.h"

#include <QImage>
#include <QPainter>

CPNGStatic::CPNGStatic(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CPNGStatic::SetImagePath(const QString &imagePath)
{
    path = imagePath;
    update();
}

void CPNGStatic::paintEvent(QPaintEvent *)
{
    if (path.isEmpty())
        return;
    const QImage picture(path);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), picture);
}
