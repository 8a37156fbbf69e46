/*
 * Runs a dialog that lists the voucher numbers absent from a range of one voucher type. INIT
 * builds the controls and loads the types, then POSTINIT fills in the widest range and shows the
 * window narrow, with the result column cut off. PBSHOW reads the inputs, fills the list and
 * widens the window; focus returning to an input clears the list and narrows it again. The inputs
 * and results live in the controls themselves, so the methods share state only through them.
 */
#include "accounts/windows/vouchers/missingnumbers.h"

#include <algorithm>

#include "accounts/vouchers/numbertools.h"
#include "accounts/windows/vouchers/missingnumbers.names.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/backend.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace MISSINGVOUCHERNO_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER | gui::WS_TABSTOP;

// Positions are in dialog units, and the names must match those in names::MISSINGVOUCHERNO::Ctl,
// by which the methods look the controls up. The group box has no name because no method reaches
// for it.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMVHVTSERIES",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {70, 8, 130, 90},
     gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL | gui::WS_TABSTOP,
     "Voucher Type"},
    {101, "ODCMFROMVHNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 28, 50, 13}, kEdit, "From V.No."},
    {102, "ODCMUPTOVHNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {70, 47, 50, 13}, kEdit, "UpTo V.No."},
    {103, "OCCPBSHOW", &uic::TBPUSHBUTTON, ControlKind::PushButton, "S&how", {40, 76, 54, 15}, 0, "S&how"},
    {104,
     "OCCPBCANCEL",
     &uic::TBPUSHBUTTONNOVALIDATION,
     ControlKind::PushButton,
     "&Cancel",
     {100, 76, 54, 15},
     0,
     "&Cancel"},
    {105,
     "ODCLSTMISSINGNOS",
     &uic::TBLISTBOX,
     ControlKind::ListBox,
     "",
     {215, 32, 70, 66},
     gui::WS_VSCROLL | gui::WS_BORDER,
     "Missing Nos."},
    {106, "", nullptr, ControlKind::GroupBox, "", {210, 2, 80, 100}},
    {107, "ODCSC_VHVTSERIES", &uic::TBFIXEDTEXT, ControlKind::Text, "Voucher Type:", {6, 10, 62, 10}},
    {108, "ODCSC_FROMVHNO", &uic::TBFIXEDTEXT, ControlKind::Text, "From V.No.:", {6, 30, 62, 10}},
    {109, "ODCSC_UPTOVHNO", &uic::TBFIXEDTEXT, ControlKind::Text, "UpTo V.No.:", {6, 49, 62, 10}},
    {110,
     "ODCTXTTOTMISSINGNO",
     &uic::TBFIXEDTEXT,
     ControlKind::Text,
     "Missing Nos. (1)",
     {215, 9, 70, 10},
     0,
     "Missing Nos."},
    {111, "ODCTXTFROMUPTO", &uic::TBFIXEDTEXT, ControlKind::Text, "  1 - 1", {215, 20, 70, 10}, 0, "Range"},
};
// The size is in dialog units, while kSmall and kLarge are pixels. With base units of 6 by 13, the
// list's left edge at 215 falls near pixel 322, past 320, and its right edge at 285 near 427,
// inside 445.
constexpr ui::WindowDecl kWindow{
    "MissingVoucherNo", {0, 0, 298, 106}, "Missing Voucher No.", {"MS Shell Dlg", 8}, kControls};

// The list's column lies past the small size's right edge and inside the
// large one's.
constexpr gui::Size kSmall{320, 180}, kLarge{445, 180};

}  // namespace MISSINGVOUCHERNO_decl

