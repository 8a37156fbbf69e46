// The entry form's commands: OK with continuous append, the master's
// append, Cancel, Close, Esc and the close box, the end of the window,
// deletion, and the detail-line commands of a master form; the log.
#include <algorithm>

#include "core/clerkwrite.h"
#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/globaltable.names.h"
#include "core/maintlock.h"
#include "core/names.cls.h"
#include "core/ui.h"
#include "core/undolog.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/control.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/error.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "ui/classdef.h"
#include "ui/framework/datawin.names.h"
#include "ui/framework/form.h"
#include "ui/framework/form.names.h"
#include "ui/framework/formcheck.h"
#include "ui/framework/names.msg.h"
#include "ui/window/table.names.h"
#include "util/context.h"

namespace ui {

namespace formsave {

// UPDATELOG returns before it logs when the series is all blanks, so a call that passes this
// constant writes no log row.
const std::string kBlankSeries(10, ' ');

}  // namespace formsave

using namespace formsave;

// Answers whether the record may be written now. An array server, or a server without a RECLOCK
// method, has nothing to lock and counts as locked. The deleting flag changes just the wording of
// the refusal.
bool TBFORM::lock_record(bool deleting) {
    rt::Value s = server_value();
    if (as<gui::BARRAYSERVER>(s)) return true;
    if (!has_method(s, names::DBFSERVER::Msg::RECLOCK())) return true;
    // The undo log's kept changes have to be given back before the lock is asked for. When that is
    // refused, the user is told here and no lock is tried, so callers need no message of their own
    // for this case.
    if (!core::UndoLog::give_back_kept()) {
        core::ui().error_box(rt::Value(this), core::UndoLog::own_kept_refusal(document_words() +
                                                                          (deleting ? " was not deleted" : " was not saved")));
        return false;
    }
    return truthy(rt::send(s, names::DBFSERVER::Msg::RECLOCK()));
}

// True means the deletion must be refused. FIRSTDATEDELCHECK also sets LEDITABLE, and because of
// the short circuit it runs only for a form that is not exempt and has a lock date; otherwise
// LEDITABLE keeps its value.
bool TBFORM::delete_guard() { return !exempt() && !DLOCKDATE.is_empty() && !truthy(FIRSTDATEDELCHECK({})); }

// ---- OK ---------------------------------------------------------------------------------

bool TBFORM::values_fit() {
    // Measures each named control against the field of the same name before anything is written. A
    // server that is missing, closed, an array or without FIELDPOS has no widths to compare, so
    // the values pass.
    rt::Value s = server_value();
    if (!s.is_object() || as<gui::BARRAYSERVER>(s) || !truthy(get_if(s, dbf::msg::USED(), rt::Value(true))) ||
        !has_method(s, dbf::msg::FIELDPOS()))
        return true;
    for (const rt::Value& cv : ACONTROLSDATA) {
        gui::CONTROL* c = as<gui::CONTROL>(cv);
        if (!c || !c->alive() || c->name_symbol().is_null()) continue;
        int pos = int_of(rt::send(s, dbf::msg::FIELDPOS(), {rt::Value(c->name_symbol().name())}));
        // A control whose name is no field of the server gets no position here and has no width to
        // exceed.
        if (pos <= 0) continue;
        rt::Value spec = rt::send(s, dbf::msg::FIELDSPEC(), {rt::Value(pos)});
        if (!spec.is_object()) continue;
        std::string type = rt::string_or_empty(get_if(spec, names::FIELDSPEC::Msg::VALTYPE()));
        int len = int_of(get_if(spec, dbf::msg::LENGTH())), dec = int_of(get_if(spec, dbf::msg::DECIMALS()));
        rt::Value v = c->value();
        bool fits = true;
        // Trailing blanks do not count for text: "AB" followed by three blanks fits a width of 2.
        // A number is formatted to the field's length and decimals, and an asterisk in the result
        // is taken as overflow, as for 12345 in 4 places. Other types pass unmeasured.
        if (type == "C" && v.is_string() && len > 0)
            fits = rt::rtrim(v.string_value()).size() <= static_cast<size_t>(len);
        else if ((type == "N" || type == "F") && v.is_number() && len > 0)
            fits = rt::format_number(v.number_value(), len, dec).find('*') == std::string::npos;
        if (fits) continue;
        gui::LabelParts h = gui::label_parts(c->hyperlabel());
        std::string name = h.ok && !h.caption.empty() ? h.caption : c->name_symbol().name();
        core::ui().error_box(self(), "Invalid Value in " + rt::alltrim(name) + " Field\r\nThe value does not fit in " +
                                         std::to_string(len) + " places.");
        // The first value that does not fit ends the check, with the focus on its control so the
        // user can correct it at once.
        rt::send(cv, gui::msg::SETFOCUS());
        return false;
    }
    return true;
}

// Writes the form to the server as one step: append or go to the record, lock it, remember its
// fields, run TBUPDATE, and put the fields back if that fails. TBOK calls it with server
// notifications and edit-change handling stopped, because it moves the server.
bool TBFORM::save_record(bool appending) {
    VRQ_FORM_CHECK
    rt::Value s = server_value();
    bool table = !as<gui::BARRAYSERVER>(s);
    // Whether the form's append made a row of the server: a form that
    // writes its record through other handles appends none, and the row
    // its server stands on then belongs to another document.
    bool appended = false;
    if (appending) {
        // The row count before and after tells whether the append made a row here. From 40 to 41
        // sets appended; 40 and still 40 leaves it false, even though SERVERAPPEND returned true.
        const int rows = int_of(prop(s, dbf::msg::LASTREC()));
        if (!truthy(SERVERAPPEND({}))) return false;
        appended = int_of(prop(s, dbf::msg::LASTREC())) > rows;
    } else {
        // The server may have been moved since the form was loaded, so an edit first returns to
        // the form's own record.
        rt::send(s, dbf::msg::GOTO(), {rt::Value(NCURRENTREC)});
    }
    if (!lock_record()) return false;
    // The record as it was, to put back when writing it fails half-way.
    rt::Array before;
    // An array server gives a count of 0, so neither the copying loop nor the put-back loop below
    // touches it.
    int fields = table ? int_of(prop(s, dbf::msg::FCOUNT())) : 0;
    // Fields are numbered from 1, and the put-back reads the array with the same number, so the
    // values have to be added in field order without gaps.
    for (int i = 1; i <= fields; ++i) before.add(rt::send(s, dbf::msg::FIELDGET(), {rt::Value(i)}));
    // The lambda can only return true, so a false result means that TBUPDATE did not run to its
    // end.
    bool written = guarded_check(*this, [&] {
        TBUPDATE({rt::Value(true)});
        return true;
    });
    if (!written) {
        // The refusal has been told, in one box: the put-back below, which
        // a full disk refuses too (a writer's log over this handle gave
        // back its change on disk, and the row's buffer left unwritten is
        // written again), adds none of the engine's words to it.
        core::ClerkWrite told("the record", "put back", false);
        // What the failed write changed is put back, and a row appended for
        // it goes. Only there: a form whose update writes through other
        // handles (and lets go of this record's lock for them) changed
        // nothing here, and without a row of its own the record it stands
        // on is another document's.
        if (!appending || appended) {
            for (int i = 1; i <= fields; ++i) {
                const rt::Value was = before.get(static_cast<size_t>(i));
                // Fields that still hold their old value are not written again; just the ones the
                // failed update changed are.
                if (!rt::exact_equal(rt::send(s, dbf::msg::FIELDGET(), {rt::Value(i)}), was))
                    rt::send(s, dbf::msg::FIELDPUT(), {rt::Value(i), was});
            }
            if (appended) rt::send(s, dbf::msg::DELETE());
        }
        // The lock taken above has to be let go on this path too, or the record would stay locked
        // while the form remains open.
        send_if(s, names::DBFSERVER::Msg::COMMITANDUNLOCK());
        told.end(false, nullptr);
        return false;
    }
    UPDATELOG({rt::Value(kBlankSeries)});
    // Cleared only after the write has succeeded. After a failed append the flag is still set, so
    // the next OK appends again instead of editing NCURRENTREC.
    if (appending) APPENDRECORD = false;
    return true;
}

// Runs the OK command in a fixed order: settle the focused control, check the record, check the
// widths, append a pending master, save, then either load a blank record for the next entry or
// close through TBCANCEL.
rt::Value TBFORM::TBOK(rt::Args) {
    // Handlers called below can destroy the form. This reference keeps the object in memory so
    // that alive() can still be asked afterwards.
    rt::Ref<TBFORM> keep(this);
    VRQ_FORM_CHECK
    rt::Value s = server_value();
    // Cancel is switched back on at the end only if it was active at the start. OK is disabled as
    // well, so a second click cannot start another save while this one runs.
    bool cancel_active = toolbar_active(names::ui::TBFORM::Msg::TBCANCEL());
    if (cancel_active) enable_button(Button::Cancel, false);
    enable_button(Button::Ok, false);
    rt::Value result(true);
    // The common way out once the buttons are disabled. It leaves a destroyed form alone and
    // returns whatever result holds at that moment, so result must be set before it is called.
    auto finish = [&] {
        if (alive()) {
            enable_button(Button::Ok, true);
            if (cancel_active) enable_button(Button::Cancel, true);
            regain_focus();
        }
        return result;
    };
    // Takes the focus from the edit being typed in. Its loss of focus runs LASTCONTROLVALIDATION
    // through EDITFOCUSCHANGE, so the last entry is checked before the whole record is.
    SETFOCUS({});
    if (!alive()) return result;
    // The order counts. A form that is not editable skips TBVALID and its messages, and
    // LLASTCONTROLOK is read last, after the checks have run.
    bool valid =
        LEDITABLE &&
        truthy(TBVALID({rt::Value(true),
                        rt::Value(CDEFMSGSTRING())})) &&
        LLASTCONTROLOK;
    // An entry that fails the checks may be one whose detail lines are all gone. TBDELONOK then
    // offers to delete it, and its answer becomes the result.
    if (!valid) {
        result = TBDELONOK({});
        return finish();
    }
    // Done before the master's append, so a value that is too long does not leave a master row
    // behind for a line that was not saved.
    if (!values_fit()) {
        result = rt::Value(false);
        return finish();
    }
    // A detail line needs its master's row first. The master's TBAPPEND clears its APPENDRECORD
    // once the row exists, so the next line does not append the master a second time.
    if (ISMASTER && truthy(get_if(TBMASTERWINDOW, names::ui::TBFORM::Msg::APPENDRECORD())) &&
        !truthy(rt::send(TBMASTERWINDOW, names::ui::TBFORM::Msg::TBAPPEND()))) {
        result = rt::Value(false);
        return finish();
    }
    send_if(s, dbf::msg::SUSPENDNOTIFICATION());
    bool was_off = stop_edit_change();
    // Copied first, because save_record clears APPENDRECORD on success.
    bool appending = APPENDRECORD;
    bool saved = save_record(appending);
    if (!saved) {
        // Nothing was written (the record could not be locked or appended,
        // or writing it failed): the form stays open with what the user
        // typed, on the record it showed.
        send_if(s, dbf::msg::RESETNOTIFICATION());
        restore_edit_change(was_off);
        // One past the last row is the blank record on which an append is shown: with 40 rows the
        // server goes to 41.
        if (appending)
            rt::send(s, dbf::msg::GOTO(), {rt::Value(int_of(prop(s, dbf::msg::LASTREC())) + 1)});
        else
            rt::send(s, dbf::msg::GOTO(), {rt::Value(NCURRENTREC)});
        TBSETFOCUS({});
        result = rt::Value(false);
        return finish();
    }
    F2EDIT({rt::Value(false)});
    TBFORMUNLOAD({rt::Value(true)});
    send_if(s, dbf::msg::RESETNOTIFICATION());
    restore_edit_change(was_off);
    // After an append this is the new row's number. The refreshes below can move the server, and
    // the GOTO after them relies on this value.
    NCURRENTREC = int_of(prop(s, dbf::msg::RECNO()));
    if (ISMASTER) {
        // SKIP by 0 keeps the master's and the grid's servers on their rows while letting them
        // take up the saved line.
        send_if(get_if(TBMASTERWINDOW, gui::msg::SERVER()), dbf::msg::SKIP(), {rt::Value(0)});
        send_if(get_if(get_if(TBMASTERWINDOW, names::ui::TBFORM::Msg::TBDETAILBROWSER()), gui::msg::SERVER()),
                dbf::msg::SKIP(), {rt::Value(0)});
        send_if(TBMASTERWINDOW, names::ui::TBFORM::Msg::TBSHOW());
        // An edited line leaves the number of lines as it was; an appended one raises it, for
        // example from 3 to 4.
        if (LAPPENDMODE) {
            rt::Value n = get_if(TBMASTERWINDOW, names::ui::TBFORM::Msg::DETAILCOUNT());
            rt::assign(TBMASTERWINDOW, names::ui::TBFORM::Msg::DETAILCOUNT(), rt::Value(int_of(n) + 1));
        }
    }
    rt::send(s, dbf::msg::GOTO(), {rt::Value(NCURRENTREC)});
    if (ISMASTER) send_if(TBMASTERWINDOW, names::ui_framework::msg::DISABLECANCELBUTTON());
    // Continuous append: the saved form is not closed but set up again for the next entry.
    // TBCANCEL clears CONTINUE, which ends the series.
    if (LAPPENDMODE && CONTINUE) {
        // The next document starts without lines, so the count kept for the saved one is reset.
        if (ISDETAIL) {
            enable_button(Button::Cancel, true);
            set_detail_count(0);
        }
        // Both flags start over with the new entry: the next OK appends a row, and
        // CONTROLFOCUSCHANGE may again open the add form when the focus reaches the empty grid.
        APPENDRECORD = true;
        APPENDDETAIL = true;
        // The grid is silenced just for the move to the blank record, so that it does not follow
        // the form there.
        rt::Value grid = ISMASTER ? OWNERBROWSER() : rt::Value();
        send_if(grid, dbf::msg::SUSPENDNOTIFICATION());
        rt::send(s, dbf::msg::GOTO(), {rt::Value(int_of(prop(s, dbf::msg::LASTREC())) + 1)});
        send_if(grid, dbf::msg::RESETNOTIFICATION());
        // While the blank record is filled, the last control counts as not accepted and edit
        // changes are ignored. Both are turned back before TBFORMLOAD, which ends the preparation.
        set_last_control_ok(false);
        LEDITCHANGEOFF = true;
        if (ISMASTER || truthy(get_if(TBMASTERBROWSER, names::ui::TBTABLE::Msg::DBLIBSTYLE()))) {
            rt::Value p = TBWINDOWPOS({});
            if (p.is_object()) ORIGIN_set(p);
        }
        TBINIT({});
        SETSCOPE({rt::Value(true)});
        TBFORMAT({});
        // Comes after TBINIT and TBFORMAT, so the lock-date minimum is applied to the date those
        // two have left in the control.
        FIRSTDATEINIT({});
        LEDITCHANGEOFF = false;
        set_last_control_ok(true);
        // When the form cannot be loaded for another entry, the series ends as if Cancel had been
        // chosen; the entry just saved stays saved.
        if (truthy(TBFORMLOAD({}))) {
            SETSCOPE({rt::Value(true)});
            TBSETFOCUS({});
            CHECKGLOBALNOCTRL({});
            if (!ISMASTER) send_if(TBMASTERBROWSER, names::ui::TBTABLE::Msg::SETFOCUSTOPREVIEWWINDOW());
        } else {
            TBCANCEL({});
        }
    } else {
        TBCANCEL({});
        if (!ISMASTER) send_if(TBMASTERBROWSER, names::ui::TBTABLE::Msg::SETFOCUSTOPREVIEWWINDOW());
    }
    result = rt::Value(true);
    return finish();
}

// Writes the record early, before the user presses OK on this form, so that a first detail line
// has a row to belong to. TBVALID gets false because lines cannot be demanded yet.
rt::Value TBFORM::TBAPPEND(rt::Args) {
    rt::Ref<TBFORM> keep(this);
    VRQ_FORM_CHECK
    if (!truthy(TBVALID({rt::Value(false), rt::Value("")}))) return rt::Value(false);
    // A form that itself has a master passes the request up first, so rows are made from the
    // outermost form inwards.
    if (ISMASTER && truthy(get_if(TBMASTERWINDOW, names::ui::TBFORM::Msg::APPENDRECORD())) &&
        !truthy(rt::send(TBMASTERWINDOW, names::ui::TBFORM::Msg::TBAPPEND())))
        return rt::Value(false);
    rt::Value s = server_value();
    send_if(s, dbf::msg::SUSPENDNOTIFICATION());
    // With APPENDRECORD cleared, a later OK takes the edit path in save_record and rewrites this
    // row instead of adding a second one.
    if (truthy(SERVERAPPEND({}))) {
        TBUPDATE({rt::Value(false)});
        APPENDRECORD = false;
    }
    SETSCOPE({rt::Value(true)});
    send_if(s, dbf::msg::RESETNOTIFICATION());
    // save_record goes to this number when OK is pressed later.
    NCURRENTREC = int_of(prop(s, dbf::msg::RECNO()));
    if (ISMASTER) send_if(get_if(TBMASTERWINDOW, gui::msg::SERVER()), dbf::msg::SKIP(), {rt::Value(0)});
    rt::send(s, dbf::msg::GOTO(), {rt::Value(NCURRENTREC)});
    // The append was asked for from the line's window, so the focus goes back there.
    if (ISDETAIL && as<gui::Element>(TBDETAILWINDOW)) rt::send(TBDETAILWINDOW, gui::msg::SETFOCUS());
    return rt::Value(true);
}

// ---- Cancel, Close, Esc --------------------------------------------------------------------

rt::Value TBFORM::TBCANCEL(rt::Args) {
    // Closes the entry for Cancel and also at the end of a successful OK or deletion. The window
    // is hidden, not destroyed. While the detail window is visible the call is refused before
    // anything has changed.
    rt::Ref<TBFORM> keep(this);
    VRQ_FORM_CHECK
    if (ISDETAIL && TBDETAILVISIBLE()) return rt::Value(false);
    // Must precede the return of the focus to the grid. With the flag still set and no lines, the
    // master's CONTROLFOCUSCHANGE would open the add form again at once.
    if (ISMASTER) rt::assign(TBMASTERWINDOW, names::ui::TBFORM::Msg::APPENDDETAIL(), rt::Value(false));
    HIDE({});
    if (document_hold) document_hold->release();
    CONTINUE = false;
    rt::Value s = server_value();
    if (ISMASTER) {
        rt::Value grid = OWNERBROWSER();
        rt::Value master = TBMASTERWINDOW;
        send_if(grid, gui::msg::REFRESH());
        rt::Value gs = get_if(grid, gui::msg::SERVER());
        // After an edit or append the grid returns to the form's record. In delete mode that
        // record may be gone, so the master's server is refreshed instead, and only if the grid
        // stands on a deleted row.
        if (!LDELETEMODE)
            send_if(gs, dbf::msg::GOTO(), {rt::Value(NCURRENTREC)});
        else if (truthy(prop(gs, names::DBSERVER::Msg::DELETED())))
            send_if(get_if(master, gui::msg::SERVER()), dbf::msg::SKIP(), {rt::Value(0)});
        rt::send(master, gui::msg::SHOW());
        // With lines left, the focus goes to the grid. Without lines it goes to the master after a
        // deletion; otherwise the master is treated as if Esc had been pressed, so giving up the
        // first line of an empty document leads on to leaving the document.
        if (int_of(get_if(master, names::ui::TBFORM::Msg::DETAILCOUNT())) != 0) {
            rt::assign(master, names::ui::TBDATAWINDOW::Msg::NEXTCONTROL(), grid);
            send_if(grid, gui::msg::SETFOCUS());
            send_if(master, names::ui::TBFORM::Msg::TBSHOW());
            if (LAPPENDMODE) send_if(master, names::ui::TBFORM::Msg::TABONDTLCANCEL());
        } else if (LDELETEMODE) {
            rt::send(master, gui::msg::SETFOCUS());
        } else {
            rt::send(master, names::ui::TBFORM::Msg::KEYESCPRESSED());
        }
    } else {
        // An abandoned append leaves the server on the blank record past the end; the list needs a
        // real row to show.
        if (truthy(prop(s, dbf::msg::EOF_()))) rt::send(s, dbf::msg::GOTO(), {rt::Value(NCURRENTREC)});
        send_if(TBMASTERBROWSER, names::ui::TBFORM::Msg::TBDISPLAY());
    }
    // Lets go of whatever lock the entry still holds. A closed server or an array has none.
    if (s.is_object() && truthy(get_if(s, dbf::msg::USED(), rt::Value(true))) && !as<gui::BARRAYSERVER>(s))
        send_if(s, names::DBFSERVER::Msg::COMMITANDUNLOCK());
    MAKEREADONLY({rt::Value(false)});
    F2EDIT({rt::Value(false)});
    TBFORMUNLOAD({rt::Value(false)});
    // A second form takes its list away with it. Exempt are a line form, which returns to its
    // master, and a detail form outside append mode.
    if (!ISMASTER && !(ISDETAIL && !LAPPENDMODE) && ISSECONDFORM())
        send_if(TBMASTERBROWSER, names::ui::TBTABLE::Msg::TBEXIT());
    return rt::Value(true);
}

rt::Value TBFORM::TBCLOSE(rt::Args) {
    // A line form returns to its master, so closing it is the same as cancelling it. Another form
    // closes its list as well.
    if (ISMASTER) {
        TBCANCEL({});
        return rt::Value(true);
    }
    if (ISDETAIL && TBDETAILVISIBLE()) return rt::Value(true);
    rt::Ref<TBFORM> keep(this);
    // Read before TBCANCEL, which can end the form. If the form is gone afterwards, the list is
    // not told to exit a second time.
    rt::Value list = TBMASTERBROWSER;
    TBCANCEL({});
    if (alive()) send_if(list, names::ui::TBTABLE::Msg::TBEXIT());
    return rt::Value(true);
}

// Decides what leaving means and returns whether it acted. View mode cancels; a complete document
// with details offers to save; otherwise an active Cancel quits, and failing that an active OK
// saves.
rt::Value TBFORM::KEYESCPRESSED(rt::Args) {
    rt::Ref<TBFORM> keep(this);
    bool was_off = stop_edit_change();
    // A control in error must not hold the user in the form, and LESCPRESSED keeps
    // FIRSTDATEVALIDATION from showing its message. Edit changes are stopped too; the flag and
    // they are put back at the end.
    LLASTCONTROLOK = true;
    LESCPRESSED = true;
    bool acted = false;
    bool dblib = truthy(get_if(TBMASTERBROWSER, names::ui::TBTABLE::Msg::DBLIBSTYLE()));
    if (LVIEWMODE) {
        TBCANCEL({});
        acted = true;
    } else if (ISDETAIL && !LDELETEMODE && truthy(TBVALIDCHECK({}))) {
        // If OK is not active here, nothing happens and the result is false; a complete document
        // does not fall through to the Quit question.
        if (toolbar_active(names::ui::TBFORM::Msg::TBOK())) {
            if (dblib || core::ui().yes_no_box(self(), box_caption(), "Accept", false)) {
                TBOK({});
                acted = true;
            } else {
                TBSETFOCUS({});
            }
        }
    } else if (toolbar_active(names::ui::TBFORM::Msg::TBCANCEL())) {
        // A line form and a list with DBLIBSTYLE quit without a question. After a "no" the focus
        // returns to the form.
        if (ISMASTER || dblib || core::ui().yes_no_box(self(), box_caption(), "Quit", true)) {
            TBCANCEL({});
            acted = true;
        } else {
            TBSETFOCUS({});
        }
    } else if (toolbar_active(names::ui::TBFORM::Msg::TBOK())) {
        TBOK({});
        acted = true;
    }
    LESCPRESSED = false;
    restore_edit_change(was_off);
    return rt::Value(acted);
}

// The close box is answered like Esc. The window itself is refused permission to close each time,
// since TBCANCEL hides it when the user really leaves.
rt::Value TBFORM::QUERYCLOSE(gui::EVENT* e) {
    bool was_off = stop_edit_change();
    TBDATAWINDOW::QUERYCLOSE(e);
    restore_edit_change(was_off);
    KEYESCPRESSED({});
    return rt::Value(false);
}

// A second call finds the form no longer alive and returns at once, so the steps below run once.
rt::Value TBFORM::DESTROY(rt::Args a) {
    if (!alive()) return rt::Value();
    rt::Ref<TBFORM> keep(this);
    document_hold.reset();
    std::string key = window_key();
    // The machine's entry is removed only when both the window key and MACHINEID are known,
    // because together they name it.
    if (!key.empty() && !MACHINEID.empty())
        rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELMACHINEID(), {rt::Value(key), rt::Value(MACHINEID)});
    // The log server was opened by UPDATELOG and kept for the life of the form, so it is closed
    // here.
    if (OTRNLOG.is_object() && truthy(get_if(OTRNLOG, dbf::msg::USED(), rt::Value(true))))
        rt::send(OTRNLOG, dbf::msg::CLOSE());
    OTRNLOG = rt::Value();
    return TBDATAWINDOW::DESTROY(a);
}

