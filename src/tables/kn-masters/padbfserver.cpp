#include "tables/kn-masters/padbfserver.h"

rt::Value PADBFSERVER::PREINIT(rt::Args a) { return DBFSERVER::PREINIT(a); }

const rt::Class& PADBFSERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<PADBFSERVER>("PADBFSERVER", DBFSERVER::static_class())
                                    .creatable()
                                    .method("PREINIT", &PADBFSERVER::PREINIT)
                                    .build();
    return c;
}
