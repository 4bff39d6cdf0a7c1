#include "sequenceoperations.h"

#include <QVector>

QString SequenceOps::stepTimeText(int tenths)
{
    const int t = qMin(tenths, maxStepTenths);
    return QStringLiteral("%1:%2:%3").arg(t / 600).arg(t % 600 / 10).arg(t % 10);
}

QVector<int> SequenceOps::usedSlots(const QByteArray &bitmap, int count)
{
    QVector<int> slotList;
    for (int k = 1; k <= count && (k - 1) / 8 < bitmap.size(); ++k) {
        if (uchar(bitmap.at((k - 1) / 8)) & (1 << ((k - 1) % 8)))
            slotList.append(k);
    }
    return slotList;
}
