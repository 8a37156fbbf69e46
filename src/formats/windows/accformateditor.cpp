/*
 * Runs the window that edits the print lines of a stored format, one block at a time, over an
 * in-memory copy of the format. TBFORMAT loads that copy into FMTARRAY for the server's current
 * record and empties the grid; choosing a block then makes TBVALID_MFMTBLOCK hand that block's own
 * line array to the grid. Grid edits, the line form and UPDATELINE therefore change FMTARRAY
 * directly, and the store is touched only when TBUPDATE writes it. The list that opened the window
 * is held in TBMASTERBROWSER, and OK and Cancel both tell it to go back to its description form.
 */
#include "formats/windows/accformateditor.h"

#include "core/ui.h"
#include "formats/names.msg.h"
#include "formats/store/loader.h"
#include "formats/store/writer.h"
#include "formats/windows/accformateditor.names.h"
#include "formats/windows/editformat.names.h"
#include "formats/windows/formatlist.names.h"
#include "formats/windows/names.cls.h"
#include "formats/windows/names.msg.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.names.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/framework/names.msg.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/ui.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace FORMATEDITORAC_decl {

using gui::ControlKind;
// A drop-down list lets the user pick a row but not type one, so the block names come from the
// rows TBFORMAT fills in.
constexpr uint32_t kList = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMFMTBLOCK", &uic::TBCOMBOBOX, ControlKind::ComboBox, "", {64, 4, 170, 120}, kList, "Block"},
    {101, "ODCMEDITBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {4, 20, 472, 222}, gui::WS_BORDER, "Lines"},
    {102, "ODCSC_FMTBLOCK", &uic::TBFIXEDTEXT, ControlKind::Text, "Block to Edit", {4, 6, 58, 10}, 0, "Block to Edit"},
};
constexpr ui::WindowDecl kWindow{"FormatEditorAc", {0, 0, 480, 246}, "Format Editor", {"MS Shell Dlg", 8}, kControls};

constexpr int kF2 = 113;

}  // namespace FORMATEDITORAC_decl

namespace accformateditor_cpp {

// One row of a table structure in xBase order: name, type, length, decimals. Decimals are fixed at
// zero, which suits the whole line numbers and the memo text.
rt::Array field(const char* name, const char* type, int length) {
    return rt::Array{Value(name), Value(type), Value(length), Value(0)};
}

rt::Array column(const char* caption, rt::Symbol field, int width) {
    return rt::Array{Value(caption), Value(field), Value(width)};
}

// Block names are compared trimmed and in upper case, so "Lines " and "LINES" are the same block.
// A value that is not a string gives an empty key, which callers take as no choice.
std::string block_key(const Value& v) { return rt::upper(rt::alltrim(rt::string_or_empty(v))); }

// The row of FMTARRAY holding the block, or none.
Value block_row(const rt::Array& format, const std::string& key) {
    // Rows that are not arrays are passed over, and the first match wins if a name occurs twice.
    for (const Value& row : format)
        if (row.is_array() && block_key(row.array_value().get(1)) == key) return row;
    // The empty value is how callers learn that the format lacks the block; they test it with
    // is_array().
    return Value();
}

}  // namespace accformateditor_cpp

Value FORMATEDITORAC::ctl(const rt::Symbol& member) { return ui::control(*this, member); }

Value FORMATEDITORAC::list() { return TBMASTERBROWSER; }

Value FORMATEDITORAC::lines_server() {
    return rt::access(ctl(::names::FORMATEDITORAC::Ctl::ODCMEDITBROWSER()), gui::msg::SERVER());
}

Value FORMATEDITORAC::INIT(rt::Args a) {
    begin(FORMATEDITORAC_decl::kWindow, a);
    // A fixed-pitch face keeps the characters of the format code lines in even columns.
    gui::FontSpec courier;
    courier.face = "Courier New";
    courier.point_size = 10;
    rt::assign(ctl(::names::FORMATEDITORAC::Ctl::ODCMEDITBROWSER()), gui::msg::FONT(), gui::make_font(courier));
    rt::assign(ctl(::names::FORMATEDITORAC::Ctl::ODCSC_FMTBLOCK()), gui::msg::FONT(),
               ui::bold_font(8, "Microsoft Sans Serif"));
    finish(FORMATEDITORAC_decl::kWindow, a);
    return Value();
}

