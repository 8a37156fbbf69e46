#include "admin/masters/deletion.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "accounts/ledgerpost.h"
#include "accounts/rewrite.h"
#include "admin/masters/principalscope.h"
#include "admin/names.cls.h"
#include "admin/pcompany.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/filesystem.h"
#include "core/maintlock.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/turn.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/events.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/adjhdr.names.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/receipt.names.h"
#include "tables/kn-documents/salesorder.names.h"
#include "tables/kn-masters/curates.names.h"
#include "tables/kn-masters/discmas.names.h"
#include "tables/kn-masters/msgroup.names.h"
#include "tables/kn-masters/msr.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/scheme.names.h"
#include "tables/kn-stock/challan.names.h"
#include "tables/kn-stock/location.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/qx-masters/card.names.h"
#include "tables/qx-masters/discount.names.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/qx-masters/product.names.h"
#include "tables/qx-masters/scheme.names.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/nac.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "tables/second-edition-sales/receipt.names.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace masters {

namespace {

// ---- Tables

// A table of the company (of the principal given, the current one when
// empty) opened shared in the order given (none: natural order); null when
// its file is not there, which holds no reference to any master.
rt::Ref<DBFSERVER> open_present(const rt::Symbol& cls, const std::string& principal, const core::Order& order) {
    if (!cls) return {};
    const rt::Symbol& name = cls;
    if (!rt::is_class(name)) return {};
    const Value ord = order.natural() ? Value(0) : order.value();
    rt::Ref<DBFSERVER> s;
    {
        PrincipalScope scope(principal);
        s = core::make_table(name, {.shared = true,
                                    .order = ord,
                                    .principal = principal.empty() ? Value() : Value(principal),
                                    .open = core::Opening::Closed});
    }
    if (!s || !core::file_exists(s->pcomp_file(s->DBFPATH() + rt::string_or_name(s->CNAME)))) return {};
    s->OPEN({ord});
    if (!s->used()) return {};
    if (!order.natural()) s->SETORDER(order, Value());
    return s;
}

// A table held open for a scope.
struct Open {
    rt::Ref<DBFSERVER> t;
    Open(const rt::Symbol& cls, const std::string& principal, const core::Order& order)
        : t(open_present(cls, principal, order)) {}
    ~Open() { tables::close_table(t); }
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
    explicit operator bool() const { return static_cast<bool>(t); }
    DBFSERVER* operator->() const { return t.get(); }
    DBFSERVER& operator*() const { return *t; }
};

// The first table of this run that a walk could not read to its end (a
// table cut short, its index naming rows the file no longer holds), as
// said to the user; empty while every walk has read its table whole. A
// usage test read in part cannot tell which masters are free, so nothing
// is offered or deleted then.
std::string unreadable;

// Whether the walk ended at a move it could not make; the first such table
// is kept for the refusal.
bool walk_failed(const core::Walk& w, DBFSERVER& t) {
    if (!w.failed()) return false;
    if (unreadable.empty()) unreadable = core::unfit_index_text(t);
    return true;
}

// Texts compared as stored, trailing blanks aside (fields of one code are
// of one width, so this is the stored comparison).
bool same(const std::string& a, const std::string& b) { return rt::rtrim(a) == rt::rtrim(b); }

// A key that begins with the code: the table's current order is sought for
// the code and a key found counts.
bool seek_finds(const rt::Symbol& cls, const std::string& principal, const core::Order& order,
                const std::string& code) {
    Open t(cls, principal, order);
    return t && t->seek(Value(code), false);
}

// A soft seek of the code, then the row reached compared by a field.
bool soft_seek_meets(const rt::Symbol& cls, const std::string& principal, const core::Order& order,
                     const rt::Symbol& field, const std::string& code) {
    Open t(cls, principal, order);
    if (!t) return false;
    t->seek(Value(code), true);
    return !t->eof() && same(tables::field_text(*t, field), code);
}

// The table read from its first row for one whose field holds the code.
bool scan_finds(const rt::Symbol& cls, const std::string& principal, const rt::Symbol& field, const std::string& code) {
    Open t(cls, principal, core::natural_order);
    if (!t) return false;
    core::Walk w(*t);
    for (; w.on(); w.next())
        if (same(rt::string_or_empty(t->get(field)), code)) return true;
    walk_failed(w, *t);
    return false;
}

Value label(const char* text) { return Value(rt::padc(text, 50)); }

void status(const std::string& s) { tables::send_status(s, 4); }

// ---- The pattern

struct Texts {
    const char* checking;
    const char* caption;
    const char* deleting;
    const char* refusal;
};

constexpr Texts kCustomer{"Checking Customer :", "Customer", " Deleting Non Transaction Customer :",
                          "Transactions are There , \r\nCan not Delete any Customer"};
constexpr Texts kSupplier{"Checking Supplier :", "Supplier", " Deleting Non Transaction Supplier :",
                          "Transactions are There , \r\nCan not Delete any Supplier"};
constexpr Texts kAccount{"Checking Account :", "Account", " Deleting Non Transaction Account :",
                         "Transactions are There , \r\nCan not Delete any Account"};
constexpr Texts kGroup{"Checking Product :", "Group",
                       " Deleting Non Transaction Group :", "Transactions are There , \r\nCan not Delete any Product"};
constexpr Texts kMasterGroup{"Checking Master Group :", "Master Group", " Deleting Non Transaction Master Group :",
                             "Transactions are There , \r\nCan not Delete any Master Group"};
constexpr Texts kProduct{"Checking Product :", "Product", " Deleting Non Transaction Product :",
                         "Transactions are There , \r\nCan not Delete any Product"};
constexpr Texts kPrincipal{"", "Principle", " Deleting Non Transaction Principle :",
                           "Transactions are There , \r\nCan not Delete any Principle"};
constexpr Texts kPatient{"Checking Patient :", "Patient", " Deleting Non Transaction Patient :",
                         "Transactions are There , \r\nCan not Delete any Patient"};
constexpr Texts kDoctor{"Checking Doctor :", "Doctor",
                        " Deleting Non Transaction Doctor :", "Transactions are There , \r\nCan not Delete any Doctor"};

// The codes of the ticked chosen rows, with element 3 of each.
struct Pick {
    std::string code;
    std::string third;
};
std::vector<Pick> ticked(const rt::Array& chosen) {
    std::vector<Pick> out;
    for (const Value& v : chosen) {
        if (!v.is_array()) continue;
        const rt::Array row = v.array_value();
        if (row.size() >= 2 && rt::is_true(row.get(2)))
            out.push_back({rt::string_or_empty(row.get(1)), row.size() >= 3 ? rt::string_or_empty(row.get(3)) : ""});
    }
    return out;
}

// The free masters offered once more: display rows and selection rows.
struct Candidates {
    rt::Array display;
    rt::Array selection;
    void add(const std::string& code, const std::string& name) {
        display.add(Value(code + "-" + name));
        selection.add(Value(rt::Array{Value(code), Value(true), Value(name)}));
    }
    bool empty() const { return selection.size() == 0; }
};

// The candidates the user left ticked, in order: {code, name}.
std::vector<Pick> confirmed(const Candidates& c) {
    std::vector<Pick> out;
    for (const Value& v : c.selection) {
        const rt::Array row = v.array_value();
        if (rt::is_true(row.get(2))) out.push_back({rt::string_or_empty(row.get(1)), rt::string_or_empty(row.get(3))});
    }
    return out;
}

// Steps 3 and 4 of the pattern: the refusal when nothing is free, else the
// selection list. TRUE when the user confirmed with OK.
bool offer(const Texts& k, Candidates& c, const Place& place) {
    if (!unreadable.empty()) {
        status("");
        util::ui().error_box(GOMAINWINDOW, unreadable + ". No " + rt::lower(k.caption) + " was deleted.");
        return false;
    }
    if (c.empty()) {
        status("");
        util::ui().info_box(GOMAINWINDOW, "Information", k.refusal);
        return false;
    }
    return util::ui().select_rows_at(place.owner, c.display, c.selection, k.caption, place.origin, 12, 30);
}

// ---- The removal

// What the writers that name the masters of the run's kind take, held
// alone by the removal: the balances' turn keeps out every posting and
// voucher, cash-book and cheque write (a ledger line names an account, or
// a first-edition customer or supplier by its code), the stock's turn
// every import of purchases and documents and every stock writer (a stock
// line or a batch names a product, a document a party, a patient or a
// doctor). Set by delete_masters for the kind.
struct Writers {
    bool stock = false;
    bool balances = false;
};
Writers writers_of_kind;

// The turns the removal holds alone, taken after the clerk's OK (postings
// go on while the list is read) and held from the usage test taken again
// to the last deletion written: no writer names a master between its
// test and its removal. Stock first, then balances.
class RemovalTurns {
public:
    RemovalTurns() {
        if (writers_of_kind.stock) {
            stock_ = core::stock_recount_turn();
            if (!stock_) {
                refusal_ = core::stock_recount_refused("Delete Masters");
                return;
            }
        }
        if (writers_of_kind.balances) {
            balances_ = accounts::recount_turn();
            if (!balances_) {
                refusal_ = accounts::recount_refused("Delete Masters");
                return;
            }
        }
        held_ = true;
    }
    // held(), else the refusal said.
    bool held_or_said() const {
        if (held_) return true;
        status("");
        util::ui().error_box(GOMAINWINDOW, refusal_);
        return false;
    }

private:
    std::unique_ptr<core::StockTurn> stock_;
    std::unique_ptr<accounts::BalanceTurn> balances_;
    std::string refusal_;
    bool held_ = false;
};

// The masters the clerk confirmed that were found used when tested again
// inside the removal's turns (a writer at another station named them
// while the list was shown), said by their codes.
std::string used_meanwhile_text(const Texts& k, const std::vector<std::string>& codes) {
    std::string list;
    for (const std::string& c : codes) list += (list.empty() ? "" : ", ") + rt::alltrim(c);
    return std::string(k.caption) + (codes.size() == 1 ? " " : "s ") + list + (codes.size() == 1 ? " was" : " were") +
           " used at another station while the list was shown, and " + (codes.size() == 1 ? "was" : "were") +
           " not deleted.";
}

// Step 5: the planned deletions written whole, then "Completed" (also when
// the user unticked every row). A run that could not be written has said
// why and is undone. Masters found used at the removal are named: when
// none of the confirmed is left to delete nothing is written and the box
// says so, else the completion names them.
bool finish(accounts::Rewrite& run, const Texts& k, const std::vector<std::string>& used_meanwhile = {},
            bool any_left = true) {
    if (!unreadable.empty()) {
        status("");
        util::ui().error_box(GOMAINWINDOW, unreadable + ". Nothing was deleted.");
        return false;
    }
    if (!used_meanwhile.empty() && !any_left) {
        status("");
        util::ui().warning_box(GOMAINWINDOW, "Information",
                               used_meanwhile_text(k, used_meanwhile) + " Nothing was deleted.");
        return false;
    }
    const bool written = run.apply(nullptr);
    if (written) run.commit();
    status("");
    if (written)
        util::ui().info_box(GOMAINWINDOW, "Information",
                            used_meanwhile.empty() ? std::string("Completed")
                                                   : "Completed\r\n" + used_meanwhile_text(k, used_meanwhile));
    return written;
}

// The whole pattern over one master table, with the kind's usage test
// (TRUE when the master is used) on its code as stored.
void run_pattern(const Texts& k, const rt::Symbol& cls, const core::Order& order, const rt::Symbol& code_field,
                 const rt::Symbol& name_field, const rt::Array& chosen, const Place& place,
                 const std::function<bool(const std::string&)>& used,
                 const std::function<bool(DBFSERVER&)>& eligible = {}) {
    Open master(cls, "", order);
    if (!master) {
        status("");
        util::ui().info_box(GOMAINWINDOW, "Information", k.refusal);
        return;
    }
    Candidates c;
    for (const Pick& p : ticked(chosen)) {
        if (!master->seek(Value(p.code), false)) continue;
        const std::string code = tables::field_text(*master, code_field);
        const std::string name = tables::field_text(*master, name_field);
        status(std::string(k.checking) + code + " Information Please Wait.. ");
        tables::let_window_events_run();
        if (eligible && !eligible(*master)) continue;
        if (!used(code)) c.add(code, name);
    }
    if (offer(k, c, place)) {
        const RemovalTurns turns;
        if (!turns.held_or_said()) return;
        // The master read again as the other stations left it, and tested
        // again, inside the turns.
        Open fresh(cls, "", order);
        if (!fresh) {
            status("");
            util::ui().error_box(GOMAINWINDOW,
                                 "The " + rt::lower(k.caption) + " master cannot be opened. Nothing was deleted.");
            return;
        }
        accounts::Rewrite run;
        std::vector<std::string> meanwhile;
        bool any = false;
        for (const Pick& p : confirmed(c)) {
            if (!fresh->seek(Value(p.code), false) || !same(tables::field_text(*fresh, code_field), p.code)) continue;
            if ((eligible && !eligible(*fresh)) || used(p.code)) {
                meanwhile.push_back(p.code);
                continue;
            }
            if (!fresh->seek(Value(p.code), false)) continue;
            status(std::string(k.deleting) + p.third + " Please Wait.. ");
            run.remove(*fresh);
            any = true;
        }
        finish(run, k, meanwhile, any);
    }
    status("");
}

// ---- Customers

struct Seek {
    rt::Symbol cls;
    core::Order order;  // natural: read in full for the field
    rt::Symbol field;
};

// Company-wide among the tables of a customer's codes (opened once, whatever the principal).
bool company_wide(const rt::Symbol& cls) {
    return cls == names::tables_accounts::cls::GRLEDGER() || cls == names::tables_kn_documents::cls::RCDTL1();
}

// One usage pass over one principal's tables: the customers of `free`
// that a table refers to are taken out of it. The receipts and adjustments
// have no tag on the customer: their codes are read once into a set
// instead of a tag being added to an index other stations have open.
void customer_pass(Edition ed, const std::string& principal, std::vector<std::string>& free) {
    // The tables whose keys begin with a customer's code, in the order sought.
    static const Seek kFirstCustomer[] = {
        {names::tables_kn_documents::cls::SIHDR(), names::SIHDR::Tag::SI_ST(), rt::Symbol()},
        {names::tables_kn_documents::cls::CMHDR(), names::CMHDR::Tag::CM_ST(), rt::Symbol()},
        {names::tables_kn_documents::cls::SI2HDR(), names::SI2HDR::Tag::S2_ST(), rt::Symbol()},
        {names::tables_kn_stock::cls::CRDRHDR(), names::CRDRHDR::Tag::CH_ST(), rt::Symbol()},
        {names::tables_kn_documents::cls::TOHDR(), names::TOHDR::Tag::TO_ST(), rt::Symbol()},
        {names::tables_kn_masters::cls::DISCMAS(), names::DISCMAS::Tag::MD_CD(), rt::Symbol()},
        {names::tables_kn_masters::cls::CURATES(), names::CURATES::Tag::CU_RT(), rt::Symbol()},
        {names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_AC(), rt::Symbol()},
        {names::tables_kn_documents::cls::RCDTL1(), {}, names::RCDTL1::Fld::RD1CUCODE()},
        {names::tables_kn_documents::cls::ADJHDR(), {}, names::ADJHDR::Fld::ADACCD()},
        // Packing slips not billed yet and customer orders name the
        // customer too: one deleted under them would leave them pointing
        // at nobody.
        {names::tables_kn_stock::cls::PKHDR(), names::PKHDR::Tag::PH_ST(), rt::Symbol()},
        {names::tables_kn_documents::cls::POHDR(), {}, names::POHDR::Fld::ORDCUCODE()},
    };
    static const Seek kSecondCustomer[] = {
        {names::tables_kn_masters::cls::DISCMAS(), names::DISCMAS::Tag::MD_CD(), rt::Symbol()},
        {names::tables_kn_stock::cls::PKHDR(), names::PKHDR::Tag::PH_ST(), rt::Symbol()},
        {names::tables_kn_documents::cls::CMHDR(), names::CMHDR::Tag::CM_ST(), rt::Symbol()},
        {names::tables_kn_stock::cls::CRDRHDR(), names::CRDRHDR::Tag::CH_ST(), rt::Symbol()},
        {names::tables_kn_documents::cls::PORDER(), names::PORDER::Tag::PO_CU(), rt::Symbol()},
    };
    const Seek* begin = ed == Edition::First ? std::begin(kFirstCustomer) : std::begin(kSecondCustomer);
    const Seek* end = ed == Edition::First ? std::end(kFirstCustomer) : std::end(kSecondCustomer);
    std::vector<std::unique_ptr<Open>> tables;
    std::vector<std::set<std::string>> read;
    for (const Seek* s = begin; s != end; ++s) {
        const std::string owner = ed == Edition::First && !company_wide(s->cls) ? principal : std::string();
        tables.push_back(std::make_unique<Open>(s->cls, owner, s->order));
        std::set<std::string> codes;
        if (s->field && *tables.back()) {
            DBFSERVER& t = **tables.back();
            core::Walk w(t);
            for (; w.on(); w.next()) codes.insert(rt::rtrim(rt::string_or_empty(t.get(s->field))));
            walk_failed(w, t);
        }
        read.push_back(std::move(codes));
    }
    std::vector<std::string> still;
    for (const std::string& code : free) {
        if (ed == Edition::First)
            status("Checking Customer :" + code + " of Principle Code: " + principal + " Information Please Wait.. ");
        else
            status("Checking Customer :" + code + " Please Wait.. ");
        tables::let_window_events_run();
        bool used = false;
        for (size_t i = 0; i < tables.size() && !used; ++i) {
            if (!*tables[i]) continue;
            const Seek& s = begin[i];
            used = s.field ? read[i].count(rt::rtrim(code)) > 0 : (*tables[i])->seek(Value(code), false);
        }
        if (!used) still.push_back(code);
    }
    free.swap(still);
}

void delete_customers(Edition ed, const rt::Array& chosen, const Place& place) {
    std::set<std::string> wanted;
    for (const Pick& p : ticked(chosen)) wanted.insert(rt::alltrim(p.code));
    const std::vector<std::string> principals =
        ed == Edition::First ? util::principal_codes() : std::vector<std::string>{std::string()};
    Open customers(names::tables_common::cls::CUSTOMER(), "", names::CUSTOMER::Tag::CU_CD());
    Candidates c;
    if (customers && !principals.empty()) {
        // Every live customer of the company, in code order.
        std::vector<std::string> free;
        core::Walk w(*customers);
        for (; w.on(); w.next()) free.push_back(tables::field_text(*customers, names::CUSTOMER::Fld::CUCODE()));
        if (!walk_failed(w, *customers))
            for (const std::string& p : principals) customer_pass(ed, p, free);
        for (const std::string& code : free) {
            if (!wanted.count(rt::alltrim(code)) || !customers->seek(Value(code), false)) continue;
            c.add(code, tables::field_text(*customers, names::CUSTOMER::Fld::CUNAME()));
        }
    }
    if (offer(kCustomer, c, place)) {
        const RemovalTurns turns;
        if (!turns.held_or_said()) return;
        // The confirmed customers tested again inside the turns.
        std::vector<std::string> going;
        for (const Pick& p : confirmed(c)) going.push_back(p.code);
        for (const std::string& p : principals) customer_pass(ed, p, going);
        const std::set<std::string> still(going.begin(), going.end());
        Open fresh(names::tables_common::cls::CUSTOMER(), "", names::CUSTOMER::Tag::CU_CD());
        accounts::Rewrite run;
        std::vector<std::string> meanwhile;
        bool any = false;
        for (const Pick& p : confirmed(c)) {
            if (!fresh || !fresh->seek(Value(p.code), false) ||
                !same(tables::field_text(*fresh, names::CUSTOMER::Fld::CUCODE()), p.code))
                continue;
            if (!still.count(p.code)) {
                meanwhile.push_back(p.code);
                continue;
            }
            status(std::string(kCustomer.deleting) + p.third + " Please Wait.. ");
            run.remove(*fresh);
            any = true;
        }
        finish(run, kCustomer, meanwhile, any);
    }
    status("");
}

// ---- Groups and master groups

bool group_used(Edition ed, DBFSERVER* products, const std::string& code) {
    if (products && products->seek(Value(code), false)) return true;
    status("Checking Customer DISCOUNT :" + code + " Information Please Wait.. ");
    if (scan_finds(names::tables_kn_masters::cls::DISCMAS(), "", names::DISCMAS::Fld::MDGPCODE(), code)) return true;
    status("Checking Customer DISCOUNT :" + code + " Information Please Wait.. ");
    return ed == Edition::First
               ? scan_finds(names::tables_kn_masters::cls::DISCSUP(), "", names::DISCSUP::Fld::MDGPCODE(), code)
               : scan_finds(names::tables_qx_masters::cls::C_DISMST(), "", names::C_DISMST::Fld::GPCD(), code);
}

// ---- Products

// Opening stock kept by the product: a row of the walk from a soft seek of
// the code whose quantity is above zero.
bool opening_stock(DBFSERVER& t, const rt::Symbol& code_field, const rt::Symbol& qty_field, const std::string& code) {
    t.seek(Value(code), true);
    core::Walk w(t, false);
    for (; w.on() && same(rt::alltrim(tables::field_text(t, code_field)), rt::alltrim(code)); w.next())
        if (t.get(qty_field).number_value() > 0) return true;
    walk_failed(w, t);
    return false;
}

bool note_line(DBFSERVER* t, const std::string& code) {
    if (!t) return false;
    t->seek(Value(code), false);
    return !t->eof() && rt::alltrim(tables::field_text(*t, names::CRDRDTLSERVER::Fld::CDPDCODE())) == rt::alltrim(code);
}

// The second edition's tables that name a product, and their product field.
const std::vector<std::pair<rt::Symbol, rt::Symbol>>& second_product_tables() {
    static const std::vector<std::pair<rt::Symbol, rt::Symbol>> tables = {
        {names::tables_qx_masters::cls::C_CATDTL(), names::C_CATDTL::Fld::PDCD()},
        {names::tables_kn_masters::cls::SCHMAS(), names::SCHMAS::Fld::SMPDCODE()},
        {names::tables_qx_masters::cls::C_PDDTL(), names::C_PDDTL::Fld::PDCD()},
        {names::tables_second_edition_sales::cls::PERDTL(), names::PERDTL::Fld::PDCD()},
        {names::tables_qx_masters::cls::C_SCHMST(), names::C_SCHMST::Fld::PDCD()},
        {names::tables_second_edition_stock::cls::C_SRTSTK(), names::C_SRTSTK::Fld::PDCD()},
        {names::tables_second_edition_stock::cls::C_SVDTL1(), names::C_SVDTL1::Fld::PDCD()},
        {names::tables_second_edition_stock::cls::C_SVDTL2(), names::C_SVDTL2::Fld::PDCD()},
        {names::tables_second_edition_stock::cls::C_PKDTL(), names::C_PKDTL::Fld::PDCD()},
        {names::tables_kn_stock::cls::PACKING(), names::PACKING::Fld::PKPDCODE()},
        {names::tables_kn_documents::cls::PORDER(), names::PORDER::Fld::POPDCODE()},
        {names::tables_common::cls::C_FDDTL(), names::C_FDDTL::Fld::PDCD()}};
    return tables;
}

// The tables a product's usage test reads, opened together: a product
// with opening stock in a batch or a location, a note line or a stock line
// (in the second edition also any table that names it) is used.
class ProductUses {
public:
    explicit ProductUses(Edition ed)
        : first_(ed == Edition::First),
          batches_(names::tables_common::cls::BATCH(), "", names::BATCH::Tag::BH_PB()),
          stock_(first_ ? names::tables_kn_stock::cls::STOCK() : names::tables_second_edition_stock::cls::C_STOCK(), "",
                 first_ ? names::STOCK::Tag::St_pb() : names::C_STOCK::Tag::St_pb()),
          issues_(first_ ? names::tables_kn_stock::cls::STKLOC() : names::tables_second_edition_sales::cls::C_NCDTL(),
                  "", first_ ? names::STKLOC::Tag::STK_PD() : names::C_NCDTL::Tag::ST_PB()),
          notes_(first_ ? names::tables_kn_stock::cls::CRDRDTL() : rt::Symbol(), "", names::CRDRDTL::Tag::CD_DT()),
          notes2_(first_ ? names::tables_kn_stock::cls::CR2DTL() : rt::Symbol(), "", names::CR2DTL::Tag::CD2_DT()),
          locations_(first_ && tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIGODOWN())) {}

