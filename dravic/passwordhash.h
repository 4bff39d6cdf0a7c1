#pragma once

#include <QString>

// Passwords of tbl_User are kept as libsodium's argon2id strings, which hold
// the function, its parameters, the salt and the hash in one text beginning
// with "$argon2id$". Rows of older databases hold the password in clear text;
// such a value never starts like that.
namespace dravic {

// The salted hash of password, or empty when it cannot be made.
QString hashPassword(const QString &password);

bool isPasswordHash(const QString &stored);

// A hash matches when the entered password hashes to it with its own salt; a
// clear-text value matches when it equals the entered password exactly.
bool passwordMatches(const QString &stored, const QString &entered);

} // namespace dravic