Value FORMATEDITORAC::POSTINIT(rt::Args a) {
    using namespace accformateditor_cpp;
    // The caption, the type's blocks and the switch back to the description form all depend on the
    // list, so any other opener is refused before the window is set up further.
    if (!ui::is_a(TBMASTERBROWSER, names::formats_windows::cls::FORMATDESCBROWSERAC()))
        throw rt::Error::make(rt::EG_ARG, "FORMATEDITORAC", "The format editor opens only from the format list");
    ISDETAIL = true;
    TBDETAILWINDOWSYM = Value(names::formats_windows::cls::FORMATDETAILAC());
    TBDETAILBROWSER = ctl(::names::FORMATEDITORAC::Ctl::ODCMEDITBROWSER());
    set_caption("Edit Format -> " + rt::string_or_empty(rt::access(list(), names::FORMATDESCBROWSER::Msg::MCAPTION())));
    // The grid's rows are {number, text} pairs in this field order, the same shape as the lines
    // inside FMTARRAY, which is what lets a block's array be used as the data without conversion.
    const rt::Array structure{Value(field("FMTLINENO", "N", 3)), Value(field("FMTLINE", "M", 10))};
    Value data(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {Value(structure), Value(rt::Array())}));
    rt::send(TBDETAILBROWSER, names::ui::TBBROWSER::Msg::USEWITHFS(),
             {data, Value(), Value(), Value(),
              Value(rt::Array{Value(column("No", names::FORMAT::Fld::FMTLINENO(), 4)),
                              Value(column("Description", names::FORMAT::Fld::FMTLINE(), 97))})});
    ADATAARRAY = rt::Array();
    return ui::TBFORM::POSTINIT(a);
}

Value FORMATEDITORAC::ADDTOOLBAR(rt::Args a) {
    // Wide enough for "Remove" in the form's font scaled to the screen.
    TBTBWIDTH = 52;
    ui::TBFORM::ADDTOOLBAR(a);
    TBTOOLBARADDGAP({});
    TBTOOLBARADD({Value("Edit"), Value(::names::FORMATEDITORAC::Msg::KEYF2()), Value("F2->Edit Line")});
    TBTOOLBARSHOW({});
    return Value();
}

// Yields an empty array when the server has no block list, so callers can loop over the result
// without checking it.
rt::Array FORMATEDITORAC::type_blocks() {
    const Value blocks = rt::send(server_value(), names::formats::msg::GETFMTBLOCKS());
    return blocks.is_array() ? blocks.array_value() : rt::Array();
}

Value FORMATEDITORAC::TBFORMAT(rt::Args a) {
    const Value s = server_value();
    rt::Array blocks = type_blocks();
    blocks.add(Value(rt::Array{Value("All Blocks"), Value("AllBlocks")}));
    const std::string description = rt::alltrim(rt::string_or_empty(rt::access(s, names::FORMAT::Msg::FMTDESC())));
    // With an empty list caption and the description "RECEIPT A5" the title becomes "  (RECEIPT
    // A5)". Only the outer blanks of the description are trimmed; inner ones stay.
    set_caption(rt::string_or_empty(rt::access(list(), names::FORMATDESCBROWSER::Msg::MCAPTION())) + "  (" +
                description + ")");
    const Value combo = ctl(::names::FORMATEDITORAC::Ctl::ODCMFMTBLOCK());
    rt::send(combo, gui::msg::FILLUSING(), {Value(blocks)});
    // No block is chosen at the start, which matches the empty grid set up below.
    rt::assign(combo, gui::msg::VALUE(), Value(""));
    ADATAARRAY = rt::Array();
    // The window is reused for the next format, so this reload also drops whatever a cancelled
    // session left in FMTARRAY.
    FMTARRAY = formats::load_format_lines(rt::send(s, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTID())}));
    if (auto* data = dynamic_cast<gui::BARRAYSERVER*>(lines_server().object_value())) {
        data->set_order(0);
        data->use(rt::Array());
    }
    set_detail_count(0);
    rt::send(TBDETAILBROWSER, gui::msg::REFRESH());
    rt::send(combo, gui::msg::SETFOCUS());
    return ui::TBFORM::TBFORMAT(a);
}

