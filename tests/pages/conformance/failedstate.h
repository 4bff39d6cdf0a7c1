#pragma once

#include "conformancerow.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class MyDialog;
class QWidget;

namespace Conformance {

class HarnessDevice;

// A failed keyed read judged by each editor's own state, not by what the
// group shows at rest or under another key (conformancefailedstate.cpp).
namespace FailedState {

// What each editor of a page holds (a tick, a choice, a number, a text),
// by its place from the page: its class and place among its siblings of
// that class at each level, so that the same editor of another page of the
// class is found. Each cell of a table widget shown is reported too, by the
// table's place and its row and column (cellPlace). Editors over a table's
// cells, of besides and in them (the page's selectors) are left out, and so
// are those not shown.
QMap<QString, QString> editorsOf(QWidget *page, const QSet<QWidget *> &besides);

// An editor's place, as editorsOf names it; the editor at a place (null:
// none there). A cell's place names its table.
QString placeOf(const QWidget *widget, const QWidget *page);
QWidget *editorAt(QWidget *page, const QString &place);
bool isCell(const QString &place);

// The places whose editor holds another value in after than in before:
// the editors a key's record fills. A cell holding text in after that
// before had no row or column for is filled too (a list longer under it).
QStringList filledByKey(const QMap<QString, QString> &before, const QMap<QString, QString> &after);

// The places whose editor holds the same in after as in before: no pattern
// told the two keys apart there.
QStringList alikeByKey(const QMap<QString, QString> &before, const QMap<QString, QString> &after);

// Of the editors at places, each shown on page that still holds something
// and takes input: a ticked radio or box that is enabled, a combo with a
// choice that is enabled, an enabled spin box or slider, an enabled text
// that is not empty, a cell holding text or a tick in an enabled table.
// judged: how many of them stand on the page (cellsJudged: of them, cells).
QStringList notEmptied(QWidget *page, const QStringList &places, const QSet<QWidget *> &besides, int *judged,
                       int *cellsJudged = nullptr);

// Of the editors at places, each still holding a value and taking input
// that is not what unread (the page never read) holds there. judged: how
// many were compared.
QStringList notAsUnread(QWidget *page, const QStringList &places, const QMap<QString, QString> &unread,
                        const QSet<QWidget *> &besides, int *judged);

// Of the editors at places, each radio shown ticked, enabled or not, where
// unread (the page never read) holds it clear: a mode of another device or
// key still shown. judged: how many radios were compared.
QStringList radiosNotAsUnread(QWidget *page, const QStringList &places, const QMap<QString, QString> &unread,
                              const QSet<QWidget *> &besides, int *judged);

// Every radio shown by its place and state, the page's selectors' too but
// picked (the one the user picks, or a widget holding it).
QMap<QString, QString> radiosOf(QWidget *page, const QWidget *picked);

// Of the radios ticked under first or other (two devices or keys read
// well), each now ticked, enabled or not, where unread holds it clear: a
// choice read before still shown. judged: how many were compared.
QStringList radiosLeftTicked(QWidget *page, const QWidget *picked, const QMap<QString, QString> &first,
                             const QMap<QString, QString> &other, const QMap<QString, QString> &unread, int *judged);

// Of the editors at places, each shown that takes input (enabled, not read
// only, with more than one value to take): over a read that failed, none
// may. Cells are left to notEmptied.
QStringList takingInput(QWidget *page, const QStringList &places, const QSet<QWidget *> &besides);

// What page's editors hold once emptied by a read that stopped at the
// frame, before any of its own reads: the page as never read. The device
// answers whole again afterwards; the page is to be read anew.
QMap<QString, QString> unreadStates(HarnessDevice &device, MyDialog *page, const QSet<QWidget *> &besides);

// The two keys of a keyed block told apart in every choice and tick: the
// first key's records (the row's reads of the groups a pick reads) hold
// each declared choice at its other item and each tick ticked, the picked
// key's records (the row's pick reads) hold each at rest. Set over the
// device's records until its next reset.
void keysApart(HarnessDevice &device, const Row &row);

// The declared choice and tick fields of read's record, by place among its
// fields.
QVector<int> choiceFields(const Row &row, int read);

// Every declared choice and tick of the row's reads at rest but field of
// read, at its other item (in each item of a list): a record each choice
// of which comes alone. Set over the device's records until its next reset.
void choiceAlone(HarnessDevice &device, const Row &row, int read, int field);

} // namespace FailedState

} // namespace Conformance
