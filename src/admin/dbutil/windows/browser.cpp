/*
 * Shows one open table in a grid and lets the user move through it and mark records as deleted.
 * POSTINIT keeps the owner, SHOW turns the entry into columns and hands the table to the grid, and
 * the toolbar commands then send their messages to that same table through table_. SHOW also
 * switches off the shared setting that hides deleted records, and DESTROY puts back the value SHOW
 * saved. The commands that need input get it through ask, whose answer may be NIL.
 */
#include "admin/dbutil/windows/browser.h"

#include <vector>

#include "admin/dbutil/entry.h"
#include "admin/dbutil/operations.h"
#include "admin/dbutil/windows/browser.names.h"
#include "admin/dbutil/windows/dbuwindow.names.h"
#include "admin/dbutil/windows/names.msg.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "core/filesystem.names.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/dialogs/names.cls.h"
#include "ui/grid/browser.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace {

// The open-table entry of a tree item (its VALUE) or the entry itself.
rt::Array entry_of(const Value& item) {
    // An item that is neither an array nor an object with an array as its VALUE gives an empty
    // array, which SHOW takes as "no table".
    if (item.is_array()) return item.array_value();
    if (item.is_object()) {
        Value v = rt::access(item, gui::msg::VALUE());
        if (v.is_array()) return v.array_value();
    }
    return {};
}

}  // namespace

Value DBUBROWSER::POSTINIT(rt::Args a) {
    AUTOCLOSESERVER = false;
    // The fourth argument is the utility window, which SHOW asks for the other open tables. It is
    // not passed on: the base gets the first three arguments, six NILs and three flags.
    OOWNER = a[3];
    Value args[12] = {a[0], a[1], a[2], Value(), Value(), Value(), Value(), Value(), Value(),
                      Value(false), Value(false), Value(true)};
    return ui::TBTABLE::POSTINIT(rt::Args(args, 12));
}

Value DBUBROWSER::SHOW(rt::Args a) {
    const rt::Array entry = entry_of(a[1]);
    const bool view = rt::is_true(a[2]);
    // Without a table (a window made by class name alone) it shows empty.
    if (entry.empty()) return ui::TBTABLE::SHOW({a[0]});
    set_list_caption(dbutil::entry_file(entry));
    // Saved before the setting is changed below. It stays unset when SHOW returned early, and
    // DESTROY then restores nothing.
    LSETDELETED = Value(rt::settings().deleted_hidden);
    std::vector<rt::Array> others;
    if (view) {
        Value listed;
        if (OOWNER.is_object() && rt::is_method(*OOWNER.object_value(), names::DBUWINDOW::Msg::GETALLITEMS()))
            listed = rt::send(OOWNER, names::DBUWINDOW::Msg::GETALLITEMS(),
                              {Value(names::TBFILESYSTEM::Msg::FILELIST()), a[1]});
        else
            listed = AOTHERS;
        if (listed.is_array())
            for (const Value& row : listed.array_value().items()) {
                // A listed row comes in two shapes: with the entry in its second slot, or as the
                // entry itself. An array in slot 2 decides for the first; a row that is no array
                // gives an empty entry and is dropped.
                rt::Array e = row.is_array() && row.array_value().get(2).is_array() ? row.array_value().get(2).array_value()
                              : row.is_array()                                      ? row.array_value()
                                                                                    : rt::Array();
                // The window's own table is left out by its file name, since its fields already
                // come from `entry`.
                if (!e.empty() && dbutil::entry_file(e) != dbutil::entry_file(entry)) others.push_back(e);
            }
    }
    rt::Array columns;
    for (const dbutil::BrowseColumn& c : dbutil::browse_columns(entry, others, view))
        columns.add(Value(rt::Array{Value(c.caption), c.value, Value(int64_t{c.width})}));
    // Changed before the grid receives the table, so that its first reading already includes
    // deleted records. The setting is not the window's own: other code that reads it sees the
    // change until DESTROY.
    rt::settings().deleted_hidden = false;
    table_ = dbutil::entry_table(entry);
    // The table belongs to the utility's entry: the grid leaves it open.
    grid()->auto_close = false;
    grid()->USEWITHFS({table_, Value(), Value(), Value(), Value(columns)});
    return ui::TBTABLE::SHOW({a[0]});
}

Value DBUBROWSER::DESTROY(rt::Args a) {
    // restored_ keeps a repeated DESTROY from overwriting a setting that was changed after the
    // first one.
    if (!restored_ && LSETDELETED.is_logical()) {
        rt::settings().deleted_hidden = LSETDELETED.logical_value();
        restored_ = true;
    }
    return ui::TBTABLE::DESTROY(a);
}

