#pragma once

#include "cppsqlite3.h"

// Pyrelle's kez.db3 holds one table, tbl_map_type, that names the models of
// device types. The tool creates it when missing and otherwise only reads it.

// Opens the file and creates tbl_map_type when it is missing. Throws
// pyrelle::CppSQLite3Exception on failure.
void openDeviceTypeDatabase(pyrelle::CppSQLite3DB &db, const QString &file);

// "0X01AB", or "M ( 0X01AB )" when the table names the type's model M.
// A database failure gives the hexadecimal text alone.
QString formatDeviceType(pyrelle::CppSQLite3DB &db, quint16 type);
