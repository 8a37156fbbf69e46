/*
 * Runs the utility's main window around its file tree, whose first item is a fixed root and whose
 * other items carry the entries of the open tables. Menu commands fetch the selected entry and
 * work on its table or hand it to another window, and the field and tag lists are filled from that
 * entry. Tables enter the tree through add_entry and leave it through close_item, which closes the
 * table and drops its item together; DESTROY closes those that remain. Tree positions count from 1
 * while the item vector counts from 0, so item n is items[n - 1]. A view file stores the list of
 * tables and can build it up again.
 */
#include "admin/dbutil/windows/dbuwindow.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "admin/dbutil/entry.h"
#include "admin/dbutil/operations.h"
#include "admin/dbutil/viewfile.h"
#include "admin/dbutil/windows/dbuwindow.names.h"
#include "admin/dbutil/windows/names.cls.h"
#include "admin/dbutil/windows/names.control.h"
#include "admin/dbutil/windows/names.msg.h"
#include "admin/dbutil/windows/utilitywin.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/workarea.h"
#include "platform/gui/commondlg.names.h"
#include "platform/gui/control.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/winconst.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "ui/controls/names.cls.h"
#include "ui/core/corecontrols.names.h"
#include "ui/framework/menudecl.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/ui.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace DBUWINDOW_decl {

using gui::ControlKind;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCFILELIST", &uic::TBTREEVIEW, ControlKind::TreeView, "", {4, 5, 100, 217}, gui::WS_BORDER, "FILELIST"},
    {101, "ODCFIELDLIST", &uic::TBLISTVIEW, ControlKind::ListView, "", {266, 5, 182, 217}, gui::WS_BORDER, "FIELDLIST"},
    {102, "ODCINDEXLIST", &uic::TBLISTVIEW, ControlKind::ListView, "", {108, 5, 154, 217}, gui::WS_BORDER, "INDEXLIST"},
};
constexpr ui::WindowDecl kWindow{"DBUWIndow", {0, 0, 460, 228}, "Data Base Utility", {"MS Sans Serif", 8}, kControls};

constexpr ui::MenuRow kOpen[] = {{.id = 24001, .caption = "Database", .name = "OPENDATABASE"},
                                 {.id = 24002, .caption = "View", .name = "OPENVIEW"}};
constexpr ui::MenuRow kCreate[] = {{.id = 24011, .caption = "Database", .name = "DATABASECREATE"},
                                   {.id = 24012, .caption = "Index", .name = "INDEXCREATE"}};
constexpr ui::MenuRow kSave[] = {{.id = 24021, .caption = "View", .name = "SAVEVIEW"}};
constexpr ui::MenuRow kBrowse[] = {{.id = 24031, .caption = "Database", .name = "BROWSEDATABASE"},
                                   {.id = 24032, .caption = "View", .name = "BROWSEVIEW"}};
constexpr ui::MenuRow kUtility[] = {
    {.id = 24041, .caption = "Copy ", .name = "COPYDATABASE"}, {.id = 24042, .caption = "Append", .name = "APPENDDATA"},
    {.id = 24043, .caption = "Replace", .name = "REPLACEDATA"}, {.id = 24044, .caption = "Pack", .name = "PACKDATABASE"},
    {.id = 24045, .caption = "Zap", .name = "ZAPDATABASE"},     {.id = 24046, .caption = "Run", .name = "RUNCOMMAND"},
};
constexpr ui::MenuRow kSet[] = {{.id = 24051, .caption = "Filter", .name = "FILTERDATA"},
                                {.id = 24052, .caption = "Relation", .name = "RELATIONSTRING"},
                                {.id = 24053, .caption = "Fields", .name = "SELECTFIELDS"}};
constexpr ui::MenuRow kClose[] = {{.id = 24061, .caption = "Database", .name = "CLOSEDATABASE"}};
constexpr ui::MenuRow kExit[] = {{.id = 24081, .caption = "Yes", .name = "DESTROY"},
                                 {.id = 24082, .caption = "No", .name = "EXIT_NO"}};
