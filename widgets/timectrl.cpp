#include "timectrl.h"

#include "textnumbers.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace {

QSpinBox *makeField(QWidget *owner, int height, int min, int max)
{
    auto *field = new QSpinBox(owner);
    field->setRange(min, max);
    field->setValue(0);
    field->setMinimumHeight(height);
    return field;
}

QLineEdit *makeSeparator(QWidget *owner, int height, const QString &text)
{
    auto *separator = new QLineEdit(text, owner);
    separator->setReadOnly(true);
    separator->setMinimumWidth(20);
    separator->setMinimumHeight(height);
    separator->setAlignment(Qt::AlignCenter);
    return separator;
}

QHBoxLayout *makeLayout(QWidget *owner)
{
    auto *layout = new QHBoxLayout(owner);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The separators are matched literally, never read as a format.
void readFields(const QString &text, const QStringList &literals, QSpinBox *const *fields, int count)
{
    int values[3] = {0, 0, 0};
    TextNumbers::scanIntegers(text, literals, values, count);
    for (int i = 0; i < count; ++i)
        fields[i]->setValue(values[i]);
}

} // namespace

TimeCtrl::TimeCtrl(int height) : QWidget(nullptr)
{
    for (int i = 0; i < fieldCount; ++i)
        fields[i] = makeField(this, height, initialRange[i][0], initialRange[i][1]);
    separator = makeSeparator(this, height, tr(":"));

    QHBoxLayout *layout = makeLayout(this);
    layout->addWidget(fields[0], 4);
    layout->addWidget(separator, 2);
    layout->addWidget(fields[1], 4);

    for (QSpinBox *field : fields)
        connect(field, QOverload<int>::of(&QSpinBox::valueChanged), this, &TimeCtrl::valueChanged);
}

TimeCtrl::~TimeCtrl() = default;

void TimeCtrl::setFieldRange(int field, int min, int max)
{
    if (field >= 0 && field < fieldCount)
        fields[field]->setRange(min, max);
}

void TimeCtrl::fieldRange(int field, int &min, int &max) const
{
    if (field < 0 || field >= fieldCount)
        return;
    min = fields[field]->minimum();
    max = fields[field]->maximum();
}

void TimeCtrl::setSeparator(const QString &text)
{
    separator->setText(text);
}

QString TimeCtrl::timeText() const
{
    return QString::number(fields[0]->value()) + separator->text() + QString::number(fields[1]->value());
}

void TimeCtrl::setTimeText(const QString &text)
{
    readFields(text, {QString(), separator->text()}, fields, fieldCount);
}

void TimeCtrl::valueChanged()
{
    emit timeCtrlValueChanged();
}

TimeCtrlEx::TimeCtrlEx(int height) : QWidget(nullptr)
{
    for (int i = 0; i < fieldCount; ++i)
        fields[i] = makeField(this, height, initialRange[i][0], initialRange[i][1]);
    for (QLineEdit *&separator : separators)
        separator = makeSeparator(this, height, tr(":"));

    QHBoxLayout *layout = makeLayout(this);
    layout->addWidget(fields[0], 3);
    layout->addWidget(separators[0], 1);
    layout->addWidget(fields[1], 3);
    layout->addWidget(separators[1], 1);
    layout->addWidget(fields[2], 3);

    for (QSpinBox *field : fields)
        connect(field, QOverload<int>::of(&QSpinBox::valueChanged), this, &TimeCtrlEx::valueChanged);
}

TimeCtrlEx::~TimeCtrlEx() = default;

void TimeCtrlEx::setFieldRange(int field, int min, int max)
{
    if (field >= 0 && field < fieldCount)
        fields[field]->setRange(min, max);
}

void TimeCtrlEx::fieldRange(int field, int &min, int &max) const
{
    if (field < 0 || field >= fieldCount)
        return;
    min = fields[field]->minimum();
    max = fields[field]->maximum();
}

void TimeCtrlEx::setSeparator(const QString &text)
{
    for (QLineEdit *separator : separators)
        separator->setText(text);
}

QString TimeCtrlEx::timeText() const
{
    return QString::number(fields[0]->value()) + separators[0]->text() + QString::number(fields[1]->value())
           + separators[1]->text() + QString::number(fields[2]->value());
}

void TimeCtrlEx::setTimeText(const QString &text)
{
    readFields(text, {QString(), separators[0]->text(), separators[1]->text()}, fields, fieldCount);
}

void TimeCtrlEx::valueChanged()
{
    emit timeCtrlExValueChanged();
}
