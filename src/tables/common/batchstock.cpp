// The worth of a quantity of one batch (BATCH:GETSTOCKDT): matched against
// the batch's receipt lines in the stock ledger, newest first, each piece
// valued on its receipt's purchase terms and the rest on the batch's
// opening terms; or valued whole at one of the batch's rates.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.fn.h"
#include "tables/common/product.names.h"
#include "tables/common/purchaseline.h"
#include "tables/common/taxtype.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/purmas.names.h"
#include "tables/kn-masters/schemetext.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/names.msg.h"
#include "util/context.h"

using rt::Value;

namespace batchstock_cpp {

// Stays null until set_purchase_line() supplies a calculation. Until then purchase() returns
// all-zero parts, so the pieces that depend on it are worth 0.
tables::PurchaseLineFn g_purchase_line = nullptr;

using rt::round2;
// A zero divisor gives 0, so an empty receipt line or box size yields a zero share or rate and not
// an infinity that would spread through the amounts.
double div_or_zero(double a, double b) { return b == 0 ? 0 : a / b; }

// The component amounts of one purchase-line calculation.
struct Parts {
    // Of these, only header, tpr and taxes enter amount() beside the result. Gross, discount and
    // excise are carried for the detail row and the piece's excise column.
    double gross = 0, header = 0, discount = 0, excise = 0, tpr = 0, taxes = 0;
    double result = 0;
    // The piece's amount: net of the header discount, with TPR and taxes.
    double amount() const { return round2(result - header + tpr + taxes); }
};

// A reading of the trade calculations on a line table (GETDISCTYPE, ...);
// the fallback when they are not part of the program.
Value line_reading(DBFSERVER& line, rt::Symbol function, const Value& fallback) {
    // The function gets only the table, not a record number, so the table must already stand on
    // the line to be read.
    return rt::is_function(function) ? rt::call_function(function, {Value(&line)}) : fallback;
}

// Holds the inputs of one GETSTOCKDT call. The table pointers are borrowed from the arguments and
// may be null. Most helpers read the current record of the stock table, so whoever calls them must
// position it first.
struct Valuation {
    BATCH& batch;
    rt::Args a;
    DBFSERVER* stock = nullptr;
    core::TableOf<TAXTYPE>* taxes = nullptr;
    DBFSERVER* purchase_types = nullptr;
    core::TableOf<GROUP>* group = nullptr;
    core::TableOf<PINVHDRSERVER>* invoices = nullptr;
    core::TableOf<PINVHDRSERVER>* transfers = nullptr;
    bool detail = false;
    bool agent = false;
    std::string caller;
    // The batch.
    Value code, bhno, ptx, stockdt, mrp, lti;
    std::string stx, part;
    double opqty = 0, opfree = 0, pprice = 0, box = 1, exduty = 0, tpr = 0, pdisc = 0;

    // Copies the batch's terms once, from the record the batch table stands on, so later movement
    // of that table does not change them. The argument positions are fixed by the callers of
    // GETSTOCKDT.
    Valuation(BATCH& b, rt::Args args) : batch(b), a(args) {
        stock = tables::table_of(a[0]);
        taxes = tables::table_of(a[2]);
        purchase_types = tables::table_of(a[3]);
        group = tables::table_of(a[4]);
        invoices = tables::table_of(a[5]);
        transfers = tables::table_of(a[6]);
        detail = rt::is_true(a[9]);
        agent = tables::kn_flag(names::KNCONSTCLASS::Msg::CNFFLAG());
        caller = rt::string_or_empty(a[13]);
        code = b.get(names::BATCH::Fld::BHPDCODE());
        bhno = b.get(names::BATCH::Fld::BHNO());
        opqty = tables::num(b.get(names::BATCH::Fld::BHOPQTY()));
        opfree = tables::num(b.get(names::BATCH::Fld::BHOPFRQTY()));
        ptx = b.get(names::BATCH::Fld::BHPTXSEQNO());
        stx = rt::string_or_empty(b.get(names::BATCH::Fld::BHSTXSEQNO()));
        stockdt = b.get(names::BATCH::Fld::BHSTOCKDT());
        pprice = tables::num(b.get(names::BATCH::Fld::BHPPRICE()));
        // Never below 1, because the batch's price, excise and TPR are divided by it to get unit
        // values: a price of 100 with a box of 10 is 10 a unit.
        box = std::max(tables::num(b.get(names::BATCH::Fld::BHBOXSIZE())), 1.0);
        exduty = tables::num(b.get(names::BATCH::Fld::BHEXDUTY()));
        tpr = tables::num(b.get(names::BATCH::Fld::BHTPR()));
        mrp = b.get(names::BATCH::Fld::BHMRP());
        lti = b.get(names::BATCH::Fld::BHLTI());
        part = rt::string_or_empty(b.get(names::BATCH::Fld::BHPART()));
        // The product table is read where the caller left it, with no seek here. Without the table
        // the purchase discount stays 0.
        if (core::TableOf<PRODUCT>* products = tables::table_of(a[1]))
            pdisc = tables::num(products->get(names::PRODUCT::Fld::PDPDISC()));
    }

