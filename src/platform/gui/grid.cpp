/*
 * Shows a server's records as rows and its fields or expressions as columns. The server has one
 * current record, so reading the rows means walking it from top_rec_ for a page and putting it
 * back where it stood; a Quiet guard keeps the notifications of such moves from counting as
 * changes. Changes from elsewhere arrive through NOTIFY, which marks the grid stale, and the next
 * read of the rows lets follow put the top row and the current record right. Keys and clicks move
 * the record or the column, or run an edit from begin_edit to end_edit, and the owner window is
 * told by events. The owner's handlers may close the server or destroy the grid, so the edit code
 * holds references and checks its state again after them.
 */
#include "platform/gui/grid.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/gui/arrayserver.h"
#include "platform/gui/arrayserver.names.h"
#include "platform/gui/backend.h"
#include "platform/gui/editformat.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/gridserver.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/names.msg.h"
#include "platform/gui/names.value.h"
#include "platform/gui/registry.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/libargs.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"

namespace gui {

namespace {

const rt::Symbol& sym_expression() { return ::names::platform_gui::value::EXPRESSION(); }

// The name by which layout writes a column and apply_layout finds it again, so both must use this
// function. The caption is the last resort, when there is neither a name nor a field symbol.
std::string name_of(const BDATACOLUMN& c) {
    if (!c.namesym.is_null()) return c.namesym.name();
    if (!c.field.is_null()) return c.field.name();
    return c.caption;
}

// The description of the field a column shows, when its server has that field.
std::optional<FieldInfo> shown_field(const BDATACOLUMN& c) {
    // A server adapter is made for this one question, since a column holds the server object and
    // not the grid's adapter. Position 0 means the server has no such field.
    std::unique_ptr<GridServer> s = grid_server_for(c.server);
    if (s && !c.field.is_null())
        if (int pos = s->field_pos(c.field)) return s->field_info(pos);
    return std::nullopt;
}

// Whether a value fits a field of a server (a number in its width and
// decimals, a text in its length).
bool fits_field(const rt::Value& v, const FieldInfo& fi) {
    // A length of 0 or less sets no limit, so any value fits.
    if (fi.length <= 0) return true;
    // rt::str fills the width with asterisks when the number is too long, so finding one means it
    // does not fit: 1000 in a width of 3 is refused.
    if (v.is_number() && (fi.type == 'N' || fi.type == 'F'))
        return rt::str(v, fi.length, fi.decimals).find('*') == std::string::npos;
    if (v.is_string() && fi.type == 'C') return static_cast<int>(v.string_value().size()) <= fi.length;
    return true;
}

// Puts the server back where a walk over the shown rows found it: on its
// record, or after the last one.
void return_to(GridServer& s, int rec, bool at_eof) {
    // The place after the last record is reached by moving, one step past the bottom, and not by a
    // record number.
    if (at_eof) {
        s.go_bottom();
        s.skip(1);
    } else {
        s.go_to(rec);
    }
}

}  // namespace

// ---- styles and conditions -----------------------------------------------------------

rt::Value BVIEWSTYLE::INIT(rt::Args a) {
    FOREGROUND = a[0];
    BACKGROUND = a[1];
    ALIGNMENT = a[2];
    FONT = a[3];
    GRID = a[4];
    return rt::Value();
}

rt::Value BGRID::INIT(rt::Args a) {
    if (a[0].is_number()) MODE = static_cast<int32_t>(a[0].as_long("BGRID"));
    return rt::Value();
}

rt::Value BCOLORCONDITION::INIT(rt::Args a) {
    condition = a[0];
    server = a[1];
    foreground = a[2];
    background = a[3];
    selected_foreground = a[4];
    selected_background = a[5];
    inactive_foreground = a[6];
    inactive_background = a[7];
    return rt::Value();
}

// The compiled block takes the text's place in condition, so later calls find a block and skip the
// compiling, whichever server they pass.
bool BCOLORCONDITION::holds(GridServer& s) {
    if (condition.is_string()) {
        // An expression text over the server's fields, compiled once.
        if (BARRAYSERVER* arr = dynamic_cast<BARRAYSERVER*>(s.object().object_value()))
            condition = rt::Value(rt::compile_for(condition.string_value(), *arr));
        else
            condition = rt::Value(rt::compile(condition.string_value()));
    }
    // The block gets the server object and judges the record the server stands on, so the caller
    // must have moved it to the row in question. A condition that is no block counts by its own
    // truth.
    if (condition.is_block()) return reg::truthy(rt::eval(condition, {s.object()}));
    return reg::truthy(condition);
}

// ---- columns -----------------------------------------------------------------------

rt::Value BDATACOLUMN::INIT(rt::Args a) {
    // a[2] decides what the column shows: a block is evaluated for each cell, while a symbol or
    // string names a field, which also gives the column its name and first caption.
    server = a[1];
    if (a[2].is_block()) {
        block = a[2];
        mode = sym_expression();
        for (size_t i = 0; i < 4; ++i) extra[i] = a[4 + i];
        // An expression has no field to store a typed value in, so begin_edit refuses such a
        // column.
        editable = false;
    } else if (a[2].is_symbol() || a[2].is_string()) {
        field = a[2].as_symbol("BDATACOLUMN");
        mode = ::names::platform_gui::value::FIELD();
        namesym = field;
        caption = field.name();
    }
    // Asking for expression mode on a column without a block changes the mode it reports; its
    // value still comes from the field.
    if (a[3].is_symbol() && a[3].symbol_value() == sym_expression() && !block.is_block()) mode = sym_expression();
    return rt::Value();
}

// ---- BBROWSER ------------------------------------------------------------------------

BBROWSER::BBROWSER() {
    current_mode = ::names::platform_gui::value::ROW();
    view_logic_as = ::names::platform_gui::cls::CHECKBOX();
}

BBROWSER::~BBROWSER() = default;

// Guards nest: move holds one and calls sync, which takes another. The count lets the outermost
// one alone quiet the server, and while it is above 0 NOTIFY does not mark the grid stale.
BBROWSER::Quiet::Quiet(BBROWSER& g) : g_(g) {
    if (g_.busy_++ == 0 && g_.server_) g_.server_->set_quiet(&g_);
}

// The server may have gone while the guard stood, by a notice of closing for example, so it is
// looked at again here.
BBROWSER::Quiet::~Quiet() {
    if (--g_.busy_ == 0 && g_.server_) g_.server_->set_quiet(nullptr);
}

int BBROWSER::dialog_code() const { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

// The question about wanted keys is answered here, since the answer depends on the key and on
// whether a cell is being edited; every other message goes to CONTROL.
rt::Value BBROWSER::DISPATCH(EVENT* e) {
    if (e && e->msg == WM_GETDLGCODE) {
        int code = dialog_code();
        // Enter is always the grid's (it selects or edits the row, and the
        // owner hears it first); Esc is the grid's while it edits a cell.
        if (e->wparam == VK_RETURN || (e->wparam == VK_ESCAPE && editing_)) code |= DLGC_WANTALLKEYS;
        // The code itself travels in event_return_; the value returned from DISPATCH is a plain 1.
        event_return_ = rt::Value(code);
        return rt::Value(1);
    }
    return CONTROL::DISPATCH(e);
}

// Answers null for a server that is attached but closed as well as for none. Test this rather than
// server_ before reading records.
GridServer* BBROWSER::server() const { return server_ && server_->open() ? server_.get() : nullptr; }

void BBROWSER::release_server() {
    if (!server_obj_.is_object()) return;
    // This copy keeps the server object alive through the calls below, after the grid has let go
    // of its own reference.
    rt::Value obj = server_obj_;
    rt::Object& o = *obj.object_value();
    // The adapter and the reference are dropped before anything is sent, so calls that come back
    // into the grid from UNREGISTERCLIENT or CLOSE find no server.
    server_.reset();
    server_obj_ = rt::Value();
    top_rec_ = 0;
    if (rt::is_method(o, names::gui::BARRAYSERVER::Msg::UNREGISTERCLIENT()))
        rt::send(o, names::gui::BARRAYSERVER::Msg::UNREGISTERCLIENT(), {rt::Value(this)});
    if (!auto_close || !rt::is_method(o, names::gui::BARRAYSERVER::Msg::CLOSE())) return;
    // Only an open one is closed; in the standard mode only by its last client.
    if (auto_close_last_client_only && rt::is_access(o, names::gui::BARRAYSERVER::Msg::CLIENTS())) {
        // The grid has already unregistered, so any client still listed is another one and the
        // server stays open for it.
        rt::Value left = rt::access(o, names::gui::BARRAYSERVER::Msg::CLIENTS());
        if (left.is_array() && !left.array_value().empty()) return;
    }
    // An object that offers USED and answers false is closed already; one without USED is sent
    // CLOSE regardless.
    if (rt::is_access(o, ::names::platform_gui::msg::USED()) &&
        !reg::truthy(rt::access(o, ::names::platform_gui::msg::USED())))
        return;
    rt::send(o, names::gui::BARRAYSERVER::Msg::CLOSE());
}

// An open edit is dropped without storing its text or telling the owner, and only then is the
// server let go.
void BBROWSER::on_detach() {
    if (editing_) {
        editing_ = false;
        edit_text_.clear();
    }
    release_server();
}

rt::Value BBROWSER::USE(rt::Args a) {
    // Passing the object already in use skips the release, which could close it under auto_close.
    // The columns and the selection are still rebuilt below.
    if (server_obj_.is_object() && !(a[0].is_object() && a[0].object_value() == server_obj_.object_value()))
        release_server();
    Quiet quiet(*this);
    server_obj_ = a[0];
    server_ = grid_server_for(a[0]);
    // The new number makes every field position remembered by a column out of date.
    new_server_serial();
    page_texts_.clear();
    if (a[0].is_object() && rt::is_method(*a[0].object_value(), names::gui::BARRAYSERVER::Msg::REGISTERCLIENT()))
        rt::send(a[0], names::gui::BARRAYSERVER::Msg::REGISTERCLIENT(), {rt::Value(this)});
    stale_ = false;
    selection_.clear();
    top_rec_ = 0;
    // columns_ holds the references and open_ plain pointers to the same columns, so the two are
    // emptied together.
    columns_.clear();
    open_.clear();
    current_col_ = 1;
    // The second argument chooses the columns: an empty array makes none, an array with entries
    // names the fields in order, and anything else takes each field of the server.
    if (server_ && !(a[1].is_array() && a[1].array_value().empty())) {
        std::vector<rt::Symbol> names;
        if (a[1].is_array()) {
            for (const rt::Value& v : a[1].array_value())
                if (!v.is_nil()) names.push_back(v.as_symbol("USE"));
        } else {
            for (int i = 1; i <= server_->field_count(); ++i) names.push_back(server_->field_info(i).name);
        }
        for (rt::Symbol n : names) {
            rt::Ref<BDATACOLUMN> c(new BDATACOLUMN);
            c->INIT({rt::Value(this), server_obj_, rt::Value(n)});
            FieldInfo f = server_->field_info(server_->field_pos(n));
            int cw = model().backend().text_extent(to_fontspec(font_), "L").width;
            // Wide enough for the longer of name and field, plus 8 pixels. A field of 10
            // characters named with 4, at 6 pixels a character, gets 10 * 6 + 8 = 68.
            c->width = std::max(static_cast<int>(n.name().size()), f.length) * cw + 8;
            // columns_ takes the column first and so keeps it alive for the plain pointer stored
            // in open_.
            columns_.push_back(c);
            open_.push_back(c.get());
        }
    }
    sync();
    changed(kChangeItems);
    return rt::Value(server_ != nullptr);
}

// Positions count from 1 in the order shown. Anything outside gives null, so a current column of 1
// in a grid without open columns is harmless to ask for.
BDATACOLUMN* BBROWSER::column_at(int open_pos) const {
    return open_pos >= 1 && open_pos <= static_cast<int>(open_.size()) ? open_[static_cast<size_t>(open_pos - 1)] : nullptr;
}

BDATACOLUMN* BBROWSER::find_column(const rt::Value& v, bool open_only) const {
    // The pool decides what a number means: a position among the open columns as shown, or among
    // all columns in the order they were added. Names and column objects are looked for in the
    // same pool.
    auto pool = [&]() {
        std::vector<BDATACOLUMN*> out;
        if (open_only) return open_;
        for (auto& c : columns_) out.push_back(c.get());
        return out;
    }();
    if (v.is_number()) {
        int n = static_cast<int>(v.as_long());
        return n >= 1 && n <= static_cast<int>(pool.size()) ? pool[static_cast<size_t>(n - 1)] : nullptr;
    }
    if (v.is_symbol() || v.is_string()) {
        rt::Symbol s = v.as_symbol();
        // The first column whose name or field matches wins, so a second column over the same
        // field must be found by position or by object.
        for (BDATACOLUMN* c : pool)
            if (c->namesym == s || c->field == s) return c;
        return nullptr;
    }
    if (BDATACOLUMN* c = v.is_object() ? dynamic_cast<BDATACOLUMN*>(v.object_value()) : nullptr)
        for (BDATACOLUMN* p : pool)
            if (p == c) return c;
    return nullptr;
}

std::vector<BDATACOLUMN*> BBROWSER::open_columns() const { return open_; }

rt::Value BBROWSER::ADDCOLUMN(rt::Args a) {
    BDATACOLUMN* c = a[0].is_object() ? dynamic_cast<BDATACOLUMN*>(a[0].object_value()) : nullptr;
    if (!c) return rt::Value(false);
    // The grid now holds a reference, but the column is not shown until OPENCOLUMN puts it in
    // open_.
    columns_.emplace_back(c);
    return rt::Value(true);
}

rt::Value BBROWSER::OPENCOLUMN(rt::Args a) {
    BDATACOLUMN* c = find_column(a[0], false);
    if (!c) return rt::Value();
    // A column that is open already keeps its place, whatever position is asked for; open_ must
    // not hold it twice.
    if (std::find(open_.begin(), open_.end(), c) != open_.end()) return rt::Value(c);
    int pos = a[1].is_number() ? static_cast<int>(a[1].as_long("OPENCOLUMN")) : 0;
    // Position 2 inserts before the present second column. A missing position, or one outside the
    // open columns, puts the column at the end.
    if (pos < 1 || pos > static_cast<int>(open_.size())) open_.push_back(c);
    else open_.insert(open_.begin() + (pos - 1), c);
    changed(kChangeItems);
    return rt::Value(c);
}

rt::Value BBROWSER::CLOSECOLUMN(rt::Args a) {
    BDATACOLUMN* c = find_column(a[0], true);
    if (!c) return rt::Value();
    // Closing takes the column out of the shown order alone; columns_ still holds it, so
    // OPENCOLUMN can bring it back.
    open_.erase(std::find(open_.begin(), open_.end(), c));
    // Closing the last column while it is current moves the current one to its left; with none
    // left the value rests at 1.
    current_col_ = std::clamp(current_col_, 1, std::max(1, static_cast<int>(open_.size())));
    changed(kChangeItems);
    return rt::Value(c);
}

rt::Value BBROWSER::GETCOLUMN(rt::Args a) {
    BDATACOLUMN* c = find_column(a[0], false);
    return c ? rt::Value(c) : rt::Value();
}

rt::Value BBROWSER::GETOPENCOLUMN(rt::Args a) {
    BDATACOLUMN* c = find_column(a[0], true);
    return c ? rt::Value(c) : rt::Value();
}

// The text height plus 3 pixels, so a font 13 high gives rows of 16. Drawing, paging and clicks
// must all count rows by this.
int BBROWSER::row_height() const { return model().backend().text_extent(to_fontspec(font_), "X").height + 3; }

// A row that fits only in part is not counted: 100 pixels at 16 a row give 6. At least 1 is
// answered, which keeps paging and sync working in a grid too low for a row.
int BBROWSER::visible_rows() const {
    int area = client_size().height - caption_height - footer_height;
    return std::max(1, area / row_height());
}

std::vector<int> BBROWSER::shown_records() {
    std::vector<int> out;
    if (!server()) return out;
    // Changes reported since the last read are dealt with first, but not while notifications are
    // suspended; RESETNOTIFICATION does it then.
    if (stale_ && notify_suspended_ == 0) follow();
    if (top_rec_ <= 0) return out;
    Quiet quiet(*this);
    int cur = server_->recno();
    bool at_eof = server_->eof();
    server_->go_to(top_rec_);
    int n = visible_rows();
    // The server itself is walked, since a filter or an order means that record numbers need not
    // follow one another.
    for (int i = 0; i < n && !server_->eof(); ++i) {
        out.push_back(server_->recno());
        if (!server_->skip(1)) break;  // the end, or a move that failed
    }
    // Remembered with the top they were read from, so that move can work out a new top row without
    // another walk, and can tell when they no longer match.
    shown_rows_ = out;
    shown_rows_top_ = top_rec_;
    return_to(*server_, cur, at_eof);
    return out;
}

void BBROWSER::follow() {
    // Cleared before any work: sync calls shown_records, which would come straight back here while
    // the flag stood.
    stale_ = false;
    if (!server()) {
        top_rec_ = 0;
        return;
    }
    Quiet quiet(*this);
    // A record still shown at or near a record: moving on and back lands on
    // it when it is shown, else on its nearest shown neighbour.
    auto nearest_shown = [&](int rec) {
        server_->go_to(rec);
        server_->skip(1);
        if (server_->eof())
            server_->go_bottom();
        else
            server_->skip(-1);
        // 0 means that no record is shown at all, which leaves the grid without a top row.
        return server_->eof() ? 0 : server_->recno();
    };
    // Both are read before the search for the top row, which moves the server.
    bool at_eof = server_->eof();
    int cur = server_->recno();
    if (top_rec_ > 0) top_rec_ = nearest_shown(top_rec_);
    if (at_eof) {
        server_->go_bottom();
        server_->skip(1);
    } else if (nearest_shown(cur) != cur) {
        // The current record is gone from the view (deleted, filtered out):
        // the server moves to its nearest neighbour that is shown.
        if (server_->eof()) server_->go_top();
    } else {
        server_->go_to(cur);
    }
    sync();
}

void BBROWSER::sync() { sync(false); }

// Brings the current record into view by moving top_rec_, and leaves the top alone when the record
// is among the rows shown. past_view says the caller knows the record lies outside them, which
// saves reading them. moved_forward skips the search for a record above the top.
void BBROWSER::sync(bool moved_forward, bool past_view) {
    if (!server()) return;
    Quiet quiet(*this);
    if (server_->eof()) {
        // After the last record there is no row to show, so the last record becomes current. Still
        // being at the end then means the server shows nothing.
        server_->go_bottom();
        if (server_->eof()) {
            top_rec_ = 0;
            return;
        }
    }
    int cur = server_->recno();
    if (top_rec_ <= 0) top_rec_ = cur;
    std::vector<int> rows;
    if (!past_view) {
        rows = shown_records();
        if (std::find(rows.begin(), rows.end(), cur) != rows.end()) return;
    }
    int n = visible_rows();
    // Above the top row when the top follows within a page; else below. A
    // record reached by moving forward is taken to lie below (it shows at
    // the bottom row).
    bool above = false;
    // With the top at 41 and the current record at 38, three skips meet the top, so 38 lies above
    // it and becomes the new top. The step i = 0 is the current record itself and proves nothing.
    for (int i = 0; !moved_forward && i < n && !server_->eof(); ++i) {
        if (server_->recno() == top_rec_ && i > 0) {
            above = true;
            break;
        }
        if (!server_->skip(1)) break;
    }
    server_->go_to(cur);
    if (above || (rows.empty() && !past_view)) {
        top_rec_ = cur;
    } else {
        // Back a page less one row in one move (it stops on the first row).
        if (n > 1) server_->skip(-(n - 1));
        // With 10 rows and consecutive records, record 50 gives a top of 41, which puts 50 on the
        // bottom row.
        top_rec_ = server_->recno();
        server_->go_to(cur);
    }
}

int BBROWSER::current_row() const {
    // Asking for the row is const to callers, but it walks the server and may renew the remembered
    // rows and the top.
    BBROWSER* self = const_cast<BBROWSER*>(this);
    if (!server()) return 0;
    std::vector<int> rows = self->shown_records();
    auto it = std::find(rows.begin(), rows.end(), server_->recno());
    if (it == rows.end() && !server_->eof() && notify_suspended_ == 0) {
        // The server moved away from the rows shown: they follow it.
        self->sync();
        rows = self->shown_records();
        it = std::find(rows.begin(), rows.end(), server_->recno());
    }
    // Rows count from 1; 0 says that the current record is not on a shown row.
    return it == rows.end() ? 0 : static_cast<int>(it - rows.begin()) + 1;
}

int BBROWSER::eof_record() {
    if (!server()) return 0;
    Quiet quiet(*this);
    bool at_eof = server_->eof();
    int cur = server_->recno();
    server_->go_bottom();
    server_->skip(1);
    int r = server_->recno();
    // The walk ends after the last record, so a server that stood there before needs no way back.
    if (!at_eof) server_->go_to(cur);
    return r;
}

// Being at both ends at once also counts as empty: records exist, but none of them is shown.
bool BBROWSER::empty() { return !server() || server_->rec_count() == 0 || (server_->eof() && server_->bof()); }

rt::Value BBROWSER::NOTIFY(rt::Args a) {
    // The texts read ahead may be out of date after any notice, even one caused by the grid's own
    // move, so they go before the test of busy_.
    page_texts_.clear();
    if (busy_ > 0) return rt::Value();
    int kind = a[0].is_number() ? static_cast<int>(a[0].as_long("NOTIFY")) : 0;
    if (kind == 2) {
        // The server closes: nothing is read from it any more.
        if (editing_) editing_ = false;
        // The adapter goes, but server_obj_ stays so that release_server can still unregister the
        // grid from the object.
        server_.reset();
        top_rec_ = 0;
        changed(kChangeItems | kChangeValue);
        return rt::Value();
    }
    // The rows are not read here: several notices in a row cost one call of follow, made when the
    // rows are next asked for.
    stale_ = true;
    shown_rows_.clear();
    if (notify_suspended_ == 0) changed(kChangeValue);
    return rt::Value();
}

rt::Value BBROWSER::SUSPENDNOTIFICATION(rt::Args) {
    ++notify_suspended_;
    return rt::Value(true);
}

rt::Value BBROWSER::RESETNOTIFICATION(rt::Args) {
    // Suspensions nest, and the last reset catches up with all that was missed. A reset without a
    // suspension does nothing.
    if (notify_suspended_ > 0 && --notify_suspended_ == 0) {
        follow();
        changed(kChangeValue | kChangeItems);
    }
    return rt::Value(true);
}

// Marks are pairs of column position and record number, not of row, so scrolling leaves a mark
// with its record.
bool BBROWSER::selected(int column, int recno) const {
    return std::find(selection_.begin(), selection_.end(), std::make_pair(column, recno)) != selection_.end();
}

namespace {

// The cell of a selection call: (kind, column, row, record number); a
// missing record number is the current record's.
std::pair<int, int> selection_cell(BBROWSER& g, rt::Args a) {
    int col = a[1].is_number() ? static_cast<int>(a[1].as_long()) : g.current_column();
    int rec = a[3].is_number() ? static_cast<int>(a[3].as_long()) : (g.server() ? g.server()->recno() : 0);
    return {col, rec};
}

}  // namespace

rt::Value BBROWSER::SELECTIONSET(rt::Args a) {
    std::pair<int, int> cell = selection_cell(*this, a);
    // The single-cell kind keeps one mark.
    if (!a[0].is_symbol() || a[0].symbol_value() == ::names::platform_gui::value::SINGLE()) selection_.clear();
    // A cell is held once at most, so the single erase in SELECTIONREMOVE is enough to unmark it.
    if (!selected(cell.first, cell.second)) selection_.push_back(cell);
    changed(kChangeValue);
    return rt::Value(true);
}

rt::Value BBROWSER::SELECTIONREMOVE(rt::Args a) {
    std::pair<int, int> cell = selection_cell(*this, a);
    auto it = std::find(selection_.begin(), selection_.end(), cell);
    if (it == selection_.end()) return rt::Value(false);
    selection_.erase(it);
    changed(kChangeValue);
    return rt::Value(true);
}

// NIL comes back when the owner is gone or has no such method. The edit code refuses on a logical
// false alone, so a silent owner agrees.
rt::Value BBROWSER::owner_event(const rt::Symbol& name, const rt::Value& ev) {
    WINDOW* o = window();
    if (o && o->alive() && rt::is_method(*o, name)) return rt::send(*o, name, {ev});
    return rt::Value();
}

namespace {

rt::Value control_event(BBROWSER& g) {
    rt::Ref<CONTROLEVENT> ev(new CONTROLEVENT);
    ev->hwnd = g.handle();
    ev->control = rt::Value(&g);
    ev->window = g.owner();
    return rt::Value(ev);
}

}  // namespace

void BBROWSER::move(int rows) {
    if (!server() || rows == 0) return;
    // Ending the edit and telling the owner both run handlers that may drop the last other
    // reference to the grid.
    rt::Ref<BBROWSER> keep(this);
    Quiet quiet(*this);
    // An edit that cannot end (its value refused, the grid gone) keeps the
    // current cell where it is.
    if (editing_ && (!end_edit(true) || editing_ || !server())) return;
    // A move by a page or more ends below the shown rows, unless the server
    // moved since the grid last followed it.
    int n = visible_rows();
    bool past = rows >= n && !stale_;
    // The row of the current record among the rows last read, while they
    // still stand: the new top row is then one of them or the next.
    int from_row = -1;
    // The remembered rows count only if they start at the present top and fill the page; otherwise
    // from_row stays -1 and the new top is found by sync.
    if (past && notify_suspended_ == 0 && shown_rows_top_ == top_rec_ && static_cast<int>(shown_rows_.size()) == n) {
        auto it = std::find(shown_rows_.begin(), shown_rows_.end(), server_->recno());
        if (it != shown_rows_.end()) from_row = static_cast<int>(it - shown_rows_.begin());
    }
    page_texts_.clear();
    bool hit_end = false;
    if (from_row == n - 1 && rows == n) {
        // A page down from the bottom row: the new page is the rows that
        // follow, passed one by one and read on the way, so that showing
        // them does not walk them again.
        std::vector<int> recs;
        std::vector<std::vector<std::string>> texts;
        recs.reserve(static_cast<size_t>(n));
        texts.reserve(static_cast<size_t>(n));
        {
            // For the length of the walk, cell_text works out each column's format once and
            // cell_value skips the question whether the server is open.
            FormatCache formats(*this);
            ReadingRows reading(reading_rows_);
            for (int i = 0; i < n; ++i) {
                if (!server_->skip(1)) break;
                recs.push_back(server_->recno());
                std::vector<std::string> row;
                row.reserve(open_.size());
                for (BDATACOLUMN* c : open_) row.push_back(cell_text(*c));
                texts.push_back(std::move(row));
            }
        }
        // Only a full page is taken over. Top, rows, texts and columns are set together, because
        // shown_texts compares them before it hands the texts out.
        if (static_cast<int>(recs.size()) == n) {
            top_rec_ = recs.front();
            shown_rows_ = std::move(recs);
            shown_rows_top_ = top_rec_;
            page_texts_ = std::move(texts);
            page_columns_ = open_;
            changed(kChangeValue);
            owner_event(::names::platform_gui::msg::CELLSELECT(), control_event(*this));
            return;
        }
        // The end came first: the last record ends on the bottom row, the
        // top a page less one row above it (the rows passed were below the
        // page, so they are not among the rows shown).
        server_->go_bottom();
        if (!server_->eof()) {
            int cur = server_->recno();
            // With nothing passed and the last shown row already the last record, the page stands
            // as it is and the top keeps its place.
            if (!recs.empty() || shown_rows_.empty() || cur != shown_rows_.back()) {
                if (n > 1) server_->skip(-(n - 1));
                top_rec_ = server_->recno();
                server_->go_to(cur);
            }
            changed(kChangeValue);
            owner_event(::names::platform_gui::msg::CELLSELECT(), control_event(*this));
            return;
        }
        hit_end = true;
    } else {
        server_->skip(rows);
        hit_end = server_->eof() || server_->bof();
    }
    // A move past either end stops on the last or the first record, so the current cell stays on a
    // row.
    if (server_->eof()) server_->go_bottom();
    if (server_->bof()) server_->go_top();
    // The current record ends on the bottom row: the top moves by as many
    // rows as the record lay below the top plus the move less a page.
    int top_index = from_row + rows - (n - 1);
    // With 10 rows, a page down from the fourth row gives 3 + 10 - 9 = 4: the record lands 13
    // below the old top, and the old fifth row becomes the top. After running into an end the sum
    // no longer holds, so sync takes over.
    if (from_row >= 0 && !hit_end && top_index >= 1 && top_index <= n) {
        int cur = server_->recno();
        if (top_index < n) {
            top_rec_ = shown_rows_[static_cast<size_t>(top_index)];
        } else {
            // An index equal to the page size is the row just below those remembered, one step on
            // from the last of them.
            server_->go_to(shown_rows_.back());
            server_->skip(1);
            top_rec_ = server_->recno();
            server_->go_to(cur);
        }
    } else {
        sync(rows > 0, past && !hit_end);
    }
    changed(kChangeValue);
    owner_event(::names::platform_gui::msg::CELLSELECT(), control_event(*this));
}

void BBROWSER::home() {
    if (!server()) return;
    Quiet quiet(*this);
    server_->go_top();
    // The first record goes on the top row, so the top is set directly; 0 stands for a server that
    // shows nothing.
    top_rec_ = server_->eof() ? 0 : server_->recno();
    changed(kChangeValue);
    owner_event(::names::platform_gui::msg::CELLSELECT(), control_event(*this));
}

void BBROWSER::end() {
    if (!server()) return;
    Quiet quiet(*this);
    server_->go_bottom();
    sync();
    changed(kChangeValue);
    owner_event(::names::platform_gui::msg::CELLSELECT(), control_event(*this));
}

void BBROWSER::set_column(int n) {
    if (n < 1 || n > static_cast<int>(open_.size()) || n == current_col_) return;
    rt::Ref<BBROWSER> keep(this);
    // The column count is tested again because a handler called by end_edit may have closed
    // columns since n was checked.
    if (editing_ && (!end_edit(true) || editing_ || !alive() || n > static_cast<int>(open_.size()))) return;
    current_col_ = n;
    changed(kChangeValue);
    owner_event(::names::platform_gui::msg::CELLSELECT(), control_event(*this));
}

void BBROWSER::new_server_serial() {
    static std::atomic<uint64_t> serials{0};
    // One counter serves all grids, so a column that has been used in another grid cannot match by
    // chance. The atomic step keeps two callers from getting the same number.
    server_serial_ = ++serials;
}

int BBROWSER::column_field_pos(BDATACOLUMN& c) {
    // The position is looked up again when the server was replaced or the column now names another
    // field; otherwise each cell would cost a search by name.
    if (c.field_pos_server != server_serial_ || c.field_pos_name != c.field) {
        c.field_pos = c.field.is_null() ? 0 : server_->field_pos(c.field);
        c.field_pos_server = server_serial_;
        c.field_pos_name = c.field;
    }
    return c.field_pos;
}

namespace {

// Whether a cell's value is an entry's stored value: texts with trailing
// blanks ignored, numbers by value, others by kind and text.
bool same_choice(const rt::Value& a, const rt::Value& b) {
    if (a.is_string() && b.is_string()) return rt::rtrim(a.string_value()) == rt::rtrim(b.string_value());
    if (a.is_number() && b.is_number()) return a.number_value() == b.number_value();
    // The kinds are compared first, so the text "1" does not match the number 1 although both read
    // the same.
    return a.kind() == b.kind() && a.to_text() == b.to_text();
}

}  // namespace

// Each entry is a pair of the text shown and the value stored, counted from 1 in the array.
// Entries that are no pair are passed over, so an index into the result need not match the list's
// own.
std::vector<BDATACOLUMN::Choice> BDATACOLUMN::choices() const {
    std::vector<Choice> out;
    if (!value_list.is_array()) return out;
    for (const rt::Value& pair : value_list.array_value()) {
        if (!pair.is_array() || pair.array_value().size() < 2) continue;
        const rt::Value shown = pair.array_value().get(1);
        out.push_back({shown.is_string() ? std::string(shown.string_value()) : shown.to_text(),
                       pair.array_value().get(2)});
    }
    return out;
}

// The first matching entry wins, and -1 says that the value is not in the list.
int BDATACOLUMN::choice_of(const rt::Value& v) const {
    const std::vector<Choice> all = choices();
    for (size_t i = 0; i < all.size(); ++i)
        if (same_choice(all[i].value, v)) return static_cast<int>(i);
    return -1;
}

// The sources are tried in turn: the column's block, the server's field, then an access of that
// name on the server object. The result is NIL when none applies. It is read from the record the
// server stands on.
rt::Value BBROWSER::cell_value(BDATACOLUMN& c) {
    // A walk over the shown rows has asked whether the server is open.
    if (!(reading_rows_ && server_) && !server()) return rt::Value();
    if (c.block.is_block()) return rt::eval(c.block, {server_obj_});
    if (int pos = column_field_pos(c)) return server_->field_get(pos);
    // A column may name an access of the server object instead of a field.
    if (!c.field.is_null() && server_obj_.is_object() && rt::is_access(*server_obj_.object_value(), c.field))
        return rt::access(server_obj_, c.field);
    return rt::Value();
}

namespace {

// Whether a picture is the one a field spec gives its type by default (X
// for each position of a text; # for each position of a number, with the
// point before the decimals): such a picture shows the value as the type
// alone does, so a cell need not go through the picture.
bool default_picture(const EditFormat& f) {
    if (f.picture.empty() || f.length <= 0 || f.picture.size() != static_cast<size_t>(f.length)) return false;
    if (f.type == 'C') return f.picture.find_first_not_of('X') == std::string::npos;
    if (f.type != 'N') return false;
    for (size_t i = 0; i < f.picture.size(); ++i) {
        // A length of 8 with 2 decimals expects the point at index 8 - 2 - 1 = 5, which makes
        // "#####.##" the default picture.
        bool point = f.decimals > 0 && i == f.picture.size() - static_cast<size_t>(f.decimals) - 1;
        if (f.picture[i] != (point ? '.' : '#')) return false;
    }
    return true;
}

}  // namespace

std::string BBROWSER::cell_text(BDATACOLUMN& c) {
    rt::Value v = cell_value(c);
    if (v.is_logical() && view_logic_as == ::names::platform_gui::cls::CHECKBOX())
        return v.logical_value() ? "[X]" : "[ ]";
    // A value that no entry of the list holds falls through and is formatted like that of any
    // other column.
    if (!c.value_list.is_nil()) {
        const std::vector<BDATACOLUMN::Choice> all = c.choices();
        for (const BDATACOLUMN::Choice& ch : all)
            if (same_choice(ch.value, v)) return ch.text;
    }
    // While rows are read, a column's format (and whether its picture is
    // the type's default) is worked out once and then read in place.
    const EditFormat* f = nullptr;
    bool plain = false;
    EditFormat own;
    if (format_cache_on_ > 0 && c.fieldspec.is_object()) {
        // format_cache_ and format_plain_ run in parallel: the same index belongs to the same
        // column in both.
        for (size_t i = 0; i < format_cache_.size() && i < format_plain_.size(); ++i)
            if (format_cache_[i].first == &c) {
                f = &format_cache_[i].second;
                plain = format_plain_[i];
                break;
            }
        // The first cell of a column fixes its format for the whole walk. Starting a new cache
        // empties the parallel list as well, or its indexes would be off.
        if (!f) {
            if (format_cache_.empty()) format_plain_.clear();
            format_cache_.emplace_back(
                &c, edit_format_of(c.fieldspec,
                                   c.picture.is_string() ? std::string(c.picture.string_value()) : std::string(), v));
            format_plain_.push_back(default_picture(format_cache_.back().second));
            f = &format_cache_.back().second;
            plain = format_plain_.back();
        }
    } else {
        own = edit_format_of(c.fieldspec.is_object() ? c.fieldspec : rt::Value(),
                             c.picture.is_string() ? std::string(c.picture.string_value()) : std::string(), v);
        // Without a field spec the width and decimals of a numeric column are taken from the
        // server's description of the field.
        if (!c.fieldspec.is_object() && server_ && !c.field.is_null()) {
            FieldInfo fi = server_->field_info(column_field_pos(c));
            if (fi.type == 'N') {
                own.length = fi.length;
                own.decimals = fi.decimals;
            }
        }
        f = &own;
        plain = default_picture(own);
    }
    if (plain && f->type == 'C' && v.is_string()) {
        // The text cut or padded to the field's length.
        std::string_view text = v.string_value();
        const size_t width = static_cast<size_t>(f->length);
        if (text.size() >= width) return std::string(text.substr(0, width));
        std::string t(text);
        t.resize(width, ' ');
        return t;
    }
    // These limits keep the number within the buffer below; a wider field takes the general way
    // through rt::str.
    if (plain && f->type == 'N' && v.is_number() && f->length <= rt::lib::kMaxNumberWidth && f->decimals >= 0 &&
        f->decimals <= rt::lib::kMaxNumberDecimals) {
        // The number written once, as the field's width shows it with the
        // padding trimmed (asterisks when it does not fit).
        const size_t width = static_cast<size_t>(f->length);
        double x = v.number_value();
        // Infinity and not-a-number have no digits to write, so the cell shows as one that does
        // not fit.
        if (!std::isfinite(x)) return std::string(width, '*');
        char buf[rt::kNumberCharsMax];
        size_t len = rt::number_chars(x, f->decimals, buf);
        return len > width ? std::string(width, '*') : std::string(buf, len);
    }
    std::string t =
        plain && f->type == 'N' && v.is_number() ? rt::str(v, f->length, f->decimals) : format_for_edit(v, *f);
    if (v.is_number()) {
        // The trimmed view points into t, so its offset and length are taken before erase moves
        // the characters.
        std::string_view kept = rt::trim_view(t);
        if (kept.size() != t.size()) {
            size_t from = static_cast<size_t>(kept.data() - t.data()), n = kept.size();
            t.erase(0, from);
            t.resize(n);
        }
    }
    return t;
}

std::vector<std::vector<std::string>> BBROWSER::shown_texts() {
    std::vector<std::vector<std::string>> out;
    if (!server()) return out;
    if (stale_ && notify_suspended_ == 0) follow();
    if (top_rec_ <= 0) return out;
    // The page a page down has just read, while it still stands.
    if (!page_texts_.empty()) {
        // The texts read by a page down serve one call and are moved out whether they fit or not.
        // They hold only while the columns, the top row and the current record on the bottom row
        // are as that move left them.
        bool fresh = !stale_ && shown_rows_top_ == top_rec_ && page_columns_ == open_ && !shown_rows_.empty() &&
                     server_->recno() == shown_rows_.back();
        std::vector<std::vector<std::string>> page = std::move(page_texts_);
        page_texts_.clear();
        if (fresh) return page;
    }
    // One walk from the top row: the rows as shown_records finds them, each
    // read where the walk stands.
    Quiet quiet(*this);
    FormatCache formats(*this);
    ReadingRows reading(reading_rows_);
    int cur = server_->recno();
    bool at_eof = server_->eof();
    server_->go_to(top_rec_);
    int n = visible_rows();
    std::vector<int> recs;
    recs.reserve(static_cast<size_t>(std::max(n, 0)));
    out.reserve(static_cast<size_t>(std::max(n, 0)));
    // The end is tested before the first row alone; after that a failing skip ends the walk, which
    // saves a question for each row.
    for (int i = 0; i < n && (i > 0 || !server_->eof()); ++i) {
        recs.push_back(server_->recno());
        std::vector<std::string> row;
        row.reserve(open_.size());
        for (BDATACOLUMN* c : open_) row.push_back(cell_text(*c));
        out.push_back(std::move(row));
        if (!server_->skip(1)) break;
    }
    // Stored as shown_records would store them, so that a page down after painting can start from
    // these rows.
    shown_rows_ = std::move(recs);
    shown_rows_top_ = top_rec_;
    return_to(*server_, cur, at_eof);
    return out;
}

std::string BBROWSER::footer_text(BDATACOLUMN& c) {
    if (c.footer.is_block() && !server()) return {};
    // A footer block is evaluated with the server object; any other footer is a fixed value.
    rt::Value v = c.footer.is_block() ? rt::eval(c.footer, {server_obj_}) : c.footer;
    if (v.is_string()) return std::string(v.string_value());
    if (v.is_nil()) return {};
    // A length of 0 with the number's own decimals gives it no field width, and the padding is
    // trimmed.
    if (v.is_number()) return std::string(rt::trim_view(format_for_edit(v, EditFormat{'N', 0, v.decimals(), {}})));
    return v.to_text();
}

BBROWSER::Colors BBROWSER::cell_colors(BDATACOLUMN& c) {
    Colors out;
    if (!server()) return out;
    // The column's conditions come before the grid's, and the first that holds decides both
    // colours. They are tested on the server's current record, so the server must stand on the row
    // being coloured.
    for (const rt::Array* list : {&c.color_conditions->items, &color_conditions->items}) {
        for (const rt::Value& v : *list) {
            BCOLORCONDITION* cond = v.is_object() ? dynamic_cast<BCOLORCONDITION*>(v.object_value()) : nullptr;
            if (!cond || !cond->holds(*server_)) continue;
            // The colour so far is passed along as the fallback for a condition that sets no
            // usable colour of its own.
            out.foreground = to_colorref(cond->foreground_colour(), out.foreground);
            out.background = to_colorref(cond->background_colour(), out.background);
            out.from_condition = true;
            return out;
        }
    }
    return out;
}

// ---- editing ---------------------------------------------------------------------------

rt::Value BBROWSER::cell_edit_event(int mode, const rt::Value& value) {
    rt::Ref<CELLEDITEVENT> ev(new CELLEDITEVENT);
    ev->hwnd = handle_;
    ev->window = owner_;
    // The modes as the grid sends them: 1 begins by a typed character, 2 by a key or a call, 3 is
    // an edit dropped, 4 one ended without a change, 5 asks before storing, and 7 follows the
    // storing.
    ev->EDITMODE = mode;
    ev->CONTROL_ = rt::Value(this);
    ev->VALUE = value;
    rt::Ref<BCELL> cell(new BCELL);
    cell->COLUMN = current_col_;
    cell->ROW = current_row();
    cell->RECNO = server_ ? server_->recno() : 0;
    ev->EDITCELL = rt::Value(cell);
    return owner_event(::names::platform_gui::msg::CELLEDIT(), rt::Value(ev));
}

bool BBROWSER::begin_edit(int mode, uint32_t first_char) {
    // One edit runs at a time, and it needs a current record: after the last one there is nothing
    // to store into.
    if (editing_ || !editable || read_only || !alive() || !server() || server_->eof()) return false;
    BDATACOLUMN* c = column_at(current_col_);
    if (!c || !c->editable || c->block.is_block() || c->field.is_null()) return false;
    // The owner's handler may destroy the grid or its window, close the
    // server or move the cell: the edit then does not start.
    rt::Ref<BBROWSER> keep(this);
    rt::Ref<BDATACOLUMN> column(c);
    rt::Value r = cell_edit_event(mode, rt::Value());
    // Only a logical false from the owner stops the edit; NIL, as from an owner without a handler,
    // lets it start.
    if (r.is_logical() && !r.logical_value()) return false;
    // Everything the handler could have changed is tested again, including that the current column
    // is still the one asked about.
    if (editing_ || !alive() || !server() || server_->eof() || column_at(current_col_) != c) return false;
    editing_ = true;
    const std::vector<BDATACOLUMN::Choice> all = c->choices();
    listed_ = !all.empty();
    if (listed_) {
        // A drop-down edit: the cell's entry chosen (a typed character
        // chooses the first entry that begins with it).
        choice_texts_.clear();
        choice_values_.clear();
        for (const BDATACOLUMN::Choice& ch : all) {
            choice_texts_.push_back(ch.text);
            choice_values_.push_back(ch.value);
        }
        // A value outside the list gives -1 and an empty text; end_edit then leaves the cell as it
        // was unless an entry is chosen.
        choice_ = c->choice_of(cell_value(*c));
        edit_text_ = choice_ >= 0 ? choice_texts_[static_cast<size_t>(choice_)] : std::string();
        edit_caret_ = edit_anchor_ = 0;
        if (first_char) list_char(first_char);
        changed(kChangeValue);
        return true;
    }
    // A typed character replaces the cell's text, while F2 or Enter start from the present text.
    // Caret and anchor both go to the end, so nothing is selected.
    edit_text_ = first_char ? std::string(1, static_cast<char>(first_char)) : std::string(rt::trim_view(cell_text(*c)));
    edit_caret_ = edit_anchor_ = static_cast<int>(edit_text_.size());
    changed(kChangeValue);
    return true;
}

void BBROWSER::choose(int index) {
    if (!edit_listed() || index < 0 || index >= static_cast<int>(choice_texts_.size())) return;
    choice_ = index;
    edit_text_ = choice_texts_[static_cast<size_t>(index)];
    changed(kChangeValue);
}

Rect BBROWSER::drop_list_rect() {
    if (!edit_listed()) return {};
    int left = 0;
    // The widths of the open columns before the current one add up to its left edge.
    for (int i = 1; i < current_col_ && i <= static_cast<int>(open_.size()); ++i) left += open_[static_cast<size_t>(i - 1)]->width;
    const BDATACOLUMN* c = column_at(current_col_);
    const int rh = row_height();
    // As wide as the column, or as its widest text.
    FontSpec f = to_fontspec(font_);
    int width = c ? c->width : 0;
    for (const std::string& t : choice_texts_) width = std::max(width, model().backend().text_extent(f, t).width + 8);
    // Two pixels more than the entries need. MOUSEBUTTONDOWN counts entries from one pixel below
    // the list's top, so the two must change together.
    const int height = static_cast<int>(choice_texts_.size()) * rh + 2;
    const int row_top = caption_height + std::max(0, current_row() - 1) * rh;
    const int room = client_size().height;
    int top = row_top + rh;
    // The list opens upwards when it would run past the bottom and fits under the caption. With a
    // caption of 20, rows of 16 and a height of 200, row 10 starts at 164; five entries need 82,
    // so the list goes from 180 up to 82.
    if (top + height > room && row_top - height >= caption_height) top = row_top - height;
    return {left, top, width, height};
}

// True means the edit is over, whether stored, unchanged or dropped. False means the value was
// refused, or that there was no edit or it broke off in a handler, so callers look at editing_ as
// well.
bool BBROWSER::end_edit(bool store) {
    if (!editing_) return false;
    // The remembered rows and texts could show the value from before the edit, so they are dropped
    // whatever its outcome.
    shown_rows_.clear();
    page_texts_.clear();
    // The owner's handlers may destroy the grid or its window or close the
    // server; the grid and the column stay whole until the end of this call,
    // and after each handler the edit goes on only while they stand.
    rt::Ref<BBROWSER> keep(this);
    rt::Ref<BDATACOLUMN> column(column_at(current_col_));
    BDATACOLUMN* c = column.get();
    if (!store || !c || !alive() || !server()) {
        // Cleared before the owner is told, so a handler that asks or starts something finds the
        // edit already over.
        editing_ = false;
        changed(kChangeValue);
        cell_edit_event(3, rt::Value());
        return true;
    }
    rt::Value old = cell_value(*c);
    EditFormat f = edit_format_of(c->fieldspec, c->picture.is_string() ? std::string(c->picture.string_value()) : std::string(), old);
    FieldInfo fi = server_->field_info(server_->field_pos(c->field));
    // Without a field spec the field's own type decides how the text is read back; type F is read
    // as a number like N.
    if (!c->fieldspec.is_object()) {
        f.type = fi.type == 'F' ? 'N' : fi.type;
        f.length = fi.length;
        f.decimals = fi.decimals;
    }
    if (listed_ && choice_ < 0) {
        // Nothing chosen: the cell keeps its value.
        editing_ = false;
        changed(kChangeValue);
        cell_edit_event(4, old);
        return true;
    }
    rt::Value v = listed_ ? choice_values_[static_cast<size_t>(choice_)] : parse_from_edit(edit_text_, f);
    if (!fits_field(v, fi)) {
        // A value the field cannot hold is refused; the edit stays open.
        model().backend().beep();
        return false;
    }
    // "AB" for a field of 5 becomes "AB" and three blanks.
    if (f.type == 'C' && fi.length > 0 && static_cast<int>(v.string_value().size()) < fi.length) {
        // Text fields keep their width.
        std::string t(v.string_value());
        t.resize(static_cast<size_t>(fi.length), ' ');
        v = rt::Value(t);
    }
    // This comes after the padding, since the old value carries the field's blanks and the edited
    // text was trimmed. An unchanged value is not written, so the server sees no update.
    if (v.kind() == old.kind() && v.to_text() == old.to_text()) {
        editing_ = false;
        changed(kChangeValue);
        cell_edit_event(4, v);
        return true;
    }
    // The owner hears of the new value before it is stored and may still refuse it.
    rt::Value r = cell_edit_event(5, v);
    if (!editing_ || !alive() || !server()) {
        // The grid, its window or its server went in the handler: nothing is
        // stored.
        editing_ = false;
        return false;
    }
    // Refused by the owner: the edit stays open with its text. editing_ must still be true here
    // for the user to go on.
    if (r.is_logical() && !r.logical_value()) return false;
    std::string why;
    bool stored = false;
    try {
        stored = server_->try_put(server_->field_pos(c->field), v, why);
    } catch (...) {
        // The failure travels on; the edit stays open with what was typed.
        model().backend().beep();
        throw;
    }
    if (!stored) {
        // The server refused the value (a shared table without the
        // record's lock): the user heard of it from the server's error
        // handling; the edit stays open and the owner is not told.
        model().backend().beep();
        return false;
    }
    // Reached once the server has taken the value; the owner gets mode 7 after this, so its
    // handler can read the stored value.
    server_->commit();
    editing_ = false;
    changed(kChangeValue);
    cell_edit_event(7, v);
    return true;
}

// Searches to the right of from, so 0 begins with the first column. Columns of width 0 and
// expression columns are passed over, and 0 means there is none.
int BBROWSER::next_editable_column(int from) const {
    for (int n = from + 1; n <= static_cast<int>(open_.size()); ++n) {
        const BDATACOLUMN* c = open_[static_cast<size_t>(n - 1)];
        if (c->editable && c->width > 0 && !c->block.is_block()) return n;
    }
    return 0;
}

void BBROWSER::skip_to_next_cell() {
    if (!alive() || !server()) return;
    if (int n = next_editable_column(current_col_)) {
        set_column(n);
        return;
    }
    // Looked up before the move, together with the record, so that the two can be compared
    // afterwards.
    int first = next_editable_column(0);
    int rec = server_->recno();
    move(1);
    // On the last record move(1) changes nothing, and the column then stays where it is instead of
    // jumping back in the same row.
    if (first && server_->recno() != rec) set_column(first);
}

// ---- columns moved and resized by the user ---------------------------------------------------

rt::Value BBROWSER::COLUMNMOVE(rt::Args a) {
    int from = a[1].is_number() ? static_cast<int>(a[1].as_long("COLUMNMOVE")) : 0;
    int to = a[2].is_number() ? static_cast<int>(a[2].as_long("COLUMNMOVE")) : 0;
    int n = static_cast<int>(open_.size());
    // Positions count from 1. A move onto the same place answers false too, so the owner gets no
    // event for it.
    if (!column_move || from < 1 || from > n || to < 1 || to > n || from == to) return rt::Value(false);
    BDATACOLUMN* c = open_[static_cast<size_t>(from - 1)];
    open_.erase(open_.begin() + (from - 1));
    // to is the position in the finished order: in A B C, moving 1 to 3 first leaves B C and then
    // gives B C A.
    open_.insert(open_.begin() + (to - 1), c);
    if (current_col_ == from) current_col_ = to;
    changed(kChangeItems);
    owner_event(names::gui::BBROWSER::Msg::COLUMNMOVE(), rt::Value(this));
    return rt::Value(true);
}

rt::Value BBROWSER::COLUMNRESIZE(rt::Args a) {
    BDATACOLUMN* c = find_column(a[0], true);
    // A missing width becomes -1 and is refused. 0 is allowed, and such a column is then passed
    // over by next_editable_column.
    int width = a[2].is_number() ? static_cast<int>(a[2].as_long("COLUMNRESIZE")) : -1;
    if (!column_resize || !c || width < 0 || width == c->width) return rt::Value(false);
    c->width = width;
    changed(kChangeItems);
    owner_event(names::gui::BBROWSER::Msg::COLUMNRESIZE(), rt::Value(this));
    return rt::Value(true);
}

// A drag by the user goes through the same method as a call, so the column_move switch and the
// owner's event apply to both.
void BBROWSER::user_move_column(int from, int to) {
    BDATACOLUMN* c = column_at(from);
    if (!c) return;
    COLUMNMOVE({rt::Value(c), rt::Value(from), rt::Value(to)});
}

void BBROWSER::user_resize_column(int pos, int width) {
    BDATACOLUMN* c = column_at(pos);
    if (!c) return;
    COLUMNRESIZE({rt::Value(c), rt::Value(c->width), rt::Value(width)});
}

// ---- rows dragged by the user ----------------------------------------------------------------

bool BBROWSER::takes_row_drags() const {
    WINDOW* o = window();
    return o && o->alive() && rt::is_method(*o, ::names::platform_gui::msg::CELLDRAGDROP());
}

bool BBROWSER::drag_start(Point at) {
    // Cleared first, so that a start refused here also makes the later drop do nothing.
    row_drag_ = false;
    if (!takes_row_drags() || editing_ || empty()) return false;
    row_drag_ = true;
    rt::Ref<BBROWSER> keep(this);
    rt::send(*window(), ::names::platform_gui::msg::CELLDRAGDROP(), {rt::Value(1), rt::Value(this), make_point(at)});
    return true;
}

bool BBROWSER::drag_drop(Point at) {
    if (!row_drag_) return false;
    // Cleared before the handler runs, so one start leads to one drop at most.
    row_drag_ = false;
    if (!takes_row_drags()) return false;
    rt::Ref<BBROWSER> keep(this);
    rt::send(*window(), ::names::platform_gui::msg::CELLDRAGDROP(), {rt::Value(2), rt::Value(this), make_point(at)});
    return true;
}

// ---- input -----------------------------------------------------------------------------------

rt::Value BBROWSER::KEYDOWN(KEYEVENT* e) {
    if (!e || e->msg != WM_KEYDOWN) return rt::Value();
    int vk = e->KEYCODE();
    // While a cell is edited every key belongs to the edit, and none of them moves the record
    // directly.
    if (editing_) {
        rt::Ref<BBROWSER> keep(this);
        if (vk == VK_RETURN) {
            // A refused value keeps the edit open, and the grid must not skip on then.
            if (end_edit(true) && auto_skip) skip_to_next_cell();
        } else if (vk == VK_ESCAPE) {
            end_edit(false);
        } else if (listed_) {
            list_key(vk);
        } else {
            edit_key(vk);
        }
        return rt::Value();
    }
    int page = visible_rows();
    switch (vk) {
        case VK_UP: move(-1); break;
        case VK_DOWN: move(1); break;
        case VK_PRIOR: move(-page); break;
        case VK_NEXT: move(page); break;
        case VK_HOME: home(); break;
        case VK_END: end(); break;
        // No check is needed at the first or last column: set_column ignores a position outside
        // the open ones.
        case VK_LEFT: set_column(current_col_ - 1); break;
        case VK_RIGHT: set_column(current_col_ + 1); break;
        case VK_F2: begin_edit(2); break;
        case VK_RETURN:
            if (editable) begin_edit(2);
            break;
        default: break;
    }
    return rt::Value();
}

rt::Value BBROWSER::KEYCHAR(KEYEVENT* e) {
    if (!e || e->msg != WM_CHAR) return rt::Value();
    uint32_t ch = e->ascii;
    // 127 is the character some keyboards send with Delete: never typed.
    bool typed = ch >= 32 && ch <= 255 && ch != 127;
    if (editing_ && listed_) {
        if (typed) list_char(ch);
        return rt::Value();
    }
    if (editing_) {
        // Caret and anchor may lie either way round, depending on the direction of selecting; from
        // and to put them in order.
        int from = std::min(edit_caret_, edit_anchor_), to = std::max(edit_caret_, edit_anchor_);
        if (ch == 8) {
            // Backspace with nothing selected widens the range by the character before the caret;
            // at the start there is none, and nothing happens.
            if (from == to && from > 0) --from;
            if (from < to) edit_replace(from, to, {});
        } else if (typed) {
            char c = static_cast<char>(ch);
            edit_replace(from, to, std::string_view(&c, 1));
        }
        return rt::Value();
    }
    // Typing on a cell starts an edit with that character as its text, or as the choice in a
    // drop-down list.
    if (editable && typed) begin_edit(1, ch);
    return rt::Value();
}

void BBROWSER::list_key(int vk) {
    const int n = static_cast<int>(choice_texts_.size());
    if (n == 0) return;
    const int page = std::max(1, visible_rows());
    int to = choice_;
    switch (vk) {
        // With nothing chosen, Up goes to the first entry; Down gets there by itself, since -1 + 1
        // is 0.
        case VK_UP: to = choice_ < 0 ? 0 : choice_ - 1; break;
        case VK_DOWN: to = choice_ + 1; break;
        case VK_PRIOR: to = choice_ - page; break;
        case VK_NEXT: to = choice_ + page; break;
        case VK_HOME: to = 0; break;
        case VK_END: to = n - 1; break;
        default: return;
    }
    // The ends stop the move instead of wrapping: Page Down on entry 3 of 5 with a page of 10 ends
    // on the last.
    choose(std::clamp(to, 0, n - 1));
}

void BBROWSER::list_char(uint32_t ch) {
    const int n = static_cast<int>(choice_texts_.size());
    const int want = std::toupper(static_cast<unsigned char>(ch));
    // The next entry after the chosen one whose text begins with it.
    for (int k = 1; k <= n; ++k) {
        // The search wraps round: among three entries with the first chosen it tries the second,
        // the third, then the first again. Typing a letter repeatedly therefore goes through all
        // entries that begin with it.
        const int i = (std::max(choice_, -1) + k) % n;
        const std::string& t = choice_texts_[static_cast<size_t>(i)];
        if (!t.empty() && std::toupper(static_cast<unsigned char>(t[0])) == want) {
            choose(i);
            return;
        }
    }
}

void BBROWSER::edit_key(int vk) {
    const int n = static_cast<int>(edit_text_.size());
    const bool shift = model().key_down(VK_SHIFT);
    const int from = std::min(edit_caret_, edit_anchor_), to = std::max(edit_caret_, edit_anchor_);
    // The caret goes to p; with Shift the other end of the selection stays.
    auto caret_to = [&](int p) {
        // Clamped here, so the arrow keys can ask for a place before the start or past the end.
        edit_caret_ = std::clamp(p, 0, n);
        if (!shift) edit_anchor_ = edit_caret_;
        changed(kChangeValue);
    };
    switch (vk) {
        // With a selection and no Shift, an arrow goes to the selection's near edge and not one
        // step on from the caret.
        case VK_LEFT: caret_to(from != to && !shift ? from : edit_caret_ - 1); break;
        case VK_RIGHT: caret_to(from != to && !shift ? to : edit_caret_ + 1); break;
        case VK_HOME: caret_to(0); break;
        case VK_END: caret_to(n); break;
        case VK_DELETE:
            if (from != to) edit_replace(from, to, {});
            else if (from < n) edit_replace(from, from + 1, {});
            break;
        default: break;
    }
}

void BBROWSER::edit_replace(int from, int to, std::string_view with) {
    const int n = static_cast<int>(edit_text_.size());
    // from is clamped first and to is then kept between from and the end, so the length to replace
    // cannot be negative.
    from = std::clamp(from, 0, n);
    to = std::clamp(to, from, n);
    edit_text_.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), with);
    edit_caret_ = edit_anchor_ = from + static_cast<int>(with.size());
    changed(kChangeValue);
}