// Rows with a popup open a submenu. Names of the rows below them, such as PACKDATABASE, match
// methods of DBUWINDOW, so the two have to be changed together.
constexpr ui::MenuRow kBar[] = {
    {.id = 24000, .caption = "Open", .name = "_OPEN", .popup = kOpen},
    {.id = 24010, .caption = "Create", .name = "_CREATE", .popup = kCreate},
    {.id = 24020, .caption = "Save", .name = "_SAVE", .popup = kSave},
    {.id = 24030, .caption = "Browse", .name = "_BROWSE", .popup = kBrowse},
    {.id = 24040, .caption = "Utility", .name = "_UTILITY", .popup = kUtility},
    {.id = 24050, .caption = "Set", .name = "_SET", .popup = kSet},
    {.id = 24060, .caption = "Close", .name = "_CLOSE", .popup = kClose},
    {.id = 24070, .caption = "Help", .name = "HELP"},
    {.id = 24080, .caption = "Exit", .name = "_EXIT", .popup = kExit},
};
constexpr ui::MenuDecl kMenu{names::admin_dbutil_windows::cls::DBUMENU, "DBUMenu", kBar, false};

// Not just a label: selected_entry recognises the root by this text.
constexpr const char* kRoot = "File List";

}  // namespace DBUWINDOW_decl

namespace {

// Null when the control is missing or is no list view, so callers test the result before use.
gui::LISTVIEW* list_of(rt::Object& w, const rt::Symbol& member) {
    Value c = ui::control(w, member);
    return c.is_object() ? dynamic_cast<gui::LISTVIEW*>(c.object_value()) : nullptr;
}

// Tells the backend that a list's or the tree's rows changed (the model's
// own change notice, which the list classes give no method for).
struct ItemsChanged : gui::LISTVIEW {
    // The change notice is reached through the derived struct, but the member pointer has the type
    // of the base that declares it. That is why it can be called on an element that is no
    // ItemsChanged, such as the tree.
    static void tell(gui::Element& e) {
        auto notice = &ItemsChanged::changed;
        (e.*notice)(gui::kChangeItems);
    }
};

// Gives the text for a list cell: numbers as whole numbers, so a width of 10 becomes "10", and a
// value without text, such as nil, as an empty cell.
std::string cell(const Value& v) {
    if (v.is_number()) return std::to_string(v.as_int());
    return rt::string_or_empty(v);
}

}  // namespace

Value DBUMENU::INIT(rt::Args) {
    gui::MENU::INIT({Value(DBUWINDOW_decl::kMenu.resource)});
    ui::register_menu_items(*this, DBUWINDOW_decl::kMenu);
    return Value();
}

Value DBUWINDOW::INIT(rt::Args a) {
    begin(DBUWINDOW_decl::kWindow, a);
    // The root goes in first and so holds position 1, which close_item spares and which new tables
    // name as their parent.
    if (gui::TREEVIEW* t = tree()) {
        gui::TREEVIEW::Item root;
        root.text = DBUWINDOW_decl::kRoot;
        t->items.push_back(root);
        t->select(1);
    }
    if (gui::LISTVIEW* f = list_of(*this, names::DBUWINDOW::Ctl::ODCFIELDLIST()))
        f->columns = {"Field Name", "Type", "Width", "Dec"};
    if (gui::LISTVIEW* i = list_of(*this, names::DBUWINDOW::Ctl::ODCINDEXLIST()))
        i->columns = {"Tag Name", "Key Expression"};
    finish(DBUWINDOW_decl::kWindow, a);
    return Value();
}

gui::TREEVIEW* DBUWINDOW::tree() {
    Value c = ui::control(*this, names::DBUWINDOW::Ctl::ODCFILELIST());
    return c.is_object() ? dynamic_cast<gui::TREEVIEW*>(c.object_value()) : nullptr;
}

