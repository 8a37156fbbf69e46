// TRNLOG: the transaction log TRNLOG.DBF. A logging entry form adds a row
// for each new state of a document it saves, opens for modification or
// removes: the document's identity (principal prefix + table name, key,
// a two-character counter per document), who and when, three control totals
// and a 750-character image of the document's header record. A row is
// written only when the state differs from the document's last logged one
// (removals always); the newest row of a document is the verified one until
// a newer row replaces it.
#pragma once

#include <string>

#include "core/dbfserver.h"
#include "core/trnlog.names.h"

class TRNLOG : public DBFSERVER {
    RT_CLASS(TRNLOG)
    RT_IVAR(LOGFIELDDESCSTRU_)
    RT_METHOD(UPDATELOG, GETLOGSTR, LOGFIELDGET)
public:
    // The layout of the table whose rows this object displays (the log
    // browser fills it); it stands in for the layout access of tables.
    rt::Value LOGFIELDDESCSTRU_ = rt::Value(rt::Array());

    // UPDATELOG(server, transaction id, key, items, quantity, amount, flag):
    // FALSE only when a new document ("A") has no history; TRUE otherwise.
    rt::Value UPDATELOG(rt::Args a);
    // The 750-character image of the server's current record.
    std::string GETLOGSTR(const rt::Value& server);
    // Field n of the current row's image, by this object's layout.
    std::string LOGFIELDGET(const rt::Value& n);
};

namespace core {
// Registers the start-and-stop marker hook UPDATELOG(exit flag, marker) in
// the function table; in shared use it keeps no marker and answers FALSE.
void register_trnlog_functions();
}  // namespace core