// Cancel is left out on purpose of the set, so the read-only view can still be closed.
void FORMATEDITORAC::switch_editing(bool on) {
    for (Button b : {Button::Add, Button::Modify, Button::Remove, Button::Ok}) enable_button(b, on);
}

// Each path returns true: the method serves to switch the grid to the chosen block, not to reject
// a choice. An empty choice leaves the grid as it is.
bool FORMATEDITORAC::TBVALID_MFMTBLOCK(rt::Args a) {
    using namespace accformateditor_cpp;
    const std::string key = block_key(a[0]);
    if (key.empty()) return true;
    auto* data = dynamic_cast<gui::BARRAYSERVER*>(lines_server().object_value());
    if (!data) return true;
    Value row = block_row(FMTARRAY, key);
    if (!row.is_array() && key == "ALLBLOCKS") {
        // Numbered within each block: shown in the order made, not by number.
        data->set_order(0);
        data->use(formats::all_blocks(type_blocks(), FMTARRAY));
        set_detail_count(data->last_rec());
        // These rows are a copy, so changes made to them would not reach FMTARRAY and could not be
        // saved.
        switch_editing(false);
        rt::send(TBDETAILBROWSER, gui::msg::REFRESH());
        return true;
    }
    if (!row.is_array()) {
        // A block of the document type the format does not hold yet: it
        // starts with a comment naming it.
        std::string caption = rt::string_or_empty(a[0]);
        // Finds the caption shown for the block name. For the name "Topline" with the caption
        // "Header Line" the first line becomes {1, "***Header Line***"}, while the row itself
        // keeps "Topline" as its name.
        for (const Value& b : type_blocks())
            if (b.is_array() && block_key(b.array_value().get(2)) == key)
                caption = rt::string_or_empty(b.array_value().get(1));
        rt::Array lines{Value(rt::Array{Value(1), Value("***" + caption + "***")})};
        row = Value(rt::Array{a[0], Value(lines)});
        // From here on the block belongs to the format and is written with it by TBUPDATE.
        FMTARRAY.add(row);
    }
    const Value lines = row.array_value().get(2);
    // The empty array is put into the row itself, not just passed to the grid; otherwise lines
    // added in the grid would be lost to FMTARRAY.
    if (!lines.is_array()) row.array_value().at(2) = Value(rt::Array());
    data->use(row.array_value().get(2).array_value());
    if (data->order_count() == 0) rt::send(lines_server(), dbf::msg::CREATEORDER(), {Value("FMTLINENO")});
    data->set_order(1);
    data->go_top();
    set_detail_count(data->last_rec());
    switch_editing(true);
    rt::send(TBDETAILBROWSER, gui::msg::REFRESH());
    return true;
}

Value FORMATEDITORAC::GETALLBLOCKS(rt::Args a) {
    // The result goes back through the first argument, which must be passed by reference; the
    // return value is empty.
    rt::store(a, 0, Value(formats::all_blocks(type_blocks(), FMTARRAY)));
    return Value();
}

Value FORMATEDITORAC::KEYDOWN(gui::KEYEVENT* e) {
    // The base handler may close the window; this reference keeps the object valid for the alive()
    // test and the call after it.
    rt::Ref<FORMATEDITORAC> keep(this);
    const int key = e ? e->KEYCODE() : 0;
    gui::Model& m = gui::model();
    // The modifiers are read before the base handler runs, so they describe the moment the key
    // arrived.
    const bool plain = !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL) && !m.key_down(gui::VK_SHIFT);
    Value r = ui::TBFORM::KEYDOWN(e);
    if (key == FORMATEDITORAC_decl::kF2 && plain && alive()) KEYF2({});
    return r;
}

