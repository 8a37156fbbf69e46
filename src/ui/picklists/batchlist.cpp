/*
 * Builds the column sets of the batch pick lists and runs the batch list itself, which pops up
 * under a lookup edit (FOREIGNSLE) and works on the batches of the product held in TAG. Shift+F2
 * in the list opens a parameter page on which the lot's rate is worked out from a paid and a free
 * quantity. Data goes from the current batch row and the entry form into the list's fields, from
 * there to the page, and on acceptance back through the list to the form. The form also keeps the
 * product and batch of the last accepted lot, so that reopening the page on the same batch brings
 * its quantities back.
 */
#include "ui/picklists/batchlist.h"

#include <cmath>

#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/paramrows.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/common/views/batchviews.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kn-masters/scheme.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/scheme.names.h"
#include "trade/mrpamounts.h"
#include "ui/classdef.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/picklists/batchlist.names.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/names.var.h"
#include "ui/window/table.names.h"
#include "util/helpers.h"

namespace ui {

namespace batchlist {

// Makes one column as {caption, field, width} and adds a fourth element only when an alignment is
// given, so a column without one stays three elements long.
rt::Value bcol(const std::string& caption, const rt::Symbol& field, int width, int align = -1) {
    rt::Array c{rt::Value(caption), rt::Value(field), rt::Value(width)};
    if (align >= 0) c.add(rt::Value(align));
    return rt::Value(c);
}

// The prompt is trimmed because it is used as a caption and joined to other text: the default
// "Batch No  " gives the list title "Batch No List".
std::string batch_prompt() { return rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT(), "Batch No  ")); }

// Anything that is not a number, such as an empty field or a missing control's value, counts as 0,
// so the arithmetic below needs no checks of its own.
double bnum(const rt::Value& v) { return v.is_number() ? v.number_value() : 0; }

// Divides through ADVDIV on plain doubles; a result that is no number comes back as 0.
double advdiv(double a, double b) { return bnum(ADVDIV(rt::Value(a), rt::Value(b))); }

// A page's edit by field name, and its value as a number.
rt::Value page_control(const rt::Value& page, const rt::Symbol& name) {
    return rt::send(page, names::ui::PARAMETERWINDOW::Msg::GETCONTROL(), {rt::Value(name)});
}
double page_number(const rt::Value& page, const rt::Symbol& name) {
    return bnum(rt::send(page, names::ui::PARAMETERWINDOW::Msg::GETPARAMVALUE(), {rt::Value(name)}));
}
// Nothing is written when the page returns no control object for the name, so callers need not
// test for the edit first.
void set_page_number(const rt::Value& page, const rt::Symbol& name, double v) {
    rt::Value c = page_control(page, name);
    if (c.is_object()) rt::assign(c, gui::msg::VALUE(), rt::Value(v));
}

}  // namespace batchlist

using namespace batchlist;

