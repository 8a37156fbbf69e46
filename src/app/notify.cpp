#include "app/notify.h"

#include <cstdio>

#include "core/context.h"
#include "core/serverhelp.h"
#include "platform/dbf/messages.h"
#include "platform/gui/app.h"
#include "platform/gui/messages.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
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
bool kn() { return rt::string_or_empty(core::setting(GOSYSCONST, "PACKAGE"_sym)) != "QX"; }

// Calls a starter of another area when the program has it.
void start(const char* name) {
    rt::Symbol s(name);
    if (rt::is_function(s)) rt::call_function(s, {});
}

// Advances a job's counter by one tick; TRUE (and the counter back at 0)
// when the job falls due.
bool due(rt::Symbol interval, rt::Symbol counter) {
    long every = num(interval);
    if (every == 0) return false;
    long now = num(counter) + num("WAITINSECONDS"_sym);
    set(counter, Value(static_cast<int32_t>(now)));
    if (now < every) return false;
    set(counter, Value(0));
    return true;
}

// A table of the company folder (the default folder).
bool company_table(const char* file) { return os::exists(os::join_path(rt::settings().default_dir, file)); }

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
    if (flag("USERNETCONNECT"_sym) && !flag("LACTIVECONNECTION"_sym)) set("LACTIVECONNECTION"_sym, Value(true));
    return true;
}

bool GETNEAREXP(const Value& days, const Value& wait) {
    if (flag("USERSHOWEXP"_sym) && company_table("BATCH.DBF")) {
        if (wait.is_nil() || rt::is_true(wait)) WAITSECONDS(Value(15));
        Value today = core::setting(g(), "CURRENTDATE"_sym);
        int32_t limit = (today.is_date() ? today.date_value() : rt::today()) +
                        static_cast<int32_t>(days.is_number() ? days.number_value() : 0);
        rt::Array list;
        Value batch(rt::create("BATCH"_sym, {Value(), Value(), Value(true), Value(), Value("BH_PX")}));
        Value product = company_table("PRODUCT.DBF")
                            ? Value(rt::create("PRODUCT"_sym, {Value(), Value(), Value(true), Value(), Value("PD_CD")}))
                            : Value();
        if (rt::is_true(rt::send(batch, dbf::msg::USED()))) {
            rt::send(batch, dbf::msg::GOTOP());
            while (!rt::is_true(rt::send(batch, dbf::msg::EOF_()))) {
                auto f = [&batch](const char* n) { return rt::send(batch, dbf::msg::FIELDGET(), {Value(n)}); };
                Value expiry = f("BHEXPIRY"), qty = f("BHCURQTY");
                if (expiry.is_date() && expiry.date_value() != 0 && expiry.date_value() <= limit &&
                    qty.number_value() != 0) {
                    rt::try_send(GOMAINWINDOW, gui::msg::STATUSMESSAGE(),
                                 {Value("UpDating EXPIRY Array Please Wait......"), Value(4)});
                    Value code = f("BHPDCODE");
                    bool found = product.is_object() && rt::is_true(rt::send(product, dbf::msg::USED())) &&
                                 rt::is_true(rt::send(product, dbf::msg::SEEK(), {code}));
                    auto p = [&](const char* n) {
                        return found ? rt::send(product, dbf::msg::FIELDGET(), {Value(n)}) : Value("");
                    };
                    double box = f("BHBOXSIZE").number_value();
                    list.add(Value(rt::Array{code, p("PDNAME"), p("PDPACKING"), f("BHNO"), f("BHBOXSIZE"), qty, expiry,
                                             Value(f("BHMRP").number_value() / (box > 1 ? box : 1))}));
                }
                rt::send(batch, dbf::msg::SKIP(), {Value(1)});
            }
            rt::try_send(GOMAINWINDOW, gui::msg::STATUSMESSAGE(), {Value(""), Value(4)});
        }
        rt::try_send(batch, dbf::msg::CLOSE());
        if (product.is_object()) rt::try_send(product, dbf::msg::CLOSE());
        set("MAINARRAY"_sym, Value(list));
    }
    for (rt::Symbol c : {"USERTIMER"_sym, "EMAILTIMER"_sym, "LOCSTOCKTIMER"_sym, "LOCORDERTIMER"_sym,
                         "LOCINVOICETIMER"_sym, "LOCPRICETIMER"_sym, "LOCSCHEMETIMER"_sym, "LOCCATTIMER"_sym,
                         "LOCDOWNLOADPURCHCSVTIMER"_sym, "LOCDOWNLOADMEDICSVTIMER"_sym, "LOCAUTOPRODUPC"_sym})
        set(c, Value(0));
    if (flag("USERNETCONNECT"_sym) && !flag("LACTIVECONNECTION"_sym)) CHECKNETCONNECTION();
    const bool ombrel = flag("OMBRELFLAG"_sym);
    const bool periodic =
        flag("USERSHOWEXP"_sym) || num("DOWNLOADMEDICSVTIMER"_sym) != 0 ||
        (flag("ENABLEMAIL"_sym) && num("EMAILSMSTIMER"_sym) != 0) || (ombrel && num("STOCKTIMER"_sym) != 0 && kn()) ||
        (ombrel && num("ORDERDOWNLOADTIMER"_sym) != 0) || (ombrel && num("INVOICEUPLOADTIMER"_sym) != 0) ||
        (ombrel && num("AUTOPRODUPC"_sym) != 0) || (ombrel && num("PRICELISTTIMER"_sym) != 0 && kn()) ||
        (ombrel && num("SCHEMETIMER"_sym) != 0 && kn()) || (ombrel && num("DOWNLOADPURCHCSVTIMER"_sym) != 0 && kn()) ||
        (ombrel && num("PARTNERCATTIMER"_sym) != 0 && kn());
    if (GOMAINWINDOW.is_object()) {
        if (periodic) {
            rt::send(GOMAINWINDOW, "REGISTERTIMER"_sym,
                     {Value(static_cast<int32_t>(num("WAITINSECONDS"_sym))), Value(false)});
            Value icon(rt::create("ICON"_sym, {Value(5001)}));
            rt::assign(GOMAINWINDOW, gui::msg::ICON(), icon);
            rt::send(
                GOMAINWINDOW, "ADDTRAYICON"_sym,
                {Value(5000), icon, Value(std::string("MRWL Notifications For ") + (kn() ? "Kestrune" : "Brask"))});
        } else {
            rt::send(GOMAINWINDOW, "REGISTERTIMER"_sym, {Value(60), Value(false)});
        }
    }
    return true;
}

