/*
 * Ends a working session: asks about pending counter sales, writes the log-off into the login
 * tables and then lets the main window close or ends the program. The close request makes the
 * counter-sale check for the QX package only, and both packages then go through SOFTQUIT, which
 * runs UPDURLOGOUT between opening and closing the number table. The steps share the global
 * settings objects, which supply the login id, the session and the switches. Login and counter
 * tables that are missing or cannot be opened are passed over, so only a user's refusal at the
 * pending-sale question stops the close.
 */
#include "app/sessionend.h"

#include <cstdio>
#include <fstream>

#include "admin/logtables.names.h"
#include "admin/names.cls.h"
#include "admin/users.names.h"
#include "app/mainwindow.h"
#include "app/names.msg.h"
#include "app/tempclass.h"
#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/globaltable.names.h"
#include "core/names.fn.h"
#include "core/names.msg.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/qxconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/orders.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "ui/dialogs/names.cls.h"
#include "ui/framework/names.msg.h"
#include "ui/picklists/names.cls.h"
#include "util/context.h"
#include "util/files.h"

using rt::Value;

namespace app {
namespace {

bool default_file(const core::CompanyFile& file) { return os::exists(DEFAULTDIR(file)); }

// Builds the key sought in both login tables: the login id padded with zeros to six digits, so 42
// becomes 000042. The fallback id 0 gives 000000.
std::string log_key() {
    long id = static_cast<long>(
        core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::USERLOGID(), Value(0)).number_value());
    char b[16];
    std::snprintf(b, sizeof b, "%06ld", id);
    return b;
}

// Writes the log-off date and time in the row found under the key, of the
// sessions' table or of their history (the status only in the former).
void write_logoff(core::TableOf<LOGDTL, LOGHIS>& t, bool with_status) {
    // Without the row lock nothing is written and the caller is not told.
    if (!t.RECLOCK(Value())) return;
    if (with_status) t.FIELDPUT(Value(::names::LOGDTL::Fld::LOGSTATUS()), Value("F"));
    // The LOGDTL field names serve both tables, so LOGHIS must have the same two log-off fields.
    // The date is the program's CURRENTDATE, not the system date.
    t.FIELDPUT(Value(::names::LOGDTL::Fld::LOGOFFDATE()),
               core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE()));
    t.FIELDPUT(Value(::names::LOGDTL::Fld::LOGOFFTIME()), Value(rt::time_of_day()));
    t.COMMITANDUNLOCK();
}

// True means quit. SHOW answers true for the box's first button, and no button texts are passed,
// so the box uses its own.
bool ask_quit_with_pending_sale() {
    rt::Ref<rt::Object> box = rt::create(
        names::ui_dialogs::cls::TBYESNOBOX(),
        {GOMAINWINDOW, Value("Quit"), Value("Counter Sale is Pending\r\nDo you want to Quit from Application?")});
    return rt::is_true(rt::send(*box, gui::msg::SHOW()));
}

// The second edition's counter-sale checks; TRUE lets the close go on.
bool counter_sales_allow_close(bool& checked) {
    checked = false;
    if (core::flag(GOQXCONST, names::QXCONSTCLASS::Msg::BRASKVAT())) return true;
    const std::string user =
        rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE()));
    // Pending sales are found in one of two ways: with USERCNTSALES on, by user in C_COUNT;
    // otherwise by the day's key in C_STOCK, whoever made the sale.
    if (core::flag(GOQXCONST, names::QXCONSTCLASS::Msg::USERCNTSALES())) {
        if (!default_file(core::CompanyFiles::C_Count_Dbf)) return true;
        checked = true;
        // Opened unshared because PACK needs the table to itself. If it cannot be opened, USED is
        // false and nothing counts as pending.
        Value tokens(core::create_table(names::tables_second_edition_sales::cls::C_COUNT(),
                                        {.shared = false, .order = names::C_COUNT::Tag::CO_US()}));
        Value users =
            rt::send(GOMAINWINDOW, names::ui_framework::msg::GETUSERTABLE(), {names::USERSERVER::Tag::UR_CD()});
        // The seek must come first, since FIELDGET reads the row it lands on. A user code that is
        // not found counts as an ordinary user.
        bool super = rt::is_true(rt::send(users, dbf::msg::SEEK(), {Value(user)})) &&
                     rt::is_true(rt::send(users, dbf::msg::FIELDGET(), {Value(::names::USERSERVER::Fld::URSUPER())}));
        bool pending = false;
        if (rt::is_true(rt::send(tokens, dbf::msg::USED()))) {
            // RECCOUNT includes rows marked as deleted, so they are packed away before the count.
            rt::send(tokens, names::DBSERVER::Msg::PACK());
            // A supervisor is asked about anyone's rows, an ordinary user only about their own.
            // With one row left by another user, the supervisor gets the question and the ordinary
            // user does not.
            pending = super ? rt::send(tokens, dbf::msg::RECCOUNT()).number_value() > 0
                            : rt::is_true(rt::send(tokens, dbf::msg::SEEK(), {Value(rt::upper(user))}));
        }
        bool go_on = !pending || ask_quit_with_pending_sale();
        rt::send(tokens, dbf::msg::CLOSE());
        rt::send(users, dbf::msg::CLOSE());
        return go_on;
    }
    if (!default_file(core::CompanyFile::dbf(::names::tables_second_edition_stock::cls::C_STOCK()))) return true;
    checked = true;
    Value stock(core::create_table(names::tables_second_edition_stock::cls::C_STOCK(),
                                   {.readonly = true, .order = names::C_STOCK::Tag::St_no()}));
    rt::Ymd now = rt::day_to_ymd(rt::today());
    char key[16];
    // For 15 July 2014 the key is "C 140715". The day comes from the system date, not from
    // CURRENTDATE.
    std::snprintf(key, sizeof key, "C %02d%02d%02d", now.year % 100, now.month, now.day);
    bool pending = rt::is_true(rt::send(stock, dbf::msg::USED())) &&
                   rt::is_true(rt::send(stock, dbf::msg::SEEK(), {Value(key), Value(true)}));
    bool go_on = !pending || ask_quit_with_pending_sale();
    rt::send(stock, dbf::msg::CLOSE());
    if (!go_on) {
        if (rt::Ref<rt::Object> panel = rt::try_create(names::ui_picklists::cls::CMAINOPTIONWINDOW(), {GOMAINWINDOW}))
            rt::send(*panel, gui::msg::SHOW());
    }
    return go_on;
}

}  // namespace

