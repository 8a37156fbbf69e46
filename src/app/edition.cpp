// The edition's start for a company made current, and the menu definers.
#include <cstdio>
#include <fstream>

#include "admin/curpcompany.h"
#include "admin/curpcompany.names.h"
#include "admin/logtables.names.h"
#include "admin/names.cls.h"
#include "admin/names.msg.h"
#include "admin/pcompany.names.h"
#include "admin/users.h"
#include "admin/users.names.h"
#include "admin/windows/companybrowser.names.h"
#include "app/mainwindow.h"
#include "app/mainwindow.names.h"
#include "app/names.fn.h"
#include "app/names.msg.h"
#include "app/notify.h"
#include "app/tempclass.h"
#include "app/tempclass.names.h"
#include "core/companyfile.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "settings/knconst.names.h"
#include "settings/names.fn.h"
#include "settings/sysconst.names.h"
#include "transfer/windows/names.cls.h"
#include "transfer/windows/names.upper.h"
#include "ui/framework/names.msg.h"
#include "util/context.h"
#include "util/helpers.h"

using rt::Value;

namespace {

// A file of the company folder (the default folder).
bool company_file(const core::CompanyFile& file) {
    return os::exists(os::join_path(rt::settings().default_dir, file.name()));
}

// Runs one maintenance operation on a single table through the file system window. The window
// takes a list of rows, so the table goes in as a list of one, with an empty second column. The
// callers here pass "D" when the data file is missing and "I" when the index is.
void run_maintenance(const rt::Symbol& table, const char* op) {
    rt::Array rows{Value(rt::Array{Value(table.name()), Value("")})};
    rt::Ref<rt::Object> runner = rt::create(names::core::cls::TBFILESYSTEM(), {Value(rows)});
    rt::send(*runner, gui::msg::SHOW(), {Value(op), Value(true), Value(false)});
}

bool multi_principal() { return core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP()); }

std::string package() { return rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE())); }

// Sets principal "1" and the current company's ISNO as the old values in GOCURPCOMPANY. Without a
// principal object nothing is done, so the menu definers can call it unconditionally.
void remember_company_as_principal_one() {
    if (!GOCURPCOMPANY.is_object()) return;
    rt::assign(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::OLDPCCODE(), Value("1"));
    rt::assign(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::OLDCOISNO(),
               core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::ISNO()));
}

}  // namespace

namespace app {

// The result is 15 characters wide: nine of the name, four digits and two blanks. The name
// "FRONTDESK01" with session 12345 gives "FRONTDESK2345" and two blanks; a short name such as
// "PC1" is padded to nine first, so the digits keep their column.
std::string session_id(const std::string& network_name, long session) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04ld", session % 10000);
    return rt::padr(rt::padr(network_name, 15).substr(0, 9), 9) + digits + "  ";
}

long terminal_session() {
    std::ifstream in("/proc/self/sessionid");
    long long id = 0;
    // A missing or unreadable file, a negative number and 4294967295, which the kernel reports
    // when no session is set, all count as session 0.
    if (!(in >> id) || id < 0 || id == 4294967295LL) return 0;
    return static_cast<long>(id % 10000);
}

// Makes sure the principal table exists, has its index and holds a row with code "1". The data
// file comes first, since an index can only be built over it, and each is checked separately, so a
// lost index is rebuilt without touching the data. The result is true on every path, so a caller
// can't tell from it whether the row was written.
bool CREATEDEFAULTPRINCIPLE() {
    if (!company_file(core::CompanyFile::dbf(::names::admin::cls::PCOMPANY())))
        run_maintenance(names::admin::cls::PCOMPANY(), "D");
    if (!company_file(core::CompanyFile::cdx(::names::admin::cls::PCOMPANY())))
        run_maintenance(names::admin::cls::PCOMPANY(), "I");
    // A table that could not be made (another station works on the data):
    // the start goes on without the default row.
    if (!company_file(core::CompanyFile::dbf(::names::admin::cls::PCOMPANY()))) return true;
    Value t(rt::create(names::admin::cls::PCOMPANY()));
    if (!rt::is_true(rt::send(t, dbf::msg::USED()))) return true;
    // The seek below searches by the current order, so the code order must be chosen first.
    rt::send(t, dbf::msg::SETORDER(), {names::PCOMPANY::Tag::PC_CD()});
    // The row is added only when code "1" is not found, so later starts do not add it again. If
    // the append is refused, no field is written and the table is just closed.
    if (!rt::is_true(rt::send(t, dbf::msg::SEEK(), {Value("1")})) && rt::is_true(rt::send(t, dbf::msg::APPEND()))) {
        rt::send(t, dbf::msg::FIELDPUT(), {Value(::names::PCOMPANY::Fld::PCCODE()), Value("1")});
        rt::send(t, dbf::msg::FIELDPUT(), {Value(::names::PCOMPANY::Fld::PCNAME()), Value("NO PRINCIPLE")});
        rt::send(t, dbf::msg::FIELDPUT(), {Value(::names::PCOMPANY::Fld::PCALIAS()), Value("")});
        rt::send(t, dbf::msg::FIELDPUT(), {Value(::names::PCOMPANY::Fld::PCDCFLAG()), Value("R")});
        rt::send(t, dbf::msg::FIELDPUT(), {Value(::names::PCOMPANY::Fld::PCREMARKS()), Value("Retail Data")});
        rt::send(t, names::DBFSERVER::Msg::COMMITANDUNLOCK());
    }
    rt::send(t, dbf::msg::CLOSE());
    return true;
}