// product_after_batch matters only together with product: (true, false) starts with Product, Name,
// batch number, and (true, true) with batch number, Product, Name. The columns depending on
// settings are left out altogether when switched off, so the position of a later column is not
// fixed; find a column by its field, not by its number.
rt::Array batch_browser_cols(bool product, bool product_after_batch, bool supplier) {
    const std::string lt = tables::sys_text(names::SYSCONSTCLASS::Msg::LTABRV(), "LT");
    rt::Array c;
    if (product && !product_after_batch) {
        c.add(bcol("Product", names::BATCH::Fld::BHPDCODE(), 13));
        c.add(bcol("Name", names::BATCHPD::Msg::PDNAME(), 25));
    }
    c.add(bcol(batch_prompt(), names::BATCH::Fld::BHNO(), 11));
    if (product && product_after_batch) {
        c.add(bcol("Product", names::BATCH::Fld::BHPDCODE(), 13));
        c.add(bcol("Name", names::BATCHPD::Msg::PDNAME(), 25));
    }
    c.add(bcol("Cur.Qty", names::BATCH::Fld::BHCURQTY(), 10, 2));
    c.add(bcol("Cur.Loose Qty", names::BATCH::Fld::BHCURQTY2(), 11, 2));
    c.add(bcol("MRP", names::BATCH::Fld::BHMRP(), 9));
    c.add(bcol("Mfg.Date", names::BATCH::Fld::BHMFG(), 12));
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY()))
        c.add(bcol("Expiry Date", names::BATCH::Fld::BHEXPIRY(), 11));
    // The caption comes from the LTABRV setting and the rate column adds to it: with the default,
    // the two read "LT" and "LTRt.".
    c.add(bcol(lt, names::BATCH::Fld::LT(), 8, 3));
    c.add(bcol(lt + "Rt.", names::BATCH::Fld::LTRT(), 10));
    c.add(bcol("Sales Rate", names::BATCH::Fld::BHSPRICE(), 9));
    c.add(bcol("Net Rate", names::BATCH::Fld::BHNPRICE(), 12));
    c.add(bcol("Purch.Rate", names::BATCH::Fld::BHPPRICE(), 12));
    c.add(bcol("CST Suff.", names::BATCH::Fld::BHTPR(), 10));
    c.add(bcol("Wholesale Rate", names::BATCH::Fld::BHIPRICE(), 9));
    c.add(bcol("Op.Qty", names::BATCH::Fld::BHOPQTY(), 10, 2));
    c.add(bcol("Op.Loose Qty", names::BATCH::Fld::BHOPQTY2(), 10, 2));
    c.add(bcol("Op.Free Qty", names::BATCH::Fld::BHOPFRQTY(), 10, 2));
    c.add(bcol("Cur Free Qty", names::BATCH::Fld::BHCURFRQTY(), 10, 2));
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::ITEMBYLOTNO()))
        c.add(bcol("Bar Code", names::BATCH::Fld::LOTNO(), 15, 2));
    if (supplier) c.add(bcol("Supplier Name", names::BATCHPD::Msg::SUPPLIERNAME(), 25));
    return c;
}

// The shorter layout that POSTINIT takes when BRASKASQZ is set. It has a VATPERUNIT column, which
// the other layout lacks, and here too the expiry and bar code columns come and go with their
// settings.
rt::Array qz_batch_browser_cols(bool product) {
    rt::Array c;
    if (product) {
        c.add(bcol("Product", names::BATCH::Fld::BHPDCODE(), 13));
        c.add(bcol("Name", names::BATCHPD::Msg::PDNAME(), 25));
    }
    c.add(bcol(batch_prompt(), names::BATCH::Fld::BHNO(), 11));
    c.add(bcol("Cur.Qty", names::BATCH::Fld::BHCURQTY(), 10, 2));
    c.add(bcol("LooseQty", names::BATCH::Fld::BHCURQTY2(), 10, 2));
    c.add(bcol("MRP", names::BATCH::Fld::BHMRP(), 9));
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::USEEXPIRY()))
        c.add(bcol("Expiry", names::BATCH::Fld::BHEXPIRY(), 11));
    c.add(bcol("Sales Rate", names::BATCH::Fld::BHSPRICE(), 9));
    c.add(bcol("CST Suffered", names::BATCH::Fld::BHTPR(), 10));
    c.add(bcol("Purch.Rate", names::BATCH::Fld::BHPPRICE(), 12));
    c.add(bcol("VAT PerUnit", names::BATCH::Fld::VATPERUNIT(), 10));
    c.add(bcol("Net Rate", names::BATCH::Fld::BHNPRICE(), 12));
    c.add(bcol("Op.Qty", names::BATCH::Fld::BHOPQTY(), 10, 2));
    c.add(bcol("OpLooseQty", names::BATCH::Fld::BHOPQTY2(), 10, 2));
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::ITEMBYLOTNO()))
        c.add(bcol("Bar Code", names::BATCH::Fld::LOTNO(), 15, 2));
    return c;
}