bool UPDLASTDTTM() {
    gui::pump_events();
    if (!company_table("LOGDTL.DBF")) return true;
    Value t(rt::create("LOGDTL"_sym, {Value(), Value(true), Value(), Value(), Value("LG_ID")}));
    if (rt::is_true(rt::send(t, dbf::msg::USED()))) {
        char key[16];
        std::snprintf(key, sizeof key, "%06ld", num("USERLOGID"_sym));
        if (rt::is_true(rt::send(t, dbf::msg::SEEK(), {Value(key)})) && rt::is_true(rt::send(t, "RECLOCK"_sym))) {
            rt::send(t, dbf::msg::FIELDPUT(), {Value("LASTUPDDT"), core::setting(g(), "CURRENTDATE"_sym)});
            rt::send(t, dbf::msg::FIELDPUT(), {Value("LASTUPDTM"), Value(rt::time_of_day())});
            rt::send(t, "COMMITANDUNLOCK"_sym);
        }
        rt::send(t, dbf::msg::CLOSE());
    }
    return true;
}

std::string pellucor_arguments(const Value& qty_format, const Value& medicines_only, const std::string& data_folder,
                               const Value& store_id, const Value& store_name) {
    std::string q = qty_format.is_nil() ? std::string("C") : rt::string_or_empty(qty_format);
    bool med = medicines_only.is_nil() || rt::is_true(medicines_only);
    return q + " " + (med ? ".T." : ".F.") + " " + data_folder + " " + rt::alltrim(rt::string_or_empty(store_id)) +
           " " + rt::alltrim(rt::string_or_empty(store_name));
}

bool EXPORTPELLUCORDATA(const Value& store_id, const Value& store_name, const Value& qty_format,
                        const Value& medicines_only) {
    Value app = core::setting(g(), "APPID"_sym);
    std::string folder = app.is_object() ? rt::string_or_empty(rt::access(app, "EXECUTABLEDIR"_sym)) : std::string();
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    std::string program = folder + "\\Pellucor.exe";
    if (!os::exists(program)) return true;
    std::string args = pellucor_arguments(qty_format, medicines_only, rt::settings().default_dir, store_id, store_name);
    (void)os::start(os::resolve(program), {args});
    return true;
}

