/*
 * Lets a product be picked by typing its name, its code or a scanned lot number into one edit
 * control. GETDATA copies a limited run of products, in name order, into the array server that the
 * pick list shows. SERVERSEEK decides what a typed text is: a number is tried as a lot through
 * VALIDLOTNO, then as a product code, and is replaced by the product's name before the inherited
 * search runs. CLOTNO, MBHNOOFLOT and LPDNAMEBYLOTNO remember the last scan, and the bar code
 * methods at the end read them to decide whether the form can go on by itself.
 */
#include "ui/picklists/productlookup.h"

#include <cmath>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/messages.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/batch.names.h"
#include "tables/common/group.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/values.h"
#include "ui/classdef.h"
#include "ui/framework/datawin.names.h"
#include "ui/framework/form.names.h"
#include "ui/framework/formcodes.h"
#include "ui/lookups/names.control.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/productlookup.names.h"
#include "ui/picklists/servers.names.h"
#include "util/words.h"

namespace ui {

namespace productlookup {

// "<first right-aligned in 8> - <second left-aligned in 4>" of two numbers.
std::string pair_qty(const rt::Value& first, const rt::Value& second) {
    // The numbers 12 and 3 give "      12 - 3   ", 15 characters, so the quantities line up in a
    // column.
    return rt::padl(tables::number_text(first), 8) + " - " + rt::padr(tables::number_text(second), 4);
}

// True for "999", false for "9991" and for an empty text.
bool codes_only(const std::string& t) { return !t.empty() && t.find_first_not_of("9") == std::string::npos; }

}  // namespace productlookup

using namespace productlookup;

// Sets the control up before the inherited PREINIT runs. Searching uses order 2, the name, while
// the value handed back is taken by order 1, the code.
rt::Value EPRODUCTNAMEBARRAYSLE::PREINIT(rt::Args a) {
    TBTABLESYM = rt::Value(names::ui_picklists::cls::PRODUCTBARRAYBROWSER());
    CALLWINDOWONLYONALPHAKEY = true;
    set_fieldspec(rt::Value(rt::create(names::core::cls::CHARACTER40())));
    TBINDEXORD = rt::Value(2);
    TBINDEXORDFORRETURNVAL = rt::Value(1);
    CALLWINDOW = true;
    MBHNOOFLOT = std::string(static_cast<size_t>(tables::bhno_width()), ' ');
    return EMPTYTBTABLEBARRAYSLE::PREINIT(a);
}

// Counts the digits of the first lot number in the settings: 1000 gives 4. Without settings, or
// with a first number below 1, the built-in number gives 12.
int EPRODUCTNAMEBARRAYSLE::lot_width() {
    SYSCONSTCLASS* s = settings::sys_const();
    double first = s ? s->FIRSTLOTNO : 999000000001.0;
    if (first < 1) first = 999000000001.0;
    return static_cast<int>(tables::number_text(rt::Value(std::floor(first))).size());
}

// These three fields describe one scan, so they are cleared together; a batch number left from an
// earlier scan would otherwise pass for that of the next.
void EPRODUCTNAMEBARRAYSLE::forget_lot() {
    MBHNOOFLOT = std::string(static_cast<size_t>(tables::bhno_width()), ' ');
    CLOTNO.clear();
    LPDNAMEBYLOTNO = false;
}

// Fills the rows from the name in a[0] onwards; a true a[1] keeps only names that begin with it.
// It returns TRUE even when there is no array server or product table to work with.
rt::Value EPRODUCTNAMEBARRAYSLE::GETDATA(rt::Args a) {
    auto* rows = as<gui::BARRAYSERVER>(OPDARRSERVER);
    core::TableOf<PRODUCT>* products = tables::table_of(PRODTBL1);
    rows_read_ = 0;
    if (!rows || !products) return rt::Value(true);
    std::string value = a[0].is_nil() ? std::string(40, ' ') : rt::string_or_text(a[0]);
    bool prefix = truthy(a[1]);
    rows->use(rt::Array());
    // The rows are sought by code (order 1) and by upper-cased name (order 2).
    if (rows->order_count() == 0) {
        // The orders are created once, on the first fill, and later calls find them there. Their
        // numbers matter: SERVERSEEK picks order 1 to look for a code.
        rows->create_order(rt::Value("PDCODE"), false, "PDCODE");
        rows->create_order(rt::Value("UPPER(PDNAME)"), false, "UPPER(PDNAME)");
        rows->set_order(2);
    }
    // The product table is shared with the caller, so its order and record are noted here and put
    // back at the end.
    const rt::Value order = rt::Value(products->indexord());
    const long record = products->recno();
    products->lib_setorder(rt::Value(2));
    std::string want = rt::alltrim(value);
    if (want.empty()) {
        // Without a text the list starts at the first product. The limit of 15 is written to the
        // field itself, so it still holds for later calls until something sets it again.
        products->go_top();
        prefix = false;
        NARRAYROWS = 15;
    } else {
        // One trailing underscore is not part of the name: "CRO_" is sought as "CRO".
        if (want.back() == '_') want = rt::alltrim(want.substr(0, want.size() - 1));
        // A soft seek: when no name matches, the table stops at the next one in order instead of
        // at the end, so the rows start near what was typed.
        products->seek(rt::Value(rt::upper(want)), true);
    }
    const std::string upper_want = rt::upper(want);
    rows->use(rt::Array());
    int added = 0;
    while (!products->eof()) {
        ++rows_read_;
        const std::string name =
            rt::upper(rt::alltrim(rt::string_or_empty(products->get(names::PRODUCT::Fld::PDNAME()))));
        // Names come in order, so the first one that does not match ends the run. With "CRO",
        // CROCIN is taken and DOLO stops the loop.
        if (prefix && name.substr(0, upper_want.size()) != upper_want) break;
        if (added >= NARRAYROWS) break;
        auto field = [&](const rt::Symbol& f) { return products->get(f); };
        rt::Value group_name, generic_name;
        // Both names stay NIL when the form has no group or generic table attached.
        if (GROUPTBL.is_object()) {
            rt::send(GROUPTBL, dbf::msg::SEEK(), {field(names::PRODUCT::Fld::PDGPCODE())});
            group_name = rt::send(GROUPTBL, dbf::msg::FIELDGET(), {rt::Value(::names::GROUP::Fld::GPNAME())});
        }
        if (GENMSTTBL.is_object()) {
            rt::send(GENMSTTBL, dbf::msg::SEEK(), {field(names::PRODUCT::Fld::PDGENCODE())});
            generic_name = rt::send(GENMSTTBL, dbf::msg::FIELDGET(), {rt::Value(::names::GENMAST::Fld::GENNAME())});
        }
        // UPDATEDATA takes the values by position, so adding, dropping or moving one here needs
        // the same change in the method that receives them.
        rt::send(OPDARRSERVER, names::ui::PDSERVER::Msg::UPDATEDATA(),
                 {rt::Value(true),
                  field(names::PRODUCT::Fld::PDNAME()),
                  field(names::PRODUCT::Fld::PDCODE()),
                  field(names::PRODUCT::Fld::PDPACKING()),
                  field(names::PRODUCT::Fld::PDCATCD()),
                  rt::Value(pair_qty(field(names::PRODUCT::Fld::PDCURQTY()), field(names::PRODUCT::Fld::PDCURQTY2()))),
                  field(names::PRODUCT::Fld::PDGPCODE()),
                  group_name,
                  field(names::PRODUCT::Fld::PDSHELFID()),
                  field(names::PRODUCT::Fld::PDGENCODE()),
                  generic_name,
                  field(names::PRODUCT::Fld::UNITCD()),
                  field(names::PRODUCT::Fld::UNITPUR()),
                  field(names::PRODUCT::Fld::PDLOWUNIT()),
                  field(names::PRODUCT::Fld::PDSTXSEQNO()),
                  field(names::PRODUCT::Fld::PDPTXSEQNO()),
                  field(names::PRODUCT::Fld::UDF1()),
                  field(names::PRODUCT::Fld::UDF2()),
                  field(names::PRODUCT::Fld::LT()),
                  field(names::PRODUCT::Fld::LTRT()),
                  field(names::PRODUCT::Fld::SCHEDULE()),
                  rt::Value(pair_qty(field(names::PRODUCT::Fld::PDOPQTY()), field(names::PRODUCT::Fld::PDOPQTY2()))),
                  field(names::PRODUCT::Fld::PDMINSTOCK()),
                  field(names::PRODUCT::Fld::PDMAXSTOCK()),
                  field(names::PRODUCT::Fld::LOTNO()),
                  field(names::PRODUCT::Fld::UPC())});
        ++added;
        products->skip(1);
    }
    rows->go_top();
    // The order goes back first and then the record, so that the caller's table stands where it
    // did, in its own order.
    products->lib_setorder(order);
    products->go_to(record);
    return rt::Value(true);
}

// Looks for a batch with this lot number that still has stock. On success it leaves the product's
// name in MPDNAMELOT, the batch number in MBHNOOFLOT and the rows filled from that product. Only
// the orders of the two tables are restored; they stay on the records found.
bool EPRODUCTNAMEBARRAYSLE::VALIDLOTNO(const rt::Value& lot) {
    DBFSERVER* batches = tables::table_of(BATCHTBL);
    core::TableOf<PRODUCT>* products = tables::table_of(PRODTBL1);
    const std::string lot_text = rt::alltrim(rt::string_or_text(lot));
    if (!batches || lot_text.empty()) return false;
    std::string named;
    // A form with a batch number control may already name a batch, and that one is preferred below
    // when several share the lot.
    rt::Value batch_edit = get_if(owner(), names::ui_lookups::control::ODCMBHNO());
    if (batch_edit.is_object()) named = rt::alltrim(rt::string_or_text(rt::access(batch_edit, gui::msg::VALUE())));
    const rt::Value batch_order = rt::Value(batches->indexord());
    rt::Value product_order;
    if (products) product_order = rt::Value(products->indexord());
    batches->SETORDER(names::BATCH::Tag::BH_LN(), rt::Value());  // the caller's batch table: C_BATCH declares it alike
    if (products) products->SETORDER(names::PRODUCT::Tag::PD_CD(), rt::Value());
    // Lots are compared as numbers, so leading zeros and padding make no difference: "000123"
    // finds lot 123.
    const double number = std::atof(lot_text.c_str());
    auto same_lot = [&] { return !batches->eof() && batches->get(names::BATCH::Fld::LOTNO()).number_value() == number; };
    batches->seek(rt::Value(number), false);
    long row = batches->eof() ? 0 : batches->recno();
    if (!named.empty() && row) {
        for (; same_lot(); batches->skip(1))
            if (rt::alltrim(rt::string_or_empty(batches->get(names::BATCH::Fld::BHNO()))) == named) {
                row = batches->recno();
                break;
            }
    }
    // If no batch had the wanted number, the loop has run past the lot, so the table returns to
    // the first batch found.
    if (row) batches->go_to(row);
    // Passes over batches whose two quantities are both 0. With stocks of 0, 0 and 5 the third is
    // taken. If all are empty the table leaves the lot, and the number counts as not found.
    while (same_lot() && batches->get(names::BATCH::Fld::BHCURQTY()).number_value() == 0 &&
           batches->get(names::BATCH::Fld::BHCURQTY2()).number_value() == 0)
        batches->skip(1);
    bool found = false;
    if (row && same_lot()) {
        if (products) products->seek(batches->get(names::BATCH::Fld::BHPDCODE()), false);
        MPDNAMELOT = products ? rt::string_or_empty(products->get(names::PRODUCT::Fld::PDNAME())) : std::string();
        // Without the prefix limit the rows start at this product and go on with the names after
        // it, so the later search by name can find it.
        GETDATA({rt::Value(MPDNAMELOT), rt::Value(false)});
        MBHNOOFLOT = rt::string_or_empty(batches->get(names::BATCH::Fld::BHNO()));
        found = true;
    } else {
        MBHNOOFLOT = std::string(static_cast<size_t>(tables::bhno_width()), ' ');
    }
    batches->lib_setorder(batch_order);
    if (products) products->lib_setorder(product_order);
    return found;
}

// Turns a typed or scanned number into a product name and then runs the inherited search. Without
// a batch table the text goes to that search as it is.
rt::Value EPRODUCTNAMEBARRAYSLE::SERVERSEEK(rt::Args a) {
    rt::Value value = a[0];
    if (BATCHTBL.is_object()) {
        const std::string typed = rt::string_or_text(value);
        // Blank text or text with anything but digits is taken as a name, and an earlier scan is
        // forgotten.
        if (rt::alltrim(typed).empty() || !ISDIGITALL(rt::Value(rt::alltrim(typed)))) {
            forget_lot();
            ALLOWNEW = false;
        } else {
            std::string c = rt::alltrim(typed);
            const int n = lot_width();
            // Brings the number to the width of a lot. 15 characters stay as they are. With a lot
            // width below 13 it is filled on the right, so "123" becomes "123" and nine blanks at
            // width 12. Otherwise 14 characters stay too, and other lengths are filled on the left
            // to 13.
            if (c.size() != 15) {
                if (n < 13)
                    c = rt::padr(c, n);
                else if (c.size() != 14)
                    c = rt::padl(c, 13);
            }
            const std::string trimmed = rt::alltrim(c);
            // A number of 14 or more characters that starts with 14 nines is accepted without any
            // lookup. The typed value stays in the control, the batch stays blank, and ALLOWNEW is
            // set only on this path.
            if (codes_only(trimmed.substr(0, 14)) && trimmed.size() >= 14) {
                CLOTNO = rt::padr(c, 15);
                LPDNAMEBYLOTNO = true;
                MBHNOOFLOT = std::string(static_cast<size_t>(tables::bhno_width()), ' ');
                ALLOWNEW = true;
                assign_value(value);
                return rt::Value(true);
            }
            ALLOWNEW = false;
            if (VALIDLOTNO(rt::Value(rt::padr(c, 15)))) {
                CLOTNO = rt::padr(c, 15);
                LPDNAMEBYLOTNO = true;
                // The control now shows the product instead of the number. The sought text is
                // upper-cased because the rows' name order is.
                assign_value(rt::Value(MPDNAMELOT));
                value = rt::Value(rt::upper(rt::rtrim(MPDNAMELOT)));
            } else {
                forget_lot();
                const std::string code = rt::alltrim(typed);
                auto* rows = as<gui::BARRAYSERVER>(OSERVER);
                // A number that is no lot may be a product code of up to 12 digits. It is sought
                // only among the rows already loaded, by its whole padded key.
                if (rows && code.size() <= 12) {
                    const int order = rows->order(), rec = rows->recno();
                    rows->set_order(1);
                    if (rows->seek(rt::Value(rt::padr(code, 12)), false, false)) {
                        std::string name = rt::upper(
                            rt::string_or_empty(rows->field(rows->field_index(names::ui::PDSERVER::Fld::PDNAME()))));
                        value = rt::Value(name);
                        assign_value(value);
                    }
                    // The inherited search below works in the order the caller chose, so that
                    // order and the row are restored whether or not the code was found.
                    rows->set_order(order);
                    rows->go_to(rec);
                }
            }
        }
    }
    return TBTABLEBARRAYSLE::SERVERSEEK({value, a[1], a[2]});
}

bool EPRODUCTNAMEBARRAYSLE::validate() {
    // A scanned number is resolved before the check, so that the check
    // compares the product name it stands for with the row found.
    if (PERFORMVALIDATION && BATCHTBL.is_object() && OSERVER.is_object()) {
        const std::string v = rt::alltrim(rt::string_or_text(value()));
        if (!v.empty() && ISDIGITALL(rt::Value(v))) {
            // The order is switched for the lookup, and the former one, which SETORDER returns, is
            // put back afterwards.
            const rt::Value old = TBINDEXORD.is_nil() ? rt::Value() : SETORDER({TBINDEXORD});
            SERVERSEEK({rt::Value(rt::upper(CTAG + v)), rt::Value(false)});
            if (!old.is_nil()) rt::send(OSERVER, dbf::msg::SETORDER(), {old});
        }
    }
    return SLEVALIDATION();
}

// Assigning a value puts the search back to name order first, in both the field and the server.
rt::Value EPRODUCTNAMEBARRAYSLE::set_RETURNVALUE(const rt::Value& v) {
    TBINDEXORD = rt::Value(2);
    SETORDER({rt::Value(2)});
    return TBTABLEBARRAYSLE::set_RETURNVALUE(v);
}

// Tells whether the same code was scanned again. It needs a batch from the earlier scan, so a code
// of nines, which has none, never counts. A match also forgets the scan, so asking twice gives
// true and then false.
bool EPRODUCTNAMEBARRAYSLE::ISSAMEBARCODE(const rt::Value& code) {
    const std::string c = rt::string_or_text(code);
    if (LPDNAMEBYLOTNO && !rt::alltrim(c).empty() && rt::padr(c, 15) == rt::padr(CLOTNO, 15) &&
        !rt::alltrim(MBHNOOFLOT).empty()) {
        forget_lot();
        return true;
    }
    return false;
}

bool EPRODUCTNAMEBARRAYSLE::ISBARCODEOK() {
    if (!LPDNAMEBYLOTNO) return false;
    // Working the form may release this control, so a reference holds it until the fields below
    // are written.
    rt::Ref<EPRODUCTNAMEBARRAYSLE> keep(this);
    // When the form does not accept the code, the scan is kept and can still be used.
    if (!ui::work_form_by_bar_code(owner(), CLOTNO)) return false;
    LPDNAMEBYLOTNO = false;
    CLOTNO.clear();
    MBHNOOFLOT.clear();
    return true;
}

bool EPRODUCTNAMEBARRAYSLE::CHECKNEXTBARCODE(const rt::Value& on, const rt::Value& code) {
    const std::string c = rt::string_or_text(code);
    if (!LPDNAMEBYLOTNO || !truthy(on) || rt::alltrim(c).empty() || rt::alltrim(CLOTNO).empty()) return false;
    // Only the first 12 characters count: 1234567890121 and 1234567890129 are the same code here,
    // so nothing happens.
    if (rt::padr(c, 12).substr(0, 12) == rt::padr(CLOTNO, 12).substr(0, 12)) return false;
    rt::Ref<EPRODUCTNAMEBARRAYSLE> keep(this);
    rt::Value form = owner();
    // The value is taken before TBOK, since confirming the form can change what the control holds;
    // it is written back once the form is done.
    rt::Value kept = value();
    rt::assign(form, names::ui::TBDATAWINDOW::Msg::LASTCONTROLOK(), rt::Value(true));
    rt::send(form, names::ui::TBFORM::Msg::TBOK());
    // Sends the form back to this control after confirming, so the next code can be scanned
    // straight away.
    rt::assign(form, names::ui::TBDATAWINDOW::Msg::ONEXTCONTROL(), rt::Value(this));
    assign_value(kept);
    return true;
}

const rt::Class& EPRODUCTNAMEBARRAYSLE::static_class() {
    using E = EPRODUCTNAMEBARRAYSLE;
    // The message SLEVALIDATION is bound to validate, so callers that go through the runtime get a
    // scanned number resolved before the check.
    static const rt::Class& c = rt::ClassDef<E>("EPRODUCTNAMEBARRAYSLE", EMPTYTBTABLEBARRAYSLE::static_class())
                                    .creatable()
                                    .declared()
                                    .method("SLEVALIDATION", &E::validate)
                                    .assign("RETURNVALUE", &E::set_RETURNVALUE)
                                    .build();
    return c;
}

}  // namespace ui
