#include "exchange/windows/mailing/otherimport.h"

#include "accounts/names.var.h"
#include "admin/company.names.h"
#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/tableof.h"
#include "exchange/mailing/imports.h"
#include "exchange/windows/mailing/otherimport.names.h"
#include "exchange/windows/names.upper.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/os/files.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "tables/accounts/chart.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/held.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/framework/datawin.names.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/windowhooks.h"

using rt::Value;

namespace mailing_windows {

namespace {

Value control_of(const Value& window, const rt::Symbol& field) {
    if (!window.is_object()) return Value();
    return rt::send(window, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {Value(field)});
}

std::string shown(const Value& window, const rt::Symbol& field, const std::string& otherwise) {
    const Value c = control_of(window, field);
    if (!c.is_object()) return otherwise;
    return rt::string_or_empty(rt::access(c, gui::msg::TEXTVALUE()));
}

void enable(const Value& window, const rt::Symbol& field, bool on) {
    const Value c = control_of(window, field);
    if (c.is_object()) rt::send(c, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

// The folder as typed, with its separator.
std::string folder_of(const std::string& folder) {
    std::string d = rt::alltrim(folder);
    if (!d.empty() && d.back() != '\\' && d.back() != '/') d += '\\';
    return d;
}

// A company file of the folder typed.
std::string in_folder(const std::string& folder, const core::CompanyFile& file) {
    return folder_of(folder) + file.name();
}

// The parameter window of an import: the path and company rows (and the
// accounts' "Schedule" button), drawn with the import as its target.
Value show_window(rt::Object& target, OtherCompany o, const Value& owner, bool schedule) {
    o.owner = owner;
    o.window = Value(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {owner}));
    std::vector<core::ParamRow> rows{{.row = 1,
                                      .col = 2,
                                      .caption = Value("Specify Path"),
                                      .caption_width = 20,
                                      .field = names::IMPORTDATAAC::Msg::PATH(),
                                      .field_width = 40,
                                      .value = Value(rt::padr(o.path, 40)),
                                      .spec = DBFSERVER::spec(names::core::cls::CHARACTER40()),
                                      .kind = core::ParamKind::Edit,
                                      .editor = core::ParamEditor::Folder},
                                     {.row = 2,
                                      .col = 2,
                                      .caption = Value("Company Name"),
                                      .caption_width = 20,
                                      .field = names::IMPORTDATAAC::Msg::COMPANY(),
                                      .field_width = 50,
                                      .value = Value(rt::padr(o.company, 50)),
                                      .spec = DBFSERVER::spec(names::core::cls::CHARACTER50()),
                                      .kind = core::ParamKind::Edit,
                                      .actual = names::exchange_windows::upper::ECOMPANYNAMESLE()}};
    if (schedule)
        rows.push_back({.row = 3,
                        .col = 35,
                        .caption = Value("Schedule"),
                        .caption_width = 15,
                        .field = names::IMPORTDATAAC::Msg::PBSCHEDULE(),
                        .field_width = 10,
                        .kind = core::ParamKind::PushButton});
    core::add_param_rows(o.window, rows);
    rt::send(o.window, names::core::msg::DRAWPARAM(), {Value("Import Data"), gui::make_point({0, 0}), Value(&target)});
    return rt::send(o.window, gui::msg::SHOW());
}

void post_init(OtherCompany o, bool schedule) {
    enable(o.window, names::IMPORTDATAAC::Msg::COMPANY(), false);
    if (schedule) enable(o.window, names::IMPORTDATAAC::Msg::PBSCHEDULE(), false);
}

// The folder typed: its company list opened for the company row.
bool validate_path(OtherCompany o) {
    const std::string path = rt::alltrim(shown(o.window, names::IMPORTDATAAC::Msg::PATH(), o.path));
    if (path.empty()) {
        util::ui().error_box(GOMAINWINDOW, "Enter Path to Import Data");
        const Value c = control_of(o.window, names::IMPORTDATAAC::Msg::PATH());
        if (c.is_object()) rt::send(c, gui::msg::SETFOCUS());
        return false;
    }
    const std::string list = in_folder(path, core::CompanyFiles::Company_DBF);
    if (!os::is_file(list)) {
        util::ui().error_box(GOMAINWINDOW, "Company table does not exist at the specified path.");
        return false;
    }
    o.path = path;
    enable(o.window, names::IMPORTDATAAC::Msg::COMPANY(), true);
    tables::close_held(o.companies);
    rt::Ref<DBFSERVER> companies =
        tables::table_by_name(names::core::cls::DBFSERVER(),
                              {Value(list), Value(true), Value(true), Value(), Value(), Value(), Value(), Value(true)});
    if (!companies || !companies->used()) {
        util::ui().error_box(GOMAINWINDOW, "The company list at " + path + " could not be opened.");
        return false;
    }
    o.companies = Value(companies);
    const Value company = control_of(o.window, names::IMPORTDATAAC::Msg::COMPANY());
    if (company.is_object()) {
        std::string& folder = rt::settings().default_dir;
        const std::string before = folder;
        folder = folder_of(path);
        const Value list_class = rt::access(company, names::accounts::var::TBTABLESYM());
        if (list_class.is_symbol() && rt::is_class(list_class.symbol_value()))
            rt::send(company, names::reports::msg::CREATETABLE());
        rt::assign(company, gui::msg::VALUE(), Value(std::string(40, ' ')));
        folder = before;
    }
    return true;
}

// The company chosen: its name and its data folder.
void resolve_company(OtherCompany o) {
    o.company = rt::alltrim(shown(o.window, names::IMPORTDATAAC::Msg::COMPANY(), o.company));
    const Value row = control_of(o.window, names::IMPORTDATAAC::Msg::COMPANY());
    const Value serial = row.is_object() && rt::is_access(*row.object_value(), names::reports::var::RETURNVALUE())
                             ? rt::access(row, names::reports::var::RETURNVALUE())
                             : Value();
    std::string codir;
    if (auto* t = o.companies.is_object() ? dynamic_cast<DBFSERVER*>(o.companies.object_value()) : nullptr) {
        t->lib_setorder(names::COMPANY::Tag::CO_SR());
        if (!serial.is_nil() && t->seek(serial, false))
            codir = rt::rtrim(rt::string_or_empty(t->get(names::COMPANY::Fld::CODIR())));
    }
    o.data_dir = mailing::company_data_dir(o.path, codir);
}

bool company_chosen(OtherCompany o) {
    if (o.companies.is_object() &&
        !rt::alltrim(shown(o.window, names::IMPORTDATAAC::Msg::COMPANY(), o.company)).empty())
        return true;
    util::ui().error_box(GOMAINWINDOW, "Select Company");
    return false;
}

mailing::StatusLine status_of(const Value& owner) {
    return [owner](const std::string& text) {
        if (owner.is_object() && rt::is_method(*owner.object_value(), gui::msg::STATUSMESSAGE()))
            rt::send(owner, gui::msg::STATUSMESSAGE(), {Value(text)});
    };
}

// What a run did, told; TRUE when it ran.
bool tell(const mailing::ImportReport& r, std::string& report) {
    report = r.ran ? mailing::report_text(r) : r.failure;
    if (r.ran)
        util::ui().info_box(GOMAINWINDOW, "Import Data", report);
    else
        util::ui().error_box(GOMAINWINDOW, report);
    return r.ran;
}

}  // namespace

}  // namespace mailing_windows

namespace mw = mailing_windows;

// ---- accounts ---------------------------------------------------------------------------

Value IMPORTDATAAC::SHOW(rt::Args a) { return mw::show_window(*this, other(), a[0], true); }
Value IMPORTDATAAC::POSTINIT(rt::Args) {
    mw::post_init(other(), true);
    return Value(true);
}
Value IMPORTDATAAC::TBSLEVALID_PATH(rt::Args) { return Value(mw::validate_path(other())); }

Value IMPORTDATAAC::EDITFOCUSCHANGE(rt::Args a) {
    const Value control = a[1];
    if (rt::is_true(a[2]) || !control.is_object()) return Value(true);
    const bool named =
        rt::is_access(*control.object_value(), names::gui::Element::Msg::NAME()) &&
        rt::upper(rt::alltrim(rt::string_or_text(rt::access(control, names::gui::Element::Msg::NAME())))) == "COMPANY";
    const Value window = a[0].is_object() ? a[0] : OPARAMWIN;
    const bool disabled =
        window.is_object() &&
        rt::is_access(*window.object_value(), names::ui::TBDATAWINDOW::Msg::EDITFOCUSCHANGEISDISABLE()) &&
        rt::is_true(rt::access(window, names::ui::TBDATAWINDOW::Msg::EDITFOCUSCHANGEISDISABLE()));
    if (named && !disabled) {
        mw::resolve_company(other());
        mw::enable(OPARAMWIN, names::IMPORTDATAAC::Msg::PBSCHEDULE(), true);
    }
    return Value(true);
}

Value IMPORTDATAAC::PBSCHEDULE(rt::Args) {
    const std::string file = mw::in_folder(MDATADIR, core::CompanyFiles::Schedule_dbf);
    if (MDATADIR.empty() || !os::is_file(file)) {
        util::ui().error_box(GOMAINWINDOW, "Schedule table does not at the specified path.");
        return Value(false);
    }
    rt::Ref<DBFSERVER> t = tables::table_by_name(
        names::core::cls::DBFSERVER(),
        {Value(file), Value(false), Value(false), Value(), Value(), Value(), Value(), Value(true)});
    if (!t || !t->used()) {
        util::ui().error_box(GOMAINWINDOW, "The schedules of that company are in use elsewhere: " + file);
        return Value(false);
    }
    SCTBL = Value(t);
    core::TableOf<SCHEDULE>& schedules = *t;
    schedules.lib_setorder(names::SCHEDULE::Tag::SC_NM());
    SCARRAY = rt::Array();
    SCRNGARRAY = rt::Array();
    for (schedules.go_top(); !schedules.eof(); schedules.skip(1)) {
        SCARRAY.add(Value(rt::Array{schedules.get(names::SCHEDULE::Fld::SCNAME())}));
        SCRNGARRAY.add(Value(rt::Array{schedules.get(names::SCHEDULE::Fld::SCISNO()), Value(false),
                                       schedules.get(names::SCHEDULE::Fld::SCNAME())}));
    }
    tables::close_held(SCTBL);
    const Value win = util::selection_window(OPARAMWIN);
    if (!win.is_object()) return Value(false);
    return rt::send(win, gui::msg::SHOW(),
                    {Value(), Value(SCARRAY), Value(SCRNGARRAY), Value("Schedule List"), gui::make_point({0, 0})});
}

Value IMPORTDATAAC::UPDATEPARAM(rt::Args) {
    if (!mw::company_chosen(other())) return Value(false);
    IMPORTACDATA({});
    return Value(true);
}

Value IMPORTDATAAC::IMPORTACDATA(rt::Args) {
    std::vector<std::pair<int, std::string>> schedules;
    for (const Value& r : SCRNGARRAY) {
        const rt::Array row = r.is_array() ? r.array_value() : rt::Array();
        if (rt::is_true(row.get(2)))
            schedules.push_back({static_cast<int>(row.get(1).is_number() ? row.get(1).number_value() : 0),
                                 rt::string_or_empty(row.get(3))});
    }
    return Value(mw::tell(mailing::import_accounts(MDATADIR, schedules, mw::status_of(OOWNER)), last_report));
}

Value IMPORTDATAAC::DESTROY(rt::Args) {
    tables::close_held(OCOMPANY);
    return Value(true);
}

// ---- customers --------------------------------------------------------------------------

Value IMPORTDATACUST::SHOW(rt::Args a) { return mw::show_window(*this, other(), a[0], false); }
Value IMPORTDATACUST::POSTINIT(rt::Args) {
    mw::post_init(other(), false);
    return Value(true);
}
Value IMPORTDATACUST::TBSLEVALID_PATH(rt::Args) { return Value(mw::validate_path(other())); }
Value IMPORTDATACUST::UPDATEPARAM(rt::Args) {
    if (!mw::company_chosen(other())) return Value(false);
    mw::resolve_company(other());
    IMPORTCUSTDATA({});
    return Value(true);
}
Value IMPORTDATACUST::IMPORTCUSTDATA(rt::Args) {
    return Value(mw::tell(mailing::import_customers(MDATADIR, mw::status_of(OOWNER)), last_report));
}
Value IMPORTDATACUST::DESTROY(rt::Args) {
    tables::close_held(OCOMPANY);
    return Value(true);
}

// ---- doctors ----------------------------------------------------------------------------

Value IMPORTDATADT::SHOW(rt::Args a) { return mw::show_window(*this, other(), a[0], false); }
Value IMPORTDATADT::POSTINIT(rt::Args) {
    mw::post_init(other(), false);
    return Value(true);
}
Value IMPORTDATADT::TBSLEVALID_PATH(rt::Args) { return Value(mw::validate_path(other())); }
Value IMPORTDATADT::UPDATEPARAM(rt::Args) {
    if (!mw::company_chosen(other())) return Value(false);
    mw::resolve_company(other());
    IMPORTDTDATA({});
    return Value(true);
}
Value IMPORTDATADT::IMPORTDTDATA(rt::Args) {
    return Value(mw::tell(mailing::import_doctors(MDATADIR, mw::status_of(OOWNER)), last_report));
}
Value IMPORTDATADT::DESTROY(rt::Args) {
    tables::close_held(OCOMPANY);
    return Value(true);
}

const rt::Class& IMPORTDATAAC::static_class() {
    static const rt::Class& c = rt::ClassDef<IMPORTDATAAC>("IMPORTDATAAC").creatable().declared().build();
    return c;
}
const rt::Class& IMPORTDATACUST::static_class() {
    static const rt::Class& c = rt::ClassDef<IMPORTDATACUST>("IMPORTDATACUST").creatable().declared().build();
    return c;
}
const rt::Class& IMPORTDATADT::static_class() {
    static const rt::Class& c = rt::ClassDef<IMPORTDATADT>("IMPORTDATADT").creatable().declared().build();
    return c;
}