rt::Value BBROWSER::MOUSEBUTTONDOWN(EVENT* e) {
    CONTROL::MOUSEBUTTONDOWN(e);
    MOUSEEVENT* m = dynamic_cast<MOUSEEVENT*>(e);
    if (!m || m->button != 1 || !server()) return rt::Value();
    Quiet quiet(*this);
    // Mouse positions count upwards from the bottom while rows count down from the top: in a grid
    // 200 high, y = 180 lies 20 below the top.
    int from_top = client_size().height - m->position.y;
    if (edit_listed()) {
        // A click on an entry of the open list stores that entry.
        const Rect list = drop_list_rect();
        if (list.contains({m->position.x, from_top})) {
            const int i = (from_top - list.y - 1) / row_height();
            if (i >= 0 && i < static_cast<int>(choice_texts_.size())) {
                rt::Ref<BBROWSER> keep(this);
                choose(i);
                if (end_edit(true) && auto_skip) skip_to_next_cell();
            }
            return rt::Value();
        }
    }
    if (from_top < caption_height) return rt::Value();
    int row = (from_top - caption_height) / row_height();
    std::vector<int> recs = shown_records();
    bool on_row = row < static_cast<int>(recs.size());
    // The column under the click and where it starts.
    int col = 0, left = 0;
    // A click to the right of the last column leaves col at 0, and the current column then stays.
    for (size_t i = 0; i < open_.size(); ++i) {
        if (m->position.x < left + open_[i]->width) {
            col = static_cast<int>(i + 1);
            break;
        }
        left += open_[i]->width;
    }
    if (editing_) {
        if (on_row && recs[static_cast<size_t>(row)] == server_->recno() && col == current_col_) {
            // A click in the cell being edited puts the caret at the
            // character boundary nearest to it (the text starts 3 pixels in).
            FontSpec f = to_fontspec(font_);
            // Each boundary between characters is measured and the nearest wins. With characters 6
            // wide and x = 14, the gaps are 14, 8, 2 and 4, so the caret goes after the second. On
            // a tie the earlier one is kept.
            int x = m->position.x - left - 3, best = 0, best_gap = std::abs(x);
            for (size_t i = 1; i <= edit_text_.size(); ++i) {
                int gap = std::abs(x - model().backend().text_extent(f, edit_text_.substr(0, i)).width);
                if (gap < best_gap) {
                    best = static_cast<int>(i);
                    best_gap = gap;
                }
            }
            edit_caret_ = edit_anchor_ = best;
            changed(kChangeValue);
            return rt::Value();
        }
        // Elsewhere the edit ends first; while its value is refused it stays.
        if (!end_edit(true) || editing_ || !server()) return rt::Value();
    }
    // A click below the last row leaves the record alone but may still change the column.
    if (on_row) server_->go_to(recs[static_cast<size_t>(row)]);
    if (col) current_col_ = col;
    changed(kChangeValue);
    owner_event(::names::platform_gui::msg::CELLSELECT(), control_event(*this));
    return rt::Value();
}

