/*
 * Declares the block for a dimmer's power-return setting and ties its level editor to the mode
 * radios. The caller adds the declared block to a page first and then passes the added one to
 * attach, which looks up its widgets.
 */
#include "blackoutblock.h"

#include "busoperation.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace BlackOut {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("BlackOut", text);
}

// The replies echo the sub-command, then the status.
const BusOperation readBlackOut{QStringLiteral("Get Black Out Setting"), 0x2024, QByteArray(1, 0x00), 1, 0};
const BusOperation writeBlackOut{QStringLiteral("Save Black Out Setting"), 0x2024, QByteArray(1, 0x01), 1, 0};

constexpr int sameValue = 1;
constexpr int specifiedValue = 2;
const Field mode = Field::u8(0);

// Follows the order of the field calls in declaration, and must change with them.
enum Index { Mode, Level };

} // namespace

Block declaration(int saveJob)
{
    Block block(tr("Black Out Setting"), readBlackOut, writeBlackOut, saveJob);
    // Any mode but the specified value is the value before the power went off.
    block.field(QString(), Field(mode)
                               .choices({{sameValue, tr("Resume The Same Value As Before Power Off")},
                                         {specifiedValue, tr("Resume The Specified Value")}})
                               .shownAs(EditorKind::Radio))
        .field(tr("Specified Value:"), Field::u8(1).range(0, 100))
        .caption(1, 2, QStringLiteral("(0~100)"));
    return block;
}

void attach(Block &added)
{
    auto *level = added.widgetAs<QLineEdit>(Level);
    const QList<QRadioButton *> modes = added.widget(Mode)->findChildren<QRadioButton *>();
    // The second radio, as declaration lists the specified value second.
    QRadioButton *specified = modes.value(1);
    // Disabled first because toggled is emitted only on a change: until the radio is first
    // checked, nothing else would set the editor's state.
    level->setEnabled(false);
    QObject::connect(specified, &QRadioButton::toggled, level, &QLineEdit::setEnabled);
}

} // namespace BlackOut
