#include "admin/curpcompany.h"

#include <string>

rt::Value GOCURPCOMPANY;

rt::Value CURPCOMPANYCLASS::INIT(rt::Args) {
    auto blank = [](size_t n) { return rt::Value(std::string(n, ' ')); };
    NAME = blank(30);
    PCCODE = blank(1);
    ADDR1 = ADDR2 = blank(30);
    DIR = blank(10);
    REMARKS = blank(80);
    ALIAS = blank(5);
    DCFLAG = blank(1);
    OLDPCCODE = blank(1);
    OLDCOISNO = blank(5);
    return rt::Value(this);
}

const rt::Class& CURPCOMPANYCLASS::static_class() {
    using C = CURPCOMPANYCLASS;
    static const rt::Class& c = rt::ClassDef<C>("CURPCOMPANYCLASS")
                                    .creatable()
                                    .method("INIT", &C::INIT)
                                    .ivar("NAME", &C::NAME)
                                    .ivar("PCCODE", &C::PCCODE)
                                    .ivar("ADDR1", &C::ADDR1)
                                    .ivar("ADDR2", &C::ADDR2)
                                    .ivar("DIR", &C::DIR)
                                    .ivar("REMARKS", &C::REMARKS)
                                    .ivar("ALIAS", &C::ALIAS)
                                    .ivar("DCFLAG", &C::DCFLAG)
                                    .ivar("OLDPCCODE", &C::OLDPCCODE)
                                    .ivar("OLDCOISNO", &C::OLDCOISNO)
                                    .build();
    return c;
}