    Value stock_field(const rt::Symbol& f) const { return stock->get(f); }
    double stock_num(const rt::Symbol& f) const { return tables::num(stock_field(f)); }

    // Without a purchase type table a fresh PMINFO object stands in, so callers can pass the
    // result on without a null check.
    Value pm_info(const Value& name) const {
        if (!purchase_types) return Value(rt::create(names::tables_kn_documents::cls::PMINFO()));
        return rt::send(*purchase_types, names::PURMAS::Msg::GETPMINFO(), {name});
    }
    // Gives an empty text when there is no object. The callers compare with "A", so a missing type
    // is handled like any other flag and its excise is divided by the box size.
    static std::string td_flag(const Value& pm) {
        return pm.is_object() ? rt::string_or_empty(rt::access(pm, names::PMINFO::Msg::MTDFLAG())) : std::string();
    }
    std::string group_pm_name() const {
        return group ? rt::string_or_empty(group->get(names::GROUP::Fld::GPPMNAME())) : std::string();
    }

    // The header of a receipt line, when its letter has one: the purchase
    // type's name and the header discount %.
    bool header_of(const std::string& letter, std::string& name, double& discount) const {
        // Only "P" and "I" can have headers, and only when the matching table was passed in. False
        // leaves both outputs untouched.
        core::TableOf<PINVHDRSERVER>* header = letter == "P" ? invoices : (letter == "I" ? transfers : nullptr);
        if (!header) return false;
        name.clear();
        discount = 0;
        // The key is the series followed by the number in six digits, taken from the current stock
        // record.
        if (header->seek(Value(rt::string_or_empty(stock_field(names::STOCK::Fld::STSERIES())) +
                               tables::six_digits(stock_field(names::STOCK::Fld::STSEQNO()))),
                         false)) {
            name = rt::string_or_empty(header->get(names::PINVHDRSERVER::Fld::PIPMNAME()));
            discount = tables::num(header->get(names::PINVHDRSERVER::Fld::PIDISCOUNT()));
        }
        // True even when the seek found nothing: the line is still valued by the purchase
        // calculation, with a blank type name and 0% header discount.
        return true;
    }

