#include "panelpicturetransfer.h"

#include "field.h"
#include "orvelpanelpictures.h"

namespace PanelPictureTransfer {

namespace {

// A chunk record, in requests and replies alike: the picture's kind and
// number, the chunk's index, the chunk count, the chunk's size, then its
// bytes. A read request and a write's reply end after the index.
namespace Chunk {
const Field kind = Field::u8(0);
const Field number = Field::u16be(1);
const Field index = Field::u16be(3);
const Field count = Field::u16be(5);
const Field size = Field::u8(7);
constexpr int data = 8;
} // namespace Chunk

// A device that never reaches its count cannot keep a job forever.
constexpr int mostExchanges = 65536;

} // namespace

bool readImageData(const Call &call, int kind, int number, uchar *buffer, int capacity, int &length)
{
    length = 0;
    QByteArray request;
    Chunk::kind.encode(request, kind);
    Chunk::number.encode(request, number);
    Chunk::index.encode(request, 0);
    int received = 0;
    int count = 0;
    for (int exchange = 0; exchange < mostExchanges; ++exchange) {
        // A chunk's length is its size byte's: judged here.
        const BusReply reply = call(PanelPictureOps::readPictureChunk, request);
        const QByteArray &content = reply.content();
        if (!reply.ok() || content.size() < Chunk::data)
            return false;
        if (Chunk::kind.decode(content).toInt() != uchar(kind))
            return false;
        if (count == 0)
            count = Chunk::count.decode(content).toInt();
        const int n = Chunk::size.decode(content).toInt();
        if (content.size() < Chunk::data + n || received + n > capacity)
            return false;
        memcpy(buffer + received, content.constData() + Chunk::data, size_t(n));
        received += n;
        const int next = Chunk::index.decode(content).toInt() + 1;
        if (next >= count) {
            length = received;
            return true;
        }
        Chunk::index.encode(request, next);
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
        QByteArray request(Chunk::data + size, '\0');
        Chunk::kind.encode(request, kind);
        Chunk::number.encode(request, number);
        Chunk::index.encode(request, chunk);
        Chunk::count.encode(request, count);
        Chunk::size.encode(request, size);
        // Bytes past the block go as zeros.
        const int available = qBound(0, length - position, size);
        memcpy(request.data() + Chunk::data, data + position, size_t(available));
        const BusReply reply = call(PanelPictureOps::writePictureChunk, request);
        if (!reply.ok() || reply.content().size() < Chunk::index.end()
            || Chunk::kind.decode(reply.content()).toInt() != uchar(kind))
            return false;
        const int next = Chunk::index.decode(reply.content()).toInt() + 1;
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
