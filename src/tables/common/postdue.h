// The posting-due register POSTDUE (kept per principal): the dates whose
// ledger postings are pending ("P") or done ("F").
#pragma once

#include "core/pdbfserver.h"
#include "tables/common/postdue.names.h"

class POSTDUE : public PDBFSERVER {
    RT_CLASS(POSTDUE)
    RT_METHOD(UPDATESTATUS)
public:
    // (date, status): "P" registers the date as pending (once); any other
    // status marks its pending row done. The order must be Pp_sr. TRUE.
    bool UPDATESTATUS(const rt::Value& date, const rt::Value& status);
};
