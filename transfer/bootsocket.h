#pragma once

#include <QtGlobal>

// The POSIX UDP socket of a boot-loader link, as the UDP links of Pyrelle and
// Dravic open it: bound to port on every address, with address reuse and
// broadcast on and the own multicast loop off; with nonBlocking, reads never
// block. -1 when any step fails (nothing is left open then).
int openBootSocket(quint16 port, bool nonBlocking);

// Reads and drops every datagram waiting on fd.
void drainBootSocket(int fd);
