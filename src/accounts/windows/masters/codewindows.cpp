/*
 * Gives the shared code-change dialog its two uses, account codes and schedule numbers. The base
 * window drives the steps through overrides: fill_combo loads the names with their keys,
 * check_new_code accepts or refuses the target, and change_code passes the work to
 * accounts::masters. Account codes stay text and may be merged, while schedule numbers are
 * converted from text and a taken number is refused.
 */
#include "accounts/windows/masters/codewindows.h"

#include "accounts/masters/codechange.h"
#include "accounts/windows/codechange.names.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "core/order.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;
namespace cm = accounts::masters;

namespace {

// Fills the combo box from a table in an order: one entry per row.
void fill_from(const Value& combo, const rt::Symbol& cls, const core::Order& order, rt::Symbol shown,
               rt::Symbol value) {
    // A table that cannot be opened leaves the combo box empty without a message. Each entry shows
    // the trimmed text but carries the key field's value, which is what later selects the entry.
    // The table is closed again once the entries are copied.
    rt::Ref<DBFSERVER> t = tables::table_by_name(cls);
    if (!t || !t->used()) return;
    t->lib_setorder(order.value());
    for (t->go_top(); !t->eof(); t->skip(1))
        rt::send(combo, names::gui::LISTBOX::Msg::ADDITEM(),
                 {Value(rt::rtrim(tables::field_text(*t, shown))), Value(), t->get(value)});
    tables::close_table(t);
}

// Blanks around the text are ignored and the cast drops any fraction, so " 12 " gives 12.
long number_of(const std::string& s) { return static_cast<long>(rt::val(rt::alltrim(s)).number_value()); }

}  // namespace

// ---- CHANGEACCOUNTCODE -------------------------------------------------------------------

Value CHANGEACCOUNTCODE::POSTINIT(rt::Args a) {
    // Both flags are reset before the base class starts the window, so a merge is made only if
    // this window's user agrees to it.
    LMERGE = false;
    CONTINUEWINDOW = false;
    return CHANGECODEWINDOW::POSTINIT(a);
}

bool CHANGEACCOUNTCODE::fill_combo(const Value& combo) {
    fill_from(combo, names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_NM(),
              names::ACCOUNT::Fld::ACNAME(), names::ACCOUNT::Fld::ACISNO());
    return true;
}

bool CHANGEACCOUNTCODE::TBSLEVALID_MSLENAME(const Value&, const Value&, const Value&) {
    init_from_list();
    return true;
}

// A free code passes at once. A taken one passes only if the user agrees to merge; the answer goes
// both to the caller and to LMERGE, because change_code gets no merge argument and reads the
// member.
bool CHANGEACCOUNTCODE::check_new_code(const std::string& new_code, bool& merge) {
    if (!cm::account_exists(new_code)) return true;
    util::error_box("Account Code Already Exists", Value(this));
    if (!util::ui().yes_no_box(Value(this), "Merge Account", "Would You Like To Merge Both Accounts")) return false;
    merge = LMERGE = true;
    return true;
}

bool CHANGEACCOUNTCODE::change_code(const std::string& old_code, const std::string& new_code, util::Progress* p) {
    return cm::change_account_code(old_code, new_code, LMERGE, p);
}

Value CHANGEACCOUNTCODE::DESTROY(rt::Args a) {
    // The number table is reopened before the base class takes the window down.
    GLOBALOPEN();
    return CHANGECODEWINDOW::DESTROY(a);
}

const rt::Class& CHANGEACCOUNTCODE::static_class() {
    using W = CHANGEACCOUNTCODE;
    static const rt::Class& c = rt::ClassDef<W>("CHANGEACCOUNTCODE", CHANGECODEWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- CHANGESCHEDULENO --------------------------------------------------------------------

Value CHANGESCHEDULENO::POSTINIT(rt::Args a) {
    // The old-number edit is enabled so that a number can be typed as well as picked;
    // EDITFOCUSCHANGE below checks what was typed.
    rt::send(ui::control(*this, names::CHANGECODEWINDOW::Ctl::ODCMOLDCODE()), gui::msg::ENABLE());
    return CHANGECODEWINDOW::POSTINIT(a);
}

bool CHANGESCHEDULENO::fill_combo(const Value& combo) {
    fill_from(combo, names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR(),
              names::SCHEDULE::Fld::SCNAME(), names::SCHEDULE::Fld::SCISNO());
    return true;
}

Value CHANGESCHEDULENO::EDITFOCUSCHANGE(gui::EVENT* e) {
    // Holds a reference for the whole call, since the base handler may lead to the window being
    // destroyed; alive() is tested afterwards for the same reason.
    rt::Ref<CHANGESCHEDULENO> keep(this);
    Value r = CHANGECODEWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    const Value old_edit = ui::control(*this, names::CHANGECODEWINDOW::Ctl::ODCMOLDCODE());
    // Only the old-number edit losing the focus goes further; gaining focus, or another control,
    // returns the base result.
    if (!f || f->gotfocus || !alive() || !f->control.is_object() ||
        f->control.object_value() != old_edit.object_value())
        return r;
    Value combo = ui::control(*this, names::CHANGECODEWINDOW::Ctl::ODCMCOMBONAME());
    const std::string typed = rt::alltrim(old_text());
    if (typed.empty()) {
        rt::assign(combo, gui::msg::TEXTVALUE(), Value(""));
    } else if (cm::schedule_exists(number_of(typed))) {
        // The combo entries carry the schedule number as their value, so the typed number selects
        // the matching name: "12" selects the entry whose SCISNO is 12. An unknown number blanks
        // the name, and the focus goes back to the edit.
        rt::assign(combo, gui::msg::VALUE(), Value(static_cast<double>(number_of(typed))));
    } else {
        rt::assign(combo, gui::msg::TEXTVALUE(), Value(""));
        util::error_box("Schedule No." + typed + " Doesn't Exists", Value(this));
        rt::send(old_edit, gui::msg::SETFOCUS());
    }
    return r;
}

bool CHANGESCHEDULENO::check_new_code(const std::string& new_code, bool&) {
    // Schedules have no merge, so the flag is left untouched and a taken number is refused.
    if (!cm::schedule_exists(number_of(new_code))) return true;
    util::error_box("Schedule No. Already Exists", Value(this));
    return false;
}

bool CHANGESCHEDULENO::change_code(const std::string& old_code, const std::string& new_code, util::Progress* p) {
    return cm::change_schedule_number(number_of(old_code), number_of(new_code), p);
}

Value CHANGESCHEDULENO::DESTROY(rt::Args a) {
    GLOBALOPEN();
    return CHANGECODEWINDOW::DESTROY(a);
}

const rt::Class& CHANGESCHEDULENO::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CHANGESCHEDULENO>("CHANGESCHEDULENO", CHANGECODEWINDOW::static_class()).creatable().build();
    return c;
}