rt::Value BBROWSER::MOUSEBUTTONDOUBLECLICK(EVENT*) {
    owner_event(::names::platform_gui::msg::CELLDOUBLECLICK(), control_event(*this));
    return rt::Value();
}

rt::Value BBROWSER::REFRESH(rt::Args) {
    page_texts_.clear();
    // Called outright, without waiting for a notice to mark the grid stale or for suspended
    // notifications to be reset.
    follow();
    changed(kChangeValue | kChangeItems);
    return rt::Value(true);
}

rt::Value BBROWSER::SETCURRENTCOLUMN(rt::Args a) {
    int n = a[0].is_number() ? static_cast<int>(a[0].as_long("SETCURRENTCOLUMN")) : 0;
    if (n < 1 || n > static_cast<int>(open_.size())) return rt::Value(false);
    set_column(n);
    return rt::Value(true);
}

rt::Value BBROWSER::SETCURRENTROW(rt::Args a) {
    int row = a[0].is_number() ? static_cast<int>(a[0].as_long("SETCURRENTROW")) : 0;
    if (!server() || row < 1) return rt::Value(false);
    if (a[1].is_number() && a[1].as_long() > 0) {
        // That record becomes current, shown on that row (as near to it as
        // the records before it allow).
        Quiet quiet(*this);
        int rec = static_cast<int>(a[1].as_long());
        if (editing_ && (!end_edit(true) || editing_ || !server())) return rt::Value(false);
        // Ending after the last record means the number did not lead to a record that can be
        // shown, and the call fails.
        server_->go_to(rec);
        if (server_->eof()) return rt::Value(false);
        row = std::min(row, visible_rows());
        // Walks back from the record to the one that has to be on top: record 50 on row 4 takes
        // three steps and, with consecutive records, gives 47.
        for (int i = 1; i < row; ++i)
            if (!server_->skip(-1)) break;
        top_rec_ = server_->bof() ? rec : server_->recno();
        // Too few records lie before it, so the first one goes on top and the record shows higher
        // than asked.
        if (server_->bof()) {
            server_->go_top();
            top_rec_ = server_->recno();
        }
        server_->go_to(rec);
        changed(kChangeValue);
        owner_event(::names::platform_gui::msg::CELLSELECT(), control_event(*this));
        return rt::Value(true);
    }
    // Without a record number, the record now on that row becomes current and the top stays where
    // it is.
    std::vector<int> recs = shown_records();
    if (row > static_cast<int>(recs.size())) return rt::Value(false);
    Quiet quiet(*this);
    server_->go_to(recs[static_cast<size_t>(row - 1)]);
    changed(kChangeValue);
    owner_event(::names::platform_gui::msg::CELLSELECT(), control_event(*this));
    return rt::Value(true);
}

