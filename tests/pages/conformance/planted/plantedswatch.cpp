/*
 * Builds a delay page whose third record byte is shown by a grey label alone, and the conformance
 * row that describes that page. A read's record reaches the label through the block's shown
 * callback, which queues the painting; a cleared block resets the label the same way. The two
 * variants share all of this and part only over a shade above 100, which one of them also writes
 * on the label as a number.
 */
#include "plantedswatch.h"

#include "delaypage.h"

#include <QLabel>

namespace PlantedSwatch {

namespace {

class SwatchPage : public PlantedDelay::ColumnPage
{
public:
    explicit SwatchPage(Fault fault)
        : ColumnPage(pageName(fault))
    {
        // The minutes in a spin box of 0 to 100 (a widget the keys step);
        // the shade, the third byte, goes back as read.
        Block delayBlock(QStringLiteral("Delay"),
                         {BusOperation::Reads, QStringLiteral("Get Delay"), PlantedDelay::getDelay},
                         {BusOperation::Writes, QStringLiteral("Save Delay"), PlantedDelay::saveDelay, {}, 0, 0}, 5);
        delayBlock.field(QStringLiteral("Delay (min):"), Field::u8(0).range(0, 100).shownAs(EditorKind::Spin))
            .field(QStringLiteral("Steps:"), Field::u8(1))
            .length(3);
        delay = &addBlock(delayBlock);
        swatch = new QLabel(delay->group());
        swatch->setMinimumSize(36, 36);
        swatch->setAutoFillBackground(true);
        delay->grid()->addWidget(swatch, 9, 0, 1, 2);
        const bool says = fault == Fault::None;
        delay->onShown([this, says](const QByteArray &record) {
            const int shade = record.size() > 2 ? uchar(record.at(2)) : 0;
            // Queued, so the label is painted from the event loop after the callback has returned;
            // the shade is copied in because the record is only a reference.
            QMetaObject::invokeMethod(swatch, [this, says, shade] {
                QPalette palette = swatch->palette();
                // Capped before it is scaled: 50 gives grey 127, 100 gives 255 and 150 gives 255
                // too, so colour alone cannot tell 100 from 150.
                const int grey = qMin(shade, 100) * 255 / 100;
                palette.setColor(QPalette::Window, QColor(grey, grey, grey));
                swatch->setPalette(palette);
                swatch->setText(says && shade > 100 ? QString::number(shade) : QString());
            }, Qt::QueuedConnection);
        });
        delay->onCleared([this] {
            QMetaObject::invokeMethod(swatch, [this] {
                // A default palette drops the grey of the last read; painting black instead would
                // look like a shade of 0.
                swatch->setPalette(QPalette());
                swatch->setText(QString());
            }, Qt::QueuedConnection);
        });
        column->addStretch(1);
    }

private:
    Block *delay = nullptr;
    QLabel *swatch = nullptr;
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedSwatchSound");
    case Fault::SwatchSilentPastReach: return QStringLiteral("PlantedSwatchSilentPastReach");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::SwatchSilentPastReach};
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out = PlantedDelay::delayRow(pageName(fault), [fault] { return new SwatchPage(fault); });
    // The shade, shown from 0 to 100 by the swatch alone.
    out.reads.first() = read(PlantedDelay::getDelay, QByteArray(), 3, QStringLiteral("Delay"),
                             QStringLiteral("Failed To Get Delay!"))
                            .showing({numberAt(0), numberAt(1), numberAt(2)})
                            .reachingOnly(2, 0, 100);
    return out;
}

} // namespace PlantedSwatch