    // The purchase-line calculation over 34 arguments, the fixed ones filled in.
    Parts purchase(const Value& tax_code, double qty, double free, double rate, double excise, const Value& disc,
                   const Value& disc_type, const Value& sch_disc, const Value& sch_type, const Value& lot, double share,
                   double tpr_unit, double header_pct, const Value& pd, const Value& bh, const Value& pm) const {
        // The quantities given are those of the whole line, and share is the fraction wanted of
        // it, such as 1/12 for 1 unit out of 12.
        Parts p;
        // Puts the tax table on the line's tax code before the same table is handed over as the
        // first argument. The outcome of the seek is not checked.
        if (taxes) taxes->seek(tax_code, false);
        if (!g_purchase_line) return p;
        // Slots not assigned below stay nil. The positions are a contract with the function behind
        // g_purchase_line, so they cannot be reordered here alone.
        std::vector<Value> args(34);
        args[0] = a[2];
        args[1] = Value(&batch);
        args[2] = tax_code;
        args[3] = Value(qty);
        args[4] = Value(free);
        args[5] = Value(rate);
        args[6] = Value(excise);
        args[7] = disc;
        args[8] = disc_type;
        args[9] = sch_disc;
        args[10] = sch_type;
        args[11] = lot;
        args[16] = Value(share);
        args[18] = Value(tpr_unit);
        args[20] = Value(header_pct);
        args[28] = pd;
        args[29] = bh;
        args[32] = pm;
        args[33] = Value(1);
        trade::PurchaseLineAmounts out;
        p.result = g_purchase_line(rt::Args(args), &out);
        p.gross = out.gross;
        p.header = out.header;
        p.discount = out.trade;
        p.excise = out.excise;
        p.tpr = out.tpr;
        p.taxes = out.tax + out.surcharge + out.additional;
        return p;
    }

    // The detail of a piece valued on a receipt line.
    Value line_detail(const std::string& pm_name, double taken, double header_pct, const Value& pm, const Parts& p,
                      bool with_scheme = true) const {
        // Reads the current stock record, so it must run before the table is moved again. The row
        // has 19 values in the same positions as opening_detail(), and readers pick them by index.
        const double qty_in = stock_num(names::STOCK::Fld::STQTYIN()), free = stock_num(names::STOCK::Fld::STFREEQTY());
        const double stock_box = std::max(stock_num(names::STOCK::Fld::STBOXSIZE()), 1.0);
        // With flag "A" the excise is taken as already per unit; otherwise it is per box and is
        // divided down.
        const double excise_div = td_flag(pm) != "A" ? stock_box : 1;
        const Value scheme = with_scheme ? Value(GETSCHEMESTRING(stock_field(names::STOCK::Fld::STQTYIN()),
                                                                 stock_field(names::STOCK::Fld::STFREEQTY()),
                                                                 stock_field(names::STOCK::Fld::STSDISCOUN()),
                                                                 stock_field(names::STOCK::Fld::STSDISCTYP())))
                                         : Value("");
        // The free goods are shared out over the whole units: for 10 + 2.5 free, 6 units taken
        // carry 2.5 * 6 / (10 + 2) = 1.25.
        return Value(rt::Array{Value(pm_name), Value(div_or_zero(free * taken, qty_in + std::trunc(free))),
                               Value(stock_num(names::STOCK::Fld::STRATE()) / stock_box), Value(header_pct),
                               stock_field(names::STOCK::Fld::STDISCOUNT()),
                               Value(stock_num(names::STOCK::Fld::STEXTDON()) / excise_div),
                               stock_field(names::STOCK::Fld::STDISCTPR()), stock_field(names::STOCK::Fld::STTXSEQNO()),
                               Value(p.gross), Value(p.header), Value(p.discount), Value(p.excise), Value(p.tpr),
                               Value(p.taxes), rt::access(Value(stock), names::STOCK::Msg::STCHARGEDQTY()),
                               stock_field(names::STOCK::Fld::STFREEQTY()), scheme, Value(caller), Value(stx)});
    }

    // Mirrors the positions of line_detail() but takes its terms from the batch, with the batch's
    // own part text in the scheme slot. An agent gets 0 for the free and charged quantities.
    Value opening_detail(const std::string& pm_name, double left, double opq, double opf, const Parts& p) const {
        return Value(rt::Array{Value(pm_name), Value(agent ? 0 : div_or_zero(opf * left, opq)),
                               Value(round2(pprice / box)), Value(pdisc), Value(0), Value(round2(exduty / box)),
                               Value(round2(tpr / box)), ptx, Value(p.gross), Value(p.header), Value(0),
                               Value(p.excise), Value(p.tpr), Value(p.taxes), Value(agent ? 0 : opq - opf),
                               Value(agent ? 0 : opf), Value(part), Value(caller), Value(stx)});
    }

