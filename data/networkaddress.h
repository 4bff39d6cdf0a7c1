#pragma once

#include <QHostAddress>

// Keeps hostIp when it is still an IPv4 address of this PC, else takes the
// first non-loopback IPv4 address and stores it in tbl_network. A PC with no
// such address talks on loopback.
void selectHostIp();