    bool used(const std::string& code) {
        if (batches_ && opening_stock(*batches_, names::BATCH::Fld::BHPDCODE(), names::BATCH::Fld::BHOPQTY(), code))
            return true;
        if (first_) {
            if (locations_ && issues_ &&
                opening_stock(*issues_, names::STKLOC::Fld::LCPDCODE(), names::STKLOC::Fld::OPQTY(), code))
                return true;
            if (note_line(notes_.t.get(), code) || note_line(notes2_.t.get(), code)) return true;
            return stock_ && stock_->seek(Value(code), false);
        }
        for (const auto& [cls, field] : second_product_tables())
            if (scan_finds(cls, "", field, code)) return true;
        return (stock_ && stock_->seek(Value(code), false)) || (issues_ && issues_->seek(Value(code), false));
    }

private:
    bool first_;
    Open batches_, stock_, issues_, notes_, notes2_;
    bool locations_;
};

void delete_products(Edition ed, const rt::Array& chosen, const Place& place) {
    Candidates c;
    {
        ProductUses uses(ed);
        for (const Pick& p : ticked(chosen)) {
            status(std::string(kProduct.checking) + p.code + " Information Please Wait.. ");
            tables::let_window_events_run();
            if (!uses.used(p.code)) c.add(p.code, p.third);
        }
    }
    if (offer(kProduct, c, place)) {
        // Tested again inside the stock's turn held alone, over the tables
        // as the other stations left them: an import or a stock writer
        // that named the product (or gave it a batch) while the list was
        // shown keeps it.
        const RemovalTurns turns;
        if (!turns.held_or_said()) return;
        ProductUses uses(ed);
        Open products(names::tables_common::cls::PRODUCT(), "", names::PRODUCT::Tag::PD_CD());
        Open batches(names::tables_common::cls::BATCH(), "", names::BATCH::Tag::BH_PB());
        accounts::Rewrite run;
        std::vector<std::string> meanwhile;
        bool any = false;
        for (const Pick& p : confirmed(c)) {
            if (!products || !products->seek(Value(p.code), false) ||
                !same(tables::field_text(*products, names::PRODUCT::Fld::PDCODE()), p.code))
                continue;
            if (uses.used(p.code)) {
                meanwhile.push_back(p.code);
                continue;
            }
            status(std::string(kProduct.deleting) + p.third + " Please Wait.. ");
            if (batches) {
                batches->seek(Value(p.code), true);
                core::Walk w(*batches, false);
                for (; w.on() &&
                       rt::alltrim(tables::field_text(*batches, names::BATCH::Fld::BHPDCODE())) == rt::alltrim(p.code);
                     w.next())
                    run.remove(*batches);
                walk_failed(w, *batches);
            }
            run.remove(*products);
            any = true;
        }
        finish(run, kProduct, meanwhile, any);
    }
    status("");
}

