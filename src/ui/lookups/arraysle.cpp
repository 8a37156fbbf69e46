// The lookup edit over rows held in memory.
#include "ui/lookups/arraysle.h"

#include "core/ui.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/backend.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "ui/classdef.h"
#include "ui/dialogs/names.cls.h"
#include "ui/framework/datawin.names.h"
#include "ui/framework/names.cls.h"
#include "ui/grid/browser.h"
#include "ui/lookups/arraysle.names.h"
#include "ui/lookups/arraytable.h"
#include "ui/lookups/catalogue.h"
#include "ui/lookups/codeamount.h"
#include "ui/lookups/lookupkeys.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/narrationedit.h"
#include "ui/lookups/tablesle.h"
#include "ui/window/table.names.h"
#include "util/words.h"

namespace ui {

// Answers for a lookup edit whose keys sit in column 1 of an array server shared with its pick
// list. CREATETABLE() sets up the pair: OTABLE is the list and OSERVER is that list's server, so a
// search by the edit moves the row the list shows. Text goes through GETDATA(), then TBSEEK(), and
// the list opens when the seek fails or the open is forced. Code that borrows the server's order
// puts the old one back, either at once or, for an open list, in CLOSETABLE(). This function finds
// the window that a new list is created under.
rt::Value first_non_data_window(const rt::Value& w) {
    rt::Value o = w;
    // The count bounds the walk if owners form a ring. A nil owner also ends it, so the result can
    // be nil.
    for (int guard = 0; guard < 100 && as<gui::DATAWINDOW>(o); ++guard) o = as<gui::DATAWINDOW>(o)->owner();
    return o;
}

TBTABLEBARRAY* TBTABLEBARRAYSLE::table() { return as<TBTABLEBARRAY>(OTABLE); }

// Handlers are looked up by the edit's name, so a new name needs a new binding.
void TBTABLEBARRAYSLE::set_hyperlabel(const rt::Value& hl) {
    TBSINGLELINEEDIT::set_hyperlabel(hl);
    bind_handlers();
}

// ---- creation ---------------------------------------------------------------------------

rt::Value TBTABLEBARRAYSLE::INIT(rt::Args a) {
    TBSINGLELINEEDIT::INIT(a);
    set_style(gui::ES_AUTOHSCROLL, false);
    // The drop button at the right end of the edit.
    trailing_button = 2;
    // Five blanks count as an empty text: TBSEEK() trims them to nothing and accepts them under
    // ALLOWBLANK.
    assign_value(rt::Value("     "));
    PREINIT(a);
    POSTINIT(a);
    bind_handlers();
    return rt::Value();
}

// With no arguments the list is created here rather than passed in, and OPENBYENTER goes back to
// false, so a derived class sets that flag after this call, not before.
rt::Value TBTABLEBARRAYSLE::PREINIT(rt::Args) { return CREATETABLE({}); }

rt::Value TBTABLEBARRAYSLE::POSTINIT(rt::Args) { return rt::Value(); }

// OTABLE and OSERVER stay nil until CREATETABLE() is called. Meanwhile OPENTABLE() does nothing
// and TBSEEK() answers ALLOWNEW.
rt::Value EMPTYTBTABLEBARRAYSLE::PREINIT(rt::Args) { return rt::Value(); }

rt::Value TBTABLEBARRAYSLE::CREATETABLE(rt::Args a) {
    // Creating and destroying windows runs other code that may drop the edit, so a reference is
    // held to the end.
    rt::Ref<TBTABLEBARRAYSLE> keep(this);
    rt::Value self(this);
    // The new list first: when it cannot be made, the edit keeps the one
    // it has.
    rt::Value list = a[0];
    bool made = false;
    if (list.is_nil()) {
        rt::Value start = owner();
        if (as<gui::DATAWINDOW>(start)) start = as<gui::DATAWINDOW>(start)->owner();
        rt::Symbol cls = TBTABLESYM.is_symbol() ? TBTABLESYM.symbol_value() : names::ui_lookups::cls::TBTABLEBARRAY();
        // a[1] reaches only a list created here; a list passed in a[0] keeps the server it already
        // has. TBINDEXORD is handed over at this point, so it has to be set beforehand.
        list = rt::Value(rt::create(cls, {first_non_data_window(start), rt::Value(), a[1],
                                          rt::Value(rt::Array{rt::Value(true), rt::Value(true), self, TBINDEXORD})}));
        made = true;
    }
    TBTABLEBARRAY* t = as<TBTABLEBARRAY>(list);
    if (!t) {
        // Only a list created here is taken down again; one passed in stays its caller's. It is
        // unhooked from the edit first, so that its end touches neither the edit nor the server.
        if (made) {
            if (auto* other = as<TBTABLE>(list)) {
                other->FOREIGNSLE = rt::Value();
                other->AUTOCLOSESERVER = false;
                if (TBBROWSER* g = other->grid()) g->auto_close = false;
            }
            send_if(list, gui::msg::DESTROY());
        }
        // OTABLE and OSERVER are assigned further down, so after this error the edit still works
        // with its former list.
        throw rt::Error::make(
            rt::EG_ARG, "CREATETABLE",
            "The pick list of an array lookup edit must be a TBTABLEBARRAY, not " +
                (list.is_object() ? list.object_value()->class_name().name() : std::string("nothing")));
    }
    OPENBYENTER = flag(a[2], false);
    // Passing the current list again must not destroy it, hence the comparison with t.
    if (TBTABLEBARRAY* old = table(); old && old != t) {
        old->FOREIGNSLE = rt::Value();
        // The edit's server is the edit's: the old list must not close it.
        old->AUTOCLOSESERVER = false;
        if (old->alive()) rt::send(OTABLE, gui::msg::DESTROY());
    }
    OTABLE = list;
    t->AUTOCLOSESERVER = false;
    // Taken from the list and not from a[1], so that edit and grid share one server and one
    // current row.
    OSERVER = t->server();
    t->ODBF = a[3];
    return list_made(*this);
}

void TBTABLEBARRAYSLE::set_fieldspec(const rt::Value& spec) { give_lookup_field_spec(*this, spec, validating_spec_); }

// Releases what set_fieldspec() left in validating_spec_, then ends the list.
void TBTABLEBARRAYSLE::on_detach() {
    let_go_of_field_spec(validating_spec_);
    // The edit leaves (destroyed, or its window closed): its list ends with
    // it, leaving the edit's server alone.
    rt::Value list = OTABLE;
    // Cleared before the list is told to exit: a call coming back from it then finds no list to
    // open and no server to move. The local value keeps the list alive until the function returns.
    OTABLE = OSERVER = rt::Value();
    if (TBTABLEBARRAY* t = as<TBTABLEBARRAY>(list)) {
        t->FOREIGNSLE = rt::Value();
        t->AUTOCLOSESERVER = false;
        if (t->alive()) rt::send(list, names::ui::TBTABLE::Msg::TBEXIT());
    }
    TBSINGLELINEEDIT::on_detach();
}

void TBTABLEBARRAYSLE::bind_handlers() { bind_lookup_handlers(*this); }

// ---- the server -------------------------------------------------------------------------

rt::Value TBTABLEBARRAYSLE::server_order() {
    if (auto* s = as<gui::BARRAYSERVER>(OSERVER)) return rt::Value(s->order());
    return prop(OSERVER, dbf::msg::INDEXORD());
}

// No server counts as being at the end, which lets ORDERKEYVAL() answer "" without asking one.
bool TBTABLEBARRAYSLE::at_end() { return !OSERVER.is_object() || truthy(prop(OSERVER, dbf::msg::EOF_())); }

// The key is column 1 whatever order is set: a row of "AB01" and "Cash" gives "AB01".
rt::Value TBTABLEBARRAYSLE::ORDERKEYVAL() {
    if (at_end()) return rt::Value("");
    if (auto* s = as<gui::BARRAYSERVER>(OSERVER)) return s->field(1);
    return rt::send(OSERVER, dbf::msg::FIELDGET(), {rt::Value(1)});
}

std::string TBTABLEBARRAYSLE::key_text() { return rt::string_or_text(ORDERKEYVAL()); }

// TBSEEK() and OPENTABLE() keep the answer as the order to put back later.
rt::Value TBTABLEBARRAYSLE::SETORDER(rt::Args a) {
    return set_lookup_order(OSERVER, a[0], [this] { return server_order(); });
}

rt::Value TBTABLEBARRAYSLE::SERVERSEEK(rt::Args a) { return seek_lookup_server(OSERVER, a); }

// Tells whether the text is acceptable and leaves the server on its row. When the current row
// already has that key nothing is sought, so among duplicate keys the row picked in the list stays
// current. "AB1  " is sought as "AB1"; if the seek stops on "AB10" the final comparison fails and
// the answer is false, unless ALLOWNEW is set.
bool TBTABLEBARRAYSLE::TBSEEK() {
    if (!OSERVER.is_object()) return ALLOWNEW;
    bool soft = rt::settings().softseek;
    // With soft seek on, a miss would stop on the next higher key instead of at the end.
    rt::settings().softseek = false;
    send_if(OSERVER, dbf::msg::SUSPENDNOTIFICATION());
    rt::Value old = TBINDEXORD.is_nil() ? rt::Value() : SETORDER({TBINDEXORD});
    std::string v = rt::string_or_text(value());
    // Keys compare without their trailing blanks: an edit and an array may
    // pad the same key differently.
    auto same = [&] { return same_key(v, key_text()); };
    bool ok = true;
    // An empty text needs no search. Unless the current row's key is blank too, the server is sent
    // past its last row: with 12 rows it goes to 13, where ORDERKEYVAL() gives "".
    if (ALLOWBLANK && lookup_trim(v).empty()) {
        if (at_end() || !same())
            rt::send(OSERVER, dbf::msg::GOTO(), {rt::Value(int_of(prop(OSERVER, dbf::msg::LASTREC())) + 1)});
    } else if (at_end() || !same()) {
        // Sought without its trailing blanks, so that a key held shorter
        // than the edit's width is found; the test below is exact.
        SERVERSEEK({rt::Value(lookup_upper(CTAG + lookup_rtrim(v))), rt::Value(false)});
        if (!ALLOWNEW) ok = !at_end() && same();
    }
    rt::settings().softseek = soft;
    if (!old.is_nil()) rt::send(OSERVER, dbf::msg::SETORDER(), {old});
    // Comes last so that putting the order back is still muted.
    send_if(OSERVER, dbf::msg::RESETNOTIFICATION());
    return ok;
}

// Only the order is restored. The server stays on the row that was found, so reading through this
// function moves the edit's current row.
rt::Value TBTABLEBARRAYSLE::seek_and_read(const rt::Value& v, const rt::Value& seek_order, const rt::Value& read_order,
                                          bool raw) {
    if (!OSERVER.is_object()) return rt::Value("");
    rt::Value old = server_order();
    if (!seek_order.is_nil()) rt::send(OSERVER, dbf::msg::SETORDER(), {seek_order});
    rt::Value key = raw ? v : rt::Value(lookup_upper(rt::string_or_text(v)));
    SERVERSEEK({key, rt::Value(false)});
    if (!read_order.is_nil()) rt::send(OSERVER, dbf::msg::SETORDER(), {read_order});
    rt::Value k = ORDERKEYVAL();
    rt::send(OSERVER, dbf::msg::SETORDER(), {old});
    return k;
}

rt::Value TBTABLEBARRAYSLE::RETURNVALUE() { return seek_and_read(value(), TBINDEXORD, TBINDEXORDFORRETURNVAL, false); }

// The reverse of RETURNVALUE(): the two orders change places and the key is sought exactly as
// given. The key read replaces the text, so a value that ends at the end of the server empties the
// edit.
rt::Value TBTABLEBARRAYSLE::set_RETURNVALUE(const rt::Value& v) {
    rt::Value k = seek_and_read(v, TBINDEXORDFORRETURNVAL, TBINDEXORD, true);
    assign_value(k);
    return value();
}

// Reading this is not passive: it seeks the text and writes the key found back into the edit.
rt::Value TBTABLEBARRAYSLE::DISPLAYVALUE() { return set_DISPLAYVALUE(value()); }

rt::Value TBTABLEBARRAYSLE::set_DISPLAYVALUE(const rt::Value& v) {
    rt::Value k = seek_and_read(v, TBINDEXORD, rt::Value(), false);
    assign_value(k);
    return value();
}

rt::Value TBTABLEBARRAYSLE::FIELDGET(rt::Args a) { return lookup_field_get(OSERVER, NRECNO, a); }

rt::Value TBTABLEBARRAYSLE::FIELDPUT(rt::Args a) { return lookup_field_put(OSERVER, NRECNO, a); }

// ---- the pick list ----------------------------------------------------------------------

rt::Value TBTABLEBARRAYSLE::OPENTABLE(rt::Args a) {
    rt::Ref<TBTABLEBARRAYSLE> keep(this);
    bool force = truthy(a[0]);
    rt::Value w = focus_owner_for_list(*this);
    // Rows are loaded before the seek, since a lookup that fetches its own may not hold the typed
    // key yet.
    GETDATA({value(), rt::Value(true)});
    TBTABLEBARRAY* t = table();
    // Loading can run code that closes the edit or changes its list, so both are checked
    // afterwards.
    if (!t || !alive()) return rt::Value();
    // The seek stands first so that it runs for a forced open too and the list starts on the row
    // of the text. Unforced, a text that is a key opens nothing.
    if (!TBSEEK() || force) {
        PERFORMVALIDATION = false;
        bind_list_to(*this, *t);
        // CLOSETABLE() hands this order back to the server.
        NSAVEDORDER = TBINDEXORD.is_nil() ? server_order() : SETORDER({TBINDEXORD});
        if (focus_held_elsewhere(w, *this)) return rt::Value();
        // Holds the list while it is shown, as choosing a row may close it.
        rt::Ref<TBTABLEBARRAY> list(t);
        show_pick_list(*this, OTABLE, *list, list->ASDIALOG, in_modal_list_);
    }
    return rt::Value();
}

rt::Value TBTABLEBARRAYSLE::CLOSETABLE(rt::Args) {
    list_closed(*this);
    if (OSERVER.is_object()) rt::send(OSERVER, dbf::msg::SETORDER(), {NSAVEDORDER});
    return rt::Value(true);
}

rt::Value TBTABLEBARRAYSLE::OPENINDIRECT(rt::Args) { return open_list_indirectly(*this); }

rt::Value TBTABLEBARRAYSLE::GETDATA(rt::Args a) {
    // The list sends the request back to an edit whose loads_rows() is true. Such a class must
    // therefore override GETDATA() as well, or edit and list would call each other without end.
    if (table()) rt::send(OTABLE, names::ui::TBTABLEBARRAYSLE::Msg::GETDATA(), {a[0], a[1]});
    return rt::Value(true);
}

bool TBTABLEBARRAYSLE::KEYF4(rt::Args) { return true; }

rt::Value TBTABLEBARRAYSLE::CELLDOUBLECLICK(rt::Args) {
    return lookup_double_click(*this, lookup_upper(rt::string_or_text(value())));
}

// ---- validation ------------------------------------------------------------------------

bool TBTABLEBARRAYSLE::SLEVALIDATION() {
    // The open is unforced, so it seeks again after loading and shows no list if the text has
    // become a key. The last function tells whether focus goes to another edit of this kind.
    return validate_lookup(
        *this, in_modal_list_, open_posted_, [this] { return TBSEEK(); },
        [this] { return lookup_upper(rt::string_or_text(value())); },
        [this] { OPENTABLE({rt::Value(false)}); },
        [](gui::Element* next) { return dynamic_cast<TBTABLEBARRAYSLE*>(next) != nullptr; });
}

// ---- messages ---------------------------------------------------------------------------

rt::Value TBTABLEBARRAYSLE::DISPATCH(gui::EVENT* e) {
    // Shares open_posted_ with SLEVALIDATION(), so both see whether an open is already waiting.
    return answer_lookup_keys(
        *this, e, open_posted_, [this](rt::Args keys) { return KEYF4(keys); },
        [this](bool forced) { OPENTABLE({rt::Value(forced)}); });
}

rt::Value TBTABLEBARRAYSLE::GETBUTTONAREA(rt::Args a) { return drop_button_area(client_size(), a[0]); }

// The window layer draws the drop button of an edit that has one.
rt::Value TBTABLEBARRAYSLE::DRAWBUTTON(rt::Args) { return rt::Value(true); }

// ---- registration ---------------------------------------------------------------------------

const rt::Class& EMPTYTBTABLEBARRAYSLE::static_class() {
    static const rt::Class& c =
        rt::ClassDef<EMPTYTBTABLEBARRAYSLE>("EMPTYTBTABLEBARRAYSLE", TBTABLEBARRAYSLE::static_class())
            .creatable()
            .declared()
            .build();
    return c;
}

void register_lookup_classes() {
    register_catalogue_classes();
    rt::register_function("NONDATAWINDOWOWNER", [](rt::Args a) { return NONDATAWINDOWOWNER(a[0]); });
}

}  // namespace ui
