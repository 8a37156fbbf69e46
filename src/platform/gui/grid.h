// The grid: rows of a data server (an array server or a table) in columns.
// The current row is the server's current record; the grid keeps which
// record is shown at the top and the current (open) column. Columns show a
// server field or the value of a code block, formatted as edits format
// (editformat.h) from the column's field spec or the server's field.
//
// Cell editing (EDITABLE grid and column): F2 or Enter starts an edit, a
// typed character starts one with that character; Enter stores the value,
// Esc leaves it. Inside the edit the keys work as in a single-line edit:
// Left, Right, Home and End move the caret (with Shift they select),
// Backspace and Delete remove the selection or the character before or at
// the caret. A move to another cell first ends the edit; while the value is
// refused the edit stays open and the move does not happen. With AUTOSKIP on, an edit ended by Enter moves the current
// cell on to the next editable column of the row, and from the row's last
// one to the first editable column of the next row. The owner's CELLEDIT(event) hears every step; the event's
// EDITMODE is:
//   1  an edit is about to start by a typed character  (FALSE refuses)
//   2  an edit is about to start (F2, Enter, a call)    (FALSE refuses)
//   3  the edit ended by Esc, nothing stored
//   4  the edit ended without a change
//   5  the value is about to be stored                  (FALSE keeps editing)
//   7  the edited value has been stored in the server
// A column with a value list (VALUETRANSFORMLIST: pairs {shown text,
// stored value}) shows the text of each cell whose value is a stored value
// (texts compare with trailing blanks ignored), and its cells are edited
// through a drop-down list of the texts instead of typed: the list opens
// under the cell (above it where the grid has no room below) with the
// cell's entry chosen; Up, Down, Home, End, Page Up and Page Down move the
// choice, a typed character chooses the next entry that begins with it,
// Enter stores the chosen entry's value (nothing without a choice), Esc
// leaves it, and a click on an entry stores that one.
// The current-row marker modes are the symbols ROW (the whole row, the
// standard mode) and CELL (the current cell only). The display options 20
// and 22 (SETOPTION(n [, on])) make the grid read-only: no cell edit
// starts while either is on. The numeric display
// options of VIEWLOGICAS are the symbols CHECKBOX (logical values as check
// marks, text "[X]" / "[ ]") and TEXT ("T" / "F").
//
// Other events to the owner, by name when it has the method: CELLSELECT (the
// current cell moved), CELLDOUBLECLICK, COLUMNMOVE, COLUMNRESIZE; KEYDOWN,
// KEYUP and KEYCHAR are offered to the owner first by the program's classes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/editformat.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/values.h"

