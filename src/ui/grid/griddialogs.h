// The grid's search, order and filter dialogs: parameter windows over one
// grid (TBBROWSER) and its server, a table or an array server. The grid's
// TBSEARCH, TBORDER and TBFILTER open them by class name.
//
// BROWSERSEARCHWINDOW(owner, extra, grid) finds the value typed in the
// current column: the first OK searches (from the first row when asked),
// each further OK finds the next match; once nothing more is found the next
// OK closes the dialog. No dialog for a grid without open columns.
//
// BROWSERORDERWINDOW(owner): SHOW(server, {default order name}, grid) offers
// the server's orders and two orders on the current column (created on
// first use), sets the chosen one, and keeps in the one-element array the
// order that was active before the user first changed it (emptied when it
// is active again).
//
// BROWSERFILTERWINDOW(owner, extra, grid) filters the server on the current
// column between a from and a to value (or on text contained in the field,
// when only a from value is given and Exact is off); both values empty
// clear the filter. Only a column that shows a server field directly.
#pragma once

#include <string>

#include "ui/dialogs/paramwin.h"
#include "ui/grid/griddialogs.names.h"

namespace ui {

class BROWSERSEARCHWINDOW : public PARAMETERWINDOW {
    RT_CLASS(BROWSERSEARCHWINDOW)
    RT_IVAR(OTBBROWSER)
    RT_METHOD(INIT, PUSHOKBUTTON, SETVALUE, UPDATEPARAM)
public:
    rt::Value OTBBROWSER;

    rt::Value INIT(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    // SETVALUE(value, case-sensitive, exact, from first): presets the dialog.
    rt::Value SETVALUE(rt::Args a);
    // One search step; TRUE when the dialog is to close.
    rt::Value UPDATEPARAM(rt::Args a);
};

class BROWSERORDERWINDOW : public PARAMETERWINDOW {
    RT_CLASS(BROWSERORDERWINDOW)
    RT_METHOD(SHOW)
public:
    rt::Value SHOW(rt::Args a) override;
};

class BROWSERFILTERWINDOW : public PARAMETERWINDOW {
    RT_CLASS(BROWSERFILTERWINDOW)
    RT_IVAR(OTBBROWSER)
    RT_METHOD(INIT, PUSHOKBUTTON, PREPCONDITION)
public:
    rt::Value OTBBROWSER;

    rt::Value INIT(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    // PREPCONDITION(column name, value, case-sensitive, exact, type letter,
    // comparison, array server): one comparison as expression text.
    std::string PREPCONDITION(rt::Args a);
};

}  // namespace ui
