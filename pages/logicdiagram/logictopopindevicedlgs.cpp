#include "logictopopindevicedlgs.h"

#include "choicereach.h"
#include "queryhelpers.h"
#include "spinreach.h"
#include "textcut.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

LogicTopoPinPanel::~LogicTopoPinPanel()
{
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

int LogicTopoPinPanel::number(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

namespace {

using Row = LogicTopoPinDeviceDlg::Row;

const QVector<LogicTopoPinDeviceDlg::Choice> offOn{{QStringLiteral("Off"), 0}, {QStringLiteral("On"), 255}};

Row numberRow(const char *label, int byte)
{
    return Row{Row::NumberField, label, byte};
}

Row valueRow(const char *label, int byte, int cap = 255)
{
    return Row{Row::Value, label, byte, cap};
}

Row offOnRow(const char *label, int byte)
{
    Row row{Row::Choices, label, byte};
    row.choices = offOn;
    return row;
}

} // namespace

LogicTopoPinDeviceDlg::LogicTopoPinDeviceDlg(const QVector<Row> &rows, bool withAddress, QWidget *parent)
    : LogicTopoPinPanel(parent)
{
    QVector<Row> all;
    if (withAddress)
        all << valueRow("Subnet ID:", 0) << valueRow("Device ID:", 1);
    all << rows;
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    for (int r = 0; r < all.size(); ++r) {
        Placed placed;
        placed.row = all.at(r);
        grid->addWidget(new QLabel(tr(placed.row.label), this), r, 0);
        switch (placed.row.kind) {
        case Row::Choices: {
            placed.combo = new QComboBox(this);
            placed.combo->setEditable(false);
            if (placed.row.policy) {
                QStringList items;
                queryStringList(QStringLiteral("select item from tbl_comp2_item where policy=? order by [index]"),
                                QStringLiteral("item"), items, {placed.row.policy});
                placed.combo->addItems(items);
            } else {
                for (const Choice &choice : qAsConst(placed.row.choices))
                    placed.combo->addItem(tr(qPrintable(choice.text)));
            }
            grid->addWidget(placed.combo, r, 1);
            break;
        }
        case Row::Comment:
            placed.edit = new QLineEdit(this);
            // The pin's comment holds 20 bytes of UTF-8.
            TextCut::capUtf8Bytes(placed.edit, 20);
            grid->addWidget(placed.edit, r, 1);
            break;
        case Row::Pair:
            placed.second = new QLineEdit(this);
            Q_FALLTHROUGH();
        default:
            placed.edit = new QLineEdit(this);
            for (QLineEdit *edit : {placed.edit, placed.second}) {
                if (!edit)
                    continue;
                connect(edit, &QLineEdit::textChanged, this, &LogicTopoPinDeviceDlg::textChanged);
                connect(edit, &QLineEdit::editingFinished, this, &LogicTopoPinDeviceDlg::editingFinished);
            }
            grid->addWidget(placed.edit, r, 1);
            if (placed.second)
                grid->addWidget(placed.second, r, 2);
        }
        fields << placed;
    }
    grid->setColumnStretch(withAddress && rows.size() && rows.first().kind == Row::Pair ? 3 : 2, 1);
    grid->setRowStretch(all.size(), 1);
}

quint8 &LogicTopoPinDeviceDlg::byteOf(LogicTopoPin &pin, int byte)
{
    return byte == 0 ? pin.source : pin.parameter[byte - 1];
}

const LogicTopoPinDeviceDlg::Placed *LogicTopoPinDeviceDlg::fieldOf(const QObject *edit) const
{
    for (const Placed &placed : fields) {
        if (placed.edit == edit || placed.second == edit)
            return &placed;
    }
    return nullptr;
}

void LogicTopoPinDeviceDlg::setPinParameters(const LogicTopoPin &stored, const QString &comment)
{
    LogicTopoPin pin = stored;
    for (const Placed &placed : qAsConst(fields)) {
        const int value = byteOf(pin, placed.row.byte);
        switch (placed.row.kind) {
        case Row::Comment:
            placed.edit->setText(comment);
            break;
        case Row::Choices: {
            // A code no item names is said as read and goes as read.
            int index = -1;
            if (placed.row.policy) {
                if (queryExists(QStringLiteral("select 1 from tbl_comp2_item where policy=? and value=?"),
                                {placed.row.policy, value}))
                    index = queryInt(QStringLiteral("select [index] from tbl_comp2_item where policy=? and value=?"),
                                     QStringLiteral("index"), {placed.row.policy, value});
            } else {
                for (int i = 0; i < placed.row.choices.size(); ++i) {
                    if (placed.row.choices.at(i).value == value)
                        index = i;
                }
            }
            ChoiceReach::showRead(placed.combo, index, QString::number(value));
            break;
        }
        case Row::Pair:
            placed.second->setText(QString::number(byteOf(pin, placed.row.byte + 1)));
            Q_FALLTHROUGH();
        default:
            // A number past the row's cap is shown and goes as read until
            // the user edits it.
            SpinReach::showRead(placed.edit, QString::number(value));
        }
    }
}

void LogicTopoPinDeviceDlg::getPinParameters(LogicTopoPin &pin, QString &comment) const
{
    for (const Placed &placed : fields) {
        quint8 &value = byteOf(pin, placed.row.byte);
        switch (placed.row.kind) {
        case Row::Comment:
            comment = placed.edit->text();
            break;
        case Row::Choices:
            if (ChoiceReach::saysAsRead(placed.combo))
                break;
            if (placed.row.policy)
                value = quint8(queryInt(QStringLiteral("select value from tbl_comp2_item where policy=? and item=?"),
                                        QStringLiteral("value"), {placed.row.policy, placed.combo->currentText()}));
            else
                value = quint8(placed.row.choices.value(placed.combo->currentIndex()).value);
            break;
        case Row::Pair:
            byteOf(pin, placed.row.byte + 1) = quint8(number(placed.second->text()));
            Q_FALLTHROUGH();
        default:
            value = quint8(number(placed.edit->text()));
        }
    }
}

void LogicTopoPinDeviceDlg::textChanged(const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    const Placed *placed = fieldOf(edit);
    bool isNumber = false;
    const int value = text.trimmed().toInt(&isNumber);
    if (placed && isNumber && value > placed->row.cap && !SpinReach::showsRead(edit))
        edit->setText(QString::number(placed->row.cap));
}

void LogicTopoPinDeviceDlg::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    const Placed *placed = fieldOf(edit);
    if (!placed)
        return;
    if (placed->row.kind == Row::NumberField) {
        if (number(edit->text()) <= 0)
            edit->setText(QStringLiteral("1"));
    } else if (edit->text().isEmpty()) {
        edit->setText(QStringLiteral("0"));
    }
}

LogicTopoPinExteriorDlg::LogicTopoPinExteriorDlg(QWidget *parent)
    : LogicTopoPinDeviceDlg({numberRow("Control NO:", 2), Row{Row::Pair, "Control Value:", 3}}, true, parent)
{
}

LogicTopoPinSceneDlg::LogicTopoPinSceneDlg(QWidget *parent)
    : LogicTopoPinDeviceDlg({numberRow("Area NO:", 2), valueRow("Scene NO:", 3, 99)}, true, parent)
{
}

LogicTopoPinSequenceDlg::LogicTopoPinSequenceDlg(QWidget *parent)
    : LogicTopoPinDeviceDlg({numberRow("Area NO:", 2), valueRow("Sequence NO:", 3, 99)}, true, parent)
{
}

LogicTopoPinUniversalDlg::LogicTopoPinUniversalDlg(QWidget *parent)
    : LogicTopoPinDeviceDlg({numberRow("Universal Switch NO:", 2), offOnRow("Switch Status:", 3)}, true, parent)
{
}

LogicTopoPinChannelDlg::LogicTopoPinChannelDlg(QWidget *parent)
    : LogicTopoPinDeviceDlg({numberRow("Channel NO:", 2), offOnRow("Channel Status:", 3)}, true, parent)
{
}

LogicTopoPinCurtainDlg::LogicTopoPinCurtainDlg(QWidget *parent)
    : LogicTopoPinDeviceDlg({numberRow("Curtain NO:", 2),
                             Row{Row::Choices, "Curtain Status:", 3, 255,
                                 {{QStringLiteral("Stop"), 0}, {QStringLiteral("On"), 1}, {QStringLiteral("Off"), 2}}}},
                            true, parent)
{
}

LogicTopoPinSecurityDlg::LogicTopoPinSecurityDlg(QWidget *parent)
    : LogicTopoPinDeviceDlg({numberRow("Area NO:", 2), Row{Row::Choices, "Type:", 3, 255, {}, 7}}, true, parent)
{
}

QLineEdit *LogicTopoPinDeviceDlg::commentEditor() const
{
    for (const Placed &placed : fields) {
        if (placed.row.kind == Row::Comment)
            return placed.edit;
    }
    return nullptr;
}

LogicTopoPinLogicDlg::LogicTopoPinLogicDlg(QWidget *parent)
    : LogicTopoPinDeviceDlg({numberRow("Logic Switch NO:", 2), offOnRow("Logic Switch Status:", 3),
                             Row{Row::Comment, "Comment:", 0}},
                            false, parent)
{
}