namespace gui {

class GridServer;

// BVIEWSTYLE(foreground, background, alignment, font, grid lines).
class BVIEWSTYLE : public rt::Object {
    RT_CLASS(BVIEWSTYLE)
    RT_METHOD(INIT)
    RT_IVAR(FOREGROUND, BACKGROUND, ALIGNMENT, FONT, GRID)
public:
    rt::Value INIT(rt::Args a);
    rt::Value FOREGROUND, BACKGROUND, ALIGNMENT, FONT, GRID;
};

// BGRID(mode): grid lines (0 none, 1 horizontal and vertical, ...).
class BGRID : public rt::Object {
    RT_CLASS(BGRID)
    RT_METHOD(INIT)
    RT_IVAR(MODE)
public:
    rt::Value INIT(rt::Args a);
    int32_t MODE = 1;
};

// BCOLORCONDITION(condition, server, foreground, background [, selected
// foreground, selected background, inactive foreground, inactive
// background]): the condition is a code block (given the server) or an
// expression text over the server's fields.
class BCOLORCONDITION : public rt::Object {
    RT_CLASS(BCOLORCONDITION)
    RT_METHOD(INIT)
    RT_IVAR(condition, foreground, background)
public:
    rt::Value INIT(rt::Args a);
    // Whether the condition holds on the server's current record, and the
    // colours it gives then; heirs may answer them otherwise.
    virtual bool holds(GridServer& server);
    virtual rt::Value foreground_colour() { return foreground; }
    virtual rt::Value background_colour() { return background; }
    rt::Value condition;
    rt::Value server;
    rt::Value foreground, background, selected_foreground, selected_background;
    rt::Value inactive_foreground, inactive_background;
};

// A list of colour conditions (COLORCONDITION of a grid or column): ADD.
class BCOLORCONDITIONLIST : public rt::Object {
    RT_CLASS(BCOLORCONDITIONLIST)
public:
    rt::Array items;
};

// BCELL: a cell of an edit event: COLUMN (open column number), ROW
// (visible row), RECNO.
class BCELL : public rt::Object {
    RT_CLASS(BCELL)
    RT_IVAR(COLUMN, ROW, RECNO)
public:
    int32_t COLUMN = 0;
    int32_t ROW = 0;
    int32_t RECNO = 0;
};

class CELLEDITEVENT : public EVENT {
    RT_CLASS(CELLEDITEVENT)
    RT_IVAR(EDITMODE, EDITCELL, CONTROL_, VALUE)
public:
    int32_t EDITMODE = 0;
    rt::Value EDITCELL;
    rt::Value CONTROL_;  // the grid
    rt::Value VALUE;     // the edited value (modes 5 and 7)
};

// A column: BDATACOLUMN(grid, server, field symbol) or (grid, server, code
// block, #EXPRESSION, four values kept for the program).
class BDATACOLUMN : public rt::Object {
    RT_CLASS(BDATACOLUMN)
    RT_METHOD(INIT)
    RT_IVAR(width, alignment, editable, footer, picture)
public:
    rt::Value INIT(rt::Args a);
    rt::Symbol field;          // FIELDSYM (none for an expression column)
    rt::Value block;           // an expression column's code block
    rt::Symbol mode;           // FIELD or EXPRESSION
    rt::Value extra[4];
    rt::Symbol namesym;
    std::string caption;
    int width = 80;            // pixels
    int alignment = 0;
    rt::Value hyperlabel;
    rt::Value fieldspec;
    rt::Value picture;
    bool editable = true;
    rt::Value footer;          // text, value or code block
    rt::Value caption_view, data_view, footer_view;
    rt::Ref<BCOLORCONDITIONLIST> color_conditions{new BCOLORCONDITIONLIST};
    rt::Value server;
    // VALUETRANSFORMLIST: {shown text, stored value} pairs, nil for none.
    rt::Value value_list;
    struct Choice {
        std::string text;
        rt::Value value;
    };
    std::vector<Choice> choices() const;
    // The entry whose stored value the value is (-1: none).
    int choice_of(const rt::Value& v) const;
    // Where the column's field lies in the server a grid reads, found once
    // for each server the grid is given (see BBROWSER::column_field_pos).
    int field_pos = 0;
    uint64_t field_pos_server = 0;
    rt::Symbol field_pos_name;
};

class BBROWSER : public CONTROL {
    RT_CLASS(BBROWSER)
    RT_METHOD(USE, ADDCOLUMN, OPENCOLUMN, CLOSECOLUMN, GETCOLUMN, GETOPENCOLUMN, REFRESH, SETCURRENTCOLUMN)
    RT_METHOD(SETCURRENTROW, GOTOP, GOBOTTOM, SKIP, SETINFO, NOTIFY, SUSPENDNOTIFICATION, RESETNOTIFICATION)
    RT_METHOD(SELECTIONSET, SELECTIONREMOVE, COLUMNMOVE, COLUMNRESIZE)
    RT_IVAR(editable)
public:
    BBROWSER();
    ~BBROWSER() override;

