// The ADO-like class library over ODBC: the connection ADOCONNECTION, the
// command ADOCOMMAND and the record set ADORECORDSET that Execute returns,
// with the switch ADODATETIMEASDATE. SQL Server providers ("SQLOLEDB" and
// kin) are served by an ODBC driver (FreeTDS unless set otherwise); the ADO
// connection string is translated for it (connstr.h).
//
// Failures of the connection and of statements are runtime errors (rt::Error,
// subsystem "ADO") carrying the driver's message, for the program's error
// handler; the connection string and its password never appear in them.
// An object is used by one thread at a time.
#pragma once

#include <string>
#include <string_view>

#include "platform/ado/connstr.h"
#include "platform/ado/dialect.h"

namespace ado {

// Registers the classes and the function ADODATETIMEASDATE. Safe to call
// more than once.
void register_library();

// The ODBC driver that serves the SQL Server providers, by the name it is
// registered under with the driver manager, attributes (ODBC form, ending in
// ";") added to every connection string made for it, and which values it
// reads in braces (connstr.h), and the dialect of the server it reaches
// (dialect.h). Default: "FreeTDS", none, its reading of braces, SQL Server.
// Process-wide.
void set_sql_server_driver(std::string_view driver, std::string_view extra_attributes = {},
                           Braces braces = Braces::Unescaped, Dialect dialect = Dialect::SqlServer);
std::string sql_server_driver();

// Date-time columns read as dates (time of day dropped) when on; as text
// "yyyy-mm-dd hh:mm:ss" when off (the default). Process-wide, read when a
// value is taken from a record set.
bool datetime_as_date() noexcept;
void set_datetime_as_date(bool on) noexcept;

}  // namespace ado
