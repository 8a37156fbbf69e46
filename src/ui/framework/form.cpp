// The entry form: its members, creation, the opening in one of the four
// modes, showing and the read-only view.
#include "ui/framework/form.h"

#include <algorithm>

#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/maintlock.h"
#include "core/serverhelp.h"
#include "core/ui.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/backend.h"
#include "platform/gui/grid.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.names.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "ui/classdef.h"
#include "ui/framework/datawin.names.h"
#include "ui/framework/dialogwin.names.h"
#include "ui/framework/form.names.h"
#include "ui/framework/formcheck.h"
#include "ui/framework/names.cls.h"
#include "ui/framework/names.fn.h"
#include "ui/framework/names.msg.h"
#include "ui/grid/arrays.names.h"
#include "ui/grid/browser.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/window/table.names.h"
#include "util/context.h"

namespace ui {

namespace formbase {

// Reads one member of the global settings object by name. Callers still check the type of the
// answer, as with SCREENWIDTH below.
rt::Value global(rt::Symbol name) { return get_if(GOGLOBALCONST, name); }

// The cast drops the fraction before the 2 is taken off: 1920 pixels give 19.2, so n is 19 and the
// result 17.
int scaled_control_points(double screen_width) {
    const int n = static_cast<int>(8.0 * screen_width / 800.0);
    return n < 8 ? 8 : n - 2;
}

// SETCONTROLSIZE(window, [unused], [by screen]): with the screen-resolution
// setting on, the controls of the window's data and non-data lists take the
// program's face, 10 points (or, by screen, a size scaled to the screen's
// width), not bold, and the proportional owner alignment. TRUE.
rt::Value set_control_size(rt::Args a) {
    // With the setting off, or with something other than an object as the window, nothing is
    // touched and the answer is still TRUE, so a caller cannot tell from it whether fonts were
    // changed.
    rt::Value w = a[0];
    if (!truthy(global(names::GLOBALCONSTCLASS::Msg::LSETRESOLUTION())) || !w.is_object()) return rt::Value(true);
    gui::FontSpec f;
    f.face = "Microsoft Sans Serif";
    f.point_size = 10;
    if (truthy(a[2])) {
        // A screen width that is not a number counts as 800.
        double width = global(names::GLOBALCONSTCLASS::Msg::SCREENWIDTH()).is_number()
                           ? global(names::GLOBALCONSTCLASS::Msg::SCREENWIDTH()).number_value()
                           : 800;
        f.point_size = scaled_control_points(width);
    }
    rt::Value font = gui::make_font(f);
    for (rt::Symbol list :
         {names::ui::TBDATAWINDOW::Msg::ACONTROLSDATA(), names::ui::TBDATAWINDOW::Msg::ACONTROLSNONDATA()}) {
        rt::Value controls = get_if(w, list);
        if (!controls.is_array()) continue;
        for (const rt::Value& c : controls.array_value()) {
            gui::Element* e = as<gui::Element>(c);
            // A list may still name controls that are already destroyed, or values that are no
            // elements at all. Both are passed over.
            if (!e || !e->alive()) continue;
            // Proportional: the control keeps its place and size in
            // proportion to its window when the window is scaled.
            if (auto* ctl = dynamic_cast<gui::CONTROL*>(e)) {
                ctl->owner_alignment = rt::Value(gui::kOwnerAlignProportional);
                ctl->forget_aligned_place();
            }
            rt::assign(c, gui::msg::FONT(), font);
        }
    }
    return rt::Value(true);
}

}  // namespace formbase

using namespace formbase;

// Adds one line for each broken rule, so several faults can show at once. With append and view
// both set the sum is 2, and the line reads "more than one mode: append view".
std::string TBFORM::state_faults() const {
    std::string faults;
    if (int(LAPPENDMODE) + int(LDELETEMODE) + int(LVIEWMODE) > 1)
        faults += std::string("more than one mode:") + (LAPPENDMODE ? " append" : "") + (LDELETEMODE ? " delete" : "") +
                  (LVIEWMODE ? " view" : "") + "\n";
    if (CONTINUE && !LAPPENDMODE) faults += "going on to a next new record outside append mode\n";
    if (APPENDRECORD && !LAPPENDMODE) faults += "a record to append outside append mode\n";
    if (LVIEWMODE && LEDITABLE) faults += "a form for viewing is editable\n";
    if (NDETAILCOUNT < 0) faults += "detail count " + std::to_string(NDETAILCOUNT) + "\n";
    return faults;
}

rt::Value TBFORM::server_value() { return server; }

// Returns the earlier state so that pairs can nest: an inner stop gets TRUE back, and its restore
// then leaves the events off until the outer pair ends.
bool TBFORM::stop_edit_change() {
    bool was = LEDITCHANGEOFF;
    LEDITCHANGEOFF = true;
    return was;
}

void TBFORM::restore_edit_change(bool was_off) { LEDITCHANGEOFF = was_off; }

// A code made up of spaces counts as no code. A super user with a code such as "AB" is bound by
// the lock date like other users.
bool TBFORM::exempt() {
    return LSUPERUSER &&
           rt::string_or_empty(global(names::GLOBALCONSTCLASS::Msg::CUSERCODE())).find_first_not_of(' ') ==
               std::string::npos;
}

// ---- creation --------------------------------------------------------------------------

rt::Value TBFORM::PREINIT(rt::Args a) {
    // LSUPERUSER is read before LLOCKOVERRIDE, which needs both it and the ALLOWALL setting. The
    // lock date and the financial year are copied here, so a later change of the settings does not
    // reach a form already created.
    LEDITABLE = true;
    LSUPERUSER = truthy(prop(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SUPERUSER()));
    LLOCKOVERRIDE = truthy(global(names::GLOBALCONSTCLASS::Msg::ALLOWALL())) && LSUPERUSER;
    DLOCKDATE = global(names::GLOBALCONSTCLASS::Msg::LOCKDATE());
    DSTARTFY = global(names::GLOBALCONSTCLASS::Msg::STARTFY());
    DENDFY = global(names::GLOBALCONSTCLASS::Msg::ENDFY());
    CREATELOGENTRY = false;
    // The fourth argument is given to UPDATEISMASTER before the base's PREINIT, and again in
    // POSTINIT once the base has finished there.
    UPDATEISMASTER({a[3]});
    return TBDATAWINDOW::PREINIT(a);
}

// Adds one condition to document_key: the number table must be there and in use. POSTINIT takes an
// empty answer as the sign to use the general machine identity.
std::string TBFORM::window_key() {
    if (!GOGLOBALTABLE.is_object() || !truthy(get_if(GOGLOBALTABLE, dbf::msg::USED(), rt::Value(true)))) return {};
    return document_key();
}

// Joins the trimmed company prefix, the server's name up to its first dot and "-WINDOW", then pads
// the result to 40. Prefix "2" and name "cheque.dbf" give "2cheque-WINDOW"; prefix "1" is dropped
// and gives "cheque-WINDOW". A blank server name gives no key.
std::string TBFORM::document_key() {
    if (ISMASTER) return {};
    rt::Value s = server_value();
    if (!s.is_object()) return {};
    std::string file = rt::string_or_name(get_if(s, names::ui::MRWLBARRAYSERVER::Msg::CNAME()));
    if (file.find_first_not_of(' ') == std::string::npos) return {};
    std::string prefix = rt::string_or_empty(get_if(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP()));
    prefix = rt::alltrim(prefix);
    if (prefix == "1") prefix.clear();
    size_t dot = file.find('.');
    std::string key = prefix + (dot == std::string::npos ? file : file.substr(0, dot)) + "-WINDOW";
    return rt::padr(key, 40);
}

bool TBFORM::hold_documents() {
    // Whether the number table is open or not: a document window whose
    // table could not be opened beside a tool holding the company writes
    // all the same, and is kept out by the hold.
    if (LVIEWMODE || document_key().empty()) {
        // The form is reused between records, so a hold taken for an earlier entry is given up
        // when the next display is for viewing.
        if (document_hold) document_hold->release();
        return true;
    }
    // The hold object is made at the first need and kept for later displays. It is a member, so
    // the hold outlasts this call.
    if (!document_hold) document_hold = std::make_shared<core::DocumentHold>();
    if (document_hold->take()) return true;
    core::ui().warning_box(self(), "Warning", document_hold->refusal());
    return false;
}

rt::Value TBFORM::POSTINIT(rt::Args a) {
    TBDATAWINDOW::POSTINIT(a);
    arrow_navigation = false;
    OOKMENU = rt::Value(rt::create(names::ui_framework::cls::TBOK()));
    ODELMENU = rt::Value(rt::create(names::ui_framework::cls::TBDEL()));
    UPDATEISMASTER({a[3]});
    // The form drops out of the client list of the server it was given, so that server's
    // notifications no longer go to it as a client.
    if (a[2].is_object()) send_if(a[2], names::DATASERVER::Msg::UNREGISTERCLIENT(), {self(), rt::Value(false)});
    // A form without a toolbar height is stripped of its menu, border and boxes, then made shorter
    // by the caption height and 4 more. The maximum with 0 matters for very low forms: height 20
    // with a caption of 19 would give -3.
    if (CHANGETBHEIGHTTOZERO()) {
        ENABLESYSTEMMENU({rt::Value(false)});
        ENABLEBORDER({rt::Value(0)});
        ENABLEMINBOX({rt::Value(false)});
        ENABLEMAXBOX({rt::Value(false)});
        if (gui::Element* f = form_frame())
            for (uint32_t s : {0x200u, 0x1u, 0x20000u, 0x100u}) f->set_exstyle(s, false);
        TBTBHEIGHT = 0;
        gui::Size s = size();
        int caption_h = gui::model().backend().frame_metrics().caption;
        set_size({s.width, std::max(0, s.height - caption_h - 4)});
        rt::Value colour = global(names::GLOBALCONSTCLASS::Msg::DTLWINBKGND());
        if (colour.is_object()) set_background(rt::Value(rt::create(names::platform_gui::cls::BRUSH(), {colour})));
    } else {
        gui::Size s = size();
        set_size({s.width, s.height + 25});
    }
    // A document form gets an identity generated from its key in the number table. A form with an
    // empty key shares the identity from the global settings.
    std::string key = window_key();
    if (!key.empty())
        MACHINEID =
            rt::string_or_empty(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::GENMACHINEID(), {rt::Value(key)}));
    else
        MACHINEID = rt::string_or_empty(global(names::GLOBALCONSTCLASS::Msg::MACHINEID()));
    return rt::Value(true);
}

