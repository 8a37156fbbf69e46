// What ties a challan line to the rest of the second edition's data: its
// stock-ledger line, the list of invoices billed against it, its pending
// quantity kept in normal two-unit form, and the pending test of a challan.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/ui.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/challan.h"
#include "tables/second-edition-stock/challan.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/cstockrows.h"
#include "tables/second-edition-stock/names.cls.h"
#include "tables/second-edition-stock/smallstock.names.h"
#include "util/context.h"
#include "util/helpers.h"

using rt::Value;

namespace second_edition {

// Walks all ledger lines of the document and takes the highest line number found, so gaps left by
// removed lines are not filled and the order of the lines does not matter.
std::string next_stock_line_number(const std::string& series, const std::string& entry_series, const Value& number) {
    // Starting at -1 makes the first line come out as 0, which is written as two characters of
    // code 128.
    long last = -1;
    rt::Ref<DBFSERVER> stock =
        core::open_table(::names::tables_second_edition_stock::cls::C_STOCK(), {.order = names::C_STOCK::Tag::St_no()});
    if (stock && stock->used()) {
        const double no = tables::num(tables::entry_number(number));
        // The key holds only series, entry series and number, without a line number, so the seek
        // lands on the document's first line; the loop then tests the fields themselves to know
        // where the document ends.
        stock->seek(Value(series + entry_series + tables::six_digits(number)), true);
        while (!stock->eof() && rt::string_or_empty(stock->get(names::C_STOCK::Fld::STSR())) == series &&
               rt::string_or_empty(stock->get(names::C_STOCK::Fld::STSEQSR())) == entry_series &&
               tables::num(stock->get(names::C_STOCK::Fld::STSEQNO())) == no) {
            // Padding to two characters keeps seq[0] and seq[1] valid for a short or empty line
            // number, and code 128 on the left counts as 0.
            std::string seq = rt::padl(rt::string_or_empty(stock->get(names::C_STOCK::Fld::STISEQNO())), 2, '\x80');
            // The two characters are digits in base 128, each counted from code 128; lower codes
            // count as 0. Codes 129 and 130 give 1 x 128 + 2 = 130, so the next number is 131,
            // written as codes 129 and 131.
            long n = (std::max(static_cast<unsigned char>(seq[0]), static_cast<unsigned char>(128)) - 128) * 128 +
                     (std::max(static_cast<unsigned char>(seq[1]), static_cast<unsigned char>(128)) - 128);
            last = std::max(last, n);
            stock->skip(1);
        }
        stock->CLOSE();
    }
    // 16383 is 127 x 128 + 127, the highest value two such digits can hold. The cap keeps both
    // codes between 128 and 255.
    const long next = std::min(last + 1, 16383L);
    return std::string{static_cast<char>(128 + next / 128), static_cast<char>(128 + next % 128)};
}

}  // namespace second_edition

