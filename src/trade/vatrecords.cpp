/*
 * Builds the VAT records of a period from posted documents: sale invoices, sale returns, purchase
 * invoices, and purchase or wholesale returns. Each of the four builders opens its source tables,
 * makes a tax system and hands run_frame a lambda for one document. run_frame opens the VATHDR
 * work file, walks the headers by date once per series letter and calls that lambda, which feeds
 * the stock lines to the tax system, collects an amount line per tax type or stock line and writes
 * a Record through Writer. Tax systems are released before the tables close, and the progress
 * window function is the one state shared between runs.
 */
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/accountname.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vat.h"
#include "tables/accounts/vat.names.h"
#include "tables/accounts/walks.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/orderbook.names.h"
#include "tables/common/party.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/party.names.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/names.cls.h"
#include "trade/taxsysitem.h"
#include "trade/taxsystem.h"
#include "trade/vatwork.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

using rt::Value;

namespace vatrecords_cpp {

// Read when a Writer is made, so it has to be set before a builder starts. While it is null no
// window is opened and the records are written with NIL in its place.
trade::vat_progress_window progress_window = nullptr;

// The tax codes whose documents also give a row per VAT rate ("SC", "PC").
constexpr const char* kListedCodes = "SV1/SV2/SV3/SV4/SM1/SM2/SM3/SM4/SV0/SM0/";

// A value that is not a date counts as day 0. The callers use 0 as "no date", so an empty date
// never has to be tested by itself.
int32_t vr_day(const Value& v) { return v.is_date() ? v.date_value() : 0; }
double vr_num(DBFSERVER& t, rt::Symbol f) { return tables::num(t.get(f)); }
// Rounds to the nearest whole number instead of cutting off, so a document number stored as
// 41.9999999 still reads as 42 and matches its key.
int64_t vr_long(DBFSERVER& t, rt::Symbol f) { return static_cast<int64_t>(std::llround(vr_num(t, f))); }
// The number part of the index keys and of the records: 42 becomes "000042". Keys are joined as
// kind, series and this text, for example "SA000042" for sale invoice 42 of series A, so the width
// has to match the one used in the tables' indexes.
std::string six(int64_t n) { return rt::padl(std::to_string(n), 6, '0'); }
std::string blanks(size_t n) { return std::string(n, ' '); }
double eps() { return tables::accounts::epsilon(); }
double vr_round(double x) { return tables::accounts::round2(x); }

// Compares the first three characters only, so a longer code that begins with SV1 is listed as
// well.
bool listed(const std::string& code) { return std::string(kListedCodes).find(code.substr(0, 3)) != std::string::npos; }

// A source table, null when it is not there.
rt::Ref<DBFSERVER> source(const rt::Symbol& cls, const core::Order& order, const Value& file = Value()) {
    // The answer is NIL or some other non-object when the table could not be had. Callers then
    // either put the class on their missing list or go on without the table.
    const Value t = trade::vat_source(cls, order, file);
    return t.is_object() ? rt::Ref<DBFSERVER>(dynamic_cast<DBFSERVER*>(t.object_value())) : nullptr;
}

// The rate of the tax type, with the table left on it (0 when missing).
double rate_of(core::TableOf<TAXTYPE>& taxes, const Value& code) {
    // An exact seek that moves the tax table, so nothing may count on the table's earlier position
    // after this call. A code that is not found gives 0 and is no error.
    return taxes.seek(code, false) ? tables::num(taxes.get(names::TAXTYPE::Fld::TXRSTRATE())) : 0;
}

// Fixes the order of the five elements in one place for all four builders: code, posting amount,
// tax, taxable amount, rate. The elements carry no names, so two amounts passed in the wrong order
// would go unnoticed here.
Value tax_line(const Value& code, double posting, double tax, double taxable, double rate) {
    return Value(rt::Array{code, Value(posting), Value(tax), Value(taxable), Value(rate)});
}

// One VAT record as VATHDR:UPDATEVATHDATA takes it.
struct Record {
    // The type is SI, SR, PI or PR for a document's own record and SC or PC for the rows per rate.
    // The series holds "r", the kind letter and the series letter, as in "rSA", and the number has
    // six digits.
    std::string type, series, number;
    Value date;
    std::string account, name, station;
    double amount = 0;
    // "C" for cash and "R" for credit. Sale documents get it by comparing the net amount with the
    // cash received, purchase invoices from their payment mode, and the returns of
    // UPDVATDATAFROMPRWR are "R" throughout.
    std::string cash_credit;
    Value ref_no, ref_date, inv_no, inv_date;
    // The part text is free text of 80 columns for sales and purchase invoices. In an SC or PC row
    // the same field carries the group's tax as formatted text, and for purchase and wholesale
    // returns it stays empty in the document's own record.
    std::string tin, part;
    rt::Array lines;
};

// A group of a return's lines at one VAT rate.
struct RateGroup {
    // Reference number, reference date and rate together are the key of a group; value, tax and
    // taxable are its running sums.
    Value ref_no, ref_date;
    double value = 0, tax = 0, taxable = 0, rate = 0;
};

// Adds one line to the group with the same reference and rate, or opens a new group at the end, so
// groups keep the order in which their rates first appear. Lines of 104 and 52 at 4% with tax of 4
// and 2 become one group of 156 with tax 6, while a 12% line opens a second.
void add_to_group(std::vector<RateGroup>& groups, const Value& ref_no, const Value& ref_date, double rate, double value,
                  double tax, double taxable) {
    // The rate is compared exactly, which works because both sides come from the same tax type
    // rate and are never calculated.
    for (RateGroup& g : groups)
        if (rt::string_or_empty(g.ref_no) == rt::string_or_empty(ref_no) && vr_day(g.ref_date) == vr_day(ref_date) &&
            g.rate == rate) {
            // Sums are rounded after every addition, so small binary remainders do not pile up
            // over a long return.
            g.value = vr_round(g.value + value), g.tax = vr_round(g.tax + tax),
            g.taxable = vr_round(g.taxable + taxable);
            return;
        }
    groups.push_back({ref_no, ref_date, vr_round(value), vr_round(tax), vr_round(taxable), rate});
}

// The work file and the progress window of one builder run.
class Writer {
public:
    // Made inside run_frame, after the check for missing tables, so neither the work file nor the
    // window is opened for a run that cannot start. The window is opened even if the work file was
    // refused; the destructor takes it away again.
    Writer() {
        work_ = OPENVATHDRFILE(names::VATHDR::Tag::VATHDV(), Value(true));
        if (progress_window) progress_ = progress_window();
    }
    // Runs on every way out of run_frame, so the work file is closed and the window removed after
    // a refused start as well as after a full run.
    ~Writer() {
        if (work_.is_object()) rt::send(work_, dbf::msg::CLOSE());
        if (progress_.is_object()) rt::send(progress_, gui::msg::DESTROY());
    }
    // The destructor closes the file, so a copy would close it a second time under the other's
    // hands.
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // True only when the work file was opened and its table is in use. run_frame tests this before
    // the first document, and write relies on it.
    bool ready() { return work_.is_object() && tables::table_of(work_) && tables::table_of(work_)->used(); }

