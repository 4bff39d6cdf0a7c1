#include "sequenceoperations.h"

#include <QVector>

QString SequenceOps::stepTimeText(int tenths)
{
    // A time past 60 minutes is shown as read: untouched, it goes back so.
    return QStringLiteral("%1:%2:%3").arg(tenths / 600).arg(tenths % 600 / 10).arg(tenths % 10);
}

bool SequenceOps::usedSlots(const QByteArray &content, QVector<int> &used)
{
    used.clear();
    if (content.isEmpty())
        return false;
    const int count = uchar(content.at(0));
    const QByteArray bitmap = content.mid(1);
    if (bitmap.size() < (count + 7) / 8)
        return false;
    for (int k = 1; k <= count; ++k) {
        if (uchar(bitmap.at((k - 1) / 8)) & (1 << ((k - 1) % 8)))
            used.append(k);
    }
    return true;
}