// ---- the opening ------------------------------------------------------------------------

rt::Value TBFORM::TBDISPLAY(rt::Args a) {
    // Hooks and message boxes run inside this call and may destroy the window. This reference
    // keeps the object itself valid, so the alive() checks below can still be made.
    rt::Ref<TBFORM> keep(this);
    VRQ_FORM_CHECK
    try {
        display(a);
    } catch (rt::Error& e) {
        // A hook failed while the record was being shown: said so, and the
        // form is left as Cancel leaves it (nothing was written).
        CHANGEPOINTER({rt::Value(false), owner()});
        // With the window gone there is nothing to cancel and no owner for a box, so the error
        // passes on to the caller.
        if (!alive()) throw;
        core::ui().error_box(self(), e.text());
        LEDITCHANGEOFF = true;
        // Asked a second time because the form can be destroyed while the error box is open.
        if (alive()) TBCANCEL({});
    }
    return rt::Value();
}

// Arguments: append, delete, record number, view; with none of the three modes set the record is
// opened for modifying. The order is fixed: set the modes, position the server, fill the controls
// through the hooks, take the hold and the claims, show, and last apply the lock date rules.
void TBFORM::display(rt::Args a) {
    rt::Value s = server_value();
    CHANGEPOINTER({rt::Value(true), owner()});
    LAPPENDMODE = truthy(a[0]);
    APPENDDETAIL = true;
    LDELETEMODE = truthy(a[1]);
    LVIEWMODE = truthy(a[3]);
    // Append goes on to further records on a master's detail form, or when the browse list holds
    // no FOREIGNSLE object. With such an object, one new record is entered.
    CONTINUE = LAPPENDMODE && (ISMASTER || !get_if(TBMASTERBROWSER, names::ui::TBTABLE::Msg::FOREIGNSLE()).is_object());
    NCURRENTREC = int_of(a[2]);
    LEDITABLE = !LDELETEMODE && !LVIEWMODE;
    set_last_control_ok(false);
    // Stays on while the hooks fill the controls, so that their own changes are not handled as the
    // user's edits.
    LEDITCHANGEOFF = true;
    if (LAPPENDMODE) {
        rt::Value grid = ISMASTER ? OWNERBROWSER() : rt::Value();
        send_if(grid, dbf::msg::SUSPENDNOTIFICATION());
        // One past the last record is the empty position: with 40 records the server goes to 41.
        // On a master's detail form the grid showing the same server is silenced meanwhile, so it
        // does not follow the move.
        rt::send(s, dbf::msg::GOTO(), {rt::Value(int_of(prop(s, dbf::msg::LASTREC())) + 1)});
        send_if(grid, dbf::msg::RESETNOTIFICATION());
        APPENDRECORD = true;
        TBINIT({});
    } else {
        rt::send(s, dbf::msg::GOTO(), {rt::Value(NCURRENTREC)});
        APPENDRECORD = false;
        TBREAD({});
    }
    if (ISDETAIL)
        send_if(TBDETAILBROWSER, names::gui::BBROWSER::Msg::SETINFO(),
                {rt::Value(3), rt::Value("No Detail. Click <Add> for New Entry")});
    ADDTOOLBAR({});
    SETSCOPE({rt::Value(true)});
    gui::BBROWSER* dgrid = as<gui::BBROWSER>(TBDETAILBROWSER);
    // The right-click menu follows the mode: the delete menu, none for viewing, or the OK menu.
    // The detail grid gets a menu of its own just when the form can be edited.
    if (LDELETEMODE) {
        set_context_menu(ODELMENU);
        if (ISDETAIL && dgrid) dgrid->context_menu = rt::Value();
    } else if (LVIEWMODE) {
        set_context_menu(rt::Value());
        if (ISDETAIL && dgrid) dgrid->context_menu = rt::Value();
    } else {
        set_context_menu(OOKMENU);
        if (ISDETAIL) {
            enable_button(Button::Cancel, true);
            if (dgrid) dgrid->context_menu = rt::Value(rt::create(names::ui_framework::cls::TBDETAIL()));
        }
    }
    if (ISDETAIL) {
        rt::Value ds = get_if(TBDETAILBROWSER, gui::msg::SERVER());
        // A new record starts with no detail lines whatever the detail server still holds.
        // Otherwise the count comes from that server.
        set_detail_count(LAPPENDMODE ? 0 : int_of(send_if(ds, names::ui::MRWLBARRAYSERVER::Msg::COUNT())));
        send_if(ds, dbf::msg::GOBOTTOM());
        send_if(TBDETAILBROWSER, gui::msg::REFRESH());
    }
    TBFORMAT({});
    FIRSTDATEINIT({});
    set_last_control_ok(true);
    // Editing events return here for append and modify. Delete and view keep them off for the
    // whole display.
    if (!LDELETEMODE && !LVIEWMODE) LEDITCHANGEOFF = false;
    MAKEREADONLY({rt::Value(true)});
    if (LSETRESOLUTION && rt::is_function(names::ui_framework::fn::SETCONTROLSIZE()))
        rt::call_function(names::ui_framework::fn::SETCONTROLSIZE(), {self()});
    // Must follow the font change, or a form's own face would be overwritten by it.
    controls_sized();
    // The hold is tried first; when it is refused TBFORMLOAD does not run, so no number is
    // claimed. Either refusal leaves through SHOW and TBCANCEL, the form's normal way out.
    if (!hold_documents() || !truthy(TBFORMLOAD({}))) {
        SHOW({});
        TBCANCEL({});
        return;
    }
    if (!LAPPENDMODE && !LDELETEMODE && !LVIEWMODE) UPDATELOG({rt::Value(std::string(10, ' '))});
    if (LAPPENDMODE) SETSCOPE({rt::Value(true)});
    TBSETFOCUS({});
    SHOW({});
    CHECKGLOBALNOCTRL({});
    rt::Value last = LASTFOCUS();
    if (is_a(last, names::ui_lookups::cls::TBTABLESLE()) || is_a(last, names::ui_lookups::cls::TBTABLEBARRAYSLE()))
        rt::assign(last, names::ui_framework::msg::PERFORMVALIDATION(), rt::Value(true));
    if (!LVIEWMODE) {
        // The lock date binds when one is set and the user is not exempt.
        bool bound = !exempt() && !DLOCKDATE.is_empty();
        auto refuse = [&](const char* text) {
            LEDITCHANGEOFF = true;
            core::ui().info_box(self(), box_caption(), text);
            TBCANCEL({});
        };
        if (LDELETEMODE && bound && !truthy(FIRSTDATEDELCHECK({}))) {
            refuse("Security Check Failed,Can't Delete");
            return;
        }
        // Without a first date control there is no date to compare with the lock date, so the form
        // may go on just when LLOCKOVERRIDE allows it.
        if (!OFIRSTDATECONTROL.is_object() && bound) {
            LEDITABLE = LLOCKOVERRIDE;
            if (!LEDITABLE) {
                refuse("Security Check Failed,Can't Edit");
                return;
            }
        }
    }
    if (LDELETEMODE)
        TBTOOLBARSETFOCUS({rt::Value(names::ui::TBFORM::Msg::TBDEL())});
    else if (LVIEWMODE)
        TBTOOLBARSETFOCUS({rt::Value(names::ui::TBFORM::Msg::TBCANCEL())});
    CHANGEPOINTER({rt::Value(false), owner()});
    rt::Value column = get_if(TBMASTERBROWSER, names::ui::TBTABLE::Msg::ODTLSEARCHCOLUMN());
    if (!ISMASTER && ISDETAIL && !LAPPENDMODE && column.is_object()) {
        // Seeking the column value moves through the detail grid and then gives it the focus.
        // Edit-change events are off for that and come back in the modify mode alone, since append
        // is excluded above.
        LEDITCHANGEOFF = true;
        rt::send(TBDETAILBROWSER, names::ui::TBBROWSER::Msg::SEEKCOLVALUE(), {column});
        rt::send(TBDETAILBROWSER, gui::msg::SETFOCUS());
        if (!LDELETEMODE && !LVIEWMODE) LEDITCHANGEOFF = false;
    }
    return;
}

// A form run as a dialog is placed before the base shows it; another form is shown first and then
// moved. Forms with a master, or from a list in DBLIBSTYLE, take their place from TBWINDOWPOS, and
// the rest are centred.
rt::Value TBFORM::SHOW(rt::Args a) {
    if (!alive()) return rt::Value(true);
    rt::Ref<TBFORM> keep(this);
    gui::DATAWINDOW::ENABLE({});
    if (!ASDIALOG) TBDATAWINDOW::SHOW(a);
    bool placed = ISMASTER || truthy(get_if(TBMASTERBROWSER, names::ui::TBTABLE::Msg::DBLIBSTYLE()));
    if (placed) {
        rt::Value p = TBWINDOWPOS({});
        if (p.is_object()) ORIGIN_set(p);
    } else {
        SHOWINCENTER({});
    }
    if (ASDIALOG) TBDATAWINDOW::SHOW(a);
    return rt::Value(true);
}

// While a visible detail window is open, activating the form brings that window to the top instead
// and the base's ACTIVATE is skipped.
rt::Value TBFORM::ACTIVATE(gui::EVENT* e) {
    gui::Element* d = as<gui::Element>(TBDETAILWINDOW);
    if (ISDETAIL && d && d->alive() && d->visible()) {
        rt::send(TBDETAILWINDOW, names::gui::WINDOW::Msg::TOTOP());
        return rt::Value();
    }
    if (ISMASTER) send_if(TBMASTERWINDOW, names::ui::TBDATADIALOG::Msg::SETTABORDERAFTER(), {self()});
    return TBDATAWINDOW::ACTIVATE(e);
}

