// The online ordering service's tables in the company's data folder: the
// document lines received or verified through the service (INV_DTL), bills
// with their payments (PAYINFO), the last update per transaction series
// (OMUPDDT), price-comparison requests (OMREF) and the offers answered to
// them or for a product (EREQUEST), offers for the products of pending orders
// (EORDER), orders (EPOHDR, EPODTL), registered machine addresses (MACADDR)
// and the service's codes per item (EUPC). Most rows come from the outside
// service program; each table adds nothing to the data-server base but its
// declared fields and tags.
#pragma once

#include "core/dbfserver.h"
#include "tables/exchange/online.names.h"

class INV_DTL : public DBFSERVER {
    RT_CLASS(INV_DTL)
};

class PAYINFO : public DBFSERVER {
    RT_CLASS(PAYINFO)
};

class OMUPDDT : public DBFSERVER {
    RT_CLASS(OMUPDDT)
};

class EREQUEST : public DBFSERVER {
    RT_CLASS(EREQUEST)
};

class OMREF : public DBFSERVER {
    RT_CLASS(OMREF)
};

class EORDER : public DBFSERVER {
    RT_CLASS(EORDER)
};

class EPOHDR : public DBFSERVER {
    RT_CLASS(EPOHDR)
};

class EPODTL : public DBFSERVER {
    RT_CLASS(EPODTL)
};

class MACADDR : public DBFSERVER {
    RT_CLASS(MACADDR)
};

class EUPC : public DBFSERVER {
    RT_CLASS(EUPC)
};
