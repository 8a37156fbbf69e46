// The product lookup: by name, by code, by lot number or scanned bar code,
// and the reserved bar codes that drive the entry form.
#include <cstdlib>
#include <string>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/order.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/ops.h"
#include "settings/sysconst.names.h"
#include "ui/classdef.h"
#include "ui/framework/datawin.names.h"
#include "ui/framework/formcodes.h"
#include "ui/lookups/codeamount.names.h"
#include "ui/lookups/lookupclasses.h"
#include "ui/lookups/lookupclasses.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/names.control.h"
#include "ui/lookups/names.tag.h"
#include "ui/lookups/tablesle.names.h"
#include "util/context.h"
#include "util/words.h"

namespace ui {

namespace product_detail {

// The marker that the second edition puts before some product codes.
constexpr char kMarker = static_cast<char>(128);

std::string padded(std::string s, size_t n) {
    if (s.size() < n) s.append(n - s.size(), ' ');
    return s;
}

// Exactly n characters: "12" with 4 becomes "12" and two blanks, "12345678" with 6 becomes
// "123456", and n of 0 gives an empty text.
std::string fitted(std::string s, size_t n) {
    s = padded(std::move(s), n);
    s.resize(n);
    return s;
}

// An empty batch number as wide as the setting says; a missing, zero or negative width gives an
// empty text.
std::string batch_blanks() {
    rt::Value w = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH());
    return std::string(w.is_number() && w.as_long() > 0 ? static_cast<size_t>(w.as_long()) : 0, ' ');
}

double lot_number(const rt::Value& v) { return v.is_number() ? v.number_value() : 0; }

// The product table's two name orders the lookup switches between (that
// table is declared above this library).
const rt::Value& all_products_order() {
    static const rt::Value order = names::ui_lookups::tag::PD_NM();
    return order;
}
const rt::Value& master_products_order() {
    static const rt::Value order = names::ui_lookups::tag::PD1_NM1();
    return order;
}

// Just v is trimmed and put in upper case, so the tag's own text must already have that form to
// match.
bool is_order(const rt::Value& v, const core::Order& tag) {
    return v.is_string() && lookup_upper(lookup_trim(rt::string_or_empty(v))) == rt::string_or_empty(tag.value());
}

}  // namespace product_detail

using namespace product_detail;

EPRODUCTNAMESLE::EPRODUCTNAMESLE()
    : CatalogueLookup(find_lookup_row(names::ui_lookups::cls::EPRODUCTNAMESLE()), nullptr) {}

// These three fields change together: LPDNAMEBYLOTNO says that the product was found by the number
// in CLOTNO, and MBHNOOFLOT holds the batch belonging to it.
void EPRODUCTNAMESLE::clear_lot() {
    MBHNOOFLOT = batch_blanks();
    CLOTNO.clear();
    LPDNAMEBYLOTNO = false;
}

// F4 goes from all products to the master products, Shift+F4 the other way. If the order is
// already the wanted one nothing changes, but the key still counts as handled; with Alt or Ctrl it
// does not.
bool EPRODUCTNAMESLE::KEYF4(rt::Args a) {
    bool alt = truthy(a[0]), shift = truthy(a[1]), ctrl = truthy(a[2]);
    if (alt || ctrl) return false;
    if (shift && is_order(TBINDEXORD, master_products_order()))
        SETALLPRODUCTS({});
    else if (!shift && is_order(TBINDEXORD, all_products_order()))
        SETMASTERPRODUCTS({});
    return true;
}

const EPRODUCTNAMESLE::LotFields& EPRODUCTNAMESLE::lot_fields() {
    // The field names must be supplied before lots are read, or this raises an error.
    if (!lots) throw rt::Error::make(1, "EPRODUCTNAMESLE", "no lot fields were given to read the lots by");
    return *lots;
}