bool UPDURLOGOUT(const Value&) {
    // Without the LOGDTL file the method returns here, before the history and the number table are
    // touched.
    if (!default_file(core::CompanyFile::dbf(::names::admin::cls::LOGDTL()))) return true;
    const std::string key = log_key();
    const std::string session =
        rt::alltrim(rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SESSIONID())));
    Value dtl(core::create_table(names::admin::cls::LOGDTL(), {.shared = true, .order = names::LOGDTL::Tag::LG_ID()}));
    if (rt::is_true(rt::send(dtl, dbf::msg::USED()))) {
        // The login id alone is not enough: the row must also carry this session's id, or another
        // session's row would be closed. Both sides are trimmed because character fields are
        // padded with blanks.
        if (rt::is_true(rt::send(dtl, dbf::msg::SEEK(), {Value(key)})) &&
            rt::alltrim(rt::string_or_empty(
                rt::send(dtl, dbf::msg::FIELDGET(), {Value(::names::LOGDTL::Fld::LOGMACHID())}))) == session)
            write_logoff(dynamic_cast<DBFSERVER&>(*dtl.object_value()), true);
        rt::send(dtl, dbf::msg::CLOSE());
    }
    if (default_file(core::CompanyFile::dbf(::names::admin::cls::LOGHIS()))) {
        Value his(
            core::create_table(names::admin::cls::LOGHIS(), {.shared = true, .order = names::LOGHIS::Tag::LH_ID()}));
        if (rt::is_true(rt::send(his, dbf::msg::USED()))) {
            if (rt::is_true(rt::send(his, dbf::msg::SEEK(), {Value(key)})))
                write_logoff(dynamic_cast<DBFSERVER&>(*his.object_value()), false);
            rt::send(his, dbf::msg::CLOSE());
        }
    }
    // Needs the number table open, which is why SOFTQUIT calls this method between GLOBALOPEN and
    // GLOBALCLOSE.
    if (GOGLOBALTABLE.is_object()) rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::UPDATEGLOBAL(), {Value(session)});
    return true;
}

bool SOFTQUIT(const Value& quit, const Value& backup) {
    // A nil quit counts as TRUE, so SOFTQUIT() logs off and ends the program, while
    // SOFTQUIT(FALSE) returns at once with nothing done.
    const bool q = quit.is_nil() || rt::is_true(quit);
    const bool b = rt::is_true(backup);
    if (!q) return true;
    if (GOGLOBALTABLE.is_object()) {
        GLOBALOPEN();
        UPDURLOGOUT(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE()));
        // The backup prompt belongs to the backup window, where the program has one.
        if (b) rt::try_send(GOMAINWINDOW, names::app::msg::BACKUPDATAATAPPSTART());
        GLOBALCLOSE();
    }
    // Thrown only after GLOBALCLOSE, so the number table is already closed when the exception
    // leaves. It is thrown even when there was no number table and so no log-off.
    if (!b) throw ProgramEnd{};
    return true;
}

bool end_application() {
    // The marker file stays in the company folder, empty.
    std::ofstream marker(os::resolve(DEFAULTDIR(core::CompanyFiles::DRUNNING_TMP)), std::ios::trunc);
    // If the marker cannot be opened for writing, the close still goes on, with LOCKDATE set from
    // LOCKDATEFORTRAN.
    if (!marker) {
        Value fallback = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LOCKDATEFORTRAN());
        if (GOGLOBALCONST.is_object()) rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LOCKDATE(), fallback);
    }
    const bool qx = rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE())) == "QX";
    if (!qx) {
        if (core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTIPCOMP()) &&
            rt::is_function(names::core::fn::UPDATELOG()))
            rt::call_function(names::core::fn::UPDATELOG(),
                              {Value(true), core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP())});
        // Backup TRUE also keeps SOFTQUIT from throwing ProgramEnd, so control comes back here and
        // the main window can close itself.
        SOFTQUIT(Value(true), Value(true));
        return true;
    }
    // Where no counter-sale check applies (the VAT variant, or no counter
    // table yet) the session is logged off and the backup offered all the
    // same, as in the first edition.
    bool checked = false;
    // On a refusal the session stays logged in and the number table stays as it is; only the
    // marker file has been written by then.
    if (!counter_sales_allow_close(checked)) return false;
    SOFTQUIT(Value(true), Value(true));
    return true;
}

void register_session_end() {
    // Called by name, SOFTQUIT can still leave with ProgramEnd instead of returning a value.
    rt::register_function("SOFTQUIT", [](rt::Args a) { return Value(SOFTQUIT(a[0], a[1])); });
    rt::register_function("UPDURLOGOUT", [](rt::Args a) { return Value(UPDURLOGOUT(a[0])); });
}

}  // namespace app
