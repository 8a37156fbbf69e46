/*
 * Runs the window that replaces the bar code number of a product or of one of its batches.
 * POSTINIT opens the product and batch tables, has interrupted writes recovered and fills the pick
 * lists. Choosing a product sets its code, its batch list and, where the product has a number of
 * its own, the old bar code; choosing a batch looks the old bar code up again. PBCHANGE hands the
 * typed values to labels::change_barcode and blanks the window only when that reports Done. The
 * handlers share the two open tables and PPDCD, the product code last handled, and DESTROY closes
 * the tables.
 */
#include "trade/windows/labels/changelotno.h"

#include <string>

#include "accounts/names.var.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/labels/barcodechange.h"
#include "trade/labels/lotnumbers.h"
#include "trade/windows/labels/changelotno.names.h"
#include "trade/windows/names.msg.h"
#include "trade/windows/names.upper.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/lookups/names.cls.h"
#include "ui/picklists/batchlookup.names.h"
#include "ui/picklists/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace CHANGELOTNOWINDOW_decl {

using gui::ControlKind;

// The handlers find controls by the names in the second column, so a name changed here must change
// in their lookups too. The rectangles are left, top, width and height: the code field starts at
// 74 and is 36 wide, so it ends at 110 where the separator begins, and the separator's 5 lead to
// the name field at 115. The product code and old bar code are disabled because the handlers fill
// them, not the user.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCGROUPCHANGEBATCHNO", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {6, 1, 286, 76}},
    // The separator and the colons a little wider than drawn first, so that
    // their glyphs are not cut at any screen size.
    {101, "", nullptr, ControlKind::Text, "_", {110, 9, 5, 13}},
    {102,
     "ODCMPDNAME",
     &lkc::EPRODUCTNAMESLE,
     ControlKind::Edit,
     "",
     {115, 9, 172, 13},
     gui::ES_UPPERCASE,
     "Product Name",
     "Change Batch No-Product Code"},
    {103,
     "ODCMPDCD",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {74, 9, 36, 13},
     gui::WS_DISABLED | gui::ES_UPPERCASE,
     "Product Code",
     "Change Batch No-Product Code"},
    {104,
     "ODCMBHNO",
     &names::ui_picklists::cls::EBATCHARRPXSLE,
     ControlKind::Edit,
     "",
     {74, 27, 93, 12},
     gui::ES_UPPERCASE,
     "Batch No.",
     "Old Code"},
    {105,
     "ODCMOLDLOTNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {74, 41, 162, 13},
     gui::WS_DISABLED,
     "Old Bar Code",
     "New Code"},
    {106,
     "ODCMNEWLOTNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {74, 57, 163, 13},
     gui::ES_UPPERCASE,
     "New Bar Code",
     "New Code"},
    {107, "OCCPBCHANGE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "C&HANGE", {202, 81, 42, 12}, 0, "C&HANGE"},
    {108, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&CANCEL", {248, 81, 40, 12}, 0, "&CANCEL"},
    {109, "ODCTXTPRODNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Product Name ", {10, 12, 56, 11}},
    {110, "ODCTXTOLDLOTNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Old Bar Code", {10, 43, 59, 11}},
    {111, "ODCTXTBATCHNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Batch No.", {10, 28, 59, 11}},
    {112, "", nullptr, ControlKind::Text, ":", {69, 11, 3, 9}},
    {113, "", nullptr, ControlKind::Text, ":", {69, 28, 3, 9}},
    {114, "", nullptr, ControlKind::Text, ":", {69, 43, 3, 9}},
    {115, "ODCTXTNEWLOTNO", &uic::TBFIXEDTEXT, ControlKind::Text, "New Bar Code", {10, 59, 59, 10}},
};
// The height of 98 leaves room for the buttons below the group box: the box ends at 1 + 76 = 77,
// and the buttons run from 81 to 93.
constexpr ui::WindowDecl kWindow{
    "ChangeLotNoWindow", {0, 0, 296, 98}, "Change Bar Code", {"MS Shell Dlg", 8}, kControls};

}  // namespace CHANGELOTNOWINDOW_decl