// Returns rows of {code, alias}. With a single principal this is the fixed row {"1", ""} and no
// table is opened. Otherwise a registered GETPCOMPANYARRAY has the first say, and the table is
// read only when that function is absent or returns something other than an array. A table that
// can't be used gives an empty list, over which MOVECOMPANYPASS simply does not loop.
rt::Array CRMULTIPCOMP() {
    if (!multi_principal()) return rt::Array{Value(rt::Array{Value("1"), Value("")})};
    if (rt::is_function(names::app::fn::GETPCOMPANYARRAY())) {
        Value list = rt::call_function(names::app::fn::GETPCOMPANYARRAY(), {});
        if (list.is_array()) return list.array_value();
    }
    // Every principal of the company's table, in code order.
    rt::Array out;
    Value t(rt::create(names::admin::cls::PCOMPANY()));
    if (rt::is_true(rt::send(t, dbf::msg::USED()))) {
        rt::send(t, dbf::msg::SETORDER(), {names::PCOMPANY::Tag::PC_CD()});
        bool moved = rt::is_true(rt::send(t, dbf::msg::GOTOP()));
        // The walk ends at the end of the table or at the first move that fails, so a failing skip
        // can't loop forever on one row.
        while (moved && !rt::is_true(rt::send(t, dbf::msg::EOF_()))) {
            out.add(Value(rt::Array{Value(rt::alltrim(rt::string_or_empty(
                                        rt::send(t, dbf::msg::FIELDGET(), {Value(::names::PCOMPANY::Fld::PCCODE())})))),
                                    rt::send(t, dbf::msg::FIELDGET(), {Value(::names::PCOMPANY::Fld::PCALIAS())})}));
            moved = rt::is_true(rt::send(t, dbf::msg::SKIP(), {Value(1)}));
        }
        rt::send(t, dbf::msg::CLOSE());
    }
    return out;
}

// Fills in blank passwords of the three standard users: ADMIN and ACCNT from the first argument,
// USER from the second. It works on the user table that the main window hands out at the time of
// the call, so the caller must have selected the principal beforehand.
bool URUPDPWD(const Value& super_pw, const Value& data_pw) {
    Value t = rt::send(GOMAINWINDOW, names::ui_framework::msg::GETUSERTABLE(), {names::USERSERVER::Tag::UR_CD()});
    // The code below relies on the fields and locking of USERSERVER, so any other result stops
    // here with an argument error instead of failing halfway through the writes.
    if (!t.is_object() || !rt::is_instance_of(*t.object_value(), names::admin::cls::USERSERVER()))
        throw rt::Error::make(rt::EG_ARG, "URUPDPWD", "The user table is not a USERSERVER");
    // Each test guards the write: a blank new password, an unknown user, a password already stored
    // or a lock not obtained leaves the row as it is. A password that a user has set is therefore
    // never overwritten, and running this again changes nothing for that user.
    auto give = [&t](const char* user, const Value& pw) {
        if (rt::alltrim(rt::string_or_empty(pw)).empty()) return;
        // The user code is sought padded to five characters, so "USER" is looked up as "USER" and
        // one blank.
        if (!rt::is_true(rt::send(t, dbf::msg::SEEK(), {Value(rt::padr(user, 5))}))) return;
        if (!rt::alltrim(rt::string_or_empty(
                             rt::send(t, dbf::msg::FIELDGET(), {Value(::names::USERSERVER::Fld::URPASSWORD())})))
                 .empty())
            return;
        if (!rt::is_true(rt::send(t, names::DBFSERVER::Msg::RECLOCK()))) return;
        rt::send(t, dbf::msg::FIELDPUT(), {Value(::names::USERSERVER::Fld::URPASSWORD()), Value(ENCRYPT(pw))});
        rt::send(t, names::DBFSERVER::Msg::COMMITANDUNLOCK());
    };
    give("ADMIN", super_pw);
    give("ACCNT", super_pw);
    give("USER", data_pw);
    rt::send(t, dbf::msg::CLOSE());
    return true;
}