// ---- CBATCHARRAYBROWSER ---------------------------------------------------------------------

rt::Value CBATCHARRAYBROWSER::POSTINIT(rt::Args a) {
    // The servers and columns are all set before the base class's POSTINIT runs. The array server
    // is created over ODBFSERVER, so the batch table has to exist first.
    set_list_caption(batch_prompt() + " List");
    ODBFSERVER = rt::Value(rt::create(names::tables_common::cls::BATCH()));
    SMTBL = rt::Value(rt::create(names::tables_qx_masters::cls::C_SCHMST()));
    // INITALIZEVALUES seeks this table by product code, so it depends on the SC_PD order staying
    // selected.
    rt::send(SMTBL, dbf::msg::SETORDER(), {names::C_SCHMST::Tag::SC_PD()});
    // Both layouts are asked for without product columns, since the list's TAG already names the
    // product.
    ABROWSERCOL =
        rt::Value(tables::sys_flag(names::SYSCONSTCLASS::Msg::BRASKASQZ()) ? qz_batch_browser_cols(false)
                                                                           : batch_browser_cols(false, false, false));
    OARRAYSERVER = rt::Value(rt::create(names::ui_picklists::cls::CBATCHARRAYSERVER(), {ODBFSERVER}));
    return FILTERARRAYBROWSER::POSTINIT({a[0], a[1], a[2], a[3]});
}

rt::Value CBATCHARRAYBROWSER::field(rt::Symbol name) {
    return rt::send(server(), dbf::msg::FIELDGET(), {rt::Value(name)});
}

// Reads a field of the entry form by name; the form is the owner of the lookup edit, not of this
// list. The six lot names registered at the end of the code go through here as well.
rt::Value CBATCHARRAYBROWSER::form_value(rt::Symbol name) {
    rt::Value form = get_if(FOREIGNSLE, gui::msg::OWNER());
    return get_if(form, name);
}

void CBATCHARRAYBROWSER::set_form_value(rt::Symbol name, const rt::Value& v) {
    set_if(get_if(FOREIGNSLE, gui::msg::OWNER()), name, v);
}

rt::Value CBATCHARRAYBROWSER::KEYDOWN(gui::KEYEVENT* e) {
    // The base handler may close the list, so this reference keeps the object in memory until the
    // method returns, and alive() is asked before anything more is done with it.
    rt::Ref<CBATCHARRAYBROWSER> keep(this);
    rt::Value r = FILTERARRAYBROWSER::KEYDOWN(e);
    gui::Model& m = gui::model();
    // Only Shift+F2 without Alt or Ctrl opens the lot page, and only when the list serves an edit
    // and has a party code control. The methods behind the page use FOREIGNSLE without testing it
    // again, so this check is their precondition.
    if (e && alive() && FOREIGNSLE.is_object() && ODCMPARTYCODE.is_object() && e->KEYCODE() == gui::VK_F2 &&
        m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL))
        KEYSHIFTF2();
    return r;
}

