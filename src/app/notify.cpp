#include "app/notify.h"

#include <cstdio>

#include "admin/logtables.names.h"
#include "admin/names.cls.h"
#include "app/names.command.h"
#include "app/names.fn.h"
#include "app/names.value.h"
#include "core/appfolder.h"
#include "core/companyfile.h"
#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/serverhelp.h"
#include "platform/dbf/messages.h"
#include "platform/gui/app.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/shell.names.h"
#include "platform/gui/window.names.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "util/context.h"

using rt::Value;

namespace app {
namespace {

const Value& g() { return GOGLOBALCONST; }
long num(rt::Symbol f) { return static_cast<long>(core::setting(g(), f, Value(0)).number_value()); }
bool flag(rt::Symbol f) { return core::flag(g(), f); }
void set(rt::Symbol f, const Value& v) {
    if (g().is_object()) rt::assign(g(), f, v);
}
bool kn() { return rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE())) != "QX"; }

// Calls a starter of another area when the program has it.
void start(const rt::Symbol& name) {
    if (rt::is_function(name)) rt::call_function(name, {});
}

// Advances a job's counter by one tick; TRUE (and the counter back at 0)
// when the job falls due.
bool due(rt::Symbol interval, rt::Symbol counter) {
    long every = num(interval);
    if (every == 0) return false;
    long now = num(counter) + num(names::GLOBALCONSTCLASS::Msg::WAITINSECONDS());
    set(counter, Value(static_cast<int32_t>(now)));
    if (now < every) return false;
    set(counter, Value(0));
    return true;
}

// A table of the company folder (the default folder).
bool company_table(const core::CompanyFile& file) {
    return os::exists(os::join_path(rt::settings().default_dir, file.name()));
}

std::string decimal_text(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    return rt::alltrim(b);
}

}  // namespace

std::string ticker_text(const rt::Array& row, int32_t working_date) {
    Value expiry = row.get(7);
    int32_t e = expiry.is_date() ? expiry.date_value() : 0;
    std::string t = e < working_date ? "Expired" : "Near Expiry";
    t += "  ";
    t += "  **  ";
    t += rt::alltrim(rt::string_or_empty(row.get(2))) + "," + rt::alltrim(rt::string_or_empty(row.get(3)));
    t += " Batch- " + rt::alltrim(rt::string_or_empty(row.get(4)));
    t += " Qty is- " + decimal_text(row.get(6).number_value());
    t += " MRP- " + decimal_text(row.get(8).number_value());
    std::string month;
    if (e != 0) {
        rt::Ymd d = rt::day_to_ymd(e);
        char yy[8];
        std::snprintf(yy, sizeof yy, "%02d", d.year % 100);
        month = std::string(rt::month_name(d.month)).substr(0, 3) + "'" + yy;
    }
    t += " Exp.Dt- " + month + "  ";
    return rt::upper(t);
}

bool CHECKNETCONNECTION() {
    if (flag(names::GLOBALCONSTCLASS::Msg::USERNETCONNECT()) &&
        !flag(names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION()))
        set(names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION(), Value(true));
    return true;
}

