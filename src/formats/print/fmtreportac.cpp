#include "formats/print/fmtreportac.h"

#include <algorithm>
#include <vector>

#include "core/context.h"
#include "core/paramrows.h"
#include "formats/lookups.h"
#include "formats/print/fmtreportkn.h"
#include "names/formats/fn.h"
#include "names/formats/var.h"
#include "names/formats_print/TBWINFMTREPORTAC.h"
#include "names/formats_print/TBWINFMTREPORTQX.h"
#include "names/platform_gui/PRINTER.h"
#include "names/platform_gui/PRINTINGDEVICE.h"
#include "names/reports/TBWINREPORT.h"
#include "names/reports/msg.h"
#include "names/settings/setting.h"
#include "names/util/msg.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/params.h"
#include "util/ui.h"

using rt::Value;

const char* const TBWINFMTREPORTAC::kSavedSet[16] = {
    "MSTATIONARY", "PSTATIONARY", "MFMTFILE",      "PFMTFILE",     "PAGEWIDTH",  "PAGELENGTH", "DOSBASED", "FONTFACE",
    "FONTFAMILY",  "FONTSIZE",    "LPRNPROMOLINE", "NORIENTATION", "NOOFCOPIES", "MFMTDESC",   "MFMTID",   "MPORT"};

namespace fmtreportac_cpp {

Value setting(const Value& holder, const char* name) { return util::setting_of(holder, rt::Symbol(name), Value()); }

// The per-user sets live in the main window's user table; a run without a
// main window keeps none.
bool user_sets_reachable() {
    return GOMAINWINDOW.is_object() &&
           rt::is_method(*GOMAINWINDOW.object_value(), ::names::util::msg::GETURFILETABLE());
}

int32_t whole(const Value& v, int32_t fallback) { return v.is_number() ? static_cast<int32_t>(v.as_long()) : fallback; }

Value spec(const char* cls) { return Value(rt::create(rt::Symbol(cls))); }

}  // namespace fmtreportac_cpp

namespace ac = fmtreportac_cpp;

namespace fmtreportac_lookup {

// The program carries the format list the format row's lookup opens.
bool has_format_list() {
    const char* list = formats::format_lookup(formats::FormatBook::Accounts).list;
    return list && rt::is_class(rt::Symbol(list));
}

}  // namespace fmtreportac_lookup

Value TBWINFMTREPORTAC::inherited(rt::Symbol method, rt::Args a) {
    const rt::MethodFn* m = TBWINFMTREPORT::static_class().find_method(method);
    if (!m) return NOMETHOD(method, a);
    return (*m)(*this, a);
}

Value TBWINFMTREPORTAC::STARTPRINTING() {
    rt::dyn::PrivateFrame frame;
    formats::declare_format_environment(frame);
    return rt::send(*this, ::names::reports::TBWINREPORT::START());
}

Value TBWINFMTREPORTAC::EXPOSE(rt::Args a) {
    DOSBASED = true;
    if (DIRECTRUN) {
        if (ASKFILENAME) rt::send(*this, ::names::formats_print::TBWINFMTREPORTAC::RESTOREFORMATNAME());
        rt::send(*this, ::names::formats_print::TBWINFMTREPORTAC::LOADFMT());
        rt::send(*this, ::names::reports::TBWINREPORT::SETPRINTINGDEVICE(),
                 {Value(PAGEWIDTH), Value(PAGELENGTH), Value(NORIENTATION)});
        return rt::send(*this, ::names::formats_print::TBWINFMTREPORTAC::DIRECTRUN());
    }
    std::vector<Value> args(a.begin(), a.begin() + std::min<size_t>(a.size(), 5));
    args.resize(5);
    if (args[3].is_nil()) args[3] = Value(PAGEWIDTH);
    if (args[4].is_nil()) args[4] = Value(PAGELENGTH);
    return inherited(gui::msg::EXPOSE(), rt::Args(args));
}

bool TBWINFMTREPORTAC::LOADFMT() {
    return rt::is_true(rt::send(*this, ::names::formats_print::TBWINFMTREPORTAC::DEFINEFMT()));
}

Value TBWINFMTREPORTAC::UPDATEPARAM(const Value& window) {
    rt::send(*this, ::names::reports::TBWINREPORT::SETPRINTINGDEVICE(),
             {Value(PAGEWIDTH), Value(PAGELENGTH), Value(NORIENTATION)});
    LKEEPPARAMWINDOW = false;
    return inherited(::names::formats_print::TBWINFMTREPORTAC::UPDATEPARAM(), {window});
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
    set(::names::platform_gui::PRINTINGDEVICE::COPIES(), Value(NOOFCOPIES));
    set(::names::formats_print::TBWINFMTREPORTQX::FIRST(), FIRSTNO);
    set(::names::formats_print::TBWINFMTREPORTQX::LAST(), LASTNO);
    // The company itself, not its principal.
    set(::names::formats::var::CPCOMPANY(), GOCURCOMPANY);
    set(::names::formats::var::PREMARKS(), Value(rt::string_or_empty(ac::setting(GOCURCOMPANY, "REMARKS"))));
    return true;
}