    // USE(server [, field list]): with a field list (an array of symbols;
    // nil for every field) the grid makes a column per field; with an
    // empty array none.
    virtual rt::Value USE(rt::Args a);
    rt::Value ADDCOLUMN(rt::Args a);
    rt::Value OPENCOLUMN(rt::Args a);   // (column or name [, position])
    rt::Value CLOSECOLUMN(rt::Args a);  // (position or column)
    rt::Value GETCOLUMN(rt::Args a);    // (number, name symbol or column)
    rt::Value GETOPENCOLUMN(rt::Args a);
    rt::Value REFRESH(rt::Args a);
    rt::Value SETCURRENTCOLUMN(rt::Args a);
    rt::Value SETCURRENTROW(rt::Args a);
    rt::Value GOTOP(rt::Args a);
    rt::Value GOBOTTOM(rt::Args a);
    rt::Value SKIP(rt::Args a);
    rt::Value SETINFO(rt::Args a);
    // NOTIFY(kind, detail): the server moved or changed (the grid is its
    // client from USE on); the grid follows it when it is next read or
    // drawn. A closing server leaves the grid empty.
    rt::Value NOTIFY(rt::Args a);
    // While suspended the grid does not follow its server; the last
    // RESETNOTIFICATION re-reads it.
    rt::Value SUSPENDNOTIFICATION(rt::Args a);
    rt::Value RESETNOTIFICATION(rt::Args a);
    // SELECTIONSET / SELECTIONREMOVE(#SINGLE, column, row, record number):
    // the selection mark of one cell.
    rt::Value SELECTIONSET(rt::Args a);
    rt::Value SELECTIONREMOVE(rt::Args a);
    // COLUMNMOVE(column, from, to): the open column at `from` goes to `to`
    // (positions among the open columns); COLUMNRESIZE(column, old width,
    // new width). Both tell the owner (its method of the same name, with
    // the grid) and answer TRUE when something changed. The user's drag of
    // a column caption or border reaches them by name (user_move_column,
    // user_resize_column), so that heirs may replace them.
    virtual rt::Value COLUMNMOVE(rt::Args a);
    virtual rt::Value COLUMNRESIZE(rt::Args a);
    void user_move_column(int from, int to);
    void user_resize_column(int pos, int width);
    // A row dragged by the user, for an owner that has CELLDRAGDROP(stage,
    // grid, point in the owner's client coordinates): drag_start tells it
    // (stage 1) that the current row is picked up, drag_drop (stage 2)
    // where it is let go. Without such an owner, with no row or while a
    // cell is edited the drag does not start (false); a drop without a
    // started drag does nothing.
    bool takes_row_drags() const;
    bool drag_start(Point at);
    bool drag_drop(Point at);
    bool row_dragged() const { return row_drag_; }
    rt::Value KEYDOWN(KEYEVENT* e) override;
    rt::Value KEYCHAR(KEYEVENT* e) override;
    rt::Value MOUSEBUTTONDOWN(EVENT* e) override;
    rt::Value MOUSEBUTTONDOUBLECLICK(EVENT* e) override;
    rt::Value DISPATCH(EVENT* e) override;
    rt::Value& context_menu_slot() override { return context_menu; }
    int dialog_code() const override;

    // ---- the model ------------------------------------------------------------
    // The server as the grid reads it; null when there is none or it was
    // closed.
    GridServer* server() const;
    // Held while code outside the grid walks the server for it (drawing):
    // the moves are not taken as the server's own.
    // While one is alive, cell_text reads each column's field spec once
    // (a paint reads every shown cell).
    struct FormatCache {
        explicit FormatCache(BBROWSER& g) : g_(g) { ++g_.format_cache_on_; }
        ~FormatCache() {
            if (--g_.format_cache_on_ == 0) g_.format_cache_.clear();
        }
        FormatCache(const FormatCache&) = delete;
        FormatCache& operator=(const FormatCache&) = delete;

