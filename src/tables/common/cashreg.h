// The cash register CASHREG, the document export values DOCEXPO and the
// expiry message list EXPMSG.
#pragma once

#include "core/dbfserver.h"
#include "tables/common/cashreg.names.h"

class CASHREG : public DBFSERVER {
    RT_CLASS(CASHREG)
};

class DOCEXPO : public DBFSERVER {
    RT_CLASS(DOCEXPO)
};

class EXPMSG : public DBFSERVER {
    RT_CLASS(EXPMSG)
};