// Returns an empty array when no table is selected: nothing chosen, the root chosen, or a number
// outside the list. The commands test for that and then do nothing.
rt::Array DBUWINDOW::selected_entry() {
    gui::TREEVIEW* t = tree();
    if (!t || t->selected < 1 || t->selected > static_cast<int>(t->items.size())) return {};
    // The selection counts from 1, so selected = 2 reads items[1], the first table below the root.
    const auto& it = t->items[static_cast<size_t>(t->selected - 1)];
    if (it.text == DBUWINDOW_decl::kRoot || !it.value.is_array()) return {};
    return it.value.array_value();
}

// Puts a table below the root, selects it and shows its fields and tags. The item's value is the
// entry itself, from which later commands get the table.
void DBUWINDOW::add_entry(const rt::Array& entry) {
    gui::TREEVIEW* t = tree();
    if (!t) return;
    // The middle argument is the parent's position, 1 for the root; GETALLITEMS collects the items
    // by it.
    rt::send(Value(t), names::ui::SELECTIONLISTBOX::Msg::ADDITEM(),
             {Value(dbutil::entry_alias(entry)), Value(int64_t{1}), Value(entry)});
    // The new item is the last one, so its position equals the count: the root and two tables give
    // 3.
    t->select(static_cast<int>(t->items.size()));
    FILLLISTVIEW(Value(entry));
}

void DBUWINDOW::clear_lists() {
    for (const rt::Symbol& m : {names::DBUWINDOW::Ctl::ODCFIELDLIST(), names::DBUWINDOW::Ctl::ODCINDEXLIST()})
        if (gui::LISTVIEW* l = list_of(*this, m)) {
            l->rows.clear();
            l->selected = 0;
            // The rows are changed directly in the model, so the backend has to be told or the old
            // ones would stay on the screen.
            ItemsChanged::tell(*l);
        }
}

// Draws both lists from an entry. An item that is no array leaves them empty, and nil comes back
// when either control is missing.
Value DBUWINDOW::FILLLISTVIEW(const Value& item) {
    rt::Array entry = item.is_array() ? item.array_value() : rt::Array();
    gui::LISTVIEW* f = list_of(*this, names::DBUWINDOW::Ctl::ODCFIELDLIST());
    gui::LISTVIEW* i = list_of(*this, names::DBUWINDOW::Ctl::ODCINDEXLIST());
    if (!f || !i) return Value();
    f->rows.clear();
    i->rows.clear();
    const rt::Array fields = dbutil::entry_rows(entry, dbutil::kFields);
    for (const Value& v : fields.items()) {
        if (!v.is_array()) continue;
        const rt::Array r = v.array_value();
        // Element 2 tells whether the field is chosen, and a field left out is not listed. A row
        // {"CODE", true, "C", 4, 0} is shown as CODE, C, 4, 0.
        if (!rt::is_true(r.get(2))) continue;
        f->rows.push_back({cell(r.get(1)), cell(r.get(3)), cell(r.get(4)), cell(r.get(5))});
    }
    for (const Value& v : dbutil::entry_rows(entry, dbutil::kOrders).items()) {
        if (!v.is_array()) continue;
        const rt::Array r = v.array_value();
        i->rows.push_back({cell(r.get(1)), cell(r.get(2))});
    }
    ItemsChanged::tell(*f);
    ItemsChanged::tell(*i);
    return Value(true);
}

// With no table selected the lists keep what they show, which is why the closing commands call
// clear_lists first.
void DBUWINDOW::fill_for_selected() {
    rt::Array e = selected_entry();
    if (!e.empty()) FILLLISTVIEW(Value(e));
}

// Returns a {text, entry} pair for each table directly below the root, in tree order. When an
// entry is given as `excluded`, tables with the same file are left out; the first argument is not
// used.
Value DBUWINDOW::GETALLITEMS(const Value&, const Value& excluded) {
    rt::Array out;
    gui::TREEVIEW* t = tree();
    if (!t) return Value(out);
    std::string skip;
    if (excluded.is_array()) skip = dbutil::entry_file(excluded.array_value());
    for (const auto& it : t->items) {
        if (it.parent != 1 || !it.value.is_array()) continue;
        if (excluded.is_array() && dbutil::entry_file(it.value.array_value()) == skip) continue;
        out.add(Value(rt::Array{Value(it.text), it.value}));
    }
    return Value(out);
}

// Shows the open or save dialog and returns the chosen name trimmed. An empty result means that no
// file was chosen, and callers then stop without a change.
std::string DBUWINDOW::ask_file(bool save, const char* pattern, const char* description) {
    rt::Ref<rt::Object> d =
        rt::create(save ? names::platform_gui::cls::SAVEASDIALOG() : names::platform_gui::cls::OPENDIALOG(),
                   {Value(this), Value(pattern)});
    rt::assign(Value(d), names::gui::OPENDIALOG::Msg::INITIALDIRECTORY(), Value(rt::settings().default_dir));
    rt::send(*d, dbf::msg::SETFILTER(), {Value(rt::Array{Value(pattern)}), Value(rt::Array{Value(description)})});
    rt::send(*d, gui::msg::SHOW());
    return rt::alltrim(rt::string_or_empty(rt::access(Value(d), names::KNCONSTCLASS::Msg::FILENAME())));
}

bool DBUWINDOW::OPENDATABASE() {
    const std::string file = ask_file(false, "*.DBF", "Database Files");
    if (file.empty()) return true;
    // The array is kept in a named variable because the loop walks over its items; a temporary
    // could be gone before the first pass.
    const rt::Array all1 = GETALLITEMS(Value(), Value()).array_value();
    for (const Value& row : all1.items())
        if (dbutil::entry_file(row.array_value().get(2).array_value()) == file) return true;
    rt::Array entry = dbutil::open_entry(file);
    // A table that did not open leaves no item (its error went to the handler).
    if (!entry.empty()) add_entry(entry);
    return true;
}

void DBUWINDOW::close_item(int n) {
    gui::TREEVIEW* t = tree();
    // n is a tree position counted from 1. Anything below 2 is refused, so the root cannot be
    // removed.
    if (!t || n < 2 || n > static_cast<int>(t->items.size())) return;
    // The value is copied out because the item holding it is erased below.
    const Value v = t->items[static_cast<size_t>(n - 1)].value;
    if (v.is_array()) dbutil::close_entry(v.array_value());
    t->items.erase(t->items.begin() + (n - 1));
    ItemsChanged::tell(*t);
    // Selects the table that moved into the gap, or the new last item. Closing 3 of 4 leaves three
    // items and selects 3; closing 3 of 3 selects 2; closing the one open table selects the root.
    const int next = std::min(n, static_cast<int>(t->items.size()));
    // The old number now points at another item or past the end, so it is cleared before the new
    // selection is sent.
    t->selected = 0;
    rt::send(Value(t), names::ui::SELECTIONLISTBOX::Msg::SELECTITEM(), {Value(int64_t{next})});
}

// Closes the listed table that uses the given file and tells whether there was one. The structure
// editor calls it before writing over a file and opens the table again if the answer is true.
bool DBUWINDOW::close_table(const std::string& file) {
    gui::TREEVIEW* t = tree();
    if (!t) return false;
    std::error_code ec;
    // Both names go through the same path function with the same default extension, so that the
    // comparison is between like forms.
    const std::string wanted = dbf::table_path(file, ".DBF");
    for (size_t n = 1; n < t->items.size(); ++n) {
        if (!t->items[n].value.is_array()) continue;
        const std::string open = dbf::table_path(dbutil::entry_file(t->items[n].value.array_value()), ".DBF");
        // equivalent() also catches two spellings of one file. With an error code it gives false,
        // rather than throwing, for a file that does not exist yet.
        if (open == wanted || std::filesystem::equivalent(open, wanted, ec)) {
            // The index counts from 0 and close_item from 1, hence n + 1. The item is erased by
            // this call, so the loop must not go on afterwards.
            close_item(static_cast<int>(n + 1));
            clear_lists();
            fill_for_selected();
            return true;
        }
    }
    return false;
}

