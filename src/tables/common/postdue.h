// The posting-due register POSTDUE (kept per principal): the dates whose
// ledger postings are pending ("P") or done ("F").
#pragma once

#include "core/dbfserver.h"

class POSTDUE : public PDBFSERVER {
    RT_CLASS(POSTDUE)
};