// Fills the fields the lot page starts from; a[0] is the entry date, which goes with the product
// code to GETTOTSCHEMES. A result that is no array leaves SCHARR empty, so the page then shows no
// scheme rows.
rt::Value CBATCHARRAYBROWSER::INITALIZEVALUES(rt::Args a) {
    const rt::Value tag = TAG();
    rt::Value schemes = rt::send(SMTBL, names::SCHMAS::Msg::GETTOTSCHEMES(), {tag, a[0]});
    SCHARR = schemes.is_array() ? schemes.array_value() : rt::Array();
    const std::string batch = rt::string_or_empty(field(names::BATCH::Fld::BHNO()));
    // True when the product or batch differs from the one LOTUPDATEPARAM last stored in the form.
    // If the form holds 10 + 1 for batch B1, reopening on B1 shows 10 + 1 again, while batch B2
    // may take its quantities from the scheme table.
    const bool other_lot =
        rt::string_or_empty(tag) != rt::string_or_empty(form_value(names::ui_picklists::var::PLTPDCD())) ||
        batch != rt::string_or_empty(form_value(names::ui_picklists::var::PLTBHNO()));
    core::TableOf<C_SCHMST>* schemes_table = as<DBFSERVER>(SMTBL);
    // The row found is compared with the product code once more, trailing blanks aside, so that a
    // row of another product never supplies the quantities. If any of these tests fails, the
    // form's own LOTQTY and LOTFRQTY are used.
    if (!SCHARR.empty() && other_lot && schemes_table && schemes_table->seek(tag, true) &&
        rt::rtrim(rt::string_or_empty(schemes_table->get(names::C_SCHMST::Fld::PDCD()))) ==
            rt::rtrim(rt::string_or_empty(tag))) {
        TLOTQTY = static_cast<int32_t>(bnum(schemes_table->get(names::C_SCHMST::Fld::BASEQTY())));
        TLOTFRQTY = static_cast<int32_t>(bnum(schemes_table->get(names::C_SCHMST::Fld::FREEQTY())));
    } else {
        TLOTQTY = static_cast<int32_t>(bnum(form_value(names::ui_picklists::var::LOTQTY())));
        TLOTFRQTY = static_cast<int32_t>(bnum(form_value(names::ui_picklists::var::LOTFRQTY())));
    }
    // Both rates start from the purchase price of the current batch; the lot rate is worked out
    // anew when LOTPOSTINIT runs.
    MRATE = bnum(field(names::BATCH::Fld::BHPPRICE()));
    CRATE = MRATE;
    return rt::Value(true);
}

// Without an entry date control there is no date to look up schemes for, so the key does nothing
// and counts as handled. Otherwise the result tells whether SHOW returned true.
bool CBATCHARRAYBROWSER::KEYSHIFTF2() {
    rt::Ref<CBATCHARRAYBROWSER> keep(this);
    if (!ODCENTRYDATE.is_object()) return true;
    INITALIZEVALUES({rt::access(ODCENTRYDATE, gui::msg::VALUE())});
    rt::Value page(rt::create(names::ui_dialogs::cls::PARAMETERWINDOW(), {rt::Value(this)}));
    auto spec = [](const rt::Symbol& cls) { return rt::Value(rt::create(cls)); };
    // The scheme texts take rows 1 to n, counted from 1 like the array, and the rest is placed
    // relative to n: with two schemes the line is in row 3, the current rate in row 4, both
    // quantities in row 5, the lot rate in row 6 and the percentage in row 7.
    const int n = static_cast<int>(SCHARR.size());
    // The schemes, each row named by its text ("Sch1" ...).
    for (int i = 1; i <= n; ++i) {
        std::string caption = rt::padl(std::to_string(i), 3) + ". " + rt::string_or_empty(SCHARR.get(i));
        core::add_param_rows(page, {{.row = i,
                                     .col = 2,
                                     .caption = caption,
                                     .caption_width = 30,
                                     .field = rt::Value("Sch" + std::to_string(i)),
                                     .kind = core::ParamKind::Text}});
    }
    core::add_param_rows(
        page,
        {{.row = n + 1, .col = 2, .caption = std::string(50, '_'), .caption_width = 30, .kind = core::ParamKind::Text},
         {.row = n + 2,
          .col = 2,
          .caption = "Current Rate",
          .caption_width = 10,
          .field = names::ui::CBATCHARRAYBROWSER::Msg::CRATE(),
          .field_width = 15,
          .value = rt::Value(CRATE),
          .spec = spec(names::core::cls::RATEFS())},
         {.row = n + 3,
          .col = 2,
          .caption = "Free Scheme ",
          .caption_width = 10,
          .field = names::ui_picklists::var::LOTQTY(),
          .field_width = 5,
          .value = rt::Value(TLOTQTY),
          .spec = spec(names::core::cls::NUMERIC3())},
         {.row = n + 3,
          .col = 20,
          .caption = "+           ",
          .caption_width = 2,
          .field = names::ui_picklists::var::LOTFRQTY(),
          .field_width = 5,
          .value = rt::Value(TLOTFRQTY),
          .spec = spec(names::core::cls::NUMERIC2())},
         {.row = n + 4,
          .col = 2,
          .caption = "Lot Rate    ",
          .caption_width = 10,
          .field = names::ui::CBATCHARRAYBROWSER::Msg::MRATE(),
          .field_width = 15,
          .value = rt::Value(MRATE),
          .spec = spec(names::core::cls::RATEFS())},
         {.row = n + 5,
          .col = 2,
          .caption = "Scheme %",
          .caption_width = 10,
          .field = names::ui::CBATCHARRAYBROWSER::Msg::MPSCHEME(),
          .field_width = 15,
          .value = rt::Value(MPSCHEME),
          .spec = spec(names::core::cls::RATEFS())}});
    // The list passes itself along with the word "Lot", the prefix of LOTPOSTINIT,
    // LOTEDITFOCUSCHANGE and LOTUPDATEPARAM, which each take the page as their first argument.
    // Renaming one of them means looking at this word too.
    rt::send(page, names::core::msg::DRAWPARAM(),
             {rt::Value("Select Lot Rate for Product : " + rt::string_or_empty(TAG())), rt::Value(), rt::Value(this),
              rt::Value(), rt::Value("Lot")});
    return rt::is_true(rt::send(page, gui::msg::SHOW()));
}