namespace qx_challanlinks {

// "Convfactor Factor " with the factor in four places, then the rest.
std::string factor_text(double factor, const std::string& rest) {
    return "Convfactor Factor " + rt::transform(Value(factor), "9999") + rest;
}

void error_box(const std::string& text) { core::ui().info_box(GOMAINWINDOW, "Error", text); }

// The conversion factor of a product from the product master; 0 when the
// product is not there (shown as such: `found` FALSE).
double product_factor(const std::string& product, bool& found, std::string& stored_code) {
    // Cleared first, so each early return reports the product as missing. A factor of 0 alone
    // would not tell a missing product from one stored with 0.
    found = false;
    rt::Ref<DBFSERVER> products = tables::open_foreign(::names::tables_common::cls::PRODUCT(), true, {});
    if (!products) return 0;
    double factor = 0;
    products->seek(Value(product), false);
    // The trimmed codes are compared because a seek can stop at a longer code that only begins
    // with the text sought.
    if (!products->eof() &&
        rt::alltrim(product) == rt::alltrim(rt::string_or_empty(products->get(names::PRODUCT::Fld::PDCODE())))) {
        found = true;
        factor = tables::num(products->get(names::PRODUCT::Fld::PDLOWUNIT()));
        // The code as stored in the master, which the caller shows in its message.
        stored_code = rt::string_or_empty(products->get(names::PRODUCT::Fld::PDCODE()));
    }
    products->CLOSE();
    return factor;
}

// The lot number of a batch from the batch master; NIL when not found.
Value lot_number(const Value& product, const Value& batch) {
    rt::Ref<DBFSERVER> batches = tables::open_foreign(::names::tables_common::cls::BATCH(), true, {});
    if (!batches) return Value();
    Value lot;
    // The batch key only makes sense in this order, so the seek is not tried when the order cannot
    // be set.
    if (batches->SETORDER(names::BATCH::Tag::BH_PB(), Value()) &&
        batches->seek(Value(tables::batch_key(rt::string_or_empty(product), batch)), false))
        lot = batches->get(names::BATCH::Fld::LOTNO());
    batches->CLOSE();
    return lot;
}

// Whether the value fits the field: a number passes the validation of the
// field spec as FIELDPUT would write it, a text is no longer than the
// field. When it does not, FIELDPUT's message is shown.
bool fits(DBFSERVER& t, rt::Symbol field, const Value& v) {
    // CHLNTOSTOCK and UPDATEINVSEQNO call this before they append or lock, so the message box
    // appears while no record is held.
    Value spec = t.field_spec(Value(field));
    if (!spec.is_object()) return true;
    if (v.is_string()) {
        if (static_cast<int64_t>(v.string_value().size()) <= rt::access(spec, dbf::msg::LENGTH()).as_int()) return true;
    } else {
        Value ok = rt::send(spec, names::FIELDSPEC::Msg::PERFORMVALIDATIONS(), {v});
        // Only an explicit FALSE refuses the value; an answer that is not logical counts as
        // accepted.
        if (!ok.is_logical() || ok.logical_value()) return true;
        // The check was only a trial and nothing has been written, so the status of the failed
        // validation is taken off the spec again.
        rt::send(spec, names::FIELDSPEC::Msg::CLEARSTATUS());
    }
    std::string caption(field.name());
    for (const Value& r : t.fielddesc()) {
        rt::Array row = r.array_value();
        // Element 1 of a field row is its symbol and element 4 its caption. Without a matching row
        // the message uses the column's own name.
        if (row.get(1).is_symbol() && row.get(1).symbol_value() == field && row.size() >= 4)
            caption = rt::string_or_name(row.get(4));
    }
    core::ui().error_box(GOMAINWINDOW, "Invalid Value in " + rt::alltrim(caption) + " Field");
    return false;
}

}  // namespace qx_challanlinks

bool NCONV_STRIP_TAB(const Value& product, Value& packs, Value& loose, const Value& factor) {
    const double l = tables::num(loose);
    // Without loose units the pair is already in normal form. Returning here also spares the
    // product lookup and any message about the factor.
    if (l == 0) return false;
    double f = 0;
    if (factor.is_nil()) {
        if (product.is_nil()) return false;
        bool found = false;
        std::string code;
        f = qx_challanlinks::product_factor(rt::string_or_empty(product), found, code);
        // An unknown product leaves the pair alone without a message; only a factor of 0 or less
        // is reported.
        if (!found) return false;
        if (f <= 0) {
            qx_challanlinks::error_box(
                qx_challanlinks::factor_text(f, "of Product (" + code + ") is negative or zero."));
            return false;
        }
    } else {
        f = tables::num(factor);
        if (f <= 0) {
            qx_challanlinks::error_box(qx_challanlinks::factor_text(f, "is negative or zero."));
            return false;
        }
    }
    // Both parts are first brought to loose units. 1 pack and 25 loose at factor 10 make 35, which
    // becomes 3 packs and 5 loose.
    const double total = tables::num(packs) * f + l;
    double p = 0;
    // Cutting toward zero gives both parts the sign of the whole: 1 pack and -25 loose make -15,
    // which becomes -1 pack and -5 loose. A total within epsilon of 0 counts as no packs.
    if (std::fabs(total) >= util::epsilon()) p = total < 0 ? -std::trunc(std::fabs(total) / f) : std::trunc(total / f);
    packs = Value(p);
    loose = Value(total - p * f);
    return true;
}

