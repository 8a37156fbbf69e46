// The few places where a statement the program writes for SQL Server must
// be said another way for the server that stands in for it (PostgreSQL,
// reached through its own ODBC driver). Every such difference is kept here,
// so that callers write one statement and ask for its form.
//
// What needs no rewriting: names written unquoted (Connect_StockMaster,
// TransactionID) are folded to lower case by PostgreSQL, so a database made
// with unquoted names answers to the same text; a stored procedure called
// with the ODBC escape ({call name(?)}) reaches a function of that name.
#pragma once

#include <string>
#include <string_view>

namespace ado {

enum class Dialect {
    SqlServer,   // T-SQL, the head office's and the retail product's server
    PostgreSql,  // PostgreSQL standing in for it
};

// The dialect of the server the SQL Server providers reach (set with the
// driver, ado.h); SQL Server unless set otherwise.
Dialect sql_dialect();
void set_sql_dialect(Dialect d);

// A statement deleting at most one row of `table` (the first the server
// finds) that meets `condition`, a condition whose values are "?" markers
// bound by the caller. SQL Server: DELETE TOP (1); PostgreSQL has no row
// count on DELETE and picks the row by its physical address.
std::string delete_first_row(std::string_view table, std::string_view condition);

}  // namespace ado
