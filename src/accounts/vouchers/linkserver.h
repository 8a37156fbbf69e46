// LINKBROWSERSERVER: the link table as the link list shows it. Besides the
// link fields it answers, for the linking line of the current row, its date
// (LINKDATE) and the first 35 characters of its narration (LINKPART), read
// from the ledger the list hands it in GRLEDGER.
#pragma once

#include <string>

#include "accounts/vouchers/linkserver.names.h"
#include "tables/accounts/links.h"

class LINKBROWSERSERVER : public LINK {
    RT_CLASS(LINKBROWSERSERVER)
    RT_IVAR(GRLEDGER_)
    RT_METHOD(PREINIT)
    RT_ACCESS(LINKDATE, LINKPART)
public:
    rt::Value GRLEDGER_;  // GRLEDGER: the list's ledger, order GL_SR

    rt::Value PREINIT(rt::Args a);
    rt::Value LINKDATE();
    std::string LINKPART();
};