// The result tells whether the pair was converted, not whether it was stored: when the lock is
// refused the fields stay as they were and the result is the same.
bool FCONV_STRIP_TAB(const Value& product, const Value& packs_field, const Value& loose_field, const Value& factor,
                     const Value& server) {
    auto* s = server.is_object() ? dynamic_cast<DBFSERVER*>(server.object_value()) : nullptr;
    if (!s) return false;
    const rt::Symbol pf = packs_field.as_symbol(), lf = loose_field.as_symbol();
    // Fractions are cut off first, so only whole packs and units are converted and written back.
    Value packs(std::trunc(tables::num(s->get(pf)))), loose(std::trunc(tables::num(s->get(lf))));
    // Runs before the lock, so a product lookup or an error box does not keep the record from
    // others.
    const bool result = NCONV_STRIP_TAB(product, packs, loose, factor);
    if (s->RECLOCK(Value())) {
        s->put(pf, packs);
        s->put(lf, loose);
        s->COMMITANDUNLOCK();
    }
    return result;
}

// Reads the master without moving it, so the caller must have placed it on the line's product.
// PACKING and RATELOOSE do their own seek.
Value CHALLANDTLSERVER::PDNAME() { return second_edition::field_of(PD1MSTTBL, names::C_PDMST::Fld::PDNAME()); }

Value CHALLANDTLSERVER::PACKING() {
    return second_edition::seek_field(PD1MSTTBL, get(names::CHALLANDTLSERVER::Fld::PDCD()),
                                      names::PRODUCT::Fld::PDPACKING());
}

double CHALLANDTLSERVER::RATELOOSE() {
    double low = tables::num(second_edition::seek_field(PD1MSTTBL, get(names::CHALLANDTLSERVER::Fld::PDCD()),
                                                        names::PRODUCT::Fld::PDLOWUNIT()));
    // The floor of 1 keeps a missing or zero unit count from dividing by 0: a RATE of 50 with 10
    // units gives 5, and with 0 units it gives 50.
    return tables::num(get(names::CHALLANDTLSERVER::Fld::RATE())) / std::max(low, 1.0);
}

bool CHALLANDTLSERVER::ISPANDING(const Value& series, const Value& number) {
    const std::string sr = rt::string_or_empty(series);
    const std::string no = tables::six_digits(number);
    const rt::Symbol series_field = field(names::C_PKDTL::Fld::LDSSR(), names::C_SPKDTL::Fld::PKSSR()),
                     number_field = field(names::C_PKDTL::Fld::LDSEQNO(), names::C_SPKDTL::Fld::PKSEQNO());
    const rt::Symbol list_field = field(names::C_OPSTK::Fld::PHSEQNO(), names::C_SPKDTL::Fld::SISEQNO());
    // Places the server on the first line of the challan; the loop stops as soon as series or
    // number changes.
    seek(Value(sr + no), true);
    bool pending = false;
    while (!eof() && rt::string_or_empty(get(series_field)) == sr && tables::six_digits(get(number_field)) == no &&
           !pending) {
        // One pending line settles the whole challan. The skip below still runs for it, so the
        // server then stands on the line after it.
        pending = tables::trimmed(*this, list_field).empty() ||
                  tables::num(get(names::CHALLANDTLSERVER::Fld::PENDQTY1())) > 0 ||
                  tables::num(get(names::CHALLANDTLSERVER::Fld::PENDQTY2())) > 0;
        skip(1);
    }
    return pending;
}

