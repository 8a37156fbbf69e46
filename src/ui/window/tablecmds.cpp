// The browse list's commands: the entry form (add, modify, remove, view),
// F2 cell editing, print, order, search, the log, and the button switches.
#include <algorithm>

#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/serverhelp.h"
#include "core/ui.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.value.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/error.h"
#include "ui/classdef.h"
#include "ui/core/names.cls.h"
#include "ui/core/names.value.h"
#include "ui/dialogs/paramrow.names.h"
#include "ui/grid/arrays.names.h"
#include "ui/grid/browser.h"
#include "ui/grid/browser.names.h"
#include "ui/window/names.msg.h"
#include "ui/window/table.h"
#include "ui/window/table.names.h"
#include "util/context.h"

namespace ui {

namespace tablecmds {

// Runs the list's commands and hands control back and forth between the list and its entry form.
// Add, modify, remove and view go through TBWINDOWDISPLAY, which hides or disables the list, makes
// the form once, keeps it in TBWINDOW and sends it the record to show. TBDISPLAY is the way back:
// it shows the list again, refreshes the grid and restores the filter that TBADD put in PFILTER,
// so a path that opens no form must call it too. F2 editing is split between TBF2EDIT, which
// starts it, and CELLEDIT, which answers the grid's events. The reports-only setting is read again
// at each command.
bool list_reports_only() { return truthy(get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::REPORTSONLY())); }

// A column the user may edit in place with F2.
bool f2_column(gui::BDATACOLUMN* c) {
    // A null column, or one that is no TBDATACOLUMN, makes the cast null and the answer false.
    auto* t = dynamic_cast<TBDATACOLUMN*>(c);
    return t && t->EDITABLEBYF2 && t->editable;
}

}  // namespace tablecmds

using namespace tablecmds;

rt::Value TBTABLE::TBADD(rt::Args) {
    rt::Ref<TBTABLE> keep(this);
    // The new row must show whatever the filter says; the filter comes
    // back when the list takes control again (at once when there is no
    // form to open).
    rt::Value s = server();
    // Saved before it is cleared; the other way round there would be nothing left to restore.
    PFILTER = get_if(s, names::ui::MRWLBARRAYSERVER::Msg::FILTERUSUAL());
    if (!PFILTER.is_empty()) send_if(s, dbf::msg::CLEARFILTER());
    // With reports only there is no form to give control back, so TBDISPLAY is called here to
    // restore the filter just cleared.
    if (!list_reports_only())
        TBWINDOWDISPLAY({rt::Value(true), rt::Value(false)});
    else
        TBDISPLAY({});
    return rt::Value(true);
}

rt::Value TBTABLE::TBMODIFY(rt::Args) {
    if (!list_reports_only() && !ISEOF()) TBWINDOWDISPLAY({rt::Value(false), rt::Value(false)});
    return rt::Value(true);
}

rt::Value TBTABLE::TBREMOVE(rt::Args) {
    if (!list_reports_only() && !ISEOF()) TBWINDOWDISPLAY({rt::Value(false), rt::Value(true)});
    return rt::Value(true);
}

rt::Value TBTABLE::TBVIEW(rt::Args) {
    // The slots are append, remove, one that TBWINDOWDISPLAY does not read, and view.
    if (!list_reports_only() && !ISEOF())
        TBWINDOWDISPLAY({rt::Value(false), rt::Value(false), rt::Value(), rt::Value(true)});
    return rt::Value(true);
}

