// The bill-link tables held open while the lines of one voucher lose their
// links one after the other (the removal of a voucher, the journal's
// finish of a removal cut short).
#pragma once

#include "platform/runtime/value.h"

class DBFSERVER;

namespace accounts {

// The link table LINK and its summary GLLINK: each line's removal goes
// through them instead of opening both tables again for the line. A table
// that cannot be opened is tried again at the next line.
class LinkTables {
public:
    LinkTables();
    ~LinkTables();
    LinkTables(const LinkTables&) = delete;
    LinkTables& operator=(const LinkTables&) = delete;

    // The open table, or null when it cannot be opened now.
    DBFSERVER* links();
    DBFSERVER* summary();

private:
    rt::Value links_, summary_;
};

}  // namespace accounts

// DELETEGLLINKS (ledgerpost.h) through the link tables held for the voucher.
bool DELETEGLLINKS(const rt::Value& series, const rt::Value& number, const rt::Value& serial, const rt::Value& ledger,
                   accounts::LinkTables& tables);