// Works out the lot rate and scheme percentage from what the page's edits hold now, not from the
// list's fields, and writes both back to the page. The list's own fields change only in
// LOTUPDATEPARAM.
void CBATCHARRAYBROWSER::lot_rate(const rt::Value& page, bool with_promo) {
    const double rate = page_number(page, names::ui::CBATCHARRAYBROWSER::Msg::CRATE()),
                 paid = page_number(page, names::ui_picklists::var::LOTQTY()),
                 free = page_number(page, names::ui_picklists::var::LOTFRQTY());
    // With nothing paid for there is no price to spread over free units, so the lot rate is the
    // current rate and the percentage 0. Returning here also avoids opening the tables.
    if (with_promo && paid == 0) {
        set_page_number(page, names::ui::CBATCHARRAYBROWSER::Msg::MRATE(), rate);
        set_page_number(page, names::ui::CBATCHARRAYBROWSER::Msg::MPSCHEME(), 0);
        return;
    }
    // The price of the paid units is spread over all units received: at rate 110 with 10 paid and
    // 1 free, 1100 / 11 gives 100.00.
    double lot = rt::round_half_away(advdiv(rate * paid, paid + free), 2);
    if (with_promo) {
        rt::Ref<DBFSERVER> taxes =
            tables::open_table(names::tables_common::cls::TAXTYPE(),
                               {rt::Value(), rt::Value(), rt::Value(), rt::Value(), names::TAXTYPE::Tag::TX_NO()});
        rt::Ref<DBFSERVER> batches =
            tables::open_table(names::tables_common::cls::BATCH(),
                               {rt::Value(), rt::Value(), rt::Value(), rt::Value(), names::BATCH::Tag::BH_PB()});
        // CUSTFLAG decides which of the batch's two tax sequence numbers goes into the promo
        // calculation.
        rt::Value seq = field(CUSTFLAG ? names::BATCH::Fld::BHSTXSEQNO() : names::BATCH::Fld::BHPTXSEQNO());
        double promo =
            trade::GETPROMOAMT({rt::Value(taxes), rt::Value(batches), rt::Value(paid), rt::Value(free), rt::Value(rate),
                                seq, field(names::BATCH::Fld::BHPDCODE()), field(names::BATCH::Fld::BHNO())});
        tables::close_table(taxes);
        tables::close_table(batches);
        // The promo amount is for the whole lot, so it is divided by all units: an amount of 22 on
        // 10 + 1 adds 2 to each. It is added after the rounding, so the lot rate can end up with
        // more than two decimals.
        lot += advdiv(promo, paid + free);
    }
    set_page_number(page, names::ui::CBATCHARRAYBROWSER::Msg::MRATE(), lot);
    // The percentage is the free share of the total, not of the paid quantity: 10 + 1 gives 1 /
    // 11, about 9.09, and not 10.
    set_page_number(page, names::ui::CBATCHARRAYBROWSER::Msg::MPSCHEME(), advdiv(free, free + paid) * 100);
}

