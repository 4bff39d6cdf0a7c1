/*
 * Disconnects all signals of the receiver's descendants, nested ones included, from the receiver.
 */
#include "childsignals.h"

#include <QObject>

void detachChildSignals(QObject *receiver)
{
    const QList<QObject *> children = receiver->findChildren<QObject *>();
    for (QObject *child : children)
        QObject::disconnect(child, nullptr, receiver, nullptr);
}
