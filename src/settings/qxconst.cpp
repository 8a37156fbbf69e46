#include "settings/qxconst.h"

#include "core/context.h"
#include "settings/fields.h"

const rt::Class& QXCONSTCLASS::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        settings::SettingsDef<QXCONSTCLASS> d("QXCONSTCLASS");
        d.creatable();
#define QXCONST_REGISTER(K, N) d.field(#N, &QXCONSTCLASS::N);
        QXCONST_FIELDS(QXCONST_REGISTER)
#undef QXCONST_REGISTER
        d.declared();
        return d.build();
    }();
    return c;
}

QXCONSTCLASS::QXCONSTCLASS() {
    BRASKVAT = true;
    INITFILENAME();
    USERSSRS = " ";
    USERSSRP = " ";
}

void QXCONSTCLASS::INIT() {
    INITFILENAME();
    USERSSRS = " ";
    USERSSRP = " ";
    BRANCHOPT = false;
    DISUSEF7 = false;
    PENSION = false;
    LINKSQLDATA = false;
    USERCNTSALES = false;
}

void QXCONSTCLASS::INITFILENAME() {
    CONSTDBF = "WQXCONST.DBF";
#define QXCONST_NAME(N, FILE) N = FILE;
    QXCONST_FORMATS(QXCONST_NAME)
#undef QXCONST_NAME
}

namespace settings {

QXCONSTCLASS* qx_const() {
    return GOQXCONST.is_object() ? dynamic_cast<QXCONSTCLASS*>(GOQXCONST.object_value()) : nullptr;
}

}  // namespace settings