Value FORMATEDITORAC::KEYF2(rt::Args) {
    auto* data = dynamic_cast<gui::BARRAYSERVER*>(lines_server().object_value());
    if (!data || data->eof()) return Value();
    const int column = data->field_index(names::FORMAT::Fld::FMTLINE());
    std::string text = rt::alltrim(rt::string_or_empty(data->field(column)));
    // Takes off the code block wrapper, three characters in front and one behind: the 19
    // characters of {||ROut("Name",25)} become the 15 of ROut("Name",25). A bare {||} has nothing
    // inside and gives an empty text, for which no designer opens.
    if (text.rfind("{||", 0) == 0) text = text.size() > 4 ? text.substr(3, text.size() - 4) : std::string();
    if (text.empty() || !rt::is_class(names::formats_windows::cls::EDITFORMATAC())) return Value();
    Value designer(
        rt::create(names::formats_windows::cls::EDITFORMATAC(), {owner(), Value(), Value(), TBDETAILBROWSER}));
    // The designer is shown only if it could split the text into parts; the same parts are passed
    // on to SHOW.
    const Value parts = rt::send(designer, names::EDITFORMAT::Msg::UPDDATAARRAY(), {Value(text), Value("ARG")});
    if (parts.is_array() && !parts.array_value().empty())
        rt::send(designer, gui::msg::SHOW(), {Value(), Value(text), Value("ARG"), Value(this), parts});
    return Value();
}

// Puts the new text into the grid's current row and answers false when there is none. The text is
// stored as given, so the wrapper that KEYF2 took off is not put back here.
Value FORMATEDITORAC::UPDATELINE(rt::Args a) {
    auto* data = dynamic_cast<gui::BARRAYSERVER*>(lines_server().object_value());
    if (!data || data->eof()) return Value(false);
    std::string text = rt::alltrim(rt::string_or_empty(a[0]));
    // Drops a single carriage return left at the end of the text.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    data->set_field(data->field_index(names::FORMAT::Fld::FMTLINE()), Value(text));
    data->notify(1);
    rt::send(TBDETAILBROWSER, gui::msg::REFRESH());
    return Value(true);
}

int32_t FORMATEDITORAC::DETAILCOUNT() {
    auto* data = dynamic_cast<gui::BARRAYSERVER*>(lines_server().object_value());
    return data ? data->last_rec() : 0;
}

Value FORMATEDITORAC::TBOK(rt::Args a) {
    rt::Ref<FORMATEDITORAC> keep(this);
    // The count is taken afresh from the grid, as rows may have come or gone since the block was
    // chosen. It covers the displayed block only, so OK is also refused when no block has been
    // chosen.
    set_detail_count(DETAILCOUNT());
    // A block without lines is refused here: the framework would go on to
    // offer deleting the format itself.
    if (detail_count() == 0) {
        core::ui().info_box(self(), box_caption(), "No Detail Record Exist");
        return Value(false);
    }
    Value r = ui::TBFORM::TBOK(a);
    // The list switches back only after a successful OK that also hid the window; if the save
    // fails, the editor stays the list's current form.
    if (rt::is_true(r) && alive() && !visible())
        rt::send(list(), names::FORMATDESCBROWSER::Msg::CHANGEWINDOW(),
                 {Value(names::formats_windows::cls::FORMATDESC())});
    return r;
}

Value FORMATEDITORAC::TBCANCEL(rt::Args a) {
    rt::Ref<FORMATEDITORAC> keep(this);
    // Cancel is refused while the line form is open over the grid.
    if (TBDETAILVISIBLE()) return Value(false);
    rt::send(list(), names::FORMATDESCBROWSER::Msg::CHANGEWINDOW(), {Value(names::formats_windows::cls::FORMATDESC())});
    return ui::TBFORM::TBCANCEL(a);
}

Value FORMATEDITORAC::TBUPDATE(rt::Args a) {
    const Value s = server_value();
    const Value type = rt::send(s, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTSR())});
    const Value id = rt::send(s, dbf::msg::FIELDGET(), {Value(names::FORMAT::Fld::FMTID())});
    // The whole of FMTARRAY is written, including blocks edited earlier in the session and no
    // longer on display. On failure the method returns before the base update, so the form does
    // not go on as if saved.
    if (!formats::UPDATEFORMAT(type, id, Value(FMTARRAY), Value(false))) {
        core::ui().error_box(self(), "The format could not be saved: its lines are as they were");
        return Value(false);
    }
    return ui::TBFORM::TBUPDATE(a);
}

const rt::Class& FORMATEDITORAC::static_class() {
    using E = FORMATEDITORAC;
    // The class is built once, at the first call, and the same object is returned afterwards.
    static const rt::Class& c =
        ui::window_class<E>("FORMATEDITORAC", ui::TBFORM::static_class(), FORMATEDITORAC_decl::kWindow)
            .declared()
            .build();
    return c;
}
