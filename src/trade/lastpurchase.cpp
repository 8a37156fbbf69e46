/*
 * Finds the last purchase of a product, or of one batch of it, and returns its rate per single
 * unit as text, optionally showing the details in a message box. LASTPIDETAIL serves a single
 * question; a LastPurchases object kept by the caller answers many with the same open tables.
 * detail searches the stock lines first, then takes the figures from the line and its document
 * header, or from the batch's opening stock when a batch was given and no line was found. The
 * table cursors are shared state: the margin calculation is handed the tables themselves, so they
 * must be positioned before it is called.
 */
#include "trade/lastpurchase.h"

#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/accountname.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/saleline.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/purmas.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockrows.h"
#include "trade/discounts.h"
#include "trade/margin.h"
#include "util/context.h"
#include "util/helpers.h"

using rt::Value;

namespace lastpurchase_cpp {

// Formats to the width, then trims the padding, so 12.5 with width 10 and 2 decimals gives
// "12.50".
std::string fixed(double x, int width, int dec) { return rt::alltrim(rt::format_number(x, width, dec)); }

// What the message shows of the purchase found.
struct Found {
    // The "%" defaults stay in place for opening stock, where no discount is read, so the message
    // then shows "0.00%".
    std::string entry, supplier, disc_type = "%", sdisc_type = "%";
    Value date;
    double charged = 0, free = 0, box = 0, rate = 0, disc = 0, sdisc = 0, lot = 0, margin = 0;
};

// Walks back from the end of the product's lines in date order to the
// latest line of the series letter.
bool latest_of(DBFSERVER& stock, const std::string& code, const char* letter) {
    // The nines sort after any eight-digit date, so the soft seek lands just past the product's
    // last line and the first skip(-1) steps back onto it. The caller must have set the date order
    // and padded the code to 12.
    stock.seek(Value(code + "99999999"), true);
    for (stock.skip(-1); !stock.bof(); stock.skip(-1)) {
        // The step back can reach the product sorted before this one, which means this product has
        // no line of the letter.
        if (tables::trimmed(stock, names::STOCK::Fld::STPDCODE()) != rt::alltrim(code)) return false;
        // Returns with the cursor on the matching line; detail reads its fields from there.
        if (tables::field_text(stock, names::STOCK::Fld::STSR()) == letter) return true;
    }
    return false;
}

// A table of the lookup in the order, opened shared as it stands; null when
// it does not open. The lookup only reads, and makes no structure check:
// upgrading a table of an older layout needs the table to itself, and the
// caller (an export reading the same tables) holds it open.
rt::Ref<DBFSERVER> lookup_table(rt::Symbol cls, const Value& order, bool readonly = false) {
    return core::open_table(cls, {.readonly = readonly, .order = order});
}

// Without the table, callers still get an empty PMINFO object, so the margin calculation has a
// purchase type to work with.
Value purchase_type(const rt::Ref<DBFSERVER>& purmas, const Value& name) {
    if (!purmas) return Value(rt::create(names::tables_kn_documents::cls::PMINFO()));
    return rt::send(Value(purmas), names::PURMAS::Msg::GETPMINFO(), {name});
}

}  // namespace lastpurchase_cpp

