#pragma once

#include <QString>

// Gateway passwords kept in the working database (tbl_network.password,
// tbl_ip_port_mac.password) are stored protected: the prefix below followed by
// base64(nonce + libsodium secretbox cipher) under a random key that is made
// once and kept in the native settings store under passwordKeySetting.
// Every writer and reader of those columns goes through these two functions.
inline constexpr const char passwordPrefix[] = "kezpw1:";
inline constexpr const char passwordKeySetting[] = "passwordKey";

// The stored form of a clear password; an empty password stays empty.
QString protectPassword(const QString &clear);

// The clear password of a stored value. A value without the prefix is an
// older file's clear text and is returned as it is; a protected value that
// cannot be opened here (another PC's key, damaged text) gives the empty text
// and sets readable to false (true otherwise), so the caller can say so.
QString revealPassword(const QString &stored, bool *readable = nullptr);

bool isProtectedPassword(const QString &stored);

// What the user is told when the protected password that holder ("project",
// "working database") keeps cannot be opened on this computer.
QString unreadablePasswordNotice(const QString &holder);