bool DBUWINDOW::CLOSEDATABASE() {
    gui::TREEVIEW* t = tree();
    // The root gives an empty entry, so choosing Close while it is selected does nothing.
    if (selected_entry().empty() || !t) return true;
    close_item(t->selected);
    clear_lists();
    fill_for_selected();
    return true;
}

bool DBUWINDOW::browse(bool view) {
    rt::Array e = selected_entry();
    // The browser is created by class name and the command does nothing if that class is not
    // registered; set_command, utility, RUNCOMMAND and DATABASECREATE do the same.
    if (e.empty() || !rt::is_class(names::admin_dbutil_windows::cls::DBUBROWSER())) return true;
    Value b(rt::create(names::admin_dbutil_windows::cls::DBUBROWSER(), {Value(), Value(), Value(), Value(this)}));
    rt::send(b, gui::msg::SHOW(), {Value(), Value(e), Value(view)});
    return true;
}

// Finds the table by its file name, not by the identity of the entry. If it is not in the tree,
// the selection stays where it is.
void DBUWINDOW::select_entry(const rt::Array& entry) {
    gui::TREEVIEW* t = tree();
    if (!t || entry.empty()) return;
    const std::string file = dbutil::entry_file(entry);
    for (size_t n = 1; n < t->items.size(); ++n)
        if (t->items[n].value.is_array() && dbutil::entry_file(t->items[n].value.array_value()) == file) {
            t->select(static_cast<int>(n + 1));
            return;
        }
}

// Common to Index, Filter and Relation: the code letter passed to SHOW tells the dialog which of
// them was asked for.
bool DBUWINDOW::set_command(const char* code) {
    rt::Array e = selected_entry();
    if (e.empty() || !rt::is_class(names::admin_dbutil_windows::cls::SETCOMMANDSWINDOW())) return true;
    rt::Ref<rt::Object> d = rt::create(names::admin_dbutil_windows::cls::SETCOMMANDSWINDOW(), {Value(this)});
    rt::send(*d, gui::msg::SHOW(), {Value(), Value(e), Value(code)});
    return true;
}

bool DBUWINDOW::utility(const char* code) {
    rt::Array e = selected_entry();
    if (e.empty() || !rt::is_class(names::admin_dbutil_windows::cls::UTILITYWINDOW())) return true;
    const std::string alias = rt::alltrim(dbutil::entry_alias(e));
    rt::Ref<rt::Object> d = rt::create(names::admin_dbutil_windows::cls::UTILITYWINDOW(), {Value(this)});
    const std::string c = code;
    // Copy and Append need a prompt naming the table, and it is set before SHOW: "C" with alias
    // PARTY gives "Copy PARTY.DBF To...". Replace, "R", leaves the prompt as it is.
    if (c != "R") {
        Value prompt = ui::control(*d, names::UTILITYWINDOW::Ctl::ODCTXTCOPYFILE());
        rt::assign(prompt, gui::msg::CAPTION(),
                   Value(c == "C" ? "Copy " + alias + ".DBF To..." : "Append to " + alias + ".DBF From..."));
    }
    rt::send(*d, gui::msg::SHOW(), {Value(), Value(alias), Value(e), Value(code)});
    return true;
}

bool DBUWINDOW::COPYDATABASE() { return utility("C"); }
bool DBUWINDOW::APPENDDATA() { return utility("A"); }
bool DBUWINDOW::REPLACEDATA() { return utility("R"); }

bool DBUWINDOW::RUNCOMMAND() {
    if (!rt::is_class(names::admin_dbutil_windows::cls::RUNWINDOW())) return true;
    rt::Ref<rt::Object> w = rt::create(names::admin_dbutil_windows::cls::RUNWINDOW(), {Value(this)});
    rt::send(*w, gui::msg::SHOW());
    return true;
}