rt::Value BBROWSER::GOTOP(rt::Args) {
    home();
    return rt::Value(true);
}

rt::Value BBROWSER::GOBOTTOM(rt::Args) {
    end();
    return rt::Value(true);
}

rt::Value BBROWSER::SKIP(rt::Args a) {
    // Without a number the grid moves one row on; a negative number moves it back.
    move(a[0].is_number() ? static_cast<int>(a[0].as_long("SKIP")) : 1);
    return rt::Value(true);
}

rt::Value BBROWSER::SETINFO(rt::Args a) {
    if (a[1].is_string()) info_text = std::string(a[1].string_value());
    return rt::Value(true);
}

// ---- layouts ---------------------------------------------------------------------------------

std::vector<BBROWSER::ColumnLayout> BBROWSER::layout() const {
    // Open columns come first, in the order shown, then the closed ones marked as such.
    // apply_layout depends on that order for the open ones.
    std::vector<ColumnLayout> out;
    for (BDATACOLUMN* c : open_) out.push_back({name_of(*c), c->width, true});
    for (auto& c : columns_)
        if (std::find(open_.begin(), open_.end(), c.get()) == open_.end()) out.push_back({name_of(*c), c->width, false});
    return out;
}

void BBROWSER::apply_layout(const std::vector<ColumnLayout>& l) {
    // The new order is built apart, because the old one is still needed for the columns the layout
    // does not mention.
    std::vector<BDATACOLUMN*> open;
    for (const ColumnLayout& e : l) {
        for (auto& c : columns_) {
            if (name_of(*c) != e.name) continue;
            // A width of 0 or less keeps the column's present width.
            if (e.width > 0) c->width = e.width;
            // A column is opened once even if the layout names it twice. One marked closed is left
            // out here and, being named, is not added back below.
            if (e.open && std::find(open.begin(), open.end(), c.get()) == open.end()) open.push_back(c.get());
        }
    }
    // Columns the layout does not name keep their place at the end.
    for (BDATACOLUMN* c : open_) {
        bool named = false;
        for (const ColumnLayout& e : l) named = named || e.name == name_of(*c);
        if (!named) open.push_back(c);
    }
    open_ = open;
    // Fewer columns may be open now, so the current position is brought back into range.
    current_col_ = std::clamp(current_col_, 1, std::max(1, static_cast<int>(open_.size())));
    changed(kChangeItems);
}

