/*
 * Shows the transaction log as a list, opens the document behind a log row, marks and removes
 * rows, and lists the global table. TRNLOGBROWSER::POSTINIT opens the log, scopes it to one table
 * or one document and fills the grid; CTRNID and MSEQNO keep that choice for later methods. A
 * selection runs from TBSELECT_ to TRNLOGSELECT, which picks a lookup by package and calls an
 * opener by name. TRNLOGREMOVEWINDOW needs the browser passed to its SHOW, but deletes through its
 * own log instance. VIEWGLOBAL holds its table in table_ until DESTROY closes it.
 */
#include "ui/core/trnlogbrowser.h"

#include "core/context.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "core/opentable.h"
#include "core/paramrows.h"
#include "core/trnlog.names.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "ui/classdef.h"
#include "ui/core/names.cls.h"
#include "ui/core/names.control.h"
#include "ui/core/names.fn.h"
#include "ui/core/names.value.h"
#include "ui/core/trnlogbrowser.names.h"
#include "ui/dialogs/paramwin.names.h"
#include "ui/framework/form.names.h"
#include "ui/grid/browser.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"
#include "util/words.h"

namespace ui {

namespace trnlogbrowser {

// Builds one column row in the order the grid code here relies on: caption, field symbol, width,
// alignment. POSTINIT finds the field again at entry 2.
rt::Value col(const char* caption, const rt::Symbol& field, int width, int align) {
    return rt::Value(rt::Array{rt::Value(caption), rt::Value(field), rt::Value(width), rt::Value(align)});
}

}  // namespace trnlogbrowser

// Puts the logged table's own columns between the fixed ones. An empty or non-array layout leaves
// just the fixed columns.
rt::Array TRNLOGBROWSER::GETBROWSERCOL(const rt::Value& layout) {
    using trnlogbrowser::col;
    rt::Array cols;
    // The number column appears only when the list spans several documents; with MSEQNO set, the
    // number is already in the caption.
    if (rt::string_or_empty(MSEQNO).empty()) cols.add(col("LOG NO", names::TRNLOG::Fld::TLSEQNO(), 20, 2));
    cols.add(col("LOG BY", names::TRNLOG::Fld::TLURCODE(), 8, 1));
    cols.add(col("LOG DATE", names::TRNLOG::Fld::TLDATE(), 11, 3));
    cols.add(col("LOG TIME", names::TRNLOG::Fld::TLTIME(), 8, 3));
    if (layout.is_array()) {
        const rt::Array rows = layout.as_array();
        // Array positions count from 1, and i also numbers the LOGFIELD column, so a layout row
        // must keep its place. Rows after the 50th get no column.
        for (size_t i = 1; i <= rows.size() && i <= 50; ++i) {
            rt::Array r = rows.get(i).is_array() ? rows.get(i).as_array() : rt::Array();
            std::string type = rt::string_or_empty(r.get(2));
            // Text gets alignment 1 and numbers 2, as in the fixed columns; dates, logicals and an
            // empty type get 3.
            int align = type == "C" ? 1 : type == "N" ? 2 : 3;
            // The number is padded to two digits: row 7 gives LOGFIELD07, row 12 gives LOGFIELD12.
            std::string sym = "LOGFIELD" + rt::padl(std::to_string(i), 2, '0');
            // Three is added to the layout's width, so a field of 10 gets a column of 13; a width
            // that is not a number counts as 0 and gives 3.
            int width = static_cast<int>(r.get(3).is_number() ? r.get(3).number_value() : 0) + 3;
            cols.add(rt::Value(rt::Array{r.get(5), rt::Value(rt::Symbol(sym)), rt::Value(width), rt::Value(align)}));
        }
    }
    cols.add(col("TOTAL ITEM", names::TRNLOG::Fld::TLTOTITEM(), 12, 2));
    cols.add(col("TOTAL QTY", names::TRNLOG::Fld::TLTOTQTY(), 12, 2));
    cols.add(col("CHECKAMT", names::TRNLOG::Fld::TLCHKAMT(), 12, 2));
    cols.add(col("Verified", names::TRNLOG::Fld::TLVERIFIED(), 10, 3));
    cols.add(col("FLAG", names::TRNLOG::Fld::TLFLAG(), 6, 3));
    return cols;
}

// Expects in a[3] an array of at least four entries: prompt, table, prefix, an entry not read
// here, and optionally the document number as the fifth.
rt::Value TRNLOGBROWSER::POSTINIT(rt::Args a) {
    const rt::Value flags(rt::Array{rt::Value(false), rt::Value(true), rt::Value()});
    // With too few entries the window is still built by the base, but no log is opened, no columns
    // are set, and the result is false.
    if (!a[3].is_array() || a[3].as_array().size() <= 3) {
        TBTABLE::POSTINIT({a[0], a[1], a[2], flags, rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                           rt::Value(false), rt::Value(false), rt::Value(false), rt::Value(false)});
        return rt::Value(false);
    }
    const rt::Array p = a[3].as_array();
    LF2EDITALLOWED = true;
    CPROMPT = p.get(1);
    const std::string table = rt::string_or_empty(p.get(2));
    const std::string prefix = rt::string_or_empty(p.get(3));
    const std::string key = p.size() >= 5 ? rt::string_or_empty(p.get(5)) : std::string();
    // Right-aligned to 20 characters, because it becomes the second part of the scope key below:
    // "A000123" gets 13 leading blanks. Without a number it stays empty, which the other methods
    // read as "all documents of the table".
    MSEQNO = rt::Value(key.empty() ? std::string() : rt::padl(key, 20));
    // Filled with trailing blanks to ten characters, so that the number starts at a fixed place in
    // the key: "C_SIHDR" gets three blanks.
    CTRNID = rt::Value(rt::padr(prefix + table, 10));

    rt::Value log(core::create_table(names::core::cls::TRNLOG(), {.shared = true, .readonly = READONLY}));
    // The logged table's record layout, from its class without opening it.
    rt::Value layout{rt::Array()};
    // The class is looked up by the table name without the prefix. If there is no table name, no
    // such object, or no layout access on it, the layout stays an empty array.
    if (!table.empty()) {
        rt::Ref<rt::Object> t = core::make_table(rt::Symbol(table), {.open = core::Opening::Closed});
        if (t && rt::is_access(*t, names::DBFSERVER::Msg::LOGFIELDDESCSTRU())) {
            layout = rt::access(rt::Value(t), names::DBFSERVER::Msg::LOGFIELDDESCSTRU());
            rt::send(rt::Value(t), dbf::msg::CLOSE());
        }
    }
    // The log gets the same layout that shapes the LOGFIELD columns, so it is assigned before the
    // columns are built and the grid attached.
    rt::assign(log, names::DBFSERVER::Msg::LOGFIELDDESCSTRU(), layout);
    TBWINDOWSYM = rt::Value(names::ui_core::value::USELESS());
    std::string title = "LOG INFORMATION OF " + rt::upper(rt::alltrim(rt::string_or_empty(CPROMPT)));
    if (!key.empty()) title += " NO. " + rt::alltrim(rt::string_or_empty(MSEQNO));
    set_list_caption(title);

    rt::Array cols = GETBROWSERCOL(layout);
    // "Verified" can be changed with F2.
    for (const rt::Value& c : cols.items()) {
        rt::Array row = c.as_array();
        if (row.get(2).is_symbol() && row.get(2).symbol_value() == names::TRNLOG::Fld::TLVERIFIED()) {
            // Column rows have four entries, so the row is lengthened before entry 9, the one that
            // lets the cell be edited, can be set.
            row.resize(9);
            row.at(9) = rt::Value(true);
        }
    }
    if (TBBROWSER* g = grid()) g->USEWITHFS({log, rt::Value(), rt::Value(), rt::Value(), rt::Value(cols)});
    // The order is selected before the scopes, as a scope belongs to the order in force.
    rt::send(log, dbf::msg::SETORDER(), {names::TRNLOG::Tag::TL_SR()});
    // Without a document number this is just the ten-character table part, and the scope takes in
    // all documents of the table; with one it is 30 characters long and narrows the list to that
    // document.
    const rt::Value scope(rt::string_or_empty(CTRNID) + rt::string_or_empty(MSEQNO));
    // Lower (0) and upper (1) bound are the same value, which limits the list to keys starting
    // with it. GOTOP then moves to the first row inside the scope, since setting a scope does not
    // itself choose that row.
    rt::send(log, dbf::msg::ORDERSCOPE(), {rt::Value(0), scope});
    rt::send(log, dbf::msg::ORDERSCOPE(), {rt::Value(1), scope});
    rt::send(log, dbf::msg::GOTOP());

    TBTABLE::POSTINIT({a[0], a[1], a[2], flags, rt::Value(), key.empty() ? rt::Value() : rt::Value(250), rt::Value(),
                       rt::Value(), rt::Value(), rt::Value(false), rt::Value(false), rt::Value(true), rt::Value(true)});
    // The list answers the selection itself (TRNLOGSELECT).
    LSENDTRNLOGSELECT = true;
    return rt::Value();
}

// Answers only in a list of several documents that stands on a row; a list already narrowed to one
// document opens nothing. The result is true in either case.
rt::Value TRNLOGBROWSER::TBSELECT_(rt::Args) {
    if (LSENDTRNLOGSELECT && rt::string_or_empty(MSEQNO).empty() && !ISEOF()) {
        rt::Value s = log();
        TRNLOGSELECT({rt::send(s, dbf::msg::FIELDGET(), {rt::Value(names::TRNLOG::Fld::TLTRNID())}),
                      rt::send(s, dbf::msg::FIELDGET(), {rt::Value(names::TRNLOG::Fld::TLSEQNO())})});
    }
    return rt::Value(true);
}

// Takes the table id and document number as stored in the log row; the method chosen does the
// trimming and splitting.
rt::Value TRNLOGBROWSER::TRNLOGSELECT(rt::Args a) {
    rt::Value pkg = core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE());
    if (rt::string_or_empty(pkg) == "QX")
        CTRNLOGSELECT({a[0], a[1]});
    else
        UTRNLOGSELECT({a[0], a[1]});
    return rt::Value(true);
}