rt::Value TBTABLE::TBWINDOWDISPLAY(rt::Args a) {
    rt::Ref<TBTABLE> keep(this);
    bool append = truthy(a[0]), remove = truthy(a[1]), view = truthy(a[3]);
    TBBROWSER* g = grid();
    rt::Value s = server();
    // Puts the server back on the order the grid kept, then forgets it, so it is applied once and
    // ORDERKEYVAL stops turning keys into text.
    if (g && !g->TBORDERINDEXORDER.empty()) {
        rt::send(s, dbf::msg::SETORDER(), {rt::Value(g->TBORDERINDEXORDER)});
        g->TBORDERINDEXORDER.clear();
    }
    if (popup()) send_if(get_if(FOREIGNSLE, gui::msg::OWNER()), gui::msg::DISABLE());
    // From here the list is out of use, so each early return below first calls TBDISPLAY.
    if (DBLIBSTYLE)
        TBDATAWINDOW::DISABLE({});
    else
        HIDE({});
    bool fresh = false;
    // An existing form is reused. A symbol that names no class, such as NOSUCHFORM, leaves
    // TBWINDOW empty and the list comes straight back.
    if (!TBWINDOW.is_object() && TBWINDOWSYM.is_symbol() && rt::is_class(TBWINDOWSYM.symbol_value())) {
        try {
            TBWINDOW = rt::Value(
                rt::create(TBWINDOWSYM.symbol_value(), {owner(), rt::Value(), TBWINDOWSERVER({}), rt::Value(this)}));
        } catch (rt::Error& e) {
            // A form that could not be made (a table of it cannot be
            // opened): said so, and the list comes back as it was.
            TBWINDOW = rt::Value();
            // TBWINDOW is emptied first because TBDISPLAY asks it for its server in a popup list.
            TBDISPLAY({});
            core::ui().error_box(rt::Value(this), "The entry form could not be opened.\r\n" + e.text());
            return rt::Value();
        } catch (...) {
            TBWINDOW = rt::Value();
            TBDISPLAY({});
            throw;
        }
        gui::Element* f = as<gui::Element>(TBWINDOW);
        // The form may have closed itself while it was being made; a dead one is dropped so that
        // the next command makes another.
        if (!f || !f->alive()) {
            TBWINDOW = rt::Value();
        } else {
            fresh = truthy(get_if(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LSETRESOLUTION()));
        }
    }
    if (!TBWINDOW.is_object()) {
        TBDISPLAY({});
        return rt::Value();
    }
    // The record number tells the form which row the list stands on, as its server may be a
    // separate copy.
    rt::send(TBWINDOW, names::ui::TBTABLE::Msg::TBDISPLAY(),
             {rt::Value(append), rt::Value(remove), prop(s, dbf::msg::RECNO()), rt::Value(view)});
    // A form laid over the list's top is sized and placed on the list, not
    // scaled for the screen and centred.
    const bool on_list = DBLIBSTYLE && TBWINDOWATTOP();
    // TBWINDOW is tested again because the form's TBDISPLAY has run since and may have let it go.
    // A reused form keeps its size and place.
    if (fresh && LSETRESOLUTION && fits_resolution_ && TBWINDOW.is_object() && !on_list) {
        MYWINDOWSIZE(TBWINDOW);
        send_if(TBWINDOW, gui::msg::SHOWINCENTER());
    }
    return rt::Value();
}

rt::Value TBTABLE::TBWINDOWSERVER(rt::Args) {
    rt::Value s = server();
    // A list over a table opened read-only gives its form a writable copy.
    auto* d = dynamic_cast<DBSERVER*>(s.object_value());
    const bool readonly = (d && d->area() && d->area()->readonly()) || truthy(get_if(s, gui::msg::READONLY()));
    if (readonly) {
        OTBWINDOWSERVER = rt::send(s, names::DBFSERVER::Msg::OPENNEW(), {rt::Value(), rt::Value(), rt::Value(false)});
        return OTBWINDOWSERVER;
    }
    // Otherwise form and list share one server and so one current record.
    return s;
}

rt::Value TBTABLE::TBDISPLAY(rt::Args) {
    if (!alive()) return rt::Value();
    rt::Ref<TBTABLE> keep(this);
    TBBROWSER* g = grid();
    rt::Value s = server();
    // A read-only list's form works on its own copy, so the list is moved to the form's record
    // before the key is passed to FOREIGNSLE.
    if (popup() && TBWINDOW.is_object()) {
        rt::Value fs = get_if(TBWINDOW, gui::msg::SERVER());
        if (truthy(get_if(s, gui::msg::READONLY())) && fs.is_object() &&
            truthy(get_if(fs, dbf::msg::USED(), rt::Value(true))))
            rt::send(s, dbf::msg::GOTO(), {prop(fs, dbf::msg::RECNO())});
        rt::assign(FOREIGNSLE, gui::msg::VALUE(), ORDERKEYVAL());
    }
    if (g) g->REFRESH({rt::Value(names::ui_core::value::RETAINCURRENTROW())});
    if (DBLIBSTYLE)
        ENABLE({});
    else
        SHOW({rt::Value(0)});
    // The record number is read before SETFILTER and gone to afterwards, so the list stays on its
    // row. With amounts 10 to 50 and "AMT > 20" saved, a list on ABCDEF (30) is still there.
    if (!PFILTER.is_empty() && s.is_object()) {
        rt::Value n = prop(s, dbf::msg::RECNO());
        rt::send(s, dbf::msg::SETFILTER(), {PFILTER});
        // Emptied so that a later TBDISPLAY does not set an old filter again.
        PFILTER = rt::Value("");
        rt::send(s, dbf::msg::GOTO(), {n});
        if (g) g->REFRESH({});
    }
    if (g && g->alive()) rt::send(*g, gui::msg::SETFOCUS());
    return rt::Value();
}

rt::Value TBTABLE::TBF2EDIT(rt::Args) {
    TBBROWSER* g = grid();
    if (!LF2EDITALLOWED || list_reports_only() || !g) return rt::Value(true);
    gui::BDATACOLUMN* c = g->open_column(rt::Value(g->current_column()));
    if (f2_column(c)) {
        // Switched on for this one edit; CELLEDIT switches it off again in modes 3, 4 and 7.
        g->editable = true;
        rt::send(*g, names::ui::TBBROWSER::Msg::EDIT());
    } else {
        core::ui().info_box(owner(), "Information", "This Column is Not Editable");
    }
    return rt::Value(true);
}

rt::Value TBTABLE::CELLEDIT(rt::Args a) {
    TBBROWSER* g = grid();
    auto* ev = as<gui::CELLEDITEVENT>(a[0]);
    if (!g || !ev) return rt::Value();
    int mode = ev->EDITMODE;
    if (mode == 1 || mode == 2) {
        rt::Value col = get_if(ev->EDITCELL, names::gui::BCELL::Msg::COLUMN());
        if (f2_column(g->open_column(col)) && LF2EDITALLOWED) {
            g->current_mode = names::platform_gui::value::CELL();
            return rt::Value(true);
        }
        return rt::Value(false);
    }
    // Undoes the cell mode and the editable flag, going back to SYMBROWSERMODE, or to ROW when
    // that is no symbol.
    if (mode == 7 || mode == 3 || mode == 4) {
        g->current_mode =
            SYMBROWSERMODE.is_symbol() ? SYMBROWSERMODE.symbol_value() : names::ui::PARAMETERCONTROL::Msg::ROW();
        g->editable = false;
        return rt::Value(true);
    }
    return rt::Value();
}

rt::Value TBTABLE::TBPRINT(rt::Args) {
    TBBROWSER* g = grid();
    if (!g) return rt::Value();
    return g->TBBROWSERPRINT({owner(), rt::Value(caption())});
}

rt::Value TBTABLE::SETFOCUSTOPREVIEWWINDOW(rt::Args) {
    rt::Value report = OPRINTINGREPORT();
    rt::Value preview = get_if(report, names::ui_window::msg::OPREVIEWWINDOW());
    if (gui::Element* p = as<gui::Element>(preview); p && p->alive() && p->visible()) {
        rt::send(preview, names::gui::WINDOW::Msg::TOTOP());
        rt::send(preview, gui::msg::SETFOCUS());
    }
    return rt::Value(true);
}

rt::Value TBTABLE::TBORDER(rt::Args) {
    if (!popup())
        if (TBBROWSER* g = grid()) g->TBORDER({});
    return rt::Value(this);
}

rt::Value TBTABLE::TBSEARCH(rt::Args) {
    TBBROWSER* g = grid();
    return g ? g->TBSEARCH({}) : rt::Value();
}

