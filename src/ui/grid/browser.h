// TBBROWSER, the program's grid over the window layer's BBROWSER: the one
// control through which lists, pick lists and detail tables show the rows
// of a data server (a table or an array server) in columns.
//
// House defaults (INIT): the empty-grid text "(There Are No Records To
// View)", logical values as check boxes, the server closed with its last
// client, the vertical scroll bar always, the settings' highlight and
// current-control colours, the grid menu (Filter, Order, Find, Set Columns,
// Set Columns (Default)) as its right-click menu.
//
// USEWITHFS(server, nil, nil, nil, column rows) builds the columns from rows
// {caption, field symbol or code block, width in characters, alignment,
// four values for an expression column, editable-by-F2}; a field's caption
// comes from the field spec of the server's FIELDDESC; widths are
// characters of "L" (scaled for the screen when the resolution setting is
// on). The column layout the user chose (shown columns, order, widths,
// frozen count) is saved per window in the program's INI file (GOINIFILE)
// on every column move and resize and by "Set Columns", and restored when
// the grid is bound (not for an entry form's detail grid).
//
// Keys reach the owner window first (KEYDOWN, KEYUP; an answer of 0 keeps
// them from the grid), typed characters too when the owner has KEYCHAR;
// while a cell is edited its keys (and their release) are the edit's alone.
// SEEKCOLVALUE finds a value in a column walking the server; TBSEARCH,
// TBORDER and TBFILTER open the grid's dialogs (the owner's commands of the
// same names come first from the grid menu).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/grid.h"
#include "ui/grid/browser.names.h"

namespace ui {

class TBDATACOLUMN : public gui::BDATACOLUMN {
    RT_CLASS(TBDATACOLUMN)
    RT_IVAR(EDITABLEBYF2)
public:
    bool EDITABLEBYF2 = false;
};

// The program's additions to every grid column (TBDATACOLUMN carries them
// as accesses of the same names).
std::string CAPTIONASTEXT(gui::BDATACOLUMN& c);    // CR LF pairs as one blank
rt::Value FIELDSPECEXPLICIT(gui::BDATACOLUMN& c);  // its field spec, else one made up
rt::Symbol TBSYMFIELDMODE(gui::BDATACOLUMN& c);    // FIELD or EXPRESSION
int TBLENGTH(gui::BDATACOLUMN& c);                 // display length of its value
// The column's value on the server's current record.
rt::Value column_value(gui::BDATACOLUMN& c);
// Its value type letter.
std::string column_valtype(gui::BDATACOLUMN& c);

class TBBROWSER : public gui::BBROWSER {
    RT_CLASS(TBBROWSER)
    RT_IVAR(NFCOLS, TBFILTERFILTERCOND, TBORDERINDEXORDER, LALLOWCOLUMNAUTOADJUST, NCOLTOADJUST, LFIREKEYCHAR)
    RT_IVAR(PREVRECNO)
    RT_METHOD(USEWITHFS, ADDVIRTUALCOLUMN, FORMATCOLUMN, FORMATVIEW, SETCURRENTCOLUMNWITHFOCUS, SETCURRENTROWWITHFOCUS)
    RT_METHOD(SETDEFAULTCONTEXTMENU, COLUMNPOSWIDTHSAVE, COLUMNPOSWIDTHSELECT, SETDEFAULTCOLUMNPOSOLS)
    RT_METHOD(SETCOLUMNWIDTHTOFIT, FIELDSPECOFTHECOLUMN, SEEKCOLVALUE, SEEKCOLVALUEOLD, SEEKCOLCOND, TBSEARCH, TBORDER)
    RT_METHOD(TBFILTER, TBBROWSERPRINT, BBEXPORTXL)
    RT_METHOD(ISVERTICALSCROLLBARNEEDED)
    RT_ACCESS(CSECTIONNAME, INISECTIONNAME, ISCOLUMNPOSSAVED)
public:
    int32_t NFCOLS = 0;
    std::string TBFILTERFILTERCOND;
    std::string TBORDERINDEXORDER;
    bool LALLOWCOLUMNAUTOADJUST = true;
    int32_t NCOLTOADJUST = 0;
    bool LFIREKEYCHAR = false;
    int32_t PREVRECNO = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value KEYCHAR(gui::KEYEVENT* e) override;
    // Tab too, while the owner searches as the user types (it completes
    // the search text).
    int dialog_code() const override;

    rt::Value USEWITHFS(rt::Args a);
    rt::Value ADDVIRTUALCOLUMN(rt::Args a);
    rt::Value FORMATCOLUMN(rt::Args a);
    rt::Value FORMATVIEW(rt::Args a);
    bool ISVERTICALSCROLLBARNEEDED();
    rt::Value SETCURRENTCOLUMNWITHFOCUS(rt::Args a);
    rt::Value SETCURRENTROWWITHFOCUS(rt::Args a);
    rt::Value SETDEFAULTCONTEXTMENU(rt::Args a);
    // The record numbers of the top row, the bottom row and the end.
    int top_recno();
    int bottom_recno();