namespace trnlogbrowser {

// The last n characters, or the whole string if it is shorter: last("A000123", 6) is "000123".
std::string last(const std::string& s, size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }
// One character as a string, counted from 0; past the end it is empty, so short keys need no check
// by the caller.
std::string letter(const std::string& s, size_t i) { return i < s.size() ? s.substr(i, 1) : std::string(); }

// A log row's document handed to an opener the program may lack.
void open_with(rt::Symbol opener, std::vector<rt::Value> args) {
    // The opener is found by name at run time, so a program without it shows the message instead
    // of making a call that cannot succeed.
    if (!rt::is_function(opener)) {
        util::ui().info_box(GOMAINWINDOW, "Message", "The list of these documents is not available in this version");
        return;
    }
    rt::call_function(opener, rt::Args(args));
}

}  // namespace trnlogbrowser

// Splits the key from its end, finds the table in kRows and passes the kind, number or code, and
// series to the opener. An id that matches no row opens nothing, and the result is still true.
rt::Value TRNLOGBROWSER::UTRNLOGSELECT(rt::Args a) {
    using trnlogbrowser::last;
    const std::string prefix = GETPCODE(
        rt::Value(rt::alltrim(rt::string_or_empty(core::setting(GOKNCONST, names::KNCONSTCLASS::Msg::PCOMP())))));
    // The id is in upper case and compared exactly, so the names in kRows must be in upper case
    // too.
    const std::string id = rt::upper(rt::alltrim(rt::string_or_empty(a[0])));
    const std::string key = rt::alltrim(rt::string_or_empty(a[1]));
    const rt::Value number = RVAL(rt::Value(rt::alltrim(last(key, 6))));
    const bool numbered = number.is_number() && number.number_value() != 0;
    // The series is the character before the six-character number: "A000123" gives series "A" and
    // the number from "000123". It stays empty when that number is zero.
    const std::string series = numbered ? trnlogbrowser::letter(rt::alltrim(last(key, 7)), 0) : std::string();
    // The documents by their table's name (with the principal's prefix but
    // for the two marked), each kind and what is passed as its number.
    struct Row {
        const char* table;
        bool prefixed;
        const char* kind;  // nullptr: the key's first letters, `take` of them
        size_t take;       // the number: 0 the number, else the key's first characters
    };
    // The kind and take columns combine in three ways: a kind with 0 passes the number, nullptr
    // reads the kind from the key, and a kind with a length passes that many characters as a code.
    // Kinds are case-sensitive: "P" stands for PIHDR, "p" for CHLNHDR.
    static constexpr Row kRows[] = {
        {"CMHDR", true, "C", 0},   {"SIHDR", true, "S", 0},    {"SI2HDR", true, "A", 0},   {"TOHDR", true, "O", 0},
        {"PKHDR", true, "K", 0},   {"PIHDR", true, "P", 0},    {"TIHDR", true, "I", 0},    {"CHLNHDR", true, "p", 0},
        {"CRDRHDR", true, nullptr, 1}, {"CR2HDR", true, nullptr, 1}, {"ADJHDR", true, nullptr, 1},
        {"FRFMHDR", true, nullptr, 2}, {"RCHDR", false, "Rc", 0},  {"PRODUCT", true, "PD", 12},
        {"CUSTOMER", false, "CU", 7},  {"TAXTYPE", true, "TX", 5},
    };
    for (const Row& r : kRows) {
        // Prefixed rows match only with the code from GETPCODE in front: with a prefix "AB", SIHDR
        // matches "ABSIHDR", while CUSTOMER matches as it stands.
        if (id != (r.prefixed ? prefix : std::string()) + r.table) continue;
        // The notes and forms take their kind from the key; the masters
        // their code.
        const bool master = r.kind && r.take;
        const std::string kind = r.kind ? std::string(r.kind) : key.substr(0, std::min(key.size(), r.take));
        // A code is passed as text, at most r.take characters: for PRODUCT the first 12, or the
        // whole key if it is shorter. The other rows pass the numeric value.
        const rt::Value passed = master ? rt::Value(key.substr(0, std::min(key.size(), r.take))) : number;
        trnlogbrowser::open_with(names::ui_core::fn::OPENKNBROWSER(),
                                 {owner(), rt::Value(kind), passed, rt::Value(this), rt::Value(), rt::Value(),
                                  rt::Value(true), rt::Value(series)});
        break;
    }
    return rt::Value(true);
}

