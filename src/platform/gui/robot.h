// The test robot: drives windows through the model's real input path on
// the headless backend, and answers modal dialogs, message boxes and common
// dialogs from a script of expectations.
//
//   gui::test::Robot r;                         // fresh headless model
//   r.on_modal(Match::cls("VRQFIRSTWIN"), [](Dialog& d) {
//       d.click("MBRASK");                      // radio button, by name symbol
//       d.click("PBSELECT");                    // its name runs as a method
//   });
//   rt::Value letter = rt::send(*dlg, "SHOW", {3});
//   EXPECT_TRUE(r.all_expectations_met());
//
// Expectations are consumed in order by the modal windows and dialogs the
// program shows. One that does not match, or none at all, throws
// HeadlessFailure at once with a description of what was shown (and the
// dialog is closed as the exception unwinds), so a test never waits. A
// script that leaves its modal window open fails too, unless it ends with
// expect_open(): the virtual clock is then moved from timer to timer until
// the window closes (a window no timer closes fails).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/backend.h"
#include "platform/gui/headless.h"
#include "platform/gui/window.h"
#include "platform/runtime/value.h"

namespace gui::test {

// Which window or dialog an expectation is for.
// A match starts from any() or cls() and narrows with the calls after it:
// Match::cls("LOGINWINDOW").caption("User Login ") asks for both.
class Match {
public:
    static Match any();
    // The window's class (or one derived from it), or the library class
    // of a system box or common dialog ("TEXTBOX", "OPENDIALOG", ...).
    static Match cls(std::string_view class_name);
    Match& caption(std::string text);
    // The caption matches a pattern with the wildcards * (any run of
    // characters) and ? (any one character).
    Match& caption_like(std::string pattern);
    // The layout the window was built on (names compare without case).
    Match& resource(std::string name);
    Match& kind(DialogKind k);
    // A text the window shows (a fixed text, a box's message) contains this.
    Match& text(std::string fragment);

    bool is_any() const;
    bool matches(WINDOW& w) const;
    bool matches(const CommonDialogRequest& r) const;
    std::string describe() const;

private:
    std::string cls_, caption_, pattern_, resource_;
    std::vector<std::string> texts_;
    std::optional<DialogKind> kind_;
};

enum class Box { Ok, Cancel, Yes, No, Retry, Ignore, Abort };

enum Mods : unsigned { kNoMods = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

class Robot;

// Drives one open window.
class Dialog {
public:
    Dialog(Robot& r, WINDOW& w);

    WINDOW& window() const { return *w_; }
    // A control by name symbol, else by caption (without "&"); fails when
    // there is none.
    CONTROL& control(std::string_view name) const;
    bool has(std::string_view name) const;

    // Mouse: press and release in the middle of the control.
    void click(std::string_view name);
    void double_click(std::string_view name);
    // The right button pressed and released in the middle of the control
    // (its context menu, if any, comes up: see Robot::choose_popup).
    void right_click(std::string_view name);
    // Clicks the trailing button of an edit.
    void click_edit_button(std::string_view name);
    // Clicks into a control to give it the focus.
    void focus(std::string_view name);
    // Types into the focused control, one key at a time: "\r" Enter, "\t"
    // Tab, "\x1b" Esc, "\b" Backspace; capitals with Shift.
    void type(std::string_view text);
    void type(std::string_view name, std::string_view text);
    // Focus, select the whole text, type the new one (Enter not included).
    void set(std::string_view name, std::string_view text);
    // A key pressed and released with modifiers.
    void key(int vk, unsigned mods = kNoMods);
    void key_down(int vk);
    void key_up(int vk);
    // Picks an item of a list box or combo box by its text; in a grid, an
    // entry of the drop-down list open in its cell, by a click on it.
    void select(std::string_view name, std::string_view item);
    // A menu item by caption path ("&File/&Open", "&" optional) or by id.
    // A path whose last part names a child window in the frame's window
    // list ("&Window/Sales Entry") activates that child.
    void choose_menu(std::string_view path);
    void choose_menu(int id);
    // A button of the window's tool bar, by its item id.
    void press_tool(int item_id);
    // Files dropped from the shell in the middle of a control; fails when
    // neither it nor its window takes dropped files.
    void drop_files(std::string_view name, const std::vector<std::string>& files);
    // The current row of a grid picked up and dropped in the middle of
    // another control of the grid's window; fails when the grid takes no
    // row drags.
    void drag_row(std::string_view grid, std::string_view onto);
    // A click on a link of a rich edit, by the link's text; fails when the
    // edit detects no such link.
    void click_link(std::string_view name, std::string_view link);
    // The close box.
    void close();

