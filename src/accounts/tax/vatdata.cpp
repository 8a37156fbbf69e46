/*
 * Rebuilds the VAT work file from the sale, purchase and note documents of a period. The entry
 * called from a report lets the user pick series, creates the file and runs the builders one after
 * another. A builder walks document headers by date, finds the party, works out the tax amounts
 * and hands records to a Writer. Purchases and notes are also matched against the voucher's ledger
 * lines. The current principal is state shared by the whole program: each_group switches it and
 * PrincipalRun puts it back, so a group's tables are opened after the switch.
 */
#include "accounts/tax/vatdata.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "accounts/names.fn.h"
#include "admin/names.cls.h"
#include "admin/pcompany.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/tbwinreport.h"
#include "settings/edconst.h"
#include "settings/knconst.names.h"
#include "settings/knparam.names.h"
#include "settings/names.cls.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/accounts/vat.h"
#include "tables/accounts/walks.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/purmas.names.h"
#include "tables/kn-documents/vinvhdr.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/series.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/discounts.h"
#include "trade/names.cls.h"
#include "trade/purchase.h"
#include "trade/sales.h"
#include "trade/vatwork.h"
#include "util/context.h"
#include "util/files.h"
#include "util/helpers.h"
#include "util/params.h"
#include "util/words.h"

using rt::Value;

namespace vatdata_cpp {

// The name under which the picked series are read before a rebuild and saved after it.
constexpr const char* kSavedChoice = "VatFrmSR.REP";
// The sales VAT classes whose tax value is taken after the header discount.
constexpr const char* kVatClasses = "SV0/SV1/SV2/SV3/SV4/";
// The tax classes of note lines that also give a row per referred invoice.
constexpr const char* kReferredClasses = "SV1/SV2/SV3/SV4/SM1/SM2/SM3/SM4/SV0/SM0/";

// Anything that is not a date gives 0, which the callers treat as no date.
int32_t day_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }
double num(DBFSERVER& t, const rt::Symbol& f) { return tables::num(t.get(f)); }
std::string text(DBFSERVER& t, const rt::Symbol& f) { return tables::field_text(t, f); }
std::string trim(DBFSERVER& t, const rt::Symbol& f) { return rt::alltrim(text(t, f)); }
// Document numbers are compared and joined into seek keys in this six-digit form, so keys built
// elsewhere in the walks must use it too.
std::string six(const Value& n) { return tables::six_digits(n); }
double vat_round2(double x) { return tables::accounts::round2(x); }
// Amounts below a millionth count as zero, so the tiny remains of adding and subtracting doubles
// do not produce tax rows.
bool nonzero(double x) { return std::fabs(x) >= 0.000001; }
// A plain substring search. Callers append the slash to the code themselves, so "SV1/" is looked
// for and not "SV1"; an empty code is in no list.
bool in_list(const std::string& list, const std::string& code) {
    return !code.empty() && list.find(code) != std::string::npos;
}

// Gives null when the source is no object or an object of another class. Whoever calls it also has
// to give the table back through close().
rt::Ref<DBFSERVER> source(const rt::Symbol& cls, const core::Order& order) {
    const Value t = trade::vat_source(cls, order);
    return t.is_object() ? rt::Ref<DBFSERVER>(dynamic_cast<DBFSERVER*>(t.object_value())) : nullptr;
}
// Takes a null or an already closed table as well, and leaves the reference null, so a second call
// does nothing.
void close(rt::Ref<DBFSERVER>& t) {
    if (t && t->used()) t->CLOSE();
    t = nullptr;
}

// The table left on the row whose field holds the code (blanks at the end
// not counted); FALSE when there is none.
bool seek_code(DBFSERVER* t, const rt::Symbol& field, const std::string& code) {
    // An empty code is turned away before the seek, so it cannot match a row whose field is blank.
    if (!t || rt::rtrim(code).empty()) return false;
    // The field is compared once more after the seek, so a row that merely begins with the code is
    // not accepted: "12" must not be answered by "123". The table's order has to be the one on
    // this field.
    return t->seek(Value(rt::rtrim(code)), true) && !t->eof() && rt::rtrim(text(*t, field)) == rt::rtrim(code);
}

std::string current_principal() { return rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP())); }

// The principal made current: its code, file names and settings.
void make_current(const std::string& code) {
    // The builders open a group's tables after this call, so that the new principal's file names
    // apply to them.
    rt::assign(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP(), Value(code));
    rt::send(GOKNCONST, names::KNCONSTCLASS::Msg::INITFILENAME(), {Value(code)});
    RESKNCONST();
}

// TRUE when the parameter table holds fewer than two rows of the
// principal (it has no settings of its own).
bool without_settings(const std::string& principal) {
    // Where CHKDEFCONST is registered as a function its answer is final, and the rows are not
    // counted here.
    if (rt::is_function(::names::accounts::fn::CHKDEFCONST()))
        return rt::is_true(rt::call_function(::names::accounts::fn::CHKDEFCONST(), {Value(principal)}));
    // An empty principal code is counted as "1".
    const std::string code = principal.empty() ? "1" : principal;
    auto t = core::make_table(::names::settings::cls::KNPARAM(), {.shared = true, .readonly = true});
    // A parameter table that cannot be opened counts as no settings, which makes PrincipalRun pass
    // the principal over.
    if (!t || !t->used()) return true;
    t->lib_setorder(names::KNPARAM::Tag::PP_FP());
    int count = 0;
    // The rows of one principal lie together in this order, so the walk ends at the first row of
    // another code. One row found answers TRUE, two answer FALSE.
    for (t->seek(Value(code), true); !t->eof() && text(*t, names::KNPARAM::Fld::PPCODE()) == code; t->skip(1)) ++count;
    t->CLOSE();
    return count < 2;
}

// The principal current at the start of a builder, current again at its end.
class PrincipalRun {
public:
    // The principal to return to is read here, so the object has to exist before the first switch
    // of a builder.
    PrincipalRun() : was_(current_principal()), multi_(tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIPCOMP())) {}
    ~PrincipalRun() {
        // Nothing is touched when there is a single principal or when each one was passed over,
        // since the current principal never changed.
        if (multi_ && switched_) make_current(was_);
    }
    // A copy would have a destructor of its own and switch the principal back a second time,
    // possibly in the middle of a walk.
    PrincipalRun(const PrincipalRun&) = delete;
    PrincipalRun& operator=(const PrincipalRun&) = delete;
    bool multi() const { return multi_; }
    // FALSE when the principal is passed over.
    bool enter(const std::string& code) {
        // With a single principal each code is taken as it stands and the current principal stays,
        // whatever the code's first character is.
        if (!multi_) return true;
        if (without_settings(code)) return false;
        make_current(code);
        switched_ = true;
        return true;
    }

private:
    // The principal found at construction, made current again by the destructor.
    std::string was_;
    bool multi_;
    // Set by the first switch; until then the destructor has nothing to put back.
    bool switched_ = false;
};

// The party of a document: the master's posting account (or the party
// code), named from the master row of that account when there is one, else
// from the account and its address; a TIN registered after the document's
// date is not yet valid.
struct Party {
    // The account has its trailing blanks cut. The other texts stay empty when neither the master
    // nor the account tables know the party.
    std::string account, name, station, tin;
};

// The fields of a party master the tax records read: code, posting account,
// name, station, tax number and its date.
struct PartyFields {
    // Lets one lookup serve customers and suppliers, whose tables hold the same facts under
    // different field names.
    rt::Symbol code, posting, name, station, tin, tin_date;
};
// The values must follow the order of PartyFields. Its members all have the same type, so a
// swapped pair would compile and read the wrong field.
PartyFields customer_fields() {
    return {names::CUSTOMER::Fld::CUCODE(),    names::CUSTOMER::Fld::CUACISNO(), names::CUSTOMER::Fld::CUNAME(),
            names::CUSTOMER::Fld::CUSTATION(), names::CUSTOMER::Fld::CUSTNO(),   names::CUSTOMER::Fld::CUSTDT()};
}
PartyFields supplier_fields() {
    return {names::SUPPLIER::Fld::SUCODE(),    names::SUPPLIER::Fld::SUACISNO(), names::SUPPLIER::Fld::SUNAME(),
            names::SUPPLIER::Fld::SUSTATION(), names::SUPPLIER::Fld::SUSTNO(),   names::SUPPLIER::Fld::SUSTDT()};
}

