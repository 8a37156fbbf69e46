// PCOMPANY: the principals of a company (PCOMPANY.DBF in the company's
// data folder). The principal code is the file-name prefix of the
// principal's own tables; "1" is the default principal, without prefix.
#pragma once

#include "admin/pcompany.names.h"
#include "core/dbfserver.h"

class PCOMPANY : public DBFSERVER {
    RT_CLASS(PCOMPANY)
};