    // Reading, for assertions.
    rt::Value peek(std::string_view name) const;
    std::string text(std::string_view name) const;
    // The name symbol of the focused control ("" when none or unnamed).
    std::string focus_name() const;
    bool is_open() const;
    void expect_open() { expect_open_ = true; }
    bool expects_open() const { return expect_open_; }

    // Fails the test, naming the window, its layout and its control values.
    [[noreturn]] void fail(const std::string& what) const;

private:
    void usable(CONTROL& c, const char* what) const;
    Robot& r_;
    rt::Ref<WINDOW> w_;
    bool expect_open_ = false;
};

class Robot : private HeadlessBackend::Handler {
public:
    // Starts a fresh headless model with this robot answering it.
    Robot();
    ~Robot() override;
    Robot(const Robot&) = delete;
    Robot& operator=(const Robot&) = delete;

    HeadlessBackend& backend();

    // ---- expectations, consumed in order ---------------------------------
    void on_modal(Match m, std::function<void(Dialog&)> script);
    // The same, ahead of every expectation queued: for a window that the
    // script now running is about to open.
    void on_modal_next(Match m, std::function<void(Dialog&)> script);
    // A message box: a system box (TEXTBOX, ERRORBOX, ...) is answered with
    // the button; a modal window is answered by clicking its push button
    // captioned so ("&Yes", "&Ok" ...).
    void answer_box(Match m, Box b);
    void answer_box(Match m, std::string button_caption);
    // Common dialogs; nullopt (or false) answers Cancel.
    void answer_open_file(std::optional<std::string> name, Match m = Match::any());
    void answer_save_file(std::optional<std::string> name, Match m = Match::any());
    void answer_folder(std::optional<std::string> folder, Match m = Match::any());
    void answer_font(std::optional<FontSpec> font, Match m = Match::any());
    void answer_color(std::optional<ColorRef> color, Match m = Match::any());
    void answer_print_setup(std::optional<PrinterSettings> printer, Match m = Match::any());

    // The next pop-up menu: choose the item of this caption ("&" optional;
    // "Sub/Item" inside a sub-menu), or leave it with Esc.
    void choose_popup(std::string caption);
    void leave_popup();
    // The pop-up menus shown, in order: owner's class, screen point, the
    // top level's captions (without "&"; separators as "-").
    struct PopupShown {
        std::string owner;
        Point at;
        std::vector<std::string> captions;
    };
    const std::vector<PopupShown>& popups() const { return popups_; }

    bool all_expectations_met() const { return expected_.empty(); }
    std::vector<std::string> unmet() const;
    // One line per modal window and dialog shown, in order.
    const std::vector<std::string>& transcript() const { return transcript_; }

    // ---- driving without a modal loop ----------------------------------
    // An open window that matches (modeless windows, the frame); fails when
    // there is none.
    Dialog find(Match m);
    Dialog driver(WINDOW& w) { return Dialog(*this, w); }
    // Runs posted messages, jobs and due timers until nothing is left.
    void run_until_idle();
    // Moves the virtual clock, firing timers as they come due.
    void advance(double seconds);
    // Runs a script at the n-th pending-events pass from now (1 = next).
    void during_pump(int n, std::function<void()> script);

    const std::vector<PrintJob>& printed() const;
    [[noreturn]] void fail(const std::string& what) const;
    // A window for failure messages: class, caption, texts, layout, the
    // values of its named controls and the focus.
    std::string where(WINDOW& w) const;

private:
    using Answer = std::function<CommonDialogAnswer(const CommonDialogRequest&)>;
    struct Expectation {
        bool modal = true;
        Match match;
        std::function<void(Dialog&)> script;
        Answer answer;
        std::function<int(const std::vector<MenuItem>&)> popup;
        std::string what;
    };

    // A common dialog of this kind (the kind narrows a Match of "any").
    void expect_dialog(Match m, DialogKind kind, std::string what, Answer answer);

    void on_modal(WINDOW& w) override;
    CommonDialogAnswer on_common_dialog(const CommonDialogRequest& r) override;
    int on_popup_menu(Element& owner, const std::vector<MenuItem>& items, Point at) override;
    void on_pump() override;
    std::string describe(WINDOW& w) const;

    std::deque<Expectation> expected_;
    std::vector<std::string> transcript_;
    std::vector<std::pair<int, std::function<void()>>> pump_scripts_;
    std::vector<PopupShown> popups_;
};

}  // namespace gui::test
