#include "platform/gui/winapi.h"

#include <algorithm>

#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"

namespace gui::win {

void post_message(Handle h, uint32_t msg, uintptr_t wparam, intptr_t lparam) { model().post(h, msg, wparam, lparam); }

intptr_t send_message(Handle h, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
    Element* e = model().find(h);
    return e ? model().send(*e, msg, wparam, lparam) : 0;
}

size_t remove_messages(Handle h, uint32_t first, uint32_t last) { return model().remove_messages(h, first, last); }

Handle get_focus() {
    Element* f = model().focus();
    return f ? f->handle() : 0;
}

Handle set_focus(Handle h) {
    Handle before = get_focus();
    model().set_focus(model().find(h));
    return before;
}

bool is_window(Handle h) { return model().find(h) != nullptr; }

bool is_window_enabled(Handle h) {
    Element* e = model().find(h);
    return e && e->enabled();
}

bool is_window_visible(Handle h) {
    Element* e = model().find(h);
    return e && e->shown();
}

Handle get_next_dlg_tab_item(Handle dialog, Handle control, bool previous) {
    Element* d = model().find(dialog);
    Element* n = model().next_tab_item(d, model().find(control), previous);
    return n ? n->handle() : 0;
}

Handle get_window(Handle h, int cmd) {
    Element* e = model().find(h);
    if (!e) return 0;
    if (cmd == GW_OWNER) {
        WINDOW* o = e->owner_window();
        return o ? reinterpret_cast<Element*>(o)->handle() : 0;
    }
    if (cmd == GW_CHILD) return e->children().empty() ? 0 : e->children().front()->handle();
    Element* p = e->parent();
    if (!p) return 0;
    const std::vector<Element*>& kids = p->children();
    auto it = std::find(kids.begin(), kids.end(), e);
    if (it == kids.end()) return 0;
    switch (cmd) {
        case GW_HWNDFIRST: return kids.front()->handle();
        case GW_HWNDLAST: return kids.back()->handle();
        case GW_HWNDNEXT: return it + 1 == kids.end() ? 0 : (*(it + 1))->handle();
        case GW_HWNDPREV: return it == kids.begin() ? 0 : (*(it - 1))->handle();
        default: return 0;
    }
}

bool set_window_pos_after(Handle h, Handle after) {
    Element* e = model().find(h);
    Element* a = model().find(after);
    return e && e->move_after(a);
}

int get_key_state(int vk) { return model().key_state(vk); }

int get_system_metrics(int index) {
    Backend& b = model().backend();
    switch (index) {
        case SM_CXSCREEN: return b.screen_size().width;
        case SM_CYSCREEN: return b.screen_size().height;
        case SM_CXVSCROLL: return b.frame_metrics().scroll;
        case SM_CYCAPTION: return b.frame_metrics().caption;
        case SM_CXBORDER: return b.frame_metrics().border;
        default: return 0;
    }
}

int get_scroll_pos(Handle h, int bar) {
    FormFrame* f = dynamic_cast<FormFrame*>(model().find(h));
    if (!f) return 0;
    return bar == SB_HORZ ? f->scroll_x : f->scroll_y;
}

int set_scroll_pos(Handle h, int bar, int pos) {
    FormFrame* f = dynamic_cast<FormFrame*>(model().find(h));
    if (!f || !f->surface()) return 0;
    Size frame = f->client_size();
    Size surface = f->surface()->size();
    int before = bar == SB_HORZ ? f->scroll_x : f->scroll_y;
    int limit = bar == SB_HORZ ? surface.width - frame.width : surface.height - frame.height;
    int to = std::clamp(pos, 0, std::max(0, limit));
    (bar == SB_HORZ ? f->scroll_x : f->scroll_y) = to;
    return before;
}

CONTROL* control_by_handle(Handle h) { return dynamic_cast<CONTROL*>(model().find(h)); }

}  // namespace gui::win
