// The Qt 6 Widgets backend of the window layer. This header is free of Qt:
// the program and its tests include it without Qt's headers.
//
// The backend gives the model's elements Qt widgets (peers), turns Qt's
// keyboard and mouse input into model input (Windows key codes, code page
// 437 characters, mouse positions with y up), runs the model's loops on
// QEventLoop, measures text with the fonts Qt finds for the program's faces,
// answers common dialogs and message boxes with Qt's, and prints through
// QPrinter (system printers by CUPS) or QPdfWriter.
//
// Dialog units: a layout font's base units are the average width of the 52
// letters A-Z and a-z of the font Qt picks for it (rounded as the platform
// rounds: (width / 26 + 1) / 2) and the font's line height; a dialog unit is
// a quarter of the base width across and an eighth of the base height down.
// Point sizes become pixels at the screen's logical dots per inch (96 when
// there is no screen), as the platform sizes its fonts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/backend.h"
#include "platform/gui/values.h"

namespace qtgui {

// Why no window can be shown here ("no display available ..."), or nothing
// when one can. Checked before Qt starts, because Qt ends the process when
// it cannot reach a display.
std::optional<std::string> display_problem();

// Starts Qt on the first call (the application object lives for the rest
// of the process) and makes a backend on it. The arguments are the
// program's (Qt reads its own options from them). When Qt cannot start a
// window system at all, the process ends there with a "no display
// available" line on standard error and exit status 1.
std::unique_ptr<gui::Backend> make_qt_backend(int& argc, char** argv);
// The same without program arguments.
std::unique_ptr<gui::Backend> make_qt_backend();

// ---- driving and inspecting windows (tests and diagnostics) ----------------
// These act through Qt: input is delivered as Qt events to the peer widget
// and reaches the model through the backend's input path.

// Runs a function on the Qt event loop after a delay (ms), e.g. to drive a
// modal dialog that is about to be shown.
void after(int ms, std::function<void()> fn);
// A left click in the middle of an element's widget.
void click(gui::Element& e);
// A key pressed and released on the focused widget: a Windows key code and
// the text it types (code page 437; empty for none).
void key(int vk, const std::string& text = {});
// A key (as a rule Shift, Ctrl or Alt) pressed or released alone on the
// focused widget, so that keys between are typed with it held.
void key_hold(int vk, bool down);
// Files dragged from the desktop onto the middle of an element's widget
// and dropped there: Qt's drag-enter, drag-move and drop events carrying
// the files' URLs (Linux paths). True when the widget accepted the drop.
bool drop_files(gui::Element& e, const std::vector<std::string>& paths);
// A left click on the character at a position of a text widget.
void click_character(gui::Element& e, int position);
// A right click in the middle of an element's widget: Qt's press, context
// menu and release events, as the window system delivers them.
void right_click(gui::Element& e);
// The open pop-up menu: chooses the item of this caption (without "&"),
// or leaves the menu with Esc when the caption is empty. False when no
// pop-up menu is open or it has no such item.
bool choose_popup_item(const std::string& caption);
// The captions of the open pop-up menu's items (none when none is open).
std::vector<std::string> popup_items();
// Whether a pop-up (a menu or a combo box's list) is open.
bool popup_open();

// The size of an element's widget (its client area), 0 x 0 without one.
gui::Size widget_size(gui::Element& e);
// Where an element's widget lies in its window's client area (x and y
// from the top left), 0 x 0 without one.
gui::Rect widget_rect(gui::Element& e);
// The room an element's widget needs to show its text whole, in its font:
// a fixed text's lines as the widget lays them out (wrapped at its width
// when it wraps); a check box's or radio button's box and text; a push
// button's text and margins; an edit's text, frame and margins. 0 x 0 for
// other widgets and empty fixed texts.
gui::Size widget_text_size(gui::Element& e);
// The size of the picture an element's widget shows (a button's icon, a
// picture control's image), 0 x 0 when it shows none.
gui::Size widget_picture_size(gui::Element& e);
// Whether the element's widget is shown on screen.
bool widget_visible(gui::Element& e);
// The text an element's widget shows, in code page 437.
std::string widget_text(gui::Element& e);
// What a line edit shows of its text (masks for a password edit; the
// text itself for other widgets).
std::string widget_display_text(gui::Element& e);
// The tips of the buttons of the tool bar shown in the frame a window is
// shown in (a child's own while it is active), "" for a separator; none
// when no tool bar shows.
std::vector<std::string> frame_toolbar_tips(gui::Element& window);
// Clicks the shown, enabled button of that tip on the tool bar of the
// window's frame; false when there is no such button.
bool click_frame_toolbar_button(gui::Element& window, const std::string& tip);
// Renders a window's client area to a PNG file; false when it has no
// widget or the file cannot be written.
bool save_png(gui::Element& window, const std::string& path);
// How dark a rectangle of a PNG file is: the mean grey level, 0 white ... 1
// black, over the part of the rectangle inside the picture; -1 when the file
// cannot be read or the rectangle lies outside it.
double png_ink(const std::string& path, gui::Rect r);
// Takes a picture of the whole screen (what the display shows) into a PNG
// file; false when there is no screen or the file cannot be written.
bool save_screen_png(const std::string& path);
// Whether the element's widget holds the toolkit's keyboard focus, shown
// as a keyboard focus (the style draws its focus frame).
bool widget_shows_focus(gui::Element& e);
// Whether a push button's widget is drawn as the default button.
bool widget_is_default(gui::Element& e);
// The face the toolkit draws an element's widget in.
std::string widget_font_family(gui::Element& e);
// Whether the toolkit draws an element's widget in a bold face.
bool widget_font_bold(gui::Element& e);
// The height in pixels of the font the toolkit draws an element's widget
// in (its em, as the platform sizes a font of so many points; the dialog
// face's bitmap is asked for by its cell); 0 without a widget. The em of a
// font of so many points on this screen.
int widget_font_pixels(gui::Element& e);
int points_to_pixels(int points);
// Whether the user can change a window's size (drag or maximise).
bool window_resizable(gui::Element& window);
// ---- the screen as a user sees it (tests that send real input through
// the X server find where to click with these) ------------------------------

// Runs a function on the Qt event loop as soon as the loop is free. Unlike
// after(), this may be called from any thread.
void post(std::function<void()> fn);
// Where an element's widget is on the screen (y down), empty without one.
gui::Rect widget_screen_rect(gui::Element& e);
// The caption of the window the window system gives the keyboard to
// (empty when none of the program's windows is active).
std::string active_window_caption();
// The text of the one-line edit that holds the keyboard, in any window of
// the program (the toolkit's own dialogs too); nothing when the keyboard is
// elsewhere.
// The message box of the toolkit's own that is open (a common dialog's
// box): its title, then its text and the captions of its buttons, each
// after a "|"; nothing when none is open. Where its button of that caption
// (without "&") is on the screen.
std::optional<std::string> open_message_box_texts();
gui::Rect open_message_box_button_rect(const std::string& caption);
std::optional<std::string> focused_line_text();
// Whether a click at a point of the screen reaches the element's widget
// (nothing else is drawn over it there, and it is on the screen).
bool widget_reachable_at(gui::Element& e, int x, int y);
// What the window system has handed to the program's windows of the
// pointer, from the first call of either on: how many button presses, and
// whether the last place it reported the pointer at (on the screen) is
// x, y. The toolkit takes a window's moves from the same stream, so once
// the pointer is seen where it was sent, where the toolkit puts the
// program's windows is where the window system had them then.
long mouse_presses_seen();
bool pointer_seen_at(int x, int y);
// Whether the window system shows one of the program's windows at a point
// of the screen (not another program's, nor the frame the window manager
// draws round a window).
bool program_window_at(int x, int y);
// Whether the window system gives the keyboard to the window (to the
// frame it is shown in).
bool window_active(gui::Element& window);
// The same, a child window of the main window drawn as its active child
// too (its title bar lit): the one the clerk's keys and clicks go to.
bool window_shown_active(gui::Element& window);
// Where an item of the menu bar of the window's frame is on the screen, by
// its caption without "&"; empty when there is no such item.
gui::Rect menu_bar_item_rect(gui::Element& window, const std::string& caption);
// Where a button of the title bar of a window inside the frame (the title
// bar the toolkit draws for it) is on the screen; empty for another window.
enum class TitleButton { Minimize, Maximize, Close };
gui::Rect title_button_rect(gui::Element& window, TitleButton button);
// The text the status bar of the window's frame shows.
std::string status_bar_text(gui::Element& window);
// Where an item of the open pop-up (a menu, or the list of a combo box) is
// on the screen, by its caption without "&"; empty when none is open or it
// has no such item.
gui::Rect popup_item_rect(const std::string& caption);
// Whether the element's widget holds the toolkit's keyboard focus.
bool widget_has_focus(gui::Element& e);
// Whether a text control's caption is drawn narrower than its face draws
// it (in the outline face that stands behind a bitmap face) to fit.
bool widget_narrowed(gui::Element& e);
// How many warning sounds the program gave (refused keys and the like)
// since it started.
int beeps_given();
// Whether an edit's widget hides what is typed (a password edit).
bool widget_masked(gui::Element& e);
// Whether the element's widget takes input: it and the widgets it lies in
// are enabled (a disabled widget is drawn disabled).
bool widget_enabled(gui::Element& e);
// How many characters an edit's widget shows (a password edit's masks).
int widget_shown_length(gui::Element& e);
// The caption a window's title bar is given (its short form where the
// window is too narrow for the caption).
std::string widget_title(gui::Element& e);
// The texts of a grid's shown rows as the toolkit draws them, cell by cell.
std::vector<std::vector<std::string>> grid_texts(gui::Element& grid);
// The background colour a grid draws a cell of its shown rows on (0-based
// row and column): the colour it gives the cell, else its base colour.
gui::ColorRef grid_cell_background(gui::Element& grid, int row, int column);
// Where a cell of a grid's shown rows is on the screen (0-based row and
// column), empty when it is not shown.
gui::Rect grid_cell_rect(gui::Element& grid, int row, int column);
// Where a grid's sideways scroll bar stands: its value (the thumb), its
// largest value and its page.
struct GridScroll {
    int value = 0;
    int maximum = 0;
    int page = 0;
};
GridScroll grid_horizontal_scroll(gui::Element& grid);
// What a grid draws in each caption and cell of its shown rows: the text,
// the width its face needs, the width the style leaves it, and whether the
// whole column lies inside the rows' view (a column the view cuts at its
// edge cuts its texts too).
struct DrawnGridText {
    bool caption = false;
    int row = -1;  // 0-based among the shown rows; -1 for a caption
    int column = 0;
    std::string text;
    int need = 0;
    int room = 0;
    bool column_whole = false;
};
std::vector<DrawnGridText> grid_drawn_texts(gui::Element& grid);
// The rows a multi-line edit draws its text in, in code page 437, from its
// first laid-out line on: a line broken at the widget's width gives a row
// for each piece. Empty for other widgets.
std::vector<std::string> text_rows(gui::Element& edit);
// Where a multi-line edit's sideways scroll bar stands.
GridScroll text_horizontal_scroll(gui::Element& edit);
// The entries of the drop-down list a grid shows under the cell being
// edited, as it draws them (none when no list shows).
std::vector<std::string> grid_drop_list(gui::Element& grid);
// A left click on an entry of that list, as the mouse gives it; false when
// no list shows or it has no such entry.
bool click_grid_drop_item(gui::Element& grid, const std::string& text);
// A row of a grid (0-based among the shown rows) dragged with the left
// button, as the mouse does it: pressed on its first cell, moved in steps
// well beyond the drag distance, released in the middle of another
// element's widget. False when the row is not shown or either has no widget.
bool drag_grid_row(gui::Element& grid, int row, gui::Element& onto);

// What a PNG file holds: its size and how many colours it uses (counted up
// to 256). ok is false when the file cannot be read.
struct PngInfo {
    bool ok = false;
    gui::Size size;
    int colors = 0;
};
PngInfo read_png(const std::string& path);
// The colour of a pixel of a PNG file (0x00bbggrr, as the window layer's
// colours), nothing when the file cannot be read or the point lies outside.
std::optional<gui::ColorRef> png_pixel(const std::string& path, int x, int y);

// A window's client area as the toolkit draws it (its widget grabbed):
// its size and its pixels, row by row from the top; empty when the window
// has no widget.
struct Picture {
    gui::Size size;
    std::vector<gui::ColorRef> pixels;
    // The pixel at a point of the client area in the platform's convention
    // (y up from the bottom); 0 outside.
    gui::ColorRef at(gui::Point p) const;
};
Picture grab_picture(gui::Element& window);
// A picture file read the same way (empty when it cannot be read).
Picture load_picture(const std::string& path);
// The mouse moved to a point of a window's client area (y up), and with
// click pressed and released the left button there, as the window system
// delivers it: to the widget under the point. False when the window has no
// widget or the point lies outside it.
bool mouse_at(gui::Element& window, gui::Point at, bool click = false);
// A scroll bar's thumb dragged to a value, as the user drags it; false
// when the element has no scroll bar widget.
bool drag_scroll_bar(gui::Element& bar, int value);

}  // namespace qtgui