rt::Value TBFORM::SETFOCUS(rt::Args a) {
    if (!alive()) return rt::Value();
    gui::Model& m = gui::model();
    m.activate(this);
    // Taken after activate, which may move the focus itself, and held by reference because the
    // focus change below can run handlers that destroy the control.
    rt::Ref<gui::Element> before(m.focus());
    if (m.focus() != this && enabled()) {
        m.set_focus(this);
        // Activated again, the window goes back to that control, not to
        // itself.
        bool inside = false;
        for (gui::Element* e = before.get(); e && !inside; e = e->parent()) inside = e == this;
        // Remembered just when the form still has the focus. If a refused control has taken it
        // back, there is nothing to correct.
        if (inside && before->alive() && m.focus() == this) set_last_focus(before.get());
    } else if (m.focus() != this) {
        TBDATAWINDOW::SETFOCUS(a);
    }
    return rt::Value();
}

void TBFORM::regain_focus() {
    if (!alive() || !shown() || gui::model().focus() != this) return;
    if (gui::FormSurface* s = surface()) rt::send(rt::Value(s), gui::msg::SETFOCUS());
}

// The argument is ignored: whatever menu is asked for, the form takes the main window's.
void TBFORM::set_menu(const rt::Value&) { TBDATAWINDOW::set_menu(get_if(GOMAINWINDOW, gui::msg::MENU())); }

