// F2OPTIONSWINDOW(owner, extra): the "Print Options" dialog of a report
// (resource "F2OptionsWindow"). SHOW(mode, report) loads the report's print
// mode, heading switches, printer type, title, page numbering and range,
// margins, header and footer files, font, copies, value unit, printer codes
// and the global printer port; OK writes them into the report, copies the
// printer choices into the global settings (GLOBALCONSTCLASS) and saves 16
// of them in the report's option file "F2" + class name + ".REP"; Quit
// closes without writing. Leaving "Actual Printing Starts At" below the
// first page number, or "Ends At" below the start, puts it right.
#pragma once

#include "reports/windows/f2options.names.h"
#include "ui/framework/dialogwin.h"

class F2OPTIONSWINDOW : public ui::TBDIALOGWINDOW {
    RT_CLASS(F2OPTIONSWINDOW)
    RT_IVAR(OTBREPORT)
    RT_METHOD(PBHEADERFILE, PBFOOTERFILE, PBOK)
public:
    rt::Value OTBREPORT;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value PBHEADERFILE(rt::Args a);
    rt::Value PBFOOTERFILE(rt::Args a);
    rt::Value PBOK(rt::Args a);

private:
    rt::Value creation_report_;  // a report given as fourth creation argument
};
