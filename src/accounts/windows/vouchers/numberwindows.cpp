/*
 * Changes or copies one voucher's number through hooks of the code-change dialog. fill_combo loads
 * the voucher types with their series as the picked value, and series() turns the pick into the
 * key that the later checks and the final change_code share. COPYVOUCHERNO inherits all of this
 * and replaces just the last step, so a change to the checks affects both windows.
 */
#include "accounts/windows/vouchers/numberwindows.h"

#include "accounts/vouchers/numbertools.h"
#include "accounts/windows/codechange.names.h"
#include "core/dbfserver.h"
#include "core/globaltable.h"
#include "platform/gui/edit.names.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.names.h"
#include "platform/gui/messages.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Value;
namespace nt = accounts::vouchers;

Value CHANGEVOUCHERNO::POSTINIT(rt::Args a) {
    for (const rt::Symbol& e :
         {names::CHANGECODEWINDOW::Ctl::ODCMOLDCODE(), names::CHANGECODEWINDOW::Ctl::ODCMNEWCODE()}) {
        Value edit = ui::control(*this, e);
        rt::assign(edit, names::gui::EDIT::Msg::PICTURE(), Value("999999"));
    }
    // The old number is typed here instead of being filled from the list (init_from_list does
    // nothing), so its edit has to accept input.
    rt::send(ui::control(*this, names::CHANGECODEWINDOW::Ctl::ODCMOLDCODE()), gui::msg::ENABLE());
    return CHANGECODEWINDOW::POSTINIT(a);
}

bool CHANGEVOUCHERNO::fill_combo(const Value& combo) {
    rt::Ref<DBFSERVER> types = tables::table_by_name(names::tables_accounts::cls::VNTYPE());
    // Without the type table the combo simply stays empty; true is returned either way.
    if (!types || !types->used()) return true;
    types->lib_setorder(names::VNTYPE::Tag::VT_NM());
    for (types->go_top(); !types->eof(); types->skip(1))
        rt::send(combo, names::gui::LISTBOX::Msg::ADDITEM(),
                 {Value(rt::rtrim(tables::field_text(*types, names::VNTYPE::Fld::VTNAME()))), Value(),
                  types->get(names::VNTYPE::Fld::VTSERIES())});
    tables::close_table(types);
    return true;
}

std::string CHANGEVOUCHERNO::series() { return nt::series_key(rt::string_or_text(picked())); }

Value CHANGEVOUCHERNO::EDITFOCUSCHANGE(gui::EVENT* e) {
    // The reference keeps the object in memory while the base handler runs, so that alive() can
    // still be asked after it.
    rt::Ref<CHANGEVOUCHERNO> keep(this);
    Value r = CHANGECODEWINDOW::EDITFOCUSCHANGE(e);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    const Value old_edit = ui::control(*this, names::CHANGECODEWINDOW::Ctl::ODCMOLDCODE());
    // Past this test the event is the old number's edit losing the focus in a window that is still
    // open.
    if (!f || f->gotfocus || !alive() || !f->control.is_object() ||
        f->control.object_value() != old_edit.object_value())
        return r;
    const std::string typed = rt::alltrim(old_text());
    if (rt::alltrim(series()).empty() || typed.empty()) return r;
    if (!nt::voucher_exists(series(), typed)) {
        util::error_box("Voucher No." + typed + " Doesn't Exists", Value(this));
        rt::assign(old_edit, gui::msg::TEXTVALUE(), Value(""));
        rt::send(old_edit, gui::msg::SETFOCUS());
    }
    return r;
}

// The merge flag is left as the caller set it: a number in use is refused, never merged.
bool CHANGEVOUCHERNO::check_new_code(const std::string& new_code, bool&) {
    if (nt::number_free(series(), new_code)) return true;
    util::error_box("Voucher No. Already Exists", Value(this));
    return false;
}

bool CHANGEVOUCHERNO::change_code(const std::string& old_code, const std::string& new_code, util::Progress* p) {
    return nt::change_voucher_number(series(), old_code, new_code, p);
}

bool COPYVOUCHERNO::change_code(const std::string& old_code, const std::string& new_code, util::Progress* p) {
    return nt::copy_voucher_number(series(), old_code, new_code, p);
}

Value CHANGEVOUCHERNO::DESTROY(rt::Args a) {
    GLOBALOPEN();
    return CHANGECODEWINDOW::DESTROY(a);
}

const rt::Class& CHANGEVOUCHERNO::static_class() {
    static const rt::Class& c =
        rt::ClassDef<CHANGEVOUCHERNO>("CHANGEVOUCHERNO", CHANGECODEWINDOW::static_class()).creatable().build();
    return c;
}

// Registered on CHANGEVOUCHERNO's class, which is how the copy gets the combo, the checks and
// DESTROY.
const rt::Class& COPYVOUCHERNO::static_class() {
    static const rt::Class& c =
        rt::ClassDef<COPYVOUCHERNO>("COPYVOUCHERNO", CHANGEVOUCHERNO::static_class()).creatable().build();
    return c;
}