rt::Value CBATCHARRAYBROWSER::LOTPOSTINIT(rt::Args a) {
    const rt::Value page = a[0];
    // These two edits only show results of lot_rate, which would overwrite anything typed there.
    for (const rt::Symbol& name :
         {names::ui::CBATCHARRAYBROWSER::Msg::MRATE(), names::ui::CBATCHARRAYBROWSER::Msg::MPSCHEME()})
        send_if(page_control(page, name), gui::msg::DISABLE());
    // The first figures leave the promo amount out; it comes in when LOTEDITFOCUSCHANGE
    // recalculates.
    lot_rate(page, false);
    return rt::Value(true);
}

rt::Value CBATCHARRAYBROWSER::LOTEDITFOCUSCHANGE(rt::Args a) {
    // A true third argument ends the call without recalculating.
    if (truthy(a[2])) return rt::Value(true);
    const std::string name = rt::string_or_text(
        get_if(a[1], names::gui::Element::Msg::NAMESYM(), get_if(a[1], names::gui::Element::Msg::NAME())));
    const std::string upper = rt::upper(name);
    // Only the three inputs of the calculation lead to a new one. The names are compared in upper
    // case, so the spelling of the control's name does not matter.
    if (upper == "LOTQTY" || upper == "LOTFRQTY" || upper == "CRATE") lot_rate(a[0], true);
    return rt::Value(true);
}

// Takes the page's values into the list, passes them to the form and then picks the batch as if
// its row had been chosen.
rt::Value CBATCHARRAYBROWSER::LOTUPDATEPARAM(rt::Args a) {
    rt::Ref<CBATCHARRAYBROWSER> keep(this);
    const rt::Value page = a[0];
    CRATE = page_number(page, names::ui::CBATCHARRAYBROWSER::Msg::CRATE());
    MRATE = page_number(page, names::ui::CBATCHARRAYBROWSER::Msg::MRATE());
    TLOTQTY = static_cast<int32_t>(page_number(page, names::ui_picklists::var::LOTQTY()));
    TLOTFRQTY = static_cast<int32_t>(page_number(page, names::ui_picklists::var::LOTFRQTY()));
    MPSCHEME = page_number(page, names::ui::CBATCHARRAYBROWSER::Msg::MPSCHEME());
    // A lot needs at least one paid unit, so 0 + 5 is stored as 1 + 0. That agrees with the page,
    // where lot_rate sets the lot rate to the current rate when nothing is paid.
    if (TLOTQTY <= 0) {
        TLOTQTY = 1;
        TLOTFRQTY = 0;
    }
    // The batch number and, below, the edit are copied before TBSELECT, because selecting may move
    // or close the list they are read from.
    const rt::Value batch = field(names::BATCH::Fld::BHNO());
    // With a negative free quantity neither the rate control nor the form's lot fields are
    // written, but the batch is still selected below.
    if (TLOTFRQTY >= 0) {
        if (ODCMRATE.is_object()) rt::assign(ODCMRATE, gui::msg::VALUE(), rt::Value(MRATE));
        set_form_value(names::ui_picklists::var::LOTQTY(), rt::Value(TLOTQTY));
        set_form_value(names::ui_picklists::var::PLOTQTY(), rt::Value(TLOTQTY));
        set_form_value(names::ui_picklists::var::LOTFRQTY(), rt::Value(TLOTFRQTY));
        set_form_value(names::ui_picklists::var::PLOTFRQTY(), rt::Value(TLOTFRQTY));
        // INITALIZEVALUES compares these two with the current product and batch to decide whether
        // the stored quantities still apply, so they must be written together with the quantities.
        set_form_value(names::ui_picklists::var::PLTPDCD(), TAG());
        set_form_value(names::ui_picklists::var::PLTBHNO(), batch);
    }
    rt::Value edit = FOREIGNSLE;
    rt::assign(edit, gui::msg::VALUE(), batch);
    TBSELECT({});  // the list's CELLDOUBLECLICK
    rt::Value form = get_if(edit, gui::msg::OWNER());
    rt::Symbol valid("TBSLEValid_" + rt::string_or_text(get_if(edit, names::gui::Element::Msg::NAME())));
    // The form's validation hook for this edit is called directly, if it has one. The batch number
    // is put into the edit again first, so the hook finds it there whatever TBSELECT left as the
    // text.
    if (has_method(form, valid)) {
        rt::assign(edit, gui::msg::VALUE(), batch);
        rt::send(form, valid, {batch, edit, rt::Value(false)});
    }
    return rt::Value(true);
}