// Like UTRNLOGSELECT, but the table names are complete in kRows and the series may come from the
// first or second letter. For C_SIHDR, "A000123" gives kind "S", series "A", number 123; for
// C_SRHDR, "RA000123" gives kind "R", series "A", number 123.
rt::Value TRNLOGBROWSER::CTRNLOGSELECT(rt::Args a) {
    using trnlogbrowser::letter;
    const std::string id = rt::upper(rt::alltrim(rt::string_or_empty(a[0])));
    const std::string key = rt::alltrim(rt::string_or_empty(a[1]));
    // The kind and series by table: a letter of its own, or the key's
    // first (f) or second (s) letter; "" none.
    struct Row {
        const char* table;
        const char* kind;
        const char* series;
    };
    static constexpr Row kRows[] = {{"C_SIHDR", "S", "f"}, {"C_SRHDR", "f", "s"}, {"C_RCHDR", "Rc", ""},
                                    {"C_PIHDR", "P", "f"}, {"C_CNHDR", "f", "s"}, {"C_ADJHDR", "f", "s"},
                                    {"C_PKHDR", "K", "f"}, {"C_FHHDR", "FH", "f"}, {"CMHDR", "C", "f"},
                                    {"CRDRHDR", "f", "s"}, {"PKHDR", "K", "f"}};
    // "f" and "s" are reserved as references into the key; any other text is passed on unchanged,
    // so a literal kind cannot be either of these two.
    auto part = [&](const char* spec) {
        if (std::string(spec) == "f") return letter(key, 0);
        if (std::string(spec) == "s") return letter(key, 1);
        return std::string(spec);
    };
    for (const Row& r : kRows) {
        if (id != r.table) continue;
        const rt::Value number = rt::val(trnlogbrowser::last(key, 6));
        trnlogbrowser::open_with(names::ui_core::fn::OPENQXBROWSER(),
                                 {owner(), rt::Value(part(r.kind)), rt::Value(part(r.series)), number, rt::Value(""),
                                  rt::Value::empty_date()});
        break;
    }
    return rt::Value(true);
}