// ---- Principals

namespace {

// The tables a principal's files are named after (its code before each).
Value principal_tables() {
    rt::Ref<rt::Object> fs = rt::create(names::core::cls::TBFILESYSTEM(), {Value(rt::Array())});
    auto* files = dynamic_cast<TBFILESYSTEM*>(fs.get());
    return files ? files->FILELIST(Value("1"), Value(rt::Array())) : Value(rt::Array());
}

// Calls `each` with the name of every file of the principal still in the
// company folder.
void each_principal_file(const Value& tables, const std::string& code,
                         const std::function<void(const std::string&)>& each) {
    const std::string dir = rt::settings().default_dir;
    for (const Value& row : tables.is_array() ? tables.array_value() : rt::Array()) {
        const std::string table = row.is_array() ? rt::alltrim(rt::string_or_name(row.array_value().get(1))) : "";
        if (table.empty()) continue;
        for (const char* ext : {".DBF", ".CDX", ".TMP", ".IMP"}) {
            const std::string file = code + table + ext;
            if (core::file_exists(dir + "\\" + file)) each(file);
        }
    }
}

// The principal's files moved from the company folder into `folder`;
// counted as moved, or as left when in use.
void move_principal_files(const Value& tables, const std::string& code, const std::string& folder, long& moved,
                          long& left) {
    const std::string dir = rt::settings().default_dir;
    each_principal_file(tables, code, [&](const std::string& file) {
        if (core::rename_file(dir + "\\" + file, folder + "\\" + file)) {
            ++moved;
            rt::fault_step("principal file moved");
        } else {
            ++left;
        }
    });
    os::sync_folder(dir);
}

// A deletion cut short after its rows went leaves its backup folder made
// and some of the principal's files still in the company folder: those of a
// principal with a backup folder and no row any more are moved into its
// latest backup folder, and said.
void move_files_left_behind(DBFSERVER& principals, const Value& tables) {
    const std::string dir = rt::settings().default_dir;
    auto found = os::list_dir(dir + "\\DELPRIN*", true);
    if (!found.ok()) return;
    // The latest folder of each code ("DELPRIN2", then "DELPRIN2-2", ...).
    std::map<std::string, std::pair<int, std::string>> latest;
    for (const os::FileInfo& f : found.value) {
        if (!f.is_dir) continue;
        const std::string rest = f.name.substr(7);
        const size_t dash = rest.rfind('-');
        std::string code = rest;
        int n = 1;
        if (dash != std::string::npos && dash + 1 < rest.size() &&
            rest.find_first_not_of("0123456789", dash + 1) == std::string::npos) {
            code = rest.substr(0, dash);
            n = std::stoi(rest.substr(dash + 1));
        }
        if (code.empty()) continue;
        auto& l = latest[code];
        if (l.second.empty() || n > l.first) l = {n, dir + "\\" + f.name};
    }
    long moved = 0, left = 0;
    std::string folders;
    for (const auto& [code, folder] : latest) {
        if (principals.seek(Value(code), false)) continue;
        const long before = moved;
        move_principal_files(tables, code, folder.second, moved, left);
        if (moved > before) folders += (folders.empty() ? "" : ", ") + folder.second;
    }
    if (moved == 0 && left == 0) return;
    std::string said;
    if (moved)
        said =
            std::to_string(moved) + " file(s) left behind by an earlier deletion of principal(s) moved to " + folders;
    if (left)
        said += std::string(said.empty() ? "" : "\r\n") + std::to_string(left) +
                " file(s) of deleted principal(s) in use could not be moved and stay in " + dir;
    util::ui().info_box(GOMAINWINDOW, "Information", said);
}

}  // namespace