// ---- deleting ----------------------------------------------------------------------------

rt::Value TBFORM::TBDEL(rt::Args) {
    // Deletes the entry in the order guard, question, detail lines, own row, and closes the form
    // through TBCANCEL on each path past the form check.
    rt::Ref<TBFORM> keep(this);
    VRQ_FORM_CHECK
    rt::Value s = server_value();
    TBTOOLBARDISABLE({rt::Value(names::ui::TBFORM::Msg::TBDEL())});
    if (delete_guard()) {
        core::ui().info_box(self(), box_caption(), "Security Check Failed, Can't Delete");
        TBCANCEL({});
        return rt::Value();
    }
    // The question is asked only when TBTBHEIGHT is 0, and not for a detail line.
    if (TBTBHEIGHT == 0 && !ISMASTER && !core::ui().yes_no_box(self(), box_caption(), "Delete this Entry", false)) {
        TBCANCEL({});
        return rt::Value();
    }
    UPDATELOG({rt::Value(kBlankSeries)});
    if (ISDETAIL) {
        // Several rows can share one order key, and with it the same detail lines. The lines go
        // only when neither neighbour has this key. With keys 7, 8, 8, 9 the first 8 has a twin
        // below it, so its lines stay; the 9 stands alone, so its lines go.
        int rec = int_of(prop(s, dbf::msg::RECNO()));
        rt::Value key = prop(s, dbf::msg::ORDERKEYVAL());
        rt::send(s, dbf::msg::SKIP(), {rt::Value(-1)});
        bool alone = truthy(prop(s, dbf::msg::BOF())) || !rt::exact_equal(prop(s, dbf::msg::ORDERKEYVAL()), key);
        // The skip has moved the server, so it returns to the record before the other side is
        // tested and before the deletion.
        rt::send(s, dbf::msg::GOTO(), {rt::Value(rec)});
        if (alone) {
            rt::send(s, dbf::msg::SKIP(), {rt::Value(1)});
            alone = truthy(prop(s, dbf::msg::EOF_())) || !rt::exact_equal(prop(s, dbf::msg::ORDERKEYVAL()), key);
            rt::send(s, dbf::msg::GOTO(), {rt::Value(rec)});
        }
        if (alone) {
            // The user may not have opened the detail window yet. It is then created just to run
            // TBDELETEALL over the detail browser's server.
            if (!TBDETAILWINDOW.is_object() && TBDETAILWINDOWSYM.is_symbol() &&
                rt::is_class(TBDETAILWINDOWSYM.symbol_value()))
                TBDETAILWINDOW = rt::Value(
                    rt::create(TBDETAILWINDOWSYM.symbol_value(),
                               {owner(), rt::Value(), get_if(TBDETAILBROWSER, gui::msg::SERVER()), TBDETAILBROWSER}));
            if (as<gui::Element>(TBDETAILWINDOW))
                rt::send(TBDETAILWINDOW, names::ui::TBFORM::Msg::TBDELETEALL(), {rt::Value(false)});
        }
    }
    // lock_record tells the user itself when the undo log refuses, worded for a deletion. Without
    // the lock the row is left as it is.
    if (lock_record(true)) {
        TBDELETE({rt::Value(true)});
        send_if(s, names::DBFSERVER::Msg::COMMITANDUNLOCK());
    }
    if (ISMASTER) {
        send_if(TBMASTERWINDOW, names::ui_framework::msg::DISABLECANCELBUTTON());
        rt::Value n = get_if(TBMASTERWINDOW, names::ui::TBFORM::Msg::DETAILCOUNT());
        rt::assign(TBMASTERWINDOW, names::ui::TBFORM::Msg::DETAILCOUNT(), rt::Value(int_of(n) - 1));
    }
    TBCANCEL({});
    return rt::Value();
}