Value DBUBROWSER::ADDTOOLBAR(rt::Args a) {
    // Buttons that are already there mean the bar was built, so a second call adds none.
    if (NTBBUTTONS > 0) return Value(true);
    TBTBWIDTH = 42;
    ui::TBTABLE::ADDTOOLBAR(a);
    TBTOOLBARADDGAP({});
    // The command is the symbol of the method that the button runs, so a new button needs a method
    // declared under that name in the class.
    auto add = [&](const char* caption, rt::Symbol cmd, const char* tip) {
        TBTOOLBARADD({Value(caption), Value(cmd), Value(tip), Value(), Value(true), Value(false)});
    };
    add("Seek", ::names::DBUBROWSER::Msg::DBUSEEK(), "Seek a Record");
    add("Goto", ::names::DBUBROWSER::Msg::DBUGOTO(), "Move To Record");
    add("Locate", ::names::DBUBROWSER::Msg::DBULOCATE(), "Locate Record");
    add("Skip", ::names::DBUBROWSER::Msg::DBUSKIP(), "Skip");
    TBTOOLBARSHOW({});
    return Value(true);
}

Value DBUBROWSER::KEYDOWN(gui::KEYEVENT* e) {
    // The key also goes on to the base class afterwards, as does a null event.
    if (e && e->KEYCODE() == gui::VK_DELETE) TBREMOVE({});
    return ui::TBTABLE::KEYDOWN(e);
}

// Toggles the deletion mark: a marked record is recalled, another one is deleted. Since SHOW lets
// deleted records appear, the record stays in the grid and a second call undoes the first. With no
// table in use, or at end of file, there is no record to mark and the answer is FALSE.
Value DBUBROWSER::TBREMOVE(rt::Args) {
    DBSERVER* s = dbutil::table_server(table_);
    if (!s || !s->used() || s->rows_eof()) return Value(false);
    if (rt::is_true(rt::send(table_, names::DBSERVER::Msg::DELETED())))
        rt::send(table_, names::DBSERVER::Msg::RECALL());
    else
        rt::send(table_, dbf::msg::DELETE());
    rt::send(*grid(), gui::msg::REFRESH());
    return Value(true);
}

// The field spec named by the symbol shapes the input. The answer is NIL when no INPUTBOX class is
// registered, so callers test its type before using it.
Value DBUBROWSER::ask(const char* caption, const rt::Symbol& spec) {
    if (!rt::is_class(names::ui_dialogs::cls::INPUTBOX())) return Value();
    rt::Ref<rt::Object> box = rt::create(names::ui_dialogs::cls::INPUTBOX(), {Value(this)});
    return rt::send(*box, gui::msg::SHOW(), {Value(), Value(caption), DBFSERVER::spec(spec), Value(), Value(true)});
}

Value DBUBROWSER::DBUSEEK(rt::Args) {
    // Order 0 means that no index is in control, and a seek needs one; the command then ends
    // without asking.
    if (rt::send(table_, dbf::msg::INDEXORD()).as_int() == 0) return Value(true);
    const Value v = ask("Expression", names::core::cls::CHARACTER40());
    rt::send(table_, dbf::msg::SEEK(), {Value(rt::alltrim(rt::string_or_empty(v)))});
    return Value(true);
}

Value DBUBROWSER::DBUGOTO(rt::Args) {
    const Value v = ask("Move Record", names::core::cls::NUMERIC3());
    // An answer that is no number is sent as 0.
    rt::send(table_, dbf::msg::GOTO(), {Value(v.is_number() ? v.as_int() : int64_t{0})});
    return Value(true);
}

Value DBUBROWSER::DBULOCATE(rt::Args) {
    const std::string text = rt::alltrim(rt::string_or_empty(ask("Expression", names::core::cls::CHARACTER80())));
    DBSERVER* s = dbutil::table_server(table_);
    // An empty text ends the command before anything is compiled. The test of `s` also covers its
    // use in the catch block.
    if (!s || !s->used() || text.empty()) return Value(true);
    // The typed condition compiles through the restricted set.
    Value cond;
    try {
        cond = dbutil::typed_condition(text, table_);
    } catch (rt::Error& e) {
        // A condition that does not compile is reported by the table's own error handling and goes
        // no further than this command.
        s->on_error(e);
        return Value(true);
    }
    if (!rt::is_true(rt::send(table_, names::DBSERVER::Msg::LOCATE(), {cond})))
        util::ui().error_box(GOMAINWINDOW, "Not Found");
    return Value(true);
}

Value DBUBROWSER::DBUSKIP(rt::Args) {
    const Value v = ask("Skip Records", names::core::cls::NUMERIC3());
    // A negative number moves back; an answer that is no number becomes 0, which moves by no
    // records.
    rt::send(table_, dbf::msg::SKIP(), {Value(v.is_number() ? v.as_int() : int64_t{0})});
    return Value(true);
}

const rt::Class& DBUBROWSER::static_class() {
    using W = DBUBROWSER;
    // Built on the first call and shared from then on; the base class is obtained first, as an
    // argument.
    static const rt::Class& c = rt::ClassDef<W>("DBUBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