bool timer_tick() {
    if (flag("USERNETCONNECT"_sym) && !flag("LACTIVECONNECTION"_sym)) CHECKNETCONNECTION();
    long user_timer = num("USERTIMER"_sym) + num("WAITINSECONDS"_sym);
    set("USERTIMER"_sym, Value(static_cast<int32_t>(user_timer)));
    if (!flag("LRUNSTRUCVERIFY"_sym) && user_timer >= 60) {
        set("USERTIMER"_sym, Value(0));
        UPDLASTDTTM();
    }
    Value list = core::setting(g(), "MAINARRAY"_sym);
    if (flag("USERSHOWEXP"_sym) && list.is_array() && list.array_value().size() > 0) {
        rt::Array rows = list.array_value();
        long i = num("MAINCOUNTER"_sym);
        if (i < 1 || static_cast<size_t>(i) > rows.size()) i = 1;
        Value today = core::setting(g(), "CURRENTDATE"_sym);
        std::string text = ticker_text(rows.get(static_cast<size_t>(i)).array_value(),
                                       today.is_date() ? today.date_value() : rt::today());
        Value bar = GOMAINWINDOW.is_object() ? rt::access(GOMAINWINDOW, "STATUSBAR"_sym) : Value();
        if (bar.is_object()) rt::send(bar, "SETTEXT"_sym, {Value(text), Value("SBTXTITEM"_sym)});
        set("MAINCOUNTER"_sym, Value(static_cast<int32_t>(i + 1)));
    }
    if (!flag("USERNETCONNECT"_sym) || !flag("LACTIVECONNECTION"_sym)) return true;
    const bool started = flag("STARTTIMER"_sym);
    if (flag("ENABLEMAIL"_sym) && num("EMAILSMSTIMER"_sym) != 0 && started &&
        due("EMAILSMSTIMER"_sym, "EMAILTIMER"_sym)) {
        start("CREATEEMAILTHREAD");
        start("CREATESMSTHREAD");
        set("EMAILENTRYNO"_sym, Value(0));
        set("SMSENTRYNO"_sym, Value(0));
    }
    if (!kn() && started && due("DOWNLOADMEDICSVTIMER"_sym, "LOCDOWNLOADMEDICSVTIMER"_sym))
        EXPORTPELLUCORDATA(core::setting(g(), "STOREID"_sym), core::setting(g(), "STORENAME"_sym),
                           core::setting(g(), "QTYFMT"_sym), core::setting(g(), "MEDONLYMAST"_sym));
    if (!flag("OMBRELFLAG"_sym) || !started) return true;
    struct Job {
        bool kn_only;
        rt::Symbol interval, counter;
        const char* kn_starter;
        const char* qx_starter;
    };
    const Job jobs[] = {
        {true, "STOCKTIMER"_sym, "LOCSTOCKTIMER"_sym, "CREATESTOCKTHREAD", nullptr},
        {true, "PRICELISTTIMER"_sym, "LOCPRICETIMER"_sym, "CREATEPRICETHREAD", nullptr},
        {true, "SCHEMETIMER"_sym, "LOCSCHEMETIMER"_sym, "CREATESCHEMETHREAD", nullptr},
        {true, "PARTNERCATTIMER"_sym, "LOCCATTIMER"_sym, "CREATECATEGORYTHREAD", nullptr},
        {true, "DOWNLOADPURCHCSVTIMER"_sym, "LOCDOWNLOADPURCHCSVTIMER"_sym, "CREATEPURCHASECSVDOWNLOADTHREAD", nullptr},
        {true, "AUTOPRODUPC"_sym, "LOCAUTOPRODUPC"_sym, "CREATEDOWNLOADUPCTHREAD", nullptr},
        {false, "ORDERDOWNLOADTIMER"_sym, "LOCORDERTIMER"_sym, "CREATEORDERTHREADKN", "CREATEORDERTHREADQX"},
        {false, "INVOICEUPLOADTIMER"_sym, "LOCINVOICETIMER"_sym, "CREATEINVOICETHREADKN", "CREATEINVOICETHREADQX"},
    };
    for (const Job& j : jobs) {
        if (j.kn_only && !kn()) continue;
        if (due(j.interval, j.counter)) start(kn() ? j.kn_starter : j.qx_starter);
    }
    return true;
}

}  // namespace app