namespace changelotno_cpp {

Value ctl(rt::Object& w, const rt::Symbol& name) { return ui::control(w, name); }

std::string text(rt::Object& w, const rt::Symbol& name) {
    return rt::string_or_text(rt::access(ctl(w, name), gui::msg::VALUE()));
}

void put(rt::Object& w, const rt::Symbol& name, const Value& v) { rt::assign(ctl(w, name), gui::msg::VALUE(), v); }

void focus(rt::Object& w, const rt::Symbol& name) { rt::send(ctl(w, name), gui::msg::SETFOCUS()); }

// Gives null both for an empty Value and for an object of another type, so callers need a single
// pointer test before they use a table. The pointer is borrowed: it takes no reference of its own,
// and the Value must keep the table alive.
DBFSERVER* lot_window_server(const Value& v) {
    return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr;
}

// A lot number as the window shows it: right-aligned in 15 characters.
std::string lot_text(double lot) { return rt::padl(tables::number_text(Value(lot)), 15); }

std::string batch_prompt() { return rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::BHPRMPT(), "Batch No.")); }

}  // namespace changelotno_cpp

using namespace changelotno_cpp;

// The fonts and field specs are set between begin and finish, since the controls are looked up by
// name and must exist by then.
Value CHANGELOTNOWINDOW::INIT(rt::Args a) {
    using namespace CHANGELOTNOWINDOW_decl;
    begin(kWindow, a);
    const Value bold = ui::bold_font(8);
    for (const rt::Symbol& m :
         {::names::CHANGELOTNOWINDOW::Ctl::ODCTXTPRODNAME(), ::names::CHANGELOTNOWINDOW::Ctl::ODCTXTOLDLOTNO(),
          ::names::CHANGELOTNOWINDOW::Ctl::ODCTXTBATCHNO(), ::names::CHANGELOTNOWINDOW::Ctl::ODCTXTNEWLOTNO(),
          ::names::CHANGELOTNOWINDOW::Ctl::OCCPBCHANGE(), ::names::CHANGELOTNOWINDOW::Ctl::OCCDESTROY()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold);
    rt::assign(changelotno_cpp::ctl(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMPDCD()), dbf::msg::FIELDSPEC(),
               DBFSERVER::spec(names::core::cls::CHARACTER7()));
    // Both bar code fields take the same 15-character spec, in step with the width lot_text pads
    // to and the 15 blanks PBCHANGE writes. Change these together.
    for (const rt::Symbol& m :
         {::names::CHANGELOTNOWINDOW::Ctl::ODCMOLDLOTNO(), ::names::CHANGELOTNOWINDOW::Ctl::ODCMNEWLOTNO()})
        rt::assign(changelotno_cpp::ctl(*this, m), dbf::msg::FIELDSPEC(),
                   DBFSERVER::spec(names::core::cls::CHARACTER15()));
    finish(kWindow, a);
    return Value();
}

Value CHANGELOTNOWINDOW::POSTINIT(rt::Args a) {
    // The last element names the index order. The validators seek this table by product code, so
    // they depend on PD_CD being the order in use.
    rt::Ref<DBFSERVER> products =
        tables::open_table(names::tables_common::cls::PRODUCT(),
                           {Value(), Value(true), Value(false), Value(), names::PRODUCT::Tag::PD_CD()});
    // BH_PB is the order that TBSLEVALID_MBHNO seeks in, with a key made of product code and
    // batch.
    rt::Ref<DBFSERVER> batches = tables::open_table(
        names::tables_common::cls::BATCH(), {Value(), Value(true), Value(false), Value(), names::BATCH::Tag::BH_PB()});
    // A table that did not open is kept as an empty Value. The validators then find no number in
    // it, and PBCHANGE returns false before it changes anything.
    PD1MSTTBL = products ? Value(products) : Value();
    BATCHTBL = batches ? Value(batches) : Value();
    // The product list of the edition, where the program has it.
    const bool second = tables::sys_text(names::SYSCONSTCLASS::Msg::PACKAGE()) == "QX";
    // The edition only decides which browser class is tested for; the message sent is the same.
    // Without that class the product list is not created here.
    if (rt::is_class(second ? names::ui_picklists::cls::CPRODUCTBROWSER()
                            : names::trade_windows::upper::PRODUCTBROWSER()))
        rt::send(changelotno_cpp::ctl(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMPDNAME()),
                 names::reports::msg::CREATETABLE(), {Value(), Value()});
    rt::send(changelotno_cpp::ctl(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMBHNO()),
             names::reports::msg::CREATETABLE(), {Value(), Value()});
    set_caption("Change Bar Code");
    // Replaces the fixed caption from the control table with the prompt held in the settings,
    // trimmed.
    rt::assign(changelotno_cpp::ctl(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCTXTBATCHNO()), gui::msg::CAPTION(),
               Value(batch_prompt()));
    // A run that was cut off on some station is put back before anything
    // is read for the next change.
    rt::Ref<DBFSERVER> stock =
        tables::open_table(names::tables_second_edition_stock::cls::C_STOCK(),
                           {Value(), Value(true), Value(false), Value(), names::C_STOCK::Tag::St_pb()});
    // Recovery needs all three tables and is skipped if one failed to open. The stock table serves
    // nothing else in this window, so it is closed at once, while the other two stay open until
    // DESTROY.
    if (products && batches && stock) labels::recover_lot_writes({products.get(), batches.get(), stock.get()});
    if (stock) stock->CLOSE();
    return ui::TBDATAWINDOW::POSTINIT(a);
}

// Carries the product picked in the lookup over to the other fields. It takes the code from the
// current record of the lookup's own table, not from the typed name. A blank name, or a lookup
// without a table, passes as valid and leaves the other fields as they are.
Value CHANGELOTNOWINDOW::TBSLEVALID_MPDNAME(rt::Args a) {
    if (rt::alltrim(rt::string_or_text(a[0])).empty()) return Value(true);
    const Value lookup = changelotno_cpp::ctl(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMPDNAME());
    // The product lists run over the product table, the one this window
    // seeks the chosen code in.
    DBFSERVER* chosen = lot_window_server(rt::access(lookup, names::accounts::var::TBSERVER()));
    if (!chosen) return Value(true);
    const std::string code = tables::field_text(*chosen, names::PRODUCT::Fld::PDCODE());
    changelotno_cpp::put(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMPDCD(), Value(code));
    // Runs only when the product differs from the last one. Validating the same product again
    // would otherwise wipe the batch already chosen and its old bar code.
    if (code != PPDCD) {
        changelotno_cpp::put(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMBHNO(), Value(""));
        rt::send(changelotno_cpp::ctl(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMBHNO()),
                 names::ui::EBATCHARRPXSLE::Msg::FILLBATCHES(), {Value(code), Value(""), Value("P")});
        // Remembered before the seek and whatever its result, so a repeat of this code skips the
        // block even if the product was not found.
        PPDCD = code;
        core::TableOf<PRODUCT>* products = lot_window_server(PD1MSTTBL);
        // Zero stands for no number of its own, and it also remains when the table is missing or
        // the seek fails. In each of these cases the user is sent on to choose a batch.
        double own = 0;
        if (products && products->seek(Value(rt::alltrim(code)), false))
            own = tables::num(products->get(names::PRODUCT::Fld::LOTNO()));
        if (own == 0) {
            rt::send(changelotno_cpp::ctl(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMBHNO()), gui::msg::ENABLE());
            changelotno_cpp::put(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMOLDLOTNO(), Value(""));
            focus(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMBHNO());
        } else {
            // The product carries its own number, so the batch stays blank and the focus skips to
            // the new bar code. A number 12345, written as those five digits, is shown after ten
            // spaces.
            changelotno_cpp::put(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMOLDLOTNO(), Value(lot_text(own)));
            changelotno_cpp::put(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMBHNO(), Value(""));
            focus(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMNEWLOTNO());
        }
    }
    return Value(true);
}

// Finds the old bar code for the batch now in the field. A blank batch means the product's own
// number; otherwise the batch record supplies it. If nothing is found the lot stays 0, and that is
// what lot_text formats. The result is true in every case, so an unknown batch is not rejected
// here.
Value CHANGELOTNOWINDOW::TBSLEVALID_MBHNO(rt::Args) {
    const std::string code = rt::alltrim(changelotno_cpp::text(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMPDCD()));
    const std::string batch = changelotno_cpp::text(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMBHNO());
    double lot = 0;
    if (rt::alltrim(batch).empty()) {
        if (core::TableOf<PRODUCT>* p = lot_window_server(PD1MSTTBL); p && p->seek(Value(code), false))
            lot = tables::num(p->get(names::PRODUCT::Fld::LOTNO()));
    } else if (core::TableOf<BATCH>* b = lot_window_server(BATCHTBL);
               b && b->seek(Value(tables::batch_key(rt::padr(code, 12), Value(batch))), false) &&
               rt::alltrim(tables::field_text(*b, names::BATCH::Fld::BHPDCODE())) == code) {
        lot = tables::num(b->get(names::BATCH::Fld::LOTNO()));
    }
    changelotno_cpp::put(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMOLDLOTNO(), Value(lot_text(lot)));
    return Value(true);
}

// Returns true only after a completed change. On the other paths the typed values stay in place,
// so the user can correct them and try again.
Value CHANGELOTNOWINDOW::PBCHANGE(rt::Args) {
    DBFSERVER* products = lot_window_server(PD1MSTTBL);
    DBFSERVER* batches = lot_window_server(BATCHTBL);
    if (!products || !batches) return Value(false);
    labels::BarcodeChange c{changelotno_cpp::text(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMPDNAME()),
                            changelotno_cpp::text(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMPDCD()),
                            changelotno_cpp::text(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMBHNO()),
                            changelotno_cpp::text(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMNEWLOTNO())};
    labels::ChangeOutcome outcome;
    try {
        outcome = labels::change_barcode(*products, *batches, c);
    } catch (const labels::LockAbandoned&) {
        // An abandoned lock ends the attempt without moving the focus or clearing a field.
        return Value(false);
    }
    using labels::ChangeOutcome;
    // The three Focus outcomes say which field needs attention, and Refused leaves the focus where
    // it is. Done alone goes on to the clearing below.
    switch (outcome) {
        case ChangeOutcome::FocusProduct:
            focus(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMPDNAME());
            return Value(false);
        case ChangeOutcome::FocusNewLot:
            focus(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMNEWLOTNO());
            return Value(false);
        case ChangeOutcome::FocusBatch:
            focus(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMBHNO());
            return Value(false);
        case ChangeOutcome::Refused:
            return Value(false);
        case ChangeOutcome::Done:
            break;
    }
    changelotno_cpp::put(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMPDNAME(), Value(std::string(7, ' ')));
    changelotno_cpp::put(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMPDCD(), Value(""));
    // The blanks follow the configured batch number width, not a fixed one.
    changelotno_cpp::put(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMBHNO(),
                         Value(std::string(static_cast<size_t>(tables::bhno_width()), ' ')));
    changelotno_cpp::put(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMOLDLOTNO(), Value(std::string(15, ' ')));
    changelotno_cpp::put(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMNEWLOTNO(), Value(std::string(15, ' ')));
    rt::try_send(changelotno_cpp::ctl(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMBHNO()),
                 names::ui::EBATCHARRPXSLE::Msg::CLEARBATCHES());
    // Forgetting the last code matters when the same product is picked again: with the old value
    // left in PPDCD, TBSLEVALID_MPDNAME would see no change and leave the code's batch list and
    // old bar code unfilled.
    PPDCD.clear();
    focus(*this, ::names::CHANGELOTNOWINDOW::Ctl::ODCMPDNAME());
    return Value(true);
}

Value CHANGELOTNOWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) {
    // Holds a reference until the handler returns, because the base handler or the validation may
    // release the window while it is still in use here.
    rt::Ref<CHANGELOTNOWINDOW> keep(this);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
    // Validation belongs to leaving a field, so gaining the focus stops here. An event of another
    // type yields a null f and still goes on, with an empty control.
    if (f && f->gotfocus) return Value();
    return LASTCONTROLVALIDATION({f ? f->control : Value(), Value(false), Value(this)});
}

