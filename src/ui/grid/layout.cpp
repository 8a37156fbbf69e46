// The grid's column layouts in the program's INI file.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "settings/inifile.h"
#include "settings/inifile.names.h"
#include "ui/classdef.h"
#include "ui/dialogs/names.cls.h"
#include "ui/grid/browser.h"
#include "ui/grid/browser.names.h"

namespace ui {

namespace gridlayout {

// Keeps a grid's column order, widths and hidden columns in INI sections and rebuilds the grid
// from them. An entry is fixed-width text that entry() writes and split() reads, so the two must
// agree on every position. Moving or resizing a column saves the layout at once, while
// restore_layout and the selection dialog close the unfrozen columns and open the wanted ones in
// order. Entries are numbered from COLS001 without gaps, and a blank text counts as no entry,
// which is also how old entries are removed.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

// The width is a minimum: digits(7, 3) gives "007", but digits(1234, 3) gives "1234".
std::string digits(int n, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*d", width, n);
    return buf;
}

// The loops here stop at 200, so three digits are enough and the keys keep one length, from
// COLS001 to COLS200.
std::string key_of(int n) { return "COLS" + digits(n, 3); }

std::string blanks(size_t n) { return std::string(n, ' '); }

// The INI file's key (blanks of the default's length when there is no file).
std::string read(const std::string& section, const std::string& key, size_t width) {
    if (!GOINIFILE.is_object()) return blanks(width);
    return rt::string_or_empty(rt::send(GOINIFILE, names::INIFILESPEC::Msg::GETSTRING(),
                                        {rt::Value(section), rt::Value(key), rt::Value(blanks(width))}));
}

// Without an INI object nothing is written and no error is raised, so the callers still report
// success.
void write(const std::string& section, const std::string& key, const std::string& value) {
    if (GOINIFILE.is_object())
        rt::send(GOINIFILE, names::INIFILESPEC::Msg::WRITESTRING(),
                 {rt::Value(section), rt::Value(key), rt::Value(value)});
}

// An empty string counts as blank too, so a missing key and one overwritten with blanks look the
// same to the callers.
bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// A column entry: name in 25, width right-aligned in 5, and the flag.
std::string entry(gui::BDATACOLUMN& c, bool shown, bool flag = true) {
    std::string name = c.namesym.is_null() ? std::string() : c.namesym.name();
    // This pads a short name and cuts a long one, so that the width starts at position 25 in
    // either case.
    name.resize(25, ' ');
    char w[16];
    // A column CODE of width 80 gives "CODE", 21 blanks, "   80" and then "T", 31 characters in
    // all, or 30 when the flag is left out.
    std::snprintf(w, sizeof w, "%5d", c.width);
    return name + w + (flag ? (shown ? "T" : "F") : "");
}

struct Entry {
    std::string name;
    int width = 0;
    bool shown = true;
};

Entry split(const std::string& s) {
    Entry e;
    e.name = trim(s.substr(0, std::min<size_t>(25, s.size())));
    // A text of 25 characters or fewer has no width part and gives 0; atoi skips the blanks in
    // front of the number.
    e.width = s.size() > 25 ? std::atoi(s.substr(25, 5).c_str()) : 0;
    // Entries of 30 characters carry no flag and count as shown; an "F" at position 30 is what
    // hides a column.
    e.shown = s.size() <= 30 || s[30] != 'F';
    return e;
}

// For "Stock List", 12, "Items" and the name GRID this gives "Stock_List_012_Items_GRID". A null
// name leaves the underscore at the end. Changing the format would leave layouts already saved
// under names that are no longer read.
std::string section_text(std::string c, int count, const std::string& caption, rt::Symbol name) {
    std::string s =
        c + "_" + digits(count, 3) + "_" + trim(caption) + "_" + trim(name.is_null() ? std::string() : name.name());
    std::replace(s.begin(), s.end(), ' ', '_');
    return s;
}

}  // namespace gridlayout

using namespace gridlayout;

// Cuts the owner's caption at "AS ON" and at "FROM", so that a caption with a changing date keeps
// one section. The search runs on an upper-case copy of the same length, so the position fits the
// original. The blank before the cut stays and becomes an underscore: "Stock as on 5 May" with 12
// columns starts the name with "Stock__012_".
std::string TBBROWSER::CSECTIONNAME() {
    std::string c = trim(rt::string_or_text(get_if(owner(), gui::msg::CAPTION())));
    for (const char* cut : {"AS ON", "FROM"}) {
        size_t p = upper(c).find(cut);
        if (p != std::string::npos) c = c.substr(0, p);
    }
    return section_text(c, static_cast<int>(columns().size()), caption(), name_symbol());
}

// Uses the whole caption, so it differs from CSECTIONNAME only when the caption holds one of the
// words cut there.
std::string TBBROWSER::INISECTIONNAME() {
    std::string c = trim(rt::string_or_text(get_if(owner(), gui::msg::CAPTION())));
    return section_text(c, static_cast<int>(columns().size()), caption(), name_symbol());
}

// Looking at the first entry is enough, because saving numbers the entries from 1 without gaps.
bool TBBROWSER::ISCOLUMNPOSSAVED() {
    if (!blank(read(CSECTIONNAME(), key_of(1), 31))) return true;
    return !blank(
        read(INISECTIONNAME(), key_of(1), 31));
}

// With a[0] true n stays 0, so every entry is blanked by the loop below; the frozen count from
// a[1] is written in both cases.
rt::Value TBBROWSER::COLUMNPOSWIDTHSAVE(rt::Args a) {
    bool forget = truthy(a[0]);
    int frozen = int_of(a[1]);
    std::string section = CSECTIONNAME();
    int n = 0;
    if (!forget) {
        // Open columns come first, in their present order, and the others follow with the flag
        // "F". The order of the entries is the order in which restore_layout opens the columns.
        std::vector<gui::BDATACOLUMN*> open = open_columns();
        for (gui::BDATACOLUMN* c : open) write(section, key_of(++n), entry(*c, true));
        for (auto& c : columns())
            if (std::find(open.begin(), open.end(), c.get()) == open.end())
                write(section, key_of(++n), entry(*c, false));
    }
    // Blanks what a longer earlier save left behind: after saving 12 columns, keys 13 to 200 are
    // checked. Otherwise the old entries would be read as part of this layout.
    for (int k = n + 1; k <= 200; ++k)
        if (!blank(read(section, key_of(k), 31))) write(section, key_of(k), blanks(31));
    // The value repeats its key's ten letters before the number, as in "FREEZECOLS00002", which is
    // why restore_layout reads from position 10.
    write(section, "FREEZECOLS", "FREEZECOLS" + digits(frozen, 5));
    return rt::Value(true);
}

// Answers false when a saved name matches no column of the grid. That is found before any column
// is closed, though widths of earlier entries are already set. With nothing saved it answers true
// and leaves the columns alone; frozen is set in every case.
bool TBBROWSER::restore_layout(int& frozen) {
    std::string section = CSECTIONNAME();
    std::string f = read(section, "FREEZECOLS", 16);
    // The min keeps substr from throwing when the text is shorter than ten characters.
    frozen = blank(f) ? 0 : std::atoi(f.substr(std::min<size_t>(10, f.size()), 5).c_str());
    std::vector<gui::BDATACOLUMN*> listed;
    for (int i = 1; i <= 200; ++i) {
        std::string s = read(section, key_of(i), 31);
        if (blank(s)) break;
        Entry e = split(s);
        gui::BDATACOLUMN* c = as<gui::BDATACOLUMN>(GETCOLUMN({rt::Value(rt::Symbol(e.name))}));
        if (!c) return false;
        // A hidden column must still exist, but its saved width is not applied.
        if (!e.shown) continue;
        c->width = e.width;
        listed.push_back(c);
    }
    if (listed.empty()) return true;
    int open_count = static_cast<int>(open_columns().size());
    // Closes the same position again and again, because the columns after it move up. With 6 open
    // and 2 frozen, position 3 is closed four times and the first two columns stay.
    for (int k = open_count; k > frozen; --k) CLOSECOLUMN({rt::Value(frozen + 1)});
    std::vector<gui::BDATACOLUMN*> open = open_columns();
    // Frozen columns were not closed, so they are skipped here rather than opened twice.
    for (gui::BDATACOLUMN* c : listed)
        if (std::find(open.begin(), open.end(), c) == open.end()) OPENCOLUMN({rt::Value(c)});
    changed(gui::kChangeItems);
    return true;
}

rt::Value TBBROWSER::COLUMNPOSWIDTHSELECT(rt::Args) {
    int open_count = static_cast<int>(open_columns().size());
    std::string section = CSECTIONNAME();
    rt::Array captions, selection;
    std::vector<gui::BDATACOLUMN*> open = open_columns();
    // Positions count from 1 among the open columns; a column that is not open gets 0 and so never
    // counts as frozen.
    auto frozen_pos = [&](gui::BDATACOLUMN* c) {
        auto it = std::find(open.begin(), open.end(), c);
        int pos = it == open.end() ? 0 : static_cast<int>(it - open.begin()) + 1;
        return frozen != 0 && pos >= 1 && pos <= frozen;
    };
    for (int i = 1; i <= 200; ++i) {
        std::string s = read(section, key_of(i), 31);
        // Blank entries and names without a column are passed over here, where restore_layout
        // would stop or fail.
        if (blank(s)) continue;
        Entry e = split(s);
        gui::BDATACOLUMN* c = as<gui::BDATACOLUMN>(GETCOLUMN({rt::Value(rt::Symbol(e.name))}));
        if (!c) continue;
        captions.add(rt::Value(rt::Array{rt::Value(CAPTIONASTEXT(*c))}));
        selection.add(rt::Value(rt::Array{rt::Value(c->namesym), rt::Value(e.shown), rt::Value(frozen_pos(c))}));
    }
    // With no usable saved entry the list shows the grid's own columns and whether they are open
    // now.
    if (captions.empty()) {
        int i = 0;
        for (auto& c : columns()) {
            ++i;
            bool shown = std::find(open.begin(), open.end(), c.get()) != open.end();
            captions.add(rt::Value(rt::Array{rt::Value(CAPTIONASTEXT(*c))}));
            selection.add(rt::Value(rt::Array{rt::Value(c->namesym), rt::Value(shown), rt::Value(i <= frozen)}));
        }
    }
    if (!rt::is_class(names::ui_dialogs::cls::SELECTIONWINDOW())) return rt::Value(true);
    rt::Value win(rt::create(names::ui_dialogs::cls::SELECTIONWINDOW(), {owner()}));
    bool ok = truthy(rt::send(win, gui::msg::SHOW(),
                              {rt::Value(), rt::Value(captions), rt::Value(selection), rt::Value("Select Columns"),
                               gui::make_point({0, 0}), rt::Value(12), rt::Value(20)}));
    // A false answer leaves the grid as it was; otherwise the choice is read from the selection
    // rows.
    if (!ok) return rt::Value(true);
    std::vector<gui::BDATACOLUMN*> chosen;
    for (const rt::Value& row : selection) {
        rt::Array r = row.array_value();
        // Element 1 is the column's symbol, 2 its shown mark and 3 its frozen mark. Either mark is
        // enough to choose the column.
        if (!rt::is_true(r.get(2)) && !rt::is_true(r.get(3))) continue;
        if (auto* c = as<gui::BDATACOLUMN>(GETCOLUMN({r.get(1)}))) chosen.push_back(c);
    }
    // Going on with an empty choice would close all the unfrozen columns and open none.
    if (chosen.empty()) return rt::Value(true);
    for (int k = open_count; k > frozen; --k) CLOSECOLUMN({rt::Value(frozen + 1)});
    std::vector<gui::BDATACOLUMN*> now = open_columns();
    for (gui::BDATACOLUMN* c : chosen)
        if (std::find(now.begin(), now.end(), c) == now.end()) OPENCOLUMN({rt::Value(c)});
    COLUMNPOSWIDTHSAVE({rt::Value(false), rt::Value(NFCOLS)});
    return rt::Value(true);
}

// The base class moves the column first, so that the save records the new order.
rt::Value TBBROWSER::COLUMNMOVE(rt::Args a) {
    rt::Value r = gui::BBROWSER::COLUMNMOVE(a);
    COLUMNPOSWIDTHSAVE({rt::Value(false), rt::Value(NFCOLS)});
    return r;
}

// As with a move, the save must follow the base call, or it would store the old width.
rt::Value TBBROWSER::COLUMNRESIZE(rt::Args a) {
    rt::Value r = gui::BBROWSER::COLUMNRESIZE(a);
    COLUMNPOSWIDTHSAVE({rt::Value(false), rt::Value(NFCOLS)});
    return r;
}

// With a[0] false it saves the open columns, with true it restores them. Its section name counts
// the open columns, not all of them, and leaves out the grid's caption. Entries have 30 characters
// because hidden columns are not listed and no flag is needed.
rt::Value TBBROWSER::SETDEFAULTCOLUMNPOSOLS(rt::Args a) {
    std::string c = trim(rt::string_or_text(get_if(owner(), gui::msg::CAPTION())));
    std::vector<gui::BDATACOLUMN*> open = open_columns();
    std::string section = c + "_" + digits(static_cast<int>(open.size()), 3) + "_" +
                          trim(name_symbol().is_null() ? std::string() : name_symbol().name());
    std::replace(section.begin(), section.end(), ' ', '_');
    if (!truthy(a[0])) {
        int n = 0;
        for (gui::BDATACOLUMN* col : open) write(section, key_of(++n), entry(*col, true, false));
        for (int k = n + 1; k <= 200; ++k)
            if (!blank(read(section, key_of(k), 30))) write(section, key_of(k), blanks(30));
        return rt::Value(true);
    }
    std::vector<gui::BDATACOLUMN*> listed;
    for (int i = 1; i <= 200; ++i) {
        std::string s = read(section, key_of(i), 30);
        if (blank(s)) break;
        Entry e = split(s);
        gui::BDATACOLUMN* col = open_column(rt::Value(rt::Symbol(e.name)));
        // A saved column that is not open now ends the restore with false, before any column is
        // closed.
        if (!col) return rt::Value(false);
        col->width = e.width;
        listed.push_back(col);
    }
    if (listed.empty()) return rt::Value(true);
    // Open columns without an entry go to the end of the list; otherwise they would be closed
    // below and not opened again.
    for (gui::BDATACOLUMN* col : open)
        if (std::find(listed.begin(), listed.end(), col) == listed.end()) listed.push_back(col);
    // The count comes from the list taken at the start, so it does not shrink as columns close.
    for (size_t k = 0; k < open.size(); ++k) CLOSECOLUMN({rt::Value(1)});
    for (gui::BDATACOLUMN* col : listed) OPENCOLUMN({rt::Value(col)});
    return rt::Value(true);
}

// Among equally wide columns the first is kept, and with no open column widest receives null.
int TBBROWSER::total_column_width(gui::BDATACOLUMN** widest) {
    int sum = 0;
    gui::BDATACOLUMN* w = nullptr;
    for (gui::BDATACOLUMN* c : open_columns()) {
        sum += c->width;
        if (!w || c->width > w->width) w = c;
    }
    if (widest) *widest = w;
    return sum;
}

// Widens one column to fill the space left over and never narrows any. The last open column grows
// unless a[0] is false, when the widest does. Each column adds 0.3 to the total: ten columns
// totalling 500 count as 503, so in an area of 600 the chosen one grows by 97.
rt::Value TBBROWSER::SETCOLUMNWIDTHTOFIT(rt::Args a) {
    std::vector<gui::BDATACOLUMN*> open = open_columns();
    if (open.empty()) return rt::Value();
    bool last = flag(a[0], true);
    gui::BDATACOLUMN* widest = nullptr;
    int total = static_cast<int>(total_column_width(&widest) + 0.3 * static_cast<double>(open.size()));
    gui::BDATACOLUMN* grow = last || !widest ? open.back() : widest;
    // The data area is as wide as the grid's client area.
    int area = client_size().width;
    if (total < area) grow->width += area - total;
    REFRESH({});
    return rt::Value();
}

}  // namespace ui
