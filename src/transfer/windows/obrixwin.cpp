// The OBRIX export window of the accounting products' menus and the rural
// file viewers.

#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/paramrows.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/exportrun.h"
#include "transfer/obrixkn.h"
#include "transfer/obrixsales.h"
#include "transfer/rural.h"
#include "transfer/textout.h"
#include "transfer/vrqoutput.h"
#include "transfer/windows/names.var.h"
#include "transfer/windows/obrix.h"
#include "transfer/windows/obrix.names.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/params.h"
#include "util/ui.h"

namespace transfer {

namespace obrixwin_detail {

using rt::Value;

std::string ow_program_stockist() {
    const Value* code = rt::dyn::find(names::transfer_windows::var::GCSTOCKIST());
    return code ? rt::string_or_empty(*code) : std::string();
}

}  // namespace obrixwin_detail

using rt::Value;

Value OBRIXEXPORTTXTSALES::INIT(rt::Args a) {
    LSENDOMBREL = true;
    return OBRIXEXPORTTXTSALESSEP::INIT(a);
}

Value OBRIXEXPORTTXTSALES::SHOW(rt::Args a) {
    using namespace obrixwin_detail;
    LRURAL = a.size() > 0 && rt::is_true(a[0]);
    MPACKAGE = "U";
    if (PATH.empty()) {
        MAKEDIR(Value("C:\\OBRIX"));
        PATH = "C:\\OBRIX";
    }
    add_entry_rows(true);
    STKCODE = ow_program_stockist();
    DRAWPARAM({Value(LRURAL ? "Export Data to OBRIX Rural Files" : "Export Data to OBRIX Files")});
    return PARAMETERDATAWINDOW::SHOW({});
}

Value OBRIXEXPORTTXTSALES::PUSHOKBUTTON(rt::Args a) {
    read_entries();
    Value saved[] = {Value(PATH)};
    SAVEPARAMSREP(Value("WOBRIX.REP"), rt::Args(saved, 1));
    if (entries_refused()) return Value(false);
    transfer::ExportRun run;
    const bool done = LRURAL ? EXPORTRURALSALES() : LSENDOMBREL ? EXPORTSALESOMBREL() : EXPORTSALES();
    // A refused run keeps the window and its choices.
    if (!done && !run.declined()) return Value(false);
    return PARAMETERDATAWINDOW::PUSHOKBUTTON(a);
}

bool OBRIXEXPORTTXTSALES::EXPORTSALESOMBREL() {
    const ObrixRequest r{DATEFROM.is_date() ? DATEFROM.date_value() : 0, DATEUPTO.is_date() ? DATEUPTO.date_value() : 0,
                         MGLIST, STKCODE};
    SalesFile f;
    if (!gather_sales_kn(r, f, true)) return false;
    const std::string name = obrix_sales_file_name(r.from, r.upto);
    const std::string stem = name.substr(0, name.size() - 4);
    const std::string base = obrix_folder(PATH) + "\\" + stem;
    OutputClaim claim;
    if (!claim.take({base + ".csv", base + ".zip"})) return false;
    if (!sales_file_may_replace(f, base + ".zip")) return false;
    if (!write_obrix_file(base + ".csv", obrix_sales_text(f, false))) return false;
    if (!pack_obrix_file(base + ".csv", base + ".zip", false)) return false;
    tell_sales_file_written(f, base + ".zip", stem + ".csv");
    return true;
}

const rt::Class& OBRIXEXPORTTXTSALES::static_class() {
    using W = OBRIXEXPORTTXTSALES;
    static const rt::Class& c = rt::ClassDef<W>("OBRIXEXPORTTXTSALES", OBRIXEXPORTTXTSALESSEP::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- The viewers

std::string restore_rural_text(const std::string& text) {
    const std::string end = obrix_scramble("\r\n");
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(end, start);
        if (at == std::string::npos) break;
        util::ui().status_text("Decrypting Data Please Wait..... ");
        out += obrix_scramble(text.substr(start, at - start)) + "\r\n";
        start = at + end.size();
    }
    out += obrix_scramble(text.substr(start));
    return out;
}

std::string VIEWOBRIXRURALFILESSEP::view_file() const { return "C:\\a.txt"; }
std::string VIEWOBRIXRURALFILES::view_file() const { return DEFAULTDIR(core::CompanyFiles::a_txt); }

Value VIEWOBRIXRURALFILESSEP::SHOW(rt::Args) {
    core::add_param_rows(Value(this), {{.row = 1,
                                        .caption = "Specify Path",
                                        .caption_width = 15,
                                        .field = names::transfer::VIEWOBRIXRURALFILESSEP::Msg::PATH(),
                                        .field_width = 30,
                                        .value = Value(PATH),
                                        .spec = DBFSERVER::spec(names::core::cls::CHARACTER80()),
                                        .kind = core::ParamKind::Edit,
                                        .extra = Value(false),
                                        .actual = rt::is_class(names::ui_controls::cls::TBFILEOPENDIALOGSLE())
                                                      ? core::ParamName(names::ui_controls::cls::TBFILEOPENDIALOGSLE())
                                                      : core::ParamName()}});
    DRAWPARAM({Value("View Data For OBRIX Rural Files")});
    PARAMETERDATAWINDOW::SHOW({});
    return Value(this);
}

Value VIEWOBRIXRURALFILESSEP::PUSHOKBUTTON(rt::Args a) {
    PATH = rt::string_or_empty(param_value(Value(names::transfer::VIEWOBRIXRURALFILESSEP::Msg::PATH())));
    const std::string name = rt::alltrim(PATH);
    if (name.empty()) {
        util::error_box("Enter Path");
        return Value(false);
    }
    os::Result<std::string> text = os::read_file(name);
    if (!text.ok()) {
        util::error_box("Can not read " + name + ": " + os::error_text(text.status.code));
        return Value(false);
    }
    const std::string restored = restore_rural_text(text.value);
    util::ui().status_text("");
    TextOut out(view_file());
    if (out.open()) out.write(restored);
    if (!out.finish()) {
        util::error_box(out.error());
        return Value(false);
    }
    NOTEPADDISPLAY(Value(view_file()));
    return PARAMETERDATAWINDOW::PUSHOKBUTTON(a);
}

const rt::Class& VIEWOBRIXRURALFILESSEP::static_class() {
    using W = VIEWOBRIXRURALFILESSEP;
    static const rt::Class& c = rt::ClassDef<W>("VIEWOBRIXRURALFILESSEP", ui::PARAMETERDATAWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& VIEWOBRIXRURALFILES::static_class() {
    static const rt::Class& c =
        rt::ClassDef<VIEWOBRIXRURALFILES>("VIEWOBRIXRURALFILES", VIEWOBRIXRURALFILESSEP::static_class())
            .creatable()
            .build();
    return c;
}

}  // namespace transfer
