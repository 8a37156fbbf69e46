// Controls: the CONTROL base (creation on a window, often from a layout
// row), the text controls with the keyboard rules the program relies on,
// buttons, check boxes, radio buttons and their groups, fixed texts, group
// boxes, progress bars, tab controls and the named-only classes.
//
// Keyboard rules of text controls (TEXTCONTROL::DISPATCH), the same for
// every text control:
//  - asked for its dialog code with Enter, a text control that is not a
//    push button, multi-line edit or list box (combo boxes count) posts a
//    Tab key-down to itself and answers 0, so Enter moves on like Tab; a
//    push button asked for its dialog code becomes the default button;
//  - Up or Down in a single-line edit whose owner offers arrow navigation
//    switches the owner's arrow navigation on and re-posts the key;
//  - a control marked FOCUSWHENUPARROW that is reached by Enter or Tab
//    (key-up, Shift up) passes the focus on over the run of marked controls;
//  - the owner window sees every key-down and key-up first (KEYDOWN,
//    KEYUP with a copy of the event); answering the number 0 swallows the
//    key (a combo box keeps F4 for itself);
//  - Esc released in an edit or list box shows the stored value again.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/gui/control.names.h"
#include "platform/gui/element.h"

namespace gui {

// The owner alignment that keeps a control's place and size in proportion
// to its window (the left, top, width and height all proportional).
constexpr int kOwnerAlignProportional = 0xFF80;

class CONTROL : public Element {
    RT_CLASS(CONTROL)
    RT_METHOD(INIT, SHOW, HIDE, ENABLE, DISABLE, SETFOCUS, DESTROY)
public:
    CONTROL();
    ~CONTROL() override;

    // INIT(owner, id [, origin, size [, caption or style [, style]]]): a
    // control of the owner window. Without an origin the control takes its
    // place, size, text and style from the owner's layout row of that id.
    virtual rt::Value INIT(rt::Args a);
    virtual rt::Value SHOW(rt::Args a);
    virtual rt::Value HIDE(rt::Args a);
    virtual rt::Value ENABLE(rt::Args a);
    virtual rt::Value DISABLE(rt::Args a);
    virtual rt::Value SETFOCUS(rt::Args a);
    virtual rt::Value DESTROY(rt::Args a);

    // Handlers of the control's own messages (the library's behaviour).
    virtual rt::Value KEYDOWN(KEYEVENT* e);
    virtual rt::Value KEYUP(KEYEVENT* e);
    virtual rt::Value KEYCHAR(KEYEVENT* e);
    virtual rt::Value FOCUSCHANGE(EVENT* e);
    virtual rt::Value MOUSEBUTTONDOWN(EVENT* e);
    virtual rt::Value MOUSEBUTTONUP(EVENT* e);
    virtual rt::Value MOUSEBUTTONDOUBLECLICK(EVENT* e);
    virtual rt::Value MOUSEMOVE(EVENT* e);
    rt::Value DISPATCH(EVENT* e) override;

    // ---- values ------------------------------------------------------------
    // VALUE (a modified control first takes its text into its value).
    virtual rt::Value value();
    // The library's value setter (__VALUE): stores and shows the value.
    virtual void set_value(const rt::Value& v);
    // VALUE assign: set_value, then VALUECHANGED.
    virtual rt::Value assign_value(const rt::Value& v);
    // The text the control shows (TEXTVALUE).
    virtual std::string text_value() const { return caption_; }
    virtual void set_text_value(std::string t);
    // Takes the typed text into the value (__UPDATE).
    virtual void update();
    // Runs the field spec's validations on the value; a failure leaves the
    // field spec's status in STATUS. TRUE when valid.
    virtual bool perform_validations();
    // The same checks over a value the control names (an edit that answers
    // a date made of its typed text has the text checked).
    bool validate(const rt::Value& v);
    // FIELDSPEC assign: keeps the field spec; an edit shows its stored value
    // again under it.
    virtual void set_fieldspec(const rt::Value& spec);

