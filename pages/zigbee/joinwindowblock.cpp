#include "joinwindowblock.h"

#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

// The gateway counts its join window itself (and the page does not).
bool gatewayCounts(const GatewayInfo &gateway)
{
    return gateway.deviceType == GatewayInfo::olderType && gateway.hasFirmware(1.04f) && !gateway.hasFirmware(1.06f);
}

} // namespace

JoinWindowBlock::JoinWindowBlock(QWidget *parent)
    : QGroupBox(parent)
    , label(new ThreadLabel(this))
    , button(new QPushButton(tr("Open Join Window"), this))
{
    auto *grid = new QGridLayout(this);
    button->setMinimumWidth(200);
    label->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    grid->addWidget(label, 0, 0);
    grid->addWidget(button, 0, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(1, 1);
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, &JoinWindowBlock::tick);
}

void JoinWindowBlock::addButton(QPushButton *other)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    other->setMinimumWidth(200);
    grid->addWidget(other, 0, 2);
}

QString JoinWindowBlock::shownText() const
{
    return label->text();
}

void JoinWindowBlock::showClosed()
{
    label->setText(QString());
    button->setText(tr("Open Join Window"));
}

void JoinWindowBlock::showOpen(int seconds)
{
    label->setText(QString::number(seconds));
    button->setText(tr("Close Join Window"));
}

void JoinWindowBlock::setOpen(bool isOpen, const GatewayInfo &gateway)
{
    open = isOpen;
    if (gatewayCounts(gateway)) {
        if (open)
            showOpen(openSeconds);
        else
            showClosed();
        return;
    }
    timer.stop();
    if (open) {
        remaining = openSeconds;
        showOpen(remaining);
        timer.start();
    } else {
        remaining = 0;
        showClosed();
    }
}

bool JoinWindowBlock::takeState(int seconds, const GatewayInfo &gateway)
{
    if (gateway.deviceType == GatewayInfo::olderType && !gateway.hasFirmware(1.04f))
        return false;
    if (seconds == 0) {
        setOpen(false, gateway);
        return true;
    }
    open = true;
    showOpen(seconds);
    if (!gatewayCounts(gateway)) {
        remaining = seconds;
        timer.stop();
        timer.start();
    }
    return true;
}

void JoinWindowBlock::pressed()
{
    timer.stop();
    remaining = 0;
    label->setText(QString());
}

void JoinWindowBlock::reset()
{
    timer.stop();
    remaining = 0;
    open = false;
    showClosed();
}

void JoinWindowBlock::tick()
{
    --remaining;
    if (remaining <= 0) {
        timer.stop();
        remaining = 0;
        open = false;
        showClosed();
        return;
    }
    label->setText(QString::number(remaining));
}