rt::Value TBFORM::TBDELETEALL(rt::Args a) {
    // Goes over all rows the server shows from the top, with notifications held until the end so
    // that the grid is not redrawn for each row.
    rt::Value s = server_value();
    send_if(s, dbf::msg::SUSPENDNOTIFICATION());
    rt::send(s, dbf::msg::GOTOP());
    while (!truthy(prop(s, dbf::msg::EOF_()))) {
        // TBDELETE may itself move the server to the next row. Skipping again would then miss a
        // row, so the loop skips only when the record number is unchanged, which also keeps it
        // from standing still.
        int before = int_of(prop(s, dbf::msg::RECNO()));
        TBDELETE({a[0]});
        // A record that could not be deleted is passed over.
        if (int_of(prop(s, dbf::msg::RECNO())) == before) rt::send(s, dbf::msg::SKIP(), {rt::Value(1)});
    }
    send_if(s, dbf::msg::RESETNOTIFICATION());
    return rt::Value();
}

rt::Value TBFORM::TBDELONOK(rt::Args) {
    // True at once means there is nothing to ask: the form has no details, its row is not appended
    // yet, lines are optional, or some exist. What remains is a stored entry that has lost its
    // lines.
    if (!ISDETAIL || (LAPPENDMODE && APPENDRECORD) || LISDETAILOPTIONAL || detail_count() != 0) return rt::Value(true);
    rt::Ref<TBFORM> keep(this);
    bool yes = LAPPENDMODE ? core::ui().yes_no_box(self(), box_caption(), "No Records,Quit?", true)
                           : core::ui().yes_no_box(self(), "No detail records!", "Delete this Entry", false);
    if (!yes) {
        // The user wants to keep the entry, so the form stays open for lines to be added.
        TBSETFOCUS({});
        return rt::Value(false);
    }
    if (ISMASTER)
        send_if(TBMASTERWINDOW, names::ui::TBFORM::Msg::TBREMOVE());
    else
        send_if(TBMASTERBROWSER, names::ui::TBFORM::Msg::TBREMOVE());
    // The lock date can still forbid the deletion; the form is then closed with the entry kept.
    if (delete_guard()) {
        TBCANCEL({});
        return rt::Value(false);
    }
    TBDEL({});
    return rt::Value(true);
}

