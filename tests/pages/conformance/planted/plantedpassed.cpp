/*
 * Builds one delay page in a sound and a faulty form, and the conformance row that creates either.
 * Both forms declare the same block; the faulty one adds a key filter to the minutes box.
 */
#include "plantedpassed.h"

#include "delaypage.h"
#include "fieldeditor.h"
#include "usermark.h"

#include <QEvent>
#include <QLineEdit>
#include <QSpinBox>

namespace PlantedPassed {

namespace {

// Takes any key on the box as the user's touch: the box's own reach back
// and its number the user's.
class EveryKeyTouches : public QObject
{
public:
    EveryKeyTouches(QSpinBox *spin)
        : QObject(spin)
        , spin(spin)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Runs before the box handles the key, whichever key it is, cursor keys included. A box
        // reaching to 127 and showing 127 is cut to 100; with the maximum then at 100, later keys
        // pass untouched unless the range is widened again.
        if (event->type() == QEvent::KeyPress && spin->maximum() > 100) {
            spin->setRange(0, 100);
            UserMark::markFor(spin);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QSpinBox *spin;
};

class PassedPage : public PlantedDelay::ColumnPage
{
public:
    explicit PassedPage(Fault fault)
        : ColumnPage(pageName(fault))
    {
        Block delayBlock(QStringLiteral("Delay"),
                         {BusOperation::Reads, QStringLiteral("Get Delay"), PlantedDelay::getDelay},
                         {BusOperation::Writes, QStringLiteral("Save Delay"), PlantedDelay::saveDelay, {}, 0, 0}, 5);
        delayBlock.field(QStringLiteral("Delay (min):"), Field::u8(0).range(0, 100).shownAs(EditorKind::Spin))
            .field(QStringLiteral("Steps:"), Field::u8(1));
        Block &delay = addBlock(delayBlock);
        if (fault == Fault::CursorKeyTouches) {
            auto *spin = qobject_cast<QSpinBox *>(delay.editor(0)->widget());
            auto *filter = new EveryKeyTouches(spin);
            spin->installEventFilter(filter);
            // The filter acts on the box it was built with, not on the watched object, so a key
            // sent to the inner text editor counts too.
            if (QLineEdit *text = spin->findChild<QLineEdit *>())
                text->installEventFilter(filter);
        }
        column->addStretch(1);
    }
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedPassedSound");
    case Fault::CursorKeyTouches: return QStringLiteral("PlantedPassedCursorKeyTouches");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::CursorKeyTouches};
}

Conformance::Row row(Fault fault)
{
    // The fault is captured by value, since the factory can run after this call has returned.
    return PlantedDelay::delayRow(pageName(fault), [fault] { return new PassedPage(fault); });
}

} // namespace PlantedPassed