void delete_principals(const rt::Array& chosen, const Place& place) {
    if (!tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIPCOMP())) {
        util::ui().info_box(GOMAINWINDOW, "Information",
                            "No Principle is available , \r\nCan not Delete any Principle");
        return;
    }
    Open principals(names::admin::cls::PCOMPANY(), "", names::PCOMPANY::Tag::PC_CD());
    const std::string current = rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP(), "1"));
    const Value tables_of_principal = principal_tables();
    if (principals) move_files_left_behind(*principals, tables_of_principal);
    Candidates c;
    if (principals) {
        for (const Pick& p : ticked(chosen)) {
            if (!principals->seek(Value(p.code), false)) continue;
            const std::string code = tables::field_text(*principals, names::PCOMPANY::Fld::PCCODE());
            if (rt::alltrim(code) == current) continue;
            const std::string prefix = rt::alltrim(code) == "1" ? std::string() : rt::alltrim(code);
            const std::string stock = rt::settings().default_dir + "\\" + prefix + "STOCK.DBF";
            bool free = true;
            if (core::file_exists(stock)) {
                Open lines(names::tables_kn_stock::cls::STOCK(), rt::alltrim(code), core::natural_order);
                free = !lines || lines->reccount() == 0;
            }
            if (free) {
                const std::string name = tables::field_text(*principals, names::PCOMPANY::Fld::PCNAME());
                c.display.add(Value(rt::Array{Value(code), Value(name)}));
                c.selection.add(Value(rt::Array{Value(code), Value(true), Value(name)}));
            }
        }
    }
    if (!offer(kPrincipal, c, place)) {
        status("");
        return;
    }
    const std::vector<Pick> going = confirmed(c);
    // The backup folders are made before the rows go, so that a run cut
    // short between the two leaves a folder for the next run to finish.
    std::vector<std::string> folders(going.size());
    for (size_t i = 0; i < going.size(); ++i) {
        const std::string code = rt::alltrim(going[i].code);
        bool any = false;
        each_principal_file(tables_of_principal, code, [&](const std::string&) { any = true; });
        if (!any) continue;
        folders[i] = principal_backup_folder(code);
        os::make_dir(folders[i]);
    }
    // The rows go first, through the journal; only then are the files of
    // the principals gone moved aside, so a run cut short leaves no
    // principal listed without its files.
    accounts::Rewrite run;
    for (const Pick& p : going) {
        if (!principals->seek(Value(p.code), false)) continue;
        status(std::string(kPrincipal.deleting) + p.third + " Please Wait.. ");
        run.remove(*principals);
    }
    if (!run.apply(nullptr)) {
        for (const std::string& f : folders)
            if (!f.empty()) os::remove_dir(f);
        status("");
        return;
    }
    run.commit();
    const std::string dir = rt::settings().default_dir;
    std::string moved_to;
    long moved = 0, left = 0;
    for (size_t i = 0; i < going.size(); ++i) {
        if (folders[i].empty()) continue;
        move_principal_files(tables_of_principal, rt::alltrim(going[i].code), folders[i], moved, left);
        moved_to += (moved_to.empty() ? "" : ", ") + folders[i];
    }
    status("");
    std::string done = "Completed";
    if (moved) done += "\r\n" + std::to_string(moved) + " file(s) of the deleted principal(s) moved to " + moved_to;
    if (left) done += "\r\n" + std::to_string(left) + " file(s) in use could not be moved and stay in " + dir;
    util::ui().info_box(GOMAINWINDOW, "Information", done);
}

