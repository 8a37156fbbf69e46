// What the parameter forms of the report and the query designers share:
// the control types a parameter row may name, the five settings of a
// multi-selection row kept in its Extra text, the lists that follow the
// chosen table, the checks of a row, and the places of the form's fields
// as its layout made them, which the multi-selection layout moves. Both
// forms name their controls alike (ODCFILENAME, ODCINDEXORDER, ...). The
// runs of both definitions hold a row's lookup class to the lookup edits.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "core/order.h"
#include "platform/gui/types.h"
#include "platform/runtime/object.h"
#include "platform/runtime/value.h"

namespace ui {
struct ControlDecl;
class TBTABLE;
}  // namespace ui

namespace paramkit {

// The eight control classes a row may name, and the label each is shown by.
struct ControlType {
    const char* label;
    const char* cls;
};
extern const ControlType kControlTypes[8];

// The control class of a multi-selection row.
inline constexpr const char* kMultiSelection = "TBPushButton";

bool blank(const rt::Value& v);
void shown(rt::Object& w, const rt::Symbol& member, bool on);
void caption(rt::Object& w, const rt::Symbol& member, const char* text);
void fill(rt::Object& w, const rt::Symbol& member, const rt::Array& rows);
// One-element or {shown, stored} rows in the alphabetical order of what
// they show.
rt::Array sorted_rows(rt::Array rows);

// What the two parameter lists do alike when they open: the main window's
// menu, the entry form's class and the caption, the list's flags, the nine
// columns over the parameter table in its tag, set up as wide as the
// designer form and 300 pixels high, and scoped to the definition's key.
rt::Value open_rows(ui::TBTABLE& list, rt::Args a, const rt::Symbol& form_class, const char* caption,
                    const rt::Symbol& table, const core::Order& tag, const std::string& key, int width);
// The list shown at the designer form's origin.
rt::Value show_rows(ui::TBTABLE& list, rt::Args a, const rt::Value& form);
// The list closed and the designer form enabled again.
rt::Value close_rows(ui::TBTABLE& list, rt::Args a, const rt::Value& form);

// The field specs of a row's place, caption, width, Extra and array name.
void row_specs(rt::Object& w);
// A new row's fields: the places and widths 0, no return value, each text
// blank at its width.
void blank_row(rt::Object& w);
// The event is a choice in the control-type list.
bool type_chosen(rt::Object& w, gui::EVENT* e);

// The chosen control class (blanks around it ignored) is the
// multi-selection one.
bool multi_selection(rt::Object& w);

// Fills the index-order, display-field and return-field lists for the table
// named in ODCFILENAME, which becomes `listed`, and answers its fields as
// one-element rows; all three empty when the name is no table class. With
// `sorted` the lists show their entries in alphabetical order (the answer
// keeps the table's order).
rt::Array index_list(rt::Object& w, std::string& listed, bool sorted = false);
// The three lists set to their first entry.
void first_choices(rt::Object& w);
// After the file-name lookup validated its value: the lists filled anew
// and set to their first entry when the name differs from `listed` (the
// file they were filled for, which becomes the name); choices made for the
// same file stay (the lookup validates again on OK). Answers the fields
// when it filled the lists.
std::optional<rt::Array> file_validated(rt::Object& w, std::string& listed, bool sorted = false);

// The five settings (file, index order, array, display field, return
// field) joined by commas, each trimmed.
std::string packed_selection(rt::Object& w);
// A stored Extra text put back in the five settings, the lists filled for
// its table first (the file it names becomes `listed`); answers the table's
// fields. Items it lacks stay blank.
rt::Array unpack_selection(rt::Object& w, const std::string& extra, std::string& listed, bool sorted = false);

// Whether the class a text-box row of a run names for its lookup (blanks
// around it ignored) is a lookup edit of the program, the kind the forms
// offer for it. Any other name is told ("NAME : Not a Lookup Edit") and the
// row stays a plain edit, so that a definition made anywhere creates no
// other object (a table, a window) through its rows.
bool lookup_edit(const std::string& name);

// The checks of a row: "" when it passes, else the first failing check's
// message with the focus on its control.
rt::Value check_row(rt::Object& w);

// The pixel places of a form's fields (rectangles in the window's client
// area, y down), taken once after its layout.
class Places {
public:
    void take(rt::Object& w, std::span<const ui::ControlDecl> controls);
    gui::Rect home(const rt::Symbol& member) const;
    // Every field back at its home.
    void restore(rt::Object& w) const;
    static void place(rt::Object& w, const rt::Symbol& member, const gui::Rect& r);
    bool empty() const { return homes_.empty(); }

private:
    std::map<std::string, gui::Rect> homes_;
};

// The methods of the five multi-selection buttons of a run's parameter
// window (PB1 ... PB5), each calling the runner's PB(n).
template <class R>
rt::ClassDef<R>& add_selection_buttons(rt::ClassDef<R>& def) {
    static const char* const kButtons[] = {"PB1", "PB2", "PB3", "PB4", "PB5"};
    for (int n = 1; n <= 5; ++n)
        def.method(kButtons[n - 1], std::function<rt::Value(R&, rt::Args)>([n](R& r, rt::Args) { return r.PB(n); }));
    return def;
}

}  // namespace paramkit