rt::Value EPRODUCTNAMESLE::switch_order(const core::Order& order) {
    TBINDEXORD = order.value();
    set_order(TBINDEXORD);
    // The row found in the old order means nothing in the new one, so the typed text is searched
    // again.
    server_seek(rt::Value(lookup_upper(CTAG + USEARCHVALUE)), rt::Value(true));
    return rt::Value(true);
}

rt::Value EPRODUCTNAMESLE::SETMASTERPRODUCTS(rt::Args) { return switch_order(master_products_order()); }

rt::Value EPRODUCTNAMESLE::SETALLPRODUCTS(rt::Args) { return switch_order(all_products_order()); }

rt::Value EPRODUCTNAMESLE::set_RETURNVALUE(const rt::Value& v) {
    std::string code = rt::string_or_empty(v);
    // A code that begins with two markers is looked up in the all-products order, so the switch
    // has to come before the base method. The length test protects code[1].
    if (is_order(TBINDEXORD, master_products_order()) && code.size() >= 2 && code[0] == kMarker && code[1] == kMarker) {
        TBINDEXORD = all_products_order();
        set_order(TBINDEXORD);
    }
    return CatalogueLookup::set_RETURNVALUE(v);
}

// Digits typed in the name order are tried as a lot number, then as a product code, and last as a
// name. Each route ends in the base search, except for the reserved number, which is accepted
// without one.
rt::Value EPRODUCTNAMESLE::SERVERSEEK(rt::Args a) {
    if (!BATCHTBL.is_object() || !OSERVER.is_object()) return CatalogueLookup::SERVERSEEK(a);
    rt::Value sought = a[0];
    std::string t = rt::string_or_text(sought);
    std::string key = lookup_upper(
        lookup_trim(rt::string_or_text(rt::send(OSERVER, names::DBSERVER::Msg::INDEXKEY(), {rt::Value(0)}))));
    // Other orders, blank texts and texts with anything but digits get the ordinary search, and
    // lot data from an earlier entry is dropped.
    if (key != "UPPER(PDNAME)" || lookup_trim(t).empty() || !ISDIGITALL(rt::Value(t))) {
        clear_lot();
        ALLOWNEW = false;
        return CatalogueLookup::SERVERSEEK({sought, a[1], a[2]});
    }
    // The digits as a lot number of the lot-number length, or a full bar
    // code (13 to 15 digits).
    std::string u = lookup_trim(t);
    rt::Value first = core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::FIRSTLOTNO());
    // The first lot number sets the length: 100001 means six digits. Without a number n is 0, v
    // becomes empty unless 15 digits were typed, and the lot test fails.
    size_t n = first.is_number() ? std::to_string(static_cast<long long>(first.number_value())).size() : 0;
    // With n of 6, "1234567" becomes "123456" and "12" gets four blanks. With n of 13 or more, 14
    // digits stay whole, 16 lose their first three and 12 get one blank in front. Fifteen digits
    // are kept whatever n is.
    std::string v;
    if (u.size() == 15)
        v = u;
    else if (n < 13)
        v = fitted(u, n);
    else if (u.size() == 14)
        v = u;
    else if (u.size() > 13)
        v = u.substr(u.size() - 13);  // the last 13 digits of a longer code
    else
        v = std::string(13 - u.size(), ' ') + u;
    if (lookup_trim(v.substr(0, std::min<size_t>(14, v.size()))) == "99999999999999") {
        CLOTNO = padded(v, 15);
        LPDNAMEBYLOTNO = true;
        MBHNOOFLOT = batch_blanks();
        // No product stands behind this number, so the edit must accept a text that is not in the
        // list.
        ALLOWNEW = true;
        assign_value(rt::Value(t));
        return rt::Value(true);
    }
    ALLOWNEW = false;
    // VALIDLOTNO also puts the product into the edit, and that search can clear the lot fields.
    // CLOTNO and the flag are therefore set after it, and VALUE() now supplies the text to search
    // for.
    if (VALIDLOTNO(rt::Value(padded(v, 15)))) {
        CLOTNO = padded(v, 15);
        LPDNAMEBYLOTNO = true;
        sought = VALUE();
    } else {
        clear_lot();
        std::string code = lookup_rtrim(t);
        if (code.size() <= 12) {
            // Perhaps a product code: the name of that product is sought.
            rt::Value order = server_order();
            rt::Value recno = prop(OSERVER, dbf::msg::RECNO());
            rt::send(OSERVER, dbf::msg::SETORDER(), {names::ui_lookups::tag::PD_CD()});
            if (truthy(rt::send(OSERVER, dbf::msg::SEEK(), {rt::Value(padded(code, 12)), rt::Value(false)}))) {
                sought = rt::Value(lookup_upper(rt::string_or_text(
                    rt::send(OSERVER, dbf::msg::FIELDGET(), {rt::Value(lot_fields().product_name())}))));
                assign_value(sought);
            }
            // The order and then the record are put back, so the final search runs in the name
            // order again. If no code matched, the digits themselves are sought as a name.
            rt::send(OSERVER, dbf::msg::SETORDER(), {order});
            rt::send(OSERVER, dbf::msg::GOTO(), {recno});
        }
    }
    return CatalogueLookup::SERVERSEEK({sought, a[1], a[2]});
}

