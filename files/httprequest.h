#pragma once

#include <QByteArray>
#include <QtGlobal>

// The request parsing of the two HTTP servers, apart from their sockets: the
// header of the archive receiver's POST and the request line of the firmware
// server's GET.
namespace HttpRequest {

// Where the bytes of a POST header gathered so far stand.
struct PostHeader
{
    enum State {
        NeedMore,        // no empty line yet, and within the size limit
        NotPost,         // the bytes cannot begin "POST"
        TooLarge,        // no empty line within maxHeaderSize bytes
        UnsafePath,      // a target that could climb out of the served folder
        LengthRequired,  // no Content-Length, or 0, or no number
        Complete,
    };
    State state = NeedMore;
    QByteArray target;
    quint64 contentLength = 0;
    int headerSize = 0;  // through the empty line; body bytes follow it
};

PostHeader parsePostHeader(const QByteArray &gathered, int maxHeaderSize);

// The decimal value of the first header line named Content-Length (the name at
// the start of the line, in any letter case); 0 when there is none or it is no
// number. The same words inside another header's value mean nothing.
quint64 declaredLength(const QByteArray &header);

// The second word of the request line.
QByteArray requestTarget(const QByteArray &header);

// Takes the first request line out of what a client sent so far: the text ends
// at a NUL, leading blank lines are skipped, and a line longer than maxLine is
// taken as it is. False while the line is not whole; gathered is then left
// trimmed. The line comes without its CR LF.
bool takeRequestLine(QByteArray &gathered, int maxLine, QByteArray *line);

// What the firmware server answers a request line: 200 for a GET of a path
// ending in ".bin", 404 for another path, 400 for anything else.
int firmwareRequestStatus(const QByteArray &requestLine);

} // namespace HttpRequest