    // Eight values read by position: letter, number, date, quantity, amount, detail, excise and
    // series. The detail is nil unless details were asked for.
    static Value piece(const Value& letter, const Value& number, const Value& date, double qty, double amount,
                       const Value& detail, double excise, const Value& series) {
        return Value(rt::Array{letter, number, date, Value(qty), Value(amount), detail, Value(excise), series});
    }

    // Reduces qty by what the receipts cover. What remains is still valued as an opening piece,
    // but is left in qty so the caller can tell how much no receipt covered.
    rt::Array from_receipts(double& qty);
    // Leaves qty as it is, and sets free to 0 for the rates that value the free goods too.
    rt::Array at_rate(double& qty, double& free);
    // Tax of a quantity at a rate on the batch's purchase tax type when it
    // is taxed on MRP (only when `only_on_mrp`), else on the amount.
    double rate_taxes(double amount, double qty, double free, double rate, bool only_on_mrp) const;
};

// Works in two passes: first it gathers the record numbers of the matching receipts, then it
// revisits them in date order and uses up qty. Without a stock table it returns no pieces and
// leaves qty unchanged.
rt::Array Valuation::from_receipts(double& qty) {
    rt::Array pieces;
    if (!stock) return pieces;
    // With control "1", also the default, a negative quantity produces nothing. With another value
    // it is matched like a positive one.
    const bool positive_only = tables::sys_text(names::SYSCONSTCLASS::Msg::STOCKCTRL(), "1") == "1";
    auto more = [&] { return positive_only ? qty > 0 : qty != 0; };
    // The caller's index order is kept so it can be put back at the end. A new return below this
    // point must restore it too.
    const Value order = Value(stock->indexord());
    stock->SETORDER(names::STOCK::Tag::St_pb(), Value());
    // Letters are case-sensitive, since "P" and "p" are different kinds of receipt. Nil means
    // both.
    const std::string letters = a[12].is_nil() ? std::string("Pp") : rt::string_or_empty(a[12]);
    // A nil or zero date means no limit.
    const bool as_on = a[8].is_date() && a[8].date_value() != 0;
    const std::string code_text = rt::string_or_empty(code), bhno_text = rt::string_or_empty(bhno);
    struct Receipt {
        std::string letter;
        int32_t date;
        long record;
    };
    std::vector<Receipt> receipts;
    for (char l : letters) {
        const std::string letter(1, l);
        // A soft seek, so with no match it may land on another batch or letter; the checks in the
        // loop then stop it at once.
        stock->seek(Value(code_text + bhno_text + letter), true);
        for (; !stock->eof(); stock->skip(1)) {
            const Value d = stock_field(names::STOCK::Fld::STDATE());
            // A row without a date counts as day 0, which places it after the dated receipts in
            // the sort below.
            const int32_t day = d.is_date() ? d.date_value() : 0;
            if (rt::string_or_empty(stock_field(names::STOCK::Fld::STPDCODE())) != code_text ||
                rt::string_or_empty(stock_field(names::STOCK::Fld::STBHNO())) != bhno_text ||
                rt::string_or_empty(stock_field(names::STOCK::Fld::STSR())) != letter ||
                (as_on && day > a[8].date_value()))
                break;
            // Only the record number is kept, because the next letter's seek moves the table.
            receipts.push_back({letter, day, stock->recno()});
        }
    }
    // The gathering runs letter by letter, so dates from different letters must be merged here.
    // Receipts of the same day keep the order in which they were gathered.
    std::stable_sort(receipts.begin(), receipts.end(),
                     [](const Receipt& x, const Receipt& y) { return x.date > y.date; });

    // Remembers the last receipt valued through a header, whose terms later serve for the
    // uncovered rest. Record numbers start at 1, so 0 means none.
    long last_used = 0;
    std::string last_letter;
    double last_taken = 0;
    for (const Receipt& r : receipts) {
        if (!more()) break;
        // The stock_field() and stock_num() calls below all read this record.
        stock->go_to(r.record);
        // Only whole free units count as stock, so 10 + 2.5 free makes 12.
        const double total =
            stock_num(names::STOCK::Fld::STQTYIN()) + std::trunc(stock_num(names::STOCK::Fld::STFREEQTY()));
        // A negative qty is always below a normal total, so it is taken whole from the first
        // receipt: -4 against 5 takes -4 and leaves 0.
        const double taken = std::min(qty, total);
        qty -= taken;
        last_taken = taken;
        const double share = div_or_zero(taken, total);
        std::string pm_name;
        double header_pct = 0, amount = 0, excise = 0;
        Parts p;
        Value pm;
        // Receipts without a header, such as the challan "p", skip the purchase calculation. Their
        // charged quantity is priced plainly, 2 at 50 a box of 10 giving 10, and their excise and
        // detail parts stay 0.
        if (!header_of(r.letter, pm_name, header_pct)) {
            pm = pm_info(Value(group_pm_name()));
            amount = round2(tables::num(rt::access(Value(stock), names::STOCK::Msg::STCHARGEDQTY())) *
                            stock_num(names::STOCK::Fld::STRATE()) * share /
                            std::max(stock_num(names::STOCK::Fld::STBOXSIZE()), 1.0));
        } else {
            last_used = r.record;
            last_letter = r.letter;
            pm = pm_info(Value(pm_name));
            if (agent) {
                // For an agent the receipt's rate and excise apply per unit taken, with no
                // division by the box: 5 units at 100 make 500, and at 2 excise each 10.
                amount = round2(taken * stock_num(names::STOCK::Fld::STRATE()));
                excise = round2(taken * stock_num(names::STOCK::Fld::STEXTDON()));
                p.excise = excise;
            } else {
                const double stock_box = std::max(stock_num(names::STOCK::Fld::STBOXSIZE()), 1.0);
                DBFSERVER& line = *stock;
                // The rate and TPR are brought to one unit first, while the quantities stay those
                // of the full line and share scales them. The discount readings use the trade
                // functions when present and the stored fields otherwise.
                p = purchase(
                    stock_field(names::STOCK::Fld::STTXSEQNO()), stock_num(names::STOCK::Fld::STQTYIN()),
                    stock_num(names::STOCK::Fld::STFREEQTY()), stock_num(names::STOCK::Fld::STRATE()) / stock_box,
                    stock_num(names::STOCK::Fld::STEXTDON()) / (td_flag(pm) != "A" ? stock_box : 1),
                    stock_field(names::STOCK::Fld::STDISCOUNT()),
                    line_reading(line, names::tables::msg::GETDISCTYPE(), stock_field(names::STOCK::Fld::STDISCTYPE())),
                    line_reading(line, names::tables::msg::GETSCHDISC(), stock_field(names::STOCK::Fld::STSDISCOUN())),
                    line_reading(line, names::tables::msg::GETSDISCTYPE(),
                                 stock_field(names::STOCK::Fld::STSDISCTYP())),
                    line_reading(line, names::tables::msg::GETLOTDISC(), stock_field(names::STOCK::Fld::STLOTDISC())),
                    share, stock_num(names::STOCK::Fld::STDISCTPR()) / stock_box, header_pct,
                    stock_field(names::STOCK::Fld::STPDCODE()), stock_field(names::STOCK::Fld::STBHNO()), pm);
                amount = p.amount();
                excise = p.excise;
            }
        }
        // Must come before the table moves to the next receipt, since the detail reads the current
        // record.
        const Value d = detail ? line_detail(pm_name, taken, header_pct, pm, p) : Value();
        pieces.add(piece(Value(r.letter), stock_field(names::STOCK::Fld::STSEQNO()),
                         stock_field(names::STOCK::Fld::STDATE()), taken, amount, d, excise,
                         stock_field(names::STOCK::Fld::STSERIES())));
    }

    // Quantity the receipts could not cover becomes one final piece with letter "O".
    if (more()) {
        std::string pm_name = group_pm_name();
        double header_pct = pdisc, amount = 0, excise = 0;
        Parts p;
        // With no opening quantities on the batch, the rest itself serves as the line, making the
        // share 1. Otherwise the share is the rest over the opening quantity, so 3 left of an
        // opening 12 is a quarter.
        double opq = qty, opf = 0;
        if (opqty != 0 || opfree != 0) {
            opq = opqty;
            opf = std::max(opfree, 0.0);
        }
        Value detail_value;
        if (agent) {
            amount = round2(qty * pprice / box);
            excise = round2(qty * exduty / box);
            p.excise = excise;
        } else {
            const double share = div_or_zero(qty, opq);
            if (last_used) {
                // A later receipt without a header may have moved the table on, so it goes back to
                // the one whose terms are used.
                stock->go_to(last_used);
                // Replaces the group's type name and the product's discount with those of the
                // receipt's header.
                header_of(last_letter, pm_name, header_pct);
                const Value pm = pm_info(Value(pm_name));
                const double stock_box = stock_num(names::STOCK::Fld::STBOXSIZE());
                // The receipt's rate, excise, discount and TPR carry over, but its scheme and lot
                // discounts are passed as 0. In this way 7 units left over from a receipt at 120 a
                // box of 10 are worth 84.
                p = purchase(stock_field(names::STOCK::Fld::STTXSEQNO()), opq, opf,
                             div_or_zero(stock_num(names::STOCK::Fld::STRATE()), stock_box),
                             div_or_zero(stock_num(names::STOCK::Fld::STEXTDON()), td_flag(pm) != "A" ? stock_box : 1),
                             stock_field(names::STOCK::Fld::STDISCOUNT()), Value("%"), Value(0), Value("%"), Value(0),
                             share, div_or_zero(stock_num(names::STOCK::Fld::STDISCTPR()), stock_box), header_pct,
                             stock_field(names::STOCK::Fld::STPDCODE()), stock_field(names::STOCK::Fld::STBHNO()), pm);
                if (detail) {
                    // The scheme text is left out when the receipt's free quantity is below the
                    // EPSILON setting, 0.01 by default.
                    const bool with_scheme =
                        stock_num(names::STOCK::Fld::STFREEQTY()) >=
                        tables::num(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::EPSILON(), Value(0.01)));
                    detail_value = line_detail(pm_name, last_taken, header_pct, pm, p, with_scheme);
                }
            } else {
                const Value pm = pm_info(Value(pm_name));
                // No receipt with a header was used, so the batch's own terms apply and the
                // product's discount acts as header discount: 6 units at 100 / 10 make 60, less 5%
                // is 57.
                p = purchase(ptx, opq, opf, pprice / box, exduty / (td_flag(pm) != "A" ? box : 1), Value(0), Value("%"),
                             Value(0), Value("%"), Value(0), share, tpr / box, pdisc, code, bhno, pm);
            }
            amount = p.amount();
            excise = p.excise;
        }
        // Still nil for an agent, or when no receipt's terms were used.
        if (detail && detail_value.is_nil()) detail_value = opening_detail(pm_name, qty, opq, opf, p);
        pieces.add(piece(Value("O"), Value(0), stockdt, qty, amount, detail_value, excise, Value("A")));
    }
    // Only the order is put back. The table stays on whichever record was visited last.
    stock->lib_setorder(order);
    return pieces;
}

// Moves the tax table to the batch's purchase tax type and returns 0 when the table or the type is
// not found.
double Valuation::rate_taxes(double amount, double qty, double free, double rate, bool only_on_mrp) const {
    if (!taxes || !taxes->seek(ptx, false)) return 0;
    const bool on_mrp = rt::is_true(taxes->get(names::TAXTYPE::Fld::TXMRPFLAG()));
    if (only_on_mrp && !on_mrp) return 0;
    double taxable = amount;
    // Both functions are needed to work out an MRP-based taxable value. If either is absent, the
    // tax falls back on the plain amount.
    if (on_mrp && rt::is_function(names::tables_common::fn::GETABTTAXABLE()) &&
        rt::is_function(names::tables_common::fn::GETMRPTAXABLE())) {
        std::vector<Value> args{a[2], Value(), Value(qty), Value(free), Value(rate), ptx,        code,
                                bhno, Value(), mrp,        lti,         Value(),     Value(true)};
        std::vector<Value> abt_args = args;
        // The abatement has to be computed first, because its result is an argument of the second
        // call.
        abt_args.push_back(Value(1));
        const Value abatement = rt::call_function(names::tables_common::fn::GETABTTAXABLE(), rt::Args(abt_args));
        args.push_back(abatement);
        args.push_back(Value(1));
        taxable = tables::num(rt::call_function(names::tables_common::fn::GETMRPTAXABLE(), rt::Args(args)));
    }
    auto* types = dynamic_cast<TAXTYPE*>(taxes);
    if (!types) return 0;
    return types->GETTAXSCAMOUNTNEW(
        {Value(taxable), Value(), Value(), Value(), taxes->get(names::TAXTYPE::Fld::TXRSTRATE()),
         taxes->get(names::TAXTYPE::Fld::TXSCHRG()), taxes->get(names::TAXTYPE::Fld::TXADSCHRG()),
         taxes->get(names::TAXTYPE::Fld::TXSCON()), taxes->get(names::TAXTYPE::Fld::TXADSCON()), Value(2), Value(2)});
}

