/*
 * Builds the planted delay page with a slider beside its steps editor, and the conformance row
 * describing it. A shown record moves the slider to 200 minus the steps byte, and a slider change
 * marked as the user's goes back to the editor as 200 minus the position. The variants differ in
 * whether a user action that leaves the position unchanged is passed on too.
 */
#include "plantedfalling.h"

#include "delaypage.h"
#include "fieldeditor.h"
#include "threadwidgets.h"
#include "usermark.h"

#include <QGridLayout>

namespace PlantedFalling {

namespace {

const int top = 200;

class FallingPage : public PlantedDelay::ColumnPage
{
public:
    explicit FallingPage(Fault fault)
        : ColumnPage(pageName(fault))
    {
        delay = &addBlock(PlantedDelay::delayBlock());
        FieldEditor *steps = delay->editor(1);
        auto *slider = new ThreadSlider(delay->group());
        slider->setOrientation(Qt::Horizontal);
        slider->QSlider::setRange(0, 100);
        slider->setFocusPolicy(Qt::StrongFocus);
        delay->grid()->addWidget(slider, 9, 0, 1, 2);
        UserMark::watch(slider);
        const auto moved = [steps, slider] {
            // Showing a record moves the slider as well: without the mark, steps 50, shown at
            // position 100, would come back to the editor as 100.
            if (UserMark::isMarked(slider))
                steps->setForUser(top - slider->value());
        };
        connect(slider, &QAbstractSlider::valueChanged, slider, moved);
        if (fault == Fault::None)
            UserMark::afterAction(slider, slider, moved);
        delay->onShown([slider](const QByteArray &record) {
            // Steps 150 give position 50; steps 50 give 150, held to 100; steps 250 give -50, held
            // to 0.
            const int position = qBound(0, top - uchar(record.at(1)), 100);
            QMetaObject::invokeMethod(slider, [slider, position] { slider->QSlider::setValue(position); },
                                      Qt::QueuedConnection);
        });
        column->addStretch(1);
    }

private:
    Block *delay = nullptr;
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedFallingSound");
    case Fault::EndKeyKeepsRead: return QStringLiteral("PlantedFallingEndKeyKeepsRead");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::EndKeyKeepsRead};
}

Conformance::Row row(Fault fault)
{
    using namespace Conformance;
    Row out = PlantedDelay::delayRow(pageName(fault), [fault] { return new FallingPage(fault); });
    out.reads.first().showing({numberAt(0), fallingAt(1)});
    return out;
}

} // namespace PlantedFalling