bool TBWINFMTREPORTAC::UPDATEFMTPARAM() {
    auto param = [this](const rt::Symbol& field) {
        return rt::send(*this, ::names::reports::TBWINREPORT::GETPARAMVALUE(), {Value(field)});
    };
    if (ASKFILENAME) {
        TSTATIONARY = ac::whole(param(::names::formats_print::TBWINFMTREPORTAC::TSTATIONARY()), TSTATIONARY);
        MFMTDESC = rt::string_or_empty(param(::names::formats_print::TBWINFMTREPORTAC::MFMTDESC()));
    }
    FIRSTNO = param(::names::formats_print::TBWINFMTREPORTAC::FIRSTNO());
    LASTNO = param(::names::formats_print::TBWINFMTREPORTAC::LASTNO());
    NOOFCOPIES = ac::whole(param(::names::formats_print::TBWINFMTREPORTAC::NOOFCOPIES()), NOOFCOPIES);
    PAGEWIDTH = ac::whole(param(::names::reports::TBWINREPORT::PAGEWIDTH()), PAGEWIDTH);
    PAGELENGTH = ac::whole(param(::names::reports::TBWINREPORT::PAGELENGTH()), PAGELENGTH);
    if (OPRINTINGDEVICE.is_object() &&
        rt::is_true(rt::access(OPRINTINGDEVICE, ::names::platform_gui::PRINTER::ISVALID())))
        NORIENTATION =
            ac::whole(rt::access(OPRINTINGDEVICE, ::names::platform_gui::PRINTINGDEVICE::ORIENTATION()), NORIENTATION);
    if (!PARAMFILENAME.empty()) {
        MPORT = rt::string_or_empty(ac::setting(GOGLOBALCONST, "F2PRINTERPORT"));
        if (ac::user_sets_reachable()) {
            std::vector<Value> values;
            for (const char* name : kSavedSet) values.push_back(rt::access(*this, rt::Symbol(name)));
            SAVEPARAMSUSER(Value(PARAMFILENAME), rt::Args(values));
        }
    }
    return LOADFMT();
}

bool TBWINFMTREPORTAC::RESTOREFORMATNAME() {
    if (PARAMFILENAME.empty()) return true;
    MPORT = rt::string_or_empty(ac::setting(GOGLOBALCONST, "PRINTERPORT"));
    if (ac::user_sets_reachable()) {
        std::vector<Value> names;
        for (const char* name : kSavedSet) names.push_back(Value(rt::Symbol(name)));
        RESTPARAMSOFCLASSUSER(Value(this), Value(PARAMFILENAME), rt::Args(names));
    }
    if (GOGLOBALCONST.is_object()) rt::assign(GOGLOBALCONST, ::names::settings::setting::F2PRINTERPORT(), Value(MPORT));
    if (!MSTATIONARY.empty()) {
        TSTATIONARY = MSTATIONARY[0] == 'P' ? 0 : 1;
        MSTATIONARY.clear();
    }
    if (MFMTDESC.empty()) MFMTDESC = !MFMTFILE.empty() ? MFMTFILE : formats::default_format_description(MFMTSR);
    return true;
}

Value TBWINFMTREPORTAC::POSTINIT(const Value& arg) {
    const Value ok = rt::send(*this, ::names::reports::TBWINREPORT::GETCONTROL(),
                              {Value(::names::reports::TBWINREPORT::PUSHREPOKBUTTON())});
    if (ok.is_object()) {
        rt::send(ok, gui::msg::SETFOCUS());
        if (OPRINTINGDEVICE.is_object())
            rt::assign(OPRINTINGDEVICE, ::names::platform_gui::PRINTINGDEVICE::ORIENTATION(), Value(NORIENTATION));
    }
    // The format row picks an accounts format by its description.
    const Value format = ASKFILENAME ? rt::send(*this, ::names::reports::TBWINREPORT::GETCONTROL(),
                                                {Value(::names::formats_print::TBWINFMTREPORTAC::MFMTDESC())})
                                     : Value();
    if (format.is_object() && rt::is_method(*format.object_value(), ::names::reports::msg::CREATETABLE()) &&
        fmtreportac_lookup::has_format_list())
        rt::send(format, ::names::reports::msg::CREATETABLE());
    return inherited(gui::msg::POSTINIT(), {arg});
}

