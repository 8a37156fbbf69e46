/*
 * Holds the process-wide SQL dialect and writes the one statement whose form depends on it. The
 * public delete_first_row reads the dialect at the moment of the call and passes its arguments to
 * the PostgreSQL or the SQL Server version, so set_sql_dialect affects statements built later, not
 * those already made.
 */
#include "platform/ado/dialect.h"

#include <atomic>

namespace ado {

namespace {

std::atomic<Dialect> g_dialect{Dialect::SqlServer};

// ---- PostgreSQL ---------------------------------------------------------------

namespace postgresql {

// The condition appears once, in the subselect, so the caller binds the same markers in the same
// order for both dialects.
std::string delete_first_row(std::string_view table, std::string_view condition) {
    std::string t(table);
    return "DELETE FROM " + t + " WHERE ctid = (SELECT ctid FROM " + t + " WHERE " + std::string(condition) +
           " LIMIT 1)";
}

}  // namespace postgresql

// ---- SQL Server ---------------------------------------------------------------

namespace sqlserver {

std::string delete_first_row(std::string_view table, std::string_view condition) {
    return "DELETE TOP (1) FROM " + std::string(table) + " WHERE " + std::string(condition);
}

}  // namespace sqlserver

}  // namespace

Dialect sql_dialect() { return g_dialect.load(std::memory_order_relaxed); }
void set_sql_dialect(Dialect d) { g_dialect.store(d, std::memory_order_relaxed); }

std::string delete_first_row(std::string_view table, std::string_view condition) {
    return sql_dialect() == Dialect::PostgreSql ? postgresql::delete_first_row(table, condition)
                                                : sqlserver::delete_first_row(table, condition);
}

}  // namespace ado
