// The frame window (multiple-document interface): its child windows, their
// arrangement and the window list, the status bar, the tray icon and the
// painter of the area behind the children.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/shell.names.h"
#include "platform/gui/window.h"

namespace gui {

class STATUSBARITEM : public rt::Object {
    RT_CLASS(STATUSBARITEM)
    RT_METHOD(INIT)
    RT_IVAR(NAMESYM, WIDTH, STYLE)
public:
    // STATUSBARITEM(name symbol, width, style).
    rt::Value INIT(rt::Args a);
    rt::Symbol NAMESYM;
    int32_t WIDTH = 0;
    int32_t STYLE = 0;
    std::string text;
};

// Message kinds of STATUSMESSAGE: the text shown is the first non-empty of
// error (4), menu (1), control (2) and permanent (3); an empty text clears
// its kind.
enum StatusKind : int { kStatusMenu = 1, kStatusControl = 2, kStatusPermanent = 3, kStatusError = 4 };

class STATUSBAR : public rt::Object {
    RT_CLASS(STATUSBAR)
    RT_METHOD(ADDITEM, SETTEXT, GETTEXT, SETMESSAGE)
public:
    rt::Value ADDITEM(rt::Args a);
    // SETTEXT(text, item name symbol): the item's text (nil item: the
    // message area).
    rt::Value SETTEXT(rt::Args a);
    rt::Value GETTEXT(rt::Args a);
    rt::Value SETMESSAGE(rt::Args a);  // (text, kind)

    std::vector<rt::Ref<STATUSBARITEM>> items;
    std::string messages[5];
    Handle frame = 0;  // the frame it belongs to (told of changes)
    Handle from = 0;   // the child window whose message was shown last
    bool clock = false;
    bool insert_indicator = false;
    // The text of the message area now.
    std::string message() const;
    std::string item_text(rt::Symbol name) const;
};

class SHELLWINDOW : public TOPAPPWINDOW {
    RT_CLASS(SHELLWINDOW)
    RT_METHOD(INIT, DESTROY, STATUSMESSAGE, GETALLCHILDREN, CLOSEALLCHILDREN, ARRANGECHILDREN, ADDTRAYICON)
    RT_METHOD(SHOWBALLOONTRAYTIP, ENABLESTATUSBAR)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value STATUSMESSAGE(rt::Args a) override;
    rt::Value DISPATCH(EVENT* e) override;
    // Destroying the last frame ends the main loop (APP:EXEC).
    rt::Value DESTROY(rt::Args a) override;
    // Child windows, oldest first.
    rt::Value GETALLCHILDREN(rt::Args a);
    rt::Value CLOSEALLCHILDREN(rt::Args a);
    // ARRANGECHILDREN(1 cascade, 2 tile vertically, 3 tile horizontally).
    rt::Value ARRANGECHILDREN(rt::Args a);
    rt::Value ADDTRAYICON(rt::Args a);
    rt::Value SHOWBALLOONTRAYTIP(rt::Args a);
    // ENABLESTATUSBAR(on): the frame's status bar.
    rt::Value ENABLESTATUSBAR(rt::Args a);

    std::vector<WINDOW*> children_windows() const;
    // The active child: the child that is the active window or owns it (a
    // dialog or box it opened); nullptr when neither.
    WINDOW* active_child() const;
    Rect frame_insets() const override;
    // The menu shown: the active child's own menu while it has one.
    rt::Value shown_menu() const;
    // The child whose own tool bar the frame shows: the active child, or
    // the child that owns the active window (a dialog over it), when it has
    // a tool bar; nullptr otherwise.
    WINDOW* toolbar_child() const;
    // The tool bar shown under the menu: that child's (its buttons then act
    // on the child), else the frame's.
    rt::Value shown_toolbar() const;
    // The entries of the window list (the pop-up named by the menu's
    // SETAUTOUPDATE): the visible children's captions; entry i is chosen
    // with the item id kWindowListFirstId + i.
    std::vector<std::string> window_list() const;
    rt::Ref<STATUSBAR> status_bar;
    // Paints the area behind the children (client size given).
    std::function<void(Canvas&, Size)> client_painter;
    // The child that was active last: the frame given the activation back
    // (a window it owns closed) passes it on to that child, as the
    // platform's frame does with its active MDI child.
    Handle last_active_child = 0;
};

// Two fixed panes, each holding a window.
class SPLITWINDOW : public CHILDAPPWINDOW {
    RT_CLASS(SPLITWINDOW)
    RT_METHOD(SETPANE)
public:
    // SETPANE(window, pane 1 or 2).
    rt::Value SETPANE(rt::Args a);
    rt::Value panes[2];
};

}  // namespace gui
