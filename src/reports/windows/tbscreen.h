// The page preview of a report's Windows pages and its companions.
//
// TBSCREEN(report): a data window on "ScreenLandscape" (1600 x 460 dialog
// units) or "ScreenPortrait" (1600 x 740), after the orientation of the
// report's printing device, owned by the first window up the report's
// owner chain that is not a data window. It is the report's screen device
// (the plotter fields of reports/plotter.h, START, BEGINDOC, NEWPAGE,
// ADDTBFONT, SIZETEXT, DRAW) and shows the page set's current page: every
// paint selects the page anew and lets the report draw it on the window
// (__PRINTPAGE). Paging: FIRSTPAGE, PREVPAGE, NEXTPAGE, LASTPAGE, GOTOPAGE;
// scrolling past the top or bottom turns the page; Home, End, the arrows,
// Page Up and Down and the wheel scroll; Esc closes. PRINT opens the
// page-range dialog, PRINTSETUP the report's printer set-up, EMAILREP mails
// the pages as text through a redirection report.
//
// TBSCREENMENU: the preview's menu ("TbScreenMenu", one pop-up "Preview")
// with its toolbar.
//
// PRINTOPTWIN(preview): the page-range dialog "PrintOptWin": All, Current
// or Selected pages (From, Upto) printed with the report's copies.
#pragma once

#include "platform/gui/menu.h"
#include "reports/plotter.h"
#include "reports/windows/tbscreen.names.h"
#include "ui/framework/datawin.h"
#include "ui/framework/dialogwin.h"

namespace gui {
class Canvas;
}

class TBSCREEN : public reports::Plotter<ui::TBDATAWINDOW> {
    RT_CLASS(TBSCREEN)
    RT_METHOD(START, FIRSTPAGE, PREVPAGE, NEXTPAGE, LASTPAGE, GOTOPAGE, PRINT, PRINTSETUP, EMAILREP, QOUTREPDATASTART)
    RT_METHOD(UPDATESCROLLPOS, SIZETEXT)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value START(rt::Args a);
    rt::Value FIRSTPAGE(rt::Args a);
    rt::Value PREVPAGE(rt::Args a);
    rt::Value NEXTPAGE(rt::Args a);
    rt::Value LASTPAGE(rt::Args a);
    rt::Value GOTOPAGE(rt::Args a);
    rt::Value PRINT(rt::Args a);
    rt::Value PRINTSETUP(rt::Args a);
    rt::Value EMAILREP(rt::Args a);
    rt::Value QOUTREPDATASTART(rt::Args a);
    rt::Value UPDATESCROLLPOS(rt::Args a);
    rt::Value EXPOSE(gui::EVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value DISPATCH(gui::EVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    // Drawing on the page being painted, in page units (y up from the
    // bottom of the window's surface).
    rt::Value DRAW(rt::Args a) override;
    rt::Value SIZETEXT(rt::Args a);

    // The page set's current page and page count (0 without a page set).
    int current_page();
    int total_pages();
    // Selects a page of the page set and repaints.
    void select_page(int n);

private:
    gui::Canvas* painting_ = nullptr;
};

class TBSCREENMENU : public gui::MENU {
    RT_CLASS(TBSCREENMENU)
public:
    rt::Value INIT(rt::Args a) override;
};

class PRINTOPTWIN : public ui::TBDATADIALOG {
    RT_CLASS(PRINTOPTWIN)
    RT_IVAR(OSCREEN)
    RT_METHOD(PBPRINT, PBEXIT)
public:
    rt::Value OSCREEN;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value BUTTONCLICK(gui::EVENT* e) override;
    rt::Value PBPRINT(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
};
