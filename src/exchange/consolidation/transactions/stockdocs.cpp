/*
 * Turns one day's stock documents into M3 header rows and T1 line rows. EXPORT_STOCK opens the
 * tables and makes one pass per document kind through walk; a pass begins an M3 row, fills and
 * commits it, then gives the document to APPENDDATAFORT1. That method walks the stock lines with
 * the document's key and has ADDDATAINT1 or ADDDATAFORRETURNT1 write each one, then adds the
 * return held inside an invoice. The methods read tables at their current record, so patient,
 * supplier and account must be placed before their fields are copied. A returned text names what
 * stopped the export.
 */
#include "exchange/consolidation/transactions/stockdocs.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include "core/order.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "exchange/consolidation/transactions/exportkit.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/symbol.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/category.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/exchange/consolidation.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/stockval.names.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/groups.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/party.names.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/qx-masters/product.names.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/nac.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "tables/second-edition-stock/adjust.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/cstockrows.h"
#include "tables/second-edition-stock/names.cls.h"

namespace consolidation {

using rt::Value;

namespace {

double field_number(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }
double field_number(DBFSERVER& t, rt::Symbol f) { return field_number(t.get(f)); }
// An empty code reads as a blank, so the result can be compared without a length test.
char first_char(const std::string& s) { return s.empty() ? ' ' : s[0]; }
// A blank or NUL never matches, which keeps a document without a code out of each of the special
// cases.
bool one_of(char c, const char* set) { return c != ' ' && c != '\0' && std::string(set).find(c) != std::string::npos; }
bool is_blank(const std::string& s) { return rt::alltrim(s).empty(); }
// A one-character code as the keys hold it: a blank when there is none.
std::string one(const std::string& s) { return s.empty() ? std::string(" ") : s.substr(0, 1); }

// Last part of the stock table's key, after the letter and the series: 123 becomes 000123, and a
// negative number is taken as 0.
std::string padded_number(long long n) { return rt::padl(std::to_string(n < 0 ? 0 : n), 6, '0'); }

// The transaction id of a document; empty when no id can hold its number.
std::string id_of(const std::string& letter, const std::string& series, long long number) {
    // Letter and series count with their first character only, a blank when empty, so headers and
    // lines that agree in these get the same id.
    return tables::transfer_id(first_char(letter), first_char(series), static_cast<long>(number));
}

// Why a document whose number no id can hold is not sent.
std::string without_id(const std::string& letter, const std::string& series, long long number) {
    return "The document " + letter + series + " " + std::to_string(number) +
           " cannot be sent: no transaction id holds its number";
}

// A number field or a number typed as text (a conversion's CONVNO).
long long number_of(const Value& v) {
    // A number loses its decimals. Typed text is read from its leading digits: 0012 gives 12, and
    // text that starts with a letter gives 0.
    if (v.is_number()) return static_cast<long long>(v.number_value());
    return std::atoll(rt::alltrim(rt::string_or_text(v)).c_str());
}

// A patient field that holds a patient code (two characters 255 first)
// rather than a typed name.
bool is_patient_code(const std::string& patient) {
    // Written as character constants so the comparison holds whether char is signed or not.
    return patient.size() >= 2 && patient[0] == '\xFF' && patient[1] == '\xFF';
}

// The table at its end: every field reads blank.
void to_end(DBFSERVER& t) { t.go_to(0); }

// A key that is blank or not found sends the table to its end. Fields read afterwards are then
// blank instead of coming from the record found for the previous document.
void seek_or_end(DBFSERVER& t, const std::string& key) {
    if (is_blank(key) || !t.seek(Value(key), false)) to_end(t);
}

// The product link of a purchase-side line: the supplier code as the
// index holds it (10 characters) and the product code as the link's 20.
std::string link_of(StockTables& t, const std::string& supplier) {
    // Both parts are trimmed before padding, so the key has its fixed 30 characters: S1 and P1
    // become S1 with 8 blanks and P1 with 18. A blank supplier or a missing link gives an empty
    // result, which is no error.
    if (is_blank(supplier)) return {};
    const std::string key = rt::padr(rt::alltrim(supplier), 10) +
                            rt::padr(rt::alltrim(tables::field_as_text(t.stock, names::C_STOCK::Fld::PDCD())), 20);
    if (!t.links.seek(Value(key), false)) return {};
    return tables::field_as_text(t.links, names::PDLINK::Fld::PDLMPDCODE());
}

// Formed from the line's own letter, series and number, so it matches the id its header was given.
std::string line_id(DBFSERVER& stock) {
    return id_of(tables::field_as_text(stock, names::C_STOCK::Fld::STSR()),
                 tables::field_as_text(stock, names::C_STOCK::Fld::STSEQSR()),
                 number_of(stock.get(names::C_STOCK::Fld::STSEQNO())));
}

// The lines of one key from the stock table's current record on.
bool same_document(DBFSERVER& stock, const std::string& letter, const std::string& series, long long number) {
    // The end test comes first. The series goes through one because a line may hold it empty where
    // the document has a blank.
    return !stock.eof() && tables::field_as_text(stock, names::C_STOCK::Fld::STSR()) == letter &&
           one(tables::field_as_text(stock, names::C_STOCK::Fld::STSEQSR())) == series &&
           number_of(stock.get(names::C_STOCK::Fld::STSEQNO())) == number;
}

// The registration number a sale sends as its party: the master's unless
// blank or EMPTY, then the invoice's unless blank or WALK_IN.
std::string sale_party(DBFSERVER& header, core::TableOf<C_PATMST>& patients) {
    // The patient table must already stand on the sale's patient, or at its end, where the number
    // reads blank and the invoice's own is tried. A master number of EMPTY with an invoice number
    // of WALK_IN gives Walk_In.
    const std::string master = tables::field_as_text(patients, names::C_PATMST::Fld::REGNO());
    if (!is_blank(master) && rt::upper(rt::alltrim(master)) != "EMPTY") return master;
    const std::string own = tables::field_as_text(header, names::C_SIHDR::Fld::REGNO());
    if (!is_blank(own) && rt::upper(rt::alltrim(own)) != "WALK_IN") return own;
    return "Walk_In";
}

// The party's account (its master's `account_column`), its name and its
// group's name (C5 to C7).
void put_account(StockTables& t, DBFSERVER& party, const rt::Symbol& account_column) {
    // Needs the M3 row open and the party table placed. With the party at its end the account is
    // blank, and GETACCOUNTPOS then leaves both names blank as well.
    const Value account = party.get(account_column);
    t.m3.put(names::M3::Fld::C5(), account);
    GETACCOUNTPOS(t.accounts, t.schedules, account);
    t.m3.put(names::M3::Fld::C6(), t.accounts.get(names::ACCOUNT::Fld::ACNAME()));
    t.m3.put(names::M3::Fld::C7(), t.schedules.get(names::SCHEDULE::Fld::SCNAME()));
}

}  // namespace

// A typed name is returned as it stands and the patient table is not moved. A code moves it: the
// first five characters are the key, and an unknown code gives a blank name.
std::string GETPATIENTNAME(DBFSERVER& header, core::TableOf<C_PATMST>& patients, const rt::Symbol& patient_field) {
    const std::string patient = tables::field_as_text(header, patient_field);
    if (!is_patient_code(patient)) return patient;
    seek_or_end(patients, patient.substr(0, 5));
    return tables::field_as_text(patients, names::C_PATMST::Fld::PTNAME());
}

// Places the account and then, through the account's ACSCISNO, its schedule. An account that is
// not found sends the schedule to its end too, so no group name is left over from the account
// before.
DBFSERVER& GETACCOUNTPOS(DBFSERVER& accounts, DBFSERVER& schedules, const Value& account) {
    seek_or_end(accounts, rt::string_or_text(account));
    if (accounts.eof() || !schedules.seek(accounts.get(names::ACCOUNT::Fld::ACSCISNO()), false)) to_end(schedules);
    return accounts;
}

// On the purchase side only the paid share of the total is charged: a total of 12 with base 10 and
// free 2 gives 12 * 10 / 12 = 10. Other sides, and a base and free that are not above 0 together,
// are charged in full, which also avoids dividing by zero.
double GETCHARGEQTY(double qty1, double qty2, double base, double free, double conversion, const std::string& side) {
    const double total = two_unit_quantity(qty1, qty2, conversion);
    return side == "P" && base + free > 0 ? total * base / (base + free) : total;
}

// The series K, Q, C, r and t give neither in nor out; the rest is left to adjustment_direction.
Direction document_direction(char series, char sequence, double quantity) {
    // The ledger's rule without the challans and counter series, and the
    // returns inside invoices kept out.
    if (one_of(series, "KQCrt")) return {};
    return adjustment_direction(series, sequence, quantity);
}

// The sign is turned so that a negative stock quantity counts up: series t with a blank sequence
// and quantity -3 gives in = 3. Sequence M keeps its sign and goes to out, while P, e and b move
// nothing. Series i and r give out = 3 for the same -3. Other series stay at zero.
Direction return_direction(char series, char sequence, double quantity) {
    Direction d;
    if (one_of(series, "tT")) {
        if (sequence == 'M')
            d.out = quantity;
        else if (!one_of(sequence, "Peb"))
            d.in = -quantity;
    } else if (one_of(series, "ir")) {
        d.out = -quantity;
    }
    return d;
}

namespace {

// A line row begun: the stock line's companions found, its id and day set,
// or the refusal naming its document when no id holds its number.
std::string start_line(StockTables& t, DBFSERVER& st, const StockDocument& d, LineRow& r) {
    // The companions are placed before anything else because later steps read product, batch and
    // tax through them.
    position_companions(t.lines, st);
    r.id = line_id(st);
    if (r.id.empty())
        return without_id(tables::field_as_text(st, names::C_STOCK::Fld::STSR()),
                          tables::field_as_text(st, names::C_STOCK::Fld::STSEQSR()),
                          number_of(st.get(names::C_STOCK::Fld::STSEQNO())));
    r.date = d.date;
    return {};
}

// The stock line's charged quantity by the rule given (ordinary or return).
double charged(DBFSERVER& st, const std::string& side,
               double (*rule)(double, double, double, double, double, const std::string&)) {
    // The two rules share one signature, so ordinary lines and returns read the same five stock
    // fields and differ only in the function handed in.
    return rule(field_number(st, names::C_STOCK::Fld::TOTQTY1()), field_number(st, names::C_STOCK::Fld::TOTQTY2()),
                field_number(st, names::C_STOCK::Fld::SCHBASEQTY()),
                field_number(st, names::C_STOCK::Fld::SCHFREEQTY()),
                field_number(st, names::C_STOCK::Fld::CONVFACTOR()), side);
}

}  // namespace

// Writes the T1 row of the stock line the stock table stands on. Lines of series r and t are
// passed over without an error, since APPENDDATAFORT1 writes them together with the invoice they
// belong to.
std::string ADDDATAINT1(StockTables& t, const StockDocument& d, const std::string& side) {
    DBFSERVER& st = t.stock;
    const char series = first_char(tables::field_as_text(st, names::C_STOCK::Fld::STSR()));
    if (series == 'r' || series == 't') return {};
    LineRow r;
    if (std::string p = start_line(t, st, d, r); !p.empty()) return p;
    r.direction = document_direction(series, first_char(tables::field_as_text(st, names::C_STOCK::Fld::STISEQSR())),
                                     line_quantity(st));
    r.amounts = line_amounts(st, side, charged(st, side, GETCHARGEQTY), true);
    r.link = link_of(t, d.supplier);
    return write_line_row(t.lines, t.t1, st, d.branch, r);
}

// Like ADDDATAINT1, but with the return rules for direction and charge, and with the net amount
// handed back for the caller's total. letter, series and number go to E3 to E5; they are blank for
// a purchase return that stands by itself. On an early refusal amount is not set, so callers start
// it at 0.
std::string ADDDATAFORRETURNT1(StockTables& t, const StockDocument& d, double& amount, const std::string& side,
                               const std::string& letter, const std::string& series, const std::string& number) {
    DBFSERVER& st = t.stock;
    LineRow r;
    if (std::string p = start_line(t, st, d, r); !p.empty()) return p;
    r.direction =
        return_direction(first_char(tables::field_as_text(st, names::C_STOCK::Fld::STSR())),
                         first_char(tables::field_as_text(st, names::C_STOCK::Fld::STISEQSR())), line_quantity(st));
    r.amounts = line_amounts(st, side, charged(st, side, GETCHARGEQTYRETURN), false);
    r.e3 = letter;
    r.e4 = series;
    r.e5 = number;
    r.link = link_of(t, d.supplier);
    amount = r.amounts.net;
    return write_line_row(t.lines, t.t1, st, d.branch, r);
}

std::string APPENDDATAFORT1(StockTables& t, const StockDocument& d, DBFSERVER& header, DBFSERVER& party,
                            DBFSERVER* returns) {
    DBFSERVER& st = t.stock;
    double total = 0;
    // An empty series becomes a blank, because the key below has a fixed place for it: letter S,
    // no series and number 123 seek S, a blank and 000123.
    const std::string series = one(d.series);
    st.seek(Value(d.letter + series + padded_number(d.number)), true);
    core::Walk lines_of(st, false);
    // The seek may land past the document, so the key is compared on each record, the first
    // included. A document without lines simply writes none.
    for (; lines_of.on() && same_document(st, d.letter, series, d.number); lines_of.next()) {
        std::string p;
        // Kind R marks a purchase return and takes the return rules, with the supplier's side P.
        // For the other kinds the kind itself serves as the side, S or P.
        if (d.kind == "R") {
            double amount = 0;
            p = ADDDATAFORRETURNT1(t, d, amount, "P", "", "", "");
            total += amount;
        } else {
            p = ADDDATAINT1(t, d, d.kind);
        }
        if (!p.empty()) return p;
    }
    if (lines_of.failed()) return core::unfit_index_text(st);
    // Only invoices hold a return inside them, so the other documents end here.
    if (d.letter != "S" && d.letter != "P") return {};

    // The return taken inside the invoice.
    const bool sale = d.letter == "S";
    // The return's lines carry the invoice's series and number under another letter: r in a sale,
    // t in a purchase.
    const std::string letter = sale ? "r" : "t";
    const std::string number = tables::document_number_text(static_cast<long>(d.number));
    st.seek(Value(letter + series + padded_number(d.number)), true);
    // An invoice without a return stops here, before an M3 row is begun, so no header with a total
    // of 0 is sent for it.
    if (!same_document(st, letter, series, d.number)) return {};
    core::Walk returned(st, false);
    for (; returned.on() && same_document(st, letter, series, d.number); returned.next()) {
        double amount = 0;
        if (std::string p = ADDDATAFORRETURNT1(t, d, amount, sale ? "S" : "P", letter, series, number); !p.empty())
            return p;
        // The lines are written before their M3 row, because the row needs the sum of their net
        // amounts.
        total += amount;
    }
    if (returned.failed()) return core::unfit_index_text(st);
    const std::string id = id_of(letter, series, d.number);
    if (id.empty()) return without_id(letter, series, d.number);
    std::string problem;
    // A second M3 row for the same invoice. The caller has committed the invoice's own row by now,
    // so appending does not disturb it.
    if (!append_row(t.m3, id, problem)) return problem;
    DBFSERVER& m3 = t.m3;
    m3.put(names::M3::Fld::Z(), Value(d.branch));
    m3.put(names::M3::Fld::C(), Value(id));
    // A sale takes its party from patient and invoice, while a purchase sends the supplier code. R
    // and P are filled for sales only.
    if (sale) {
        m3.put(names::M3::Fld::D(), header.get(names::C_SIHDR::Fld::SHDATE()));
        m3.put(names::M3::Fld::Y(), Value(sale_party(header, party)));
        m3.put(names::M3::Fld::R(), header.get(names::C_SIHDR::Fld::DTCD()));
        m3.put(names::M3::Fld::P(), header.get(names::C_SIHDR::Fld::POSTAC()));
    } else {
        m3.put(names::M3::Fld::D(), header.get(names::C_PIHDR::Fld::PHDATE()));
        m3.put(names::M3::Fld::Y(), header.get(names::C_PIHDR::Fld::SUPCD()));
    }
    m3.put(names::M3::Fld::A(), Value(total));
    m3.put(names::M3::Fld::U(), header.get(sale ? names::C_SIHDR::Fld::URCD() : names::C_PIHDR::Fld::URCD()));
    // header and party still stand where the pass over the invoices put them. For a patient code
    // the name lookup seeks the patient again, which keeps the table right for put_account below.
    m3.put(names::M3::Fld::N(), sale ? Value(GETPATIENTNAME(header, party, names::C_SIHDR::Fld::PATIENT()))
                                     : party.get(names::C_SUPMST::Fld::SUPNAME()));
    m3.put(names::M3::Fld::C1(), Value(letter));
    m3.put(names::M3::Fld::C2(), Value(series));
    m3.put(names::M3::Fld::C3(), Value(number));
    put_account(t, party, sale ? names::C_PATMST::Fld::ACISNO() : names::C_SUPMST::Fld::ACISNO());
    if (sale && returns) {
        // The return's own header gives its cash discount, 0 without one.
        if (!returns->seek(Value(letter + series + padded_number(d.number)), false)) to_end(*returns);
        m3.put(names::M3::Fld::I(), returns->get(names::C_SRHDR::Fld::DISCOUNT()));
    }
    commit_row(m3);
    return {};
}

namespace {

namespace sales = ::names::tables_second_edition_sales::cls;
namespace qx = ::names::tables_qx_masters::cls;
namespace common = ::names::tables_common::cls;
namespace acc = ::names::tables_accounts::cls;

// One pass over a header table: its documents of the day, each written by
// `write` (which appends its M3 row and hands it to the line builder).
struct Pass {
    // Has to be open in an order that begins with the document date, since walk seeks the day and
    // stops at the first later one.
    DBFSERVER& headers;
    rt::Symbol date_field;
    bool date_key_is_text;  // the order begins with DTOS(date), else with the date
    std::string progress;
};

// Seeks the day's first document and goes on until a later date or a value that is not a date.
// keep may be empty, which takes every document; one it turns down is skipped without ending the
// pass. The first text from write ends the pass and is returned.
std::string walk(const Pass& p, const Value& day, const std::function<bool()>& keep,
                 const std::function<std::string()>& write) {
    const int32_t last = day.date_value();
    // The key must have the type the order holds: text such as 20230331 for the header tables, the
    // date itself for the conversions.
    p.headers.seek(p.date_key_is_text ? Value(rt::dtos(last)) : day, true);
    core::Walk w(p.headers, false);
    for (; w.on(); w.next()) {
        const Value d = p.headers.get(p.date_field);
        // The seek may stop on a later day when this one has no documents, so the first record is
        // tested as well.
        if (!d.is_date() || d.date_value() > last) break;
        if (keep && !keep()) continue;
        show_status(p.progress + rt::dtoc(d.date_value()));
        if (std::string problem = write(); !problem.empty()) return problem;
    }
    if (w.failed()) return core::unfit_index_text(p.headers.area(), rt::string_or_empty(p.headers.CNAME));
    return {};
}

// The M3 row of a document begun: its branch, id and date.
bool begin_header(DBFSERVER& m3, const std::string& branch, const std::string& id, const Value& date,
                  std::string& problem) {
    // Leaves the row open: the caller fills in the rest and must call commit_row. On false nothing
    // was begun and problem says why.
    if (!append_row(m3, id, problem)) return false;
    m3.put(names::M3::Fld::Z(), Value(branch));
    m3.put(names::M3::Fld::C(), Value(id));
    m3.put(names::M3::Fld::D(), date);
    return true;
}

// The header fields a sale and a sale return both copy; cash_received is
// the header's own field of the cash received.
struct FieldCopy {
    rt::Symbol target, source;
};
std::vector<FieldCopy> sale_fields(const rt::Symbol& cash_received) {
    const std::vector<FieldCopy> fields{{names::M3::Fld::R(), names::C_DOCTOR::Fld::DTCD()},
                                        {names::M3::Fld::A(), names::INTCRDR::Fld::NETAMT()},
                                        {names::M3::Fld::H(), cash_received},
                                        {names::M3::Fld::U(), names::PIHDRLP::Fld::URCD()},
                                        {names::M3::Fld::I(), names::CATMST::Fld::DISCOUNT()},
                                        {names::M3::Fld::A1(), names::EXINVHDR::Fld::OTHADJ()},
                                        {names::M3::Fld::A3(), names::C_DOCTOR::Fld::DISCPR()},
                                        {names::M3::Fld::A4(), names::CATMST::Fld::DISCOUNT()},
                                        {names::M3::Fld::A5(), names::C_NCHDR::Fld::RNDDIFF()},
                                        {names::M3::Fld::A7(), names::C_SPMAS::Fld::SPCD()}};
    return fields;
}
// The header fields a purchase and a purchase return both copy; the
// rates-include-tax flag goes as 1 or 0.
const std::vector<FieldCopy>& purchase_fields() {
    // These fields do not vary between callers, so one list is built on first use and shared.
    static const std::vector<FieldCopy> fields{{names::M3::Fld::A(), names::INTCRDR::Fld::NETAMT()},
                                               {names::M3::Fld::U(), names::PIHDRLP::Fld::URCD()},
                                               {names::M3::Fld::A1(), names::EXINVHDR::Fld::OTHADJ()}};
    return fields;
}
// Needs the target row begun and the source on its document. Values are copied as read, so flags
// that go as 1 or 0 are put separately by the callers.
void copy_fields(DBFSERVER& to, DBFSERVER& from, const std::vector<FieldCopy>& fields) {
    for (const FieldCopy& f : fields) to.put(f.target, from.get(f.source));
}

}  // namespace

// Fills M3 and T1 for one day and empties both first, so a repeat starts afresh. On a failure the
// rows written up to then stay in the tables, and the caller must not send them.
std::string EXPORT_STOCK(const Value& day) {
    // The empty date is a date with day number 0, so it needs a test of its own.
    if (!day.is_date() || day.date_value() == 0) return "The day of the stock documents is not a date";
    std::string problem;
    rt::Ref<DBFSERVER> m3 = emptied_work_table(::names::tables_exchange::cls::M3(), problem);
    // From here each table is opened only if the one before it was. problem thus holds the first
    // failure, and the test of categories, the last one, covers them all.
    rt::Ref<DBFSERVER> t1 = m3 ? emptied_work_table(::names::tables_exchange::cls::T1(), problem) : nullptr;
    const std::string branch = branch_id();
    rt::Ref<DBFSERVER> products =
        t1 ? related_table(common::PRODUCT(), names::PRODUCT::Tag::PD_CD(), problem) : nullptr;
    rt::Ref<DBFSERVER> batches =
        products ? related_table(common::BATCH(), names::BATCH::Tag::BH_PB(), problem) : nullptr;
    rt::Ref<DBFSERVER> patients =
        batches ? related_table(qx::C_PATMST(), names::C_PATMST::Tag::PT_CD(), problem) : nullptr;
    rt::Ref<DBFSERVER> suppliers =
        patients ? source_table(qx::C_SUPMST(), problem, Value("Supplier"), names::C_SUPMST::Tag::SU_CD()) : nullptr;
    if (suppliers) show_status("Generating M3 Data Please Wait.. ");
    rt::Ref<DBFSERVER> taxes =
        suppliers ? related_table(common::TAXTYPE(), names::TAXTYPE::Tag::TX_NO(), problem) : nullptr;
    rt::Ref<DBFSERVER> links = taxes ? related_table(common::PDLINK(), names::PDLINK::Tag::PDL_SP(), problem) : nullptr;
    rt::Ref<DBFSERVER> accounts =
        links ? related_table(acc::ACCOUNT(), names::ACCOUNT::Tag::AC_SR(), problem) : nullptr;
    rt::Ref<DBFSERVER> schedules =
        accounts ? related_table(acc::SCHEDULE(), names::SCHEDULE::Tag::SC_SR(), problem) : nullptr;
    rt::Ref<DBFSERVER> stock = schedules ? related_table(::names::tables_second_edition_stock::cls::C_STOCK(),
                                                         names::C_STOCK::Tag::St_no(), problem)
                                         : nullptr;
    rt::Ref<DBFSERVER> groups = stock ? related_table(common::GROUP(), names::GROUP::Tag::GP_CD(), problem) : nullptr;
    rt::Ref<DBFSERVER> categories =
        groups ? related_table(common::CATMST(), names::CATMST::Tag::CT_CD(), problem) : nullptr;
    tables::ClosedAtEnd closed{&m3,    &t1,       &products,  &batches, &patients, &suppliers, &taxes,
                               &links, &accounts, &schedules, &stock,   &groups,   &categories};
    if (!categories) return problem;
    // companions and t hold the tables by reference, so what one method places is what the next
    // one reads. The references above must outlive both.
    LineCompanions companions{*categories, *groups, *products, *batches, *taxes};
    StockTables t{*accounts, *schedules, companions, *stock, *t1, *m3, *links};

    // A pass over a header table, open for the pass alone: its documents of
    // the day that `keep` takes, each written by `write`.
    auto pass = [&](rt::Symbol cls, const core::Order& order, rt::Symbol date_field, const char* progress,
                    const std::function<bool(DBFSERVER&)>& keep,
                    const std::function<std::string(DBFSERVER&)>& write) -> std::string {
        rt::Ref<DBFSERVER> h = related_table(cls, order, problem);
        // The header table belongs to this pass alone, so a later pass can open the same table
        // again.
        tables::ClosedAtEnd closed_pass{&h};
        if (!h) return problem;
        DBFSERVER& s = *h;
        // An empty keep has to reach walk as an empty function. Wrapped in a lambda it would look
        // present, and calling it would throw.
        return walk({s, date_field, true, progress}, day, keep ? [&] { return keep(s); } : std::function<bool()>(),
                    [&] { return write(s); });
    };
    // The patient master on the patient of the header h (patient_field, its own field).
    auto on_patient = [&](DBFSERVER& h, const rt::Symbol& patient_field) {
        // A typed name has no master record, so the table goes to its end and the registration
        // number and account read blank.
        const std::string patient = tables::field_as_text(h, patient_field);
        if (is_patient_code(patient))
            seek_or_end(*patients, patient.substr(0, 5));
        else
            to_end(*patients);
    };
    // The document of the header's current record, its M3 row begun.
    auto begin = [&](const std::string& letter, DBFSERVER& h, rt::Symbol series, rt::Symbol number, rt::Symbol date,
                     const char* kind, const std::string& supplier, StockDocument& d, std::string& why) {
        d = StockDocument{
            letter,  one(tables::field_as_text(h, series)), number_of(h.get(number)), branch, h.get(date), kind,
            supplier};
        // The id is formed before the row is begun, so a document refused for its number leaves no
        // M3 row behind.
        const std::string id = id_of(d.letter, d.series, d.number);
        if (id.empty()) why = without_id(d.letter, d.series, d.number);
        return !id.empty() && begin_header(*m3, branch, id, d.date, why);
    };
    // Kept as named symbols because end takes a pointer to one of them; a null pointer there means
    // the document has no account to send.
    const rt::Symbol& patient_account = names::C_PATMST::Fld::ACISNO();
    const rt::Symbol& supplier_account = names::C_SUPMST::Fld::ACISNO();
    // The M3 row ended (C1 to C3, the party's account when its master's
    // account column is given) and the lines after it.
    auto end = [&](const StockDocument& d, DBFSERVER& h, DBFSERVER& party, DBFSERVER* returns,
                   const rt::Symbol* account) {
        m3->put(names::M3::Fld::C1(), Value(d.letter));
        m3->put(names::M3::Fld::C2(), Value(d.series));
        m3->put(names::M3::Fld::C3(), Value(tables::document_number_text(static_cast<long>(d.number))));
        if (account) put_account(t, party, *account);
        // The row is committed before the lines are written, because APPENDDATAFORT1 may append
        // another M3 row for a return inside the invoice.
        commit_row(*m3);
        return APPENDDATAFORT1(t, d, h, party, returns);
    };

    // Sale invoices, with the returns inside them.
    rt::Ref<DBFSERVER> returns = related_table(sales::C_SRHDR(), names::C_SRHDR::Tag::SR_NO(), problem);
    tables::ClosedAtEnd closed_returns{&returns};
    if (!returns) return problem;
    std::string p =
        pass(sales::C_SIHDR(), names::C_SIHDR::Tag::SH_DT(), names::SVHDR::Fld::SHDATE(),
             "Generating Sales Data For Date ", {}, [&](DBFSERVER& s) {
                 // d and why are filled by begin; when it answers false, why holds the reason and
                 // the pass stops with it.
                 StockDocument d;
                 std::string why;
                 if (!begin("S", s, names::C_SIHDR::Fld::SHSSR(), names::C_SIHDR::Fld::SHINVNO(),
                            names::C_SIHDR::Fld::SHDATE(), "S", "", d, why))
                     return why;
                 // Comes before sale_party, which reads the registration number from the record
                 // the patient table stands on.
                 on_patient(s, names::C_SIHDR::Fld::PATIENT());
                 m3->put(names::M3::Fld::Y(), Value(sale_party(s, *patients)));
                 // Adds the fields shared with sale returns; the call after it copies those an
                 // invoice alone sends.
                 copy_fields(*m3, s, sale_fields(names::C_SIHDR::Fld::CASHRECD()));
                 copy_fields(*m3, s,
                             {{names::M3::Fld::P(), names::C_SIHDR::Fld::POSTAC()},
                              {names::M3::Fld::A2(), names::C_SIHDR::Fld::DUEDT()}});
                 m3->put(names::M3::Fld::A8(), flag(s.get(names::C_SIHDR::Fld::PRINTED())));
                 m3->put(names::M3::Fld::N(), Value(GETPATIENTNAME(s, *patients, names::C_SIHDR::Fld::PATIENT())));
                 return end(d, s, *patients, returns.get(), &patient_account);
             });
    // Closed before p is tested, so it happens on success and failure alike, and before the next
    // pass opens the same table as its header. The reference is then cleared for closed_returns,
    // which still points at it.
    returns->CLOSE();
    returns = nullptr;
    if (!p.empty()) return p;
    // Sale returns but those inside invoices.
    p = pass(
        sales::C_SRHDR(), names::C_SRHDR::Tag::SR_DT(), names::C_SRHDR::Fld::SRDATE(),
        "Generating Sales Return Data For Date ",
        [](DBFSERVER& s) { return tables::field_as_text(s, names::C_SRHDR::Fld::SRSERIES()) != "r"; },
        [&](DBFSERVER& s) {
            // Returns of series r are left out by the test above, because the invoice holding them
            // has already written them. Taking them here would send them twice.
            StockDocument d;
            std::string why;
            if (!begin(one(tables::field_as_text(s, names::C_SRHDR::Fld::SRSERIES())), s, names::C_SRHDR::Fld::SRSSR(),
                       names::C_SRHDR::Fld::SRNO(), names::C_SRHDR::Fld::SRDATE(), "S", "", d, why))
                return why;
            on_patient(s, names::C_SRHDR::Fld::PATIENT());
            // A return has no second source for the party: a blank number in the master gives
            // Walk_In at once, where an invoice would try its own number first.
            const std::string reg = tables::field_as_text(*patients, names::C_PATMST::Fld::REGNO());
            m3->put(names::M3::Fld::Y(), Value(is_blank(reg) ? std::string("Walk_In") : reg));
            copy_fields(*m3, s, sale_fields(names::C_SRHDR::Fld::CASHRECD()));
            m3->put(names::M3::Fld::N(), Value(GETPATIENTNAME(s, *patients, names::C_SRHDR::Fld::PATIENT())));
            return end(d, s, *patients, &s, &patient_account);
        });
    if (!p.empty()) return p;
    // Purchase invoices, with the returns inside them.
    p = pass(sales::C_PIHDR(), names::C_PIHDR::Tag::PH_DT(), names::PIHDRLP::Fld::PHDATE(),
             "Generating Purchase Data For Date ", {}, [&](DBFSERVER& s) {
                 // Used three times: as the party in Y, as the key of the supplier master, and in
                 // d, from where link_of builds the product link of each line.
                 const std::string supplier = tables::field_as_text(s, names::C_PIHDR::Fld::SUPCD());
                 StockDocument d;
                 std::string why;
                 if (!begin("P", s, names::C_PIHDR::Fld::PHSSR(), names::C_PIHDR::Fld::PHSEQNO(),
                            names::C_PIHDR::Fld::PHDATE(), "P", supplier, d, why))
                     return why;
                 // Placed before the supplier's name and account are read below; an unknown code
                 // leaves both blank.
                 seek_or_end(*suppliers, supplier);
                 m3->put(names::M3::Fld::Y(), Value(supplier));
                 copy_fields(*m3, s, purchase_fields());
                 copy_fields(*m3, s,
                             {{names::M3::Fld::A2(), names::C_PIHDR::Fld::DUEDT()},
                              {names::M3::Fld::A3(), names::C_PIHDR::Fld::DISCRT()},
                              {names::M3::Fld::A9(), names::C_PIHDR::Fld::BILLNO()},
                              {names::M3::Fld::B1(), names::C_PIHDR::Fld::BILLDT()},
                              {names::M3::Fld::B2(), names::C_PIHDR::Fld::PYMTMODE()},
                              {names::M3::Fld::B3(), names::C_PIHDR::Fld::CHEQUENO()},
                              {names::M3::Fld::B4(), names::C_PIHDR::Fld::CHEQUEDT()},
                              {names::M3::Fld::B5(), names::C_PIHDR::Fld::CHEQUEAMT()},
                              {names::M3::Fld::B6(), names::C_PIHDR::Fld::BANKNM()},
                              {names::M3::Fld::B7(), names::C_PIHDR::Fld::TXCD()},
                              {names::M3::Fld::B8(), names::C_PIHDR::Fld::TAXAMT()}});
                 m3->put(names::M3::Fld::N(), suppliers->get(names::C_SUPMST::Fld::SUPNAME()));
                 m3->put(names::M3::Fld::B9(), flag(s.get(names::C_PIHDR::Fld::PURRTINCTX())));
                 // No returns table is given, since a cash discount is looked up only for a return
                 // inside a sale.
                 return end(d, s, *suppliers, nullptr, &supplier_account);
             });
    if (!p.empty()) return p;
    // Purchase returns but those inside invoices.
    p = pass(
        sales::C_CNHDR(), names::C_CNHDR::Tag::CN_DT(), names::C_CNHDR::Fld::CNDATE(),
        "Generating Purchase Return Data For Date ",
        [](DBFSERVER& s) { return tables::field_as_text(s, names::C_CNHDR::Fld::CNSERIES()) != "t"; },
        [&](DBFSERVER& s) {
            // Series t is left out above for the same reason as r in sales: those returns went
            // with their purchase invoice.
            const std::string supplier = tables::field_as_text(s, names::C_CNHDR::Fld::STOCKIST());
            StockDocument d;
            std::string why;
            // Kind R sends the lines through the return rules in APPENDDATAFORT1, although the
            // document has a header of its own.
            if (!begin(one(tables::field_as_text(s, names::C_CNHDR::Fld::CNSERIES())), s, names::C_CNHDR::Fld::CNSSR(),
                       names::C_CNHDR::Fld::CNSEQNO(), names::C_CNHDR::Fld::CNDATE(), "R", supplier, d, why))
                return why;
            seek_or_end(*suppliers, supplier);
            m3->put(names::M3::Fld::Y(), Value(supplier));
            copy_fields(*m3, s, purchase_fields());
            m3->put(names::M3::Fld::N(), suppliers->get(names::C_SUPMST::Fld::SUNAME()));
            m3->put(names::M3::Fld::B9(), flag(s.get(names::C_CNHDR::Fld::PURRTINCTX())));
            m3->put(names::M3::Fld::C4(), flag(s.get(names::C_CNHDR::Fld::POSTAC())));
            return end(d, s, *suppliers, nullptr, &supplier_account);
        });
    if (!p.empty()) return p;
    // Stock adjustments: the user is the party.
    to_end(*patients);
    p = pass(
        ::names::tables_second_edition_stock::cls::C_ADJHDR(), names::C_ADJHDR::Tag::AD_DT(),
        names::C_ADJHDR::Fld::ADDATE(), "Generating Adjustment Data For Date ", {}, [&](DBFSERVER& s) {
            StockDocument d;
            std::string why;
            if (!begin(one(tables::field_as_text(s, names::C_ADJHDR::Fld::ADSR())), s, names::C_ADJHDR::Fld::ADSSR(),
                       names::C_ADJHDR::Fld::ADSEQNO(), names::C_ADJHDR::Fld::ADDATE(), "S", "", d, why))
                return why;
            // The user's code goes to Y, where the other documents have a patient or supplier.
            copy_fields(*m3, s,
                        {{names::M3::Fld::Y(), names::PIHDRLP::Fld::URCD()},
                         {names::M3::Fld::A(), names::C_ADJHDR::Fld::ADJAMT()}});
            // patients is handed over only because a party table is required. With no account
            // pointer C5 to C7 are not filled, and the lines are charged as side S.
            return end(d, s, *patients, nullptr, nullptr);
        });
    if (!p.empty()) return p;
    // Product conversions: the side that leaves stock ("Y") for every
    // conversion of the day, then the side that enters it ("Z"). A
    // conversion has no entry series; its header's id is formed as its
    // lines' are, so the two agree. C3 keeps the conversion's number as
    // typed.
    rt::Ref<DBFSERVER> conversions = related_table(qx::PRODCONV(), names::PRODCONV::Tag::CONV_DT(), problem);
    tables::ClosedAtEnd closed_conversions{&conversions};
    if (!conversions) return problem;
    // One open table is walked twice; walk seeks the day again each time, so the second side
    // starts at the day's first conversion. All Y documents come before the Z ones.
    for (const char* letter : {"Y", "Z"}) {
        DBFSERVER& s = *conversions;
        // The order used here begins with the date itself, hence false for a text key, and no
        // document is filtered out.
        p = walk({s, names::PRODCONV::Fld::CONVDT(), false, "Generating Product Conversion Data For Date "}, day, {},
                 [&] {
                     const StockDocument d{letter,
                                           " ",
                                           number_of(s.get(names::PRODCONV::Fld::CONVNO())),
                                           branch,
                                           s.get(names::PRODCONV::Fld::CONVDT()),
                                           "S",
                                           ""};
                     std::string why;
                     const std::string id = id_of(letter, " ", d.number);
                     // The checks begin makes for the other documents are repeated here, because
                     // the letter and the blank series are fixed and not read from the header.
                     if (id.empty()) return without_id(letter, " ", d.number);
                     if (!begin_header(*m3, branch, id, d.date, why)) return why;
                     m3->put(names::M3::Fld::C1(), Value(letter));
                     m3->put(names::M3::Fld::C3(), s.get(names::PRODCONV::Fld::CONVNO()));
                     commit_row(*m3);
                     // Letters Y and Z are no invoices, so this ends after the conversion's own
                     // lines.
                     return APPENDDATAFORT1(t, d, s, *patients, nullptr);
                 });
        if (!p.empty()) return p;
    }
    // Reached only when every pass went through; an earlier return leaves the closing of the
    // tables to closed.
    t1->COMMITANDUNLOCK();
    m3->COMMITANDUNLOCK();
    show_status("");
    return {};
}

}  // namespace consolidation