bool DBUWINDOW::DATABASECREATE() {
    if (!rt::is_class(names::admin_dbutil_windows::cls::DATASTRUWINDOW())) return true;
    // The root selected: an empty structure; a table: made like it.
    const rt::Array e = selected_entry();
    // This window is passed as the owner because the editor's OK goes back to it to close a table
    // that is saved over and to add it again.
    rt::Ref<rt::Object> d = rt::create(names::admin_dbutil_windows::cls::DATASTRUWINDOW(), {Value(this)});
    rt::send(*d, gui::msg::SHOW(), {Value(), e.empty() ? Value() : Value(e)});
    return true;
}

bool DBUWINDOW::INDEXCREATE() { return set_command("I"); }
bool DBUWINDOW::FILTERDATA() { return set_command("F"); }
bool DBUWINDOW::RELATIONSTRING() {
    gui::TREEVIEW* t = tree();
    // The root counts as an item, so two items mean a single table, and a relation needs a second
    // one to lead to.
    if (!t || t->items.size() <= 2) return true;
    return set_command("R");
}

bool DBUWINDOW::BROWSEDATABASE() { return browse(false); }
bool DBUWINDOW::BROWSEVIEW() { return browse(true); }

bool DBUWINDOW::PACKDATABASE() {
    rt::Array e = selected_entry();
    if (e.empty()) return true;
    const std::string alias = rt::alltrim(dbutil::entry_alias(e));
    // The table is packed after a yes; any other answer leaves it untouched.
    if (util::ui().yes_no_box(Value(this), "Pack Databse", "Pack " + alias))
        dbutil::pack_table(Value(this), dbutil::entry_table(e), alias);
    return true;
}

bool DBUWINDOW::ZAPDATABASE() {
    rt::Array e = selected_entry();
    if (e.empty()) return true;
    const std::string alias = rt::alltrim(dbutil::entry_alias(e));
    // Zap empties the table, so it too waits for a yes.
    if (util::ui().yes_no_box(Value(this), "Zap Databse", "Zap " + alias))
        dbutil::zap_table(Value(this), dbutil::entry_table(e), alias);
    return true;
}

bool DBUWINDOW::SELECTFIELDS() {
    rt::Array e = selected_entry();
    if (e.empty()) return true;
    const rt::Array rows = dbutil::entry_rows(e, dbutil::kFields);
    util::ui().select_rows_at(Value(this), rows, rows, "Field List", ORIGIN_get(), 15, 30);
    // FILLLISTVIEW leaves out fields that are not chosen, so the lists are drawn again after the
    // selection.
    FILLLISTVIEW(Value(e));
    return true;
}

// Writes the open tables to a view file in tree order, replacing what the file held.
bool DBUWINDOW::SAVEVIEW() {
    const std::string file = ask_file(true, "*.VEW", "View Files");
    if (file.empty()) return true;
    std::vector<dbutil::ViewItem> items;
    const rt::Array all2 = GETALLITEMS(Value(), Value()).array_value();
    for (const Value& row : all2.items())
        items.push_back(dbutil::view_item(row.array_value().get(2).array_value()));
    const std::string text = dbutil::view_text(items);
    // Binary mode keeps the line ends just as view_text made them; OPENVIEW reads in the same
    // mode.
    std::ofstream out(os::resolve(file), std::ios::binary | std::ios::trunc);
    if (!out) return true;
    out << text;
    return true;
}

