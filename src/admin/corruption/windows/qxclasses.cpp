/*
 * Builds the runtime classes of the declared windows, reports and lists, and holds the few
 * operations that the code changes have. A code change is first put to check_new_code, which shows
 * the reason itself when it answers false; CCHANGEPRODUCTCODE alone goes on to a change_code of
 * its own here, with the work done in purchimport.
 */
#include "admin/corruption/windows/qxclasses.h"

#include "exchange/purchimport/productcode.h"
#include "platform/runtime/object.h"
#include "util/context.h"
#include "util/ui.h"

namespace corruption_windows {

// Leaves merge untouched, as a refused change has no use for it.
bool QXCODECHANGE::check_new_code(const std::string&, bool&) {
    util::error_box("This code change is not part of this program yet: nothing was changed.", rt::Value(this));
    return false;
}

bool CCHANGEPRODUCTCODE::check_new_code(const std::string& new_code, bool& merge) {
    // Set before the check, so this class never asks for a merge, whatever the caller passed in.
    merge = false;
    const std::string refusal = purchimport::product_code_refusal(old_text(), new_code);
    if (refusal.empty()) return true;
    util::error_box(refusal, rt::Value(this));
    return false;
}

bool CCHANGEPRODUCTCODE::change_code(const std::string& old_code, const std::string& new_code,
                                     util::Progress* progress) {
    // Filled by the call below when it fails, and then shown to the user.
    std::string problem;
    if (purchimport::change_product_code(old_code, new_code, progress, problem)) return true;
    util::error_box(problem, rt::Value(this));
    return false;
}

// Defines static_class for one class. The base's static_class runs inside the initialiser, so a
// base is built before its child: CPRODUCTBATCHBROWSER first builds PDWITHBATCHBROWSER. #NAME
// makes the registered name equal the C++ one.
#define QX_DECLARED(NAME, BASE)                                                                        \
    const rt::Class& NAME::static_class() {                                                            \
        static const rt::Class& c = rt::ClassDef<NAME>(#NAME, BASE::static_class()).creatable().declared().build(); \
        return c;                                                                                      \
    }

// The code changes name CHANGECODEWINDOW as runtime base even where their C++ base is
// QXCODECHANGE, which has no runtime class of its own.
QX_DECLARED(PTPRINTWIN, TBWINREPORT)
QX_DECLARED(ORDERBOOKPRINT, TBWINREPORT)
QX_DECLARED(QXIPRINT, FMTREPORTWINDOWQX)
QX_DECLARED(SRPRINT, FMTREPORTWINDOWQX)
QX_DECLARED(PDWITHBATCHBROWSER, ui::TBTABLE)
QX_DECLARED(CPRODUCTBATCHBROWSER, PDWITHBATCHBROWSER)
QX_DECLARED(CPRODUCTLISTSCOPED, ui::TBTABLE)
QX_DECLARED(CHANGEDOCTORCODE, CHANGECODEWINDOW)
QX_DECLARED(CCHANGEGROUPCODE, CHANGECODEWINDOW)
QX_DECLARED(CCHANGEPRODUCTCODE, CHANGECODEWINDOW)
QX_DECLARED(CHANGECUSTCODE, CHANGECODEWINDOW)
QX_DECLARED(CHANGESUPCODE, CHANGECODEWINDOW)
QX_DECLARED(CHANGEGROUPCODE, CHANGECODEWINDOW)
QX_DECLARED(CHANGEMASTERGROUPCODE, CHANGECODEWINDOW)
QX_DECLARED(CHANGEPRODUCTCODE, CHANGECODEWINDOW)
QX_DECLARED(CHANGEGROUPDISC, CHANGECODEWINDOW)
QX_DECLARED(CHANGEATTRIBUTESCODE, CHANGECODEWINDOW)
#undef QX_DECLARED

const rt::Class& CPDGENLIST::static_class() {
    // Written out because the macro needs a base class and this one has none to name.
    static const rt::Class& c = rt::ClassDef<CPDGENLIST>("CPDGENLIST").creatable().declared().build();
    return c;
}

const rt::Class& PDGPLIST::static_class() {
    static const rt::Class& c = rt::ClassDef<PDGPLIST>("PDGPLIST").creatable().declared().build();
    return c;
}

}  // namespace corruption_windows