// ---- Patients and doctors

void delete_people(bool patients, const rt::Array& chosen, const Place& place) {
    const Texts& k = patients ? kPatient : kDoctor;
    Open master(patients ? names::tables_qx_masters::cls::C_PATMST() : names::tables_qx_masters::cls::C_DOCTOR(), "",
                patients ? names::C_PATMST::Tag::PT_CD() : names::C_DOCTOR::Tag::DT_CD());
    const rt::Symbol& code_field = patients ? names::C_PATMST::Fld::PTCD() : names::C_DOCTOR::Fld::DTCD();
    const rt::Symbol& name_field = patients ? names::C_PATMST::Fld::PTNAME() : names::C_DOCTOR::Fld::DTNAME();
    Candidates c;
    if (master) {
        for (const Pick& p : ticked(chosen)) {
            if (!master->seek(Value(p.code), false)) continue;
            const std::string code = tables::field_text(*master, code_field);
            const std::string name = tables::field_text(*master, name_field);
            status(std::string(k.checking) + name + " Information Please Wait.. ");
            tables::let_window_events_run();
            const rt::Array uses = patients ? patient_uses(code) : doctor_uses(code);
            if (uses.size() == 0) c.add(code, name);
        }
    }
    if (offer(k, c, place)) {
        const RemovalTurns turns;
        if (!turns.held_or_said()) return;
        // Tested again inside the turns: a document imported or a receipt
        // re-posted naming the patient or doctor meanwhile keeps it.
        Open fresh(patients ? names::tables_qx_masters::cls::C_PATMST() : names::tables_qx_masters::cls::C_DOCTOR(), "",
                   patients ? names::C_PATMST::Tag::PT_CD() : names::C_DOCTOR::Tag::DT_CD());
        accounts::Rewrite run;
        std::vector<std::string> meanwhile;
        bool any = false;
        for (const Pick& p : confirmed(c)) {
            if (!fresh || !fresh->seek(Value(p.code), false) || !same(tables::field_text(*fresh, code_field), p.code))
                continue;
            if ((patients ? patient_uses(p.code) : doctor_uses(p.code)).size() > 0) {
                meanwhile.push_back(p.code);
                continue;
            }
            if (!fresh->seek(Value(p.code), false)) continue;
            status(std::string(k.deleting) + p.third + " Please Wait.. ");
            run.remove(*fresh);
            any = true;
        }
        finish(run, k, meanwhile, any);
    }
    status("");
}

}  // namespace

