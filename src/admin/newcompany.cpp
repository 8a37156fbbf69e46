/*
 * Fills a company's tables with default master data, and adds or updates one account by its code.
 * The main routine opens its tables, runs the seeds of other areas by registered name, adds the
 * default accounts that are missing, fills an empty PURMAS and closes what it opened. It passes
 * its open account table to the posting routine, which otherwise opens and closes one of its own.
 * Both routines are also registered as functions callable by name.
 */
#include "admin/newcompany.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace {

// Null for nil, for a value that is no object and for an object of another class; callers test for
// it before use.
DBFSERVER* server_of(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

// Returns the object even when the table did not open, so callers must test used(). The order is
// set on an open table only; a null `order` sets none.
Value open_table(rt::Symbol cls, const char* order) {
    Value t(rt::create(cls, {Value(), Value(true)}));
    if (order && rt::is_true(rt::send(t, "USED"_sym))) rt::send(t, "SETORDER"_sym, {Value(order)});
    return t;
}

// Decides whether an optional argument may overwrite a field: nil, 0 and blank text may not.
// Values of other types count as filled, a logical false included.
bool filled(const Value& v) {
    if (v.is_nil()) return false;
    if (v.is_number()) return v.number_value() != 0;
    if (v.is_string()) return !rt::alltrim(v.string_value()).empty();
    return true;
}

// Runs a seed of another area when the program has it.
void seed(const char* name) {
    rt::Symbol fn(name);
    // A name that is not registered is passed over silently.
    if (rt::is_function(fn)) rt::call_function(fn, {});
}

}  // namespace