// Sets only the mark; the row stays in the log until TRNLOGREMOVEWINDOW deletes the verified ones.
// False means end of file or a "no"; true is also returned when the lock was refused.
rt::Value TRNLOGBROWSER::UPDATEVERIFIED(rt::Args) {
    if (ISEOF()) return rt::Value(false);
    if (!util::ui().yes_no_box(rt::Value(this), "Verify Log",
                               "Have you verified this entry ?\r\nMark this entry to removed"))
        return rt::Value(false);
    rt::Value s = log();
    // The mark is written under the row's lock; a row locked elsewhere is
    // reported by the data-server base and stays as it was.
    if (rt::is_true(rt::send(s, names::DBFSERVER::Msg::RECLOCK(), {rt::Value()}))) {
        rt::send(s, dbf::msg::FIELDPUT(), {rt::Value(names::TRNLOG::Fld::TLVERIFIED()), rt::Value(true)});
        rt::send(s, names::DBFSERVER::Msg::COMMITANDUNLOCK());
    }
    if (TBBROWSER* g = grid()) rt::send(rt::Value(g), gui::msg::REFRESH());
    return rt::Value(true);
}

// The browser is passed twice: to the constructor and to SHOW, which keeps it in OTRNLOGBROWSER
// for the OK button.
rt::Value TRNLOGBROWSER::TBREMOVE_(rt::Args) {
    rt::Value w(rt::create(names::ui_core::cls::TRNLOGREMOVEWINDOW(), {rt::Value(this)}));
    rt::send(w, gui::msg::SHOW(), {rt::Value(this)});
    return rt::Value(true);
}