std::string principal_backup_folder(const std::string& code) {
    const std::string base = rt::settings().default_dir + "\\DELPRIN" + rt::alltrim(code);
    std::string folder = base;
    for (int n = 2; core::file_exists(folder); ++n) folder = base + "-" + std::to_string(n);
    return folder;
}

rt::Array supplier_uses(Edition ed, const std::string& code, const std::vector<std::string>& principals) {
    rt::Array out;
    if (ed == Edition::Second) {
        status("Checking Supplier :" + code + " Information Please Wait.. ");
        const std::pair<rt::Symbol, core::Order> seeks[] = {
            {names::tables_qx_masters::cls::C_DISMST(), names::C_DISMST::Tag::DS_CD()},
            {names::tables_common::cls::C_FDDTL(), names::C_FDDTL::Tag::FD_SUP()},
            {names::tables_second_edition_sales::cls::C_PIHDR(), names::C_PIHDR::Tag::PH_SD()},
            {names::tables_second_edition_stock::cls::C_FHHDR(), names::C_FHHDR::Tag::FH_SUP()},
            {names::tables_second_edition_stock::cls::C_PKHDR(), names::C_PKHDR::Tag::LH_DT()}};
        const char* labels[] = {"DISCOUNT", "FDDTL", "Purchase", "FHHDR", "C_PKHDR"};
        for (size_t i = 0; i < 5 && out.size() == 0; ++i)
            if (seek_finds(seeks[i].first, "", seeks[i].second, code)) out.add(label(labels[i]));
        if (out.size() == 0 &&
            scan_finds(names::tables_second_edition_stock::cls::C_OPSTK(), "", names::C_OPSTK::Fld::SUPCD(), code))
            out.add(label("C_OPSTK"));
        return out;
    }
    for (const std::string& p : principals) {
        status("Checking Supplier :" + code + " Information " + (p == "1" ? std::string() : "In " + p) +
               " Please Wait.. ");
        if (seek_finds(names::tables_kn_masters::cls::DISCSUP(), p, names::DISCSUP::Tag::MD_CD(), code))
            out.add(label("DISCOUNT MASTER"));
        if (out.size() == 0 &&
            scan_finds(names::tables_kn_stock::cls::PKHDR(), p, names::PKHDR::Fld::PHSTOCKIST(), code))
            out.add(label("PACKING SLIP/CHALLAN"));
        if (out.size() == 0 &&
            scan_finds(names::tables_kn_documents::cls::PIHDR(), p, names::PINVHDRSERVER::Fld::PISPCD(), code))
            out.add(label("PURCHASE INVOICE"));
        if (out.size() == 0 &&
            scan_finds(names::tables_kn_documents::cls::TIHDR(), p, names::PINVHDRSERVER::Fld::PISPCD(), code))
            out.add(label("TRANSFER IN"));
        if (out.size() == 0 && soft_seek_meets(names::tables_kn_stock::cls::CHLNDTL(), p, names::CHLNDTL::Tag::LD_ST(),
                                               names::CHLNDTL::Fld::LDSPCODE(), code))
            out.add(label("PURCHASE CHALLAN"));
        if (out.size() > 0) break;
    }
    return out;
}

rt::Array account_uses(const std::string& account) {
    rt::Array out;
    if (soft_seek_meets(names::tables_common::cls::CUSTOMER(), "", names::CUSTOMER::Tag::CU_CD(),
                        names::CUSTOMER::Fld::CUCODE(), account))
        out.add(label("Customer"));
    if (soft_seek_meets(names::tables_common::cls::SUPPLIER(), "", names::SUPPLIER::Tag::SU_CD(),
                        names::SUPPLIER::Fld::SUCODE(), account))
        out.add(label("Supplier"));
    if (soft_seek_meets(names::tables_accounts::cls::GRLEDGER(), "", names::GRLEDGER::Tag::GL_AC(),
                        names::GRLEDGER::Fld::GLACISNO(), account))
        out.add(label("Accounts"));
    if (soft_seek_meets(names::tables_accounts::cls::TFRMHDR(), "", names::TFRMHDR::Tag::TFR_AC(),
                        names::TFRMHDR::Fld::TFRMACISNO(), account))
        out.add(label("Accounts"));
    // A patient's ledger account (the second edition's): the patient's
    // bills and returns post to it, and would be refused once it went.
    if (scan_finds(names::tables_qx_masters::cls::C_PATMST(), "", names::C_PATMST::Fld::ACISNO(), account))
        out.add(label("Patient"));
    return out;
}

rt::Array master_group_uses(const std::string& code, bool groups_only) {
    rt::Array out;
    if (seek_finds(names::tables_common::cls::GROUP(), "", names::GROUP::Tag::GP_GP(), code))
        out.add(label("GROUP MASTER"));
    if (groups_only) return out;
    if (scan_finds(names::tables_kn_masters::cls::MSR(), "", names::MSR::Fld::MRMGCODE(), code)) {
        out.add(label("MSR MASTER"));
    } else {
        Open shares(names::tables_kn_masters::cls::MS(), "", core::natural_order);
        if (shares) {
            core::Walk w(*shares);
            for (; w.on(); w.next())
                if (same(tables::field_text(*shares, names::MS::Fld::MSMGCODE()), code)) {
                    out.add(label("MS MASTER"));
                    break;
                }
            walk_failed(w, *shares);
        }
    }
    return out;
}