namespace missingnumbers_cpp {

// A size of the dialog at least as high as shows the whole of its layout:
// the list and its group reach the layout's lower edge, below what a
// height of 180 leaves inside the frame and caption.
gui::Size holding_layout(const gui::WINDOW& w, gui::Size s) {
    // Without a layout the size comes back unchanged.
    if (const gui::DialogTemplate* l = w.layout()) {
        const gui::Rect px =
            gui::du_to_pixels({0, 0, l->du.width, l->du.height}, gui::model().backend().dialog_base_units(l->font));
        const gui::Rect in = w.frame_insets();
        // Only the height may grow; widening here would uncover the column the small size hides.
        // For example, 106 units at a base height of 13 make 172 pixels, and insets of 26 and 3
        // raise that to 201, which replaces 180.
        s.height = std::max(s.height, px.height + in.y + in.height);
    }
    return s;
}

}  // namespace missingnumbers_cpp

Value MISSINGVOUCHERNO::INIT(rt::Args a) {
    using namespace MISSINGVOUCHERNO_decl;
    begin(kWindow, a);
    Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    for (const rt::Symbol& c :
         {names::MISSINGVOUCHERNO::Ctl::OCCPBSHOW(), names::MISSINGVOUCHERNO::Ctl::OCCPBCANCEL(),
          names::MISSINGVOUCHERNO::Ctl::ODCSC_VHVTSERIES(), names::MISSINGVOUCHERNO::Ctl::ODCSC_FROMVHNO(),
          names::MISSINGVOUCHERNO::Ctl::ODCSC_UPTOVHNO(), names::MISSINGVOUCHERNO::Ctl::ODCTXTTOTMISSINGNO(),
          names::MISSINGVOUCHERNO::Ctl::ODCTXTFROMUPTO()})
        rt::assign(ui::control(*this, c), gui::msg::FONT(), bold);
    // Each edit gets a CHARACTER6 of its own, created anew on each pass.
    for (const rt::Symbol& e :
         {names::MISSINGVOUCHERNO::Ctl::ODCMFROMVHNO(), names::MISSINGVOUCHERNO::Ctl::ODCMUPTOVHNO()})
        rt::assign(ui::control(*this, e), dbf::msg::FIELDSPEC(), Value(rt::create(names::core::cls::CHARACTER6())));
    // One entry per voucher type in name order.
    Value combo = ui::control(*this, ::names::MISSINGVOUCHERNO::Ctl::ODCMVHVTSERIES());
    // If the table can't be had, the combo is left without entries and the dialog still opens.
    if (rt::Ref<DBFSERVER> types = tables::table_by_name(names::tables_accounts::cls::VNTYPE());
        types && types->used()) {
        // The order is set before go_top, which would otherwise start from the first row of
        // another order.
        types->lib_setorder(names::VNTYPE::Tag::VT_NM());
        // The trimmed name is what the user sees; the series goes along as the entry's value,
        // which PBSHOW reads back.
        for (types->go_top(); !types->eof(); types->skip(1))
            rt::send(combo, names::gui::LISTBOX::Msg::ADDITEM(),
                     {Value(rt::rtrim(tables::field_text(*types, names::VNTYPE::Fld::VTNAME()))), Value(),
                      types->get(names::VNTYPE::Fld::VTSERIES())});
        tables::close_table(types);
    }
    finish(kWindow, a);
    return Value();
}

Value MISSINGVOUCHERNO::POSTINIT(rt::Args a) {
    rt::assign(ui::control(*this, ::names::MISSINGVOUCHERNO::Ctl::ODCMFROMVHNO()), gui::msg::TEXTVALUE(), Value("1"));
    rt::assign(ui::control(*this, ::names::MISSINGVOUCHERNO::Ctl::ODCMUPTOVHNO()), gui::msg::TEXTVALUE(),
               Value("999999"));
    // Shrinking comes before centring, so that the small size is the one centred. PBSHOW later
    // widens the window without centring it again.
    shrink();
    center();
    return ui::TBDATADIALOG::POSTINIT(a);
}

// Can be called repeatedly, as it is on each focus change to an input. The count and range
// captions keep their old text, but they stand in the column that the small size cuts off.
void MISSINGVOUCHERNO::shrink() {
    Value list = ui::control(*this, ::names::MISSINGVOUCHERNO::Ctl::ODCLSTMISSINGNOS());
    rt::send(list, names::gui::LISTBOX::Msg::CLEAR());
    rt::send(list, gui::msg::DISABLE());
    rt::send(list, gui::msg::HIDE());
    SIZE_set(gui::make_dimension(missingnumbers_cpp::holding_layout(*this, MISSINGVOUCHERNO_decl::kSmall)));
}