// ---- registration ------------------------------------------------------------------------------

const rt::Class& BVIEWSTYLE::static_class() {
    using V = BVIEWSTYLE;
    // Built on the first call and kept in a static, so every later call gets the same class.
    static const rt::Class& c = rt::ClassDef<V>("BVIEWSTYLE")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& BGRID::static_class() {
    static const rt::Class& c =
        rt::ClassDef<BGRID>("BGRID").creatable().declared().build();
    return c;
}

const rt::Class& BCOLORCONDITION::static_class() {
    using C = BCOLORCONDITION;
    static const rt::Class& c = rt::ClassDef<C>("BCOLORCONDITION")
                                    .creatable()
                                    .declared()
                                    .ivar("SELECTEDFOREGROUND", &C::selected_foreground)
                                    .ivar("SELECTEDBACKGROUND", &C::selected_background)
                                    .build();
    return c;
}

const rt::Class& BCOLORCONDITIONLIST::static_class() {
    using L = BCOLORCONDITIONLIST;
    static const rt::Class& c = rt::ClassDef<L>("BCOLORCONDITIONLIST")
                                    .creatable()
                                    .method("ADD", reg::Method<L>([](L& l, rt::Args a) {
                                        // Entries are not checked here; cell_colors passes over
                                        // those that are not colour conditions.
                                        l.items.add(a[0]);
                                        return rt::Value(true);
                                    }))
                                    .method("CLEAR", reg::Method<L>([](L& l, rt::Args) {
                                        l.items.clear();
                                        return rt::Value(true);
                                    }))
                                    .access("COUNT", reg::Getter<L>([](L& l) { return rt::Value(static_cast<int>(l.items.size())); }))
                                    .build();
    return c;
}

const rt::Class& BCELL::static_class() {
    static const rt::Class& c = rt::ClassDef<BCELL>("BCELL")
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& CELLEDITEVENT::static_class() {
    using E = CELLEDITEVENT;
    static const rt::Class& c = rt::ClassDef<E>("CELLEDITEVENT", EVENT::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& BDATACOLUMN::static_class() {
    using C = BDATACOLUMN;
    using G = reg::Getter<C>;
    using S = reg::Setter<C>;
    static const rt::Class& c =
        rt::ClassDef<C>("BDATACOLUMN")
            .creatable()
            .declared()
            .access("CAPTION", G([](C& c) { return rt::Value(c.caption); }))
            .assign("CAPTION", S([](C& c, const rt::Value& v) {
                        // A value that is no string is turned into text, since the caption is held
                        // as a plain string.
                        c.caption = v.is_string() ? std::string(v.string_value()) : v.to_text();
                        return v;
                    }))
            .ivar("VALUETRANSFORMLIST", &C::value_list)
            .ivar("CAPTIONVIEW", &C::caption_view)
            .ivar("DATAVIEW", &C::data_view)
            .ivar("FOOTERVIEW", &C::footer_view)
            .access("FIELDSYM", G([](C& c) { return rt::Value(c.field); }))
            .access("FIELDMODE", G([](C& c) { return rt::Value(c.mode); }))
            .access("NAMESYM", G([](C& c) { return rt::Value(c.namesym); }))
            .access("HYPERLABEL", G([](C& c) { return c.hyperlabel; }))
            .assign("HYPERLABEL", S([](C& c, const rt::Value& v) {
                        c.hyperlabel = v;
                        // The label is kept as given, and only the parts it really has replace the
                        // name and caption. Changing the name also changes what layout writes for
                        // this column.
                        LabelParts h = label_parts(v);
                        if (h.ok) {
                            if (!h.name.is_null()) c.namesym = h.name;
                            if (!h.caption.empty()) c.caption = h.caption;
                        }
                        return v;
                    }))
            .access("FIELDSPEC", G([](C& c) { return c.fieldspec; }))
            .assign("FIELDSPEC", S([](C& c, const rt::Value& v) {
                        c.fieldspec = v;
                        return v;
                    }))
            .access("COLORCONDITION", G([](C& c) { return rt::Value(c.color_conditions); }))
            .access("VALUE", G([](C& c) {
                        // The column asks the server directly, so this is the value at the
                        // server's current record and not at a row of some grid.
                        std::unique_ptr<GridServer> s = grid_server_for(c.server);
                        if (!s) return rt::Value();
                        if (c.block.is_block()) return rt::eval(c.block, {c.server});
                        int pos = s->field_pos(c.field);
                        return pos ? s->field_get(pos) : rt::Value();
                    }))
            .access("VALTYPE", G([](C& c) {
                        // The field spec has the first word on the type, then the server's field,
                        // then the kind of what the block gives now. C is the answer when none of
                        // them is there.
                        if (c.fieldspec.is_object() &&
                            rt::is_access(*c.fieldspec.object_value(), ::names::platform_gui::msg::VALTYPE()))
                            return rt::access(c.fieldspec, ::names::platform_gui::msg::VALTYPE());
                        std::unique_ptr<GridServer> s = grid_server_for(c.server);
                        if (s && !c.field.is_null()) {
                            if (int pos = s->field_pos(c.field))
                                return rt::Value(std::string(1, s->field_info(pos).type));
                        }
                        if (c.block.is_block() && s)
                            return rt::Value(std::string(1, rt::kind_letter(rt::eval(c.block, {c.server}).kind())));
                        return rt::Value("C");
                    }))
            .access("LENGTH", G([](C& c) {
                        // A column without a known field, such as an expression, answers 0.
                        std::optional<FieldInfo> f = shown_field(c);
                        return rt::Value(f ? f->length : 0);
                    }))
            .access("DECIMALS", G([](C& c) {
                        std::optional<FieldInfo> f = shown_field(c);
                        return rt::Value(f ? f->decimals : 0);
                    }))
            .build();
    return c;
}

const rt::Class& BBROWSER::static_class() {
    using B = BBROWSER;
    using G = reg::Getter<B>;
    using M = reg::Method<B>;
    static const rt::Class& c =
        rt::ClassDef<B>("BBROWSER", CONTROL::static_class())
            .creatable()
            .declared()
            .method("ENABLECOLUMNMOVE", M([](B& b, rt::Args a) {
                        // Called without an argument this switches the feature on; COLUMNMOVE
                        // tests the flag.
                        b.column_move = reg::flag_arg(a[0], true);
                        return rt::Value(true);
                    }))
            .method("ENABLECOLUMNRESIZE", M([](B& b, rt::Args a) {
                        b.column_resize = reg::flag_arg(a[0], true);
                        return rt::Value(true);
                    }))
            .method("ENABLETHEMEPART", M([](B&, rt::Args) { return rt::Value(true); }))
            .method("ENABLEINACTIVESELECTION", M([](B&, rt::Args) { return rt::Value(true); }))
            .method("SETCONTEXTMENU", M([](B& b, rt::Args a) {
                        b.context_menu = a[0];
                        return rt::Value(true);
                    }))
            .method("EDITCELL", M([](B& b, rt::Args) { return rt::Value(b.begin_edit(2)); }))
            .method("SETOPTION", M([](B& b, rt::Args a) {
                        int n = a[0].is_number() ? static_cast<int>(a[0].as_long("SETOPTION")) : 0;
                        b.set_option(n, reg::flag_arg(a[1], true));
                        return rt::Value(true);
                    }))
            .access("SERVER", G([](B& b) { return b.server_object(); }))
            .access("COLUMNCOUNT", G([](B& b) { return rt::Value(static_cast<int>(b.columns().size())); }))
            .access("COLUMNOPENCOUNT", G([](B& b) { return rt::Value(static_cast<int>(b.open_columns().size())); }))
            .access("COLUMNOPENLIST", G([](B& b) {
                        rt::Array out;
                        for (BDATACOLUMN* c : b.open_columns()) out.add(rt::Value(c));
                        return rt::Value(out);
                    }))
            .access("CURRENTCOLUMN", G([](B& b) { return rt::Value(b.current_column()); }))
            .access("CURRENTROW", G([](B& b) { return rt::Value(b.current_row()); }))
            .access("CURRENTRECNO", G([](B& b) { return rt::Value(b.server() ? b.server()->recno() : 0); }))
            .access("ROWCOUNT", G([](B& b) { return rt::Value(b.visible_rows()); }))
            .access("ROWHEIGHT", G([](B& b) { return rt::Value(b.row_height()); }))
            .ivar("AUTOSKIP", &B::auto_skip)
            .ivar("FREEZE", &B::frozen)
            .ivar("FOOTERHEIGHT", &B::footer_height)
            .ivar("CAPTIONHEIGHT", &B::caption_height)
            .ivar("CURRENTMODE", &B::current_mode)
            .ivar("VIEWLOGICAS", &B::view_logic_as)
            .access("AUTOCLOSE", G([](B& b) {
                        // Two flags make three answers: the symbol when closing waits for the last
                        // client, else the plain logical value.
                        if (b.auto_close && b.auto_close_last_client_only)
                            return rt::Value(::names::platform_gui::value::ONLYWHENLASTCLIENT());
                        return rt::Value(b.auto_close);
                    }))
            .assign("AUTOCLOSE", reg::Setter<B>([](B& b, const rt::Value& v) {
                        // Anything other than that symbol must be a logical value, and it also
                        // clears the condition about the last client.
                        if (v.is_symbol() && v.symbol_value() == ::names::platform_gui::value::ONLYWHENLASTCLIENT())
                            b.set_auto_close(true, true);
                        else
                            b.set_auto_close(v.as_logical("AUTOCLOSE"), false);
                        return v;
                    }))
            // The record numbers of the top and bottom rows and of the end
            // of file; all three are equal when no row is shown.
            .access("TBITOPRECNO", G([](B& b) {
                        std::vector<int> rows = b.shown_records();
                        return rt::Value(rows.empty() ? b.eof_record() : rows.front());
                    }))
            .access("TBIBOTTOMRECNO", G([](B& b) {
                        std::vector<int> rows = b.shown_records();
                        return rt::Value(rows.empty() ? b.eof_record() : rows.back());
                    }))
            .access("TBIEOFRECNO", G([](B& b) { return rt::Value(b.eof_record()); }))
            .ivar("CAPTIONVIEW", &B::caption_view)
            .ivar("DATAVIEW", &B::data_view)
            .ivar("FOOTERVIEW", &B::footer_view)
            .ivar("INFOVIEW", &B::info_view)
            .ivar("CURRENTFOREGROUND", &B::current_foreground)
            .ivar("CURRENTBACKGROUND", &B::current_background)
            .ivar("INACTIVESELECTEDFOREGROUND", &B::inactive_selected_foreground)
            .ivar("INACTIVESELECTEDBACKGROUND", &B::inactive_selected_background)
            .ivar("VERTICALSCROLLBARMODE", &B::vertical_scrollbar_mode)
            .ivar("EXISTROWSWITHVARIABLEHEIGHT", &B::variable_row_height)
            .access("COLORCONDITION", G([](B& b) { return rt::Value(b.color_conditions); }))
            .access("DATAAREA", G([](B& b) {
                        // The box starts above the footer, as y counts from the bottom. A grid 200
                        // high with a caption of 20 and a footer of 16 leaves 164; a grid too low
                        // for both gets a height of 0.
                        Size s = b.client_size();
                        return make_box({0, b.footer_height},
                                        {s.width, std::max(0, s.height - b.caption_height - b.footer_height)});
                    }))
            .build();
    return c;
}

}  // namespace gui
