#include "admin/curpcompany.h"

rt::Value GOCURPCOMPANY;

const rt::Class& CURPCOMPANYCLASS::static_class() {
    using C = CURPCOMPANYCLASS;
    static const rt::Class& c = rt::ClassDef<C>("CURPCOMPANYCLASS")
                                    .creatable()
                                    .ivar("OLDPCCODE", &C::OLDPCCODE)
                                    .ivar("OLDCOISNO", &C::OLDCOISNO)
                                    .build();
    return c;
}