// Has an effect in view mode alone. It lists the controls it disables, so that enabling later
// leaves alone those that were already disabled for another reason.
rt::Value TBFORM::MAKEREADONLY(rt::Args a) {
    if (!LVIEWMODE) return rt::Value(true);
    if (truthy(a[0]) && AVIEWLOCKCONTROLS.empty()) {
        for (const rt::Value& c : all_controls())
            if (gui::Element* e = as<gui::Element>(c); e && e->alive() && e->visible() && e->enabled()) {
                AVIEWLOCKCONTROLS.add(c);
                rt::send(c, gui::msg::DISABLE());
            }
    } else {
        for (const rt::Value& c : AVIEWLOCKCONTROLS)
            if (gui::Element* e = as<gui::Element>(c); e && e->alive()) rt::send(c, gui::msg::ENABLE());
        AVIEWLOCKCONTROLS = rt::Array();
    }
    return rt::Value(true);
}

// Looks through the windows of the same owner for another living one of this form's class. A form
// without an owner, or under a master, answers FALSE.
bool TBFORM::ISSECONDFORM() {
    gui::WINDOW* o = owner_window();
    if (!o || ISMASTER) return false;
    for (gui::WINDOW* w : o->owned_windows())
        if (w != this && w->alive() && rt::is_instance_of(*w, class_name())) return true;
    return false;
}