// ---- detail-line commands ---------------------------------------------------------------------

rt::Value TBFORM::TBADD(rt::Args) {
    // Opens the detail window for a new line; the true passed to TBDETAILDISPLAY asks for an
    // append.
    if (!LEDITABLE) {
        core::ui().info_box(self(), box_caption(), "Security Check failed,Can't Add");
        return rt::Value(false);
    }
    rt::Ref<TBFORM> keep(this);
    SETFOCUS({});
    // SETFOCUS has just made the focused control validate itself; a refused entry stops the
    // command here.
    if (!LLASTCONTROLOK) return rt::Value(false);
    rt::Value msg(CDEFMSGSTRING());
    // The document is checked before its first line only. False leaves out the demand for lines,
    // which could not be met yet.
    if (detail_count() == 0 && !truthy(TBVALID({rt::Value(false), msg}))) return rt::Value(false);
    return TBDETAILDISPLAY({rt::Value(true)});
}

rt::Value TBFORM::TBMODIFY(rt::Args) {
    // Checks for a line before it checks the right to edit, so an empty grid gets its own message.
    if (detail_count() == 0) {
        core::ui().info_box(self(), box_caption(), "No Detail Record Exist to modify");
        return rt::Value(false);
    }
    if (!LEDITABLE) {
        core::ui().info_box(self(), box_caption(), "Security Check failed, Can't Modify");
        return rt::Value(false);
    }
    rt::Ref<TBFORM> keep(this);
    SETFOCUS({});
    if (!LLASTCONTROLOK) return rt::Value(false);
    rt::Value msg(CDEFMSGSTRING());
    // Unlike TBADD, this checks the document each time, whatever the number of lines.
    if (!truthy(TBVALID({rt::Value(false), msg}))) return rt::Value(false);
    return TBDETAILDISPLAY({rt::Value(false)});
}

