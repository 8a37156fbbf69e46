// Dialog windows on a layout: modal (SHOW returns after the dialog has
// ended, with its RESULT) or modeless (SHOW returns at once).
#pragma once

#include "platform/gui/dialog.names.h"
#include "platform/gui/window.h"

namespace gui {

class DIALOGWINDOW : public WINDOW {
    RT_CLASS(DIALOGWINDOW)
    RT_METHOD(INIT, SHOW, ENDDIALOG)
public:
    // INIT(owner, layout name or RESOURCEID, modal flag = TRUE).
    rt::Value INIT(rt::Args a) override;
    // Modal: shows, runs the modal loop and returns RESULT. Show state 3
    // centres the dialog first.
    rt::Value SHOW(rt::Args a) override;
    // ENDDIALOG(result): ends the dialog with a result.
    virtual rt::Value ENDDIALOG(rt::Args a);
    rt::Value DESTROY(rt::Args a) override;
    rt::Value DISPATCH(EVENT* e) override;
    // The dialog's radio-button groups.
    rt::Array radio_groups() const;
    bool modal = true;
};

// The layout a window is built on: the one named by a layout name or
// RESOURCEID, else the one named after the object's class (null when there
// is none). A name given that has no layout is a creation error.
const DialogTemplate* find_layout(const rt::Value& id, const rt::Object& self);

}  // namespace gui
