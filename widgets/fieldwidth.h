#pragma once

#include <QStringList>

class QLineEdit;

// The least width at which field shows each of texts whole, without
// scrolling it, in the field's own font and style.
int widthForTexts(const QLineEdit *field, const QStringList &texts);

enum class FieldFit { Minimum, Fixed };

// Keeps field at least as wide as the widest of texts and floor, so that a
// layout never squeezes it below its text: as its minimum width, or as its
// fixed width. The width follows later changes of the field's font or style
// (a table's font, say); a second call replaces the texts and floor.
void fitFieldToTexts(QLineEdit *field, const QStringList &texts, int floor = 0, FieldFit fit = FieldFit::Minimum);