    bool modified = false;
    bool value_changed = false;
    rt::Value status;     // a hyperlabel when the last validation failed
    rt::Value fieldspec;  // the field spec object (nil: none)
    rt::Value cargo;
    // The owner alignment code (how the control follows the size of what
    // holds it). kOwnerAlignProportional keeps its place and size in
    // proportion to that client area whenever it is resized; other codes
    // are kept for the program.
    rt::Value owner_alignment;
    bool proportional() const;
    // The place the proportional alignment scales from: where the control
    // lay and the size of what held it when it first followed a resize.
    // Forgotten when the program places the control or sets its alignment.
    void forget_aligned_place() { aligned_place = false; }
    bool aligned_place = false;
    Rect aligned_rect;
    Size aligned_in;
    // The text-control property object (EXTENTEDTEXTCONTROLPROPERTY) a
    // hyperlabel assignment attaches anew; nil until then.
    rt::Value ext_property;
    // Skip forward over this control when Enter or Tab reach it (the
    // property object's FOCUSWHENUPARROW; FALSE without one).
    bool focus_when_up_arrow() const;
    void set_focus_when_up_arrow(bool on);
    // Set by the arrow rule; Tab clears it with the owner's arrow mode.
    bool arrow_mode = false;

    // ---- kind --------------------------------------------------------------
    // Which registration hook of a data window the control goes through.
    virtual bool is_data_control() const { return true; }
    // Whether the control can hold the keyboard focus at all.
    virtual bool focusable() const { return true; }
    // The answer to WM_GETDLGCODE.
    virtual int dialog_code() const { return 0; }
    // Notification codes of this kind for focus gained and lost.
    virtual uint32_t focus_code(bool got) const;
    // The layout kind's standard style for a control made in code.
    virtual uint32_t kind_style() const { return 0; }
    // A standard style with the style bits given in a layout row or INIT:
    // added, except where a kind has its own way (a combo box's kind bits
    // replace the standard kind).
    virtual uint32_t merge_style(uint32_t standard, uint32_t given) const { return standard | given; }
    // Whether INIT's fifth argument is a caption (else a style).
    virtual bool init_takes_caption() const { return false; }
    // The library's key and character handling of the kind.
    virtual void default_key(KEYEVENT* e);
    virtual void default_char(uint32_t ch);

    WINDOW* window() const { return owner_window(); }
    // Tells the owner window about the control (WM_COMMAND, code).
    void notify(uint32_t code);
    // Style bits of the layout row the control was made from.
    void set_layout_style(uint32_t st, uint32_t ex);
    // The menu a right-click on the control shows as a pop-up for its owner
    // window (CONTEXTMENU; nil: the nearest owner's is shown).
    virtual rt::Value& context_menu_slot() { return context_menu_; }

protected:
    void init_common(rt::Args a);

private:
    rt::Value context_menu_;
};

class TEXTCONTROL : public CONTROL {
    RT_CLASS(TEXTCONTROL)
public:
    rt::Value DISPATCH(EVENT* e) override;
    // The library control's dispatch without the text-control rules.
    rt::Value control_dispatch(EVENT* e) { return CONTROL::DISPATCH(e); }
    // A replacement for the rules above, for a program that keeps its own:
    // it receives the control and the event and returns the result; the
    // library's control dispatch is control_dispatch().
    using DispatchExtension = std::function<rt::Value(TEXTCONTROL&, EVENT*)>;
    static void set_dispatch_extension(DispatchExtension fn);

