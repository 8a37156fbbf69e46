// Written by cmake/declared_classes.py from src/ui/controls: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_controls::cls {

inline const rt::Symbol& CALENDARCONTROL() { return "CALENDARCONTROL"_sym; }
inline const rt::Symbol& CALENDARWINDOW() { return "CALENDARWINDOW"_sym; }
inline const rt::Symbol& RICHEDIT20() { return "RICHEDIT20"_sym; }
inline const rt::Symbol& TBACAMOUNTSLE() { return "TBACAMOUNTSLE"_sym; }
inline const rt::Symbol& TBBUTTONSLE() { return "TBBUTTONSLE"_sym; }
inline const rt::Symbol& TBCHECKBOX() { return "TBCHECKBOX"_sym; }
inline const rt::Symbol& TBCOMBOBOX() { return "TBCOMBOBOX"_sym; }
inline const rt::Symbol& TBDATESLE() { return "TBDATESLE"_sym; }
inline const rt::Symbol& TBFILEOPENDIALOGSLE() { return "TBFILEOPENDIALOGSLE"_sym; }
inline const rt::Symbol& TBFILESAVEDIALOGSLE() { return "TBFILESAVEDIALOGSLE"_sym; }
inline const rt::Symbol& TBFIXEDICON() { return "TBFIXEDICON"_sym; }
inline const rt::Symbol& TBFIXEDTEXT() { return "TBFIXEDTEXT"_sym; }
inline const rt::Symbol& TBFOLDERDIALOGSLE() { return "TBFOLDERDIALOGSLE"_sym; }
inline const rt::Symbol& TBFONTDIALOGSLE() { return "TBFONTDIALOGSLE"_sym; }
inline const rt::Symbol& TBGROUPBOX() { return "TBGROUPBOX"_sym; }
inline const rt::Symbol& TBLISTBOX() { return "TBLISTBOX"_sym; }
inline const rt::Symbol& TBLISTLISTBOX() { return "TBLISTLISTBOX"_sym; }
inline const rt::Symbol& TBLISTSLE() { return "TBLISTSLE"_sym; }
inline const rt::Symbol& TBLISTWINDOW() { return "TBLISTWINDOW"_sym; }
inline const rt::Symbol& TBMONTHCALENDARSLE() { return "TBMONTHCALENDARSLE"_sym; }
inline const rt::Symbol& TBMULTILINEEDIT() { return "TBMULTILINEEDIT"_sym; }
inline const rt::Symbol& TBMULTISELECTIONSLE() { return "TBMULTISELECTIONSLE"_sym; }
inline const rt::Symbol& TBPUSHBUTTON() { return "TBPUSHBUTTON"_sym; }
inline const rt::Symbol& TBPUSHBUTTONNOVALIDATION() { return "TBPUSHBUTTONNOVALIDATION"_sym; }
inline const rt::Symbol& TBPUSHBUTTONONFOCUS() { return "TBPUSHBUTTONONFOCUS"_sym; }
inline const rt::Symbol& TBRADIOBUTTON() { return "TBRADIOBUTTON"_sym; }
inline const rt::Symbol& TBRADIOBUTTONGROUP() { return "TBRADIOBUTTONGROUP"_sym; }
inline const rt::Symbol& TBRICHEDIT() { return "TBRICHEDIT"_sym; }
inline const rt::Symbol& TBSELECTIONPUSHBUTTON1() { return "TBSELECTIONPUSHBUTTON1"_sym; }
inline const rt::Symbol& TBSINGLELINEEDIT() { return "TBSINGLELINEEDIT"_sym; }
inline const rt::Symbol& TBSINGLELINEEDITKEYPRESS() { return "TBSINGLELINEEDITKEYPRESS"_sym; }
inline const rt::Symbol& TBSLEWITHTYPE() { return "TBSLEWITHTYPE"_sym; }
inline const rt::Symbol& TBSLEWITHTYPEMENUMAIN() { return "TBSLEWITHTYPEMENUMAIN"_sym; }
inline const rt::Symbol& TBSLEWITHTYPEMENUSUB() { return "TBSLEWITHTYPEMENUSUB"_sym; }

// Classes made without RT_CLASS.
inline const rt::Symbol& TBVERTICALSCROLLBAR() { return "TBVERTICALSCROLLBAR"_sym; }
inline const rt::Symbol& TBHORIZONTALSCROLLBAR() { return "TBHORIZONTALSCROLLBAR"_sym; }
inline const rt::Symbol& TBHORIZONTALSLIDER() { return "TBHORIZONTALSLIDER"_sym; }
inline const rt::Symbol& TBVERTICALSLIDER() { return "TBVERTICALSLIDER"_sym; }
inline const rt::Symbol& TBVERTICALSPINNER() { return "TBVERTICALSPINNER"_sym; }
inline const rt::Symbol& TBHORIZONTALSPINNER() { return "TBHORIZONTALSPINNER"_sym; }
inline const rt::Symbol& TBANIMATIONCONTROL() { return "TBANIMATIONCONTROL"_sym; }
inline const rt::Symbol& TBHOTKEYEDIT() { return "TBHOTKEYEDIT"_sym; }
inline const rt::Symbol& TBCOMBOBOXEX() { return "TBCOMBOBOXEX"_sym; }
inline const rt::Symbol& TBIPADDRESS() { return "TBIPADDRESS"_sym; }
inline const rt::Symbol& TBDATALISTVIEW() { return "TBDATALISTVIEW"_sym; }
inline const rt::Symbol& TBDATETIMEPICKER() { return "TBDATETIMEPICKER"_sym; }
inline const rt::Symbol& TBMONTHCALENDAR() { return "TBMONTHCALENDAR"_sym; }
inline const rt::Symbol& TBTABCONTROL() { return "TBTABCONTROL"_sym; }
inline const rt::Symbol& TBLISTVIEW() { return "TBLISTVIEW"_sym; }
inline const rt::Symbol& TBTREEVIEW() { return "TBTREEVIEW"_sym; }
inline const rt::Symbol& TBPROGRESSBAR() { return "TBPROGRESSBAR"_sym; }
inline const rt::Symbol& TBFIXEDBITMAP() { return "TBFIXEDBITMAP"_sym; }
inline const rt::Symbol& TBCUSTOMCONTROL() { return "TBCUSTOMCONTROL"_sym; }

}  // namespace names::ui_controls::cls