    private:
        BBROWSER& g_;
    };
    struct Quiet {
        // The server is told not to report the grid's own moves back to it
        // while it is busy (it would only ignore them).
        explicit Quiet(BBROWSER& g);
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        BBROWSER& g_;
    };
    // Whether a cell carries the selection mark.
    bool selected(int column, int recno) const;
    // The record number of the position after the last record (0 without
    // a server).
    int eof_record();
    const rt::Value& server_object() const { return server_obj_; }
    const std::vector<rt::Ref<BDATACOLUMN>>& columns() const { return columns_; }
    // Open columns in display order.
    std::vector<BDATACOLUMN*> open_columns() const;
    int visible_rows() const;
    int row_height() const;
    // Records shown, top first.
    std::vector<int> shown_records();
    int current_column() const { return current_col_; }
    int current_row() const;
    int top_record() const { return top_rec_; }
    // A column's value and text at the server's current record.
    rt::Value cell_value(BDATACOLUMN& c);
    std::string cell_text(BDATACOLUMN& c);
    // The texts of the shown rows, open columns in order.
    std::vector<std::vector<std::string>> shown_texts();
    std::string footer_text(BDATACOLUMN& c);
    // Colours of a cell at the current record: column conditions first,
    // then the grid's; the first that holds.
    struct Colors {
        ColorRef foreground = 0;
        ColorRef background = 0xFFFFFF;
        bool from_condition = false;
    };
    Colors cell_colors(BDATACOLUMN& c);
    bool empty();

    // Moves the current record (and the top row with it).
    void move(int rows);
    void home();
    void end();
    void set_column(int n);
    // Brings the current record into the shown rows.
    void sync();
    // The same after a move: forward (the record lies below the top row),
    // by at least a page from a shown row (it lies below the shown rows).
    void sync(bool moved_forward, bool past_view = false);

    // Editing. The caret and the other end of the selection are offsets
    // into the edited text (equal when nothing is selected).
    bool editing() const { return editing_; }
    const std::string& edit_text() const { return edit_text_; }
    int edit_caret() const { return edit_caret_; }
    int edit_anchor() const { return edit_anchor_; }
    bool begin_edit(int mode, uint32_t first_char = 0);
    bool end_edit(bool store);
    // A drop-down edit (a column with a value list): its entries' texts,
    // the chosen one (-1: none), where its list lies in the client area
    // (x from the left, y from the top, as the columns are laid out), and
    // the choice of an entry.
    bool edit_listed() const { return editing_ && listed_; }
    const std::vector<std::string>& edit_choices() const { return choice_texts_; }
    int edit_choice() const { return choice_; }
    Rect drop_list_rect();
    void choose(int index);

    // Saved layouts: every column by name with its width and whether it is
    // open (open ones first, in display order), and the frozen count.
    struct ColumnLayout {
        std::string name;
        int width = 0;
        bool open = true;
    };
    std::vector<ColumnLayout> layout() const;
    void apply_layout(const std::vector<ColumnLayout>& l);

    bool editable = false;
    bool auto_skip = false;
    // AUTOCLOSE: whether the grid closes its server when it lets it go:
    // FALSE never, TRUE always, the symbol ONLYWHENLASTCLIENT (the
    // standard) only when no other client still uses the server.
    bool auto_close = true;
    bool auto_close_last_client_only = true;
    bool read_only = false;  // display option 20 or 22
    // AUTOCLOSE assign with TRUE or FALSE, or ONLYWHENLASTCLIENT (on, last
    // client only).
    void set_auto_close(bool on, bool last_client_only) {
        auto_close = on;
        auto_close_last_client_only = on && last_client_only;
    }
    // SETOPTION(n, on): the display options; 20 and 22 make the grid read-only.
    void set_option(int n, bool on) {
        if (n == 20 || n == 22) read_only = on;
    }
    int frozen = 0;
    int caption_height = 20;
    int footer_height = 0;
    std::string info_text;
    rt::Symbol current_mode;
    rt::Symbol view_logic_as;
    bool column_move = true;
    bool column_resize = true;
    rt::Ref<BCOLORCONDITIONLIST> color_conditions{new BCOLORCONDITIONLIST};
    rt::Value caption_view, data_view, footer_view, info_view;
    rt::Value context_menu;
    // Colours of the current row, and of the selection while the grid is
    // not the active control (nil: the standard ones).
    rt::Value current_foreground, current_background;
    rt::Value inactive_selected_foreground, inactive_selected_background;
    // The vertical scroll bar: the grid library's mode value (kept; the
    // backend shows a bar whenever there are more rows than fit).
    rt::Value vertical_scrollbar_mode;
    // Rows may differ in height (memo rows wrapped).
    bool variable_row_height = false;

