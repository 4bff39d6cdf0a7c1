#include "httprequestpath.h"

#include <QList>

bool isSafeRequestPath(const QByteArray &target)
{
    QByteArray path = target;
    const int query = path.indexOf('?');
    if (query >= 0)
        path.truncate(query);
    const QByteArray decoded = QByteArray::fromPercentEncoding(path);
    if (decoded.contains('\0'))
        return false;
    QByteArray unified = decoded;
    unified.replace('\\', '/');
    const QList<QByteArray> segments = unified.split('/');
    for (const QByteArray &segment : segments) {
        if (segment == "..")
            return false;
    }
    return true;
}