Value MISSINGVOUCHERNO::EDITFOCUSCHANGE(gui::EVENT* e) {
    // The base class handles the event first and its result is returned in every case. It may
    // leave the window closed, hence the alive() test below.
    Value r = ui::TBDATADIALOG::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    if (!f || !f->gotfocus || !alive() || !f->control.is_object()) return r;
    for (const rt::Symbol& c :
         {names::MISSINGVOUCHERNO::Ctl::ODCMVHVTSERIES(), names::MISSINGVOUCHERNO::Ctl::ODCMFROMVHNO(),
          names::MISSINGVOUCHERNO::Ctl::ODCMUPTOVHNO()})
        if (f->control.object_value() == ui::control(*this, c).object_value()) shrink();
    return r;
}

bool MISSINGVOUCHERNO::PBSHOW() {
    const std::string series = rt::string_or_text(
        rt::access(ui::control(*this, ::names::MISSINGVOUCHERNO::Ctl::ODCMVHVTSERIES()), gui::msg::VALUE()));
    // Trimming serves only this test; the series is passed on with its padding, as in "SA ".
    if (rt::alltrim(series).empty()) {
        util::error_box("Empty Voucher Type", Value(this));
        rt::send(ui::control(*this, ::names::MISSINGVOUCHERNO::Ctl::ODCMVHVTSERIES()), gui::msg::SETFOCUS());
        return false;
    }
    auto text = [this](const rt::Symbol& m) {
        return rt::string_or_empty(rt::access(ui::control(*this, m), gui::msg::TEXTVALUE()));
    };
    std::string range;
    const std::vector<std::string> missing =
        accounts::vouchers::missing_voucher_numbers(series, text(names::MISSINGVOUCHERNO::Ctl::ODCMFROMVHNO()),
                                                    text(names::MISSINGVOUCHERNO::Ctl::ODCMUPTOVHNO()), &range);
    Value list = ui::control(*this, ::names::MISSINGVOUCHERNO::Ctl::ODCLSTMISSINGNOS());
    // Pressing Show twice in a row does not pass through shrink, so without this the numbers would
    // be listed twice under a caption counting them once.
    rt::send(list, names::gui::LISTBOX::Msg::CLEAR());
    for (const std::string& n : missing) rt::send(list, names::gui::LISTBOX::Msg::ADDITEM(), {Value(n)});
    rt::send(list, gui::msg::ENABLE());
    rt::send(list, gui::msg::SHOW());
    // With nothing missing this reads "Missing Nos. (0)", and the window still widens to show it.
    rt::assign(ui::control(*this, ::names::MISSINGVOUCHERNO::Ctl::ODCTXTTOTMISSINGNO()), gui::msg::CAPTION(),
               Value("Missing Nos. (" + std::to_string(missing.size()) + ")"));
    rt::assign(ui::control(*this, ::names::MISSINGVOUCHERNO::Ctl::ODCTXTFROMUPTO()), gui::msg::CAPTION(), Value(range));
    SIZE_set(gui::make_dimension(missingnumbers_cpp::holding_layout(*this, MISSINGVOUCHERNO_decl::kLarge)));
    return true;
}

Value MISSINGVOUCHERNO::PBCANCEL() {
    DESTROY({});
    return Value();
}

// Built on the first call and kept for the program's life. The base class is obtained first, as an
// argument, and kWindow is the same declaration INIT uses.
const rt::Class& MISSINGVOUCHERNO::static_class() {
    using W = MISSINGVOUCHERNO;
    static const rt::Class& c =
        ui::window_class<W>("MISSINGVOUCHERNO", ui::TBDATADIALOG::static_class(), MISSINGVOUCHERNO_decl::kWindow)
            .declared()
            .build();
    return c;
}