rt::Array patient_uses(const std::string& code) {
    status("Checking Patient Information Please Wait.. ");
    struct Test {
        rt::Symbol cls;
        core::Order order;
        rt::Symbol field;
        const char* label;
    };
    const Test tests[] = {
        {names::tables_second_edition_sales::cls::C_SIHDR(), names::C_SIHDR::Tag::SH_PD(), rt::Symbol(), "Sales"},
        {names::tables_second_edition_sales::cls::C_SRHDR(), names::C_SRHDR::Tag::SR_PD(), rt::Symbol(),
         "Sales Return"},
        {names::tables_second_edition_sales::cls::C_RCDTL(), names::C_RCDTL::Tag::RCD_PT(), rt::Symbol(),
         "Receipt Dtl"},
        {names::tables_qx_masters::cls::PANMST(), names::PANMST::Tag::PA_CD(), rt::Symbol(), "PanMst"},
        {names::tables_second_edition_sales::cls::C_NCHDR(), names::C_NCHDR::Tag::SH_PD(), rt::Symbol(), "NAC"},
        {names::tables_second_edition_sales::cls::C_PERHDR(), names::C_PERHDR::Tag::SH_PD(), rt::Symbol(), "Performa"},
        {names::tables_second_edition_sales::cls::C_RCHDR(), {}, names::C_RCHDR::Fld::PTCD(), "Receipt Header"},
        {names::tables_qx_masters::cls::C_PATREM(), {}, names::C_PATREM::Fld::PTCD(), "Remainder"},
    };
    rt::Array out;
    for (const Test& t : tests)
        if (!t.order.natural() ? seek_finds(t.cls, "", t.order, code) : scan_finds(t.cls, "", t.field, code)) {
            out.add(label(t.label));
            break;
        }
    return out;
}

rt::Array doctor_uses(const std::string& code) {
    status("Checking Doctor Information Please Wait.. ");
    const std::pair<rt::Symbol, core::Order> seeks[] = {
        {names::tables_second_edition_sales::cls::C_NCHDR(), names::C_NCHDR::Tag::SH_DD()},
        {names::tables_second_edition_sales::cls::C_PERHDR(), names::C_PERHDR::Tag::SH_DD()},
        {names::tables_second_edition_sales::cls::C_SIHDR(), names::C_SIHDR::Tag::SH_DD()},
        {names::tables_second_edition_sales::cls::C_SRHDR(), names::C_SRHDR::Tag::SR_DD()}};
    const char* labels[] = {"NAC", "Performa", "Sales", "Sales Return"};
    rt::Array out;
    for (size_t i = 0; i < 4; ++i)
        if (seek_finds(seeks[i].first, "", seeks[i].second, code)) {
            out.add(label(labels[i]));
            return out;
        }
    if (scan_finds(names::tables_qx_masters::cls::C_PATMST(), "", names::C_PATMST::Fld::DTCD(), code))
        out.add(label("Patient"));
    return out;
}

bool delete_masters(Edition ed, Kind kind, const rt::Array& chosen, const Place& place) {
    const bool first = ed == Edition::First;
    const bool ours =
        first ? kind != Kind::Patient && kind != Kind::Doctor : kind != Kind::Principal && kind != Kind::MasterGroup;
    if (!ours) return false;
    // No document is entered anywhere from the usage test to the deletion
    // that follows it: the run holds the company's maintenance lock, and
    // does not start while documents are open for entry.
    core::MaintenanceLock lock("Delete Masters");
    if (!lock.held_or_said()) return true;
    unreadable.clear();
    writers_of_kind = {};
    switch (kind) {
        case Kind::Account:
            writers_of_kind.balances = true;
            break;
        case Kind::Product:
            writers_of_kind.stock = true;
            break;
        case Kind::Customer:
        case Kind::Supplier:
        case Kind::Patient:
        case Kind::Doctor:
            writers_of_kind = {true, true};
            break;
        default:
            break;
    }
    switch (kind) {
        case Kind::Customer:
            delete_customers(ed, chosen, place);
            return true;
        case Kind::Supplier: {
            const std::vector<std::string> principals = first ? util::principal_codes() : std::vector<std::string>{};
            run_pattern(kSupplier, names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD(),
                        names::SUPPLIER::Fld::SUCODE(), names::SUPPLIER::Fld::SUNAME(), chosen, place,
                        [&](const std::string& c) {
                            // No principal at the program's version: nothing can be
                            // shown free, so nothing is offered.
                            if (first && principals.empty()) return true;
                            return supplier_uses(ed, c, principals).size() > 0;
                        });
            return true;
        }
        case Kind::Account: {
            const int suppliers = tables::sys_int(
                first ? names::SYSCONSTCLASS::Msg::SUPSCISNO() : names::SYSCONSTCLASS::Msg::SUP_SCH(), 0);
            const int customers = tables::sys_int(
                first ? names::SYSCONSTCLASS::Msg::SCH_CUST() : names::SYSCONSTCLASS::Msg::CUST_SCH(), 0);
            run_pattern(
                kAccount, names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR(),
                names::ACCOUNT::Fld::ACISNO(), names::ACCOUNT::Fld::ACNAME(), chosen, place,
                [](const std::string& c) { return account_uses(c).size() > 0; },
                [&](core::TableOf<ACCOUNT>& t) {
                    const long schedule = static_cast<long>(t.get(names::ACCOUNT::Fld::ACSCISNO()).number_value());
                    return t.get(names::ACCOUNT::Fld::ACOPBAL()).number_value() == 0 &&
                           (schedule == suppliers || schedule == customers);
                });
            return true;
        }
        case Kind::Group: {
            Open products(names::tables_common::cls::PRODUCT(), "", names::PRODUCT::Tag::PD_GP());
            run_pattern(kGroup, names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD(),
                        names::GROUP::Fld::GPCODE(), names::GROUP::Fld::GPNAME(), chosen, place,
                        [&](const std::string& c) { return group_used(ed, products.t.get(), c); });
            return true;
        }
        case Kind::MasterGroup:
            run_pattern(kMasterGroup, names::tables_kn_masters::cls::MSGROUP(), names::MSGROUP::Tag::MG_CD(),
                        names::MSGROUP::Fld::MGCODE(), names::MSGROUP::Fld::MGNAME(), chosen, place,
                        [](const std::string& c) { return master_group_uses(c).size() > 0; });
            return true;
        case Kind::Product:
            delete_products(ed, chosen, place);
            return true;
        case Kind::Principal:
            delete_principals(chosen, place);
            return true;
        case Kind::Patient:
        case Kind::Doctor:
            delete_people(kind == Kind::Patient, chosen, place);
            return true;
    }
    return false;
}

}  // namespace masters
