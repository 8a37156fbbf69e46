/*
 * Extends the grid library's BBROWSER into a table browser with its own column set-up, key
 * routing, printing and row colours. USEWITHFS is the main path: it attaches a server, creates or
 * adopts the columns, passes them through FORMATCOLUMN for caption, width and alignment, and
 * restores the saved layout unless the owner is a TBFORM. The free functions at the top derive a
 * column's value, type, length and field specification, and are shared by that path and the
 * registered accesses. Key presses outside editing are offered to the owner before the grid acts
 * on them. register_grid_classes must have run before colour conditions are added, since their
 * brush is created by class name.
 */
#include "ui/grid/browser.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/globalconst.names.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/backend.h"
#include "platform/gui/canvas.h"
#include "platform/gui/edit.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/gridserver.h"
#include "platform/gui/menu.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/names.value.h"
#include "platform/gui/printer.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "settings/sysconst.names.h"
#include "ui/classdef.h"
#include "ui/controls/mixin.h"
#include "ui/dialogs/paramrow.names.h"
#include "ui/dialogs/selection.names.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.cls.h"
#include "ui/grid/arrays.names.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/griddialogs.h"
#include "ui/grid/names.cls.h"
#include "ui/grid/names.upper.h"
#include "ui/grid/names.value.h"
#include "ui/window/table.names.h"
#include "util/context.h"

namespace ui {

// ---- the program's column accesses ----------------------------------------------------

std::string CAPTIONASTEXT(gui::BDATACOLUMN& c) {
    // Works on a copy, so the column keeps its line breaks. Each CR LF pair becomes one blank:
    // "Invoice\r\nNo" gives "Invoice No".
    std::string s = c.caption;
    for (size_t p; (p = s.find("\r\n")) != std::string::npos;) s.replace(p, 2, " ");
    return s;
}

rt::Symbol TBSYMFIELDMODE(gui::BDATACOLUMN& c) {
    // A block takes precedence over a field name, as it does in column_value.
    return c.block.is_block() ? names::ORDERSPEC::Msg::EXPRESSION() : ::names::platform_gui::value::FIELD();
}

// Reads the value for the server's current record. A block is evaluated with the server as its
// argument; otherwise the field is read. FIELDPOS answering 0 means the server has no such field,
// so a real field wins over a computed access of the same name.
rt::Value column_value(gui::BDATACOLUMN& c) {
    if (c.block.is_block()) return rt::eval(c.block, {c.server});
    // A column without a field name or without a server has no value.
    if (c.field.is_null() || !c.server.is_object()) return rt::Value();
    // A column may name a computed access of the server instead of a field.
    if (rt::is_access(*c.server.object_value(), c.field) &&
        rt::send(c.server, dbf::msg::FIELDPOS(), {rt::Value(c.field)}).as_long() == 0)
        return rt::access(c.server, c.field);
    return rt::send(c.server, dbf::msg::FIELDGET(), {rt::Value(c.field)});
}

std::string column_valtype(gui::BDATACOLUMN& c) {
    std::string t = rt::string_or_empty(rt::access(rt::Value(&c), names::FIELDSPEC::Msg::VALTYPE()));
    // Floating fields are reported as plain numeric, so callers need to know one letter for
    // numbers.
    return t == "F" ? std::string("N") : t;
}

// The declared length wins. Without one, the length comes from the current value, so for a text it
// depends on the record the server stands on, and an empty text gives 0. Dates count 10, logicals
// 1, numbers 12, and anything else, including no value, 10.
int TBLENGTH(gui::BDATACOLUMN& c) {
    rt::Value cv(&c);
    int n = int_of(rt::access(cv, dbf::msg::LENGTH()));
    if (n > 0) return n;
    rt::Value v = c.server.is_object() ? column_value(c) : rt::Value();
    if (v.is_string()) return static_cast<int>(v.string_value().size());
    if (v.is_date()) return 10;
    if (v.is_logical()) return 1;
    if (v.is_number()) return 12;
    return 10;
}

rt::Value FIELDSPECEXPLICIT(gui::BDATACOLUMN& c) {
    // A specification the column already has is used as it is; the rest builds one from the
    // column's type, length and decimals. Without a type there is nothing to build from and the
    // answer is NIL.
    if (c.fieldspec.is_object()) return c.fieldspec;
    std::string t = column_valtype(c);
    if (t.empty()) return rt::Value();
    rt::Value label = c.hyperlabel.is_object() ? c.hyperlabel : gui::make_hyperlabel(c.namesym, CAPTIONASTEXT(c));
    int dec = int_of(rt::access(rt::Value(&c), dbf::msg::DECIMALS()));
    // A computed column: the kind and decimals of its value.
    if (rt::Value v = c.block.is_block() || !c.server.is_object() ? rt::Value() : column_value(c);
        !v.is_nil() && !v.is_string()) {
        // The value's own kind replaces the declared type, but only for field columns whose value
        // is neither NIL nor text; block columns keep what they declare.
        t = std::string(1, rt::kind_letter(v.kind()));
        // The larger count wins: 0 declared and a value with 2 decimals gives 2, while 2 declared
        // and a whole number stays 2.
        if (v.is_number()) dec = std::max(dec, v.decimals());
    }
    return rt::Value(rt::create(::names::platform_dbf::cls::FIELDSPEC(),
                                {label, rt::Value(t), rt::Value(TBLENGTH(c)), rt::Value(dec)}));
}

// ---- TBBROWSER ----------------------------------------------------------------------------

rt::Value TBBROWSER::INIT(rt::Args a) {
    // The base runs first, because the lines below replace settings of the base and ask for the
    // owner.
    gui::BBROWSER::INIT(a);
    SETINFO({rt::Value(3), rt::Value("(There Are No Records To View)")});
    LALLOWCOLUMNAUTOADJUST = true;
    NCOLTOADJUST = 0;
    PREVRECNO = 0;
    view_logic_as = names::ui::PARAMETERCONTROL::Msg::CHECKBOX();
    set_auto_close(true, true);
    vertical_scrollbar_mode = rt::Value(::names::ui_grid::value::ALWAYS());
    // Asked once here, so KEYCHAR need not look the method up for each character. The name is
    // borrowed from another class's list; whichever owner has a method of that name qualifies.
    LFIREKEYCHAR = has_method(owner(), names::ui::MULTISELECTIONBROWSER::Msg::KEYCHAR());
    // Without the program's global constants the grid keeps the library's own colours.
    if (GOGLOBALCONST.is_object()) {
        current_foreground = get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::HLGHTTEXT());
        rt::Value c = get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURCTRLBKGND());
        if (c.is_object())
            inactive_selected_background = rt::Value(rt::create(::names::platform_gui::cls::BRUSH(), {c}));
    }
    // The row is the unit of movement by default; ADDCRDRDTLBROWSERCOLORS changes this to single
    // cells.
    current_mode = names::ui::PARAMETERCONTROL::Msg::ROW();
    SETDEFAULTCONTEXTMENU({});
    set_exstyle(gui::WS_EX_TRANSPARENT, true);
    return rt::Value();
}

rt::Value TBBROWSER::SETDEFAULTCONTEXTMENU(rt::Args) {
    rt::Value menu(rt::create(::names::ui_grid::cls::BROWSERCAPTIONMENU(), {rt::Value(this)}));
    // Inside a TBFORM two menu items are disabled. USEWITHFS treats the same owners apart too:
    // their columns cannot be moved or resized and no saved layout is applied.
    if (is_a(owner(), ::names::ui_framework::cls::TBFORM())) {
        rt::send(menu, names::gui::MENU::Msg::DISABLEITEM(), {rt::Value(16186)});
        rt::send(menu, names::gui::MENU::Msg::DISABLEITEM(), {rt::Value(16187)});
    }
    context_menu = menu;
    return rt::Value(true);
}

// While a cell is edited, the key belongs to the editor and goes straight to the base. Otherwise
// the owner sees it first, and an answer of zero means the owner has used it.
rt::Value TBBROWSER::KEYDOWN(gui::KEYEVENT* e) {
    if (editing()) {
        // Each code is noted once, because a key held down sends many presses but a single
        // release; KEYUP erases one entry.
        if (e && std::find(edit_keys_.begin(), edit_keys_.end(), e->KEYCODE()) == edit_keys_.end())
            edit_keys_.push_back(e->KEYCODE());
        return gui::BBROWSER::KEYDOWN(e);
    }
    rt::Value o = owner();
    if (e && has_method(o, names::ui::CHOICEBROWSER::Msg::KEYDOWN()) &&
        is_zero(rt::send(o, names::ui::CHOICEBROWSER::Msg::KEYDOWN(), {rt::Value(e)}))) {
        // Zero is recorded as the event's result as well as returned, and the base does not see
        // the key.
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    return gui::BBROWSER::KEYDOWN(e);
}

rt::Value TBBROWSER::KEYUP(gui::KEYEVENT* e) {
    if (e) {
        auto it = std::find(edit_keys_.begin(), edit_keys_.end(), e->KEYCODE());
        // A release follows its press. If Enter ends the editing, its release arrives when
        // editing() is already false; the noted code still sends it to the base, so the owner does
        // not receive a release without its press.
        if (it != edit_keys_.end() || editing()) {
            if (it != edit_keys_.end()) edit_keys_.erase(it);
            return gui::BBROWSER::KEYUP(e);
        }
    }
    rt::Value o = owner();
    if (e && has_method(o, names::ui::CHOICEBROWSER::Msg::KEYUP()) &&
        is_zero(rt::send(o, names::ui::CHOICEBROWSER::Msg::KEYUP(), {rt::Value(e)}))) {
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    return gui::BBROWSER::KEYUP(e);
}

rt::Value TBBROWSER::KEYCHAR(gui::KEYEVENT* e) {
    if (editing()) return gui::BBROWSER::KEYCHAR(e);
    // The owner is only told: its answer is not looked at, unlike in KEYDOWN.
    if (LFIREKEYCHAR && e) rt::send(owner(), names::ui::MULTISELECTIONBROWSER::Msg::KEYCHAR(), {rt::Value(e)});
    // The owner's handler may have closed the window, in which case the base must not go on
    // working with it.
    if (!alive()) return rt::Value();
    return gui::BBROWSER::KEYCHAR(e);
}

int TBBROWSER::dialog_code() const {
    int code = gui::BBROWSER::dialog_code();
    // DLGC_WANTTAB makes the dialog pass the Tab key to the grid instead of moving the focus to
    // the next control. It is asked for only while the owner's SELECTABLE is true.
    if (truthy(get_if(owner(), names::ui::TBTABLE::Msg::SELECTABLE()))) code |= gui::DLGC_WANTTAB;
    return code;
}

gui::BDATACOLUMN* TBBROWSER::open_column(const rt::Value& v) { return as<gui::BDATACOLUMN>(GETOPENCOLUMN({v})); }

void TBBROWSER::on_detach() {
    gui::BBROWSER::on_detach();
    auto* main = dynamic_cast<gui::SHELLWINDOW*>(GOMAINWINDOW.is_object() ? GOMAINWINDOW.object_value() : nullptr);
    // Nothing to take back if this browser put no caption in the status bar, or if the main window
    // is already gone.
    if (status_caption_.empty() || !main || !main->alive() || !main->status_bar) return;
    // The message is cleared only while it is still the caption FORMATCOLUMN wrote; a later text
    // from elsewhere stays.
    if (main->status_bar->messages[gui::kStatusError] == status_caption_)
        send_if(GOMAINWINDOW, gui::msg::STATUSMESSAGE(), {rt::Value(""), rt::Value(4)});
    status_caption_.clear();
}

// Arguments: the column, its caption, the width in characters and the alignment. A NIL leaves that
// property alone, so the function can be called several times for one column, the later call
// winning. It answers true even when the first argument is no column.
rt::Value TBBROWSER::FORMATCOLUMN(rt::Args a) {
    gui::BDATACOLUMN* c = as<gui::BDATACOLUMN>(a[0]);
    if (!c) return rt::Value(true);
    const rt::Value& caption = a[1];
    // The caption may be a text, a label or a field specification, whose label is then used.
    // Anything else leaves the caption as it is.
    if (caption.is_string()) {
        c->caption = std::string(caption.string_value());
    } else if (gui::LabelParts h = gui::label_parts(caption); h.ok) {
        c->caption = h.caption;
    } else if (is_a(caption, dbf::msg::FIELDSPEC())) {
        gui::LabelParts fh = gui::label_parts(get_if(caption, gui::msg::HYPERLABEL()));
        if (fh.ok) c->caption = fh.caption;
    }
    if (a[2].is_number()) {
        send_if(GOMAINWINDOW, gui::msg::STATUSMESSAGE(), {rt::Value(c->caption), rt::Value(4)});
        // Remembered so that on_detach can recognise its own message.
        status_caption_ = c->caption;
        int width = static_cast<int>(a[2].as_long());
        // A caption on one line widens the column to its trimmed length: "  Customer " with width
        // 5 gives 8. A caption broken into lines does not, as its full length would count all
        // lines together.
        if (c->caption.find("\r\n") == std::string::npos) {
            std::string t = c->caption;
            size_t b = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
            int len = b == std::string::npos ? 0 : static_cast<int>(e - b + 1);
            width = std::max(width, len);
        }
        // Characters are turned into pixels by the width of a capital L in the grid's font.
        int l = gui::model().backend().text_extent(gui::to_fontspec(font_), "L").width;
        int pixels = width * l;
        if (truthy(get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LSETRESOLUTION()))) {
            // Widths are meant for a screen 800 wide and grow in proportion: 56 pixels on a screen
            // of 1280 become 89.6, cut to 89. An unknown screen width counts as 800 and changes
            // nothing.
            int screen = int_of(get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SCREENWIDTH()), 800);
            pixels = static_cast<int>(static_cast<double>(pixels) / 800.0 * screen);
        }
        // The characters are the room of the text: the cell's own margins
        // come on top, so that a column of N characters shows N of them.
        c->width = pixels + gui::model().backend().grid_cell_inset();
        changed(gui::kChangeItems);
    }
    if (a[3].is_number()) c->alignment = static_cast<int>(a[3].as_long());
    return rt::Value(true);
}

// Works in two ways. With an array in a[4], each of its rows describes one column, which is
// created here; without it, USE creates the columns from a[1] and a[2], and a[3] may give captions
// by position.
rt::Value TBBROWSER::USEWITHFS(rt::Args a) {
    rt::Value server = a[0];
    rt::Value desc = get_if(server, names::ui::TBARRAYSERVER::Msg::FIELDDESC());
    // Looks a field up in the server's description and answers the third item of its row. True
    // means the field is known but has no specification, NIL that it is unknown; callers test for
    // an object, so both leave the column unformatted.
    auto spec_of = [&](rt::Symbol field) -> rt::Value {
        if (!desc.is_array()) return rt::Value();
        for (const rt::Value& row : desc.array_value()) {
            if (!row.is_array()) continue;
            rt::Array r = row.array_value();
            if (r.get(1).is_symbol() && r.get(1).symbol_value() == field)
                return r.get(3).is_nil() ? rt::Value(true) : r.get(3);
        }
        return rt::Value();
    };
    // Keeps the browser alive to the end of the call, even if something called below gives up the
    // last other reference to it.
    rt::Ref<TBBROWSER> keep(this);
    if (a[4].is_array()) {
        // The empty column list is passed because the columns are added one by one in the loop.
        USE({server, rt::Value(rt::Array())});
        int i = 0;
        for (const rt::Value& rv : a[4].array_value()) {
            ++i;
            rt::Array row = rv.is_array() ? rv.array_value() : rt::Array();
            // A row holds: 1 caption, 2 field name or block, 3 width, 4 alignment, 5 to 8 further
            // values for an expression column's INIT, 9 whether F2 may edit it. Short rows are
            // filled up to nine items, so all of them can be read below.
            row.resize(std::max<size_t>(row.size(), 9));
            rt::Ref<TBDATACOLUMN> col(new TBDATACOLUMN);
            rt::Value cv(col);
            // A symbol or text names a field; whatever else stands there is taken as an
            // expression.
            if (row.get(2).is_symbol() || row.get(2).is_string()) {
                rt::Symbol field = row.get(2).as_symbol();
                col->INIT({rt::Value(this), server, rt::Value(field)});
                rt::Value fs = spec_of(field);
                // The field specification is applied first, so that the row's own caption, width
                // and alignment, applied further down, override it.
                if (fs.is_object()) FORMATCOLUMN({cv, fs});
                // The label names the column; its caption stays the field spec's.
                if (!col->hyperlabel.is_object()) col->hyperlabel = gui::make_hyperlabel(field, field.name());
            } else {
                col->INIT({rt::Value(this), server, row.get(2), rt::Value(names::ORDERSPEC::Msg::EXPRESSION()),
                           row.get(5), row.get(6), row.get(7), row.get(8)});
                if (!col->hyperlabel.is_object()) {
                    std::string cap = rt::string_or_text(row.get(1));
                    // A label needs a name, so a column without caption gets one from its
                    // position: the third row becomes EXPR3, with an empty caption.
                    rt::assign(cv, gui::msg::HYPERLABEL(),
                               gui::make_hyperlabel(rt::Symbol(cap.empty() ? "EXPR" + std::to_string(i) : cap), cap));
                }
            }
            // Comes after the label has been set, because the new specification takes that label
            // over.
            if (!col->fieldspec.is_object()) col->fieldspec = FIELDSPECEXPLICIT(*col);
            // Only an explicit true allows editing; a missing item or a value of another kind
            // means no.
            col->EDITABLEBYF2 = row.get(9).is_logical() && row.get(9).logical_value();
            FORMATCOLUMN({cv, row.get(1), row.get(3), row.get(4)});
            ADDCOLUMN({cv});
            OPENCOLUMN({cv, rt::Value(i)});
        }
    } else {
        USE({server, a[1], a[2]});
        rt::Array captions = a[3].is_array() ? a[3].array_value() : rt::Array();
        int i = 0;
        for (auto& c : columns()) {
            ++i;
            rt::Value fs = spec_of(c->field);
            rt::Value cv(c.get());
            if (fs.is_object()) FORMATCOLUMN({cv, fs});
            // A missing or NIL caption leaves what the field specification gave. The count runs
            // over all columns, so a caption must be listed at its column's position.
            if (!captions.get(static_cast<size_t>(i)).is_nil())
                FORMATCOLUMN({cv, captions.get(static_cast<size_t>(i))});
        }
    }
    if (footer_height > 0) set_size({size().width + 1, size().height});
    if (is_a(owner(), ::names::ui_framework::cls::TBFORM())) {
        column_move = false;
        column_resize = false;
    } else {
        int frozen = 0;
        // frozen stays 0 unless the saved layout sets it. The layout can only be restored now that
        // the columns exist.
        restore_layout(frozen);
        NFCOLS = frozen;
    }
    sync();
    changed(gui::kChangeItems | gui::kChangeValue);
    return rt::Value(true);
}

// Arguments: a[0] is the expression, a[1] the caption, a[2] the position to open at, a[3] the
// width, a[4] the alignment, and a[5] to a[8] go to the column's INIT. The answer is that of
// OPENCOLUMN.
rt::Value TBBROWSER::ADDVIRTUALCOLUMN(rt::Args a) {
    rt::Ref<TBDATACOLUMN> col(new TBDATACOLUMN);
    col->INIT({rt::Value(this), server_object(), a[0], rt::Value(names::ORDERSPEC::Msg::EXPRESSION()), a[5], a[6], a[7],
               a[8]});
    rt::Value cv(col);
    FORMATCOLUMN({cv, a[1], a[3], a[4]});
    ADDCOLUMN({cv});
    return OPENCOLUMN({cv, a[2]});
}

// Changes the look of one part: 1 the captions, 2 the data, 3 the footers, 4 the information area.
// With a column in a[1] the first three apply to that column; part 4 belongs to the whole browser,
// so the column is not looked up. Other part numbers change nothing.
rt::Value TBBROWSER::FORMATVIEW(rt::Args a) {
    int part = a[0].is_nil() ? 1 : int_of(a[0], 1);
    gui::BDATACOLUMN* col = part != 4 && !a[1].is_nil() ? as<gui::BDATACOLUMN>(GETCOLUMN({a[1]})) : nullptr;
    rt::Value* slot = nullptr;
    switch (part) {
        case 1:
            slot = col ? &col->caption_view : &caption_view;
            break;
        case 2:
            slot = col ? &col->data_view : &data_view;
            break;
        case 3:
            slot = col ? &col->footer_view : &footer_view;
            break;
        case 4:
            slot = &info_view;
            break;
        default:
            return rt::Value(true);
    }
    rt::Value current = *slot;
    // A part without a style gets a default first, because pick reads the missing values from it.
    if (!current.is_object()) {
        int mode = part == 2 ? 1 : part == 4 ? 0 : 4;
        current =
            rt::Value(rt::create(::names::platform_gui::cls::BVIEWSTYLE(),
                                 {rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                                  rt::Value(rt::create(::names::platform_gui::cls::BGRID(), {rt::Value(mode)}))}));
    }
    // A NIL argument keeps the current setting. The result goes into a new style object, so
    // another holder of the old one sees no change.
    auto pick = [&](const rt::Value& given, rt::Symbol field) {
        return given.is_nil() ? rt::access(current, field) : given;
    };
    *slot = rt::Value(rt::create(::names::platform_gui::cls::BVIEWSTYLE(),
                                 {pick(a[2], names::ui::TBCOLORCONDITION::Msg::FOREGROUND()),
                                  pick(a[3], names::ui::TBCOLORCONDITION::Msg::BACKGROUND()),
                                  pick(a[4], names::gui::BDATACOLUMN::Msg::ALIGNMENT()), pick(a[5], gui::msg::FONT()),
                                  pick(a[6], names::gui::BVIEWSTYLE::Msg::GRID())}));
    changed(gui::kChangeLook);
    return rt::Value(true);
}

// Compares rows with the rows in view after bringing the count into a 16-bit range. For 200000
// records scale is 199999 / 65535 = 3, plus 1 for the remainder, so 4; rows becomes 50000, and 40
// visible rows count as 10. Without a server there are 0 rows and no bar is needed.
bool TBBROWSER::ISVERTICALSCROLLBARNEEDED() {
    gui::GridServer* s = server();
    long n = s ? s->rec_count() : 0;
    long scale = 1;
    long rows = n;
    if (n > 65535) {
        scale = (n - 1) / 65535 + ((n - 1) % 65535 > 0 ? 1 : 0);
        rows = n / scale;
    }
    // With rows of varying height one visible row is assumed, so two records already call for a
    // bar.
    long visible = variable_row_height ? 1 : std::max<long>(0, (visible_rows()) / scale);
    return rows > visible;
}

rt::Value TBBROWSER::SETCURRENTCOLUMNWITHFOCUS(rt::Args a) {
    // The selection is removed before the move, while current_column() and current_row() still
    // name the old cell.
    SELECTIONREMOVE({rt::Value(::names::platform_gui::value::SINGLE()), rt::Value(current_column()),
                     rt::Value(current_row()), rt::Value(server() ? server()->recno() : 0)});
    return SETCURRENTCOLUMN({a[0]});
}

rt::Value TBBROWSER::SETCURRENTROWWITHFOCUS(rt::Args a) {
    // Read once at the start, so that the selection and SETCURRENTROW are given the same record; 0
    // without a server.
    int rec = server() ? server()->recno() : 0;
    SELECTIONSET({rt::Value(::names::platform_gui::value::SINGLE()), rt::Value(current_column()),
                  rt::Value(current_row()), rt::Value(rec)});
    return SETCURRENTROW({a[0], rt::Value(rec)});
}

// With no rows in view this answers the record number that stands for end of file; bottom_recno
// does the same.
int TBBROWSER::top_recno() {
    std::vector<int> rows = shown_records();
    return rows.empty() ? eof_record() : rows.front();
}

int TBBROWSER::bottom_recno() {
    std::vector<int> rows = shown_records();
    return rows.empty() ? eof_record() : rows.back();
}

// ---- printing the rows ----------------------------------------------------------------

rt::Value TBBROWSER::TBBROWSERPRINT(rt::Args a) {
    // The grid printing report of the report windows, where the program
    // has them: its parameter window chooses columns, conditions and the
    // output.
    if (rt::is_class(::names::ui_grid::upper::TBBROWSERPRINT())) {
        rt::Value window = owner();
        rt::Value report_owner = a[0];
        // Without an explicit owner the report gets the owner of this browser's window, and
        // without a caption that window's caption.
        if (report_owner.is_nil() && window.is_object()) report_owner = get_if(window, gui::msg::OWNER());
        rt::Value caption = a[1].is_nil() ? get_if(window, gui::msg::CAPTION()) : a[1];
        rt::Value report(
            rt::create(::names::ui_grid::upper::TBBROWSERPRINT(), {report_owner, rt::Value(true), rt::Value(true)}));
        rt::send(report, gui::msg::EXPOSE(), {rt::Value(this), caption});
        return rt::Value();
    }
    // Otherwise the shown columns of every row, under the caption, on the
    // printer the user picks.
    gui::Backend& be = gui::model().backend();
    gui::CommonDialogRequest rq;
    rq.kind = gui::DialogKind::PrintSetup;
    rq.class_name = "PRINTDLG";
    rq.caption = rt::string_or_text(a[1]);
    std::vector<gui::PrinterSettings> list = be.printers();
    if (!list.empty()) rq.printer = list.front();
    gui::CommonDialogAnswer ans = be.run_common_dialog(rq);
    gui::GridServer* s = server();
    // A cancelled dialog or a missing server ends here, before a printer is opened.
    if (!ans.ok() || !s) return rt::Value(false);
    std::unique_ptr<gui::PrintTarget> target = be.open_printer(ans.printer);
    if (!target || !target->begin_document(rq.caption)) return rt::Value(false);
    // All lines are collected before the first page is drawn, so the server is back in its place
    // before printing starts.
    std::vector<std::string> lines{rq.caption, ""};
    std::string head;
    for (gui::BDATACOLUMN* c : open_columns()) head += CAPTIONASTEXT(*c) + "  ";
    lines.push_back(head);
    {
        Quiet quiet(*this);
        // Both the record and the end-of-file state are kept, since they are restored in different
        // ways.
        int cur = s->recno();
        bool at_eof = s->eof();
        s->go_top();
        while (!s->eof()) {
            std::string row;
            for (gui::BDATACOLUMN* c : open_columns()) row += cell_text(*c) + "  ";
            lines.push_back(row);
            s->skip(1);
        }
        if (at_eof) {
            // End of file is reached again by stepping past the last row, which also holds when
            // records are filtered or ordered.
            s->go_bottom();
            s->skip(1);
        } else {
            s->go_to(cur);
        }
    }
    gui::DeviceCaps caps = target->caps();
    // Six lines to the inch: at 600 dots per inch a line is 100 high. The minimum of 1 keeps y
    // moving downwards.
    int line_h = std::max(1, caps.dpi_y / 6);
    size_t n = 0;
    while (n < lines.size()) {
        gui::Canvas& c = target->begin_page();
        // y counts from the bottom of the page, so the first line gets the largest value. With a
        // height of 7000, an offset of 100 and lines of 100, y runs from 6800 down to 200, which
        // makes 67 lines a page.
        int y = c.size().height - caps.offset_y - line_h;
        while (n < lines.size() && y > caps.offset_y) {
            c.text({caps.offset_x, y}, lines[n++]);
            y -= line_h;
        }
        target->end_page();
    }
    return rt::Value(target->end_document());
}

// ---- colour conditions ------------------------------------------------------------------

rt::Value TBCOLORCONDITION::INIT(rt::Args a) {
    // The server's methods are found by prefix and word: with the prefix Late, LateBackGround
    // gives the background and LateCondition the test. Which colour methods exist is looked up
    // once here, so drawing does not have to ask again.
    CMETHODPREFIX = rt::string_or_text(a[0]);
    server = a[1];
    auto has = [&](const char* word) { return has_method(server, rt::Symbol(CMETHODPREFIX + word)); };
    SENDBG = has("BackGround");
    SENDFG = has("ForeGround");
    SENDISBG = has("InactiveSelBackGround");
    SENDISFG = has("InactiveSelForeGround");
    SENDSBG = has("SelectedBackGround");
    SENDSFG = has("SelectedForeGround");
    // The stored block is always true; the real decision is made by EVAL, which holds calls.
    condition = rt::Value(rt::make_block([](rt::Args) { return rt::Value(true); }, {}, 1));
    return rt::Value();
}

rt::Value TBCOLORCONDITION::EVAL(rt::Args a) {
    // The Condition method is sent without a check, so unlike the colour methods it has to exist.
    return rt::send(server, rt::Symbol(CMETHODPREFIX + "Condition"), {a[0], a[1]});
}

bool TBCOLORCONDITION::holds(gui::GridServer& s) { return truthy(EVAL({s.object(), rt::Value()})); }

// NIL, for a missing method or an answer that is no object, means this condition does not set that
// colour.
rt::Value TBCOLORCONDITION::colour(bool flag_on, const char* word) {
    if (!flag_on) return rt::Value();
    rt::Value v = rt::send(server, rt::Symbol(CMETHODPREFIX + word));
    return v.is_object() ? v : rt::Value();
}

rt::Value TBCOLORCONDITION::foreground_colour() { return colour(SENDFG, "ForeGround"); }
rt::Value TBCOLORCONDITION::background_colour() { return colour(SENDBG, "BackGround"); }

// ---- colour preset for note details ------------------------------------------------------

rt::Value TBBROWSER::ADDCRDRDTLBROWSERCOLORS(rt::Args a, const NoteLineFields& second, const NoteLineFields& first,
                                             NoteLineReader read) {
    std::string series = rt::string_or_text(a[0]);
    // Replaces the row mode set in INIT.
    current_mode = ::names::platform_gui::value::CELL();
    rt::Value srv = server_object();
    bool qx = rt::string_or_empty(get_if(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE())) == "QX";
    using Test = std::function<bool(const rt::Value&)>;
    // A field of the note line of the row the grid draws.
    if (!read)
        read = [](const rt::Value& s, const rt::Symbol& name) {
            return rt::send(s, dbf::msg::FIELDGET(), {rt::Value(name)});
        };
    // The reader is captured by value here and in the tests below, because the blocks made from
    // them are run when rows are drawn, after this call has returned.
    auto f = [read](const rt::Value& s, const rt::Symbol& name) { return read(s, name); };
    auto text = [f](const rt::Value& s, const rt::Symbol& name) { return rt::string_or_text(f(s, name)); };
    auto filled = [f](const rt::Value& s, const rt::Symbol& name) { return !f(s, name).is_empty(); };
    auto in = [](const std::string& letters, const std::string& v) {
        // The empty text is excluded because find would report it in every string. Case counts:
        // "m" is not in "MToN".
        return !v.empty() && letters.find(v) != std::string::npos;
    };
    // The package decides which series are listed: "o" is in both lists, "N" only in the first,
    // "t" only in the second.
    bool listed = in(qx ? "MToN" : "omt", series);
    // The tests capture n by value, which copies the whole field set, so they do not depend on the
    // caller's object.
    const NoteLineFields& n = qx ? second : first;
    Test c1, c2;
    if (qx) {
        // For a listed series c1 marks lines that carry an invoice reference and are of type M, or
        // of type M or T in the other package. For the remaining series it marks lines from a
        // different series that are not of those types.
        if (listed)
            c1 = [=](const rt::Value& s) {
                return text(s, n.type()) == "M" && filled(s, n.invoice_series()) && filled(s, n.invoice_number());
            };
        else
            c1 = [=](const rt::Value& s) { return !in("ti", text(s, n.series())) && text(s, n.type()) != "M"; };
    } else {
        if (listed)
            c1 = [=](const rt::Value& s) { return in("MT", text(s, n.type())) && filled(s, n.invoice_number()); };
        else
            c1 = [=](const rt::Value& s) { return text(s, n.series()) != series && !in("MT", text(s, n.type())); };
    }
    c2 = [=](const rt::Value& s) { return filled(s, n.invoice_series()) && filled(s, n.invoice_number()); };
    Test c3 = [=](const rt::Value& s) { return text(s, n.return_type()) == "M"; };
    auto condition = [&](Test t, int r, int g, int b) {
        // The grid evaluates the block with the server as first argument, and the test reads the
        // fields of the record that server stands on.
        rt::Value block(rt::make_block([t](rt::Args args) { return rt::Value(t(args[0])); }, {}, 1));
        rt::Value brush(rt::create(::names::ui_grid::cls::BBRUSH(), {gui::make_color(gui::rgb(r, g, b))}));
        return rt::Value(rt::create(::names::platform_gui::cls::BCOLORCONDITION(), {block, srv, rt::Value(), brush}));
    };
    // A row can meet c1 and c2 together, and under QX with a listed series each row meeting c1
    // does, so the order of these two entries should be kept.
    color_conditions->items.add(condition(c1, 255, 185, 170));
    color_conditions->items.add(condition(c2, 201, 220, 250));
    // The third colour belongs to a single column and is left out when a[1] names none.
    if (gui::BDATACOLUMN* col = as<gui::BDATACOLUMN>(GETCOLUMN({a[1]})))
        col->color_conditions->items.add(condition(c3, 215, 255, 174));
    changed(gui::kChangeLook);
    return rt::Value(true);
}

// ---- registration --------------------------------------------------------------------------

namespace {

// The grid library's brush for colour conditions.
class BBRUSH : public gui::BRUSH {
    // Adds nothing to BRUSH but a class name of its own.
    RT_CLASS(BBRUSH)
};

}  // namespace

const rt::Class& BBRUSH::static_class() {
    static const rt::Class& c = rt::ClassDef<BBRUSH>("BBRUSH", gui::BRUSH::static_class()).creatable().build();
    return c;
}

const rt::Class& TBDATACOLUMN::static_class() {
    using C = TBDATACOLUMN;
    // These accesses forward to the free functions above, which take the library's column type and
    // so also serve plain BDATACOLUMN objects in C++.
    static const rt::Class& c =
        rt::ClassDef<C>("TBDATACOLUMN", gui::BDATACOLUMN::static_class())
            .creatable()
            .declared()
            .access("CAPTIONASTEXT", Getter<C>([](C& c) { return rt::Value(CAPTIONASTEXT(c)); }))
            .access("FIELDSPECEXPLICIT", Getter<C>([](C& c) { return FIELDSPECEXPLICIT(c); }))
            .access("HYPERLABELFIELD", Getter<C>([](C& c) { return c.hyperlabel; }))
            .access("TBSYMFIELDMODE", Getter<C>([](C& c) { return rt::Value(TBSYMFIELDMODE(c)); }))
            .access("TBLENGTH", Getter<C>([](C& c) { return rt::Value(TBLENGTH(c)); }))
            .build();
    return c;
}

const rt::Class& TBCOLORCONDITION::static_class() {
    using C = TBCOLORCONDITION;
    static const rt::Class& c =
        rt::ClassDef<C>("TBCOLORCONDITION", gui::BCOLORCONDITION::static_class())
            .creatable()
            .declared()
            .access("SERVER", Getter<C>([](C& c) { return c.server; }))
            .assign("SERVER", Setter<C>([](C& c, const rt::Value& v) {
                        // Only the server changes: the flags read in INIT stay, so the new server
                        // must offer the same methods.
                        c.server = v;
                        return v;
                    }))
            .access("BACKGROUND", Getter<C>([](C& c) { return c.colour(c.SENDBG, "BackGround"); }))
            .access("FOREGROUND", Getter<C>([](C& c) { return c.colour(c.SENDFG, "ForeGround"); }))
            .access("SELECTEDBACKGROUND", Getter<C>([](C& c) { return c.colour(c.SENDSBG, "SelectedBackGround"); }))
            .access("SELECTEDFOREGROUND", Getter<C>([](C& c) { return c.colour(c.SENDSFG, "SelectedForeGround"); }))
            .access("INACTIVESELECTEDBACKGROUND",
                    Getter<C>([](C& c) { return c.colour(c.SENDISBG, "InactiveSelBackGround"); }))
            .access("INACTIVESELECTEDFOREGROUND",
                    Getter<C>([](C& c) { return c.colour(c.SENDISFG, "InactiveSelForeGround"); }))
            .build();
    return c;
}

const rt::Class& TBBROWSER::static_class() {
    using B = TBBROWSER;
    // The lambda runs once, on the first call. It exists because add_layout_members needs the
    // definition as a variable between creatable() and declared().
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<B> d("TBBROWSER", gui::BBROWSER::static_class());
        d.creatable();
        add_layout_members(d, false);
        d.declared()
            .method("COLUMNPOSWIDTHRESTORE", Method<B>([](B& b, rt::Args a) {
                        int frozen = 0;
                        bool ok = b.restore_layout(frozen);
                        b.NFCOLS = frozen;
                        // The frozen count goes back through the first argument as well as into
                        // NFCOLS; the answer itself says whether a layout was restored.
                        rt::store(a, 0, rt::Value(frozen));
                        return rt::Value(ok);
                    }))
            .method("TBBROWSERSETCOLUMNS", &B::COLUMNPOSWIDTHSELECT)
            .method("TBBROWSERSETCOLUMNSDEFAULT", Method<B>([](B& b, rt::Args) {
                        b.COLUMNPOSWIDTHSAVE({rt::Value(true), rt::Value(b.NFCOLS)});
                        return rt::Value(true);
                    }))
            .method("TOTALCOLUMNWIDTH", Method<B>([](B& b, rt::Args a) {
                        gui::BDATACOLUMN* widest = nullptr;
                        const int width = b.total_column_width(&widest);
                        // The widest column is handed back through the first argument, which is
                        // left untouched when there is none.
                        if (widest) rt::store(a, 0, rt::Value(static_cast<rt::Object*>(widest)));
                        return rt::Value(width);
                    }))
            .method("TBBROWSERSEARCH", Method<B>([](B& b, rt::Args) {
                        // An owner with its own TBSEARCH takes the request over; otherwise the
                        // browser searches itself. Ordering and filtering below follow the same
                        // rule, and all three answer true whatever happened.
                        if (has_method(b.owner(), names::ui::TBBROWSER::Msg::TBSEARCH()))
                            rt::send(b.owner(), names::ui::TBBROWSER::Msg::TBSEARCH());
                        else
                            b.TBSEARCH({});
                        return rt::Value(true);
                    }))
            .method("TBBROWSERORDER", Method<B>([](B& b, rt::Args) {
                        if (has_method(b.owner(), names::ui::TBBROWSER::Msg::TBORDER()))
                            rt::send(b.owner(), names::ui::TBBROWSER::Msg::TBORDER());
                        else
                            b.TBORDER({});
                        return rt::Value(true);
                    }))
            .method("TBBROWSERFILTER", Method<B>([](B& b, rt::Args) {
                        if (has_method(b.owner(), names::ui::TBBROWSER::Msg::TBFILTER()))
                            rt::send(b.owner(), names::ui::TBBROWSER::Msg::TBFILTER());
                        else
                            b.TBFILTER({});
                        return rt::Value(true);
                    }))
            .access("TBITOPRECNO", Getter<B>([](B& b) { return rt::Value(b.top_recno()); }))
            .access("TBIBOTTOMRECNO", Getter<B>([](B& b) { return rt::Value(b.bottom_recno()); }))
            .access("TBIEOFRECNO", Getter<B>([](B& b) { return rt::Value(b.eof_record()); }))
            .method("EDIT", Method<B>([](B& b, rt::Args) { return rt::Value(b.begin_edit(2)); }));
        return d.build();
    }();
    return c;
}

void register_grid_classes() {
    register_caption_menu();
    // Calling static_class for its effect registers the class, so that rt::create can find BBRUSH
    // by name.
    BBRUSH::static_class();
}

}  // namespace ui
