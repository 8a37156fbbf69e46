// Menus and tool bars. A menu is a tree of items {id, name symbol,
// caption, description, enabled, checked, separator, pop-up, key}, built
// from a menu layout (resource.h) or in code. Choosing an item sends the
// window that holds the menu a menu command (window.h: __PREMENUCOMMAND,
// MENUCOMMAND, then the command by the item's name). An item may carry a
// key: pressed in the window (or one of its controls) it chooses the item
// while the item is enabled, before the window's own key handling.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/menu.names.h"
#include "platform/gui/types.h"
#include "platform/runtime/object.h"

namespace gui {

struct MenuItem {
    int id = 0;
    rt::Symbol name;
    std::string caption;
    std::string description;
    rt::Value hyperlabel;
    bool enabled = true;
    bool checked = false;
    bool separator = false;
    bool popup = false;
    int popup_handle = 0;  // pop-ups: the handle REGISTERITEM and GETSUBMENU use
    rt::Value check_bitmap;
    // A key that chooses the item (0: none) with modifiers (1 Shift,
    // 2 Ctrl, 4 Alt), shown after the caption.
    int accel_key = 0;
    unsigned accel_mods = 0;
    std::vector<MenuItem> items;
};

class MENU : public rt::Object {
    RT_CLASS(MENU)
    RT_METHOD(INIT, REGISTERITEM, ENABLEITEM, DISABLEITEM, CHECKITEM, UNCHECKITEM, DELETEITEM, INSERTITEM, ISVISIBLE)
    RT_METHOD(GETSUBMENU, SETAUTOUPDATE, SETACCELERATOR, SHOWASPOPUP, SETMENUCAPTION)
public:
    // MENU([menu layout name or RESOURCEID]).
    virtual rt::Value INIT(rt::Args a);
    // What a menu class does before and after its INIT lays out its items:
    // nothing here. A class that offers them by name (PREINIT, POSTINIT)
    // registers these.
    virtual rt::Value PREINIT(rt::Args) { return rt::Value(); }
    virtual rt::Value POSTINIT(rt::Args) { return rt::Value(); }
    // REGISTERITEM(id, hyperlabel [, menu handle, position]): without a
    // handle gives the item of that id its name, caption and description;
    // with a handle (the menu's HANDLE or a pop-up's, GETSUBMENU) and a
    // position (0-based) the entry at that position of that menu takes the
    // id and the label instead. Every call with a numeric id adds the row
    // {id, hyperlabel} to AITEMS, whether or not an entry changed; TRUE when
    // one did.
    virtual rt::Value REGISTERITEM(rt::Args a);
    // SETMENUCAPTION(id, caption [, pop-up position, position]): the item's
    // hyperlabel (HYPERLABEL(id)) gets the caption and is registered again,
    // by id, or by position in the pop-up at that position of the bar.
    rt::Value SETMENUCAPTION(rt::Args a);
    rt::Value ENABLEITEM(rt::Args a);
    rt::Value DISABLEITEM(rt::Args a);
    rt::Value CHECKITEM(rt::Args a);
    rt::Value UNCHECKITEM(rt::Args a);
    rt::Value DELETEITEM(rt::Args a);
    // INSERTITEM(id, caption, name symbol, before id): nil before appends to
    // the bar.
    rt::Value INSERTITEM(rt::Args a);
    // ISVISIBLE(id): whether an item of that id is anywhere in the menu.
    rt::Value ISVISIBLE(rt::Args a);
    // HYPERLABEL(id): the item's hyperlabel (made from its name, caption and
    // description when none was registered).
    rt::Value ITEMHYPERLABEL(rt::Args a);
    // GETSUBMENU(position in the bar, 0-based): the pop-up's handle.
    rt::Value GETSUBMENU(rt::Args a);
    // SETAUTOUPDATE(position): the pop-up that lists the frame's windows.
    rt::Value SETAUTOUPDATE(rt::Args a);
    // SETACCELERATOR(id, virtual key [, modifiers]).
    rt::Value SETACCELERATOR(rt::Args a);
    // SHOWASPOPUP(owner [, screen point (y down)]): shows the menu (its
    // first pop-up when it has one) at the point, by default the owner's
    // client area's top-left corner, and waits for the user; the item
    // chosen reaches the owner as its menu command. TRUE when an item was
    // chosen.
    rt::Value SHOWASPOPUP(rt::Args a);

    MenuItem* item(int id);
    const MenuItem* item(int id) const;
    MenuItem* popup_by_handle(int handle);
    // The menu's own handle (its bar).
    int handle();
    // The entries of the bar (the menu's handle) or of a pop-up (its handle).
    std::vector<MenuItem>* entries_of(int handle);
    // The rows {id, hyperlabel} REGISTERITEM recorded, in order (AITEMS).
    rt::Array registered;
    std::vector<MenuItem>& items() { return items_; }
    const std::vector<MenuItem>& items() const { return items_; }
    // The item whose caption (without "&", trimmed) matches, at any depth.
    const MenuItem* find_caption(std::string_view caption) const;
    // The enabled item whose key this is (null when none).
    const MenuItem* find_accelerator(int vk, unsigned mods) const;
    int window_list_position() const { return window_list_pos_; }
    rt::Value toolbar;
    // Counts the changes of the items; a backend rebuilds the menu it shows
    // when the count has moved.
    uint64_t revision = 0;

protected:
    void load(const MenuTemplate& t);
    std::vector<MenuItem> items_;
    int window_list_pos_ = -1;
    int handle_ = 0;
};

// A tool bar: buttons {image, item id, tip} and separators; a button
// chosen sends the window the menu command of its item id.
class TOOLBAR : public rt::Object {
    RT_CLASS(TOOLBAR)
    RT_METHOD(INIT, APPENDITEM, ENABLEITEM, DISABLEITEM, SHOW, HIDE)
public:
    struct Button {
        int image = 0;
        int item_id = 0;
        std::string tip;
        bool enabled = true;
        bool separator = false;
    };
    rt::Value INIT(rt::Args a);
    // APPENDITEM(image, item id [, tip]); an image of -1 is a separator.
    rt::Value APPENDITEM(rt::Args a);
    rt::Value ENABLEITEM(rt::Args a);
    rt::Value DISABLEITEM(rt::Args a);
    rt::Value SHOW(rt::Args a);
    rt::Value HIDE(rt::Args a);
    std::vector<Button> buttons;
    int button_style = 0;
    bool visible = true;
    uint64_t revision = 0;  // counts the changes, as MENU's
};

// Item ids from which the frame's window list numbers its entries.
constexpr int kWindowListFirstId = 0xFF00;

}  // namespace gui
