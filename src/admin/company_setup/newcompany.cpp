#include "admin/company_setup/newcompany.h"

#include "admin/company_setup/names.fn.h"
#include "admin/names.fn.h"
#include "admin/names.msg.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "seed/names.fn.h"
#include "settings/names.cls.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/category.names.h"
#include "tables/common/csvformat.names.h"
#include "tables/common/names.cls.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/purmas.names.h"
#include "tables/kn-masters/lockdtl.names.h"
#include "tables/kn-masters/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace company_setup {

namespace newcompany_cpp {

DBFSERVER* server_of(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

Value open_table(rt::Symbol cls, const core::Order& order) {
    Value t(core::make_table(cls, {.shared = true}));
    if (!order.natural() && t.is_object() && rt::is_true(rt::send(t, dbf::msg::USED())))
        rt::send(t, dbf::msg::SETORDER(), {order.value()});
    return t;
}

bool filled(const Value& v) {
    if (v.is_nil()) return false;
    if (v.is_number()) return v.number_value() != 0;
    if (v.is_string()) return !rt::alltrim(v.string_value()).empty();
    return true;
}

// Runs a seed of another area when the program has it.
void seed(const rt::Symbol& fn) {
    if (rt::is_function(fn)) rt::call_function(fn, {});
}

// The caption of a spreadsheet column: "Column (A )", "Column (AA)".
std::string column_caption(int n) {
    std::string letters;
    for (int k = n; k > 0; k = (k - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (k - 1) % 26));
    return "Column (" + rt::padr(letters, 2) + ")";
}
}  // namespace newcompany_cpp

void ACNAMEPOST(const Value& table, const Value& code, const Value& name, const Value& group, const Value& station,
                const Value& days, const Value& print_name) {
    const bool own = !table.is_object();
    Value t = own ? newcompany_cpp::open_table(names::tables_accounts::cls::ACCOUNT(), core::natural_order) : table;
    DBFSERVER* s = newcompany_cpp::server_of(t);
    if (!s || !s->used()) return;
    Value order = rt::send(t, dbf::msg::INDEXORD());
    s->SETORDER(names::ACCOUNT::Tag::AC_SR(), Value());
    bool ready;
    if (!s->seek(Value(rt::padr(rt::string_or_empty(code), 7)), false)) {
        ready = s->APPEND(Value());
        if (ready) s->put(names::ACCOUNT::Fld::ACISNO(), code);
    } else {
        ready = s->RECLOCK(Value());
    }
    if (ready) {
        const std::string new_name = rt::string_or_empty(name);
        if (newcompany_cpp::filled(print_name))
            s->put(names::ACCOUNT::Fld::ACPNAME(), print_name);
        else if (rt::rtrim(rt::string_or_empty(s->get(names::ACCOUNT::Fld::ACNAME()))) != rt::rtrim(new_name))
            s->put(names::ACCOUNT::Fld::ACPNAME(), Value(new_name));
        s->put(names::ACCOUNT::Fld::ACNAME(), Value(new_name));
        if (newcompany_cpp::filled(group)) s->put(names::ACCOUNT::Fld::ACSCISNO(), group);
        if (newcompany_cpp::filled(station)) s->put(names::ACCOUNT::Fld::ACSTATION(), station);
        if (newcompany_cpp::filled(days)) s->put(names::ACCOUNT::Fld::ACCREDITDY(), days);
        s->COMMITANDUNLOCK();
    }
    if (own)
        s->CLOSE();
    else
        s->SETORDER(order, Value());
}

bool CREATEKNDATA(const Value& show) {
    // The chart, book and purchase tables are declared above this library: their tags are the folder's
    // listed ones (names.list).
    Value account = newcompany_cpp::open_table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    Value bktype = newcompany_cpp::open_table(names::tables_accounts::cls::BKTYPE(), names::BKTYPE::Tag::BK_SR());
    Value bkdetail = newcompany_cpp::open_table(names::tables_accounts::cls::BKDETAIL(), names::BKDETAIL::Tag::BD_SR());
    Value format = newcompany_cpp::open_table(::names::settings::cls::FORMAT(), core::natural_order);
    Value purmas = newcompany_cpp::open_table(names::tables_kn_documents::cls::PURMAS(), names::PURMAS::Tag::PM_NM());

    for (const rt::Symbol& s :
         {names::seed::fn::UPDATESERIESLOCATION(), names::admin_company_setup::fn::CREATEPDCATAGORY(),
          ::names::admin::fn::UPDATEQUERYDATA(), names::seed::fn::CREATSCHEDULE(), names::seed::fn::UPDGENMASTER(),
          names::seed::fn::UPDBRANDMAS(), names::seed::fn::UPDATEFROMBRAND()})
        newcompany_cpp::seed(s);
    rt::try_send(GOMAINWINDOW, ::names::admin::msg::CREATEUNITMASTER());

    // The default accounts: fixed codes, and codes the settings name.
    struct Acc {
        const char* code;    // a fixed code, or nullptr
        rt::Symbol setting;  // else the setting holding the code
        bool system;         // the setting is the system settings', else the global settings'
        const char* name;
        int group;
        const char* print;
    };
    const Acc accounts[] = {
        {"VPAYAC", {}, false, "VAT PAYABLE A/C", 11, "VAT PAYABLE A/C"},
        {"DEPAC", {}, false, "DEPRECIATION A/C", 16, "DEPRECIATION A/C"},
        {nullptr, names::GLOBALCONSTCLASS::Msg::EDUCESSAC(), false, "EDUCATION CESS", 11, "EDUCATION CESS"},
        {nullptr, names::GLOBALCONSTCLASS::Msg::HEDUCESSAC(), false, "HIGHER EDUCATION CESS", 11,
         "HIGHER EDUCATION CESS"},
        {nullptr, names::SYSCONSTCLASS::Msg::INTRAC(), true, "INTEREST RECEIVED", 17, "INTEREST RECEIVED"},
        {nullptr, names::SYSCONSTCLASS::Msg::REBATEAC(), true, "REBATE (CASH DISCOUNT)", 16, "REBATE (CASH DISCOUNT)"},
        {nullptr, names::SYSCONSTCLASS::Msg::ROUND_AC(), true, "ROUND OFF A/C", 16, "ROUND OFF A/C"},
        {nullptr, names::SYSCONSTCLASS::Msg::DISC_AC(), true, "DISCOUNT", 16, "DISCOUNT"},
        {nullptr, names::SYSCONSTCLASS::Msg::OTH_AC(), true, "FREIGHT (OTHER ADJ.)", 16, "FREIGHT (OTHER ADJ)"},
        {nullptr, names::SYSCONSTCLASS::Msg::FREIGHT_AC(), true, "FREIGHT", 16, "FREIGHT"},
        {nullptr, names::SYSCONSTCLASS::Msg::OCT_AC(), true, "OCTROI", 16, "OCTROI"},
        {nullptr, names::SYSCONSTCLASS::Msg::TXDIFAC(), true, "CALCULATION DIFF.IN INVOICE", 13,
         "CALCULATION DIFF.IN INVOICE"},
    };
    if (DBFSERVER* a = newcompany_cpp::server_of(account); a && a->used()) {
        for (const Acc& acc : accounts) {
            std::string code =
                acc.code ? acc.code
                         : rt::string_or_empty(core::setting(acc.system ? GOSYSCONST : GOGLOBALCONST, acc.setting));
            // An empty code names no account: nothing is added for it.
            if (rt::alltrim(code).empty()) continue;
            if (a->seek(Value(rt::padr(code, 7)), false)) continue;
            ACNAMEPOST(account, Value(code), Value(acc.name), Value(acc.group), Value(""), Value(0), Value(acc.print));
        }
    }
    if (rt::is_function(::names::admin::fn::CREATTXTYPES()))
        rt::call_function(::names::admin::fn::CREATTXTYPES(), {Value(false)});
    newcompany_cpp::seed(names::admin_company_setup::fn::UPDATEVNTYPE());
    seed_day_books(bktype, bkdetail);
    for (const Value* t : {&bktype, &bkdetail})
        if (DBFSERVER* s = newcompany_cpp::server_of(*t); s && s->used()) s->COMMITANDUNLOCK();
    seed_print_formats(format);
    if (DBFSERVER* f = newcompany_cpp::server_of(format); f && f->used()) f->commit();

    if (DBFSERVER* p = newcompany_cpp::server_of(purmas);
        p && p->used() && rt::send(purmas, dbf::msg::RECCOUNT()).number_value() == 0) {
        for (const char* type : {"GENERAL", "EXCISE"}) {
            if (!p->APPEND(Value())) continue;
            p->put(names::PURMAS::Fld::PMNAME(), Value(type));
            p->put(names::PURMAS::Fld::PMEXFLAG(), Value(std::string(type) == "GENERAL" ? "N" : "I"));
            p->put(names::PURMAS::Fld::PMTDFLAG(), Value("R"));
            p->put(names::PURMAS::Fld::PMTPFLAG(), Value(false));
            p->put(names::PURMAS::Fld::PMIPFLAG(), Value(false));
            p->put(names::PURMAS::Fld::PMSPFLAG(), Value("N"));
            p->put(names::PURMAS::Fld::PMFREIGHTA(), Value("FREIGHT"));
            p->put(names::PURMAS::Fld::PMOTHADJAC(), Value("FRGHT-O"));
            p->put(names::PURMAS::Fld::PMTXDIFFAC(), Value("TXDIFAC"));
            p->put(names::PURMAS::Fld::PMDISCAC(), Value("DISCOUN"));
        }
        p->COMMITANDUNLOCK();
    }
    newcompany_cpp::seed(names::admin_company_setup::fn::CREATEMRWLFORMAT());
    newcompany_cpp::seed(names::admin_company_setup::fn::UPDNOTESR());
    for (const Value* t : {&account, &bktype, &bkdetail, &format, &purmas})
        if (t->is_object()) rt::send(*t, dbf::msg::CLOSE());
    if (show.is_nil() || rt::is_true(show)) util::ui().info_box(GOMAINWINDOW, "Master Data Information", "Completed");
    return true;
}

bool CREATEPDCATAGORY() {
    Value categories = newcompany_cpp::open_table(names::tables_common::cls::CATMST(), core::natural_order);
    Value locks = newcompany_cpp::open_table(names::tables_kn_masters::cls::LOCKDTL(), core::natural_order);
    if (DBFSERVER* l = newcompany_cpp::server_of(locks); l && l->used()) {
        l->go_top();
        if (l->eof() && l->APPEND(Value())) {
            l->put(names::LOCKDTL::Fld::ILBHNO(),
                   core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::WILDBHNO(), Value("")));
            l->COMMITANDUNLOCK();
        }
        l->CLOSE();
    }
    struct Category {
        const char* code;
        const char* name;
        bool counter_sale;
        const char* colour;
    };
    static const Category defaults[] = {
        {"M", "MEDICINE", true, nullptr},
        {"S", "SURGICAL", true, nullptr},
        {"C", "COSMETIC", true, nullptr},
        {"G", "GENERAL", true, nullptr},
        {"E", "EXEMPTED", true, nullptr},
        {"N", "NARCOTICS", false, "255000000"},
        {"FI", "FOOD ITEMS", true, nullptr},
        {"BD", "BRANDED DRUGS", true, nullptr},
        {"GD", "GENERIC DRUGS", true, nullptr},
        {"BD3", "DRUGS-DPCO 2013", true, nullptr},
        {"BDC", "DRUGS-PRICE CONTROLLED", true, nullptr},
        {"BDD", "DRUGS-DECONTROLLED", true, nullptr},
    };
    if (DBFSERVER* c = newcompany_cpp::server_of(categories); c && c->used()) {
        c->SETORDER(names::CATMST::Tag::CT_CD(), Value());
        for (const Category& cat : defaults) {
            if (c->seek(Value(rt::padr(cat.code, 3)), false) || !c->APPEND(Value())) continue;
            c->put(names::CATMST::Fld::PDCATCD(), Value(cat.code));
            c->put(names::CATMST::Fld::PDCATNAME(), Value(cat.name));
            c->put(names::CATMST::Fld::TXSCD(), Value(""));
            c->put(names::CATMST::Fld::TXPCD(), Value(""));
            c->put(names::CATMST::Fld::ALLOWCSALE(), Value(cat.counter_sale));
            if (cat.colour) c->put(names::CATMST::Fld::PDCATCOLOR(), Value(cat.colour));
        }
        c->COMMITANDUNLOCK();
        c->CLOSE();
    }
    return true;
}

