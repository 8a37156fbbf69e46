// The window-system calls the program's code makes, on the model: posting
// and sending messages, removing queued ones, the focus, tab order and
// sibling queries, the key state and system metrics.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gui/types.h"

namespace gui::win {

void post_message(Handle h, uint32_t msg, uintptr_t wparam, intptr_t lparam);
intptr_t send_message(Handle h, uint32_t msg, uintptr_t wparam, intptr_t lparam);
// Removes queued messages of a window (0: of every window) in a range of
// message numbers; the number removed.
size_t remove_messages(Handle h, uint32_t first, uint32_t last);

Handle get_focus();
// Gives the focus to a window; the handle that had it.
Handle set_focus(Handle h);
bool is_window(Handle h);
bool is_window_enabled(Handle h);
bool is_window_visible(Handle h);
// The next (previous) tab stop of a dialog container after a control:
// visible, enabled, tab stop; wraps.
Handle get_next_dlg_tab_item(Handle dialog, Handle control, bool previous);
// GW_HWNDFIRST, GW_HWNDLAST, GW_HWNDNEXT, GW_HWNDPREV, GW_OWNER, GW_CHILD.
Handle get_window(Handle h, int cmd);
// Places a window directly behind another sibling in z-order (tab order).
bool set_window_pos_after(Handle h, Handle after);
// 0x8000 set while the key is down.
int get_key_state(int vk);
// SM_CXSCREEN, SM_CYSCREEN, SM_CXVSCROLL, SM_CYCAPTION, SM_CXBORDER.
int get_system_metrics(int index);
// Scroll positions of a data window's form frame (SB_HORZ, SB_VERT): the
// surface's offset, kept between 0 and how far the surface exceeds the
// frame. set_scroll_pos answers the position before; 0 for other windows.
int get_scroll_pos(Handle h, int bar);
int set_scroll_pos(Handle h, int bar, int pos);
// The control object that owns a handle (null for none).
CONTROL* control_by_handle(Handle h);

}  // namespace gui::win
