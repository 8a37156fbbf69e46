// The browse list: creation, configuration, toolbar, showing, sizing and
// closing.
#include "ui/window/table.h"

#include <algorithm>

#include "core/globalconst.names.h"
#include "core/serverhelp.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/edit.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/names.value.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "ui/classdef.h"
#include "ui/controls/mixin.h"
#include "ui/controls/names.cls.h"
#include "ui/core/names.value.h"
#include "ui/dialogs/paramrow.names.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.cls.h"
#include "ui/framework/names.msg.h"
#include "ui/framework/pictures.h"
#include "ui/grid/browser.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/grid/names.value.h"
#include "ui/lookups/arraysle.names.h"
#include "ui/window/names.control.h"
#include "ui/window/names.msg.h"
#include "ui/window/table.names.h"
#include "util/context.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

namespace ui {

namespace TBTABLE_decl {
using gui::ControlKind;
constexpr ControlDecl kControls[] = {
    {100, "ODCBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {0, 11, 60, 21}, 0, "bBrowser"},
    {101, "ODCSELECTIONSLE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 60, 12}, 0, ""},
};
constexpr WindowDecl kWindow{"TBTable", {0, 0, 61, 32}, "Data List", {"MS Shell Dlg", 8}, kControls};
}  // namespace TBTABLE_decl

const WindowDecl& tbtable_window() { return TBTABLE_decl::kWindow; }

namespace tablewin {

rt::Value global(rt::Symbol name) { return get_if(GOGLOBALCONST, name); }

bool reports_only() { return truthy(global(names::GLOBALCONSTCLASS::Msg::REPORTSONLY())); }

// A flag argument: TRUE when nil.
bool allowed(const rt::Value& v) { return v.is_nil() || truthy(v); }

}  // namespace tablewin

using namespace tablewin;

TBBROWSER* TBTABLE::grid() { return as<TBBROWSER>(ui::control(*this, names::ui::TBTABLE::Ctl::ODCBROWSER())); }

gui::Element* TBTABLE::search_edit() {
    return as<gui::Element>(ui::control(*this, names::ui::TBTABLE::Ctl::ODCSELECTIONSLE()));
}

rt::Value TBTABLE::server() {
    TBBROWSER* g = grid();
    return g ? g->server_object() : rt::Value();
}

// ---- creation -------------------------------------------------------------------------------

rt::Value TBTABLE::INIT(rt::Args a) {
    build(a, TBTABLE_decl::kWindow, names::ui::TBTABLEBARRAYSLE::Msg::TBTABLE());
    return rt::Value();
}

// The order matters. PREINIT runs before the window exists, the controls must exist before the
// grid and edit are dressed, and a given server is bound before POSTINIT, which measures the open
// columns. Both PREINIT and POSTINIT are virtual, so a derived list's own versions run from here.
void TBTABLE::build(rt::Args a, const WindowDecl& w, rt::Symbol label) {
    PREINIT({a[0], a[1], a[2], a[3]});
    TBDATAWINDOW::INIT({a[0], rt::Value(w.layout), a[1]});
    create_controls(*this, w);
    if (TBBROWSER* g = grid()) {
        g->view_logic_as = names::ui::PARAMETERCONTROL::Msg::CHECKBOX();
        // Keeps a mode that was set earlier, for instance in a PREINIT. Otherwise the grid's own
        // mode is remembered, and POSTINIT falls back on it when no grid mode is passed.
        if (SYMBROWSERMODE.is_nil()) SYMBROWSERMODE = rt::Value(g->current_mode);
    }
    if (gui::Element* e = search_edit()) {
        rt::Value ev(e);
        rt::assign(ev, gui::msg::HYPERLABEL(), gui::make_hyperlabel(names::ui_window::control::SELECTIONSLE(), ""));
        rt::assign(
            ev, names::ui::TBCOLORCONDITION::Msg::BACKGROUND(),
            rt::Value(rt::create(names::platform_gui::cls::BRUSH(), {gui::make_color(gui::rgb(255, 255, 255))})));
        rt::assign(ev, gui::msg::TEXTCOLOR(), gui::make_color(gui::rgb(0, 0, 0)));
        // Starts hidden and disabled. POSTINIT makes it visible for a selectable list that is not
        // a pop-up, but does not enable it, so it displays the search text without taking focus.
        e->set_visible(false);
        e->set_enabled(false);
    }
    set_list_caption("Data List");
    set_hyperlabel(
        rt::Value(rt::create(names::platform_dbf::cls::HYPERLABEL(),
                             {rt::Value(label), rt::Value("Data List"), rt::Value(""), rt::Value("HelpContext")})));
    prevent_auto_layout = true;
    if (a[2].is_object()) USE({a[2]});
    POSTINIT({a[0], a[1], a[2], a[3]});
}

rt::Value TBTABLE::PREINIT(rt::Args a) {
    // This has to be known before build sets the caption, because selection_caption_ decides its
    // ending. FOREIGNSLE itself is filled only in POSTINIT, so popup() cannot be relied on yet.
    if (a[3].is_array() && is_a(a[3].array_value().get(3), names::ui_controls::cls::TBSINGLELINEEDIT()))
        READONLY = selection_caption_ = true;
    LEDITCHANGEOFF = true;
    return TBDATAWINDOW::PREINIT(a);
}

rt::Value TBTABLE::POSTINIT(rt::Args a) {
    rt::Value self(this);
    TBBROWSER* g = grid();
    rt::Value p5 = a[4], p6 = a[5], p7 = a[6], p8 = a[7], p9 = a[8];
    send_if(rt::Value(g), names::ui_window::msg::ENABLESELECTOR(), {rt::Value(true)});
    if (p8.is_nil()) p8 = SYMBROWSERMODE.is_nil() ? rt::Value(names::ui::PARAMETERCONTROL::Msg::ROW()) : SYMBROWSERMODE;
    bool reports = reports_only();
    // Each flag counts as granted when nil, then is withdrawn in a dialog. A reports-only program
    // also loses Add, Modify and Remove but keeps Print, so passing TRUE for Add there still gives
    // FALSE.
    LADDALLOWED = allowed(a[9]) && !reports && !ASDIALOG;
    LMODIFYALLOWED = allowed(a[10]) && !reports && !ASDIALOG;
    LREMOVEALLOWED = allowed(a[11]) && !reports && !ASDIALOG;
    LVIEWLOGALLOWED = keeps_log() && !ASDIALOG;
    LPRINTALLOWED = allowed(a[12]) && !ASDIALOG;
    LPRINTDEFAULTALLOWED = allowed(a[13]);
    arrow_navigation = false;

    // The options array.
    if (a[3].is_array()) {
        rt::Array o = a[3].array_value();
        if (o.get(1).is_logical()) SELECTABLE = o.get(1).logical_value();
        if (o.get(2).is_logical()) SELECTBYENTER = o.get(2).logical_value();
        // From the assignment of FOREIGNSLE on, popup() is true and the rest of this method takes
        // its pop-up branches. Selection and Enter are switched on even if the first two options
        // said FALSE, and an unset height becomes 200 instead of 450.
        if (is_a(o.get(3), names::ui_controls::cls::TBSINGLELINEEDIT())) {
            FOREIGNSLE = o.get(3);
            SELECTABLE = SELECTBYENTER = true;
            if (p6.is_nil()) p6 = rt::Value(200);
            // The caption says that the list picks a value.
            set_list_caption(caption());
        }
        rt::Value s = server();
        // A pop-up keeps the order its server already has. After a change of order the server goes
        // to the top, so the list opens on the first row of the new order.
        if (!o.get(4).is_nil() && !popup() && s.is_object()) {
            rt::send(s, dbf::msg::SETORDER(), {o.get(4)});
            rt::send(s, dbf::msg::GOTOP());
        }
    }
    if (p6.is_nil()) p6 = rt::Value(450);
    OTBENTRY = rt::Value(rt::create(names::ui_framework::cls::TBENTRY()));
    if (g) g->context_menu = OTBENTRY;

    gui::Element* edit = search_edit();
    if (SELECTABLE && g) {
        if (SELECTBYENTER && popup()) {
            ENABLESYSTEMMENU({rt::Value(false)});
            ENABLEBORDER({rt::Value(0)});
            ENABLEMINBOX({rt::Value(false)});
            ENABLEMAXBOX({rt::Value(false)});
        }
        // The search column defaults to the first, and the frozen columns default to the search
        // column. A caller that passes neither gets p9 = 1 and p7 = 1.
        if (p9.is_nil()) p9 = rt::Value(1);
        int col = int_of(p9, 1);
        gui::BDATACOLUMN* c = as<gui::BDATACOLUMN>(rt::send(*g, gui::msg::GETCOLUMN(), {p9}));
        if (edit && c) edit->set_size({c->width, edit->size().height});
        if (p7.is_nil()) p7 = p9;
        if (edit) {
            rt::Value ev(edit);
            // The edit's field spec limits the length of the search text, so it must match what is
            // searched. A visible edit takes the spec of the search column, while a pop-up takes
            // that of the lookup edit that opened it.
            if (!popup()) {
                edit->set_visible(true);
                rt::assign(ev, dbf::msg::FIELDSPEC(),
                           rt::send(*g, names::ui::TBBROWSER::Msg::FIELDSPECOFTHECOLUMN(), {p9}));
            } else {
                rt::assign(ev, dbf::msg::FIELDSPEC(), get_if(FOREIGNSLE, dbf::msg::FIELDSPEC()));
            }
        }
        // Selectable lists work by cell, whatever mode the caller passed or SYMBROWSERMODE held.
        p8 = rt::Value(names::platform_gui::value::CELL());
        if (!popup()) {
            // Freezes at least up to the search column, so that scrolling sideways does not move
            // it from under the edit. With search column 3 and one frozen column asked for, three
            // are frozen.
            p7 = rt::Value(std::max(int_of(p7), col));
            int x = edit ? edit->origin().x : 0;
            // Adds up the columns to the left, one pixel apart, to place the edit over the search
            // column. If the edit starts at 0 and columns 1 and 2 are 80 and 50 wide, x is 81 + 51
            // = 132 for column 3, and the edit goes to 148.
            for (int i = 1; i < col; ++i)
                if (auto* ci = as<gui::BDATACOLUMN>(rt::send(*g, gui::msg::GETCOLUMN(), {rt::Value(i)})))
                    x += ci->width + 1;
            if (col > 1) rt::send(*g, gui::msg::SETCURRENTCOLUMN(), {p9});
            if (edit) edit->set_origin({x + 16, edit->origin().y - 2});
        }
    }

    // The window's width and the last column's share of it.
    int open = g ? static_cast<int>(g->open_columns().size()) : 0;
    // The floor for any width chosen below, derived from the toolbar button width so that the
    // button row has room. It also overrides a smaller width passed by the caller.
    int least = 9 * TBTBWIDTH + 60;
    int width;
    if (p5.is_nil()) {
        // Without a given width the window follows its columns, up to 700. Columns totalling 400
        // give 435, and columns totalling 800 give 700, unless the toolbar floor is larger. A
        // pop-up starts from 400 instead, and a list with no open columns takes 700.
        if (open > 0 && !popup())
            width = std::max(std::min(700, g->total_column_width() + 35), least);
        else if (open > 0)
            width = std::max(400, least);
        else
            width = 700;
    } else {
        width = std::max(int_of(p5), least);
    }
    if (open > 0) {
        int total = g->total_column_width();
        if (total < width - 35) g->open_columns().back()->width += width - total - 35 - 12 - 15;
    }

    // Measures the grid as laid out, before the window gets its final size. That grid size becomes
    // the minimum, and the differences from the client area become margins RESIZEBROWSER keeps. A
    // client width of 500 around a grid of 480 gives a margin of 20, so a client width of 700
    // later gives a grid of 680.
    if (LRESIZEBROWSER && g) {
        gui::Size c = client_size(), gs = g->size();
        NMINBROWSERWIDTH = gs.width;
        NMINBROWSERHEIGHT = gs.height + TBTBHEIGHT + 5;
        NMARGINWIDTH = c.width - gs.width;
        NMARGINHEIGHT = c.height - NMINBROWSERHEIGHT + 5 + 2;
        // A larger margin means a shorter grid. An edit 20 high takes 24 from the grid to leave
        // room above it, while a pop-up, which shows no edit, gains 20.
        if (SELECTABLE) NMARGINHEIGHT += popup() ? -20 : (edit ? edit->size().height : 0) + 4;
        RESIZEBROWSER({});
    }
    int height = int_of(p6, 450);
    // Clamps to the screen last, so even the toolbar floor gives way. On 800 by 600, which is also
    // the fallback when the globals give no number, the list is at most 792 by 504.
    width = std::min(width, int_of(global(names::GLOBALCONSTCLASS::Msg::SCREENWIDTH()), 800) - 8);
    height = std::min(height, int_of(global(names::GLOBALCONSTCLASS::Msg::SCREENHEIGHT()), 600) - 96);
    // Must be set before SIZE_set, since RESIZE leaves the grid alone until this is an object.
    ODEFAULTSIZE = gui::make_dimension({width, height});
    SIZE_set(ODEFAULTSIZE);
    if (g) {
        if (!p7.is_nil()) rt::assign(rt::Value(g), ::names::gui::BBROWSER::Msg::FREEZE(), rt::Value(int_of(p7)));
        rt::Value gv(g);
        rt::Value caption_font(rt::create(names::platform_gui::cls::FONT(),
                                          {rt::Value(), rt::Value(8), rt::Value("Microsoft Sans Sarif")}));
        rt::Value data_font(rt::create(names::platform_gui::cls::FONT(),
                                       {rt::Value(), rt::Value(9), rt::Value("Microsoft Sans Sarif")}));
        rt::send(gv, names::ui::TBBROWSER::Msg::FORMATVIEW(),
                 {rt::Value(1), rt::Value(), rt::Value(), rt::Value(), rt::Value(), caption_font});
        rt::send(gv, names::ui::TBBROWSER::Msg::FORMATVIEW(),
                 {rt::Value(2), rt::Value(), rt::Value(), rt::Value(), rt::Value(), data_font});
        for (int part : {8, 1, 2, 4})
            send_if(gv, ::names::gui::BBROWSER::Msg::ENABLETHEMEPART(), {rt::Value(part), rt::Value(false)});
        // Stores the mode finally chosen, so later readers see the same one as the grid. A value
        // that is not a symbol gives the grid ROW.
        SYMBROWSERMODE = p8;
        g->current_mode = p8.is_symbol() ? p8.symbol_value() : names::ui::PARAMETERCONTROL::Msg::ROW();
        g->vertical_scrollbar_mode = rt::Value(names::ui_grid::value::ALWAYS());
        g->SETINFO({rt::Value(3), rt::Value(LADDALLOWED ? "No Records! Click <Add> for New Record" : "No Records!")});
    }
    if (LSETRESOLUTION && fits_resolution_) MYWINDOWSIZE(self);
    return TBDATAWINDOW::POSTINIT({a[0], a[1], a[2], a[3]});
}

// ---- layout ------------------------------------------------------------------------------

rt::Value TBTABLE::RESIZE(gui::EVENT* e) {
    rt::Value r = TBDATAWINDOW::RESIZE(e);
    // ODEFAULTSIZE doubles as the sign that POSTINIT has measured the margins. Sizing the grid
    // earlier would work with margins and minimums of zero.
    if (grid() && LRESIZEBROWSER && ODEFAULTSIZE.is_object()) RESIZEBROWSER({});
    return r;
}

rt::Value TBTABLE::RESIZEBROWSER(rt::Args) {
    TBBROWSER* g = grid();
    if (!g) return rt::Value(true);
    // Sizes count the window's client area, so the grid fills it from the
    // left edge to the right and from over the toolbar row to the top
    // (less the search edit's room).
    gui::Size c = client_size();
    g->set_origin({1, TBTBHEIGHT + 5 + 2 + BROWSERPOS});
    int w = std::max(NMINBROWSERWIDTH, c.width - NMARGINWIDTH);
    // NMINBROWSERHEIGHT includes the toolbar row and its gap of 5, so the larger value is picked
    // first and the row subtracted afterwards. At the minimum this gives back the grid height
    // measured in POSTINIT, less BROWSERPOS.
    int h = std::max(NMINBROWSERHEIGHT, c.height - NMARGINHEIGHT) - (TBTBHEIGHT + 5) - BROWSERPOS;
    gui::Size now = g->size();
    // Stops when nothing changed, which saves laying out the toolbar and repainting on every
    // resize event. The origin is already corrected by then.
    if (now.width == w && now.height == h) return rt::Value(true);
    g->set_size({w, h});
    g->set_origin({1, TBTBHEIGHT + 5 + 2 + BROWSERPOS});
    TBTOOLBARSHOW({});
    changed(gui::kChangeLook);
    return rt::Value(true);
}

rt::Value TBTABLE::ADDTOOLBAR(rt::Args) {
    // SHOW and SHOWOO both call this on each showing, and the button count makes the later calls
    // do nothing. The permission flags must therefore be final before the first show.
    if (NTBBUTTONS > 0) return rt::Value(true);
    rt::Value tab_stop(!popup());
    rt::Value s = server();
    // A server with a top or bottom scope on its order shows only part of the table, so the Index
    // button is left out for it. The member is looked for first, because not every server has
    // scopes.
    auto scope_set = [&](rt::Symbol m) { return has_access(s, m) && !rt::access(s, m).is_empty(); };
    bool scoped = scope_set(dbf::msg::ORDERTOPSCOPE()) || scope_set(dbf::msg::ORDERBOTTOMSCOPE());
    auto add = [&](const char* caption, rt::Symbol cmd, const char* tip, rt::Symbol picture) {
        TBTOOLBARADD(
            {rt::Value(caption), rt::Value(cmd), rt::Value(tip), make_picture(picture), tab_stop, rt::Value(false)});
    };
    // Keeps the right-click menu in step with the toolbar: a command that gets no button here is
    // also disabled in OTBENTRY, which POSTINIT created.
    auto menu = [&](const rt::Symbol& word) { send_if(OTBENTRY, word); };
    if (LADDALLOWED)
        add("&Add", names::ui::TBTABLE::Msg::TBADD(), "Alt+A => Add New Record", names::ui_framework::cls::BMPTBADD());
    else
        menu(names::ui_framework::msg::DISABLEADDBUTTON());
    if (LMODIFYALLOWED)
        add("&Modify", names::ui::TBTABLE::Msg::TBMODIFY(), "Alt+M => Edit This Record",
            names::ui_framework::cls::BMPTBMODIFY());
    else
        menu(names::ui_framework::msg::DISABLEMODIFYBUTTON());
    if (LREMOVEALLOWED)
        add("&Remove", names::ui::TBTABLE::Msg::TBREMOVE(), "Alt+R => Delete This Record",
            names::ui_framework::cls::BMPTBREMOVE());
    else
        menu(names::ui_framework::msg::DISABLEREMOVEBUTTON());
    // View has no flag of its own and appears when at least one of the three editing commands is
    // allowed. A reports-only list or a dialog therefore has no View button.
    if (LADDALLOWED || LMODIFYALLOWED || LREMOVEALLOWED)
        add("&View", names::ui::TBTABLE::Msg::TBVIEW(), "Alt+V => View this Record",
            names::ui_framework::cls::BMPTBVIEW());
    if (LPRINTALLOWED)
        add("&Print", names::ui::TBTABLE::Msg::TBPRINT(), "Alt+P => Print", names::ui_framework::cls::BMPTBPRINT());
    else
        menu(names::ui_framework::msg::DISABLEPRINTBUTTON());
    add("E&xit", names::ui::TBTABLE::Msg::TBEXIT(), "Alt+X => Exit from this Window",
        names::ui_framework::cls::BMPTBEXIT());
    TBTOOLBARADDGAP({});
    if (!popup() && !scoped)
        add("&Index", names::ui::TBTABLE::Msg::TBORDER(), "Alt+I => Change Index Order",
            names::ui_framework::cls::BMPTBORDER());
    if (!ASDIALOG)
        add("&Find", names::ui::TBTABLE::Msg::TBSEARCH(), "Alt+F => Find Particular Record",
            names::ui_framework::cls::BMPTBSEARCH());
    if (popup() || SELECTBYENTER)
        add("&Select", names::ui::TBTABLE::Msg::TBSELECT(), "Alt+S => Select This Record",
            names::ui_framework::cls::BMPTBSELECT());
    if (LF2EDITALLOWED)
        add("F2", names::ui::TBTABLE::Msg::TBF2EDIT(), "F2 => Edit Current Cell", names::ui_framework::cls::NF2());
    else
        menu(names::ui_framework::msg::DISABLEF2EDITBUTTON());
    menu(LPRINTDEFAULTALLOWED ? names::ui_framework::msg::ENABLEPRINTDEFAULTBUTTON()
                              : names::ui_framework::msg::DISABLEPRINTDEFAULTBUTTON());
    TBTOOLBARSHOW({});
    return rt::Value(true);
}

// ---- showing and closing ---------------------------------------------------------------------

rt::Value TBTABLE::SHOW(rt::Args a) {
    if (!alive()) return rt::Value();
    // Holds the list alive through the calls below, since adding or viewing may end up closing it
    // while this method is still running.
    rt::Ref<TBTABLE> keep(this);
    if (popup()) return show_popup(true);
    ADDTOOLBAR({});
    if (!TBWINDOW.is_object()) SHOWINCENTER({});
    // The flag is cleared before TBADD, so the direct add happens once even if TBADD leads back
    // here. If it opened a form, the list itself stays unshown.
    if (TBDIRECTADDFLAG && command_active(names::ui::TBTABLE::Msg::TBADD()) && !TBWINDOW.is_object()) {
        TBDIRECTADDFLAG = false;
        TBADD({});
        if (TBWINDOW.is_object()) return rt::Value(true);
    }
    // A list opened to look for one row goes straight to viewing it. Only if that leaves no form
    // does the list appear.
    if (ODTLSEARCHCOLUMN.is_object() && command_active(names::ui::TBTABLE::Msg::TBVIEW()) && !TBWINDOW.is_object()) {
        TBVIEW({});
        if (TBWINDOW.is_object()) return rt::Value(true);
    }
    if (SELECTABLE) set_search_value(search_value());
    (void)a;
    TBDATAWINDOW::SHOW({rt::Value(0)});
    return rt::Value(true);
}

rt::Value TBTABLE::SHOWOO(rt::Args a) {
    if (popup()) return show_popup(false);
    // An ordinary list is shown first and then centred and given its toolbar. A dialog has both
    // done beforehand and is shown afterwards.
    if (!ASDIALOG) TBDATAWINDOW::SHOW(a);
    if (!TBWINDOW.is_object()) SHOWINCENTER({});
    ADDTOOLBAR({});
    if (ASDIALOG) TBDATAWINDOW::SHOW({});
    if (TBDIRECTADDFLAG && command_active(names::ui::TBTABLE::Msg::TBADD()) && !TBWINDOW.is_object()) {
        TBDIRECTADDFLAG = false;
        rt::Ref<TBTABLE> keep(this);
        TBADD({});
    }
    return rt::Value(true);
}

void TBTABLE::set_menu(const rt::Value&) {
    // A list shows the main window's current menu, whatever it is given.
    TBDATAWINDOW::set_menu(get_if(GOMAINWINDOW, gui::msg::MENU()));
}

rt::Value TBTABLE::ACTIVATE(gui::EVENT* e) {
    gui::Element* form = as<gui::Element>(TBWINDOW);
    // In this style a visible entry form keeps the front: it is raised instead, and neither the
    // grid refresh nor the base handler runs.
    if (DBLIBSTYLE && form && form->alive() && form->visible()) {
        rt::send(TBWINDOW, ::names::gui::WINDOW::Msg::TOTOP());
        return rt::Value();
    }
    if (TBBROWSER* g = grid()) g->REFRESH({});
    return TBDATAWINDOW::ACTIVATE(e);
}

rt::Value TBTABLE::DEACTIVATE(gui::EVENT* e) {
    // A pop-up goes away when it loses activation. DESTROY only hides it, so it remains alive, and
    // the visibility test keeps a later deactivation from hiding it again.
    if (popup() && alive() && visible()) DESTROY({});
    return TBDATAWINDOW::DEACTIVATE(e);
}

rt::Value TBTABLE::EDITFOCUSCHANGE(gui::EVENT* e) {
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    // Only a loss of focus is of interest. A gain, or an event of another type, ends here, while a
    // null event passes as a loss and is validated with a nil control.
    if (e && (!f || f->gotfocus)) return rt::Value();
    TBDATAWINDOW::EDITFOCUSCHANGE(e);
    rt::Value ctl = f ? f->control : rt::Value();
    LASTCONTROLVALIDATION({ctl, rt::Value(false), rt::Value(this)});
    return rt::Value();
}

rt::Value TBTABLE::CELLSELECT(rt::Args) {
    TBBROWSER* g = grid();
    if (!g) return rt::Value(true);
    int now = int_of(rt::access(rt::Value(g), ::names::gui::BBROWSER::Msg::CURRENTRECNO()));
    // Moving between cells of one row changes nothing, so TBSHOW runs only when the record number
    // differs from the one last seen.
    if (now != g->PREVRECNO) {
        TBSHOW({});
        g->PREVRECNO = now;
    }
    return rt::Value(true);
}

rt::Value TBTABLE::QUERYCLOSE(gui::EVENT* e) {
    TBDATAWINDOW::QUERYCLOSE(e);
    rt::Ref<TBTABLE> keep(this);
    // The answer to the close request is TBEXIT's, not the base class's: FALSE while a form is
    // still visible. The reference above is needed because TBEXIT may destroy the list.
    return TBEXIT({});
}

rt::Value TBTABLE::TBEXIT(rt::Args) {
    rt::Ref<TBTABLE> keep(this);
    // A visible form, or a visible detail window of a hidden one, refuses the exit with FALSE. A
    // form that is merely kept hidden between uses is taken down together with the list.
    if (gui::Element* form = as<gui::Element>(TBWINDOW); form && form->alive()) {
        if (truthy(rt::send(TBWINDOW, gui::msg::ISVISIBLE()))) return rt::Value(false);
        if (truthy(get_if(TBWINDOW, names::ui::TBFORM::Msg::ISDETAIL()))) {
            rt::Value detail = get_if(TBWINDOW, names::ui::TBFORM::Msg::TBDETAILWINDOW());
            if (detail.is_object() && truthy(get_if(TBWINDOW, names::ui::TBFORM::Msg::TBDETAILVISIBLE())))
                return rt::Value(false);
            send_if(TBWINDOW, names::ui::TBFORM::Msg::TBDETAILDESTROY());
            rt::Value dgrid = get_if(TBWINDOW, names::ui::TBFORM::Msg::TBDETAILBROWSER());
            rt::Value dserver = get_if(dgrid, gui::msg::SERVER());
            // The detail rows' server follows the list's own ownership rule: with AUTOCLOSESERVER
            // off it stays open. One that reports itself as no longer in use is not closed twice.
            if (AUTOCLOSESERVER && dserver.is_object() && truthy(get_if(dserver, dbf::msg::USED(), rt::Value(true))))
                rt::send(dserver, dbf::msg::CLOSE());
        }
        if (truthy(get_if(server(), gui::msg::READONLY())) && OTBWINDOWSERVER.is_object()) {
            rt::send(OTBWINDOWSERVER, dbf::msg::CLOSE());
            OTBWINDOWSERVER = rt::Value();
        }
        rt::send(TBWINDOW, gui::msg::DESTROY());
        TBWINDOW = rt::Value();
    } else {
        TBWINDOW = rt::Value();
    }
    // For a pop-up this only hides the list, yet the answer is still TRUE.
    DESTROY({});
    return rt::Value(true);
}

rt::Value TBTABLE::DESTROY(rt::Args a) {
    if (!alive()) return rt::Value();
    // A pop-up is reused by its lookup edit, so destroying it means hiding it. Its server stays
    // open and the base DESTROY is not reached.
    if (popup()) {
        hide_popup();
        return rt::Value();
    }
    rt::Ref<TBTABLE> keep(this);
    // The server is fetched and closed while the grid still exists, because server() reads it from
    // the grid. Lists over borrowed rows turn AUTOCLOSESERVER off to keep it open.
    rt::Value s = server();
    if (AUTOCLOSESERVER && s.is_object() && truthy(get_if(s, dbf::msg::USED(), rt::Value(true))))
        rt::send(s, dbf::msg::CLOSE());
    return TBDATAWINDOW::DESTROY(a);
}

// ---- SEARCHCOLUMN -----------------------------------------------------------------------

rt::Value SEARCHCOLUMN::INIT(rt::Args a) {
    SYMCOLUMN = a[0];
    UVALUE = a[1];
    // An omitted third argument means an exact match. The second column and value fall back on the
    // first pair, so a search by one column has both pairs filled alike.
    LEXACT = a[2].is_nil() ? rt::Value(true) : a[2];
    OPTSYMCOLUMN = a[3].is_nil() ? SYMCOLUMN : a[3];
    OPTUVALUE = a[4].is_nil() ? UVALUE : a[4];
    return rt::Value();
}

// ---- FILTERARRAYBROWSER ------------------------------------------------------------------

rt::Value FILTERARRAYBROWSER::POSTINIT(rt::Args a) {
    rt::Value width = a[4].is_nil() ? rt::Value(385) : a[4];
    TBWINDOWSYM = rt::Value(names::ui_core::value::USELESS());
    // A server set by a subclass before this call is kept; otherwise one is made from ODBFSERVER,
    // which must be set by then.
    if (!OARRAYSERVER.is_object())
        OARRAYSERVER = rt::Value(rt::create(names::ui_grid::cls::FILTERARRAYSERVER(), {ODBFSERVER}));
    // Binds the columns before TBTABLE::POSTINIT, which works out the window width from them.
    if (TBBROWSER* g = grid()) g->USEWITHFS({OARRAYSERVER, rt::Value(), rt::Value(), rt::Value(), ABROWSERCOL});
    // Of the caller's configuration only the width is passed on. Add, Modify and Remove are
    // refused, which removes the View button too, and Print is allowed.
    return TBTABLE::POSTINIT({a[0], a[1], a[2], a[3], width, rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                              rt::Value(false), rt::Value(false), rt::Value(false), rt::Value(true)});
}

// ---- registration ---------------------------------------------------------------------------

const rt::Class& SEARCHCOLUMN::static_class() {
    using S = SEARCHCOLUMN;
    static const rt::Class& c = rt::ClassDef<S>("SEARCHCOLUMN")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& FILTERARRAYBROWSER::static_class() {
    using F = FILTERARRAYBROWSER;
    // Asking for the parent's class here registers TBTABLE first. The static reference makes the
    // registration happen once, on the first call.
    static const rt::Class& c = rt::ClassDef<F>("FILTERARRAYBROWSER", TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui
