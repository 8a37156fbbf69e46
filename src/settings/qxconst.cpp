/*
 * Registers the constants class under its name and gives a new object its starting values. The
 * constructor and INIT both call INITFILENAME, so the file names are set before INIT is ever
 * called, and a later INIT puts changed names back. Other code reaches the shared instance through
 * qx_const.
 */
#include "settings/qxconst.h"

#include "core/context.h"
#include "settings/fields.h"

const rt::Class& QXCONSTCLASS::static_class() {
    // The static local builds the registration on the first call and returns the same class
    // afterwards.
    static const rt::Class& c = []() -> const rt::Class& {
        settings::SettingsDef<QXCONSTCLASS> d("QXCONSTCLASS");
        d.creatable();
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
    WINVFMT = "WINVFMT.DBF";
    WINVDFMT = "WINVDFMT.DBF";
    WNACFMT = "WNACFMT.DBF";
    WNACDFMT = "WNACDFMT.DBF";
    WSRFMT = "WSRFMT.DBF";
    WSRDFMT = "WSRDFMT.DBF";
    WSALEFMT = "WSALEPLN.DBF";
    WFORDFMT = "WORDWPLN.DBF";
    WRCFMT = "WRCFMT.DBF";
    WSINVFMT = "WSINVFMT.DBF";
    SCHLNFMT = "SCHLNFMT.DBF";
    RETOFMT = "RETOFMT.DBF";
    RETNFMT = "RETNFMT.DBF";
    PINVFMT = "PINVFMT.DBF";
    PCHLNFMT = "PCHLNFMT.DBF";
    CPURFMT = "CPURFMT.DBF";
    RETTFMT = "RETTFMT.DBF";
    RETMFMT = "RETMFMT.DBF";
}

namespace settings {

QXCONSTCLASS* qx_const() {
    // An object of another class also gives null, so callers must test the result.
    return GOQXCONST.is_object() ? dynamic_cast<QXCONSTCLASS*>(GOQXCONST.object_value()) : nullptr;
}

}  // namespace settings