bool EPRODUCTNAMESLE::VALIDLOTNO(const rt::Value& lot) {
    if (!BATCHTBL.is_object() || lookup_trim(rt::string_or_text(lot)).empty()) return false;
    rt::Value b = BATCHTBL;
    const LotFields& fields = lot_fields();
    std::string narrow;
    if (second_edition())
        narrow = rt::string_or_text(get_if(get_if(owner(), names::ui_lookups::control::ODCMBHNO()), gui::msg::VALUE()));
    else
        narrow = rt::string_or_text(get_if(STBHNAME, gui::msg::VALUE()));
    // Compared as numbers, so leading zeros and padding make no difference. A double holds 15
    // digits exactly, so the equality test is reliable.
    double wanted = std::strtod(lookup_trim(rt::string_or_text(lot)).c_str(), nullptr);
    rt::Value order = prop(b, dbf::msg::INDEXORD());
    // In this order the rows of one lot lie together, so the loops below can stop as soon as the
    // lot changes.
    rt::send(b, dbf::msg::SETORDER(), {names::ui_lookups::tag::BH_LN()});
    auto lot_here = [&] { return lot_number(rt::send(b, dbf::msg::FIELDGET(), {rt::Value(fields.lot())})) == wanted; };
    auto at_end_b = [&] { return truthy(prop(b, dbf::msg::EOF_())); };
    bool ok = false;
    try {
        rt::send(b, dbf::msg::SEEK(), {rt::Value(wanted), rt::Value(false)});
        // The first row of the lot is the fallback: if no row has the batch named in narrow, the
        // search continues from here.
        rt::Value start = prop(b, dbf::msg::RECNO());
        if (!lookup_trim(narrow).empty()) {
            while (!at_end_b() && lot_here()) {
                if (lookup_rtrim(rt::string_or_text(rt::send(b, dbf::msg::FIELDGET(), {rt::Value(fields.batch())}))) ==
                    lookup_rtrim(narrow)) {
                    start = prop(b, dbf::msg::RECNO());
                    break;
                }
                rt::send(b, dbf::msg::SKIP(), {rt::Value(1)});
            }
        }
        rt::send(b, dbf::msg::GOTO(), {start});
        std::string ctrl =
            lookup_trim(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::STOCKCTRL())));
        bool keeps_empty = ctrl == "3" || ctrl == "4";
        auto qty = [&](rt::Symbol f) {
            rt::Value q = rt::send(b, dbf::msg::FIELDGET(), {rt::Value(f)});
            return q.is_number() ? q.number_value() : 0.0;
        };
        // Unless the stock control setting is 3 or 4, rows with both stocks at zero are passed
        // over. With stocks 0/0 and then 5/0 the second row is taken; if all are empty the loop
        // leaves the lot and the result is false.
        while (!at_end_b() && lot_here() && !keeps_empty && qty(fields.stock()) == 0 && qty(fields.stock2()) == 0)
            rt::send(b, dbf::msg::SKIP(), {rt::Value(1)});
        if (!at_end_b() && lot_here()) {
            // The product first: its search (through SERVERSEEK in code
            // order) clears the lot state that the batch number then sets.
            rt::Value code = rt::send(b, dbf::msg::FIELDGET(), {rt::Value(fields.product())});
            rt::Value batch = rt::send(b, dbf::msg::FIELDGET(), {rt::Value(fields.batch())});
            set_RETURNVALUE(code);
            MBHNOOFLOT = rt::string_or_text(batch);
            ok = true;
        } else {
            MBHNOOFLOT = batch_blanks();
        }
    } catch (...) {
        // The batch table is shared with other code through BATCHTBL, so its order is restored
        // before the error goes on.
        rt::send(b, dbf::msg::SETORDER(), {order});
        throw;
    }
    rt::send(b, dbf::msg::SETORDER(), {order});
    return ok;
}