namespace trade {

// The temporary object opens the tables for this call and closes them when the statement ends.
Value LASTPIDETAIL(const Value& product_code, const Value& batch_no, const Value& show) {
    return LastPurchases().detail(product_code, batch_no, show);
}

// A table added to the class must be added to this list too, or it is not closed here.
LastPurchases::~LastPurchases() {
    for (const auto& t : {stock_, batches_, product_, taxes_, purmas_, purchases_, transfers_, groups_})
        tables::close_table(t);
}

void LastPurchases::open() {
    if (opened_) return;
    // Set before the opening, so a table that fails to open stays null and is not tried again on
    // each call; detail tests for null instead.
    opened_ = true;
    stock_ = lastpurchase_cpp::lookup_table(names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_pb(), true);
    batches_ = lastpurchase_cpp::lookup_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    product_ = lastpurchase_cpp::lookup_table(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
    taxes_ = lastpurchase_cpp::lookup_table(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    purmas_ = lastpurchase_cpp::lookup_table(names::tables_kn_documents::cls::PURMAS(), names::PURMAS::Tag::PM_NM());
}

Value LastPurchases::detail(const Value& product_code, const Value& batch_no, const Value& show) {
    using lastpurchase_cpp::fixed;
    const std::string code_in = rt::string_or_empty(product_code);
    // An empty product code gives the number 0 before any table is opened; the other path returns
    // text such as "12.00".
    if (rt::alltrim(code_in).empty()) return Value(0);
    const std::string code = rt::padr(code_in, 12);
    std::string bhno = rt::string_or_empty(batch_no);
    // Padded to full width so that the letter appended to the search key falls behind the batch
    // number. An empty batch number stays empty and selects the search by date.
    if (!rt::alltrim(bhno).empty()) bhno = rt::padr(bhno, tables::bhno_width());

    open();
    const rt::Ref<DBFSERVER>&stock = stock_, &batches = batches_, &product = product_, &taxes = taxes_,
          &purmas = purmas_;
    // Positions the product for the margin calculation and for the group code and discount read in
    // the opening stock branch.
    if (product) product->seek(Value(code), false);

    lastpurchase_cpp::Found f;
    const char* found = nullptr;
    if (stock && !rt::alltrim(bhno).empty()) {
        // Set on each call, because an earlier call without a batch leaves the table in date
        // order.
        stock->SETORDER(names::STOCK::Tag::St_pb(), Value());
        // "Q" follows "P", so the soft seek passes the batch's P lines and skip(-1) lands on the
        // last line at or below P. With lines I, P and S it stops on S and steps back to P.
        stock->seek(Value(code + bhno + "Q"), true);
        stock->skip(-1);
        // The step back may have left the batch or the table, so the line counts only if product
        // and batch still match.
        const bool same = !stock->bof() &&
                          rt::rtrim(tables::field_text(*stock, names::STOCK::Fld::STPDCODE())) == rt::rtrim(code) &&
                          rt::rtrim(tables::field_text(*stock, names::STOCK::Fld::STBHNO())) == rt::rtrim(bhno);
        const std::string sr = tables::field_text(*stock, names::STOCK::Fld::STSR());
        if (same && sr == "P") found = "P";
        if (same && sr == "I") found = "I";
    } else if (stock) {
        stock->SETORDER(names::STOCK::Tag::St_dt(), Value());
        if (lastpurchase_cpp::latest_of(*stock, code, "P"))
            found = "P";
        else if (lastpurchase_cpp::latest_of(*stock, code, "I"))
            found = "I";
        // The batch of the line found is needed below, where the message is shown only with a
        // batch number.
        if (found) bhno = tables::field_text(*stock, names::STOCK::Fld::STBHNO());
    }

    // From here to the end of this branch the stock cursor must stay on the line found, since each
    // figure is read from it.
    if (found) {
        // References to the members, so the header table is opened on first need and kept for
        // later calls, separately for each letter.
        bool& header_opened = *found == 'P' ? purchases_opened_ : transfers_opened_;
        rt::Ref<DBFSERVER>& header = *found == 'P' ? purchases_ : transfers_;
        if (!header_opened) {
            header_opened = true;
            header = lastpurchase_cpp::lookup_table(
                *found == 'P' ? names::tables_kn_documents::cls::PIHDR() : names::tables_kn_documents::cls::TIHDR(),
                *found == 'P' ? names::PIHDR::Tag::PI_NO() : names::TIHDR::Tag::TI_NO());
        }
        // Stays as the purchase type, with a header discount of 0, when the header table did not
        // open.
        Value pm(rt::create(names::tables_kn_documents::cls::PMINFO()));
        double header_discount = 0;
        if (header) {
            header->seek(Value(tables::field_text(*stock, names::STOCK::Fld::STSERIES()) +
                               tables::six_digits(stock->get(names::STOCK::Fld::STSEQNO()))),
                         false);
            pm = lastpurchase_cpp::purchase_type(purmas, header->get(names::PINVHDRSERVER::Fld::PIPMNAME()));
            header_discount = tables::num(header->get(names::PINVHDRSERVER::Fld::PIDISCOUNT()));
            f.entry =
                (*found == 'I' ? "I-" : "") + tables::six_digits(header->get(names::PINVHDRSERVER::Fld::PISEQNO()));
            f.date = header->get(names::PINVHDRSERVER::Fld::PIDATE());
            f.supplier = tables::field_text(*header, names::PINVHDRSERVER::Fld::PISPCD());
        }
        // The arguments go by position. Here the stock line and the header's discount are passed,
        // with true at the end; the opening stock branch passes no stock table, the product's
        // discount and false.
        const std::vector<Value> a{Value(taxes),
                                   Value(stock),
                                   Value(product),
                                   Value(batches),
                                   pm,
                                   stock->get(names::STOCK::Fld::STPDCODE()),
                                   stock->get(names::STOCK::Fld::STBHNO()),
                                   Value(0),
                                   Value(header_discount),
                                   Value(true)};
        f.margin = CALCBHMARGIN(rt::Args(a));
        f.charged = tables::num(rt::access(Value(stock), names::STOCK::Msg::STCHARGEDQTY()));
        f.free = tables::num(stock->get(names::STOCK::Fld::STFREEQTY())) +
                 tables::num(stock->get(names::STOCK::Fld::STREPLQTY()));
        f.box = tables::at_least_one(stock->get(names::STOCK::Fld::STBOXSIZE()));
        f.rate = tables::num(stock->get(names::STOCK::Fld::STRATE()));
        f.disc = tables::num(stock->get(names::STOCK::Fld::STDISCOUNT()));
        f.disc_type = GETDISCTYPE(Value(stock));
        f.sdisc = GETSCHDISC(Value(stock));
        f.sdisc_type = GETSDISCTYPE(Value(stock));
        f.lot = GETLOTDISC(Value(stock));
    } else if (!rt::alltrim(bhno).empty() && batches) {
        // No purchase of the batch: its opening stock.
        Value pm(rt::create(names::tables_kn_documents::cls::PMINFO()));
        if (!groups_opened_) {
            groups_opened_ = true;
            groups_ = lastpurchase_cpp::lookup_table(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
        }
        if (const rt::Ref<DBFSERVER>& group = groups_) {
            group->seek(product ? product->get(names::PRODUCT::Fld::PDGPCODE()) : Value(""), false);
            pm = lastpurchase_cpp::purchase_type(purmas, group->get(names::GROUP::Fld::GPPMNAME()));
        }
        // The code is already padded to 12, so batch_key is given an empty product and supplies
        // only the batch part of the key.
        batches->seek(Value(code + tables::batch_key("", Value(bhno))), false);
        f.entry = "Op.Bal";
        f.supplier = std::string(7, ' ');
        f.date = batches->get(names::BATCH::Fld::BHSTOCKDT());
        // The opening quantity includes the free one: 100 with 10 free shows as "90.0-10.0".
        f.charged = tables::num(batches->get(names::BATCH::Fld::BHOPQTY())) -
                    tables::num(batches->get(names::BATCH::Fld::BHOPFRQTY()));
        f.free = tables::num(batches->get(names::BATCH::Fld::BHOPFRQTY()));
        f.box = tables::at_least_one(batches->get(names::BATCH::Fld::BHBOXSIZE()));
        f.rate = tables::num(batches->get(names::BATCH::Fld::BHPPRICE()));
        // Moves the tax table to the batch's own tax number before the margin is calculated from
        // it.
        if (taxes) taxes->seek(batches->get(names::BATCH::Fld::BHPTXSEQNO()), false);
        const std::vector<Value> a{
            Value(taxes),   Value(),  Value(product),
            Value(batches), pm,       Value(code),
            Value(bhno),    Value(0), product ? product->get(names::PRODUCT::Fld::PDPDISC()) : Value(0),
            Value(false)};
        f.margin = CALCBHMARGIN(rt::Args(a));
    }

    // The rate is per box: 120 with a box of 10 gives 12.00. The box is still 0 when neither
    // branch ran, and the result is then "0.00".
    const double per_unit = f.box == 0 ? 0 : f.rate / f.box;
    if (rt::is_true(show) && !rt::alltrim(bhno).empty()) {
        const std::string nl = "\r\n";
        const std::string date = f.date.is_date() ? rt::dtoc(f.date.date_value()) : std::string();
        const std::string text =
            "Entry No. : " + f.entry + nl + "Entry Dt. : " + date + nl + "Supplier  : " + f.supplier + "-" +
            ACCOUNTNAME(Value(f.supplier)) + nl + "Quantity  : " + fixed(f.charged, 10, 1) + "-" +
            fixed(f.free, 10, 1) + nl + "Rate      : " + fixed(per_unit, 10, 2) + nl +
            tables::sys_text(names::SYSCONSTCLASS::Msg::BTNAME()) + ": " + rt::alltrim(bhno) + nl +
            "Discount  : " + fixed(f.disc, 10, 2) + f.disc_type + nl + "Sch.Disc. : " + fixed(f.sdisc, 10, 2) +
            f.sdisc_type + nl + "Lot Disc. : " + fixed(f.lot, 10, 2) + nl + "____________________" + nl +
            "Margin    : " + fixed(f.margin, 10, 4);
        core::ui().info_box(GOMAINWINDOW, "Last Purchase Detail", text);
    }
    return Value(fixed(per_unit, 10, 2));
}

}  // namespace trade
