#include "formats/print/fmtreportac.h"

#include <algorithm>
#include <vector>

#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/globalconst.names.h"
#include "formats/names.fn.h"
#include "formats/names.var.h"
#include "formats/print/fmtreportac.names.h"
#include "formats/print/fmtreportkn.h"
#include "formats/print/fmtreportkn.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/printer.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "reports/fmtreport.names.h"
#include "reports/tbwinreport.names.h"
#include "util/context.h"
#include "util/names.msg.h"
#include "util/params.h"
#include "util/ui.h"

using rt::Value;

const rt::NameConstant TBWINFMTREPORTAC::kSavedSet[16] = {&::TBWINFMTREPORTAC::Msg::MSTATIONARY,
                                                          &::TBWINFMTREPORTAC::Msg::PSTATIONARY,
                                                          &::TBWINFMTREPORTAC::Msg::MFMTFILE,
                                                          &::TBWINFMTREPORTAC::Msg::PFMTFILE,
                                                          &TBWINREPORT::Msg::PAGEWIDTH,
                                                          &TBWINREPORT::Msg::PAGELENGTH,
                                                          &TBWINREPORT::Msg::DOSBASED,
                                                          &TBWINREPORT::Msg::FONTFACE,
                                                          &TBWINREPORT::Msg::FONTFAMILY,
                                                          &TBWINREPORT::Msg::FONTSIZE,
                                                          &::TBWINFMTREPORTAC::Msg::LPRNPROMOLINE,
                                                          &::TBWINFMTREPORTAC::Msg::NORIENTATION,
                                                          &::TBWINFMTREPORTAC::Msg::NOOFCOPIES,
                                                          &::TBWINFMTREPORTAC::Msg::MFMTDESC,
                                                          &::TBWINFMTREPORTAC::Msg::MFMTID,
                                                          &::TBWINFMTREPORTAC::Msg::MPORT};

namespace fmtreportac_cpp {

Value setting(const Value& holder, const rt::Symbol& name) { return util::setting_of(holder, name, Value()); }

// The per-user sets live in the main window's user table; a run without a
// main window keeps none.
bool user_sets_reachable() {
    return GOMAINWINDOW.is_object() &&
           rt::is_method(*GOMAINWINDOW.object_value(), ::names::util::msg::GETURFILETABLE());
}

int32_t whole(const Value& v, int32_t fallback) { return v.is_number() ? static_cast<int32_t>(v.as_long()) : fallback; }

}  // namespace fmtreportac_cpp

namespace ac = fmtreportac_cpp;

Value TBWINFMTREPORTAC::inherited(rt::Symbol method, rt::Args a) {
    const rt::MethodFn* m = TBWINFMTREPORT::static_class().find_method(method);
    if (!m) return NOMETHOD(method, a);
    return (*m)(*this, a);
}

Value TBWINFMTREPORTAC::STARTPRINTING() {
    rt::dyn::PrivateFrame frame;
    formats::declare_format_environment(frame);
    return rt::send(*this, TBWINREPORT::Msg::START());
}

Value TBWINFMTREPORTAC::EXPOSE(rt::Args a) {
    DOSBASED = true;
    if (DIRECTRUN) {
        if (ASKFILENAME) rt::send(*this, ::TBWINFMTREPORTAC::Msg::RESTOREFORMATNAME());
        rt::send(*this, ::TBWINFMTREPORTAC::Msg::LOADFMT());
        rt::send(*this, TBWINREPORT::Msg::SETPRINTINGDEVICE(),
                 {Value(PAGEWIDTH), Value(PAGELENGTH), Value(NORIENTATION)});
        return rt::send(*this, ::TBWINFMTREPORTAC::Msg::DIRECTRUN());
    }
    std::vector<Value> args(a.begin(), a.begin() + std::min<size_t>(a.size(), 5));
    args.resize(5);
    if (args[3].is_nil()) args[3] = Value(PAGEWIDTH);
    if (args[4].is_nil()) args[4] = Value(PAGELENGTH);
    return inherited(gui::msg::EXPOSE(), rt::Args(args));
}

bool TBWINFMTREPORTAC::LOADFMT() { return rt::is_true(rt::send(*this, ::TBWINFMTREPORTAC::Msg::DEFINEFMT())); }

Value TBWINFMTREPORTAC::UPDATEPARAM(const Value& window) {
    rt::send(*this, TBWINREPORT::Msg::SETPRINTINGDEVICE(), {Value(PAGEWIDTH), Value(PAGELENGTH), Value(NORIENTATION)});
    LKEEPPARAMWINDOW = false;
    return inherited(::TBWINFMTREPORTAC::Msg::UPDATEPARAM(), {window});
}