    void on_detach() override;

private:
    // Re-reads the server: the top row and the current record come back to
    // records that are still shown (not deleted or filtered out), and the
    // current record is brought into view.
    void follow();
    void release_server();
    rt::Value owner_event(const rt::Symbol& name, const rt::Value& ev);
    rt::Value cell_edit_event(int mode, const rt::Value& value);
    BDATACOLUMN* column_at(int open_pos) const;
    // The next open column after `from` whose cells can be edited (0: none).
    int next_editable_column(int from) const;
    void skip_to_next_cell();
    // A key of an open cell edit: the caret keys and Delete.
    void edit_key(int vk);
    // A key or a typed character of an open drop-down edit.
    void list_key(int vk);
    void list_char(uint32_t ch);
    // Replaces the text from..to of the cell edit; the caret follows it.
    void edit_replace(int from, int to, std::string_view with);
    BDATACOLUMN* find_column(const rt::Value& v, bool open_only) const;

    rt::Value server_obj_;
    std::unique_ptr<GridServer> server_;
    std::vector<rt::Ref<BDATACOLUMN>> columns_;
    std::vector<BDATACOLUMN*> open_;
    int current_col_ = 1;
    int top_rec_ = 0;
    bool editing_ = false;
    std::string edit_text_;
    int edit_caret_ = 0;
    int edit_anchor_ = 0;
    bool listed_ = false;  // the open edit picks from its column's list
    std::vector<std::string> choice_texts_;
    std::vector<rt::Value> choice_values_;
    int choice_ = -1;
    int busy_ = 0;        // the grid itself is moving the server
    bool stale_ = false;  // the server changed since the grid read it
    int notify_suspended_ = 0;
    bool row_drag_ = false;
    std::vector<std::pair<int, int>> selection_;  // {column, record}
    // The records of the rows last read from the top row top_rec_ (empty
    // once the server may have changed).
    std::vector<int> shown_rows_;
    int shown_rows_top_ = 0;
    int format_cache_on_ = 0;
    std::vector<std::pair<const BDATACOLUMN*, EditFormat>> format_cache_;
    std::vector<bool> format_plain_;  // whether each cached format's picture is its type's default
    // Numbers every server a grid is given, so that a column knows whether
    // the field position it keeps is for the current one.
    uint64_t server_serial_ = 0;
    // The texts of the page a page down read on its way (see move), for
    // the next shown_texts, with the open columns they were read for;
    // dropped by any change of the server, the columns or an edit.
    std::vector<std::vector<std::string>> page_texts_;
    std::vector<BDATACOLUMN*> page_columns_;
    // Set while shown_texts walks the rows of an open server.
    bool reading_rows_ = false;
    struct ReadingRows {
        explicit ReadingRows(bool& on) : on_(on), was_(on) { on_ = true; }
        ~ReadingRows() { on_ = was_; }
        ReadingRows(const ReadingRows&) = delete;
        ReadingRows& operator=(const ReadingRows&) = delete;

    private:
        bool& on_;
        bool was_;
    };
    void new_server_serial();
    // The column's field position in the current server (0: none).
    int column_field_pos(BDATACOLUMN& c);
};

}  // namespace gui
