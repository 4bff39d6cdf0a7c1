#include "httprequest.h"

#include "httprequestpath.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace HttpRequest {

PostHeader parsePostHeader(const QByteArray &gathered, int maxHeaderSize)
{
    PostHeader result;
    const QByteArray method = QByteArrayLiteral("POST");
    const int known = qMin(gathered.size(), method.size());
    if (gathered.left(known) != method.left(known)) {
        result.state = PostHeader::NotPost;
        return result;
    }
    const int end = gathered.indexOf("\r\n\r\n");
    if (end < 0) {
        if (gathered.size() > maxHeaderSize)
            result.state = PostHeader::TooLarge;
        return result;
    }
    const QByteArray header = gathered.left(end + 4);
    result.headerSize = header.size();
    result.target = requestTarget(header);
    if (!isSafeRequestPath(result.target)) {
        result.state = PostHeader::UnsafePath;
        return result;
    }
    result.contentLength = declaredLength(header);
    result.state = result.contentLength == 0 ? PostHeader::LengthRequired : PostHeader::Complete;
    return result;
}

quint64 declaredLength(const QByteArray &header)
{
    const QList<QByteArray> lines = header.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).endsWith('\r') ? lines.at(i).chopped(1) : lines.at(i);
        const int colon = line.indexOf(':');
        if (colon < 0 || qstricmp(line.left(colon).constData(), "Content-Length") != 0)
            continue;
        bool ok = false;
        const quint64 value = line.mid(colon + 1).trimmed().toULongLong(&ok);
        return ok ? value : 0;
    }
    return 0;
}

QByteArray requestTarget(const QByteArray &header)
{
    const int lineEnd = header.indexOf("\r\n");
    const QList<QByteArray> parts = header.left(lineEnd).simplified().split(' ');
    return parts.size() >= 2 ? parts.at(1) : QByteArray();
}

bool takeRequestLine(QByteArray &gathered, int maxLine, QByteArray *line)
{
    const int nul = gathered.indexOf('\0');
    if (nul >= 0)
        gathered.truncate(nul);
    while (gathered.startsWith("\r\n") || gathered.startsWith('\n'))
        gathered.remove(0, gathered.startsWith('\n') ? 1 : 2);
    const int lineEnd = gathered.indexOf('\n');
    if (lineEnd < 0 && nul < 0 && gathered.size() <= maxLine)
        return false;
    *line = lineEnd >= 0 ? gathered.left(lineEnd) : gathered;
    if (line->endsWith('\r'))
        line->chop(1);
    gathered.clear();
    return true;
}

int firmwareRequestStatus(const QByteArray &requestLine)
{
    const QString text = QString::fromUtf8(requestLine);
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts);
    if (parts.size() < 2 || parts.at(0) != QLatin1String("GET"))
        return 400;
    const QString path = parts.at(1);
    // Whatever the name, the device gets the configured file; a climbing path
    // is still no request of a device.
    if (!isSafeRequestPath(path.toUtf8()))
        return 400;
    if (!path.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive))
        return 404;
    return 200;
}

} // namespace HttpRequest
