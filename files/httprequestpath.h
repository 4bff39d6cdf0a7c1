#pragma once

#include <QByteArray>

// False for a request target that could climb out of the served folder: a
// ".." segment, written plainly or percent-encoded, or a NUL.
bool isSafeRequestPath(const QByteArray &target);