Value CHANGELOTNOWINDOW::KEYUP(gui::KEYEVENT* e) {
    rt::Ref<CHANGELOTNOWINDOW> keep(this);
    gui::Model& m = gui::model();
    // Escape closes the window only when neither Alt nor Ctrl is down; other keys and combinations
    // go to the base class. The reference taken above keeps the object alive through DESTROY.
    if (e && e->KEYCODE() == gui::VK_ESCAPE && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) {
        DESTROY({});
        return Value();
    }
    return ui::TBDATAWINDOW::KEYUP(e);
}

Value CHANGELOTNOWINDOW::DESTROY(rt::Args a) {
    // Each Value is emptied after its table is closed, so a second call finds no table to close
    // again. This comes before the base class tears the window down.
    for (Value* t : {&PD1MSTTBL, &BATCHTBL}) {
        if (DBFSERVER* s = lot_window_server(*t)) s->CLOSE();
        *t = Value();
    }
    return ui::TBDATAWINDOW::DESTROY(a);
}

const rt::Class& CHANGELOTNOWINDOW::static_class() {
    using W = CHANGELOTNOWINDOW;
    // Built on the first call and shared by later ones. It uses the same kWindow that INIT passes
    // to begin and finish, so the class and its instances agree on the controls.
    static const rt::Class& c =
        ui::window_class<W>("CHANGELOTNOWINDOW", ui::TBDATAWINDOW::static_class(), CHANGELOTNOWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