Value TBWINFMTREPORTAC::DRAWFMTWINDOW(rt::Args a) {
    using core::ParamKind;
    const bool ask = a[0].is_nil() || rt::is_true(a[0]);
    double row = a[1].is_number() ? a[1].number_value() : 1;
    if (STANDPLAIN.empty()) STANDPLAIN = "FMTPLN.DBF";
    if (STANDPRINTED.empty()) STANDPRINTED = "FMTPPR.DBF";
    if (MPROMPT.empty()) MPROMPT = "EntryNo.";
    const Value self(this);
    ASKFILENAME = ask;
    if (ASKFILENAME) {
        rt::send(*this, ::names::formats_print::TBWINFMTREPORTAC::RESTOREFORMATNAME());
        const rt::Array kinds{Value(rt::Array{Value("Plain"), Value(0)}),
                              Value(rt::Array{Value("Pre-Printed"), Value(1)})};
        core::add_param_rows(self, {{.row = row,
                                     .col = 2,
                                     .caption = Value("Format"),
                                     .caption_width = 10,
                                     .field = "MFMTDESC",
                                     .field_width = 20,
                                     .value = Value(MFMTDESC),
                                     .spec = ac::spec("CHARACTER40"),
                                     .kind = ParamKind::Edit,
                                     .actual = formats::format_lookup(formats::FormatBook::Accounts).edit,
                                     .help = Value("Report Parameters, Format File Desc")},
                                    {.row = row,
                                     .col = 34,
                                     .caption = Value("Stationary"),
                                     .caption_width = 9,
                                     .field = "TSTATIONARY",
                                     .field_width = 13,
                                     .value = Value(TSTATIONARY),
                                     .spec = ac::spec("NUMERIC1"),
                                     .kind = ParamKind::ComboBox,
                                     .extra = Value(kinds),
                                     .extra_lines = 2,
                                     .help = Value("Report PARAMETERS, Printing Format")}});
        ++row;
    }
    core::add_param_rows(self, {{.row = row,
                                 .col = 2,
                                 .caption = Value("No.of Copies"),
                                 .caption_width = 10,
                                 .field = "NOOFCOPIES",
                                 .field_width = 6,
                                 .value = Value(NOOFCOPIES),
                                 .spec = ac::spec("NUMERIC6"),
                                 .kind = ParamKind::Edit,
                                 .help = Value("Report Parameters, No of Copies")}});
    ++row;
    const Value range_help("Report Parameters, Range");
    core::add_param_rows(self, {{.row = row,
                                 .col = 2,
                                 .caption = Value(MPROMPT + " From:"),
                                 .caption_width = 10,
                                 .field = "FIRSTNO",
                                 .field_width = 6,
                                 .value = FIRSTNO,
                                 .spec = ac::spec("NUMERIC6"),
                                 .kind = ParamKind::Edit,
                                 .help = range_help},
                                {.row = row,
                                 .col = 34,
                                 .caption = Value("Upto:"),
                                 .caption_width = 9,
                                 .field = "LASTNO",
                                 .field_width = 6,
                                 .value = LASTNO,
                                 .spec = ac::spec("NUMERIC6"),
                                 .kind = ParamKind::Edit,
                                 .help = range_help}});
    ++row;
    const Value width_help("Report Parameters, PageWidth");
    core::add_param_rows(self, {{.row = row,
                                 .col = 2,
                                 .caption = Value("Page Width"),
                                 .caption_width = 10,
                                 .field = "PAGEWIDTH",
                                 .field_width = 5,
                                 .value = Value(PAGEWIDTH),
                                 .spec = ac::spec("NUMERIC3"),
                                 .kind = ParamKind::Edit,
                                 .help = width_help},
                                {.row = row,
                                 .col = 19,
                                 .caption = Value("(Chrs)"),
                                 .caption_width = 6,
                                 .kind = ParamKind::Text,
                                 .help = width_help},
                                {.row = row,
                                 .col = 34,
                                 .caption = Value("Page Length"),
                                 .caption_width = 9,
                                 .field = "PAGELENGTH",
                                 .field_width = 5,
                                 .value = Value(PAGELENGTH),
                                 .spec = ac::spec("NUMERIC3"),
                                 .kind = ParamKind::Edit,
                                 .help = Value("Report Parameters, PageLength")},
                                {.row = row,
                                 .col = 50,
                                 .caption = Value("(Lines)"),
                                 .caption_width = 6,
                                 .kind = ParamKind::Text,
                                 .help = width_help}});
    return Value(row);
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