bool GETNEAREXP(const Value& days, const Value& wait) {
    if (flag(names::GLOBALCONSTCLASS::Msg::USERSHOWEXP()) &&
        company_table(core::CompanyFile::dbf(::names::tables_common::cls::BATCH()))) {
        if (wait.is_nil() || rt::is_true(wait)) WAITSECONDS(Value(15));
        Value today = core::setting(g(), names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
        int32_t limit = (today.is_date() ? today.date_value() : rt::today()) +
                        static_cast<int32_t>(days.is_number() ? days.number_value() : 0);
        rt::Array list;
        Value batch(core::create_table(names::tables_common::cls::BATCH(),
                                       {.readonly = true, .order = names::BATCH::Tag::BH_PX()}));
        Value product = company_table(core::CompanyFile::dbf(::names::tables_common::cls::PRODUCT()))
                            ? Value(core::create_table(names::tables_common::cls::PRODUCT(),
                                                       {.readonly = true, .order = names::PRODUCT::Tag::PD_CD()}))
                            : Value();
        if (rt::is_true(rt::send(batch, dbf::msg::USED()))) {
            // A move that fails ends the walk (its error was shown).
            bool moved = rt::is_true(rt::send(batch, dbf::msg::GOTOP()));
            while (moved && !rt::is_true(rt::send(batch, dbf::msg::EOF_()))) {
                auto f = [&batch](rt::Symbol n) { return rt::send(batch, dbf::msg::FIELDGET(), {Value(n)}); };
                Value expiry = f(names::BATCH::Fld::BHEXPIRY()), qty = f(names::BATCH::Fld::BHCURQTY());
                if (expiry.is_date() && expiry.date_value() != 0 && expiry.date_value() <= limit &&
                    qty.number_value() != 0) {
                    rt::try_send(GOMAINWINDOW, gui::msg::STATUSMESSAGE(),
                                 {Value("UpDating EXPIRY Array Please Wait......"), Value(4)});
                    Value code = f(names::BATCH::Fld::BHPDCODE());
                    bool found = product.is_object() && rt::is_true(rt::send(product, dbf::msg::USED())) &&
                                 rt::is_true(rt::send(product, dbf::msg::SEEK(), {code}));
                    auto p = [&](rt::Symbol n) {
                        return found ? rt::send(product, dbf::msg::FIELDGET(), {Value(n)}) : Value("");
                    };
                    double box = f(names::BATCH::Fld::BHBOXSIZE()).number_value();
                    list.add(
                        Value(rt::Array{code, p(names::PRODUCT::Fld::PDNAME()), p(names::PRODUCT::Fld::PDPACKING()),
                                        f(names::BATCH::Fld::BHNO()), f(names::BATCH::Fld::BHBOXSIZE()), qty, expiry,
                                        Value(f(names::BATCH::Fld::BHMRP()).number_value() / (box > 1 ? box : 1))}));
                }
                moved = rt::is_true(rt::send(batch, dbf::msg::SKIP(), {Value(1)}));
            }
            rt::try_send(GOMAINWINDOW, gui::msg::STATUSMESSAGE(), {Value(""), Value(4)});
        }
        rt::try_send(batch, dbf::msg::CLOSE());
        if (product.is_object()) rt::try_send(product, dbf::msg::CLOSE());
        set(names::GLOBALCONSTCLASS::Msg::MAINARRAY(), Value(list));
    }
    for (rt::Symbol c :
         {names::GLOBALCONSTCLASS::Msg::USERTIMER(), names::GLOBALCONSTCLASS::Msg::EMAILTIMER(),
          names::GLOBALCONSTCLASS::Msg::LOCSTOCKTIMER(), names::GLOBALCONSTCLASS::Msg::LOCORDERTIMER(),
          names::GLOBALCONSTCLASS::Msg::LOCINVOICETIMER(), names::GLOBALCONSTCLASS::Msg::LOCPRICETIMER(),
          names::GLOBALCONSTCLASS::Msg::LOCSCHEMETIMER(), names::GLOBALCONSTCLASS::Msg::LOCCATTIMER(),
          names::GLOBALCONSTCLASS::Msg::LOCDOWNLOADPURCHCSVTIMER(),
          names::GLOBALCONSTCLASS::Msg::LOCDOWNLOADMEDICSVTIMER(), names::GLOBALCONSTCLASS::Msg::LOCAUTOPRODUPC()})
        set(c, Value(0));
    if (flag(names::GLOBALCONSTCLASS::Msg::USERNETCONNECT()) &&
        !flag(names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION()))
        CHECKNETCONNECTION();
    const bool ombrel = flag(names::GLOBALCONSTCLASS::Msg::OMBRELFLAG());
    const bool periodic =
        flag(names::GLOBALCONSTCLASS::Msg::USERSHOWEXP()) ||
        num(names::GLOBALCONSTCLASS::Msg::DOWNLOADMEDICSVTIMER()) != 0 ||
        (flag(names::GLOBALCONSTCLASS::Msg::ENABLEMAIL()) && num(names::GLOBALCONSTCLASS::Msg::EMAILSMSTIMER()) != 0) ||
        (ombrel && num(names::GLOBALCONSTCLASS::Msg::STOCKTIMER()) != 0 && kn()) ||
        (ombrel && num(names::GLOBALCONSTCLASS::Msg::ORDERDOWNLOADTIMER()) != 0) ||
        (ombrel && num(names::GLOBALCONSTCLASS::Msg::INVOICEUPLOADTIMER()) != 0) ||
        (ombrel && num(names::GLOBALCONSTCLASS::Msg::AUTOPRODUPC()) != 0) ||
        (ombrel && num(names::GLOBALCONSTCLASS::Msg::PRICELISTTIMER()) != 0 && kn()) ||
        (ombrel && num(names::GLOBALCONSTCLASS::Msg::SCHEMETIMER()) != 0 && kn()) ||
        (ombrel && num(names::GLOBALCONSTCLASS::Msg::DOWNLOADPURCHCSVTIMER()) != 0 && kn()) ||
        (ombrel && num(names::GLOBALCONSTCLASS::Msg::PARTNERCATTIMER()) != 0 && kn());
    if (GOMAINWINDOW.is_object()) {
        if (periodic) {
            rt::send(GOMAINWINDOW, names::gui::WINDOW::Msg::REGISTERTIMER(),
                     {Value(static_cast<int32_t>(num(names::GLOBALCONSTCLASS::Msg::WAITINSECONDS()))), Value(false)});
            Value icon(rt::create(names::platform_gui::cls::ICON(), {Value(5001)}));
            rt::assign(GOMAINWINDOW, gui::msg::ICON(), icon);
            rt::send(
                GOMAINWINDOW, names::gui::SHELLWINDOW::Msg::ADDTRAYICON(),
                {Value(5000), icon, Value(std::string("MRWL Notifications For ") + (kn() ? "Kestrune" : "Brask"))});
        } else {
            rt::send(GOMAINWINDOW, names::gui::WINDOW::Msg::REGISTERTIMER(), {Value(60), Value(false)});
        }
    }
    return true;
}

bool UPDLASTDTTM() {
    gui::pump_events();
    if (!company_table(core::CompanyFile::dbf(::names::admin::cls::LOGDTL()))) return true;
    Value t(core::create_table(names::admin::cls::LOGDTL(), {.shared = true, .order = names::LOGDTL::Tag::LG_ID()}));
    if (rt::is_true(rt::send(t, dbf::msg::USED()))) {
        char key[16];
        std::snprintf(key, sizeof key, "%06ld", num(names::GLOBALCONSTCLASS::Msg::USERLOGID()));
        if (rt::is_true(rt::send(t, dbf::msg::SEEK(), {Value(key)})) &&
            rt::is_true(rt::send(t, names::DBFSERVER::Msg::RECLOCK()))) {
            rt::send(t, dbf::msg::FIELDPUT(),
                     {Value(::names::LOGDTL::Fld::LASTUPDDT()),
                      core::setting(g(), names::GLOBALCONSTCLASS::Msg::CURRENTDATE())});
            rt::send(t, dbf::msg::FIELDPUT(), {Value(::names::LOGDTL::Fld::LASTUPDTM()), Value(rt::time_of_day())});
            rt::send(t, names::DBFSERVER::Msg::COMMITANDUNLOCK());
        }
        rt::send(t, dbf::msg::CLOSE());
    }
    return true;
}

std::vector<std::string> pellucor_argv(const Value& qty_format, const Value& medicines_only,
                                       const std::string& data_folder, const Value& store_id, const Value& store_name) {
    std::string q = qty_format.is_nil() ? std::string("C") : rt::string_or_empty(qty_format);
    bool med = medicines_only.is_nil() || rt::is_true(medicines_only);
    return {q, med ? ".T." : ".F.", data_folder, rt::alltrim(rt::string_or_empty(store_id)),
            rt::alltrim(rt::string_or_empty(store_name))};
}

std::string pellucor_arguments(const Value& qty_format, const Value& medicines_only, const std::string& data_folder,
                               const Value& store_id, const Value& store_name) {
    const std::vector<std::string> argv = pellucor_argv(qty_format, medicines_only, data_folder, store_id, store_name);
    std::string line;
    for (size_t i = 0; i < argv.size(); ++i) line += (i ? " " : "") + argv[i];
    return line;
}

bool EXPORTPELLUCORDATA(const Value& store_id, const Value& store_name, const Value& qty_format,
                        const Value& medicines_only) {
    Value app = core::setting(g(), names::GLOBALCONSTCLASS::Msg::APPID());
    std::string folder = app.is_object() ? core::executable_dir(app) : std::string();
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    std::string program = folder + "\\Pellucor.exe";
    if (!os::exists(program)) return false;
    // Each value its own argument: the program is started directly, never
    // through a shell, so a store name with blanks stays one argument.
    return os::start(os::resolve(program),
                     pellucor_argv(qty_format, medicines_only, rt::settings().default_dir, store_id, store_name))
        .ok();
}

bool timer_tick() {
    if (flag(names::GLOBALCONSTCLASS::Msg::USERNETCONNECT()) &&
        !flag(names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION()))
        CHECKNETCONNECTION();
    long user_timer =
        num(names::GLOBALCONSTCLASS::Msg::USERTIMER()) + num(names::GLOBALCONSTCLASS::Msg::WAITINSECONDS());
    set(names::GLOBALCONSTCLASS::Msg::USERTIMER(), Value(static_cast<int32_t>(user_timer)));
    if (!flag(names::GLOBALCONSTCLASS::Msg::LRUNSTRUCVERIFY()) && user_timer >= 60) {
        set(names::GLOBALCONSTCLASS::Msg::USERTIMER(), Value(0));
        UPDLASTDTTM();
    }
    Value list = core::setting(g(), names::GLOBALCONSTCLASS::Msg::MAINARRAY());
    if (flag(names::GLOBALCONSTCLASS::Msg::USERSHOWEXP()) && list.is_array() && list.array_value().size() > 0) {
        rt::Array rows = list.array_value();
        long i = num(names::GLOBALCONSTCLASS::Msg::MAINCOUNTER());
        if (i < 1 || static_cast<size_t>(i) > rows.size()) i = 1;
        Value today = core::setting(g(), names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
        std::string text = ticker_text(rows.get(static_cast<size_t>(i)).array_value(),
                                       today.is_date() ? today.date_value() : rt::today());
        Value bar =
            GOMAINWINDOW.is_object() ? rt::access(GOMAINWINDOW, names::gui::SHELLWINDOW::Msg::STATUSBAR()) : Value();
        if (bar.is_object())
            rt::send(bar, names::gui::STATUSBAR::Msg::SETTEXT(), {Value(text), Value(names::app::value::SBTXTITEM())});
        set(names::GLOBALCONSTCLASS::Msg::MAINCOUNTER(), Value(static_cast<int32_t>(i + 1)));
    }
    if (!flag(names::GLOBALCONSTCLASS::Msg::USERNETCONNECT()) ||
        !flag(names::GLOBALCONSTCLASS::Msg::LACTIVECONNECTION()))
        return true;
    const bool started = flag(names::GLOBALCONSTCLASS::Msg::STARTTIMER());
    if (flag(names::GLOBALCONSTCLASS::Msg::ENABLEMAIL()) && num(names::GLOBALCONSTCLASS::Msg::EMAILSMSTIMER()) != 0 &&
        started && due(names::GLOBALCONSTCLASS::Msg::EMAILSMSTIMER(), names::GLOBALCONSTCLASS::Msg::EMAILTIMER())) {
        start(::names::app::command::CREATEEMAILTHREAD());
        start(::names::app::command::CREATESMSTHREAD());
        set(names::GLOBALCONSTCLASS::Msg::EMAILENTRYNO(), Value(0));
        set(names::GLOBALCONSTCLASS::Msg::SMSENTRYNO(), Value(0));
    }
    if (!kn() && started &&
        due(names::GLOBALCONSTCLASS::Msg::DOWNLOADMEDICSVTIMER(),
            names::GLOBALCONSTCLASS::Msg::LOCDOWNLOADMEDICSVTIMER()))
        EXPORTPELLUCORDATA(core::setting(g(), names::GLOBALCONSTCLASS::Msg::STOREID()),
                           core::setting(g(), names::GLOBALCONSTCLASS::Msg::STORENAME()),
                           core::setting(g(), names::GLOBALCONSTCLASS::Msg::QTYFMT()),
                           core::setting(g(), names::GLOBALCONSTCLASS::Msg::MEDONLYMAST()));
    if (!flag(names::GLOBALCONSTCLASS::Msg::OMBRELFLAG()) || !started) return true;
    struct Job {
        bool kn_only;
        rt::Symbol interval, counter;
        rt::Symbol kn_starter;
        rt::Symbol qx_starter;
    };
    const Job jobs[] = {
        {true, names::GLOBALCONSTCLASS::Msg::STOCKTIMER(), names::GLOBALCONSTCLASS::Msg::LOCSTOCKTIMER(),
         ::names::app::fn::CREATESTOCKTHREAD(), rt::Symbol()},
        {true, names::GLOBALCONSTCLASS::Msg::PRICELISTTIMER(), names::GLOBALCONSTCLASS::Msg::LOCPRICETIMER(),
         ::names::app::fn::CREATEPRICETHREAD(), rt::Symbol()},
        {true, names::GLOBALCONSTCLASS::Msg::SCHEMETIMER(), names::GLOBALCONSTCLASS::Msg::LOCSCHEMETIMER(),
         ::names::app::fn::CREATESCHEMETHREAD(), rt::Symbol()},
        {true, names::GLOBALCONSTCLASS::Msg::PARTNERCATTIMER(), names::GLOBALCONSTCLASS::Msg::LOCCATTIMER(),
         ::names::app::fn::CREATECATEGORYTHREAD(), rt::Symbol()},
        {true, names::GLOBALCONSTCLASS::Msg::DOWNLOADPURCHCSVTIMER(),
         names::GLOBALCONSTCLASS::Msg::LOCDOWNLOADPURCHCSVTIMER(), ::names::app::fn::CREATEPURCHASECSVDOWNLOADTHREAD(),
         rt::Symbol()},
        {true, names::GLOBALCONSTCLASS::Msg::AUTOPRODUPC(), names::GLOBALCONSTCLASS::Msg::LOCAUTOPRODUPC(),
         ::names::app::fn::CREATEDOWNLOADUPCTHREAD(), rt::Symbol()},
        {false, names::GLOBALCONSTCLASS::Msg::ORDERDOWNLOADTIMER(), names::GLOBALCONSTCLASS::Msg::LOCORDERTIMER(),
         ::names::app::fn::CREATEORDERTHREADKN(), ::names::app::fn::CREATEORDERTHREADQX()},
        {false, names::GLOBALCONSTCLASS::Msg::INVOICEUPLOADTIMER(), names::GLOBALCONSTCLASS::Msg::LOCINVOICETIMER(),
         ::names::app::fn::CREATEINVOICETHREADKN(), ::names::app::fn::CREATEINVOICETHREADQX()},
    };
    for (const Job& j : jobs) {
        if (j.kn_only && !kn()) continue;
        if (due(j.interval, j.counter)) start(kn() ? j.kn_starter : j.qx_starter);
    }
    return true;
}

}  // namespace app