// Carries the company's passwords into the user table of each principal by visiting the list from
// CRMULTIPCOMP. Without several principals, only a row with code "1" is handled.
bool MOVECOMPANYPASS(const Value& super_pw, const Value& data_pw) {
    const Value remembered = core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP());
    const bool multi = multi_principal();
    const std::string kept = rt::alltrim(rt::string_or_empty(remembered));
    rt::Array list = CRMULTIPCOMP();
    // Runtime arrays count from 1, so the loop includes size() itself. A row that is not an array
    // yields an empty code.
    for (size_t i = 1; i <= list.size(); ++i) {
        Value row = list.get(i);
        std::string c = row.is_array() ? rt::alltrim(rt::string_or_empty(row.array_value().get(1))) : std::string();
        if (c != "1" && multi) {
            // The order matters: the principal is made current, its file name is set, the
            // constants are read again, and only then is the user table asked for.
            rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), Value(c));
            rt::send(GOKNCONST, names::KNCONSTCLASS::Msg::INITFILENAME(), {Value(c)});
            RESKNCONST();
            URUPDPWD(super_pw, data_pw);
        } else if (c == "1") {
            rt::send(GOKNCONST, names::KNCONSTCLASS::Msg::INITFILENAME(), {remembered});
            URUPDPWD(super_pw, data_pw);
        }
    }
    if (kept != "1" && multi) {
        rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), remembered);
        rt::send(GOKNCONST, names::KNCONSTCLASS::Msg::INITFILENAME(), {remembered});
        RESKNCONST();
    }
    return true;
}

}  // namespace app

// Runs the start for a company in a fixed order: identity of the station, global tables, principal
// table, passwords, then the menu or login. With several principals it opens the principal browser
// and sets the main menu; with one it goes on to the user check and login.
bool TEMPCLASS::DEFINEKNQXMENU(const Value& flag, const Value& edition) {
    Value app = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID());
    const std::string machine = rt::padr(core::network_name(), 15).substr(0, 15);
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MACHINEID(), Value(machine));
    const std::string session = app::session_id(machine, app::terminal_session());
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SESSIONID(), Value(session));
    // MACHINEID ends up with the session id, not the plain name. Both are 15 characters wide, and
    // two sessions on one machine differ as long as the last four digits of their numbers do. This
    // is settled before the global tables are closed and opened again.
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MACHINEID(), Value(session));
    GLOBALCLOSE();
    GLOBALOPEN();
    if (app.is_object()) rt::try_send(app, names::app::msg::CHECK151OLDVERSION());
    app::CREATEDEFAULTPRINCIPLE();
    Value super_pw = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::SUPERPWD()),
          data_pw = core::setting(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::PASSWORD());
    // One password that isn't blank is enough to start the transfer, and both are then passed on.
    if (!rt::alltrim(rt::string_or_empty(super_pw)).empty() || !rt::alltrim(rt::string_or_empty(data_pw)).empty())
        app::MOVECOMPANYPASS(Value(ENCRYPT(super_pw)), Value(ENCRYPT(data_pw)));
    if (multi_principal()) {
        if (core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::CNFFLAG()))
            rt::send(GOMAINWINDOW, names::app::msg::DEFINECNFCONST());
        // The text "DontOpenPCBrowser" in OLDPCCODE is a marker, not a principal code: it keeps
        // the browser from opening.
        if (rt::string_or_empty(core::setting(GOCURPCOMPANY, names::CURPCOMPANYCLASS::Msg::OLDPCCODE())) !=
            "DontOpenPCBrowser") {
            rt::Ref<rt::Object> list = rt::create(names::transfer_windows::upper::PCOMPANYBROWSER(), {GOMAINWINDOW});
            rt::send(*list, gui::msg::SHOW());
        }
        if (app.is_object()) rt::send(app, names::MAINWINDOW::Msg::UPDATEVERINFO(), {Value(), Value(), Value("KN")});
        // With VRQSALETRANSFER off, the menu is MAINMENU whatever the edition. With it on, edition
        // "QX" gets VRQEMPTYMENUBRASKSEP and any other edition VRQEMPTYMENUSEP.
        rt::Symbol menu = !core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::VRQSALETRANSFER())
                              ? names::ui_framework::msg::MAINMENU()
                          : rt::string_or_empty(edition) == "QX" ? names::transfer_windows::cls::VRQEMPTYMENUBRASKSEP()
                                                                 : names::transfer_windows::cls::VRQEMPTYMENUSEP();
        if (app.is_object()) rt::assign(app, names::COMPANYBROWSER::Msg::SYMMAINMENU(), Value(menu));
        // Returning here skips both the backup prompt and CHECKUSERANDLOGIN below, which belong to
        // the start with a single principal.
        return true;
    }
    // The backup prompt at start belongs to the backup window; without it
    // the start goes straight on to the login.
    rt::try_send(GOMAINWINDOW, names::app::msg::BACKUPDATAATAPPSTART());
    rt::send(GOMAINWINDOW, names::MAINWINDOW::Msg::CHECKUSERANDLOGIN(), {flag, edition});
    return true;
}