// Opens the tables named in a view file and then links their relations. Tables that are open but
// not named in the file stay open.
bool DBUWINDOW::OPENVIEW() {
    const std::string file = ask_file(false, "*.VEW", "View Files");
    if (file.empty()) return true;
    std::ifstream in(os::resolve(file), std::ios::binary);
    if (!in) return true;
    std::stringstream ss;
    ss << in.rdbuf();
    for (const dbutil::ViewItem& it : dbutil::parse_view(ss.str())) {
        gui::TREEVIEW* t = tree();
        if (!t) break;
        // A table open now under that name is closed and opened again from the view.
        for (int n = static_cast<int>(t->items.size()); n >= 2; --n) {
            const Value v = t->items[static_cast<size_t>(n - 1)].value;
            if (v.is_array() && dbutil::entry_file(v.array_value()) == it.file) close_item(n);
        }
        rt::Array entry = dbutil::open_view_item(it, file);
        if (!entry.empty()) add_entry(entry);
    }
    // Relations are linked after the loop, since a relation can lead to a table that comes later
    // in the file. The list also holds the tables that were open before.
    std::vector<rt::Array> entries;
    const rt::Array all3 = GETALLITEMS(Value(), Value()).array_value();
    for (const Value& row : all3.items())
        entries.push_back(row.array_value().get(2).array_value());
    dbutil::link_relations(entries, file);
    // Ends on the root with both lists empty, so no table counts as selected until the user picks
    // one.
    if (gui::TREEVIEW* t = tree()) t->select(1);
    clear_lists();
    return true;
}

Value DBUWINDOW::TREEVIEWSELECTIONCHANGED(rt::Args) {
    fill_for_selected();
    return Value();
}

// A double click fills the lists again even when the selection did not change, in which case no
// change is reported.
Value DBUWINDOW::TREEVIEWMOUSEBUTTONDOUBLECLICK(rt::Args) {
    fill_for_selected();
    return Value();
}

Value DBUWINDOW::TREEVIEWKEYDOWN(rt::Args) {
    // The tree moves its selection itself and then tells of the change.
    return Value();
}

// Looks a name up in IVARARRAY, a list of {symbol, value} pairs. A name that was not stored by
// NOIVARPUT brings up an error box and gives nil.
Value DBUWINDOW::NOIVARGET(rt::Symbol name) {
    rt::Array store = IVARARRAY.is_array() ? IVARARRAY.array_value() : rt::Array();
    for (const Value& row : store.items())
        if (row.is_array() && row.array_value().get(1).is_symbol() && row.array_value().get(1).symbol_value() == name)
            return row.array_value().get(2);
    util::ui().error_box(GOMAINWINDOW, "No Exported Variable : " + std::string(name.name()));
    return Value();
}

// Replaces the value of a name already stored or adds a new pair, and returns the value in both
// cases. Each name therefore has one pair at most.
Value DBUWINDOW::NOIVARPUT(rt::Symbol name, const Value& v) {
    rt::Array store = IVARARRAY.is_array() ? IVARARRAY.array_value() : rt::Array();
    for (Value& row : store.items())
        if (row.is_array() && row.array_value().get(1).is_symbol() && row.array_value().get(1).symbol_value() == name) {
            row.array_value().at(2) = v;
            return v;
        }
    store.add(Value(rt::Array{Value(name), v}));
    // Needed for the first variable, when IVARARRAY may not be an array yet and `store` started as
    // a new one.
    IVARARRAY = Value(store);
    return v;
}

Value DBUWINDOW::DESTROY(rt::Args a) {
    // A second call does nothing, so the tables are not closed twice.
    if (!alive()) return Value();
    // The entries are held by the tree's items, so they are collected and closed before the base
    // class takes the window down.
    const rt::Array all4 = GETALLITEMS(Value(), Value()).array_value();
    for (const Value& row : all4.items())
        dbutil::close_entry(row.array_value().get(2).array_value());
    return ui::TBDATAWINDOW::DESTROY(a);
}

const rt::Class& DBUMENU::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        // The layout is registered in the same run-once initialiser that builds the class, so it
        // is there before a menu can be created and run INIT.
        ui::register_menu_layout(DBUWINDOW_decl::kMenu);
        return rt::ClassDef<DBUMENU>("DBUMENU", gui::MENU::static_class()).creatable().build();
    }();
    return c;
}

const rt::Class& DBUWINDOW::static_class() {
    using W = DBUWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("DBUWINDOW", ui::TBDATAWINDOW::static_class(), DBUWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