// The tables a party is named from when its master has no row for the account. A builder opens
// them once, before its first group, and keeps them across the principals.
struct PartyTables {
    rt::Ref<DBFSERVER> accounts, addresses;
    PartyTables()
        : accounts(source(::names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR())),
          addresses(source(::names::tables_accounts::cls::ACADDRES(), names::ACADDRES::Tag::ACADD_SR())) {}
    ~PartyTables() {
        close(accounts);
        close(addresses);
    }
    PartyTables(const PartyTables&) = delete;
    PartyTables& operator=(const PartyTables&) = delete;

    Party of(DBFSERVER* masters, const PartyFields& f, const std::string& code, int32_t date) {
        Party out;
        out.account = rt::rtrim(code);
        // The first lookup, by the document's own code, serves to find the posting account. With
        // no row or a blank posting field the code itself stays the account.
        if (seek_code(masters, f.code, code)) {
            const std::string posting = trim(*masters, f.posting);
            if (!posting.empty()) out.account = posting;
        }
        Value tin_date;
        // The second lookup goes by the account. A customer C1 that posts to A9 gets the name,
        // station and TIN of row A9, while one without a posting account is found again under C1.
        if (seek_code(masters, f.code, out.account)) {
            out.name = text(*masters, f.name);
            out.station = text(*masters, f.station);
            out.tin = text(*masters, f.tin);
            tin_date = masters->get(f.tin_date);
        } else {
            // The name and the TIN come from two tables and are sought apart, so one may be found
            // while the other stays empty. seek_code accepts a null table, so a table that did not
            // open is simply no match.
            if (seek_code(accounts.get(), names::ACCOUNT::Fld::ACISNO(), out.account)) {
                out.name = text(*accounts, names::ACCOUNT::Fld::ACNAME());
                out.station = text(*accounts, names::ACCOUNT::Fld::ACSTATION());
            }
            if (seek_code(addresses.get(), names::ACADDRES::Fld::ACISNO(), out.account)) {
                out.tin = text(*addresses, names::ACADDRES::Fld::ACTIN());
                tin_date = addresses->get(names::ACADDRES::Fld::ACTINDT());
            }
        }
        // A TIN without a date is kept. One dated 01/05 is blanked on a document of 30/04 and kept
        // on a document of 01/05.
        if (!rt::alltrim(out.tin).empty() && day_of(tin_date) != 0 && day_of(tin_date) > date)
            out.tin = std::string(20, ' ');
        return out;
    }
};

// One document as VATHDR:UPDATEVATHDATA takes it.
struct Record {
    // The builders set SI and PI for invoices, SR and PR for notes, SI and PI again for notes with
    // a negative net amount, and SC and PC for the rows of referred invoices. The number is
    // six-digit text.
    std::string type, series, number;
    Value date;
    Party party;
    double amount = 0;
    std::string cash_credit;
    // Kept as Value so that the header fields pass into the work file without being converted on
    // the way.
    Value ref_no, ref_date, inv_no, inv_date, permit;
    std::string part;
    rt::Array lines;
};

// The work file of one builder run, and its progress.
class Writer {
public:
    Writer() : work_(OPENVATHDRFILE(Value(1), Value(true))) {}
    ~Writer() {
        // Each builder has a Writer of its own, so the work file is closed at the end of one
        // builder and opened again by the next.
        if (work_.is_object()) rt::send(work_, dbf::msg::CLOSE());
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // To be asked before the first write, since write() takes the object out of work_ without
    // testing for one. A builder that gets FALSE ends without writing anything.
    bool ready() {
        DBFSERVER* t = tables::table_of(work_);
        return t && t->used();
    }
    void write(const Record& r) {
        auto* hdr = dynamic_cast<VATHDR*>(work_.object_value());
        if (!hdr) return;
        // Only there while with_progress runs the walk, hence the test.
        if (progress) progress->update(0, 0, "Updating Data.." + r.series + r.number, true);
        // The values are read by position, so an addition to Record has to be placed where
        // UPDATEVATHDATA expects it.
        hdr->UPDATEVATHDATA({Value(r.type), Value(r.series), Value(r.number), r.date, Value(r.party.account),
                             Value(r.party.name), Value(r.party.station), Value(r.amount), Value(r.cash_credit),
                             r.ref_no, r.ref_date, r.inv_no, r.inv_date, Value(r.party.tin), r.permit,
                             Value(rt::padr(r.part, 80)), Value(r.lines), Value()});
    }
    // Borrowed from the progress window for the length of one walk, not owned, and null outside
    // it.
    core::Progress* progress = nullptr;

private:
    Value work_;
};

// Runs a builder's walk under the progress window.
void with_progress(Writer& w, const std::function<void()>& body) {
    core::ui().run_progress(GOMAINWINDOW, "Updating Data..", false, [&](core::Progress& p) {
        // The progress object belongs to run_progress, so the pointer is set for the body alone
        // and cleared before the window is gone.
        w.progress = &p;
        body();
        w.progress = nullptr;
    });
}

// The series list as texts.
std::vector<std::string> codes_of(const Value& list) {
    // Codes shorter than three characters are dropped here, which lets the builders take the
    // letter at [1] and the series at [2] without a test. A value that is no array gives an empty
    // list, and the walk then writes nothing.
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    for (const Value& v : list.array_value()) {
        const std::string c = rt::string_or_empty(v);
        if (c.size() >= 3) out.push_back(c);
    }
    return out;
}

// Walks the list by groups of one principal: `group(first, last)` for the
// codes [first, last) of a principal that is taken (and made current).
void each_group(const std::vector<std::string>& codes, PrincipalRun& run,
                const std::function<void(size_t, size_t)>& group) {
    // Only neighbours form a group: 1SA, 1SB, 2SA gives [0, 2) and [2, 3). A principal that comes
    // back later in the list gets a second group with its tables opened again.
    for (size_t i = 0; i < codes.size();) {
        const std::string principal = codes[i].substr(0, 1);
        if (!run.enter(principal)) {
            // One code is passed at a time, so the next code of a refused principal is asked about
            // anew.
            ++i;
            continue;
        }
        size_t end = i;
        while (end < codes.size() && codes[end].substr(0, 1) == principal) ++end;
        group(i, end);
        i = end;
    }
}

// The builders all make their lines here, which keeps the order code, posting, tax, taxable, rate
// the same throughout the work file.
Value tax_row(const Value& code, double posting, double tax, double taxable, double rate) {
    return Value(rt::Array{code, Value(posting), Value(tax), Value(taxable), Value(rate)});
}

// The ledger lines of a voucher as the matching updates them: {account,
// amount, allocated, tax line, codes}.
struct LedgerRow {
    std::string account;
    // allocated starts at 0 and grows with each tax type matched to the line. What is left between
    // the two goes to a tax row at the end.
    double amount = 0, allocated = 0;
    bool tax_line = false;
    // The tax codes matched to the line, each followed by a slash, in the form uses() searches.
    std::string codes;
};

std::vector<LedgerRow> ledger_rows(const std::string& series, const Value& number) {
    std::vector<LedgerRow> out;
    // Element 1 of a detail row is the account and element 2 the amount. Nothing is allocated yet;
    // allocate() fills in the remaining members.
    for (const Value& r : GETGLDETAIL(Value(series), Value(six(number)), Value(0.0), Value(false), Value(""))) {
        if (!r.is_array()) continue;
        const rt::Array& a = r.array_value();
        out.push_back({rt::alltrim(rt::string_or_empty(a.get(1))), tables::num(a.get(2)), 0, false, ""});
    }
    return out;
}

// Caps the amount by the rest of the first ledger line on the account and
// allocates it there; nullptr when the voucher has no line on it.
LedgerRow* allocate(std::vector<LedgerRow>& rows, const std::string& account, double& amount, const std::string& code) {
    // The amount is changed in place, because the ledger limits what was worked out from the
    // lines. On a ledger line of 1000.00 with 600.00 allocated, an amount of 450.00 becomes 400.00
    // and the line is full. An amount without a ledger line is left unchanged, and the caller
    // decides about it.
    const std::string a = rt::alltrim(account);
    for (LedgerRow& r : rows) {
        if (r.account != a) continue;
        amount = std::min(amount, vat_round2(r.amount - r.allocated));
        r.allocated = vat_round2(r.allocated + amount);
        r.codes += rt::rtrim(code) + "/";
        // Points into the caller's vector, so it may be used only as long as no row is added
        // there.
        return &r;
    }
    return nullptr;
}

// The slashes on both sides make it a match of whole codes: a line holding "SV12/" does not answer
// for "SV1".
bool uses(const LedgerRow& r, const std::string& code) {
    return ("/" + r.codes).find("/" + rt::rtrim(code) + "/") != std::string::npos;
}

}  // namespace vatdata_cpp

using namespace vatdata_cpp;

// ---- sale invoices

namespace vatdata_sales_cpp {

// The letter is the second character of a series code, and also the first of the key under which
// the stock rows lie. The order has to run by date and then series, since the walk seeks that
// pair.
struct Kind {
    char letter;
    const rt::Symbol& table;
    core::Order order;
};

// What the sale builder needs for one principal. It is built anew for each group and closes its
// tables on destruction, so an early return from the group leaves none open.
struct SaleGroup {
    rt::Ref<DBFSERVER> note_headers, note_lines, stock, taxes, customers, batches, split;
    rt::Ref<SITAXSYSTEM> engine;
    Value info;
    std::string alias;
    SaleGroup() {
        note_headers = source(::names::tables_kn_stock::cls::CRDRHDR(), names::CRDRHDR::Tag::CH_NO());
        note_lines = source(::names::tables_kn_stock::cls::CRDRDTL(), names::CRDRDTL::Tag::CD_SINO());
        stock = source(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
        taxes = source(::names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
        customers = source(::names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD());
        batches = source(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
        // Opened only when invoices can be split; otherwise the table stays null.
        if (tables::kn_flag(names::KNCONSTCLASS::Msg::DBLINVOPT()))
            split = source(::names::tables_kn_documents::cls::VINVHDR(), {});
        info = Value(rt::create(::names::tables_kn_documents::cls::PMINFO()));
        // The engine works on the tax table, so without that table there is none, and the group is
        // then left out.
        if (taxes) engine = rt::ref_cast<SITAXSYSTEM>(rt::create(::names::trade::cls::SITAXSYSTEM(), {Value(taxes)}));
    }
    ~SaleGroup() {
        for (auto* t : {&note_headers, &note_lines, &stock, &taxes, &customers, &batches, &split}) close(*t);
    }
    SaleGroup(const SaleGroup&) = delete;
    SaleGroup& operator=(const SaleGroup&) = delete;
};

// The list needs a slash at both ends: "/12/15/" holds 12 but not 1. An empty list holds nothing,
// so all lines then count as not listed.
bool in_vat_list(const std::string& list, DBFSERVER& line, const rt::Symbol& field) {
    return list.find("/" + trim(line, field) + "/") != std::string::npos;
}

}  // namespace vatdata_sales_cpp

// a[0] and a[1] bound the invoice date, both days included, and a[2] lists the series codes. a[4]
// takes unposted documents of letter O as well, and a[5] adds the surcharge to the tax. TRUE is
// also returned when the work file could not be opened.
bool UPDVATSIDATA(rt::Args a) {
    using namespace vatdata_sales_cpp;
    // The walk reads all four tables through the INVHDRSERVER fields, so a kind added here must
    // have those fields too.
    static const Kind kinds[] = {{'C', ::names::tables_kn_documents::cls::CMHDR(), names::CMHDR::Tag::CM_DT()},
                                 {'S', ::names::tables_kn_documents::cls::SIHDR(), names::SIHDR::Tag::SI_DT()},
                                 {'A', ::names::tables_kn_documents::cls::SI2HDR(), names::SI2HDR::Tag::S2_DT()},
                                 {'O', ::names::tables_kn_documents::cls::TOHDR(), names::TOHDR::Tag::TO_DT()}};
    const int32_t from = day_of(a[0]), to = day_of(a[1]);
    const bool include = rt::is_true(a[4]), surcharge = rt::is_true(a[5]);
    const bool split_on = tables::kn_flag(names::KNCONSTCLASS::Msg::DBLINVOPT());
    const std::vector<std::string> codes = codes_of(a[2]);
    // Declared before the party tables and the writer, so it is destroyed after them, and the
    // principal changes back once they are closed.
    PrincipalRun run;
    PartyTables parties;
    Writer w;
    if (!w.ready()) return true;
    with_progress(w, [&] {
        each_group(codes, run, [&](size_t first, size_t last) {
            SaleGroup g;
            // With a single principal no switch takes place, so the record gets the current
            // principal and not the first character of the code.
            const std::string pcomp = current_principal();
            if (run.multi()) {
                // The alias goes in front of the invoice number when there are several principals.
                // It stays empty when the principal has no row.
                auto pc = source(::names::admin::cls::PCOMPANY(), names::PCOMPANY::Tag::PC_CD());
                if (seek_code(pc.get(), names::PCOMPANY::Fld::PCCODE(), codes[first].substr(0, 1)))
                    g.alias = trim(*pc, names::PCOMPANY::Fld::PCALIAS());
                close(pc);
            }
            // Without the engine or the stock rows there would be no tax amounts to write.
            if (!g.engine || !g.stock) return;
            for (size_t c = first; c < last; ++c) {
                // The code 1SA stands for principal 1, letter S and series A.
                const char letter = codes[c][1];
                const std::string s = codes[c].substr(2, 1);
                const Kind* kind = nullptr;
                for (const Kind& k : kinds)
                    if (k.letter == letter) kind = &k;
                if (!kind) continue;
                auto headers = source(kind->table, kind->order);
                if (!headers) continue;
                DBFSERVER& h = *headers;
                // The order runs by date, so the first row dated after `to` ends the walk. Rows of
                // other series lie between the wanted ones and are skipped one by one.
                for (h.seek(Value(rt::dtos(from) + s), true);
                     !h.eof() && day_of(h.get(names::INVHDRSERVER::Fld::SIDATE())) <= to; h.skip(1)) {
                    if (text(h, ::names::INVHDRSERVER::Fld::SISERIES()) != s) continue;
                    // Posting is asked about for letter O alone; the other kinds are taken whether
                    // posted or not.
                    if (letter == 'O' && !rt::is_true(h.get(::names::INVHDRSERVER::Fld::SIPOSTING())) && !include)
                        continue;
                    const int32_t date = day_of(h.get(names::INVHDRSERVER::Fld::SIDATE()));
                    const Party party = parties.of(g.customers.get(), customer_fields(),
                                                   text(h, ::names::INVHDRSERVER::Fld::SISTOCKIST()), date);
                    const Value no = h.get(::names::INVHDRSERVER::Fld::SINO());
                    // Stock rows and note lines are found under this key: letter S, series A and
                    // number 42 give SA000042.
                    const std::string key = std::string(1, letter) + s + six(no);
                    // The VAT and MRP parts of a split invoice.
                    bool vat_part = false, mrp_part = false;
                    Value vat_no, mrp_no;
                    double vat_amount = 0, mrp_amount = 0;
                    std::string vat_list;
                    // With splitting on, an invoice that has no row in the split table leaves both
                    // parts FALSE, and neither pass below writes a record for it.
                    if (split_on) {
                        DBFSERVER* v = g.split.get();
                        if (v && v->seek(Value(pcomp + key), false)) {
                            vat_no = v->get(names::VINVHDR::Fld::VIHVATNO()),
                            mrp_no = v->get(names::VINVHDR::Fld::VIHMRPNO());
                            vat_amount = num(*v, names::VINVHDR::Fld::VIHVATAMT()),
                            mrp_amount = num(*v, names::VINVHDR::Fld::VIHMRPAMT());
                            // A part counts only when it has both a number and an amount.
                            vat_part = tables::num(vat_no) != 0 && vat_amount != 0;
                            mrp_part = tables::num(mrp_no) != 0 && mrp_amount != 0;
                            vat_list = trim(*v, names::VINVHDR::Fld::VIHTXSEQNO());
                        }
                    }
                    // Without splitting a single pass takes the whole invoice. With it, pass 1 is
                    // the VAT part and pass 2 the MRP part, each written as a record of its own.
                    for (int pass = 1; pass <= (split_on ? 2 : 1); ++pass) {
                        double base = num(h, names::INVHDRSERVER::Fld::SINETAMT()),
                               other = num(h, names::INVHDRSERVER::Fld::SIOTHADJ());
                        const double header_discount =
                            tables::num(rt::access(h, ::names::INVHDRSERVER::Msg::SIHDRDISC()));
                        // A document of letter C has its mark worked out from the cash amount, C
                        // above zero and R otherwise; the others have it stored in the header.
                        std::string cash_credit = letter == 'C'
                                                      ? (num(h, names::INVHDRSERVER::Fld::SICASHAMT()) > 0 ? "C" : "R")
                                                      : trim(h, ::names::INVHDRSERVER::Fld::SICASHCR());
                        std::string part_letter(1, letter);
                        Value part_no = no;
                        if (split_on && pass == 1) {
                            if (!vat_part) continue;
                            part_letter = "V", part_no = vat_no;
                            // When both parts exist, each takes its amount from the split row and
                            // the other adjustment goes with the MRP part alone: 600 and 400 with
                            // an adjustment of 5 are written as 600 and 405. A part that stands
                            // alone keeps the full net amount.
                            if (mrp_part) base = vat_amount, other = 0;
                        } else if (split_on) {
                            if (!mrp_part) continue;
                            part_letter = "M", part_no = mrp_no;
                            if (vat_part) base = mrp_amount;
                        }
                        // One engine serves the whole group, so it is emptied before each pass;
                        // otherwise the amounts of the invoice before would still be in it.
                        g.engine->INITWITHZERO();
                        DBFSERVER& st = *g.stock;
                        // The rows of one invoice lie together in this order, so the first row
                        // with another letter, series or number ends the walk.
                        for (st.seek(Value(key), false);
                             !st.eof() && text(st, names::STOCK::Fld::STSR()) == std::string(1, letter) &&
                             text(st, names::STOCK::Fld::STSERIES()) == s &&
                             num(st, names::STOCK::Fld::STSEQNO()) == tables::num(no);
                             st.skip(1)) {
                            // Pass 1 takes the lines whose tax code is in the split row's list and
                            // pass 2 all the others, so a line is counted in one part only.
                            if (split_on && in_vat_list(vat_list, st, names::STOCK::Fld::STTXSEQNO()) != (pass == 1))
                                continue;
                            // The answer is not needed: the amounts gather in the engine passed
                            // along and are read from it after finish().
                            rt::send(
                                st, names::PACKING::Msg::CALCITVALUE(),
                                {Value(g.engine), Value(g.taxes), g.batches ? Value(g.batches) : Value(), Value(1)});
                        }
                        // Note lines kept under the same invoice key go into the same engine, so
                        // the tax rows cover the invoice and its notes together.
                        if (DBFSERVER* nl = g.note_lines.get()) {
                            for (nl->seek(Value(key), false);
                                 !nl->eof() && text(*nl, names::CRDRDTL::Fld::CDSICMSR()) == std::string(1, letter) &&
                                 text(*nl, names::CRDRDTL::Fld::CDSICMSERI()) == s &&
                                 num(*nl, names::CRDRDTL::Fld::CDSICMNO()) == tables::num(no);
                                 nl->skip(1)) {
                                const std::string type = trim(*nl, names::CRDRDTL::Fld::CDTYPE());
                                const bool on_account = type == "C" || type == "D";
                                bool taken = true;
                                if (split_on) {
                                    // Lines of type C and D are not judged by their tax code. They
                                    // belong to the VAT part when it is alone and to the MRP part
                                    // whenever there is one, so they are never counted twice.
                                    const bool listed = in_vat_list(vat_list, *nl, names::CRDRDTL::Fld::CDTXSEQNO());
                                    if (pass == 1)
                                        taken = on_account ? !mrp_part : listed;
                                    else
                                        taken = on_account || !listed;
                                }
                                if (!taken || trim(*nl, names::CRDRDTL::Fld::CDRTTYPE()) == "M") continue;
                                tables::CALCCDRECAMT({Value(g.note_lines),
                                                      g.note_headers ? Value(g.note_headers) : Value(), Value(g.taxes),
                                                      g.batches ? Value(g.batches) : Value(), Value(2), Value(g.engine),
                                                      g.info, Value()});
                            }
                        }
                        // To be called once all lines are in and before any item is read, because
                        // the header discount concerns the invoice as a whole.
                        g.engine->finish(header_discount);
                        rt::Array lines;
                        for (uint32_t n = 1; n <= g.engine->TAXITEMCOUNT; ++n) {
                            SITAXSYSITEM* it = g.engine->sale_item(n);
                            if (!it) continue;
                            g.engine->set_curitemno(n);
                            const std::string code = rt::string_or_empty(it->TAXCD);
                            // The sum of the two rates of the tax type. A code without a row keeps
                            // rate 0 and still gives its line.
                            double rate = 0;
                            std::string seqno = code;
                            if (seek_code(g.taxes.get(), names::TAXTYPE::Fld::TXSEQNO(), code)) {
                                rate = num(*g.taxes, names::TAXTYPE::Fld::TXRSTRATE()) +
                                       num(*g.taxes, names::TAXTYPE::Fld::TXABTRATE());
                                seqno = text(*g.taxes, names::TAXTYPE::Fld::TXSEQNO());
                            }
                            // The first three characters decide the class, so a code that begins
                            // with SV1 belongs to it whatever follows. The length test is needed
                            // because a short code such as "V1" would be found inside "SV1/".
                            const double value = in_list(kVatClasses, seqno.substr(0, 3) + "/") && seqno.size() >= 3
                                                     ? it->DISTDISC
                                                     : it->POSTAMT();
                            // The surcharge is part of the tax only when asked for, and then
                            // enters the posting amount as well where goods and tax share an
                            // account.
                            const double tax = it->TAXVAL + (surcharge ? it->SCVAL : 0);
                            const double taxable = it->STAXABLE();
                            if (!nonzero(value) && !nonzero(tax) && !nonzero(taxable)) continue;
                            const std::string taxac = rt::alltrim(rt::string_or_empty(it->TAXAC));
                            // Tax with no account of its own, or with the account of the goods, is
                            // posted together with them: 1000 and a tax of 125 give a posting of
                            // 1125. With a separate account the posting is 1000. The tax column
                            // shows 125 either way.
                            const bool together =
                                taxac.empty() || taxac == rt::alltrim(rt::string_or_empty(it->POSTAC));
                            lines.add(tax_row(it->TAXCD, together ? value + tax : value, tax, taxable, rate));
                        }
                        Record r;
                        r.type = "SI";
                        // For a split invoice the part letter takes the place of the document's
                        // letter, so 1SA is written as 1VA and 1MA, each under the number of its
                        // part.
                        r.series = pcomp + part_letter + s;
                        r.number = six(part_no);
                        r.date = h.get(names::INVHDRSERVER::Fld::SIDATE());
                        r.party = party;
                        r.amount = base + other;
                        r.cash_credit = cash_credit;
                        // Documents of letter C are written with a blank reference number and an
                        // empty reference date.
                        r.ref_no = Value(letter == 'C' ? std::string(10, ' ')
                                                       : rt::padr(text(h, ::names::INVHDRSERVER::Fld::SIMTRNO()), 10));
                        r.ref_date =
                            letter == 'C' ? Value::empty_date() : h.get(::names::INVHDRSERVER::Fld::SIMTRDATE());
                        // A split invoice shows principal and part letter, a document other than C
                        // among several principals the alias, and the rest the document's letter.
                        // The number after it is the invoice's own, also for a part, whose number
                        // stands in r.number.
                        const std::string prefix = split_on                       ? pcomp + part_letter
                                                   : run.multi() && letter != 'C' ? g.alias
                                                                                  : std::string(1, letter);
                        r.inv_no = Value(prefix + s + six(no));
                        r.inv_date = h.get(names::INVHDRSERVER::Fld::SIDATE());
                        r.permit = h.get(::names::INVHDRSERVER::Fld::SIPERMITNO());
                        r.lines = lines;
                        // The record is written even when no tax line was left, so the invoice
                        // amount is not lost.
                        w.write(r);
                    }
                }
                close(headers);
            }
        });
    });
    return true;
}

// ---- purchase invoices and transfer-ins

namespace vatdata_purchase_cpp {

// One tax type of a purchase document. The rows are kept until all types are matched, because the
// ledger rests are added to them afterwards.
struct TaxRow {
    Value code;
    double posting = 0, tax = 0, taxable = 0, rate = 0;
    // TRUE when goods and tax were matched to the same ledger account, so that a later change of
    // the tax has to change the posting too.
    bool together = false;
};

}  // namespace vatdata_purchase_cpp

// Takes its arguments as UPDVATSIDATA does, with a[4] concerning the unposted documents of letter
// I. Unlike the sales, the amounts are limited by the voucher's ledger lines, and what remains on
// a ledger line is given back to one of the tax rows.
bool UPDVATPIDATA(rt::Args a) {
    using namespace vatdata_purchase_cpp;
    const int32_t from = day_of(a[0]), to = day_of(a[1]);
    const bool include = rt::is_true(a[4]), surcharge = rt::is_true(a[5]);
    const std::vector<std::string> codes = codes_of(a[2]);
    PrincipalRun run;
    PartyTables parties;
    Writer w;
    if (!w.ready()) return true;
    with_progress(w, [&] {
        each_group(codes, run, [&](size_t first, size_t last) {
            // These tables are plain locals closed at the end of the group, so the group must not
            // be left by a return before that point.
            auto taxes = source(::names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
            auto stock = source(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
            auto batches = source(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB()),
                 types = source(::names::tables_kn_documents::cls::PURMAS(), names::PURMAS::Tag::PM_NM());
            auto note_headers = source(::names::tables_kn_stock::cls::CR2HDR(), names::CR2HDR::Tag::Ch2_no()),
                 note_lines = source(::names::tables_kn_stock::cls::CR2DTL(), names::CR2DTL::Tag::CD2_SINO());
            auto suppliers = source(::names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
            const std::string pcomp = current_principal();
            rt::Ref<PITAXSYSTEM> engine =
                taxes ? rt::ref_cast<PITAXSYSTEM>(rt::create(::names::trade::cls::PITAXSYSTEM(), {Value(taxes)}))
                      : nullptr;
            const Value batch_value = batches ? Value(batches) : Value();
            // A missing engine or stock table ends the loop through its condition, so the closing
            // below is still reached.
            for (size_t c = first; engine && stock && c < last; ++c) {
                const char letter = codes[c][1];
                if (letter != 'P' && letter != 'I') continue;
                const std::string s = codes[c].substr(2, 1), l(1, letter);
                auto headers = source(letter == 'P' ? ::names::tables_kn_documents::cls::PIHDR()
                                                    : ::names::tables_kn_documents::cls::TIHDR(),
                                      letter == 'P' ? names::PIHDR::Tag::PI_DT() : names::TIHDR::Tag::TI_DT());
                if (!headers) continue;
                DBFSERVER& h = *headers;
                for (h.seek(Value(rt::dtos(from) + s), true);
                     !h.eof() && day_of(h.get(names::PINVHDRSERVER::Fld::PIDATE())) <= to; h.skip(1)) {
                    if (text(h, names::PINVHDRSERVER::Fld::PISERIES()) != s) continue;
                    // A purchase document with a net amount of zero gets no record.
                    if (num(h, names::PINVHDRSERVER::Fld::PINETAMT()) == 0) continue;
                    if (letter == 'I' && !rt::is_true(h.get(names::PINVHDRSERVER::Fld::PIPOSTING())) && !include)
                        continue;
                    const int32_t date = day_of(h.get(names::PINVHDRSERVER::Fld::PIDATE()));
                    const Party party = parties.of(suppliers.get(), supplier_fields(),
                                                   text(h, names::PINVHDRSERVER::Fld::PISPCD()), date);
                    // Read from the purchase type named in the header. When that gives no object,
                    // a fresh PMINFO stands in, so the calls below always get an object.
                    Value info = types ? rt::send(*types, ::names::PURMAS::Msg::GETPMINFO(),
                                                  {h.get(names::PINVHDRSERVER::Fld::PIPMNAME())})
                                       : Value();
                    if (!info.is_object()) info = Value(rt::create(::names::tables_kn_documents::cls::PMINFO()));
                    // With MTDFLAG "A" the STEXTDON amount of a line is used as it is; otherwise
                    // it is divided by the box size, as the rate is.
                    const bool undivided =
                        rt::string_or_empty(rt::access(info, ::names::PMINFO::Msg::MTDFLAG())) == "A";
                    const Value no = h.get(names::PINVHDRSERVER::Fld::PISEQNO());
                    const std::string key = l + s + six(no);
                    // Emptied for each document, because the engine is shared by the whole group.
                    engine->INITWITHZERO();
                    DBFSERVER& st = *stock;
                    for (st.seek(Value(key), false); !st.eof() && text(st, names::STOCK::Fld::STSR()) == l &&
                                                     num(st, names::STOCK::Fld::STSEQNO()) == tables::num(no) &&
                                                     text(st, names::STOCK::Fld::STSERIES()) == s;
                         st.skip(1)) {
                        // A box size of zero or below one counts as 1, so the divisions below
                        // cannot divide by zero. A rate of 120 with a box size of 12 is passed on
                        // as 10.
                        const double box = std::max(1.0, num(st, names::STOCK::Fld::STBOXSIZE()));
                        const Value line(&st);
                        // PCALCAMTTX reads its values by position. The places not filled below
                        // keep an empty Value, so the length of 34 and the positions belong
                        // together.
                        std::vector<Value> p(34);
                        p[0] = Value(taxes), p[1] = batch_value, p[2] = st.get(names::STOCK::Fld::STTXSEQNO());
                        p[3] = st.get(names::STOCK::Fld::STQTYIN()), p[4] = st.get(names::STOCK::Fld::STFREEQTY());
                        p[5] = Value(num(st, names::STOCK::Fld::STRATE()) / box);
                        p[6] = Value(num(st, names::STOCK::Fld::STEXTDON()) / (undivided ? 1 : box));
                        p[7] = st.get(names::STOCK::Fld::STDISCOUNT());
                        p[8] = Value(trade::GETDISCTYPE(line)), p[9] = Value(trade::GETSCHDISC(line));
                        p[10] = Value(trade::GETSDISCTYPE(line)), p[11] = Value(trade::GETLOTDISC(line));
                        p[18] = Value(num(st, names::STOCK::Fld::STDISCTPR()) / box);
                        p[28] = st.get(names::STOCK::Fld::STPDCODE()), p[29] = st.get(names::STOCK::Fld::STBHNO());
                        p[32] = info, p[33] = Value(1);
                        engine->PCALCAMTTX(rt::Args(p));
                    }
                    // Note lines are joined to documents of letter P only; a transfer-in has its
                    // stock rows alone.
                    if (letter == 'P')
                        if (DBFSERVER* nl = note_lines.get())
                            for (nl->seek(Value(key), false);
                                 !nl->eof() && text(*nl, names::CR2DTL::Fld::CDSICMSR()) == l &&
                                 num(*nl, names::CR2DTL::Fld::CDSICMNO()) == tables::num(no) &&
                                 text(*nl, names::CR2DTL::Fld::CDSICMSERI()) == s;
                                 nl->skip(1)) {
                                if (trim(*nl, names::CR2DTL::Fld::CDRTTYPE()) == "M") continue;
                                tables::CALCCDRECAMT({Value(note_lines), note_headers ? Value(note_headers) : Value(),
                                                      Value(taxes), batch_value, Value(6), Value(engine), info,
                                                      Value()});
                            }
                    const Value header_discount = h.get(names::PINVHDRSERVER::Fld::PIDISCOUNT());
                    // Freight and the other adjustment are header amounts like the discount, so
                    // they can be applied only once all lines are in.
                    engine->finish(tables::num(header_discount), num(h, names::PINVHDRSERVER::Fld::PIFREIGHT()),
                                   num(h, names::PINVHDRSERVER::Fld::PIOTHADJ()));
                    // Read anew for each document, because the matching writes its allocations
                    // into these rows.
                    std::vector<LedgerRow> ledger = ledger_rows(pcomp + l + s, no);
                    std::vector<TaxRow> rows;
                    // The items are numbered from 1. Their order matters, since earlier tax types
                    // are served first where several post to one ledger account.
                    for (uint32_t n = 1; n <= engine->TAXITEMCOUNT; ++n) {
                        PITAXSYSITEM* it = engine->purchase_item(n);
                        if (!it) continue;
                        engine->set_curitemno(n);
                        const std::string code = rt::string_or_empty(it->TAXCD);
                        const double rate = seek_code(taxes.get(), names::TAXTYPE::Fld::TXSEQNO(), code)
                                                ? num(*taxes, names::TAXTYPE::Fld::TXABTRATE()) +
                                                      num(*taxes, names::TAXTYPE::Fld::TXRSTRATE())
                                                : 0;
                        // The goods amount of the tax type after its share of CDVAL and PIHDAMT is
                        // taken off.
                        double goods = it->PIGAMT - it->CDVAL - it->PIHDAMT;
                        double tax = it->PITXAMT;
                        const double sc = it->PISCAMT;
                        const double taxable = it->PTAXABLE(header_discount);
                        // The accounts matched for this tax type alone.
                        std::string value_account = "\x01", tax_account = "\x02";
                        // The amount may come back smaller, limited to what the ledger line still
                        // has. With no ledger line on the account it is set to 0, so nothing is
                        // written that the voucher did not post.
                        if (nonzero(goods)) {
                            if (LedgerRow* r = allocate(ledger, rt::string_or_empty(it->POSTAC), goods, code))
                                value_account = r->account;
                            else
                                goods = 0;
                        }
                        if (nonzero(tax)) {
                            if (LedgerRow* r = allocate(ledger, rt::string_or_empty(it->TAXAC), tax, code)) {
                                // Marks the ledger line as one for tax, which later sends its rest
                                // to the tax and not to the goods.
                                r->tax_line = true;
                                tax_account = r->account;
                            } else {
                                tax = 0;
                            }
                        }
                        if (!nonzero(goods) && !nonzero(tax) && !nonzero(taxable)) continue;
                        // The surcharge is added after the matching, so the ledger line does not
                        // limit it.
                        const double t = surcharge ? tax + sc : tax;
                        // The two start marks differ from each other, so this is TRUE only when
                        // goods and tax both found a ledger line and it was on the same account.
                        const bool together = value_account == tax_account;
                        rows.push_back({it->TAXCD, together ? goods + t : goods, t, taxable, rate, together});
                    }
                    // A ledger line not used up gives its rest to the first tax row that was
                    // matched to it. A line of 1000.00 with 999.98 allocated adds 0.02 to that
                    // row. A line no tax type was matched to has no codes and is passed by.
                    for (const LedgerRow& r : ledger) {
                        if (!(vat_round2(r.allocated) < vat_round2(r.amount))) continue;
                        for (TaxRow& t : rows) {
                            if (!uses(r, rt::string_or_empty(t.code))) continue;
                            const double rest = vat_round2(r.amount - r.allocated);
                            // Where goods and tax share the account, the posting includes the tax
                            // and has to grow with it.
                            if (r.tax_line) {
                                t.tax += rest;
                                if (t.together) t.posting += rest;
                            } else {
                                t.posting += rest;
                            }
                            // The rest goes to one row only; without this it would be added once
                            // for each tax type on the line.
                            break;
                        }
                    }
                    Record rec;
                    rec.type = "PI";
                    rec.series = pcomp + l + s;
                    rec.number = six(no);
                    rec.date = h.get(names::PINVHDRSERVER::Fld::PIDATE());
                    rec.party = party;
                    rec.amount = num(h, names::PINVHDRSERVER::Fld::PINETAMT());
                    rec.cash_credit = rt::is_true(h.get(names::PINVHDRSERVER::Fld::PICASH())) ? "C" : "R";
                    // The supplier's invoice number and date serve as both the reference and the
                    // invoice.
                    rec.ref_no = rec.inv_no = h.get(names::PINVHDRSERVER::Fld::PIINVNO());
                    rec.ref_date = rec.inv_date = h.get(names::PINVHDRSERVER::Fld::PIINVDATE());
                    rec.permit = h.get(names::PINVHDRSERVER::Fld::PIPERMITNO());
                    if (letter == 'P') {
                        rec.part = "Bill No. " + trim(h, names::PINVHDRSERVER::Fld::PIINVNO());
                        if (day_of(h.get(names::PINVHDRSERVER::Fld::PIINVDATE())) != 0)
                            rec.part += " Dated " + DTOC2(h.get(names::PINVHDRSERVER::Fld::PIINVDATE()));
                    } else {
                        rec.part = "Transfer In ";
                        if (!trim(h, names::PINVHDRSERVER::Fld::PIINVNO()).empty())
                            rec.part += " Document No. " + text(h, names::PINVHDRSERVER::Fld::PIINVNO());
                    }
                    // The rows are turned into lines only here, after the ledger rests have been
                    // added.
                    for (const TaxRow& t : rows) rec.lines.add(tax_row(t.code, t.posting, t.tax, t.taxable, t.rate));
                    w.write(rec);
                }
                close(headers);
            }
            for (auto* t : {&taxes, &stock, &batches, &types, &note_headers, &note_lines, &suppliers}) close(*t);
        });
    });
    return true;
}

// ---- credit and debit notes

bool GETTAXAC(const Value& kinds, rt::Array& rows) {
    // Adds {code, posting account, tax account, flag} for each tax type whose flag occurs in
    // `kinds`; the note builder reads these by position, counted from 1. A tax type with a blank
    // flag is left out. When the table cannot be opened the rows stay as given and the answer is
    // still TRUE.
    const std::string k = rt::string_or_empty(kinds);
    auto t = source(::names::tables_common::cls::TAXTYPE(), {});
    if (!t) return true;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        const std::string flag = text(*t, names::TAXTYPE::Fld::TXFLAG());
        if (rt::alltrim(flag).empty() || k.find(rt::alltrim(flag)) == std::string::npos) continue;
        rows.add(Value(rt::Array{t->get(names::TAXTYPE::Fld::TXSEQNO()), t->get(names::TAXTYPE::Fld::TXPOSTAC()),
                                 t->get(names::TAXTYPE::Fld::TXTAXAC()), t->get(names::TAXTYPE::Fld::TXFLAG())}));
    }
    close(t);
    return true;
}

namespace vatdata_notes_cpp {

// The sum of a note's lines with the same tax code and rate.
struct NoteTax {
    Value code;
    double posting = 0, tax = 0, taxable = 0, rate = 0;
};
// The sum of a note's lines that refer to the same invoice at the same rate, written as a separate
// record after the note's own.
struct Referred {
    Value no, date;
    double posting = 0, tax = 0, taxable = 0, rate = 0;
};

}  // namespace vatdata_notes_cpp

// Only posted notes are taken, so there is no include flag and the surcharge flag is a[4] here,
// one place earlier than in the other two builders.
bool UPDVATCRDRDATA(rt::Args a) {
    using namespace vatdata_notes_cpp;
    const int32_t from = day_of(a[0]), to = day_of(a[1]);
    const bool surcharge = rt::is_true(a[4]);
    const std::vector<std::string> codes = codes_of(a[2]);
    PrincipalRun run;
    PartyTables parties;
    Writer w;
    if (!w.ready()) return true;
    with_progress(w, [&] {
        each_group(codes, run, [&](size_t first, size_t last) {
            // Closed after the loop like the purchase tables, so the group must run to its end; a
            // missing tax table is caught by the loop condition.
            auto taxes = source(::names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO()),
                 customers = source(::names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD());
            auto suppliers = source(::names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD()),
                 batches = source(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
            auto types = source(::names::tables_kn_documents::cls::PURMAS(), names::PURMAS::Tag::PM_NM());
            const std::string pcomp = current_principal();
            const Value batch_value = batches ? Value(batches) : Value();
            for (size_t c = first; taxes && c < last; ++c) {
                const char letter = codes[c][1];
                if (letter != 'o' && letter != 'm' && letter != 't') continue;
                // Letter t reads the CR2 tables and takes its party from the suppliers; letters o
                // and m read the CRDR tables and the customers.
                const bool returns = letter == 't';
                const std::string s = codes[c].substr(2, 1), l(1, letter);
                auto headers =
                    source(returns ? ::names::tables_kn_stock::cls::CR2HDR() : ::names::tables_kn_stock::cls::CRDRHDR(),
                           returns ? names::CR2HDR::Tag::Ch2_dt() : names::CRDRHDR::Tag::CH_DT());
                auto lines =
                    source(returns ? ::names::tables_kn_stock::cls::CR2DTL() : ::names::tables_kn_stock::cls::CRDRDTL(),
                           returns ? names::CR2DTL::Tag::CD2_NO() : names::CRDRDTL::Tag::CD_NO());
                // Either of the two may have opened, so both are closed before the next code;
                // close() accepts the one that is null.
                if (!headers || !lines) {
                    close(headers);
                    close(lines);
                    continue;
                }
                rt::Array accounts;
                // The accounts of the tax types, needed for the lines of type C and D, which are
                // matched by account.
                GETTAXAC(Value(returns ? "P" : "S"), accounts);
                const int option = letter == 'o' ? 1 : letter == 'm' ? 3 : 4;
                DBFSERVER& h = *headers;
                // The seek goes by date alone, so letter and series have to be tested on each row.
                for (h.seek(Value(rt::dtos(from)), true);
                     !h.eof() && day_of(h.get(names::CRDRHDRSERVER::Fld::CHDATE())) <= to; h.skip(1)) {
                    const double net = num(h, names::CRDRHDRSERVER::Fld::CHNETAMT());
                    // The letter stands in CHSERIES and the series in CHSSR, and the detail rows
                    // use the same pair.
                    if (net == 0 || !rt::is_true(h.get(names::CRDRHDRSERVER::Fld::CHPOSTING())) ||
                        text(h, names::CRDRHDRSERVER::Fld::CHSERIES()) != l ||
                        text(h, names::CRDRHDRSERVER::Fld::CHSSR()) != s)
                        continue;
                    const int32_t date = day_of(h.get(names::CRDRHDRSERVER::Fld::CHDATE()));
                    Value info = types ? rt::send(*types, ::names::PURMAS::Msg::GETPMINFO(),
                                                  {h.get(names::CRDRHDRSERVER::Fld::CHPMNAME())})
                                       : Value();
                    if (!info.is_object()) info = Value(rt::create(::names::tables_kn_documents::cls::PMINFO()));
                    const Party party = parties.of(returns ? suppliers.get() : customers.get(),
                                                   returns ? supplier_fields() : customer_fields(),
                                                   text(h, names::CRDRHDRSERVER::Fld::CHSTOCKIST()), date);
                    const Value no = h.get(names::CRDRHDRSERVER::Fld::CHSEQNO());
                    // The sign of the net amount makes it a credit or a debit note; a return to a
                    // supplier has one wording for both.
                    std::string part = returns ? "Ret.to Sup." : net > 0 ? "Cr." : "Dr.";
                    part += " Note No. " + GETPCODE(Value(pcomp)) + s + six(no);
                    if (!trim(h, names::CRDRHDRSERVER::Fld::CHREFNO()).empty())
                        part += " Ref.No." + text(h, names::CRDRHDRSERVER::Fld::CHREFNO()) + " dt." +
                                rt::dtoc(day_of(h.get(names::CRDRHDRSERVER::Fld::CHREFDATE())));
                    std::vector<LedgerRow> ledger = ledger_rows(pcomp + l + s, no);
                    std::vector<NoteTax> note_taxes;
                    std::vector<Referred> referred;
                    DBFSERVER& d = *lines;
                    // Starts at the note's first line and ends at the first row with another
                    // letter, number or series.
                    for (d.seek(Value(l + s + six(no)), false);
                         !d.eof() && text(d, names::CRDRDTLSERVER::Fld::CDSERIES()) == l &&
                         num(d, names::CRDRDTLSERVER::Fld::CDSEQNO()) == tables::num(no) &&
                         text(d, names::CRDRDTLSERVER::Fld::CDSSR()) == s;
                         d.skip(1)) {
                        const std::string type = trim(d, names::CRDRDTLSERVER::Fld::CDTYPE()),
                                          method = trim(d, names::CRDRDTLSERVER::Fld::CDTXMETHOD());
                        const bool on_account = type == "C" || type == "D";
                        // Method R leaves out any line, while method N leaves out goods lines only
                        // and lets those of type C and D through.
                        if (trim(d, names::CRDRDTLSERVER::Fld::CDRTTYPE()) == "M" || method == "R" ||
                            (method == "N" && !on_account))
                            continue;
                        std::string code, post_account, tax_account;
                        double goods = 0, tax = 0, sc = 0, taxable = 0;
                        if (!on_account) {
                            // No engine is passed here, so the amounts of the single line come
                            // back in a CDAMTINFO. A line that gives anything else is skipped.
                            const Value v = tables::CALCCDRECAMT({Value(lines), Value(headers), Value(taxes),
                                                                  batch_value, Value(option), Value(), info, Value()});
                            auto* amounts = v.is_object() ? dynamic_cast<CDAMTINFO*>(v.object_value()) : nullptr;
                            if (!amounts) continue;
                            code = text(d, names::CRDRDTLSERVER::Fld::CDTXSEQNO());
                            goods = amounts->DISCOUNTEDAMT(), tax = amounts->MTAXAMT, sc = amounts->MSCAMT;
                            taxable = amounts->MTAXABLEAMT;
                            // Braces are absent, but both accounts hang on this test, being joined
                            // by a comma: a code without a row leaves both empty, and the tax then
                            // counts as posted with the goods.
                            if (seek_code(taxes.get(), names::TAXTYPE::Fld::TXSEQNO(), code))
                                post_account = trim(*taxes, names::TAXTYPE::Fld::TXPOSTAC()),
                                tax_account = trim(*taxes, names::TAXTYPE::Fld::TXTAXAC());
                        } else {
                            // A line of type C or D gets its tax code from its account. The first
                            // pass looks among the posting accounts and the second among the tax
                            // accounts, so an account that is both counts as a posting account.
                            const std::string account = trim(d, names::CRDRDTLSERVER::Fld::CDPOSTAC());
                            bool found = false, by_post = true;
                            for (int pass = 0; pass < 2 && !found; ++pass)
                                for (const Value& r : accounts) {
                                    const rt::Array& row = r.array_value();
                                    if (!account.empty() &&
                                        rt::alltrim(rt::string_or_empty(row.get(pass == 0 ? 2 : 3))) == account) {
                                        found = true, by_post = pass == 0;
                                        code = rt::string_or_empty(row.get(1));
                                        break;
                                    }
                                }
                            // An account that belongs to no tax type of this kind has no place
                            // among the tax rows.
                            if (!found) continue;
                            // The sign is dropped, because the ledger matching and the sums below
                            // work with amounts above zero.
                            const double amount = std::fabs(num(d, names::CRDRDTLSERVER::Fld::CDAMOUNT()));
                            // The blank account decides `together` below. A posting line has no
                            // tax account and posts its whole amount, while a tax line has a tax
                            // account that differs from the blank one and so adds nothing to the
                            // posting.
                            if (by_post)
                                goods = taxable = amount, post_account = account, tax_account = std::string(7, ' ');
                            else
                                tax = amount, tax_account = account, post_account = std::string(7, ' ');
                        }
                        double rate = 0;
                        if (seek_code(taxes.get(), names::TAXTYPE::Fld::TXSEQNO(), code))
                            rate = num(*taxes, names::TAXTYPE::Fld::TXABTRATE()) +
                                   num(*taxes, names::TAXTYPE::Fld::TXRSTRATE());
                        // The accounts and the code come from the note line itself, not from the
                        // tax type. When the voucher has no ledger line on the account the amount
                        // stays as it is, where the purchase builder would set it to 0.
                        if (nonzero(goods))
                            allocate(ledger, text(d, names::CRDRDTLSERVER::Fld::CDPOSTAC()), goods,
                                     text(d, names::CRDRDTLSERVER::Fld::CDTXSEQNO()));
                        if (nonzero(tax))
                            if (LedgerRow* r = allocate(ledger, text(d, names::CRDRDTLSERVER::Fld::CDTAXAC()), tax,
                                                        text(d, names::CRDRDTLSERVER::Fld::CDTXSEQNO())))
                                r->tax_line = true;
                        if (!nonzero(goods) && !nonzero(tax) && !nonzero(taxable)) continue;
                        // Added after the matching, so the ledger does not limit the surcharge.
                        const double line_tax = surcharge ? tax + sc : tax;
                        const bool together =
                            rt::alltrim(tax_account).empty() || rt::alltrim(tax_account) == rt::alltrim(post_account);
                        const double share = together ? goods + line_tax : goods;
                        bool added = false;
                        // Lines with the same code and rate become one row: two lines of 100 at
                        // the same rate give a single row of 200. The code is compared without
                        // trailing blanks.
                        for (NoteTax& t : note_taxes)
                            if (rt::rtrim(rt::string_or_empty(t.code)) == rt::rtrim(code) && t.rate == rate) {
                                t.posting += share, t.tax += line_tax, t.taxable += taxable;
                                added = true;
                                break;
                            }
                        if (!added) note_taxes.push_back({Value(code), share, line_tax, taxable, rate});
                        // As with the sales classes the first three characters decide, and the
                        // length test keeps a shorter code from being found inside a longer entry.
                        if (in_list(kReferredClasses,
                                    trim(d, names::CRDRDTLSERVER::Fld::CDTXSEQNO()).substr(0, 3) + "/") &&
                            trim(d, names::CRDRDTLSERVER::Fld::CDTXSEQNO()).size() >= 3) {
                            const Value ref = d.get(names::CRDRDTLSERVER::Fld::CDREFINVNO()),
                                        ref_date = d.get(names::CRDRDTLSERVER::Fld::CDREFINVDT());
                            added = false;
                            // Both the invoice number and its date have to agree, so equal numbers
                            // of different dates stay apart. The posting gathers the goods without
                            // the tax, unlike the rows of the note itself.
                            for (Referred& r : referred)
                                if (rt::rtrim(rt::string_or_empty(r.no)) == rt::rtrim(rt::string_or_empty(ref)) &&
                                    day_of(r.date) == day_of(ref_date) && r.rate == rate) {
                                    r.posting += goods, r.tax += line_tax, r.taxable += taxable;
                                    added = true;
                                    break;
                                }
                            if (!added) referred.push_back({ref, ref_date, goods, line_tax, taxable, rate});
                        }
                    }
                    // A note none of whose lines gave a tax row gets no record, and so no rows for
                    // referred invoices either.
                    if (note_taxes.empty()) continue;
                    // What is left on a ledger line goes to the first tax row whose code was
                    // matched to it, as tax or as posting according to the line's mark.
                    for (const LedgerRow& r : ledger) {
                        if (!(vat_round2(r.allocated) < vat_round2(r.amount))) continue;
                        for (NoteTax& t : note_taxes) {
                            if (!uses(r, rt::string_or_empty(t.code))) continue;
                            const double rest = vat_round2(r.amount - r.allocated);
                            (r.tax_line ? t.tax : t.posting) += rest;
                            break;
                        }
                    }
                    Record rec;
                    // A net amount below zero changes the type to that of an invoice, PI for
                    // letter t and SI for the others. The amount itself keeps its sign.
                    rec.type = returns ? (net < 0 ? "PI" : "PR") : (net < 0 ? "SI" : "SR");
                    rec.series = pcomp + l + s;
                    rec.number = six(no);
                    rec.date = h.get(names::CRDRHDRSERVER::Fld::CHDATE());
                    rec.party = party;
                    rec.amount = net;
                    rec.cash_credit = "R";
                    rec.ref_no = h.get(names::CRDRHDRSERVER::Fld::CHREFNO());
                    rec.ref_date = h.get(names::CRDRHDRSERVER::Fld::CHREFDATE());
                    // The note gives its own number as the invoice number, such as 1oA000042; the
                    // records for referred invoices replace it.
                    rec.inv_no = Value(pcomp + l + s + six(no));
                    rec.inv_date = h.get(names::CRDRHDRSERVER::Fld::CHDATE());
                    rec.permit = Value("");
                    rec.part = part;
                    for (const NoteTax& t : note_taxes)
                        rec.lines.add(tax_row(t.code, t.posting, t.tax, t.taxable, t.rate));
                    w.write(rec);
                    // Taken after the note's own record, of which each of these is a changed copy.
                    for (const Referred& r : referred) {
                        // Keeps the header of the note, but the invoice number and date are those
                        // of the referred invoice, the amount is the goods value and the tax goes
                        // into the text. It has no lines, so the tax is not entered a second time.
                        Record link = rec;
                        link.type = returns ? "PC" : "SC";
                        link.amount = r.posting;
                        link.inv_no = r.no, link.inv_date = r.date;
                        link.part = TRANS(Value(r.tax), Value("999999999.99"));
                        link.lines = rt::Array();
                        w.write(link);
                    }
                }
                close(headers);
                close(lines);
            }
            for (auto* t : {&taxes, &customers, &suppliers, &batches, &types}) close(*t);
        });
    });
    return true;
}

// ---- the rebuild asked from a report

namespace vatdata_build_cpp {

// The filter and the caption go to the series picker. The letters are the document letters a
// picked code may have, and other codes are ignored.
struct Kind {
    const char* filter;
    const char* caption;
    const char* letters;
};
// The position in this table is also that of the saved text, of the flag counted from a[2] and of
// the list handed to a builder, so the order cannot be changed alone.
const Kind kKinds[] = {{"SI", "Select Sales Series", "SCAO"},
                       {"PI", "Select Purchase Series", "PI"},
                       {"SR", "Select Sales Return Series", "om"},
                       {"PR", "Select Purchase Return Series", "t"}};

// Used as the left edge of the picker, which places it beside the parameter window. Without a
// window, or one without a size, the result is 0.
int right_edge(const Value& window) {
    if (!window.is_object() || !rt::is_access(*window.object_value(), gui::msg::SIZE())) return 0;
    return gui::to_size(rt::access(window, gui::msg::SIZE())).width;
}

// a[0] and a[1] are the period, a[2] to a[5] ask for the four kinds and a[6] counts the surcharge
// in. a[8] given as FALSE lets the user pick without building, while nil builds. The answer is
// FALSE only when the work file could not be created.
Value KNTRNDATATOVATHDR(TBWINREPORT& report, rt::Args a) {
    const bool surcharge = rt::is_true(a[6]);
    const bool build = a[8].is_nil() || rt::is_true(a[8]);
    Value saved[5];
    RESTPARAMSREP(Value(kSavedChoice), {&saved[0], &saved[1], &saved[2], &saved[3], &saved[4]});
    std::string texts[4];
    rt::Array lists[4];
    std::string principals;
    const Value window = report.PARAMWINDOW();
    for (int k = 0; k < 4; ++k) {
        // Taken over before the test, so a kind not asked for keeps its saved choice when all the
        // texts are saved at the end.
        texts[k] = rt::string_or_empty(saved[k]);
        if (!rt::is_true(a[2 + k])) continue;
        trade::VoucherSeriesPicker picker;
        picker.position = gui::make_point({right_edge(window), 0});
        picker.owner = window;
        picker.filter = Value(current_principal());
        picker.mode = "B";
        picker.kind = kKinds[k].filter;
        picker.caption = kKinds[k].caption;
        rt::Array rows;
        // A cancelled picker leaves the saved choice, which is built.
        GETVTSERIES(texts[k], rows, picker);
        // The text is cut into pieces of four, three for the code and one for the separator:
        // "1SA/1SB/" gives 1SA and 1SB. A shorter remainder at the end is not read.
        for (size_t i = 0; i + 4 <= texts[k].size(); i += 4) {
            const std::string code = texts[k].substr(i, 3);
            if (std::string(kKinds[k].letters).find(code[1]) == std::string::npos) continue;
            // Each principal of the chosen sales series once, for naming the split series below.
            if (k == 0 && principals.find(code[0]) == std::string::npos) principals += code[0];
            lists[k].add(Value(code));
            report.TRNVATSERIES += code + "/";
        }
        if (k == 0 && tables::kn_flag(names::KNCONSTCLASS::Msg::DBLINVOPT())) {
            // The series under which the VAT and MRP parts of split
            // invoices are written.
            auto series = source(::names::tables_kn_masters::cls::SERIES(), names::SERIES::Tag::SR_SR());
            if (series)
                for (series->go_top(); !series->eof(); series->skip(1))
                    for (char p : principals) {
                        // For principal 1 and series A this adds 1VA/1MA/, the names the sale
                        // builder gives to the two parts.
                        const std::string sr = trim(*series, names::SERIES::Fld::SRSERIES());
                        report.TRNVATSERIES += std::string(1, p) + "V" + sr + "/" + std::string(1, p) + "M" + sr + "/";
                    }
            close(series);
        }
    }
    // The buttons read "&No" for an answer of TRUE; "&Yes" (or Esc) takes
    // the documents not yet posted in as well.
    const bool include =
        core::ui().yes_no_box(GOMAINWINDOW, "Include", "Do You Want to Include Non-Posted Invoices", true);
    if (build) {
        // Has to come before the builders, which open the file made here. On failure the function
        // ends at once, and the new choice is not saved.
        if (!CREATEVATHDRFILE(a[0], a[1])) {
            core::ui().error_box(GOMAINWINDOW, "Report file is being generated at other node, can't continue");
            return Value(false);
        }
        UPDVATSIDATA({a[0], a[1], Value(lists[0]), Value(0), Value(include), Value(surcharge)});
        UPDVATPIDATA({a[0], a[1], Value(lists[1]), Value(0), Value(include), Value(surcharge)});
        // One builder serves both sorts of notes: this list has the letters o and m and the next
        // one t. It is given no include flag, since it takes posted notes only.
        UPDVATCRDRDATA({a[0], a[1], Value(lists[2]), Value(0), Value(surcharge)});
        UPDVATCRDRDATA({a[0], a[1], Value(lists[3]), Value(0), Value(surcharge)});
    }
    tables::send_status("Completed", 4);
    core::ui().info_box(GOMAINWINDOW, "Regenerate Data", "Completed");
    // Also reached when nothing was built, so a choice made without a rebuild is kept too.
    SAVEPARAMSREP(Value(kSavedChoice),
                  {Value(texts[0]), Value(texts[1]), Value(texts[2]), Value(texts[3]), Value(report.TRNVATSERIES)});
    return Value(true);
}

}  // namespace vatdata_build_cpp

namespace accounts {

void add_vat_work_methods(const rt::Class& report_base) {
    rt::Class& c = const_cast<rt::Class&>(report_base);
    // A second call finds the method in place and changes nothing, so calling this more than once
    // does no harm.
    if (c.find_method(::names::reports::msg::KNTRNDATATOVATHDR())) return;
    c.add_method(::names::reports::msg::KNTRNDATATOVATHDR(), [](rt::Object& o, rt::Args a) {
        // The method hangs on a base class, so the object may be another kind of report; it then
        // gets FALSE and nothing is built.
        auto* report = dynamic_cast<TBWINREPORT*>(&o);
        return report ? vatdata_build_cpp::KNTRNDATATOVATHDR(*report, a) : Value(false);
    });
}

}  // namespace accounts