bool TEMPCLASS::DEFINEKNMENU(rt::Args) {
    if (core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::CNFFLAG()))
        rt::send(GOMAINWINDOW, names::app::msg::DEFINECNFCONST());
    // With several principals, this method leaves the security check and the remembered principal
    // alone.
    if (!multi_principal()) {
        rt::send(GOMAINWINDOW, names::admin::msg::CHECKKNDATASECURITY(), {Value()});
        remember_company_as_principal_one();
    }
    return true;
}

bool TEMPCLASS::DEFINEQXMENU(rt::Args) {
    rt::send(GOMAINWINDOW, names::TEMPCLASS::Msg::CHECKQXDATASECURITY());
    remember_company_as_principal_one();
    return true;
}

// Passes the request to the option window of the running package, QX or otherwise KN. That window
// may not exist yet, so a missing one is passed over and the result is still true.
bool TEMPCLASS::MENUITEMENABLEALL(rt::Args) {
    const Value& panel = package() == "QX" ? GOQXMAINOPTIONWIN : GOKNMAINOPTIONWIN;
    if (panel.is_object()) rt::try_send(panel, names::ui_framework::msg::MENUITEMENABLEALL());
    return true;
}

namespace app {

// Adds the series of principal c to the two global lists, each entry closed by a backslash. For c
// = "2" the first list gains 2C, 2S, 2A, 2O, 2P and 2I, or with YOMFLAG only 2P and 2I, as the
// loop then starts at index 4. The second gains 2o, 2t and 2m. Nothing checks for entries already
// there, so a second call with the same c repeats them.
void append_series(const std::string& c) {
    const bool yom = core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::YOMFLAG());
    std::string series = rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::TRANSERIES()));
    std::string returns = rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::TRANRETSR()));
    static const char* const all[] = {"C", "S", "A", "O", "P", "I"};
    for (size_t i = yom ? 4 : 0; i < 6; ++i) series += c + all[i] + "\\";
    for (const char* letter : {"o", "t", "m"}) returns += c + letter + "\\";
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::TRANSERIES(), Value(series));
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::TRANRETSR(), Value(returns));
}

// Purges the login log: rows with status "F" whose login date lies more than 30 days back are
// deleted. A missing or unusable table counts as nothing to do.
bool DELURENTRIES() {
    if (!company_file(core::CompanyFile::dbf(::names::admin::cls::LOGDTL()))) return true;
    Value t(core::create_table(names::admin::cls::LOGDTL(), {.order = names::LOGDTL::Tag::LG_ID()}));
    if (!rt::is_true(rt::send(t, dbf::msg::USED()))) return true;
    Value today = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    // Dates are compared as day numbers. With today at 1000 the limit is 970, so a row of day 970
    // stays and one of day 969 goes.
    const int32_t limit = (today.is_date() ? today.date_value() : 0) - 30;
    auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
    // A move that fails ends the purge, the table named by its server.
    for (core::Walk w(*s, core::server_tells); w.on(); w.next()) {
        Value login = s->get(names::LOGDTL::Fld::LOGINDATE());
        // The lock is tried last, so only rows due for deletion are ever locked. A row that can't
        // be locked is skipped and stays for a later purge.
        if (rt::string_or_empty(s->get(names::LOGDTL::Fld::LOGSTATUS())) == "F" && login.is_date() &&
            login.date_value() < limit && s->RECLOCK(Value())) {
            s->delete_record();
            s->COMMITANDUNLOCK();
        }
    }
    s->CLOSE();
    return true;
}

}  // namespace app

// Despite the name, no user is checked here: outside the QX package it calls RESKNREPCONST, when
// that function is registered, and returns true.
bool TEMPCLASS::CHECKUSERSECURITY(rt::Args) {
    if (package() != "QX" && rt::is_function(names::settings::fn::RESKNREPCONST()))
        rt::call_function(names::settings::fn::RESKNREPCONST(), {});
    return true;
}

// The underscore keeps the member apart from the free function RESKNCONST; with the same name, the
// call inside would find the member itself.
bool TEMPCLASS::RESKNCONST_(rt::Args) { return RESKNCONST(); }