rt::Value TBTABLE::TBVIEWLOG(rt::Args) {
    if (!LVIEWLOGALLOWED) return rt::Value(true);
    rt::Value d = VIEWLOGDESC();
    // The description needs at least five elements; a shorter one opens nothing.
    if (d.is_array() && d.array_value().size() > 4 && rt::is_class(names::ui_core::cls::TRNLOGBROWSER())) {
        rt::Value log(rt::create(names::ui_core::cls::TRNLOGBROWSER(), {GOMAINWINDOW, rt::Value(), rt::Value(), d}));
        rt::send(log, gui::msg::SHOW());
    }
    return rt::Value(true);
}

rt::Value TBTABLE::SEEK(rt::Args a) {
    TBDIRECTADDFLAG = false;
    return rt::send(server(), dbf::msg::SEEK(), {a[0]});
}

bool TBTABLE::ISEOF() {
    TBBROWSER* g = grid();
    if (!g) return true;
    // No rows show when the first and last shown records are both the end record: 6, 6 and 6 is
    // empty, while a single row 3, 3 with end 6 is not. Without a grid the answer is true, so
    // modify, remove and view do nothing.
    int top = g->top_recno(), bottom = g->bottom_recno(), end = g->eof_record();
    return top == bottom && bottom == end;
}

rt::Value TBTABLE::ORDERKEYVAL() {
    rt::Value v = popup() ? prop(FOREIGNSLE, dbf::msg::ORDERKEYVAL()) : prop(server(), dbf::msg::ORDERKEYVAL());
    TBBROWSER* g = grid();
    if (g && !g->TBORDERINDEXORDER.empty() && !v.is_string()) v = rt::Value(rt::string_or_text(v));
    return v;
}

void TBTABLE::switch_command(bool guard, rt::Symbol command, const char* menu_word, bool on) {
    // A command the list does not offer stays as it is, in toolbar and menu alike.
    if (!guard) return;
    if (on)
        TBTOOLBARENABLE({rt::Value(command)});
    else
        TBTOOLBARDISABLE({rt::Value(command)});
    // The menu's message is built from the word: "ADD" switched on gives ENABLEADDBUTTON, "F2EDIT"
    // switched off gives DISABLEF2EDITBUTTON.
    send_if(OTBENTRY, rt::Symbol(std::string(on ? "ENABLE" : "DISABLE") + menu_word + "BUTTON"));
}

namespace tablecmds {

// The switches of the list's commands, in the order of TBTABLE::Button:
// the word of their names, the command and the flag that allows it.
struct CommandSwitch {
    const char* word;
    rt::NameConstant command;
    // A pointer to member, so one constant table serves all lists; enable_button applies it to its
    // own list.
    bool TBTABLE::*guard;
};
// Indexed by Button without a range check, so a new button needs its row at the same position. A
// missing row would compile and leave null pointers.
const CommandSwitch kCommandSwitches[TBTABLE::kButtons] = {
    {"ADD", &names::ui::TBTABLE::Msg::TBADD, &TBTABLE::LADDALLOWED},
    {"MODIFY", &names::ui::TBTABLE::Msg::TBMODIFY, &TBTABLE::LMODIFYALLOWED},
    {"REMOVE", &names::ui::TBTABLE::Msg::TBREMOVE, &TBTABLE::LREMOVEALLOWED},
    {"PRINT", &names::ui::TBTABLE::Msg::TBPRINT, &TBTABLE::LPRINTALLOWED},
    {"F2EDIT", &names::ui::TBTABLE::Msg::TBF2EDIT, &TBTABLE::LF2EDITALLOWED},
    {"ORDER", &names::ui::TBTABLE::Msg::TBORDER, &TBTABLE::LADDALLOWED}};

}  // namespace tablecmds

const char* TBTABLE::button_word(Button b) { return kCommandSwitches[static_cast<int>(b)].word; }

void TBTABLE::enable_button(Button b, bool on) {
    const CommandSwitch& s = kCommandSwitches[static_cast<int>(b)];
    switch_command(this->*s.guard, s.command(), s.word, on);
}

}  // namespace ui
