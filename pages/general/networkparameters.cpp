/*
 * Declares a block of address, port and MAC editors over one byte record, with two optional DMX
 * cells. block only describes the cells, so finish must run after the page has added them and
 * their widgets exist.
 */
#include "networkparameters.h"

#include "allowemptyvalidators.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace NetworkParameters {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("NetworkParameters", text);
}

// These follow the order in which block adds its cells, captions not counted: the MAC takes 3 to
// 8, so the DMX cells are 9 and 10. Reordering the cells means changing this too.
enum Index { Ip, Port, Route, FirstMac, DmxValue = FirstMac + 6, DmxPort };

} // namespace

Block block(bool withDmx, int saveJob)
{
    Block declared(tr("Network Parameters"), read, write, saveJob);
    declared.caption(0, 0, tr("IP Address:"))
        .cell(0, 1, Field::ipv4(0).shownAs(EditorKind::LineEdit))
        .caption(0, 2, tr("Port:"))
        .cell(0, 3, Field::u16be(14).shownAs(EditorKind::LineEdit))
        .caption(1, 0, tr("Route IP Address:"))
        .cell(1, 1, Field::ipv4(4).shownAs(EditorKind::LineEdit))
        .caption(2, 0, tr("IP MAC:"));
    for (int i = 0; i < 6; ++i)
        declared.cell(2, 1 + i, Field::u8(8 + i).shownAs(EditorKind::LineEdit));
    if (withDmx) {
        declared.caption(3, 0, tr("DMX:"))
            .cell(3, 1, Field::u8(16).shownAs(EditorKind::LineEdit))
            .caption(3, 2, tr("DMX Port:"))
            .cell(3, 3, Field::u16be(17).shownAs(EditorKind::LineEdit));
    }
    // The length ends with the last two-byte field: 14 plus 2, or 17 plus 2.
    declared.length(withDmx ? 19 : 16);
    return declared;
}

void finish(Block &added)
{
    for (int index : {int(Ip), int(Route)}) {
        if (auto *edit = added.widgetAs<QLineEdit>(index))
            edit->setValidator(new AddressValidator(edit));
    }
    for (int index : {int(Port), int(FirstMac), FirstMac + 1, FirstMac + 2}) {
        if (QWidget *shown = added.widget(index))
            shown->setEnabled(false);
    }
}

} // namespace NetworkParameters
