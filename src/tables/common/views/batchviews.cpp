#include "tables/common/views/batchviews.h"

using rt::Value;

Value BATCHPD::PREINIT(rt::Args) {
    CNAME = Value("BATCH");
    return BATCH::PREINIT({});
}

Value C_BATCHPD::PREINIT(rt::Args) {
    CNAME = Value("BATCH");
    return BATCH::PREINIT({});
}

const rt::Class& BATCHPD::static_class() {
    using T = BATCHPD;
    static const rt::Class& c = rt::ClassDef<T>("BATCHPD", BATCH::static_class())
                                    .creatable()
                                    .ivar("PD1MSTTBL", &T::PD1MSTTBL)
                                    .ivar("PIHDRTBL", &T::PIHDRTBL)
                                    .ivar("PKHDRTBL", &T::PKHDRTBL)
                                    .ivar("STOCKTBL", &T::STOCKTBL)
                                    .ivar("SUPMSTTBL", &T::SUPMSTTBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .build();
    return c;
}

const rt::Class& C_BATCHPD::static_class() {
    using T = C_BATCHPD;
    static const rt::Class& c = rt::ClassDef<T>("C_BATCHPD", BATCH::static_class())
                                    .creatable()
                                    .ivar("PD1MSTTBL", &T::PD1MSTTBL)
                                    .ivar("PIHDRTBL", &T::PIHDRTBL)
                                    .ivar("PKHDRTBL", &T::PKHDRTBL)
                                    .ivar("STOCKTBL", &T::STOCKTBL)
                                    .ivar("SUPMSTTBL", &T::SUPMSTTBL)
                                    .method("PREINIT", &T::PREINIT)
                                    .build();
    return c;
}
