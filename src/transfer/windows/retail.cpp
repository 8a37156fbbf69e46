#include "transfer/windows/retail.h"

#include <vector>

#include "admin/logtables.names.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "platform/ado/ado.h"
#include "platform/ado/classes.names.h"
#include "platform/ado/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/secrets.h"
#include "transfer/windows/names.cls.h"
#include "transfer/windows/periodrows.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/files.h"
#include "util/params.h"

namespace transfer {

namespace {

using rt::Value;

// The password is kept in the user's protected store; the settings file
// holds this mark in its place.
const char kProtectedMark[] = "\x01protected";

std::string secret_key() { return "VRQRETAIL:" + rt::settings().default_dir; }

Value ctl(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }

void set_text(rt::Object& w, const rt::Symbol& member, const std::string& text) {
    Value c = ctl(w, member);
    if (c.is_object()) rt::assign(c, gui::msg::VALUE(), Value(text));
}

}  // namespace

std::string RetailWindow::edit_text(const rt::Symbol& member) {
    Value c = ctl(*this, member);
    return c.is_object() ? rt::string_or_empty(rt::access(c, gui::msg::VALUE())) : std::string();
}

Value RetailWindow::POSTINIT(rt::Args a) {
    restore_settings();
    default_period();
    MSTKCODE = rt::string_or_empty(a[1]);
    for (const rt::Symbol* option : {&RetailCtl::OCCVRQEXPORTSALESFILES(), &RetailCtl::OCCVRQEXPORTPURCHASEFILES()})
        if (ctl(*this, *option).is_object()) rt::send(ctl(*this, *option), gui::msg::SETFOCUS());
    return TBDATAWINDOW::POSTINIT(a);
}

Value RetailWindow::SHOW(rt::Args a) {
    Value r = TBDATAWINDOW::SHOW(a);
    SHOWINCENTER({});
    return r;
}

void RetailWindow::restore_settings() {
    Value server, database, path, user, password;
    if (os::is_file(DEFAULTDIR(core::CompanyFiles::VRQRETAIL_DBF)))
        RESTPARAMSREP(Value("VRQRETAIL.DBF"), {&server, &database, &path, &user, &password});
    if (!server.is_nil()) set_text(*this, RetailCtl::ODCODBCDATASOURCE(), rt::string_or_empty(server));
    if (!database.is_nil()) set_text(*this, RetailCtl::ODCODBCDATANAME(), rt::string_or_empty(database));
    set_text(*this, RetailCtl::ODCMPATH(),
             path.is_nil() ? std::string("C:\\RETAIL\\Retail") : rt::string_or_empty(path));
    set_text(*this, RetailCtl::ODCMUSERNAME(), user.is_nil() ? std::string("sa") : rt::string_or_empty(user));
    std::string pw = rt::string_or_empty(password);
    if (pw == kProtectedMark) pw = settings::secret_store().get(secret_key()).value_or("");
    set_text(*this, RetailCtl::ODCMPASSWARD(), pw);
}

void RetailWindow::default_period() {
    if (!ctl(*this, RetailCtl::ODCMDATEUPTO()).is_object()) return;
    const ProposedPeriod period = proposed_period(util::current_date());
    rt::assign(ctl(*this, RetailCtl::ODCMDATEUPTO()), gui::msg::VALUE(), Value::date(period.upto));
    rt::assign(ctl(*this, RetailCtl::ODCMDATEFROM()), gui::msg::VALUE(), Value::date(period.from));
}

bool RetailWindow::PBSAVE() {
    std::string pw = edit_text(RetailCtl::ODCMPASSWARD());
    // The password goes to the protected store; the file keeps the mark.
    bool stored = pw.empty() || settings::secret_store().put(secret_key(), pw);
    Value values[] = {Value(edit_text(RetailCtl::ODCODBCDATASOURCE())), Value(edit_text(RetailCtl::ODCODBCDATANAME())),
                      Value(edit_text(RetailCtl::ODCMPATH())), Value(edit_text(RetailCtl::ODCMUSERNAME())),
                      Value(pw.empty() ? std::string()
                            : stored   ? std::string(kProtectedMark)
                                       : pw)};
    SAVEPARAMSREP(Value("VRQRETAIL.DBF"), rt::Args(values, 5));
    return true;
}

Value RetailWindow::PBEXIT() {
    rt::Ref<RetailWindow> keep(this);
    return DESTROY({});
}

void RetailWindow::OPENCONNECTION() {
    ado::register_library();
    OCONN = Value(rt::create(names::platform_ado::cls::ADOCONNECTION()));
    if (!integrated_login) rt::assign(OCONN, names::ADOCONNECTION::Msg::CONNECTIONTIMEOUT(), Value(0));
    rt::assign(OCONN, names::ADOCONNECTION::Msg::PROVIDER(), Value("SQLOLEDB"));
    rt::assign(rt::send(OCONN, names::ADOCONNECTION::Msg::PROPERTIES(), {Value("Prompt")}), gui::msg::VALUE(),
               Value(2));
    // Each typed value quoted, so that a ";" or "=" in it stays part of it.
    rt::assign(OCONN, names::ADOCONNECTION::Msg::CONNECTIONSTRING(),
               Value("Data Source=" + ado::quote_value(edit_text(RetailCtl::ODCODBCDATASOURCE())) + ";" +
                     "Initial Catalog=" + ado::quote_value(edit_text(RetailCtl::ODCODBCDATANAME())) +
                     " ;User Id=" + ado::quote_value(edit_text(RetailCtl::ODCMUSERNAME())) +
                     ";Password=" + ado::quote_value(edit_text(RetailCtl::ODCMPASSWARD())) +
                     // The system's account logs in only when no login name is typed:
                     // a typed login is the database's own and is used as typed.
                     (integrated_login && rt::alltrim(edit_text(RetailCtl::ODCMUSERNAME())).empty()
                          ? "; Integrated Security=SSPI;"
                          : "; ")));
    rt::assign(OCONN, names::ADOCONNECTION::Msg::CURSORLOCATION(), Value(2));
    rt::send(OCONN, names::GLBMSG::Msg::OPEN());
}

void RetailWindow::CLOSECONNECTION() {
    if (OCONN.is_object()) rt::send(OCONN, dbf::msg::CLOSE());
}

void RetailWindow::view_file(const char* letter, const char* caption) {
    if (!rt::is_class(names::transfer_windows::cls::VIEWFILEWINDOWSEP())) return;
    rt::Ref<rt::Object> w = rt::create(names::transfer_windows::cls::VIEWFILEWINDOWSEP(), {GOMAINWINDOW});
    rt::send(*w, gui::msg::SHOW(),
             {rt::Value(letter), rt::Value(caption), rt::Value(folder()), rt::Value(MSTKCODE), rt::Value("R")});
}

void RetailWindow::transfer_files(bool sales, bool purchases) {
    if (!rt::is_class(names::transfer_windows::cls::TRANSFERFILESSEP())) return;
    rt::Ref<rt::Object> t = rt::create(names::transfer_windows::cls::TRANSFERFILESSEP());
    rt::send(*t, gui::msg::SHOW(),
             {GOMAINWINDOW, rt::Value(sales), rt::Value(purchases), rt::Value(folder()), rt::Value(MSTKCODE),
              rt::Value("R")});
}

void RetailWindow::build_with_options(const ui::WindowDecl& decl, rt::Args a, std::span<const RetailOption> options,
                                      std::span<const CtlName> bold) {
    begin(decl, a);
    gui::FontSpec spec;
    spec.face = "Microsoft Sans Serif";
    spec.point_size = 8;
    spec.bold = true;
    const Value font = gui::make_font(spec);
    rt::assign(ctl(*this, RetailCtl::ODCODBCFRAME()), gui::msg::FONT(), font);
    for (const RetailOption& o : options) rt::assign(ctl(*this, o.member()), gui::msg::FONT(), font);
    for (CtlName m : bold) rt::assign(ctl(*this, m()), gui::msg::FONT(), font);
    rt::Array buttons;
    for (const RetailOption& o : options) buttons.add(Value(rt::Array{ctl(*this, o.member()), Value(o.value)}));
    rt::send(ctl(*this, RetailCtl::ODCMOPTION()), gui::msg::FILLUSING(), {Value(buttons)});
    finish(decl, a);
}

Value RetailWindow::show_with_options(rt::Args a, std::span<const RetailOption> options) {
    if (!options.empty()) rt::assign(ctl(*this, options.front().member()), gui::msg::VALUE(), Value(true));
    return RetailWindow::SHOW(a);
}

std::string RetailWindow::chosen_option() {
    return rt::string_or_empty(rt::access(ctl(*this, RetailCtl::ODCMOPTION()), gui::msg::VALUE()));
}

RetailConnection RetailWindow::connection() {
    return RetailConnection{[this] { OPENCONNECTION(); }, [this] { CLOSECONNECTION(); },
                            [this](const std::string& statement, const rt::Array& parameters, int type, int timeout) {
                                return retail_execute(OCONN, statement, parameters, type, timeout);
                            }};
}

}  // namespace transfer