namespace admin {

// Finds the account by code and updates it, or appends it. A table passed in stays open and gets
// its order back; without one, ACCOUNT is opened here and closed at the end. Nothing is written
// when the table is not open or the row cannot be appended or locked.
void ACNAMEPOST(const Value& table, const Value& code, const Value& name, const Value& group, const Value& station,
                const Value& days, const Value& print_name) {
    const bool own = !table.is_object();
    Value t = own ? open_table("ACCOUNT"_sym, nullptr) : table;
    DBFSERVER* s = server_of(t);
    if (!s || !s->used()) return;
    // The caller's order is kept because the seek below needs AC_SR.
    Value order = rt::send(t, "INDEXORD"_sym);
    s->SETORDER(Value("AC_SR"), Value());
    bool ready;
    // Keys are seven characters wide, so a shorter code is padded: "DEPAC" is sought as "DEPAC"
    // and two spaces.
    if (!s->seek(Value(rt::padr(rt::string_or_empty(code), 7)), false)) {
        ready = s->APPEND(Value());
        if (ready) s->put("ACISNO"_sym, code);
    } else {
        ready = s->RECLOCK(Value());
    }
    if (ready) {
        const std::string new_name = rt::string_or_empty(name);
        // A print name given wins. Without one, the print name follows the account name only when
        // that name changes, so a print name set separately survives a posting with the same name.
        // The comparison reads the old ACNAME and must therefore stay ahead of the put that
        // replaces it; on a new row ACNAME is blank, so the print name takes the new name.
        if (filled(print_name))
            s->put("ACPNAME"_sym, print_name);
        else if (rt::rtrim(rt::string_or_empty(s->get("ACNAME"_sym))) != rt::rtrim(new_name))
            s->put("ACPNAME"_sym, Value(new_name));
        s->put("ACNAME"_sym, Value(new_name));
        if (filled(group)) s->put("ACSCISNO"_sym, group);
        if (filled(station)) s->put("ACSTATION"_sym, station);
        if (filled(days)) s->put("ACCREDITDY"_sym, days);
        s->COMMITANDUNLOCK();
    }
    if (own)
        s->CLOSE();
    else
        s->SETORDER(order, Value());
}

// Creates the default data, skipping the accounts or the PURMAS rows when their table is not open.
// The result is true in those cases too. A nil `show` counts as true and brings up the closing
// message.
bool CREATEKNDATA(const Value& show) {
    Value account = open_table("ACCOUNT"_sym, "AC_SR");
    Value bktype = open_table("BKTYPE"_sym, "BK_SR");
    Value bkdetail = open_table("BKDETAIL"_sym, "BD_SR");
    Value format = open_table("FORMAT"_sym, nullptr);
    Value purmas = open_table("PURMAS"_sym, "PM_NM");

    for (const char* s : {"UPDATESERIESLOCATION", "CREATEPDCATAGORY", "UPDATEQUERYDATA", "CREATSCHEDULE",
                          "UPDGENMASTER", "UPDBRANDMAS", "UPDATEFROMBRAND"})
        seed(s);
    rt::try_send(GOMAINWINDOW, "CREATEUNITMASTER"_sym);

    // The default accounts: fixed codes, and codes the settings name.
    struct Acc {
        const char* code;        // a fixed code, or nullptr
        rt::Symbol setting;      // else the setting holding the code
        bool system;             // the setting is the system settings', else the global settings'
        const char* name;
        int group;
        const char* print;
    };
    const Acc accounts[] = {
        {"VPAYAC", {}, false, "VAT PAYABLE A/C", 11, "VAT PAYABLE A/C"},
        {"DEPAC", {}, false, "DEPRECIATION A/C", 16, "DEPRECIATION A/C"},
        {nullptr, "EDUCESSAC"_sym, false, "EDUCATION CESS", 11, "EDUCATION CESS"},
        {nullptr, "HEDUCESSAC"_sym, false, "HIGHER EDUCATION CESS", 11, "HIGHER EDUCATION CESS"},
        {nullptr, "INTRAC"_sym, true, "INTEREST RECEIVED", 17, "INTEREST RECEIVED"},
        {nullptr, "REBATEAC"_sym, true, "REBATE (CASH DISCOUNT)", 16, "REBATE (CASH DISCOUNT)"},
        {nullptr, "ROUND_AC"_sym, true, "ROUND OFF A/C", 16, "ROUND OFF A/C"},
        {nullptr, "DISC_AC"_sym, true, "DISCOUNT", 16, "DISCOUNT"},
        {nullptr, "OTH_AC"_sym, true, "FREIGHT (OTHER ADJ.)", 16, "FREIGHT (OTHER ADJ)"},
        {nullptr, "FREIGHT_AC"_sym, true, "FREIGHT", 16, "FREIGHT"},
        {nullptr, "OCT_AC"_sym, true, "OCTROI", 16, "OCTROI"},
        {nullptr, "TXDIFAC"_sym, true, "CALCULATION DIFF.IN INVOICE", 13, "CALCULATION DIFF.IN INVOICE"},
    };
    if (DBFSERVER* a = server_of(account); a && a->used()) {
        for (const Acc& acc : accounts) {
            // DEPAC is used as it stands, EDUCESSAC is looked up in GOGLOBALCONST and INTRAC in
            // GOSYSCONST, and the text found there is the account's code.
            std::string code = acc.code ? acc.code
                                        : rt::string_or_empty(
                                              core::setting(acc.system ? GOSYSCONST : GOGLOBALCONST, acc.setting));
            // An empty code names no account: nothing is added for it.
            if (rt::alltrim(code).empty()) continue;
            // An existing account is left alone. ACNAMEPOST would update it and put the default
            // name and group over what the user has entered.
            if (a->seek(Value(rt::padr(code, 7)), false)) continue;
            // The blank station and the 0 days do not count as filled, so those two fields stay as
            // the append left them.
            ACNAMEPOST(account, Value(code), Value(acc.name), Value(acc.group), Value(""), Value(0),
                       Value(acc.print));
        }
    }
    // Called directly because seed() passes no arguments and this function is given one.
    if (rt::is_function("CREATTXTYPES"_sym)) rt::call_function("CREATTXTYPES"_sym, {Value(false)});
    seed("UPDATEVNTYPE");

    // The two rows go into an empty table only, so running this again neither repeats them nor
    // brings back one the user deleted while others remain.
    if (DBFSERVER* p = server_of(purmas); p && p->used() && rt::send(purmas, "RECCOUNT"_sym).number_value() == 0) {
        for (const char* type : {"GENERAL", "EXCISE"}) {
            // A row that cannot be appended is passed over; without this, its values would be put
            // into whatever row is current.
            if (!p->APPEND(Value())) continue;
            p->put("PMNAME"_sym, Value(type));
            // GENERAL gets "N" and EXCISE gets "I"; the remaining fields are the same in both
            // rows.
            p->put("PMEXFLAG"_sym, Value(std::string(type) == "GENERAL" ? "N" : "I"));
            p->put("PMTDFLAG"_sym, Value("R"));
            p->put("PMTPFLAG"_sym, Value(false));
            p->put("PMIPFLAG"_sym, Value(false));
            p->put("PMSPFLAG"_sym, Value("N"));
            p->put("PMFREIGHTA"_sym, Value("FREIGHT"));
            p->put("PMOTHADJAC"_sym, Value("FRGHT-O"));
            p->put("PMTXDIFFAC"_sym, Value("TXDIFAC"));
            p->put("PMDISCAC"_sym, Value("DISCOUN"));
        }
        p->COMMITANDUNLOCK();
    }
    seed("CREATEMRWLFORMAT");
    seed("UPDNOTESR");
    // The tables stay open until the last seed has run. A value that holds no object is passed
    // over.
    for (const Value* t : {&account, &bktype, &bkdetail, &format, &purmas})
        if (t->is_object()) rt::send(*t, "CLOSE"_sym);
    if (show.is_nil() || rt::is_true(show))
        util::ui().info_box(GOMAINWINDOW, "Master Data Information", "Completed");
    return true;
}

// Makes both routines callable by name. ACNAMEPOST has no result, so its wrapper answers nil,
// while CREATEKNDATA's wrapper passes on its logical result.
void register_new_company() {
    rt::register_function("ACNAMEPOST", [](rt::Args a) {
        ACNAMEPOST(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
        return Value();
    });
    rt::register_function("CREATEKNDATA", [](rt::Args a) { return Value(CREATEKNDATA(a[0])); });
}

}  // namespace admin
