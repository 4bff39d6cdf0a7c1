#include "panelpicturetransfer.h"

#include "orvelpanelpictures.h"

namespace PanelPictureTransfer {

namespace {

void putU16(QByteArray &out, int at, int value)
{
    out[at] = char(value >> 8);
    out[at + 1] = char(value);
}

int u16(const QByteArray &in, int at)
{
    return uchar(in.at(at)) << 8 | uchar(in.at(at + 1));
}

// A device that never reaches its count cannot keep a job forever.
constexpr int mostExchanges = 65536;

} // namespace

bool readImageData(const Call &call, int kind, int number, uchar *buffer, int capacity, int &length)
{
    length = 0;
    QByteArray request(5, '\0');
    request[0] = char(kind);
    putU16(request, 1, number);
    int received = 0;
    int count = 0;
    for (int exchange = 0; exchange < mostExchanges; ++exchange) {
        BusReply reply = call(PanelPictureOps::readPictureChunk, request);
        if (!reply.ok() || !reply.need(8))
            return false;
        const QByteArray &content = reply.content();
        if (uchar(content.at(0)) != uchar(kind))
            return false;
        if (count == 0)
            count = u16(content, 5);
        const int n = uchar(content.at(7));
        if (!reply.need(8 + n) || received + n > capacity)
            return false;
        memcpy(buffer + received, content.constData() + 8, size_t(n));
        received += n;
        const int next = u16(content, 3) + 1;
        if (next >= count) {
            length = received;
            return true;
        }
        putU16(request, 3, next);
    }
    return false;
}

bool writeImageData(const Call &call, int kind, int number, const uchar *data, int length, int chunkSize)
{
    if (!data || length <= 0 || chunkSize <= 0)
        return false;
    const int count = (length + chunkSize - 1) / chunkSize;
    const bool shortensLast = chunkSize > 32;
    int chunk = 0;
    int position = 0;
    for (int exchange = 0; exchange < mostExchanges; ++exchange) {
        int size = chunkSize;
        if (shortensLast && chunk == count - 1 && length % chunkSize != 0)
            size = length % chunkSize;
        QByteArray request(8 + size, '\0');
        request[0] = char(kind);
        putU16(request, 1, number);
        putU16(request, 3, chunk);
        putU16(request, 5, count);
        request[7] = char(size);
        // Bytes past the block go as zeros.
        const int available = qBound(0, length - position, size);
        memcpy(request.data() + 8, data + position, size_t(available));
        BusReply reply = call(PanelPictureOps::writePictureChunk, request);
        if (!reply.ok() || !reply.need(5) || uchar(reply.content().at(0)) != uchar(kind))
            return false;
        const int next = u16(reply.content(), 3) + 1;
        if (next >= count)
            return true;
        chunk = next;
        position += chunkSize;
        // A device that acknowledges backwards would have the block run out.
        if (position >= length)
            return false;
    }
    return false;
}

} // namespace PanelPictureTransfer