    rt::Value apply_rules(EVENT* e);
    // The owner's look at a key before the control (DISPATCHKEYDOWN): the
    // owner's KEYDOWN or KEYUP with a copy of the event (Esc released in an
    // edit or list box first shows its stored value again); FALSE when the
    // owner answered 0 (it consumed the key), else TRUE.
    bool dispatch_keydown(EVENT* e);
    // The control that stands for this one as its window's focus
    // (UPDATEDSELF): for a radio button, the owner's radio group that
    // holds `other`; else this control.
    rt::Value updated_self(const rt::Value& other);
    void set_hyperlabel(const rt::Value& hl) override;
};

// The small object a text control keeps from its last hyperlabel
// assignment on: OCTRL (kept for the program) and FOCUSWHENUPARROW.
class EXTENTEDTEXTCONTROLPROPERTY : public rt::Object {
    RT_CLASS(EXTENTEDTEXTCONTROLPROPERTY)
    RT_IVAR(OCTRL, FOCUSWHENUPARROW)
public:
    rt::Value OCTRL;
    rt::Value FOCUSWHENUPARROW{false};
};

class FIXEDTEXT : public TEXTCONTROL {
    RT_CLASS(FIXEDTEXT)
public:
    bool focusable() const override { return false; }
    int dialog_code() const override;
    bool init_takes_caption() const override { return true; }
    rt::Value value() override { return rt::Value(caption_); }
    void set_value(const rt::Value& v) override;
    void set_text_value(std::string t) override;
};

class GROUPBOX : public TEXTCONTROL {
    RT_CLASS(GROUPBOX)
public:
    bool focusable() const override { return false; }
    int dialog_code() const override;
    bool init_takes_caption() const override { return true; }
    uint32_t kind_style() const override;
    // Whether a point of the parent (client coordinates, y down) lies in
    // the box's frame.
    bool holds(const Rect& r) const;
};

// A group of radio buttons (drawn as a group box). FILLUSING({{button,
// value}, ...}) names the members and their values; VALUE is the value of
// the checked member, and assigning a value checks the member that has it.
class RADIOBUTTONGROUP : public GROUPBOX {
    RT_CLASS(RADIOBUTTONGROUP)
    RT_METHOD(FILLUSING)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value FILLUSING(rt::Args a);
    rt::Value value() override;
    void set_value(const rt::Value& v) override;
    bool has(const RADIOBUTTON* b) const;
    const std::vector<std::pair<rt::Ref<RADIOBUTTON>, rt::Value>>& members() const { return members_; }

private:
    std::vector<std::pair<rt::Ref<RADIOBUTTON>, rt::Value>> members_;
};

class BUTTON : public TEXTCONTROL {
    RT_CLASS(BUTTON)
public:
    bool init_takes_caption() const override { return true; }
    // The click of the keyboard and the dialog manager: auto check boxes
    // toggle, auto radio buttons check themselves, then BN_CLICKED.
    virtual void press();
    // A click as BM_CLICK and the mnemonics give it: the button takes the
    // focus, and is pressed when it kept it.
    void click();
    void default_key(KEYEVENT* e) override;
    rt::Value MOUSEBUTTONUP(EVENT* e) override;
    rt::Value MOUSEBUTTONDOUBLECLICK(EVENT* e) override;
    uint32_t focus_code(bool got) const override;
    rt::Value image;  // a BITMAP or ICON shown on the face
};

class PUSHBUTTON : public BUTTON {
    RT_CLASS(PUSHBUTTON)
public:
    bool is_data_control() const override { return false; }
    int dialog_code() const override;
    uint32_t kind_style() const override;
    bool is_default() const;
    // Gives or takes the default style (plain and default push buttons only).
    void set_default(bool on);
};

class CHECKBOX : public BUTTON {
    RT_CLASS(CHECKBOX)
public:
    int dialog_code() const override;
    uint32_t kind_style() const override;
    void press() override;
    rt::Value value() override { return rt::Value(checked); }
    void set_value(const rt::Value& v) override;
    bool checked = false;
};

class RADIOBUTTON : public BUTTON {
    RT_CLASS(RADIOBUTTON)
public:
    bool is_data_control() const override { return false; }
    int dialog_code() const override;
    uint32_t kind_style() const override;
    void press() override;
    rt::Value value() override { return rt::Value(checked); }
    void set_value(const rt::Value& v) override;
    // Checks this button and unchecks the others of its group.
    void check();
    // The other members of its group: the group that lists it, else the
    // run of siblings between group marks (WS_GROUP).
    std::vector<RADIOBUTTON*> group_mates() const;
    RADIOBUTTONGROUP* group() const;
    bool checked = false;
};

class FIXEDICON : public CONTROL {
    RT_CLASS(FIXEDICON)
public:
    bool focusable() const override { return false; }
    bool init_takes_caption() const override { return true; }
    // ICON assign.
    void set_icon(const rt::Value& v);
    rt::Value icon;
};

class FIXEDBITMAP : public CONTROL {
    RT_CLASS(FIXEDBITMAP)
public:
    bool focusable() const override { return false; }
    bool init_takes_caption() const override { return true; }
    rt::Value bitmap;
};

// Range 0 to 1000 unless set; POSITION within it.
class PROGRESSBAR : public CONTROL {
    RT_CLASS(PROGRESSBAR)
public:
    bool focusable() const override { return false; }
    int range_min = 0;
    int range_max = 1000;
    int position = 0;
    int step = 1;
};

// Scroll bars: RANGE {lowest, highest thumb position} (0 to 100 unless
// set), PAGESIZE (how much of it is in view: the thumb's length) and
// THUMBPOSITION within the range. Moved by the user, a bar takes its new
// position and tells its owner window: HORIZONTALSCROLL or VERTICALSCROLL
// with a SCROLLEVENT.
class SCROLLBAR : public CONTROL {
    RT_CLASS(SCROLLBAR)
public:
    bool focusable() const override { return false; }
    virtual bool vertical() const { return false; }
    void set_range(int lowest, int highest);
    void set_page(int page);
    void set_position(int p);
    // The user moved the thumb there (the toolkit or the test robot).
    void user_scroll(int p);
    int range_min = 0;
    int range_max = 100;
    int page = 0;
    int position = 0;
};

class HORIZONTALSCROLLBAR : public SCROLLBAR {
    RT_CLASS(HORIZONTALSCROLLBAR)
};

class VERTICALSCROLLBAR : public SCROLLBAR {
    RT_CLASS(VERTICALSCROLLBAR)
public:
    bool vertical() const override { return true; }
};

class HYPERLINK : public TEXTCONTROL {
    RT_CLASS(HYPERLINK)
    RT_METHOD(OPENLINK)
    RT_IVAR(target)
public:
    bool init_takes_caption() const override { return true; }
    // A click opens the link: OPENLINK, which opens TARGET (the caption when
    // no target is set) with the desktop's handler.
    rt::Value MOUSEBUTTONUP(EVENT* e) override;
    virtual rt::Value OPENLINK(rt::Args a);
    std::string target;
};

// A control that draws itself: EXPOSE, mouse and keys go to its own
// methods (heirs implement them).
//
// What it shows is its picture: what its EXPOSE drew the last time it was
// painted afresh (first, after invalidate() and after a change of size),
// then whatever was drawn on it since through a borrowed device context
// (gdi.h get_dc), which is how a quick redraw shows without a whole paint.
class CUSTOMCONTROL : public CONTROL {
    RT_CLASS(CUSTOMCONTROL)
public:
    CUSTOMCONTROL();
    ~CUSTOMCONTROL() override;
    int dialog_code() const override;
    virtual rt::Value EXPOSE(EVENT* e);