rt::Value CBATCHARRAYBROWSER::DESTROY(rt::Args a) {
    // The scheme table is closed here only for a list that serves no edit, and before the base
    // class takes the list down.
    if (!FOREIGNSLE.is_object()) send_if(SMTBL, dbf::msg::CLOSE());
    return FILTERARRAYBROWSER::DESTROY(a);
}

// ---- registration ---------------------------------------------------------------------------

const rt::Class& CBATCHARRAYSERVER::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CBATCHARRAYSERVER>("CBATCHARRAYSERVER", FILTERARRAYSERVER::static_class())
            .creatable()
            .method("POSITIONBATCH",
                    Method<CBATCHARRAYSERVER>([](CBATCHARRAYSERVER&, rt::Args) { return rt::Value(true); }))
            .build();
    return c;
}

const rt::Class& CBATCHARRAYBROWSER::static_class() {
    using W = CBATCHARRAYBROWSER;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<W> def("CBATCHARRAYBROWSER", FILTERARRAYBROWSER::static_class());
        def.creatable()
            .declared()
            .method("KEYDOWN", on_event(&W::KEYDOWN));
        namespace var = ::names::ui_picklists::var;
        // Makes the form's six lot fields readable and writable on the list under the same names.
        // The list stores no copy: each access goes to the form and each assign writes there.
        for (rt::NameConstant n :
             {&var::LOTQTY, &var::LOTFRQTY, &var::PLOTQTY, &var::PLOTFRQTY, &var::PLTPDCD, &var::PLTBHNO}) {
            // The symbol is captured by value, since the handlers are called long after the loop
            // has ended.
            const rt::Symbol sym = n();
            def.access(sym.name(), Getter<W>([sym](W& w) { return w.form_value(sym); }));
            def.assign(sym.name(), Setter<W>([sym](W& w, const rt::Value& v) {
                           w.set_form_value(sym, v);
                           return v;
                       }));
        }
        return def.build();
    }();
    return c;
}

// Registers both column builders as functions callable by name, with their switches as optional
// arguments in the same order as in the C++ functions.
void register_batch_list() {
    rt::register_function(
        "BATCHBROWSERCOLS",
        [](rt::Args a) { return rt::Value(batch_browser_cols(truthy(a[0]), truthy(a[1]), truthy(a[2]))); }, 0, 3);
    rt::register_function(
        "QZBATCHBROWSERCOLS", [](rt::Args a) { return rt::Value(qz_batch_browser_cols(truthy(a[0]))); }, 0, 1);
}

}  // namespace ui
