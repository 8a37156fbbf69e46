// A month calendar drawn by the program, the small window that holds one,
// and the date edit that drops it under itself.
//
// CALENDARCONTROL shows one month as six weeks (Sunday first) under a title
// bar with the month and year between two arrows; days of the neighbouring
// months are grey, Sunday and Saturday headings red, the current date
// highlighted. Arrows move a day or a week, Page Up / Page Down a month (a
// day the month lacks becomes its last day); a click on a day makes it
// current, a click on an arrow of the title steps a month; Enter or a
// double click on a day tells the owner SELECT(by Enter). The control
// takes every key, Esc and Tab included.
//
// CALENDARWINDOW: the modal window of one calendar (CURRENTDATE, and
// SELECTBYENTER after SELECT closed it).
//
// TBMONTHCALENDARSLE: a button edit (buttonedit.h) with a down arrow that
// opens the calendar on its date right under itself (above when there is
// no room below, its right edge on the edit's when there is none to the
// right) and takes the date back whichever way the window closed; Enter
// in the calendar moves the focus on as well.
#pragma once

#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "ui/controls/buttonedit.h"
#include "ui/controls/calendar.names.h"

namespace ui {

// Its drawing goes through its own operations, each answered by name, so
// that an heir can change what is drawn: EXPOSE runs DRAWOUTLINE (the frame
// through DRAWBOX and DRAW3DBOX, and the grid lines), DRAWARROWS, DRAWDAYS
// and HIGHLIGHTDAY; every cell's text, the highlighted one's too, is drawn
// by DRAWTEXT(text, rectangle buffer, row, column, brush). A day moved
// within the month on show is redrawn quickly (UNHIGHLIGHTDAY and
// HIGHLIGHTDAY on a borrowed device context); any other change paints the
// whole control again. PWHITE and PGREY are its light and dark pens.
class CALENDARCONTROL : public gui::CUSTOMCONTROL {
    RT_CLASS(CALENDARCONTROL)
    RT_IVAR(PWHITE, PGREY)
    RT_METHOD(INIT, CLOSE, DRAW3DBOX, DRAWBOX, DRAWDAYS, DRAWOUTLINE, HIGHLIGHTDAY, MOVEDAYS, MOVEMONTHS, DRAWARROWS)
    RT_METHOD(UNHIGHLIGHTDAY, DRAWTEXT)
public:
    static constexpr int kHeader = 25;
    ~CALENDARCONTROL() override;

    rt::Value INIT(rt::Args a) override;
    rt::Value EXPOSE(gui::EVENT* e) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value MOUSEBUTTONDOWN(gui::EVENT* e) override;
    rt::Value MOUSEBUTTONDOUBLECLICK(gui::EVENT* e) override;
    rt::Value DISPATCH(gui::EVENT* e) override;

    // CLOSE: the dark pen is given back.
    virtual rt::Value CLOSE(rt::Args a);
    // DRAW3DBOX(left, top, right, bottom): a raised box, light edges left
    // and top, dark right and bottom.
    virtual rt::Value DRAW3DBOX(rt::Args a);
    // DRAWBOX(top, left, bottom, right): an outline in the pen selected.
    virtual rt::Value DRAWBOX(rt::Args a);
    // DRAWOUTLINE: the frames and the grid lines; DRAWARROWS: the title's
    // two arrow buttons; DRAWDAYS: the title and the 49 cells.
    virtual rt::Value DRAWOUTLINE(rt::Args a);
    virtual rt::Value DRAWARROWS(rt::Args a);
    virtual rt::Value DRAWDAYS(rt::Args a);
    // The current date's cell highlighted / plain, on the device context
    // in use.
    virtual rt::Value HIGHLIGHTDAY(rt::Args a);
    virtual rt::Value UNHIGHLIGHTDAY(rt::Args a);
    // DRAWTEXT(text, rectangle buffer, row, column, brush): the cell's inner
    // rectangle is written into the buffer ({left, top, right, bottom}),
    // filled with the brush when it is not 0, and the text drawn centred in
    // it. TRUE.
    virtual rt::Value DRAWTEXT(rt::Args a);
    rt::Value MOVEDAYS(rt::Args a);
    rt::Value MOVEMONTHS(rt::Args a);

    int32_t PWHITE = 0;
    int32_t PGREY = 0;

    // The date shown as current; an empty date is today.
    void set_current(int32_t day);
    int32_t current() const { return current_; }
    void move_days(int n);
    void move_months(int n);
    // Day of the week (1 Sunday) of the first day of a date's month.
    static int first_dow(int32_t day);

    // The texts of the 49 cells, row by row (row 0 the weekday names), and
    // the grid's geometry in pixels from the top left.
    struct Cell {
        std::string text;
        bool grey = false;  // a day of another month
        bool red = false;   // a Sunday or Saturday heading
    };
    std::vector<Cell> cells() const;
    std::string title() const;
    int cell_width() const { return grid_w_ / 7; }
    int row_height() const { return grid_h_ / 7; }
    int grid_right() const { return grid_w_; }
    int grid_bottom() const { return kHeader + grid_h_; }
    int first_shown() const { return first_shown_; }
    int last_shown() const { return last_shown_; }
    // The device context being painted on, or borrowed for a quick redraw
    // (0 at other times).
    int32_t device_context() const { return hdc_; }

private:
    // UNHIGHLIGHTDAY or HIGHLIGHTDAY: the current date's cell.
    void draw_current(bool lit);
    int32_t current_ = 0;
    int32_t first_shown_ = 0, last_shown_ = 0;
    int width_ = 0, height_ = 0, grid_w_ = 0, grid_h_ = 0;
    int32_t hdc_ = 0;
};

// MOVETO(device context, x, y): the context's current position moved; TRUE
// when the context is one.
rt::Value MOVETO(rt::Args a);
// SHIFTRECT(rectangle, dx, dy): the rectangle {left, top, right, bottom} (an
// array, changed in place, or a variable passed by reference) moved by dx
// and dy. TRUE.
rt::Value SHIFTRECT(rt::Args a);
// Registers MOVETO and SHIFTRECT.
void register_calendar_functions();

class CALENDARWINDOW : public gui::DIALOGWINDOW {
    RT_CLASS(CALENDARWINDOW)
    RT_METHOD(INIT, SELECT)
    RT_IVAR(SELECTBYENTER)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SELECT(rt::Args a);
    CALENDARCONTROL* calendar();
    bool SELECTBYENTER = false;
};

class TBMONTHCALENDARSLE : public TBBUTTONSLE {
    RT_CLASS(TBMONTHCALENDARSLE)
    RT_METHOD(INIT, OPENWINDOW)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value OPENWINDOW(rt::Args a) override;
};

}  // namespace ui