bool TBWINFMTREPORTAC::update_for_format() {
    using rt::dyn::set;
    TBWINFMTREPORT::UPDATEFORFORMAT(Value());
    UPDATEFORDOSFORMAT();
    // DOS text repeats itself for each copy; Windows pages are printed
    // that many times by the device.
    if (DOSBASED) {
        NCOPIES = 1;
    } else {
        NCOPIES = NOOFCOPIES;
        NOOFCOPIES = 1;
    }
    set(TBWINFMTREPORT::Var::COPIES(), Value(NOOFCOPIES));
    set(TBWINFMTREPORTKN::Var::FIRST(), FIRSTNO);
    set(TBWINFMTREPORTKN::Var::LAST(), LASTNO);
    // The company itself, not its principal.
    set(::names::formats::var::CPCOMPANY(), GOCURCOMPANY);
    set(::names::formats::var::PREMARKS(),
        Value(rt::string_or_empty(ac::setting(GOCURCOMPANY, CURCOMPANYCLASS::Msg::REMARKS()))));
    return true;
}

bool TBWINFMTREPORTAC::take(const formats::FormatPrintRequest& q) {
    if (q.stationery) TSTATIONARY = *q.stationery;
    if (q.description) MFMTDESC = *q.description;
    if (q.first) FIRSTNO = *q.first;
    if (q.last) LASTNO = *q.last;
    if (q.copies) NOOFCOPIES = *q.copies;
    if (q.page_width) PAGEWIDTH = *q.page_width;
    if (q.page_length) PAGELENGTH = *q.page_length;
    if (OPRINTINGDEVICE.is_object() && rt::is_true(rt::access(OPRINTINGDEVICE, gui::PRINTER::Msg::ISVALID())))
        NORIENTATION = ac::whole(rt::access(OPRINTINGDEVICE, gui::PRINTINGDEVICE::Msg::ORIENTATION()), NORIENTATION);
    if (!PARAMFILENAME.empty()) {
        MPORT = rt::string_or_empty(ac::setting(GOGLOBALCONST, GLOBALCONSTCLASS::Msg::F2PRINTERPORT()));
        if (ac::user_sets_reachable()) {
            std::vector<Value> values;
            for (const auto name : kSavedSet) values.push_back(rt::access(*this, name()));
            SAVEPARAMSUSER(Value(PARAMFILENAME), rt::Args(values));
        }
    }
    return LOADFMT();
}

bool TBWINFMTREPORTAC::RESTOREFORMATNAME() {
    if (PARAMFILENAME.empty()) return true;
    MPORT = rt::string_or_empty(ac::setting(GOGLOBALCONST, GLOBALCONSTCLASS::Msg::PRINTERPORT()));
    if (ac::user_sets_reachable()) {
        std::vector<Value> names;
        for (const auto name : kSavedSet) names.push_back(Value(name()));
        RESTPARAMSOFCLASSUSER(Value(this), Value(PARAMFILENAME), rt::Args(names));
    }
    if (GOGLOBALCONST.is_object()) rt::assign(GOGLOBALCONST, GLOBALCONSTCLASS::Msg::F2PRINTERPORT(), Value(MPORT));
    if (!MSTATIONARY.empty()) {
        TSTATIONARY = MSTATIONARY[0] == 'P' ? 0 : 1;
        MSTATIONARY.clear();
    }
    if (MFMTDESC.empty()) MFMTDESC = !MFMTFILE.empty() ? MFMTFILE : formats::default_format_description(MFMTSR);
    return true;
}

bool TBWINFMTREPORTAC::DEFINEFMT() {
    rt::call_function(::names::formats::fn::CREATEDEFAULTFMTAC(), {Value(MFMTID), Value(MFMTSR), Value(MFMTDESC)});
    return true;
}

bool TBWINFMTREPORTAC::CREATEFMT() {
    if (PRINTARRAY.empty()) util::ui().info_box(GOMAINWINDOW, "Error", "Invalid Method Call CreateFmt()");
    return true;
}

const rt::Class& TBWINFMTREPORTAC::static_class() {
    using T = TBWINFMTREPORTAC;
    static const rt::Class& c = rt::ClassDef<T>("TBWINFMTREPORTAC", TBWINFMTREPORT::static_class())
                                    .creatable()
                                    .declared()
                                    .method("UPDATEFORFORMAT", &T::update_for_format)
                                    .build();
    return c;
}
