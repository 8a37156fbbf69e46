#include <mutex>

#include "platform/gui/app.h"
#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "platform/gui/drawing.h"
#include "platform/gui/edit.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.h"
#include "platform/gui/menu.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"

namespace gui {

void register_more_classes();

void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        POINT::static_class();
        DIMENSION::static_class();
        BOUNDINGBOX::static_class();
        COLOR::static_class();
        BRUSH::static_class();
        PEN::static_class();
        FONT::static_class();
        RESOURCEID::static_class();
        POINTER::static_class();
        ICON::static_class();
        BITMAP::static_class();
        HYPERLABEL::static_class();
        EVENT::static_class();
        KEYEVENT::static_class();
        CONTROLEVENT::static_class();
        FOCUSCHANGEEVENT::static_class();
        EDITFOCUSCHANGEEVENT::static_class();
        CONTROLFOCUSCHANGEEVENT::static_class();
        MENUCOMMANDEVENT::static_class();
        MOUSEEVENT::static_class();
        RESIZEEVENT::static_class();
        MOVEEVENT::static_class();
        EXPOSEEVENT::static_class();
        TIMEREVENT::static_class();
        TABSELECTEVENT::static_class();
        CONTROLNOTIFYEVENT::static_class();
        DRAGEVENT::static_class();
        Element::static_class();
        WINDOW::static_class();
        APPWINDOW::static_class();
        TOPAPPWINDOW::static_class();
        CHILDAPPWINDOW::static_class();
        DIALOGWINDOW::static_class();
        FormFrame::static_class();
        FormSurface::static_class();
        DATAWINDOW::static_class();
        DATADIALOG::static_class();
        SHELLWINDOW::static_class();
        SPLITWINDOW::static_class();
        STATUSBAR::static_class();
        STATUSBARITEM::static_class();
        CONTROL::static_class();
        TEXTCONTROL::static_class();
        EXTENTEDTEXTCONTROLPROPERTY::static_class();
        FIXEDTEXT::static_class();
        GROUPBOX::static_class();
        RADIOBUTTONGROUP::static_class();
        BUTTON::static_class();
        PUSHBUTTON::static_class();
        CHECKBOX::static_class();
        RADIOBUTTON::static_class();
        FIXEDICON::static_class();
        FIXEDBITMAP::static_class();
        PROGRESSBAR::static_class();
        HYPERLINK::static_class();
        CUSTOMCONTROL::static_class();
        TABCONTROL::static_class();
        LISTVIEW::static_class();
        TREEVIEW::static_class();
        EDIT::static_class();
        SINGLELINEEDIT::static_class();
        MULTILINEEDIT::static_class();
        RICHEDIT::static_class();
        LISTBOX::static_class();
        COMBOBOX::static_class();
        MENU::static_class();
        TOOLBAR::static_class();
        DRAWINGOBJECT::static_class();
        LINEOBJECT::static_class();
        TEXTOBJECT::static_class();
        RECTANGLEOBJECT::static_class();
        ELLIPSEOBJECT::static_class();
        PIEOBJECT::static_class();
        BITMAPOBJECT::static_class();
        APP::static_class();
        register_more_classes();
    });
}

}  // namespace gui