// Always returns a single piece with letter "C". The charged quantity is fixed before free can be
// cleared below.
rt::Array Valuation::at_rate(double& qty, double& free) {
    const std::string rate_code = rt::string_or_empty(a[10]);
    const double charged = qty - free;
    double rate = 0, amount = 0, tax_total = 0;
    if (rate_code == "P") {
        // For 10 units with 2 free, 8 are charged at 10 less 5%, giving 76; a 5% tax adds 3.8 for
        // 79.8.
        rate = pprice / box;
        amount = round2(charged * (rate - rate * pdisc / 100));
        tax_total = rate_taxes(amount, qty, free, rate, false);
        amount = round2(amount + tax_total);
    } else {
        rate = batch.GETBHPRICE(Value(rate_code), a[1], Value(false));
        if (rate_code != "N" && rate_code != "W") {
            amount = round2(charged * rate);
        } else {
            // "N" and "W" charge the free goods too, so 10 units at 90 are 900 even with 2 free.
            // Clearing free tells the caller that none remains to be handled separately.
            amount = round2(qty * rate);
            free = 0;
            if (rate_code == "W") {
                // "W" adds tax only when the tax type is based on MRP.
                tax_total = rate_taxes(amount, qty, 0, rate, true);
                amount = round2(amount + tax_total);
            }
        }
    }
    Value d;
    if (detail)
        d = Value(rt::Array{Value(""), Value(free), Value(round2(rate)), Value(pdisc), Value(0),
                            Value(round2(exduty / box)), Value(round2(tpr / box)), ptx, Value(0), Value(0), Value(0),
                            Value(0), Value(0), Value(tax_total), Value(charged), Value(free), Value(part),
                            Value(caller), Value(stx)});
    return rt::Array{piece(Value("C"), Value(0), stockdt, qty, amount, d, 0, Value("A"))};
}

}  // namespace batchstock_cpp

// The batch table must stand on the wanted batch before the call. Either output pointer may be
// null.
rt::Array BATCH::GETSTOCKDT(rt::Args a, double* qty_left, double* free_left) {
    batchstock_cpp::Valuation v(*this, a);
    double qty = tables::num(a[7]);
    double free = tables::num(a[11]);
    // Nil means "C", matching against receipts; any other text, even an empty one, goes to
    // at_rate().
    const std::string rate_code = a[10].is_nil() ? std::string("C") : rt::string_or_empty(a[10]);
    rt::Array pieces = rate_code == "C" ? v.from_receipts(qty) : v.at_rate(qty, free);
    if (qty_left) *qty_left = qty;
    if (free_left) *free_left = free;
    return pieces;
}

namespace tables {

// One setting serves the whole program and the last call wins. Passing null brings back the
// zero-valued results.
void set_purchase_line(PurchaseLineFn fn) { batchstock_cpp::g_purchase_line = fn; }
PurchaseLineFn purchase_line() { return batchstock_cpp::g_purchase_line; }

}  // namespace tables