    // ---- layouts in the INI file ---------------------------------------------------
    std::string CSECTIONNAME();
    virtual std::string INISECTIONNAME();
    bool ISCOLUMNPOSSAVED();
    rt::Value COLUMNPOSWIDTHSAVE(rt::Args a);
    // COLUMNPOSWIDTHRESTORE: the frozen count saved; false when a saved
    // column is missing (the grid's columns stay as they are).
    bool restore_layout(int& frozen);
    rt::Value COLUMNPOSWIDTHSELECT(rt::Args a);
    rt::Value COLUMNMOVE(rt::Args a);
    rt::Value COLUMNRESIZE(rt::Args a);
    rt::Value SETDEFAULTCOLUMNPOSOLS(rt::Args a);
    rt::Value SETCOLUMNWIDTHTOFIT(rt::Args a);
    // The sum of the shown columns' widths; widest gets the first widest.
    int total_column_width(gui::BDATACOLUMN** widest = nullptr);

    // ---- seek and commands -----------------------------------------------------------
    rt::Value FIELDSPECOFTHECOLUMN(rt::Args a);
    rt::Value SEEKCOLVALUE(rt::Args a);
    rt::Value SEEKCOLVALUEOLD(rt::Args a);
    rt::Value SEEKCOLCOND(rt::Args a);
    rt::Value TBSEARCH(rt::Args a);
    rt::Value TBORDER(rt::Args a);
    rt::Value TBFILTER(rt::Args a);
    rt::Value TBBROWSERPRINT(rt::Args a);
    // BBEXPORTXL(file, data-row test, other-row text, caption row): the
    // rows into a new workbook, opened by the desktop (grid/excel.cpp).
    rt::Value BBEXPORTXL(rt::Args a);

    // ---- colour preset ----------------------------------------------------------------
    // The fields of a credit or debit note's detail line that the preset reads, each the
    // constant of the note lines' table (which sits above the grid), so the caller names them.
    struct NoteLineFields {
        rt::NameConstant type;            // the line's kind of return
        rt::NameConstant series;          // the note's series
        rt::NameConstant invoice_series;  // the invoice or memo the line is tied to
        rt::NameConstant invoice_number;
        rt::NameConstant return_type;  // tints the column given
    };
    // How the preset reads a note line's field for the row the grid draws; by default the
    // server's own field (a grid over the note lines themselves).
    using NoteLineReader = std::function<rt::Value(const rt::Value& server, const rt::Symbol& field)>;
    // ADDCRDRDTLBROWSERCOLORS(series, column): the row colours of note lines for the series of
    // the note being entered, the return type's on the column; `second` names the second
    // edition's lines, `first` the first edition's. TRUE.
    rt::Value ADDCRDRDTLBROWSERCOLORS(rt::Args a, const NoteLineFields& second, const NoteLineFields& first,
                                      NoteLineReader read = {});

    // The column at an open position or by name (null when none).
    gui::BDATACOLUMN* open_column(const rt::Value& v);

protected:
    // The column caption the grid left in the main window's status bar
    // goes with it (its window closed), when nothing has replaced it.
    void on_detach() override;

private:
    // The keys pressed while a cell was edited whose release the owner
    // must not hear (Esc ends the edit; its release would close a dialog).
    std::vector<int> edit_keys_;
    // The caption FORMATCOLUMN last showed in the status bar.
    std::string status_caption_;
    bool seek_value(rt::Value value, gui::BDATACOLUMN* col, bool stay, bool match_case, bool exact, bool numeric);
};

// A colour condition answered by an owner object's methods: P + "Condition"
// (the row test), P + "BackGround", "ForeGround", "SelectedBackGround",
// "SelectedForeGround", "InactiveSelBackGround", "InactiveSelForeGround".
class TBCOLORCONDITION : public gui::BCOLORCONDITION {
    RT_CLASS(TBCOLORCONDITION)
    RT_METHOD(INIT, EVAL)
    RT_IVAR(CMETHODPREFIX, SENDBG, SENDFG, SENDISBG, SENDISFG, SENDSBG, SENDSFG)
public:
    std::string CMETHODPREFIX;
    bool SENDBG = false, SENDFG = false, SENDISBG = false, SENDISFG = false, SENDSBG = false, SENDSFG = false;
    rt::Value INIT(rt::Args a);
    rt::Value EVAL(rt::Args a);
    bool holds(gui::GridServer& server) override;
    rt::Value foreground_colour() override;
    rt::Value background_colour() override;
    // The owner's colour of one kind, when it has the method.
    rt::Value colour(bool flag, const char* word);
};

// The grid's right-click menu (BROWSERCAPTIONMENU).
void register_caption_menu();

void register_grid_classes();

}  // namespace ui