    const std::vector<DisplayItem>& picture();
    // The control is painted afresh before it shows again.
    void invalidate();
    // The picture as it stands, to draw more on.
    Canvas& surface();
    // Something was drawn on the surface: show it.
    void drawn();

private:
    std::unique_ptr<RecordingCanvas> picture_;
    bool stale_ = true;
};

// The proportional controls held by `box` take their place and size in
// proportion to its client area, resized from `before` to `now`.
void follow_proportionally(Element& box, Size before, Size now);
// Whether a place is being given by the proportional alignment (a control
// placed meanwhile keeps the place it scales from).
bool following_alignment();

// Tabs {symbol, caption, page window}; SELECTTAB brings a page forward and
// tells the owner (TABSELECT). Its pages fill its display area, also when
// it is resized.
class TABCONTROL : public CONTROL {
    RT_CLASS(TABCONTROL)
    RT_METHOD(APPENDTAB, SELECTTAB)
public:
    struct Tab {
        rt::Symbol name;
        std::string caption;
        rt::Value page;
        rt::Value image;
    };
    rt::Value APPENDTAB(rt::Args a);
    rt::Value SELECTTAB(rt::Args a);
    const std::vector<Tab>& tabs() const { return tabs_; }
    rt::Symbol current() const { return current_; }
    void default_key(KEYEVENT* e) override;

protected:
    void resized(Size before) override;

private:
    std::vector<Tab> tabs_;
    rt::Symbol current_;
};

// A list view or tree view: rows of texts (tree items with a parent).
class LISTVIEW : public CONTROL {
    RT_CLASS(LISTVIEW)
public:
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    int selected = 0;  // 1-based, 0 none
};

// Its owner hears, by name when it has the method and with a control
// event: TREEVIEWSELECTIONCHANGED (Up, Down, Home, End or a click moved
// the selection), TREEVIEWMOUSEBUTTONDOUBLECLICK and TREEVIEWKEYDOWN
// (every key pressed on it, first).
class TREEVIEW : public CONTROL {
    RT_CLASS(TREEVIEW)
public:
    int dialog_code() const override;
    void default_key(KEYEVENT* e) override;
    rt::Value KEYDOWN(KEYEVENT* e) override;
    rt::Value MOUSEBUTTONDOUBLECLICK(EVENT* e) override;
    // Selects an item (1-based; 0 none) and tells the owner when it moved.
    void select(int n);
    rt::Value tell_owner(rt::Symbol name);
    struct Item {
        std::string text;
        int parent = 0;  // 0 for a root item
        rt::Value value;
    };
    std::vector<Item> items;
    int selected = 0;
};

}  // namespace gui
