#include "fieldwidth.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>

namespace {

// Lives on the field and sets its width again whenever what it depends on changes.
class FieldFitter : public QObject
{
public:
    explicit FieldFitter(QLineEdit *field)
        : QObject(field)
        , field(field)
    {
        setObjectName(name());
        field->installEventFilter(this);
    }

    static QString name() { return QStringLiteral("fieldFitter"); }

    void apply()
    {
        const int width = qMax(floor, widthForTexts(field, texts));
        if (fit == FieldFit::Fixed)
            field->setFixedWidth(width);
        else
            field->setMinimumWidth(width);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == field
            && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
                || event->type() == QEvent::Polish))
            apply();
        return false;
    }

    QLineEdit *field;
    QStringList texts;
    int floor = 0;
    FieldFit fit = FieldFit::Minimum;
};

} // namespace

int widthForTexts(const QLineEdit *field, const QStringList &texts)
{
    const QFontMetrics metrics = field->fontMetrics();
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, metrics.horizontalAdvance(text));
    // The line edit's size hint is 17 "x" wide plus its frame and margins:
    // what it adds to the text is the hint less those 17 characters.
    const int chrome = field->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    // One pixel the line edit rounds up by, and the cursor after the text.
    const int cursor = field->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, field);
    return widest + chrome + 1 + cursor;
}

void fitFieldToTexts(QLineEdit *field, const QStringList &texts, int floor, FieldFit fit)
{
    // Found by name: without a meta-object of its own, a cast by type would take any child.
    auto *fitter = dynamic_cast<FieldFitter *>(
        field->findChild<QObject *>(FieldFitter::name(), Qt::FindDirectChildrenOnly));
    if (!fitter)
        fitter = new FieldFitter(field);
    fitter->texts = texts;
    fitter->floor = floor;
    fitter->fit = fit;
    fitter->apply();
}