bool CREATEMRWLFORMAT() {
    Value hdr = newcompany_cpp::open_table(names::tables_common::cls::IMCSVHDR(), core::natural_order),
          dtl = newcompany_cpp::open_table(names::tables_common::cls::IMCSVDTL(), core::natural_order);
    DBFSERVER* h = newcompany_cpp::server_of(hdr);
    DBFSERVER* d = newcompany_cpp::server_of(dtl);
    if (h && d && h->used() && d->used()) {
        h->SETORDER(Value(1), Value());
        d->SETORDER(Value(1), Value());
        if (!h->seek(Value(rt::padr("MRWL FORMAT", 50)), false)) {
            if (h->APPEND(Value())) {
                h->put(names::IMCSVHDR::Fld::FNAME(), Value("MRWL FORMAT"));
                h->put(names::IMCSVHDR::Fld::SEPARATOR(), Value(","));
                h->put(names::IMCSVHDR::Fld::FPATH(), Value("C:\\Export\\MRWLFMT.CSV"));
                h->put(names::IMCSVHDR::Fld::HDRDATA(), Value(true));
                h->put(names::IMCSVHDR::Fld::COLHEADING(), Value(false));
                h->put(names::IMCSVHDR::Fld::FOOTDATA(), Value(true));
                h->COMMITANDUNLOCK();
            }
            // A column of the supplier's file by its caption, and the form
            // its value takes.
            struct Row {
                const char* caption;
                const char* format;
            };
            static const Row header[] = {
                {"Type Of Record H", "Z"},  {"Document Format", "Z"},
                {"Invoice No", "Z"},        {"Invoice Date", "A"},
                {"Purchase Order No", "Z"}, {"Order Date", "A"},
                {"Document Through", "Z"},  {"Payment", "K"},
                {"Cheque No", "Z"},         {"Payment Due Date", "A"},
                {"Transport No", "Z"},      {"LR Number", "Z"},
                {"LR Date", "A"},           {"Destination", "Z"},
                {"Nos.of Cases", "Z"},      {"Calculation Method", "Z"},
            };
            static const char* const transaction[] = {
                "Type of Record T",
                "Company Code",
                "Company Name",
                "Company Product Code",
                "Uniform Product Code",
                "Product Name",
                "Packing",
                "Manufacture Name",
                "Batch",
                "Expiry date",
                "VAT Applied On",
                "VAT On Free Qty",
                "VAT Percentage",
                "ptr (W/o Tax)",
                "PTS (W/o Tax)",
                "CST Amount",
                "MRP",
                "MRP Inclusive",
                "Excise Duty",
                "Education Cess",
                "Quantity",
                "Free Qty",
                "ptr Discount %",
                "ptr Discount Amt",
                "Special Discount % on PTS",
                "Special Discount Amt On PTS",
                "BarCode",
            };
            static const char* const footer[] = {
                "Type of Record F",
                "Total Gross Amount",
                "ptr Discount Amount",
                "Special Discount Amount (on PTS)",
                "Excise Amount Total",
                "Education Cess Total",
                "VAT (MRP)",
                "VAT (PTS)",
                "VAT on Free Goods",
                "CST Suffered Amount",
                "Octori Reimbursement",
                "Debit Note No",
                "Debit Note Amount",
                "Credit Note No (1)",
                "Credit Note Amount(1)",
                "Credit Note No (2)",
                "Credit Note Amount(2)",
                "Credit Note No (3)",
                "Credit Note Amount(3)",
                "any Other (+/-)",
                "Bill Discount %",
                "Bill Discount Amount",
                "Round Off",
                "Net Amount",
            };
            auto add = [d](const char* line, int col, const char* caption, const char* format) {
                if (!d->APPEND(Value())) return;
                d->put(names::IMCSVDTL::Fld::FNAME(), Value("MRWL FORMAT"));
                d->put(names::IMCSVDTL::Fld::SEPARATOR(), Value(","));
                d->put(names::IMCSVDTL::Fld::LINEID(), Value(line));
                d->put(names::IMCSVDTL::Fld::MRWLFLD(), Value(caption));
                d->put(names::IMCSVDTL::Fld::MAPFLD(), Value(newcompany_cpp::column_caption(col)));
                d->put(names::IMCSVDTL::Fld::MAPVAL(), Value(col));
                d->put(names::IMCSVDTL::Fld::COLWIDTH(), Value(0));
                d->put(names::IMCSVDTL::Fld::FORMATID(), Value(format));
            };
            int col = 0;
            for (const Row& r : header) add("H", ++col, r.caption, r.format);
            col = 0;
            for (const char* f : transaction) {
                ++col;
                add("T", col, f, col == 10 ? "E" : "Z");
            }
            col = 0;
            for (const char* f : footer) add("F", ++col, f, "Z");
            d->COMMITANDUNLOCK();
        }
    }
    for (const Value* t : {&hdr, &dtl})
        if (t->is_object()) rt::send(*t, dbf::msg::CLOSE());
    return true;
}

void register_new_company() {
    register_voucher_types();
    rt::register_function("CREATEPDCATAGORY", [](rt::Args) { return Value(CREATEPDCATAGORY()); });
    rt::register_function("CREATEMRWLFORMAT", [](rt::Args) { return Value(CREATEMRWLFORMAT()); });
    rt::register_function("ACNAMEPOST", [](rt::Args a) {
        ACNAMEPOST(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
        return Value();
    });
    rt::register_function("CREATEKNDATA", [](rt::Args a) { return Value(CREATEKNDATA(a[0])); });
}

}  // namespace company_setup