// When a different code follows a product found by its lot, the form is confirmed at once and this
// edit becomes its next control. TRUE means that the confirmation was sent.
bool EPRODUCTNAMESLE::CHECKNEXTBARCODE(const rt::Value& check, const rt::Value& next) {
    std::string nv = rt::string_or_empty(next);
    // Codes compare as the system compares texts: apart from trailing blanks.
    if (!LPDNAMEBYLOTNO || !truthy(check) || lookup_trim(nv).empty() || CLOTNO.empty() ||
        lookup_rtrim(CLOTNO) == lookup_rtrim(padded(nv, 12)))
        return false;
    rt::Value self(this);
    rt::Value form = owner();
    // Read before TBOK, because the form's handling may change the text.
    rt::Value kept = VALUE();
    rt::assign(form, names::ui::TBDATAWINDOW::Msg::LASTCONTROLOK(), rt::Value(true));
    rt::send(form, names::ui::EDITCODEAMTARRAY::Msg::TBOK());
    set_if(form, names::ui::TBDATAWINDOW::Msg::ONEXTCONTROL(), self);
    // TBOK can end the form together with this edit, so the text is put back just while the edit
    // lives.
    if (alive()) assign_value(kept);
    return true;
}

bool EPRODUCTNAMESLE::ISBARCODEOK() {
    if (!LPDNAMEBYLOTNO || !work_form_by_bar_code(owner(), CLOTNO)) return false;
    // The code has done its work, so the lot fields are emptied and a second call does not run it
    // again.
    LPDNAMEBYLOTNO = false;
    CLOTNO.clear();
    MBHNOOFLOT.clear();
    return true;
}

// TRUE when the number that found the product comes again and its batch is known. The match uses
// up the lot fields, so the next call gives false until a new search fills them.
bool EPRODUCTNAMESLE::ISSAMEBARCODE(const rt::Value& v) {
    std::string s = rt::string_or_empty(v);
    if (LPDNAMEBYLOTNO && !lookup_trim(s).empty() && lookup_rtrim(CLOTNO) == lookup_rtrim(padded(s, 15)) &&
        !lookup_trim(MBHNOOFLOT).empty()) {
        LPDNAMEBYLOTNO = false;
        CLOTNO.clear();
        MBHNOOFLOT.clear();
        return true;
    }
    return false;
}

const rt::Class& EPRODUCTNAMESLE::static_class() {
    using T = EPRODUCTNAMESLE;
    // The run-time class is built once, on the first call; its base there is the empty lookup, not
    // CatalogueLookup.
    static const rt::Class& c = rt::ClassDef<T>("EPRODUCTNAMESLE", EMPTYTBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui
