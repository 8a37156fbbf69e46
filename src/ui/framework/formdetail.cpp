// The entry form's roles (list form, master form, detail form), the detail
// form of a master, the line count, and where a form is placed.
#include <algorithm>

#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/error.h"
#include "ui/classdef.h"
#include "ui/framework/form.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.msg.h"
#include "ui/grid/browser.h"
#include "ui/lookups/arraytable.names.h"
#include "ui/window/table.names.h"

namespace ui {

rt::Value TBFORM::UPDATEISMASTER(rt::Args a) {
    // Settles the role from a[0]: nil means a form on its own, a non-window owned by a DATAWINDOW
    // means a detail form of that window, and anything else is taken as the list. ISMASTER true
    // therefore says that this form has a master window, not that it is one.
    rt::Value from = a[0];
    rt::Value from_owner = get_if(from, gui::msg::OWNER());
    if (from.is_nil()) {
        FIRSTDATECONTROL({});  // a form may have none of its own
        ISMASTER = false;
        TBMASTERBROWSER = rt::Value();
    } else if (as<gui::DATAWINDOW>(from_owner) && !as<gui::DATAWINDOW>(from)) {
        ISMASTER = true;
        TBMASTERWINDOW = from_owner;
        // A detail form borrows its master's list, so list settings such as AUTOCLOSESERVER are
        // read from the same place in both.
        TBMASTERBROWSER = get_if(from_owner, names::ui::TBFORM::Msg::TBMASTERBROWSER());
        LLOCKOVERRIDE = true;
    } else {
        FIRSTDATECONTROL({});  // a form may have none of its own
        ISMASTER = false;
        TBMASTERBROWSER = from;
        if (get_if(from, names::ui::TBTABLE::Msg::FOREIGNSLE()).is_object()) CONTINUE = false;
    }
    // Must follow the branches above, because the test reads the ISMASTER, TBMASTERWINDOW and
    // TBMASTERBROWSER they have just set.
    if (CHANGETBHEIGHTTOZERO()) TBTBHEIGHT = 0;
    return rt::Value(true);
}

bool TBFORM::CHANGETBHEIGHTTOZERO() {
    if (ISMASTER) return truthy(get_if(TBMASTERWINDOW, names::ui::TBFORM::Msg::TBDETAILWINDOWATTOP()));
    if (truthy(get_if(TBMASTERBROWSER, names::ui::TBTABLE::Msg::DBLIBSTYLE())))
        return truthy(get_if(TBMASTERBROWSER, names::ui::TBTABLE::Msg::TBWINDOWATTOP()));
    return false;
}

// Creates the detail form on first use and keeps it for later calls. a[2] is not used: the record
// shown is the current RECNO of the detail browser's server.
rt::Value TBFORM::TBDETAILDISPLAY(rt::Args a) {
    rt::Ref<TBFORM> keep(this);
    if (!TBDETAILWINDOW.is_object() && TBDETAILWINDOWSYM.is_symbol() && rt::is_class(TBDETAILWINDOWSYM.symbol_value()))
        TBDETAILWINDOW =
            rt::Value(rt::create(TBDETAILWINDOWSYM.symbol_value(),
                                 {owner(), rt::Value(), get_if(TBDETAILBROWSER, gui::msg::SERVER()), TBDETAILBROWSER}));
    gui::Element* d = as<gui::Element>(TBDETAILWINDOW);
    if (!d || !d->alive()) return rt::Value();
    // Comes after the alive test, so a detail form that can't be shown doesn't leave this one
    // disabled.
    TBDATAWINDOW::DISABLE({});
    rt::send(TBDETAILWINDOW, names::ui::TBFORM::Msg::TBDISPLAY(),
             {rt::Value(truthy(a[0])), rt::Value(truthy(a[1])),
              prop(get_if(TBDETAILBROWSER, gui::msg::SERVER()), dbf::msg::RECNO()), rt::Value(truthy(a[3]))});
    return rt::Value();
}

bool TBFORM::TBDETAILVISIBLE() {
    gui::Element* d = as<gui::Element>(TBDETAILWINDOW);
    return d && d->alive() && truthy(rt::send(TBDETAILWINDOW, gui::msg::ISVISIBLE()));
}

// Works from the inside out: the detail's own detail goes first, then the server under it is
// closed if this form's list has AUTOCLOSESERVER, and the detail window goes last, since it is
// still asked for its browser until then.
rt::Value TBFORM::TBDETAILDESTROY(rt::Args) {
    gui::Element* d = as<gui::Element>(TBDETAILWINDOW);
    if (!d) return rt::Value();
    if (truthy(get_if(TBDETAILWINDOW, names::ui::TBFORM::Msg::ISDETAIL()))) {
        send_if(TBDETAILWINDOW, names::ui::TBFORM::Msg::TBDETAILDESTROY());
        rt::Value inner = get_if(get_if(TBDETAILWINDOW, names::ui::TBFORM::Msg::TBDETAILBROWSER()), gui::msg::SERVER());
        if (truthy(get_if(TBMASTERBROWSER, names::ui::TBTABLE::Msg::AUTOCLOSESERVER())) && inner.is_object() &&
            truthy(get_if(inner, dbf::msg::USED(), rt::Value(true))))
            rt::send(inner, dbf::msg::CLOSE());
    }
    return rt::send(TBDETAILWINDOW, gui::msg::DESTROY());
}

int32_t TBFORM::detail_count() { return NDETAILCOUNT; }

void TBFORM::set_detail_count(int32_t n) { NDETAILCOUNT = std::max(n, 0); }

rt::Value TBFORM::CELLSELECT(rt::Args a) {
    auto* e = as<gui::CONTROLEVENT>(a[0]);
    TBBROWSER* g = e ? as<TBBROWSER>(e->control) : nullptr;
    if (!g) throw rt::Error::arg("CELLSELECT", a, "the control of a cell event is not a TBBROWSER");
    int now = int_of(rt::access(rt::Value(g), names::gui::BBROWSER::Msg::CURRENTRECNO()));
    // Moving between cells of one record changes nothing, so the form is redrawn only when the
    // record number differs from the last one shown.
    if (now != g->PREVRECNO) {
        TBSHOW({});
        g->PREVRECNO = now;
    }
    return rt::Value(true);
}

namespace formdetail {

constexpr int kMargin = 5;

// Matches the widths of a form and the window it is placed on.
void match_widths(gui::Element& form, gui::Element& base) {
    // The narrower side gives way and heights stay. With a base of 800 and a form of 600, the form
    // grows to 790; with a form of 900, the base becomes 910.
    gui::Size f = form.size(), b = base.size();
    if (b.width - 2 * kMargin > f.width)
        rt::assign(rt::Value(&form), gui::msg::SIZE(), gui::make_dimension({b.width - 2 * kMargin, f.height}));
    else
        rt::assign(rt::Value(&base), gui::msg::SIZE(), gui::make_dimension({f.width + 2 * kMargin, b.height}));
}

// A row's pixel edges, counted from the grid's top-left corner.
struct RowEdges {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The current row, or the row a new line takes (after the last shown).
RowEdges row_rect(gui::BBROWSER& g, bool new_row) {
    std::vector<int> shown = g.shown_records();
    // current_row counts from 1, and 0 falls back to the first row. With a caption of 20 and rows
    // of 18, current row 2 gives top 38 and bottom 56; a new line after three shown rows gives top
    // 74 and bottom 92.
    int row = new_row ? static_cast<int>(shown.size()) : std::max(0, g.current_row() - 1);
    int h = g.row_height();
    int top = g.caption_height + row * h;
    return {0, top, g.size().width, top + h};
}

// The grid shows no record selector column.
constexpr int kSelectorWidth = 0;

}  // namespace formdetail

using namespace formdetail;

// Answers the form's origin, or nil when there is no window to place it by or the list isn't
// DBLIBSTYLE. Some paths also resize the form or its base through match_widths, so this is more
// than a query.
rt::Value TBFORM::TBWINDOWPOS(rt::Args) {
    if (ISMASTER) {
        gui::Element* m = as<gui::Element>(TBMASTERWINDOW);
        if (!m) return rt::Value();
        // A nonzero TBTBHEIGHT puts the form on the master's origin with both widths untouched.
        if (TBTBHEIGHT != 0) return gui::make_point(m->origin());
        auto* g = as<gui::BBROWSER>(OWNERBROWSER());
        match_widths(*this, *m);
        if (!g) return gui::make_point(m->origin());
        if (truthy(get_if(TBMASTERWINDOW, names::ui::TBFORM::Msg::TBDETAILWINDOWATTOPONGRID()))) {
            RowEdges r = row_rect(*g, LAPPENDMODE);
            // Origins are lower-left corners with y growing upwards, while row edges count down
            // from the grid's top, hence height minus bottom. With a master at y 100, a grid at 50
            // with height 300 and a row bottom of 56, y is 394, the row's lower edge.
            return gui::make_point(
                {m->origin().x + g->origin().x + r.left, m->origin().y + g->origin().y + g->size().height - r.bottom});
        }
        // Just above the grid: its top edge plus 2 pixels.
        return gui::make_point({m->origin().x + kMargin, m->origin().y + g->origin().y + g->size().height + 2});
    }
    rt::Value list = TBMASTERBROWSER;
    gui::Element* l = as<gui::Element>(list);
    if (!l || !truthy(get_if(list, names::ui::TBTABLE::Msg::DBLIBSTYLE()))) return rt::Value();
    if (!truthy(get_if(list, names::ui::TBTABLE::Msg::TBWINDOWATTOP()))) return gui::make_point(l->origin());
    auto* g = as<gui::BBROWSER>(get_if(list, names::ui::TBTABLEBARRAY::Ctl::ODCBROWSER()));
    match_widths(*this, *l);
    if (g && truthy(get_if(list, names::ui::TBTABLE::Msg::TBWINDOWATTOPONGRID()))) {
        RowEdges r = row_rect(*g, LAPPENDMODE);
        int left = r.left - kSelectorWidth;
        return gui::make_point(
            {l->origin().x + g->origin().x + left, l->origin().y + g->origin().y + g->size().height - r.bottom});
    }
    // The margin matches the one match_widths leaves, 5 pixels on each side.
    return gui::make_point({l->origin().x + kMargin, l->origin().y + kMargin});
}

rt::Value TBFORM::TABONDTLCANCEL(rt::Args) {
    gui::Element* g = as<gui::Element>(TBDETAILBROWSER);
    if (!g) return rt::Value(true);
    rt::Value next = send_if(TBDETAILBROWSER, names::ui_framework::msg::NEXTCONTROLINTABORDER());
    // The Tab key is posted, not sent, so it is handled after the current message. It is left out
    // when the next control is a button, and the answer is true either way.
    if (as<gui::CONTROL>(next) && !as<gui::BUTTON>(next)) g->post(gui::WM_KEYDOWN, gui::VK_TAB, 0);
    return rt::Value(true);
}

}  // namespace ui
