// The lookup edit over a master table.
#include "ui/lookups/tablesle.h"

#include <cctype>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/serverhelp.h"
#include "core/ui.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/backend.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "ui/classdef.h"
#include "ui/dialogs/names.cls.h"
#include "ui/framework/datawin.names.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.cls.h"
#include "ui/grid/browser.h"
#include "ui/lookups/arraysle.h"
#include "ui/lookups/arraytable.h"
#include "ui/lookups/lookupkeys.h"
#include "ui/lookups/tablesle.names.h"
#include "ui/window/table.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/words.h"

namespace ui {

std::string lookup_upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string lookup_rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string lookup_trim(std::string s) {
    s = lookup_rtrim(std::move(s));
    size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

bool same_key(const std::string& a, const std::string& b) {
    return lookup_upper(lookup_rtrim(a)) == lookup_upper(lookup_rtrim(b));
}

rt::Value drop_button_area(gui::Size client, const rt::Value& into) {
    int sw = gui::model().backend().frame_metrics().scroll;
    if (into.is_array()) {
        rt::Array r = into.array_value();
        rt::Value vals[4] = {rt::Value(client.width - sw), rt::Value(0), rt::Value(client.width),
                             rt::Value(client.height)};
        for (size_t i = 0; i < 4; ++i)
            if (i < r.size()) r.at(i + 1) = vals[i];
    }
    return rt::Value(true);
}

void show_pick_list(gui::Element& edit, const rt::Value& table, gui::Element& list, const bool& as_dialog,
                    bool& in_modal_list) {
    // A modal list gives the focus back to where it found it: the edit.
    if (as_dialog && gui::model().focus() != &edit) gui::model().set_focus(&edit);
    {
        // The focus that goes back and forth as a modal list ends is no
        // user leaving the edit.
        bool modal = as_dialog;
        if (modal) in_modal_list = true;
        struct Done {
            bool& flag;
            bool on;
            ~Done() {
                if (on) flag = false;
            }
        } done{in_modal_list, modal};
        rt::send(table, gui::msg::SHOW());
    }
    if (!as_dialog) {
        if (list.alive()) rt::send(table, gui::msg::SETFOCUS());
    } else if (edit.alive() && list.alive() && !list.visible()) {
        // The modal list has hidden itself: the edit gets the keys back
        // (its window's modal end may have left them with the list).
        gui::Element* f = gui::model().focus();
        while (f && f != &list) f = f->parent();
        if (f) gui::model().set_focus(&edit);
    }
}

namespace tablesle_detail {

// Keeps the runtime's soft-seek switch and the server's notifications as
// they were around a search.
struct QuietSeek {
    rt::Value server;
    bool soft;
    QuietSeek(const rt::Value& s, bool soft_on) : server(s), soft(rt::settings().softseek) {
        rt::settings().softseek = soft_on;
        send_if(server, dbf::msg::SUSPENDNOTIFICATION());
    }
    ~QuietSeek() {
        rt::settings().softseek = soft;
        try {
            send_if(server, dbf::msg::RESETNOTIFICATION());
        } catch (...) {
        }
    }
};

}  // namespace tablesle_detail

TBTABLE* TBTABLESLE::table() { return as<TBTABLE>(OTABLE); }

std::string TBTABLESLE::text() {
    return rt::string_or_text(VALUE());
}

void TBTABLESLE::set_hyperlabel(const rt::Value& hl) {
    TBSINGLELINEEDIT::set_hyperlabel(hl);
    bind_handlers();
}

// ---- creation ---------------------------------------------------------------------------

rt::Value TBTABLESLE::INIT(rt::Args a) {
    TBSINGLELINEEDIT::INIT(a);
    set_style(gui::ES_AUTOHSCROLL, false);
    // The drop button at the right end of the edit.
    trailing_button = 2;
    assign_value(rt::Value("     "));
    PREINIT({});
    POSTINIT({});
    bind_handlers();
    return rt::Value(this);
}

rt::Value TBTABLESLE::PREINIT(rt::Args) {
    return CREATETABLE({});
}

rt::Value TBTABLESLE::POSTINIT(rt::Args) { return rt::Value(); }

rt::Value TBTABLESLE::POSTCREATETABLE(rt::Args) { return rt::Value(true); }

rt::Value EMPTYTBTABLESLE::PREINIT(rt::Args) { return rt::Value(); }

void TBTABLESLE::release_list(const rt::Value& list, bool destroy) {
    TBTABLE* t = as<TBTABLE>(list);
    if (!t) return;
    // Only the list's own binding to this edit goes; a list that serves
    // another edit of the window by now keeps it.
    if (as<TBTABLESLE>(t->FOREIGNSLE) == this) t->FOREIGNSLE = rt::Value();
    if (t->alive()) rt::send(list, destroy ? gui::msg::DESTROY() : names::ui::TBTABLE::Msg::TBEXIT());
}

rt::Value TBTABLESLE::CREATETABLE(rt::Args a) {
    rt::Ref<TBTABLESLE> keep(this);
    rt::Value self(this);
    OPENBYENTER = flag(a[2], false);
    rt::Value list = a[0];
    if (!list.is_object()) {
        rt::Value start = owner();
        if (as<gui::DATAWINDOW>(start)) start = as<gui::DATAWINDOW>(start)->owner();
        if (!TBTABLESYM.is_symbol())
            throw rt::Error::make(rt::EG_ARG, "CREATETABLE", "The lookup edit names no list class");
        list = rt::Value(rt::create(TBTABLESYM.symbol_value(),
                                    {first_non_data_window(start), rt::Value(), a[1],
                                     rt::Value(rt::Array{rt::Value(true), rt::Value(true), self, TBINDEXORD})}));
    }
    TBTABLE* t = as<TBTABLE>(list);
    if (!t) {
        if (!a[0].is_object()) send_if(list, gui::msg::DESTROY());
        throw rt::Error::make(
            rt::EG_ARG, "CREATETABLE",
            "The list of a lookup edit must be a browse list, not " +
                (list.is_object() ? list.object_value()->class_name().name() : std::string("nothing")));
    }
    // The old list goes once the new one stands.
    if (OTABLE.is_object() && OTABLE.object_value() != list.object_value()) release_list(OTABLE, true);
    OTABLE = list;
    if (!a[0].is_object()) t->FOREIGNSLE = self;
    OSERVER = t->server();
    return list_made(*this);
}

void TBTABLESLE::set_fieldspec(const rt::Value& spec) { give_lookup_field_spec(*this, spec, validating_spec_); }

void TBTABLESLE::on_detach() {
    let_go_of_field_spec(validating_spec_);
    // The edit leaves (destroyed, or its window closed): its list ends
    // with it, shared or not.
    rt::Value list = OTABLE;
    OTABLE = OSERVER = rt::Value();
    if (TBTABLE* t = as<TBTABLE>(list)) {
        t->FOREIGNSLE = rt::Value();
        if (t->alive()) rt::send(list, names::ui::TBTABLE::Msg::TBEXIT());
    }
    TBSINGLELINEEDIT::on_detach();
}

void TBTABLESLE::bind_handlers() { bind_lookup_handlers(*this); }

// ---- the server -------------------------------------------------------------------------

rt::Value TBTABLESLE::server_order() { return OSERVER.is_object() ? prop(OSERVER, dbf::msg::INDEXORD()) : rt::Value(); }

bool TBTABLESLE::at_end() { return !OSERVER.is_object() || truthy(prop(OSERVER, dbf::msg::EOF_())); }

rt::Value TBTABLESLE::ORDERKEYVAL() {
    if (at_end()) return rt::Value("");
    return rt::access(OSERVER, dbf::msg::ORDERKEYVAL());
}

std::string TBTABLESLE::key_text() {
    return rt::string_or_text(ORDERKEYVAL());
}

rt::Value TBTABLESLE::set_order(const rt::Value& order) {
    return SETORDER({order});
}

rt::Value TBTABLESLE::server_seek(const rt::Value& key, const rt::Value& soft, const rt::Value& last) {
    return SERVERSEEK({key, soft, last});
}

rt::Value TBTABLESLE::SETORDER(rt::Args a) {
    return set_lookup_order(OSERVER, a[0], [this] { return server_order(); });
}

rt::Value TBTABLESLE::SERVERSEEK(rt::Args a) { return seek_lookup_server(OSERVER, a); }

bool TBTABLESLE::TBSEEK() {
    if (!OSERVER.is_object()) return ALLOWNEW || (ALLOWBLANK && lookup_trim(text()).empty());
    rt::Ref<TBTABLESLE> keep(this);
    tablesle_detail::QuietSeek quiet(OSERVER, false);
    rt::Value old = set_order(TBINDEXORD);
    std::string v = text();
    bool ok = true;
    if (ALLOWBLANK && lookup_trim(v).empty()) {
        if (at_end() || !same_key(v, key_text()))
            rt::send(OSERVER, dbf::msg::GOTO(), {rt::Value(int_of(prop(OSERVER, dbf::msg::LASTREC())) + 1)});
    } else if (at_end() || !same_key(v, key_text())) {
        server_seek(rt::Value(lookup_upper(CTAG + v)), rt::Value(false));
        // A subclass's search may have put another text in the edit (the
        // product of a lot number): the edit's text is compared as it is now.
        if (!ALLOWNEW) ok = !at_end() && same_key(text(), key_text());
    }
    set_order(old);
    return ok;
}

rt::Value TBTABLESLE::seek_and_read(const rt::Value& v, const rt::Value& seek_order, const rt::Value* read_order,
                                    bool raw) {
    if (!OSERVER.is_object()) return rt::Value("");
    rt::Value old = set_order(seek_order);
    server_seek(raw ? v : rt::Value(lookup_upper(rt::string_or_text(v))), rt::Value());
    if (read_order) set_order(*read_order);
    rt::Value k = ORDERKEYVAL();
    set_order(old);
    return k;
}

rt::Value TBTABLESLE::RETURNVALUE() {
    return seek_and_read(rt::Value(text()), TBINDEXORD, &TBINDEXORDFORRETURNVAL, false);
}

rt::Value TBTABLESLE::set_RETURNVALUE(const rt::Value& v) {
    rt::Value k = seek_and_read(v, TBINDEXORDFORRETURNVAL, &TBINDEXORD, true);
    assign_value(k);
    return VALUE();
}

rt::Value TBTABLESLE::DISPLAYVALUE() { return set_DISPLAYVALUE(rt::Value(text())); }

rt::Value TBTABLESLE::set_DISPLAYVALUE(const rt::Value& v) {
    rt::Value k = seek_and_read(v, TBINDEXORD, nullptr, false);
    assign_value(k);
    return VALUE();
}

rt::Value TBTABLESLE::FIELDGET(rt::Args a) { return lookup_field_get(OSERVER, NRECNO, a); }

rt::Value TBTABLESLE::FIELDPUT(rt::Args a) { return lookup_field_put(OSERVER, NRECNO, a); }

rt::Value TBTABLESLE::set_TAG(const rt::Value& v) {
    if (!v.is_string() && !v.is_nil())
        throw rt::Error::make(rt::EG_ARG, "TAG", "The tag of a lookup edit must be a text");
    CTAG = rt::string_or_empty(v);
    return v;
}

rt::Value TBTABLESLE::set_TBFILTER(const rt::Value& v) { return set_lookup_filter(*this, v); }

void TBTABLESLE::set_index_order(const rt::Value& v) { set_lookup_index_order(*this, v); }

// ---- the list ---------------------------------------------------------------------------

rt::Value TBTABLESLE::OPENTABLE(rt::Args a) {
    rt::Ref<TBTABLESLE> keep(this);
    bool force = truthy(a[0]);
    rt::Value w = focus_owner_for_list(*this);
    TBTABLE* t = table();
    if (!t || !alive()) return rt::Value(0);
    bool found = TBSEEK();
    if (found && !force) return rt::Value(0);
    PERFORMVALIDATION = false;
    bind_list_to(*this, *t);
    NSAVEDORDER = set_order(TBINDEXORD);
    if (focus_held_elsewhere(w, *this)) return rt::Value(0);
    rt::Ref<TBTABLE> list(t);
    show_pick_list(*this, OTABLE, *list, list->ASDIALOG, in_modal_list_);
    if (list->alive() && core::flag(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::LSETRESOLUTION()))
        MYWINDOWSIZE(rt::Value(list.get()));
    return rt::Value(0);
}

rt::Value TBTABLESLE::CLOSETABLE(rt::Args) {
    list_closed(*this);
    set_order(NSAVEDORDER);
    return rt::Value(0);
}

rt::Value TBTABLESLE::OPENINDIRECT(rt::Args) { return open_list_indirectly(*this); }

bool TBTABLESLE::KEYF4(rt::Args) { return true; }

rt::Value TBTABLESLE::CELLDOUBLECLICK(rt::Args) { return lookup_double_click(*this, lookup_upper(text())); }

// ---- validation ------------------------------------------------------------------------

bool TBTABLESLE::SLEVALIDATION() {
    return validate_lookup(
        *this, in_modal_list_, open_posted_, [this] { return TBSEEK(); }, [this] { return lookup_upper(text()); },
        [this] { OPENTABLE({rt::Value(false)}); },
        [](gui::Element* next) {
            return dynamic_cast<TBTABLESLE*>(next) != nullptr || dynamic_cast<TBTABLEBARRAYSLE*>(next) != nullptr;
        });
}

// ---- messages ---------------------------------------------------------------------------

rt::Value TBTABLESLE::DISPATCH(gui::EVENT* e) {
    return answer_lookup_keys(
        *this, e, open_posted_, [this](rt::Args keys) { return KEYF4(keys); },
        [this](bool forced) {
            // A list the edit cannot have (no class, no table) opens nothing.
            if (table()) OPENTABLE({rt::Value(forced)});
        });
}

rt::Value TBTABLESLE::GETBUTTONAREA(rt::Args a) { return drop_button_area(client_size(), a[0]); }

// The window layer draws the drop button of an edit that has one.
rt::Value TBTABLESLE::DRAWBUTTON(rt::Args) { return rt::Value(0); }

// ---- registration ---------------------------------------------------------------------------

// TOOLTIPTEXT of a lookup edit: its own tooltip, then how to see its list.
rt::Value lookup_tooltip(const rt::Value& own) {
    const std::string base = rt::string_or_empty(own);
    return rt::Value(base + (base.empty() ? "" : "\r\n") + "Use F4 To View List");
}

// Moves a lookup edit's table to record `v` and keeps the record it is on.
template <class T>
void go_to_record(T& t, const rt::Value& v) {
    if (!t.OSERVER.is_object()) return;
    rt::send(t.OSERVER, dbf::msg::GOTO(), {v});
    t.NRECNO = int_of(prop(t.OSERVER, dbf::msg::RECNO()));
}

// The properties the edit over a table and the edit over rows in memory
// (TBTABLEBARRAYSLE) answer alike.
template <class T>
void add_lookup_properties(rt::ClassDef<T>& d) {
    auto flag_prop = [](rt::ClassDef<T>& def, const char* name, bool T::*m) {
        def.access(name, Getter<T>([m](T& t) { return rt::Value(t.*m); }));
        def.assign(name, Setter<T>([m](T& t, const rt::Value& v) {
                       t.*m = truthy(v);
                       return v;
                   }));
    };
    d.assign("FIELDSPEC", Setter<T>([](T& t, const rt::Value& v) {
                    t.set_fieldspec(v);
                    return v;
                }))
        .access("TBSERVER", Getter<T>([](T& t) { return t.OSERVER; }))
        .access("TBTABLE", Getter<T>([](T& t) { return t.OTABLE; }))
        .access("TBBROWSER", Getter<T>([](T& t) { return t.table() ? rt::Value(t.table()->grid()) : rt::Value(); }))
        .access("MODIFIED", Getter<T>([](T&) { return rt::Value(true); }))
        .access("VALUECHANGED", Getter<T>([](T&) { return rt::Value(true); }))
        .access("TBTABLESYM", Getter<T>([](T& t) { return t.TBTABLESYM; }))
        .assign("TBTABLESYM", Setter<T>([](T& t, const rt::Value& v) { return t.TBTABLESYM = v; }))
        .access("TBINDEXORD", Getter<T>([](T& t) { return t.TBINDEXORD; }))
        .access("TBINDEXORDFORRETURNVAL", Getter<T>([](T& t) { return t.TBINDEXORDFORRETURNVAL; }))
        .assign("TBINDEXORDFORRETURNVAL",
                Setter<T>([](T& t, const rt::Value& v) { return t.TBINDEXORDFORRETURNVAL = v; }))
        .access("TAG", Getter<T>([](T& t) { return rt::Value(t.CTAG); }))
        .assign("TBORDERTOPSCOPE", Setter<T>([](T& t, const rt::Value& v) {
                    send_if(t.OSERVER, dbf::msg::ORDERSCOPE(), {rt::Value(0), v});
                    return v;
                }))
        .assign("TBORDERBOTTOMSCOPE", Setter<T>([](T& t, const rt::Value& v) {
                    send_if(t.OSERVER, dbf::msg::ORDERSCOPE(), {rt::Value(1), v});
                    return v;
                }))
        .access("RECNO", Getter<T>([](T& t) { return rt::Value(t.NRECNO); }))
        .assign("RETURNVALUE", Setter<T>([](T& t, const rt::Value& v) { return t.set_RETURNVALUE(v); }))
        .assign("DISPLAYVALUE", Setter<T>([](T& t, const rt::Value& v) { return t.set_DISPLAYVALUE(v); }));
    flag_prop(d, "ALLOWBLANK", &T::ALLOWBLANK);
    flag_prop(d, "ALLOWNEW", &T::ALLOWNEW);
    flag_prop(d, "CALLWINDOW", &T::CALLWINDOW);
    flag_prop(d, "CALLWINDOWONLYONALPHAKEY", &T::CALLWINDOWONLYONALPHAKEY);
    flag_prop(d, "KEYDOWNONSELECTION", &T::KEYDOWNONSELECTION);
    flag_prop(d, "LOSTFOCUSONDOUBLECLICK", &T::LOSTFOCUSONDOUBLECLICK);
    flag_prop(d, "PERFORMVALIDATION", &T::PERFORMVALIDATION);
}

const rt::Class& TBTABLESLE::static_class() {
    using T = TBTABLESLE;
    static const rt::Class& c = [&]() -> const rt::Class& {
        rt::ClassDef<T> d("TBTABLESLE", TBSINGLELINEEDIT::static_class());
        d.creatable()
            .declared()
            .access("TOOLTIPTEXT", Getter<T>([](T& t) { return lookup_tooltip(t.tooltip_); }))
            .access("VALUE", &T::VALUE)
            .assign("TBINDEXORD", Setter<T>([](T& t, const rt::Value& v) {
                        t.set_index_order(v);
                        return v;
                    }))
            .assign("TAG", Setter<T>([](T& t, const rt::Value& v) { return t.set_TAG(v); }))
            .assign("TBFILTER", Setter<T>([](T& t, const rt::Value& v) { return t.set_TBFILTER(v); }))
            .assign("RECNO", Setter<T>([](T& t, const rt::Value& v) {
                        go_to_record(t, v);
                        return rt::Value(t.NRECNO);
                    }));
        add_lookup_properties(d);
        return d.build();
    }();
    return c;
}

const rt::Class& TBTABLEBARRAYSLE::static_class() {
    using T = TBTABLEBARRAYSLE;
    static const rt::Class& c = [&]() -> const rt::Class& {
        rt::ClassDef<T> d("TBTABLEBARRAYSLE", TBSINGLELINEEDIT::static_class());
        d.creatable()
            .declared()
            .access("TOOLTIPTEXT", Getter<T>([](T& t) { return lookup_tooltip(t.tooltip_); }))
            .assign("TBINDEXORD", Setter<T>([](T& t, const rt::Value& v) {
                        set_lookup_index_order(t, v);
                        return v;
                    }))
            .assign("TAG", Setter<T>([](T& t, const rt::Value& v) {
                        if (!v.is_string())
                            throw rt::Error::make(rt::EG_ARG, "TAG", "The tag of a lookup edit must be a text");
                        t.CTAG = rt::string_or_text(v);
                        return v;
                    }))
            .assign("TBFILTER", Setter<T>([](T& t, const rt::Value& v) { return set_lookup_filter(t, v); }))
            .assign("RECNO", Setter<T>([](T& t, const rt::Value& v) {
                        go_to_record(t, v);
                        return v;
                    }));
        add_lookup_properties(d);
        return d.build();
    }();
    return c;
}

const rt::Class& EMPTYTBTABLESLE::static_class() {
    static const rt::Class& c = rt::ClassDef<EMPTYTBTABLESLE>("EMPTYTBTABLESLE", TBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui
