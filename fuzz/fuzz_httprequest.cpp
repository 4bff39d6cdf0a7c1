// Requests to the two HTTP servers, without sockets: the archive receiver's
// POST header (delivered in the pieces the first byte sets) and the firmware
// server's request line.
#include "httprequest.h"
#include "httprequestpath.h"

#include "fuzzsupport.h"

#include <cstdint>

namespace {

constexpr int maxHeaderSize = 16 * 1024;
constexpr int maxRequestLine = 8192;

} // namespace

KEZ_FUZZ_TARGET(httprequest)
{
    if (size < 1)
        return 0;
    const int piece = data[0] + 1;
    const QByteArray request = FuzzSupport::bytes(data + 1, size - 1);

    QByteArray gathered;
    for (int at = 0; at < request.size(); at += piece) {
        gathered += request.mid(at, piece);
        const HttpRequest::PostHeader header = HttpRequest::parsePostHeader(gathered, maxHeaderSize);
        if (header.state == HttpRequest::PostHeader::NeedMore)
            continue;
        if (header.headerSize > gathered.size())
            __builtin_trap();
        break;
    }

    QByteArray pending;
    for (int at = 0; at < request.size(); at += piece) {
        pending += request.mid(at, piece);
        QByteArray line;
        if (HttpRequest::takeRequestLine(pending, maxRequestLine, &line)) {
            HttpRequest::firmwareRequestStatus(line);
            break;
        }
    }
    isSafeRequestPath(request);
    return 0;
}
