// Connection strings: the ADO (OLE DB) form the program builds for SQL
// Server ("Data Source=srv;Initial Catalog=db ;User Id=sa;Password=pw; ")
// read into its parts, and the ODBC connection string made from them for the
// driver that stands in for the provider.
//
// ADO syntax: "keyword=value" pairs separated by ";", keywords without regard
// to case, blanks around keywords and values dropped; a value may be quoted
// with '"' or "'" (the quote doubled inside) so that it can hold ";" and
// blanks. Only the keywords a SQL Server login uses are accepted: an unknown
// keyword, a piece without "=" or a keyword given twice is refused, so a ";"
// typed into a value cannot slip a second attribute into the login.
//
// ODBC syntax: every value is put in braces, so that no value can end its
// attribute early whatever it holds. Drivers read braces differently:
// ODBC's rule doubles a "}" inside; FreeTDS takes the text as written up to
// a "}" that a ";" follows, so a value holding "};" cannot be sent to it;
// PostgreSQL's driver reads braces around the password only, so the other
// values go bare and may not hold ";", "{", "}" or blanks at their ends. A
// value a driver cannot take is refused, never cut.
#pragma once

#include <string>
#include <string_view>

namespace ado {

struct Login {
    std::string provider;  // "Provider" given in the string ("" when not)
    std::string server;    // host or host\instance ("(local)" and "." read as localhost)
    std::string port;      // the digits after a "," in the server name, else ""
    std::string database;  // Initial Catalog
    std::string user;      // User Id
    std::string password;
    bool integrated = false;  // Integrated Security=SSPI: the system's account logs in
    int timeout = -1;         // Connect Timeout in seconds; -1 when not given
};

struct ParsedLogin {
    Login login;
    std::string error;  // why the string cannot be read; "" when it was
};

ParsedLogin parse_connection_string(std::string_view ado_text);

// What a login lacks before a connection can be tried ("" when nothing): the
// server name always, a login name unless the system's account logs in.
std::string missing_login_part(const Login& login);

// A value for an ADO connection string, quoted when it holds ";", a quote or
// blanks at its ends, so that parse_connection_string reads it back exactly.
// Callers that build a connection string from typed values pass each value
// through this; an ordinary value comes back unchanged.
std::string quote_value(std::string_view value);

enum class Braces {
    Escaped,       // ODBC's rule: every value in braces, "}" doubled
    Unescaped,     // FreeTDS: every value in braces as it is; "};" refused
    PasswordOnly,  // PostgreSQL's driver: the password braced (escaped), the rest bare
};

struct OdbcText {
    std::string text;
    std::string error;  // why no string can be made for the driver; "" when made
};

// The ODBC connection string for a driver: Driver, Server, Port, Database,
// UID and PWD (or Trusted_Connection for the system's account), each value in
// braces as the driver reads them, then `extra` (attributes the driver needs,
// already in ODBC form).
OdbcText odbc_connection_string(const Login& login, std::string_view driver, std::string_view extra,
                                Braces braces = Braces::Unescaped);

// Whether a provider name stands for SQL Server (SQLOLEDB, the SQL Server
// Native Client and OLE DB driver names, with or without a version suffix).
bool is_sql_server_provider(std::string_view provider);

}  // namespace ado