rt::Value TBFORM::TBREMOVE(rt::Args) {
    if (detail_count() == 0) {
        core::ui().info_box(self(), box_caption(), "No Detail Record Exist to remove");
        return rt::Value(false);
    }
    if (!LEDITABLE) {
        core::ui().info_box(self(), box_caption(), "Security Check failed,Can't Remove");
        return rt::Value(false);
    }
    rt::Ref<TBFORM> keep(this);
    SETFOCUS({});
    rt::Value msg(CDEFMSGSTRING());
    if (!truthy(TBVALID({rt::Value(false), msg}))) return rt::Value(false);
    // The second argument selects deletion; the first, which tells append from modify, is left
    // nil.
    return TBDETAILDISPLAY({rt::Value(), rt::Value(true)});
}

// ---- the transaction log --------------------------------------------------------------------

rt::Value TBFORM::UPDATELOG(rt::Args a) {
    std::string series = rt::string_or_text(a[0]);
    // The blank test looks at the series before the company prefix is added, so a prefix alone
    // does not cause a log row.
    if (!CREATELOGENTRY || LVIEWMODE || series.find_first_not_of(' ') == std::string::npos) return rt::Value(true);
    // Append mode is tested first, then delete mode; everything else is logged as a modification.
    const char* letter = LAPPENDMODE ? "A" : LDELETEMODE ? "R" : "M";
    rt::Value s = server_value();
    std::string prefix = rt::string_or_empty(get_if(s, names::DBFSERVER::Msg::PCOMP()));
    try {
        // Created at the first entry logged and reused for later ones until DESTROY closes it.
        if (!OTRNLOG.is_object()) OTRNLOG = rt::Value(rt::create(names::core::cls::TRNLOG()));
        rt::send(OTRNLOG, names::ui::TBFORM::Msg::UPDATELOG(),
                 {s, rt::Value(prefix + series), a[1], a[2], a[3], a[4], rt::Value(letter)});
    } catch (rt::Error& e) {
        // The document itself is kept; only its log row is missing.
        core::ui().error_box(self(), "The transaction log could not be written.\r\n" + e.text());
    }
    // True is returned even when the log failed, so a missing log row does not stop the command
    // that called.
    return rt::Value(true);
}

rt::Value TBFORM::GETLOGSERIES(rt::Args) {
    // Without a configured series the result is empty, which UPDATELOG treats as nothing to log.
    return get_if(GOSYSCONST, names::SYSCONSTCLASS::Msg::TRNLOGSERIES(), rt::Value(""));
}

}  // namespace ui