rt::Value TBFORM::OWNERBROWSER() {
    if (ISMASTER) return get_if(TBMASTERWINDOW, names::ui::TBFORM::Msg::TBDETAILBROWSER());
    return TBMASTERBROWSER;
}

rt::Value TBFORM::OWNERBROWSERREFRESH(rt::Args) {
    if (!ISMASTER) return rt::Value(true);
    rt::Value s = server_value();
    // The record number is read before the refreshes, which can move the server, and is gone back
    // to afterwards. In delete mode the server stays where the refresh left it.
    rt::Value n = prop(s, dbf::msg::RECNO());
    send_if(OWNERBROWSER(), gui::msg::REFRESH());
    send_if(s, gui::msg::REFRESH());
    if (!LDELETEMODE) rt::send(s, dbf::msg::GOTO(), {n});
    return rt::Value(true);
}

// ---- the base hooks ------------------------------------------------------------------------

rt::Value TBFORM::TBINIT(rt::Args) { return rt::Value(); }
rt::Value TBFORM::TBREAD(rt::Args) { return rt::Value(); }
rt::Value TBFORM::TBFORMAT(rt::Args) { return rt::Value(); }
rt::Value TBFORM::SETSCOPE(rt::Args) { return rt::Value(true); }
// The base answers TRUE because display cancels the form on a false answer; an override has to
// return a true value to let the form open.
rt::Value TBFORM::TBFORMLOAD(rt::Args) { return rt::Value(true); }
rt::Value TBFORM::TBSETFOCUS(rt::Args) {
    regain_focus();
    return rt::Value(true);
}
rt::Value TBFORM::TBVALIDATERECORD(rt::Args) { return rt::Value(""); }
rt::Value TBFORM::TBFORMUNLOAD(rt::Args) { return rt::Value(true); }
rt::Value TBFORM::TBSHOW(rt::Args) { return rt::Value(); }

rt::Value TBFORM::TBUPDATE(rt::Args a) {
    // No argument means commit. TBUPDATE(FALSE) skips the commit and the unlock, leaving both to
    // the caller.
    if (a[0].is_nil() || truthy(a[0])) send_if(server_value(), names::DBFSERVER::Msg::COMMITANDUNLOCK());
    return rt::Value();
}

rt::Value TBFORM::SERVERAPPEND(rt::Args) { return rt::send(server_value(), dbf::msg::APPEND()); }

rt::Value TBFORM::TBDELETE(rt::Args a) {
    rt::Value s = server_value();
    // Without the lock nothing is deleted. The NIL returned is the same as after a deletion, so
    // the result does not tell the two apart.
    if (!lock_record(true)) return rt::Value();
    rt::send(s, dbf::msg::DELETE());
    send_if(s, names::DBFSERVER::Msg::COMMITANDUNLOCK());
    // Moves off the deleted record, forward by one, or back by one when that runs past the end. A
    // caller that passes FALSE keeps the position.
    if (a[0].is_nil() || truthy(a[0])) {
        rt::send(s, dbf::msg::SKIP(), {rt::Value(1)});
        if (truthy(prop(s, dbf::msg::EOF_()))) rt::send(s, dbf::msg::SKIP(), {rt::Value(-1)});
    }
    return rt::Value();
}

}  // namespace ui