    // Passes the record by position, so the order here has to follow UPDATEVATHDATA. Call it only
    // after ready() has answered true, because the work file object is used without another test.
    void write(const Record& r) {
        auto* hdr = dynamic_cast<VATHDR*>(work_.object_value());
        hdr->UPDATEVATHDATA({Value(r.type), Value(r.series), Value(r.number), r.date, Value(r.account), Value(r.name),
                             Value(r.station), Value(r.amount), Value(r.cash_credit), r.ref_no, r.ref_date, r.inv_no,
                             r.inv_date, Value(r.tin), Value(""), Value(r.part), Value(r.lines), progress_});
    }
    // The "SC" / "PC" rows of a return after its own record.
    void write_groups(const Record& own, const std::vector<RateGroup>& groups, const char* type, const char* picture) {
        // Each row starts as a copy of the return's own record and so keeps its series, number,
        // date, party and cash or credit mark. The amount becomes the group's value and the
        // invoice number and date become the group's reference. A group of 104 with tax 4 gives an
        // amount of 104 and a part text holding the tax of 4.
        for (const RateGroup& g : groups) {
            Record r = own;
            r.type = type;
            r.amount = g.value;
            r.inv_no = g.ref_no, r.inv_date = g.ref_date;
            r.part = TRANS(Value(g.tax), Value(picture));
            // Cleared because the copied lines belong to the whole return; left in, they would be
            // handed over again with every group.
            r.lines = rt::Array();
            write(r);
        }
    }

private:
    Value work_, progress_;
};

// The frame the builders share: for each series letter of the list the
// document headers of the period walked by date; `build` writes the
// records of the current header and answers its number, or "" when the
// header is left out.
bool run_frame(rt::Args a, const std::vector<rt::Symbol>& missing, char letter, DBFSERVER* headers, DBFSERVER* stock,
               const rt::Symbol& date_field, const std::function<std::string(const std::string&, Writer&)>& build) {
    // a[6] switches the builder on. The builders test it themselves too, before opening any table,
    // so a switched-off run costs nothing.
    if (!rt::is_true(a[6])) return false;
    // Has to come before any use of headers, stock or the builder's tax system, since these are
    // null when a needed table is missing. Only the first missing table is named in the message.
    if (!missing.empty()) {
        core::ui().error_box(GOMAINWINDOW, trade::vat_source_message(missing.front()));
        return false;
    }
    Writer w;
    if (!w.ready()) {
        core::ui().error_box(GOMAINWINDOW, "Report file is being generated at other node, can't continue");
        return false;
    }
    // A list that is not an array counts as empty: no document is built and the run still answers
    // TRUE.
    const rt::Array list = a[2].is_array() ? a[2].array_value() : rt::Array();
    // Held in optionals because the stock pointer may be null. Both last until the function
    // returns, so they cover the whole walk and end before the Writer, which was made first,
    // closes the work file.
    std::optional<tables::accounts::Quiet> quiet_headers, quiet_stock;
    quiet_headers.emplace(*headers);
    if (stock) quiet_stock.emplace(*stock);
    std::set<std::string> done;
    for (const Value& code : list) {
        const std::string c = rt::string_or_empty(code);
        // The series letter is the third character of a code, as the A in "rSA", so a shorter code
        // names no series.
        if (c.size() < 3) continue;
        // Two codes of one series letter (the sales-return defaults) read
        // the same documents: they are built once.
        const std::string series = c.substr(2, 1);
        if (!done.insert(series).second) continue;
        // A soft seek lands on the first header dated on or after the start, and the walk stops at
        // the first one dated past the end. This needs the headers in date order, which each
        // builder sees to when opening them. The whole period is read again for every letter, and
        // `build` passes over headers of other series.
        for (headers->seek(Value(rt::dtos(vr_day(a[0]))), true);
             !headers->eof() && vr_day(headers->get(date_field)) <= vr_day(a[1]); headers->skip(1)) {
            // `build` may move the stock, tax and party tables but must leave the headers where
            // they are, because skip(1) goes on from the current one. An empty answer means
            // nothing was written, so no status is shown.
            const std::string no = build(series, w);
            if (!no.empty()) tables::send_status(std::string("Updating r") + letter + "-" + series + no);
        }
    }
    tables::send_status("");
    return true;
}

// The tables every sale builder reads.
struct SaleTables {
    // Patients and batches may be null: without patients a registered buyer has an empty name, and
    // without batches the tax system is given NIL. The other three are required.
    rt::Ref<DBFSERVER> headers, patients, stock, taxes, batches;
    std::vector<rt::Symbol> missing;

    SaleTables(const rt::Symbol& header_cls, const core::Order& header_order) {
        headers = source(header_cls, header_order);
        patients = source(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_CD());
        stock = source(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
        taxes = source(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
        batches = source(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
        // Order matters for the user, since run_frame reports only the first entry: headers, then
        // stock, then tax types.
        if (!headers) missing.push_back(header_cls);
        if (!stock) missing.push_back(names::tables_second_edition_stock::cls::C_STOCK());
        if (!taxes) missing.push_back(names::tables_common::cls::TAXTYPE());
    }
    // Closes whatever was opened, also when another table was missing and the run never started.
    // The copy operations are deleted so that no table is closed through two owners.
    ~SaleTables() {
        for (auto* t : {&headers, &patients, &stock, &taxes, &batches})
            if (*t) (*t)->CLOSE();
    }
    SaleTables(const SaleTables&) = delete;
    SaleTables& operator=(const SaleTables&) = delete;
    Value batch_value() const { return batches ? Value(batches) : Value(); }
};

// The party of a sale document (a registered patient or a walk-in).
struct Party {
    // The text is the name and the "account, station" part, each padded to 40 columns. For a
    // registered patient the account is the patient's key or the cash account, depending on how
    // the document was paid.
    std::string account, name, station, text, tin;
};

// Works out name, account, tax number and text for both sale headers. The posting account is read
// only for invoices; returns pass false and fall back to the cash account for walk-ins.
Party sale_party(SaleTables& t, core::TableOf<C_SIHDR, C_SRHDR>& h, bool invoice) {
    Party p;
    const std::string patient = tables::field_text(h, names::C_SIHDR::Fld::PATIENT());
    // Two leading bytes of 255 mark the field as the key of a registered patient; anything else is
    // the typed name of a walk-in. The casts are needed because a plain char may be signed and
    // would then never equal 255.
    const bool registered = patient.size() >= 2 && static_cast<unsigned char>(patient[0]) == 255 &&
                            static_cast<unsigned char>(patient[1]) == 255;
    const std::string cash = tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH());
    if (registered) {
        // The account takes the five-character key padded to seven, while the patient table is
        // searched with the five characters alone.
        const std::string key = rt::padr(patient.substr(0, 5), 7);
        DBFSERVER* m = t.patients.get();
        const bool found = m && m->seek(Value(key.substr(0, 5)), false);
        p.name = found ? tables::field_text(*m, names::C_PATMST::Fld::PTNAME()) : std::string();
        Value station;
        const std::string acname =
            found ? ACCOUNTNAME(m->get(names::C_PATMST::Fld::ACISNO()), &station) : std::string();
        p.station = rt::string_or_empty(station);
        p.text = rt::padr(p.name, 40) + rt::padr(rt::alltrim(acname) + "," + p.station, 40);
        p.tin = found ? tables::field_text(*m, names::C_PATMST::Fld::REGNO()) : std::string();
        // A document not fully paid in cash is booked on the patient, otherwise on cash. With a
        // net amount of 500 and 300 received the account is the key; with 500 received it is the
        // cash account. The epsilon keeps a tiny rounding difference from counting as credit.
        p.account =
            std::fabs(vr_num(h, names::C_SIHDR::Fld::CASHRECD()) - vr_num(h, names::C_SIHDR::Fld::NETAMT())) >= eps()
                ? key
                : cash;
    } else {
        p.name = patient;
        p.text = rt::padr(p.name, 40) + blanks(40);
        // A walk-in has no tax number, which is given as 20 blanks and not as an empty text.
        p.tin = blanks(20);
        const std::string own = invoice ? tables::field_text(h, names::C_SIHDR::Fld::POSTAC()) : std::string();
        p.account = rt::alltrim(own).empty() ? cash : own;
    }
    // An invoice with a posting account shows that account's name and station in place of the
    // patient's. This comes after both branches because it applies to registered patients too;
    // their account set above is left unchanged.
    if (invoice && !rt::alltrim(tables::field_text(h, names::C_SIHDR::Fld::POSTAC())).empty()) {
        Value station;
        const std::string acname = ACCOUNTNAME(h.get(names::C_SIHDR::Fld::POSTAC()), &station);
        p.station = rt::string_or_empty(station);
        p.text = rt::padr(p.name, 40) + rt::padr(rt::alltrim(acname) + ", " + p.station, 40);
    }
    return p;
}

// Feeds the stock lines of kind + series + number into the tax system, each
// with tax in its rate or on top as its tax type says; `each` sees every
// line's code and amounts.
void feed_sales(SaleTables& t, TAXSYSTEM& ts, const std::string& kind, const std::string& series, int64_t n,
                const std::function<void(const Value&, const SaleLineValues&)>& each = {}) {
    core::TableOf<C_STOCK>& s = *t.stock;
    core::TableOf<TAXTYPE>& taxes = *t.taxes;
    // The soft seek may land on another document's line when this one has none, so kind, series
    // and number are all tested again for each line. The caller calls INITWITHZERO beforehand and
    // SCALCAMT afterwards, before it reads the items.
    for (s.seek(Value(kind + series + six(n)), true);
         !s.eof() && tables::field_text(s, names::C_STOCK::Fld::STSR()) == kind &&
         tables::field_text(s, names::C_STOCK::Fld::STSEQSR()) == series &&
         vr_long(s, names::C_STOCK::Fld::STSEQNO()) == n;
         s.skip(1)) {
        const Value code = s.get(names::C_STOCK::Fld::TXCD());
        taxes.seek(code, false);
        // The tax type has to be sought first, since this flag is read from the row the tax table
        // stands on. It chooses how the line is valued and whether the LT field is passed along or
        // NIL.
        const bool included = rt::is_true(taxes.get(names::TAXTYPE::Fld::TXVATINCL()));
        SaleLineValues v;
        ts.sale_line(
            {Value(t.taxes), t.batch_value(), code, Value(1), s.get(names::C_STOCK::Fld::TOTQTY1()),
             s.get(names::C_STOCK::Fld::TOTQTY2()), s.get(names::C_STOCK::Fld::CONVFACTOR()),
             s.get(names::C_STOCK::Fld::NETRT()), s.get(names::C_STOCK::Fld::PDCD()),
             s.get(names::C_STOCK::Fld::BHNO()), Value(), included ? s.get(names::C_STOCK::Fld::LT()) : Value(),
             Value(), s.get(names::C_STOCK::Fld::NETDISCRT())},
            included, &v);
        if (each) each(code, v);
    }
}

// The kind is "S" for the sale side and "P" for the purchase side. The table is dereferenced by
// the callers, so they call this only when no needed table is missing.
rt::Ref<TAXSYSTEM> tax_system(DBFSERVER& taxes, const char* kind) {
    return rt::ref_cast<TAXSYSTEM>(rt::create(names::trade::cls::TAXSYSTEM(), {Value(&taxes), Value(kind)}));
}

// The tables of the purchase-side builders.
struct PurchaseTables {
    rt::Ref<DBFSERVER> headers, parties, stock, notes, taxes, batches;
    std::vector<rt::Symbol> missing;

    ~PurchaseTables() {
        for (auto* t : {&headers, &parties, &stock, &notes, &taxes, &batches})
            if (*t) (*t)->CLOSE();
    }
    // Records a required table that could not be opened. Tables not passed through here, such as
    // parties and batches, are optional, and the builders test them before use.
    void need(const rt::Ref<DBFSERVER>& t, const rt::Symbol& cls) {
        if (!t) missing.push_back(cls);
    }
    Value batch_value() const { return batches ? Value(batches) : Value(); }
};

// The tax number of a party as it stood on the document's date: blanks
// when it was registered after it.
std::string tin_on(const Value& tin, const Value& registered, const Value& date) {
    // A number registered on 1 July is blank on a document of 30 June and kept on one of 1 July.
    // Without a registration date the number is kept for every document.
    const std::string t = rt::string_or_empty(tin);
    if (!rt::alltrim(t).empty() && vr_day(registered) != 0 && vr_day(registered) > vr_day(date)) return blanks(20);
    return t;
}

// A ledger line of a posted voucher as the tax lines claim it.
struct LedgerLine {
    // `amount` is what the voucher holds and `claimed` what tax lines have taken from it so far.
    // `codes` lists the takers, each followed by a slash, and `tax_account` tells whether any of
    // them took tax.
    std::string account;
    double amount = 0, claimed = 0;
    bool tax_account = false;
    std::string codes;
};

}  // namespace vatrecords_cpp

using namespace vatrecords_cpp;

// ---- Sale invoices ---------------------------------------------------------------------------

bool UPDVATDATAFROMSI(rt::Args a) {
    // Tested before the tables are opened; run_frame would refuse the run as well, but only after
    // that work.
    if (!rt::is_true(a[6])) return false;
    SaleTables t(names::tables_second_edition_sales::cls::C_SIHDR(), names::C_SIHDR::Tag::SH_DT());
    rt::Ref<TAXSYSTEM> ts, rts;
    // Two systems made from the same tax table and kind, one for the invoice and one for the goods
    // returned with it. Below, item k of one is set against item k of the other. They stay null
    // when a table is missing, and run_frame then returns before calling the lambda.
    if (t.missing.empty()) ts = tax_system(*t.taxes, "S"), rts = tax_system(*t.taxes, "S");
    const std::string secret = tables::sys_text(names::SYSCONSTCLASS::Msg::SECRETESR());
    const bool done = run_frame(
        a, t.missing, 'S', t.headers.get(), t.stock.get(), names::C_SIHDR::Fld::SHDATE(),
        [&](const std::string& letter, Writer& w) {
            DBFSERVER& h = *t.headers;
            const std::string sr = tables::field_text(h, names::C_SIHDR::Fld::SHSSR());
            // Besides other series, any series letter found in this setting is left out, and no
            // record is written for its invoices.
            if (sr != letter || secret.find(sr) != std::string::npos) return std::string();
            const int64_t n = vr_long(h, names::C_SIHDR::Fld::SHINVNO());
            const std::string N = six(n);
            const Party p = sale_party(t, h, true);
            // Both systems serve every invoice of the run, so they are cleared here; otherwise
            // amounts of the invoice before would be carried into this one.
            ts->INITWITHZERO();
            rts->INITWITHZERO();
            feed_sales(t, *ts, "S", sr, n);
            bool returned = false;
            const std::string rsr = tables::field_text(h, names::C_SIHDR::Fld::SRSR());
            // The invoice names its return by kind, series and number, and "R" and "r" are the two
            // kinds accepted. `returned` is set only when a stock line is really found, so a
            // reference without lines leaves the invoice's amounts as they are.
            if (rsr == "R" || rsr == "r")
                feed_sales(t, *rts, rsr, tables::field_text(h, names::C_SIHDR::Fld::SRSSR()),
                           vr_long(h, names::C_SIHDR::Fld::SRNO()),
                           [&](const Value&, const SaleLineValues&) { returned = true; });
            ts->SCALCAMT({});
            rts->SCALCAMT({});
            Record r;
            for (long k = 1; k <= ts->ITEMCOUNT(); ++k) {
                ts->SET_CURITEMNO(Value(k));
                rts->SET_CURITEMNO(Value(k));
                const TAXSYSITEM& it = *ts->item(k);
                // A tax type with 104 posted, 4 of tax and 100 taxable, less a return of 20.80,
                // 0.80 and 20, is recorded as 83.20, 3.20 and 80. A type whose three amounts all
                // end at 0 gets no line.
                double posting = it.SIPOSTAMT(), tax = it.TAXVAL, taxable = it.SITAXABLEAMT();
                if (returned && rts->item(k)) {
                    const TAXSYSITEM& back = *rts->item(k);
                    posting = vr_round(posting - back.SIPOSTAMT());
                    tax = vr_round(tax - back.TAXVAL);
                    taxable = vr_round(taxable - back.SITAXABLEAMT());
                }
                if (posting != 0 || tax != 0 || taxable != 0)
                    r.lines.add(tax_line(it.TXCD, posting, tax, taxable, rate_of(*t.taxes, it.TXCD)));
            }
            const Value date = h.get(names::C_SIHDR::Fld::SHDATE());
            r.type = "SI", r.series = "rS" + sr, r.number = N, r.date = date;
            r.account = p.account, r.name = p.name, r.station = p.station;
            // The header's net amount is taken as it stands; goods returned with the invoice
            // reduce only the tax lines in this function.
            r.amount = vr_num(h, names::C_SIHDR::Fld::NETAMT());
            // Only an exact match of net amount and cash received counts as cash, so a partly paid
            // invoice is "R".
            r.cash_credit =
                vr_num(h, names::C_SIHDR::Fld::NETAMT()) == vr_num(h, names::C_SIHDR::Fld::CASHRECD()) ? "C" : "R";
            r.ref_no = Value(sr + N), r.ref_date = date;
            r.inv_no = Value("rS" + sr + N), r.inv_date = date;
            // Taken from the invoice header and not from the party, so the number on the document
            // itself is used even where the patient record has another.
            r.tin = tables::field_text(h, names::C_SIHDR::Fld::REGNO());
            r.part = p.text;
            w.write(r);
            return N;
        });
    // Released here because the tables are closed by the destructor of t when the function ends,
    // and the tax systems were made on its tax table.
    if (ts) ts->release();
    if (rts) rts->release();
    return done;
}

// ---- Sale returns ----------------------------------------------------------------------------

bool UPDVATDATAFROMSR(rt::Args a) {
    if (!rt::is_true(a[6])) return false;
    SaleTables t(names::tables_second_edition_sales::cls::C_SRHDR(), names::C_SRHDR::Tag::SR_DT());
    rt::Ref<TAXSYSTEM> ts;
    if (t.missing.empty()) ts = tax_system(*t.taxes, "S");
    const bool done = run_frame(
        a, t.missing, 'R', t.headers.get(), t.stock.get(), names::C_SRHDR::Fld::SRDATE(),
        [&](const std::string& letter, Writer& w) {
            DBFSERVER& h = *t.headers;
            const std::string sr = tables::field_text(h, names::C_SRHDR::Fld::SRSSR()),
                              flag = tables::field_text(h, names::C_SRHDR::Fld::POSTFLAG());
            // Only returns of kind "R" with a posting flag of "C" or "A" are recorded; any other
            // flag leaves the return out.
            if (tables::field_text(h, names::C_SRHDR::Fld::SRSERIES()) != "R" || (flag != "C" && flag != "A") ||
                sr != letter)
                return std::string();
            const int64_t n = vr_long(h, names::C_SRHDR::Fld::SRNO());
            const std::string N = six(n);
            const Party p = sale_party(t, h, false);
            const Value ref_no = h.get(names::C_SRHDR::Fld::REFNO()), ref_date = h.get(names::C_SRHDR::Fld::REFDATE());
            ts->INITWITHZERO();
            std::vector<RateGroup> groups;
            // Tax types are summed in the tax system, while lines with listed codes are also
            // gathered by rate. The reference belongs to the whole return, so within one return
            // the groups differ by rate alone: SV1 and SM1 lines at the same rate share one row.
            feed_sales(t, *ts, "R", sr, n, [&](const Value& code, const SaleLineValues& v) {
                const double rate = CGETTXRATE(code);
                if (listed(rt::string_or_empty(code)))
                    add_to_group(groups, ref_no, ref_date, rate, v.value, v.tax, v.taxable);
            });
            ts->SCALCAMT({});
            Record r;
            for (long k = 1; k <= ts->ITEMCOUNT(); ++k) {
                ts->SET_CURITEMNO(Value(k));
                const TAXSYSITEM& it = *ts->item(k);
                const double posting = it.SIPOSTAMT(), tax = it.TAXVAL, taxable = it.SITAXABLEAMT();
                if (posting != 0 || tax != 0 || taxable != 0)
                    r.lines.add(tax_line(it.TXCD, posting, tax, taxable, CGETTXRATE(it.TXCD)));
            }
            const Value date = h.get(names::C_SRHDR::Fld::SRDATE());
            r.type = "SR", r.series = "rR" + sr, r.number = N, r.date = date;
            r.account = p.account, r.name = p.name, r.station = p.station;
            r.amount = vr_num(h, names::C_SRHDR::Fld::NETAMT());
            r.cash_credit =
                vr_num(h, names::C_SRHDR::Fld::NETAMT()) == vr_num(h, names::C_SRHDR::Fld::CASHRECD()) ? "C" : "R";
            r.ref_no = ref_no, r.ref_date = ref_date;
            r.inv_no = Value("rR" + sr + N), r.inv_date = date;
            // A return takes the tax number from the patient record, or blanks for a walk-in,
            // unlike an invoice, which has its own.
            r.tin = p.tin;
            r.part = p.text;
            // The document's own record goes first and the rows per rate follow, copied from it,
            // so r has to be complete before either call.
            w.write(r);
            w.write_groups(r, groups, "SC", "99999999.99");
            return N;
        });
    if (ts) ts->release();
    return done;
}

// ---- Purchase invoices -----------------------------------------------------------------------

bool UPDVATDATAFROMPI(rt::Args a) {
    if (!rt::is_true(a[6])) return false;
    // Suppliers, note lines and batches are optional. Without suppliers the record has only the
    // supplier code as its account, and without note lines no returns are taken off the purchase.
    PurchaseTables t;
    t.headers = source(names::tables_second_edition_sales::cls::C_PIHDR(), names::C_PIHDR::Tag::PH_DT());
    t.parties = source(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
    t.stock = source(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
    t.notes = source(names::tables_second_edition_sales::cls::C_CNDTL(), names::C_CNDTL::Tag::CD_SINO());
    t.taxes = source(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    t.batches = source(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    t.need(t.headers, names::tables_second_edition_sales::cls::C_PIHDR());
    t.need(t.stock, names::tables_second_edition_stock::cls::C_STOCK());
    t.need(t.taxes, names::tables_common::cls::TAXTYPE());
    // Without the ledger every tax would read as not posted.
    if (rt::Ref<DBFSERVER> ledger = source(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR()))
        ledger->CLOSE();
    else
        t.missing.push_back(names::tables_accounts::cls::GRLEDGER());
    rt::Ref<TAXSYSTEM> ts;
    if (t.missing.empty()) ts = tax_system(*t.taxes, "P");
    const std::string secret = tables::sys_text(names::SYSCONSTCLASS::Msg::SECRETEPURSR());
    const bool done = run_frame(
        a, t.missing, 'P', t.headers.get(), t.stock.get(), names::C_PIHDR::Fld::PHDATE(),
        [&](const std::string& letter, Writer& w) {
            DBFSERVER& h = *t.headers;
            const std::string sr = tables::field_text(h, names::C_PIHDR::Fld::PHSSR());
            // An invoice with a net amount of 0 leaves no record, and neither does a series named
            // in the setting.
            if (vr_num(h, names::C_PIHDR::Fld::NETAMT()) == 0 || secret.find(sr) != std::string::npos || sr != letter)
                return std::string();
            const int64_t n = vr_long(h, names::C_PIHDR::Fld::PHSEQNO());
            const std::string N = six(n);
            const Value date = h.get(names::C_PIHDR::Fld::PHDATE()), code = h.get(names::C_PIHDR::Fld::SUPCD());
            Record r;
            const bool found = t.parties && t.parties->seek(code, false);
            if (found) {
                DBFSERVER& s = *t.parties;
                r.tin = tin_on(s.get(names::SUPPLIER::Fld::SUSTNO()), s.get(names::SUPPLIER::Fld::SUSTDT()), date);
                // The supplier's ledger account is preferred; the supplier code stands in when
                // that field is blank or the supplier is not found.
                r.account = rt::alltrim(tables::field_text(s, names::SUPPLIER::Fld::SUACISNO())).empty()
                                ? rt::string_or_empty(code)
                                : tables::field_text(s, names::SUPPLIER::Fld::SUACISNO());
                r.name = tables::field_text(s, names::SUPPLIER::Fld::SUNAME()),
                r.station = tables::field_text(s, names::SUPPLIER::Fld::SUSTATION());
            } else {
                r.account = rt::string_or_empty(code);
            }
            const Value bill_date = h.get(names::C_PIHDR::Fld::BILLDT());
            std::string bill = "Bill No. " + rt::alltrim(tables::field_text(h, names::C_PIHDR::Fld::BILLNO()));
            // The date is added only when there is one, so an undated bill reads "Bill No. 123"
            // and nothing more. The text is padded to 80 columns.
            if (vr_day(bill_date) != 0) bill += " Dated " + DTOC2(bill_date);
            r.part = rt::padr(bill, 80);

            ts->INITWITHZERO();
            // One tax system serves all invoices while each header says for itself whether its
            // rates include tax, so this is set anew for every invoice and before its lines are
            // fed.
            ts->RATESINCLTAX = rt::is_true(h.get(names::C_PIHDR::Fld::PURRTINCTX()));
            DBFSERVER& s = *t.stock;
            for (s.seek(Value("P" + sr + N), true);
                 !s.eof() && tables::field_text(s, names::C_STOCK::Fld::STSR()) == "P" &&
                 tables::field_text(s, names::C_STOCK::Fld::STSEQSR()) == sr &&
                 vr_long(s, names::C_STOCK::Fld::STSEQNO()) == n;
                 s.skip(1))
                ts->purchase_line({Value(t.taxes), t.batch_value(), Value(1),
                                   rt::send(s, names::C_STOCK::Msg::PCALCARR(), {Value(1)})});
            if (DBFSERVER* notes = t.notes.get()) {
                // One running total for all return lines of this invoice, unlike
                // UPDVATDATAFROMPRWR, which starts a new one for each line. The note lines are
                // found by the purchase invoice they refer to, not by their own number.
                ReturnRunning running;
                for (notes->seek(Value("P" + sr + N), false);
                     !notes->eof() && tables::field_text(*notes, names::C_CNDTL::Fld::CDINVSTSR()) == "P" &&
                     tables::field_text(*notes, names::C_CNDTL::Fld::CDINVSSR()) == sr &&
                     vr_long(*notes, names::C_CNDTL::Fld::CDINVNO()) == n;
                     notes->skip(1)) {
                    // Moves the stock table to the line the note belongs to, because PRCALCARR is
                    // asked of the stock table's current row. This has to wait until the walk over
                    // the purchase lines above is finished, as it would lose its place.
                    s.seek(Value(tables::field_text(*notes, names::C_CNDTL::Fld::CNSERIES()) +
                                 tables::field_text(*notes, names::C_CNDTL::Fld::CDSSR()) +
                                 six(vr_long(*notes, names::C_CNDTL::Fld::CDSEQNO())) +
                                 tables::field_text(*notes, names::C_CNDTL::Fld::CDISEQNO())),
                           false);
                    ts->return_line({Value(t.taxes), t.batch_value(), Value(), Value(1),
                                     rt::send(s, names::C_STOCK::Msg::PRCALCARR(), {Value(notes)})},
                                    running);
                }
            }
            // Called after purchases and returns have both been fed, so the items read below are
            // net of the returns.
            ts->PCALCAMT({});

            // The voucher the invoice was posted with: each tax line takes no
            // more from a purchase or tax account than its ledger line holds.
            std::vector<LedgerLine> ledger;
            // The voucher is looked up under the same "rP" series and six-digit number that the
            // record gets. Each entry gives an account and its amount, and claims start at 0.
            for (const Value& v : GETGLDETAIL(Value("rP" + sr), Value(N), Value(0), Value(false), Value(""))) {
                const rt::Array e = v.array_value();
                ledger.push_back({rt::rtrim(rt::string_or_empty(e.get(1))), tables::num(e.get(2)), 0, false, ""});
            }
            // Cuts `amount` down to what is left on the first ledger line of that account. From a
            // line of 100, a claim of 60 takes 60 and a following claim of 50 gets 40. Trailing
            // blanks are removed on both sides so that padded account codes match. FALSE means the
            // voucher has no such account, and the amount is then unchanged.
            auto take = [&](const Value& account, double& amount, const std::string& tax_code, bool tax) {
                const std::string ac = rt::rtrim(rt::string_or_empty(account));
                for (LedgerLine& l : ledger) {
                    if (l.account != ac) continue;
                    amount = vr_round(std::min(amount, l.amount - l.claimed));
                    l.claimed = vr_round(l.claimed + amount);
                    l.codes += tax_code + "/";
                    if (tax) l.tax_account = true;
                    return true;
                }
                return false;
            };
            struct Line {
                Value code;
                double posting, tax, taxable, rate;
            };
            std::vector<Line> lines;
            for (long k = 1; k <= ts->ITEMCOUNT(); ++k) {
                ts->SET_CURITEMNO(Value(k));
                const TAXSYSITEM& it = *ts->item(k);
                const std::string c = rt::string_or_empty(it.TXCD);
                double posting = it.PIPOSTAMT(), tax = it.TAXVAL;
                const double rate = rate_of(*t.taxes, it.TXCD), taxable = ts->PICDTAXABLEAMT();
                // The answer is ignored on purpose of the rule here: a posting amount whose
                // account is not in the voucher stays as calculated, whereas a tax without its
                // account becomes 0 on the next line. The posting amount claims first, which
                // matters when both name the same account.
                if (posting != 0) take(it.PURCHAC, posting, c, false);
                if (tax != 0 && !take(it.TAXAC, tax, c, true)) tax = 0;
                if (posting != 0 || tax != 0 || taxable != 0) lines.push_back({it.TXCD, posting, tax, taxable, rate});
            }
            // What the voucher carries beyond the tax lines goes back to the
            // first tax line that took from the same ledger line.
            for (const LedgerLine& l : ledger) {
                // Ledger lines fully used, and those no tax line drew on, such as an account that
                // is neither purchase nor tax, have nothing to hand back.
                if (!(l.claimed < l.amount) || l.codes.empty()) continue;
                // If a tax account holds 12.50 and its lines took 5 and 7.45, the remaining 0.05
                // goes to the first, making it 5.05. Only one line receives it, so the rest is not
                // counted twice. Lines dropped above for having no amounts are not in the list and
                // cannot receive it.
                for (Line& x : lines) {
                    if (l.codes.find(rt::string_or_empty(x.code)) == std::string::npos) continue;
                    const double rest = l.claimed > 0 ? vr_round(l.amount - l.claimed) : vr_round(l.amount + l.claimed);
                    (l.tax_account ? x.tax : x.posting) = vr_round((l.tax_account ? x.tax : x.posting) + rest);
                    break;
                }
            }
            // Added only now, since the pass over the ledger may still have changed the posting
            // and tax amounts.
            for (const Line& x : lines) r.lines.add(tax_line(x.code, x.posting, x.tax, x.taxable, x.rate));
            r.type = "PI", r.series = "rP" + sr, r.number = N, r.date = date;
            r.amount = vr_num(h, names::C_PIHDR::Fld::NETAMT());
            r.cash_credit = rt::alltrim(tables::field_text(h, names::C_PIHDR::Fld::PYMTMODE())) == "C" ? "C" : "R";
            // Both the reference and the invoice number are the supplier's bill, not the number
            // the purchase was entered under, which is kept in r.number.
            r.ref_no = h.get(names::C_PIHDR::Fld::BILLNO()), r.ref_date = bill_date;
            r.inv_no = h.get(names::C_PIHDR::Fld::BILLNO()), r.inv_date = bill_date;
            w.write(r);
            return N;
        });
    if (ts) ts->release();
    return done;
}

// ---- Purchase returns (and wholesale sale returns) -------------------------------------------

bool UPDVATDATAFROMPRWR(rt::Args a) {
    if (!rt::is_true(a[6])) return false;
    // One builder serves two documents: a[5] TRUE reads purchase returns of kind "T" from C_CNHDR
    // with suppliers, otherwise wholesale sale returns of kind "o" from C_RETHDR with customers.
    // The stock and note tables are shared and told apart by the kind letter in their keys.
    const bool purchase = rt::is_true(a[5]);
    const std::string kind = purchase ? "T" : "o";
    PurchaseTables t;
    t.headers = purchase ? source(names::tables_second_edition_sales::cls::C_CNHDR(), names::C_CNHDR::Tag::CN_DT())
                         : source(names::tables_second_edition_sales::cls::C_RETHDR(), names::C_RETHDR::Tag::RET_DT());
    t.parties =
        purchase ? source(names::tables_qx_masters::cls::C_SUPMST(), names::C_SUPMST::Tag::SU_CD(), Value("Supplier"))
                 : source(names::tables_qx_masters::cls::C_CUMST(), names::C_CUMST::Tag::CU_CD(), Value("Customer"));
    t.stock = source(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
    t.notes = source(names::tables_second_edition_sales::cls::C_CNDTL(), names::C_CNDTL::Tag::CD_NO());
    t.taxes = source(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    t.batches = source(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    t.need(t.headers, purchase ? names::tables_second_edition_sales::cls::C_CNHDR()
                               : names::tables_second_edition_sales::cls::C_RETHDR());
    t.need(t.stock, names::tables_second_edition_stock::cls::C_STOCK());
    // Required here, though optional for purchase invoices, because every line's accounts are read
    // from its note line.
    t.need(t.notes, names::tables_second_edition_sales::cls::C_CNDTL());
    t.need(t.taxes, names::tables_common::cls::TAXTYPE());
    rt::Ref<TAXSYSTEM> ts;
    if (t.missing.empty()) ts = tax_system(*t.taxes, purchase ? "P" : "S");
    const double epsilon = eps();
    const bool done = run_frame(
        a, t.missing, purchase ? 'T' : 'o', t.headers.get(), t.stock.get(),
        purchase ? names::C_CNHDR::Fld::CNDATE() : names::C_RETHDR::Fld::SRETDATE(),
        [&](const std::string& letter, Writer& w) {
            core::TableOf<RETURNHDRSERVER>& h = *t.headers;
            const std::string sr = rt::string_or_empty(
                rt::access(h, purchase ? names::C_CNHDR::Msg::RETSSR() : names::C_RETHDR::Msg::RETSSR()));
            // The header must be of the wanted kind, carry a true posting mark and belong to the
            // series being walked.
            if (rt::string_or_empty(rt::access(
                    h, purchase ? names::C_CNHDR::Msg::RETSERIES() : names::C_RETHDR::Msg::RETSERIES())) != kind ||
                !rt::is_true(h.get(names::RETURNHDRSERVER::Fld::POSTAC())) || sr != letter)
                return std::string();
            const int64_t n = static_cast<int64_t>(std::llround(tables::num(
                rt::access(h, purchase ? names::C_CNHDR::Msg::RETSEQNO() : names::C_RETHDR::Msg::RETSEQNO()))));
            const std::string N = six(n);
            const Value date =
                            rt::access(h, purchase ? names::C_CNHDR::Msg::RETDATE() : names::C_RETHDR::Msg::RETDATE()),
                        code = rt::access(h, names::C_FDDTL::Msg::PARTYCD());
            Record r;
            if (t.parties && t.parties->seek(code, false)) {
                core::TableOf<PARTYMAST>& p = *t.parties;
                r.name =
                    tables::field_text(p, purchase ? names::C_SUPMST::Fld::SUNAME() : names::C_CUMST::Fld::CUNAME()),
                r.station = tables::field_text(p, names::PARTYMAST::Fld::STATION());
                r.account = rt::alltrim(tables::field_text(p, names::PARTYMAST::Fld::ACISNO())).empty()
                                ? rt::string_or_empty(code)
                                : tables::field_text(p, names::PARTYMAST::Fld::ACISNO());
                r.tin = tin_on(p.get(names::PARTYMAST::Fld::STNO()), p.get(names::PARTYMAST::Fld::STDT()), date);
            } else {
                r.account = rt::string_or_empty(code);
            }
            const Value ref_no = h.get(names::RETURNHDRSERVER::Fld::REFNO()),
                        ref_date = h.get(names::RETURNHDRSERVER::Fld::REFDATE());
            // Set for each return before its lines, because the same tax system is used for the
            // whole run.
            ts->RATESINCLTAX = rt::is_true(h.get(names::RETURNHDRSERVER::Fld::PURRTINCTX()));
            std::vector<RateGroup> groups;
            DBFSERVER& s = *t.stock;
            DBFSERVER& notes = *t.notes;
            for (s.seek(Value(kind + sr + N), true);
                 !s.eof() && tables::field_text(s, names::C_STOCK::Fld::STSR()) == kind &&
                 tables::field_text(s, names::C_STOCK::Fld::STSEQSR()) == sr &&
                 vr_long(s, names::C_STOCK::Fld::STSEQNO()) == n;
                 s.skip(1)) {
                // Finds the note line with the same document key and item number as the stock
                // line. Both the calculation and the account test below read from it, so it has to
                // be placed first.
                notes.seek(Value(kind + sr + N + tables::field_text(s, names::C_STOCK::Fld::STISEQNO())), false);
                // Made new for each stock line, so the three amounts read from it belong to that
                // line alone. The tax system's items are not read in this builder; it writes one
                // amount line per stock line, not one per tax type.
                ReturnRunning running;
                ts->return_line({Value(t.taxes), t.batch_value(), Value(1), Value(1),
                                 rt::send(s, names::C_STOCK::Msg::PRCALCARR(), {Value(&notes)})},
                                running);
                const double value = running.value, tax = running.tax, taxable = running.taxable;
                const std::string tax_ac = rt::alltrim(tables::field_text(notes, names::C_CNDTL::Fld::TAXAC()));
                // A line with tax is left out completely, value included, when its tax account is
                // blank or the same as its posting account, meaning the tax has no account of its
                // own. Lines with no tax beyond the epsilon skip this test.
                if (std::fabs(tax) > epsilon &&
                    (tax_ac.empty() || tax_ac == rt::alltrim(tables::field_text(notes, names::C_CNDTL::Fld::POSTAC()))))
                    continue;
                if (value == 0 && tax == 0 && taxable == 0) continue;
                const Value tx = s.get(names::C_STOCK::Fld::TXCD());
                const double rate = rate_of(*t.taxes, tx);
                r.lines.add(tax_line(tx, value, tax, taxable, rate));
                if (listed(rt::string_or_empty(tx))) add_to_group(groups, ref_no, ref_date, rate, value, tax, taxable);
            }
            // When every line was left out, no record is written and the empty answer keeps the
            // return out of the status line.
            if (r.lines.empty()) return std::string();
            r.type = purchase ? "PR" : "SR", r.series = "r" + kind + sr, r.number = N, r.date = date;
            r.amount = tables::num(h.get(names::RETURNHDRSERVER::Fld::NETAMT()));
            r.cash_credit = "R";
            r.ref_no = ref_no, r.ref_date = ref_date;
            r.inv_no = Value("r" + kind + sr + N), r.inv_date = date;
            w.write(r);
            // The rows per rate follow the type of the return: PC after a PR record and SC after
            // an SR record.
            w.write_groups(r, groups, purchase ? "PC" : "SC", "999999999.99");
            return N;
        });
    if (ts) ts->release();
    return done;
}

namespace trade {

// Answers the function set before, so a caller can put it back afterwards. Passing null turns the
// window off for later runs; a run already started keeps the window it opened.
vat_progress_window set_vat_progress_window(vat_progress_window w) {
    const vat_progress_window prev = vatrecords_cpp::progress_window;
    vatrecords_cpp::progress_window = w;
    return prev;
}

}  // namespace trade