// Built once, on first use. CELLDOUBLECLICK is bound to TBSELECT_, so a double click on a cell
// follows the same path as a selection.
const rt::Class& TRNLOGBROWSER::static_class() {
    using B = TRNLOGBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("TRNLOGBROWSER", TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .method("CELLDOUBLECLICK", &B::TBSELECT_)
                                    .build();
    return c;
}

// ---- TRNLOGREMOVEWINDOW ------------------------------------------------------

rt::Value TRNLOGREMOVEWINDOW::SHOW(rt::Args a) {
    OTRNLOGBROWSER = a[0];
    auto* b = dynamic_cast<TRNLOGBROWSER*>(a[0].is_object() ? a[0].object_value() : nullptr);
    // Any other caller ends here, before a row is added or anything is drawn; below, b supplies
    // the prompt for the second box.
    if (!b) return rt::Value(false);
    rt::Value self(this);
    // A check box whose field spec is named by its field (as text).
    auto row = [](double n, const rt::Symbol& sym, const std::string& caption) {
        return core::ParamRow{
            .row = n,
            .col = 2,
            .caption = caption,
            .caption_width = 28,
            .field = sym,
            .field_width = 1,
            .value = rt::Value(false),
            .spec = rt::Value(rt::create(names::platform_dbf::cls::LOGICFS(), {rt::Value(sym.name())})),
            .kind = core::ParamKind::CheckBox};
    };
    core::add_param_rows(self, {row(1, names::ui_core::control::LVARIFIED(), "Remove All Varified Records "),
                                row(2, names::ui_core::control::LALLRECCURSR(),
                                    "Remove All Records of " + rt::string_or_empty(b->CPROMPT)),
                                row(3, names::ui_core::control::LALLRECALLSR(), "Remove All Transaction Records")});
    DRAWPARAM({rt::Value("Remove Transaction Log"), gui::make_point({0, 0}), rt::Value(), rt::Value(true), rt::Value(),
              rt::Value(), rt::Value(true)});
    return PARAMETERWINDOW::SHOW({});
}

// Deletes what the boxes ask for, then lets the base finish the window. "All" outranks the other
// two, and with no box ticked only the base runs.
rt::Value TRNLOGREMOVEWINDOW::PUSHOKBUTTON(rt::Args a) {
    auto ticked = [&](const rt::Symbol& sym) { return rt::is_true(param_value(rt::Value(sym))); };
    const bool verified = ticked(names::ui_core::control::LVARIFIED()),
               type = ticked(names::ui_core::control::LALLRECCURSR()),
               all = ticked(names::ui_core::control::LALLRECALLSR());
    auto* b = dynamic_cast<TRNLOGBROWSER*>(OTRNLOGBROWSER.is_object() ? OTRNLOGBROWSER.object_value() : nullptr);
    if (b && all) {
        // The browser holds the log open in shared mode, which would stand in the way of the
        // exclusive open that follows, so it is told to exit first. Nothing in this branch uses b
        // afterwards.
        rt::send(OTRNLOGBROWSER, names::ui::TBTABLE::Msg::TBEXIT());
        // Emptying the file in one step with ZAP needs exclusive use; USED tells whether that open
        // succeeded.
        rt::Value log(core::create_table(names::core::cls::TRNLOG(), {.shared = false}));
        bool used = rt::is_true(rt::access(log, dbf::msg::USED()));
        if (!used) {
            // Another user has the log open: row by row through a shared open.
            rt::send(log, dbf::msg::CLOSE());
            log = rt::Value(core::create_table(names::core::cls::TRNLOG(), {.shared = true}));
        }
        // Notifications are held back during the bulk delete; each path must reach
        // RESETNOTIFICATION before the table is closed.
        rt::send(log, dbf::msg::SUSPENDNOTIFICATION());
        if (used) {
            rt::send(log, names::DBSERVER::Msg::ZAP());
        } else {
            rt::send(log, dbf::msg::GOTOP());
            while (!rt::is_true(rt::access(log, dbf::msg::EOF_()))) {
                // A row locked by someone else is left in place and the walk goes on; SKIP stands
                // outside the condition so that the loop still advances.
                if (rt::is_true(rt::send(log, names::DBFSERVER::Msg::RECLOCK(), {rt::Value()}))) {
                    rt::send(log, dbf::msg::DELETE());
                    rt::send(log, names::DBFSERVER::Msg::COMMITANDUNLOCK());
                }
                rt::send(log, dbf::msg::SKIP(), {rt::Value(1)});
            }
        }
        rt::send(log, dbf::msg::RESETNOTIFICATION());
        rt::send(log, dbf::msg::CLOSE());
    } else if (b && (verified || type)) {
        // A second instance of the log, so the walk does not move the record position the list is
        // using.
        rt::Value log(core::create_table(names::core::cls::TRNLOG(), {.shared = true}));
        rt::send(log, dbf::msg::SUSPENDNOTIFICATION());
        // TL_SR keeps the rows of one table next to each other, which lets the loop stop at the
        // first row with another id.
        rt::send(log, dbf::msg::SETORDER(), {names::TRNLOG::Tag::TL_SR()});
        // Only the table part is used, not MSEQNO, so the walk covers all documents of the table
        // even when the list shows a single one. The comparison below is exact, trailing blanks
        // included.
        const std::string id = rt::string_or_empty(b->CTRNID);
        // A soft seek: without a match it stops at the next higher key, and the id test in the
        // loop ends the walk at once.
        rt::send(log, dbf::msg::SEEK(), {rt::Value(id), rt::Value(true)});
        while (!rt::is_true(rt::access(log, dbf::msg::EOF_())) &&
               rt::string_or_empty(rt::send(log, dbf::msg::FIELDGET(), {rt::Value(names::TRNLOG::Fld::TLTRNID())})) ==
                   id) {
            // With the second box ticked the verified mark no longer matters; otherwise only rows
            // carrying it are deleted.
            if (type ||
                rt::is_true(rt::send(log, dbf::msg::FIELDGET(), {rt::Value(names::TRNLOG::Fld::TLVERIFIED())}))) {
                if (rt::is_true(rt::send(log, names::DBFSERVER::Msg::RECLOCK(), {rt::Value()}))) {
                    rt::send(log, dbf::msg::DELETE());
                    rt::send(log, names::DBFSERVER::Msg::COMMITANDUNLOCK());
                }
            }
            rt::send(log, dbf::msg::SKIP(), {rt::Value(1)});
        }
        rt::send(log, dbf::msg::RESETNOTIFICATION());
        // The row the list stood on may be among the deleted ones, so its server goes back to the
        // top before the grid is redrawn.
        rt::send(b->log(), dbf::msg::GOTOP());
        if (TBBROWSER* g = b->grid()) rt::send(rt::Value(g), gui::msg::REFRESH());
        rt::send(log, dbf::msg::CLOSE());
    }
    return PARAMETERWINDOW::PUSHOKBUTTON(a);
}

const rt::Class& TRNLOGREMOVEWINDOW::static_class() {
    using W = TRNLOGREMOVEWINDOW;
    static const rt::Class& c = rt::ClassDef<W>("TRNLOGREMOVEWINDOW", PARAMETERWINDOW::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui

namespace ui {

// Rows of three entries, without the alignment used for the log. The first two columns show the
// table's descriptive members, not the raw fields; MARKCANCEL writes the raw TRNID.
rt::Array VIEWGLOBAL::GETCOLS() {
    auto col = [](const char* caption, const rt::Symbol& field, int width) {
        return rt::Value(rt::Array{rt::Value(caption), rt::Value(field), rt::Value(width)});
    };
    return rt::Array{
        col("TRNID", names::GLOBALTABLE::Msg::TRNIDDESC(), 10), col("USER ID", names::GLOBALTABLE::Msg::USERIDDESC(), 17),
        col("SR", names::GLOBALTABLE::Fld::SR(), 10), col("NO/CODE/NAME", names::GLOBALTABLE::Fld::NO(), 50),
        col("Flag", names::GLOBALTABLE::Fld::FLAG(), 5)};
}

rt::Value VIEWGLOBAL::POSTINIT(rt::Args a) {
    // Its own shared, writable instance in record order, so that rows keep
    // their place while their state changes.
    table_ = rt::Value(core::create_table(names::core::cls::GLOBALTABLE(), {.shared = true}));
    // Order 0 is the record order of the file.
    rt::send(table_, dbf::msg::SETORDER(), {rt::Value(0)});
    // Both the list and, below, its grid are told not to close the server, because DESTROY closes
    // table_ itself.
    AUTOCLOSESERVER = false;
    TBWINDOWSYM = rt::Value(names::ui_core::value::USELESS());
    std::string id =
        rt::alltrim(rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::MACHINEID())));
    set_list_caption("View Global Table (Machine Id : " + id + ")");
    if (TBBROWSER* g = grid()) {
        rt::assign(rt::Value(g), names::gui::BBROWSER::Msg::AUTOCLOSE(), rt::Value(false));
        g->USEWITHFS({table_, rt::Value(), rt::Value(), rt::Value(), rt::Value(GETCOLS())});
    }
    // Starts the timer behind TIMER, which keeps the list up to date with changes made through
    // other opens of the shared table.
    REGISTERTIMER({rt::Value(1), rt::Value(false)});
    return TBTABLE::POSTINIT({a[0], a[1], a[2], a[3], rt::Value(615), rt::Value(), rt::Value(), rt::Value(),
                              rt::Value(), rt::Value(false), rt::Value(false), rt::Value(false), rt::Value(false)});
}

rt::Value VIEWGLOBAL::ADDTOOLBAR(rt::Args a) {
    // Buttons already present mean the bar has been built; a repeated call returns here and does
    // not add a second set.
    if (NTBBUTTONS > 0) return rt::Value(true);
    // Set before the base adds its buttons. The gap and the additional button follow them, and the
    // bar is shown last.
    TBTBWIDTH = 70;
    TBTABLE::ADDTOOLBAR(a);
    TBTOOLBARADDGAP({});
    TBTOOLBARADD({rt::Value("Mark Cancel"), rt::Value(names::ui::VIEWGLOBAL::Msg::MARKCANCEL()),
                  rt::Value("Mark This Entry as Canceled")});
    TBTOOLBARSHOW({});
    return rt::Value(true);
}

// Writes "C" to TRNID under the row's lock; if the lock is refused, nothing is written. The result
// is false on each path, so it does not tell whether the mark was made.
bool VIEWGLOBAL::MARKCANCEL() {
    if (!util::ui().yes_no_box(rt::Value(this), "View Global", "Mark it as Canceled?")) return false;
    rt::Value s = server();
    if (rt::is_true(rt::send(s, names::DBFSERVER::Msg::RECLOCK(), {rt::Value()}))) {
        rt::send(s, dbf::msg::FIELDPUT(), {rt::Value(names::GLOBALTABLE::Fld::TRNID()), rt::Value("C")});
        rt::send(s, names::DBFSERVER::Msg::COMMITANDUNLOCK());
    }
    if (TBBROWSER* g = grid()) rt::send(rt::Value(g), gui::msg::REFRESH());
    return false;
}

rt::Value VIEWGLOBAL::TIMER(rt::Args) {
    // The argument asks the grid to keep its current row, so that a timed refresh does not move
    // the user's selection.
    if (TBBROWSER* g = grid())
        rt::send(rt::Value(g), gui::msg::REFRESH(), {rt::Value(names::ui_core::value::RETAINCURRENTROW())});
    return rt::Value(true);
}

// The list does not close its server; the viewer closes its own table.
rt::Value VIEWGLOBAL::DESTROY(rt::Args a) {
    // Holds a reference until the end, as the base's DESTROY may drop the last other one while
    // table_ is still needed here.
    rt::Ref<VIEWGLOBAL> keep(this);
    rt::Value r = TBTABLE::DESTROY(a);
    // Closed only after the base has taken down the list that reads from it. Clearing table_ then
    // makes a second DESTROY skip the close.
    if (table_.is_object()) rt::send(table_, dbf::msg::CLOSE());
    table_ = rt::Value();
    return r;
}

const rt::Class& VIEWGLOBAL::static_class() {
    using V = VIEWGLOBAL;
    static const rt::Class& c = rt::ClassDef<V>("VIEWGLOBAL", TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

}  // namespace ui
