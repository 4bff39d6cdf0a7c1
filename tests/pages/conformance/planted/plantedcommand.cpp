#include "plantedcommand.h"

#include "easycommandctrl.h"
#include "mydialog.h"
#include "rows_handed.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

namespace PlantedCommand {

namespace {

// On every key in a command control's track field: the field's limit in
// place of a number past it, as if the key were the user's edit.
class AnyKeyTouches : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (event->type() != QEvent::KeyPress || !edit)
            return QObject::eventFilter(watched, event);
        for (QWidget *up = edit->parentWidget(); up; up = up->parentWidget()) {
            auto *control = qobject_cast<EasyCommandCtrl *>(up);
            if (!control)
                continue;
            if (control->lineEditAudioPrm3 == edit && edit->text().toInt() > 255)
                edit->setText(QStringLiteral("255"));
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QString pageName(Fault fault)
{
    switch (fault) {
    case Fault::None: return QStringLiteral("PlantedCommandSound");
    case Fault::AnyKeyTakesTrackIntoReach: return QStringLiteral("PlantedCommandAnyKeyTouches");
    }
    return QString();
}

QVector<Fault> faults()
{
    return {Fault::None, Fault::AnyKeyTakesTrackIntoReach};
}

Conformance::Row row(Fault fault)
{
    Conformance::Row out;
    for (const Conformance::Row &one : Conformance::handedRows()) {
        if (one.pageClass == QLatin1String("EditSensorFunctionDlg"))
            out = one;
    }
    out.pageClass = pageName(fault);
    const auto make = out.make;
    out.make = [make, fault]() -> MyDialog * {
        MyDialog *page = make();
        // The dialog comes later, from its page: watched wherever it opens.
        if (page && fault == Fault::AnyKeyTakesTrackIntoReach)
            qApp->installEventFilter(new AnyKeyTouches(page));
        return page;
    };
    return out;
}

} // namespace PlantedCommand
