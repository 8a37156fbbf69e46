/*
 * Fills a combo box's list from a data server and fits its focus, drop-down and value handling to
 * the framework. Both fill methods walk the server record by record, collect pairs of text and
 * value, hand them to FILLUSING and select the first entry; a blank entry is read past the last
 * record. The walk moves the server and does not put it back, so a caller that needs its record
 * must save it. Requests to the drop-down list are posted, so they take effect after the call has
 * returned.
 */
#include "ui/controls/combo.h"

#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "ui/classdef.h"
#include "ui/controls/controls.h"
#include "ui/controls/mixin.h"
#include "ui/grid/arrays.names.h"

namespace ui {

namespace {

// Past the last record the fields read as blanks: with 12 records this goes to 13. The server
// stays there, so a walk has to position it again.
rt::Value phantom(const rt::Value& server) {
    rt::Value last = prop(server, dbf::msg::LASTREC());
    rt::send(server, dbf::msg::GOTO(), {rt::Value(int_of(last) + 1)});
    return server;
}

bool at_eof(const rt::Value& server) { return truthy(prop(server, dbf::msg::EOF_())); }

rt::Value pair(const rt::Value& text, const rt::Value& value) { return rt::Value(rt::Array{text, value}); }

}  // namespace

rt::Value TBCOMBOBOX::DISABLE(rt::Args a) {
    // Must come before the base disables the control, while the focus can still be moved off it.
    disable_moving_focus(*this);
    return gui::COMBOBOX::DISABLE(a);
}

rt::Value TBCOMBOBOX::FOCUSCHANGE(gui::EVENT* e) {
    rt::Value r = gui::COMBOBOX::FOCUSCHANGE(e);
    text_focus_change(*this, e);
    return r;
}

rt::Value TBCOMBOBOX::DISPATCH(gui::EVENT* e) {
    // A query with wparam 0 is taken as a request to move on: a Tab is posted, to be handled after
    // this message, and the answer is 0. Other values reach the base class.
    if (e && e->msg == gui::CB_GETDROPPEDSTATE && e->wparam == 0) {
        post(gui::WM_KEYDOWN, gui::VK_TAB, 0);
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    return gui::COMBOBOX::DISPATCH(e);
}

rt::Value TBCOMBOBOX::FILLUSINGBLANK(rt::Args a) {
    rt::Value server = a[0];
    rt::Value text_field = a[1], value_field = a[2];
    bool blank_first = flag(a[3], true);
    rt::Array entries;
    auto read = [&](const rt::Value& field) { return rt::send(server, dbf::msg::FIELDGET(), {field}); };
    // The blank entry comes first unless a[3] is FALSE, then it comes last; either way there is
    // one, so 3 records give 4 entries and an empty server 1. The caption a[4] counts for a blank
    // in front.
    if (blank_first) {
        phantom(server);
        entries.add(pair(a[4].is_string() ? a[4] : read(text_field), read(value_field)));
    }
    rt::send(server, dbf::msg::GOTOP());
    while (!at_eof(server)) {
        entries.add(pair(read(text_field), read(value_field)));
        rt::send(server, dbf::msg::SKIP(), {rt::Value(1)});
    }
    if (!blank_first) {
        phantom(server);
        entries.add(pair(read(text_field), read(value_field)));
    }
    FILLUSING({rt::Value(entries)});
    select(1, false);
    return rt::Value(!entries.empty());
}

rt::Value TBCOMBOBOX::FILLCONDITIONALY(rt::Args a) {
    rt::Value server = a[0];
    rt::Value owner_win = owner();
    rt::Value seek_block = a[1], while_block = a[2], for_block = a[3], text_block = a[4], value_block = a[5];
    auto eval = [&](const rt::Value& b) { return rt::eval(b, {server, owner_win}); };
    if (!while_block.is_block())
        while_block = rt::Value(rt::make_block([server](rt::Args) { return rt::Value(!at_eof(server)); }, {}, 2));
    if (!for_block.is_block()) for_block = rt::Value(rt::make_block([](rt::Args) { return rt::Value(true); }, {}, 2));
    if (!text_block.is_block()) {
        // The first field, two blanks in front of its width.
        int w = 0;
        rt::Value desc = get_if(server, names::ui::TBARRAYSERVER::Msg::FIELDDESC());
        if (desc.is_array() && !desc.array_value().empty()) {
            rt::Value first = desc.array_value().get(1);
            if (first.is_array()) w = int_of(get_if(first.array_value().get(3), dbf::msg::LENGTH()));
        }
        text_block = rt::Value(rt::make_block(
            [server, w](rt::Args) {
                std::string t = rt::string_or_text(rt::send(server, dbf::msg::FIELDGET(), {rt::Value(1)}));
                // Short text is padded on the left and long text cut, both to w + 2: with a width
                // of 5, "12" gets five blanks in front.
                if (static_cast<int>(t.size()) < w + 2)
                    t = std::string(static_cast<size_t>(w + 2) - t.size(), ' ') + t;
                else
                    t = t.substr(0, static_cast<size_t>(w + 2));
                return rt::Value(t);
            },
            {}, 2));
    }
    if (!value_block.is_block()) value_block = text_block;
    rt::Array entries;
    // a[6] has three states: TRUE puts a blank entry first, FALSE puts it last, and left out there
    // is none.
    if (rt::is_true(a[6])) {
        phantom(server);
        entries.add(pair(a[7].is_string() ? a[7] : eval(text_block), eval(value_block)));
    }
    if (seek_block.is_block())
        rt::send(server, dbf::msg::SEEK(), {eval(seek_block), rt::Value(true)});
    else
        rt::send(server, dbf::msg::GOTOP());
    // The end is tested first, so the while block never runs past the last record. A false while
    // block ends the walk; a false for block just skips the record.
    while (!at_eof(server) && truthy(eval(while_block))) {
        if (truthy(eval(for_block))) entries.add(pair(eval(text_block), eval(value_block)));
        rt::send(server, dbf::msg::SKIP(), {rt::Value(1)});
    }
    if (a[6].is_logical() && !a[6].logical_value()) {
        phantom(server);
        entries.add(pair(eval(text_block), eval(value_block)));
    }
    FILLUSING({rt::Value(entries)});
    select(1, false);
    return rt::Value(entries);
}

rt::Value TBCOMBOBOX::SETDROPPEDWIDTH(rt::Args a) {
    // The argument is multiplied by 8, so 20 asks for 160 pixels. The result tells that the
    // control is alive, not that the width was set.
    post(gui::CB_SETDROPPEDWIDTH, static_cast<uintptr_t>(int_of(a[0]) * 8), 0);
    return rt::Value(alive());
}

// The real drop state (the query of the message is answered "closed").
rt::Value TBCOMBOBOX::ISDROPPED(rt::Args) { return rt::Value(dropped); }

rt::Value TBCOMBOBOX::assign_value(const rt::Value& v) { return assign_value_tracked(*this, v); }

rt::Value TBCOMBOBOX::SHOWDROPPED(rt::Args) {
    // F4 is the key that drops a combo's list. It is still in the queue on return, so ISDROPPED
    // read right away gives the old state.
    post(gui::WM_KEYDOWN, gui::VK_F4, 0);
    return rt::Value(true);
}

const rt::Class& TBCOMBOBOX::static_class() {
    using C = TBCOMBOBOX;
    static const rt::Class& c = []() -> const rt::Class& {
        rt::ClassDef<C> d("TBCOMBOBOX", gui::COMBOBOX::static_class());
        d.creatable();
        add_layout_members(d, true);
        add_value_member(d);
        d.declared()
            .assign("TEXTLIMIT", Setter<C>([](C& c, const rt::Value& v) {
                        // Sent, not posted, so the limit holds as soon as the assignment is done.
                        c.send(gui::CB_LIMITTEXT, static_cast<uintptr_t>(int_of(v)), 0);
                        return v;
                    }));
        return d.build();
    }();
    return c;
}

}  // namespace ui