// The result is TRUE on each path, including those that write nothing, so it cannot be used to
// learn whether the ledger changed.
bool CHALLANDTLSERVER::CHLNTOSTOCK(rt::Args a) {
    auto* stock = a[0].is_object() ? dynamic_cast<DBFSERVER*>(a[0].object_value()) : nullptr;
    if (!stock) return true;
    const bool append = rt::is_true(a[1]);
    const Value& number = a[6];
    const bool own_number = number.is_empty();
    const std::string series = rt::string_or_empty(a[4]);
    const std::string entry_series = rt::string_or_empty(a[5]);
    std::string item = rt::string_or_empty(a[7]);
    // Only a foreign document number without a line number needs this. The call opens and walks
    // the ledger by itself, so it is done before the ledger line is appended or locked.
    if (!own_number && item.empty()) item = second_edition::next_stock_line_number(series, entry_series, number);

    // Everything the line gets is worked out before it is appended or locked.
    double q1 = tables::num(a[2]), q2 = tables::num(a[3]);
    if (q1 == 0 || q2 == 0) {
        const double t1 = tables::num(get(names::CHALLANDTLSERVER::Fld::TOTQTY1())),
                     t2 = tables::num(get(names::CHALLANDTLSERVER::Fld::TOTQTY2()));
        q1 = t1 * tables::num(ADVDIV(get(names::CHALLANDTLSERVER::Fld::PENDQTY1()), Value(t1 + t2)));
        q2 = t2 * tables::num(ADVDIV(get(names::CHALLANDTLSERVER::Fld::PENDQTY2()), Value(t1 + t2)));
    }
    const Value qty1(static_cast<int64_t>(rt::round_half_away(q1, 0)));
    const Value qty2(static_cast<int64_t>(rt::round_half_away(q2, 0)));
    // Quantities the ledger's fields cannot hold would leave a line without
    // its quantity: such a line is not written at all.
    if (!qx_challanlinks::fits(*stock, names::C_PKDTL::Fld::TOTQTY1(), qty1) ||
        !qx_challanlinks::fits(*stock, names::C_PKDTL::Fld::TOTQTY2(), qty2))
        return true;
    // The batch master is also searched ahead of the lock; NIL means there is no lot to write.
    const Value lot = qx_challanlinks::lot_number(get(names::CHALLANDTLSERVER::Fld::PDCD()),
                                                  get(names::CHALLANDTLSERVER::Fld::BHNO()));

    // Either way the record is held from here to COMMITANDUNLOCK at the end. If it cannot be had,
    // nothing is written.
    if (append ? !stock->APPEND(Value()) : !stock->RECLOCK(Value())) return true;
    // Works for columns that have the same name in the challan line and in the ledger; the others
    // are put one by one.
    auto copy = [&](rt::Symbol f) { stock->put(f, get(f)); };
    stock->put(names::C_STOCK1::Fld::STSR(), Value(series));
    // Series, number and line number follow the same choice, so a ledger line never mixes the
    // challan's own number with that of another document.
    stock->put(
        names::C_STOCK1::Fld::STSEQSR(),
        own_number ? get(field(names::C_PKDTL::Fld::LDSSR(), names::C_SPKDTL::Fld::PKSSR())) : Value(entry_series));
    stock->put(names::C_STOCK1::Fld::STSEQNO(),
               tables::entry_number(
                   own_number ? get(field(names::C_PKDTL::Fld::LDSEQNO(), names::C_SPKDTL::Fld::PKSEQNO())) : number));
    stock->put(
        names::C_STOCK1::Fld::STISEQNO(),
        own_number ? get(field(names::C_PKDTL::Fld::LDISEQNO(), names::C_SPKDTL::Fld::PKISEQNO())) : Value(item));
    // Written only when given, so updating an existing ledger line without a reference keeps the
    // one it has.
    if (!a[8].is_empty()) stock->put(names::C_STOCK::Fld::STOSEQNO(), a[8]);
    stock->put(names::C_STOCK::Fld::STDATE(),
               get(field(names::C_PKDTL::Fld::LDDATE(), names::C_SPKDTL::Fld::PKDATE())));
    copy(names::C_OPSTK::Fld::PDCD());
    copy(names::C_OPSTK::Fld::BHNO());
    stock->put(names::C_PKDTL::Fld::TOTQTY1(), qty1);
    stock->put(names::C_PKDTL::Fld::TOTQTY2(), qty2);
    for (rt::Symbol f : {names::C_PKDTL::Fld::SCHBASEQTY(), names::C_PKDTL::Fld::SCHFREEQTY(),
                         names::C_PKDTL::Fld::CONVFACTOR(), names::C_PKDTL::Fld::TXCD(), names::C_PKDTL::Fld::LT(),
                         names::C_PKDTL::Fld::LTRT(), names::C_PKDTL::Fld::DISCRT(), names::C_PKDTL::Fld::TPR()})
        copy(f);
    stock->put(names::C_STOCK::Fld::NETRTINCTX(), Value(false));
    // The type of discount, the second discount and the lot discount are each copied only while
    // their setting is on. Otherwise those ledger columns are not touched.
    if (core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::EDITDISCTYPE()))
        copy(names::GLOBALCONSTCLASS::Msg::DISCTYPE());
    if (core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::EDITSCHDISC())) {
        copy(names::C_PKDTL::Fld::SDISCRT());
        copy(names::C_PKDTL::Fld::SDISCTYPE());
    }
    if (core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::EDITLOTDISC())) copy(names::C_PKDTL::Fld::LOTDISC());
    for (rt::Symbol f : {names::C_PKDTL::Fld::RATE(), names::C_PKDTL::Fld::NETRT(), names::C_PKDTL::Fld::EXPIRY(),
                         names::C_PKDTL::Fld::NETDISCRT()})
        copy(f);
    stock->put(names::C_STOCK::Fld::CDISCBASIS(), Value("%"));
    // A sale-challan line names its customer where a purchase line names its supplier.
    stock->put(names::C_STOCK::Fld::STSTOCKIST(),
               get(field(names::C_FHHDR::Fld::SUPCD(), names::C_SPKDTL::Fld::CUCD())));
    // With a width of 0 the challan line has no PART column to read.
    if (second_edition::extra_field_width() > 0) copy(names::C_PKDTL::Fld::PART());
    // A batch that was not found leaves the ledger's LOTNO as it is instead of blanking it.
    if (!lot.is_nil()) stock->put(names::C_STOCK::Fld::LOTNO(), lot);
    stock->COMMITANDUNLOCK();
    return true;
}

std::string CHALLANDTLSERVER::UPDATEINVSEQNO(const Value& reference, const Value& add, const Value& save) {
    const rt::Symbol list_field = field(names::C_OPSTK::Fld::PHSEQNO(), names::C_SPKDTL::Fld::SISEQNO());
    const std::string ref = rt::string_or_empty(reference);
    std::string list = tables::trimmed(*this, list_field);
    if (rt::is_true(add)) {
        // The comma goes in only between references, so the first one does not start with a comma.
        list += (list.empty() ? "" : ",") + ref;
    } else if (size_t at = list.find(ref); !ref.empty() && at != std::string::npos) {
        // Takes out seven characters and leaves the commas to the clean-up below. Removing A000002
        // from "A000001,A000002,A000003" gives "A000001,,A000003" and then "A000001,A000003".
        list = list.substr(0, at) + (at + 7 < list.size() ? list.substr(at + 7) : std::string());
    }
    list = rt::strtran(list, ",,", ",");
    // Removing the first of several references leaves its comma at the front, which is dropped
    // here.
    if (!list.empty() && list[0] == ',') list.erase(0, 1);
    // A list longer than its field would lose references: it is not stored.
    if ((save.is_nil() || rt::is_true(save)) && qx_challanlinks::fits(*this, list_field, Value(list)) &&
        RECLOCK(Value())) {
        put(list_field, Value(list));
        COMMITANDUNLOCK();
    }
    return list;
}

// The arguments are differences, so negative values reduce what is pending. With 3 packs pending
// at factor 10, a change of 0 and -4 first gives 3 and -4, then 26 units, stored as 2 packs and 6
// loose.
bool CHALLANDTLSERVER::UPDATEPENDQTY(const Value& packs, const Value& loose) {
    if (RECLOCK(Value())) {
        put(names::CHALLANDTLSERVER::Fld::PENDQTY1(),
            Value(tables::num(get(names::CHALLANDTLSERVER::Fld::PENDQTY1())) + tables::num(packs)));
        put(names::CHALLANDTLSERVER::Fld::PENDQTY2(),
            Value(tables::num(get(names::CHALLANDTLSERVER::Fld::PENDQTY2())) + tables::num(loose)));
        // The sum is committed and the record released first, because FCONV_STRIP_TAB reads the
        // fields again and takes its own lock.
        COMMITANDUNLOCK();
    }
    // The line's own factor is passed, so no product is needed and the product master is not
    // opened.
    FCONV_STRIP_TAB(Value(), Value(names::C_PKDTL::Fld::PENDQTY1()), Value(names::C_PKDTL::Fld::PENDQTY2()),
                    get(names::CHALLANDTLSERVER::Fld::CONVFACTOR()), Value(static_cast<rt::Object*>(this)));
    return true;
}

namespace tables {

void register_strip_tab_function() {
    // Lets code that knows the function only by its name call it. The wrapper reads a[0] to a[4]
    // in the order of the C++ parameters, so a change to that signature has to be made here too.
    rt::register_function(
        "FCONV_STRIP_TAB", [](rt::Args a) { return Value(FCONV_STRIP_TAB(a[0], a[1], a[2], a[3], a[4])); }, 5, 5);
}

}  // namespace tables
