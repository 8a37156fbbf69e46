// Data windows: a child window of the frame built on a layout, whose
// controls sit on a form surface inside a form frame (the frame scrolls,
// the surface keeps the layout's size and remembers the control last
// focused). Controls created on it are registered through the hooks
// __SETUPDATACONTROL (every control but push buttons and radio buttons) and
// __SETUPNONDATACONTROL, which the program's classes override.
//
// Dialog mode: a data window can run as a modal dialog over its owner
// (DATADIALOG always does): SHOW then runs the modal loop, and HIDE or
// DESTROY end it and enable the owner again.
#pragma once

#include "platform/gui/datawindow.names.h"
#include "platform/gui/window.h"

namespace gui {

class FormSurface : public Element {
    RT_CLASS(FormSurface)
public:
    Handle last_focus = 0;
    void make(Element* frame, Size size);
    Size client_size() const override { return size(); }
};

class FormFrame : public Element {
    RT_CLASS(FormFrame)
    RT_METHOD(ADDCONTROL)
public:
    void make(WINDOW* window);
    // Fits the frame to the window's client area. A surface that holds
    // proportional controls grows and shrinks with the frame, in
    // proportion, and its controls with it.
    void fit();
    rt::Value ADDCONTROL(rt::Args a);
    FormSurface* surface() const { return surface_.get(); }
    bool allow_scroll = false;
    int scroll_x = 0;
    int scroll_y = 0;
    std::vector<rt::Value> added;

protected:
    void resized(Size before) override;

private:
    rt::Ref<FormSurface> surface_;
    // The surface's size and the frame's when the surface first followed.
    bool surface_followed_ = false;
    Size surface_from_, frame_from_;
};

class DATAWINDOW : public CHILDAPPWINDOW {
    RT_CLASS(DATAWINDOW)
    RT_METHOD(INIT, SHOW, HIDE, USE, SETMODAL, LOADUNLOADDATA)
public:
    DATAWINDOW();
    ~DATAWINDOW() override;
    // INIT(owner, layout name or RESOURCEID (nil: the class name), server,
    // extra). A server is attached when the window is first shown.
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value HIDE(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(EVENT* e) override;
    rt::Value DISPATCH(EVENT* e) override;
    virtual rt::Value SETUPDATACONTROL(rt::Args a);
    virtual rt::Value SETUPNONDATACONTROL(rt::Args a);
    // USE(server): attaches a data server (deferred until the first show).
    virtual rt::Value USE(rt::Args a);
    // SETMODAL(on = TRUE): the other windows of the frame take no input
    // while it is on (and again when the window ends).
    virtual rt::Value SETMODAL(rt::Args a);
    // LOADUNLOADDATA(load): moves values between the data-aware controls
    // and the server's fields of their names: into the controls when load
    // is TRUE, into the server otherwise.
    virtual rt::Value LOADUNLOADDATA(rt::Args a);

    Element* control_container() override;
    FormFrame* form_frame() const { return frame_.get(); }
    FormSurface* surface() const;
    // Runs as a modal dialog over the owner (the data-dialog implementation).
    void set_dialog_mode(bool on) { dialog_mode_ = on; }
    bool dialog_mode() const { return dialog_mode_; }

    rt::Value server;
    rt::Value pending_server;
    bool data_aware = false;
    bool prevent_auto_layout = false;
    rt::Array data_controls;  // the library's data-aware list
    rt::Array radio_groups;

protected:
    // Whether the window goes inside the frame window (data dialogs never).
    virtual bool inside_frame() const { return !dialog_mode_; }
    void make_form();
    void on_detach() override;
    rt::Ref<FormFrame> frame_;
    bool dialog_mode_ = false;
    std::vector<rt::Ref<WINDOW>> made_modal_;  // windows SETMODAL disabled
};

// A data window shown as a modal dialog.
class DATADIALOG : public DATAWINDOW {
    RT_CLASS(DATADIALOG)
public:
    DATADIALOG();

protected:
    bool inside_frame() const override { return false; }
};

}  // namespace gui
