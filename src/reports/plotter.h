// The report's output devices for Windows pages ("plotters"): the printer
// TBPRINTER here, and the page preview TBSCREEN in the report windows
// library. Both carry the same plotter fields (PlotterFields, registered on
// each class with add_plotter_fields) and answer the same operations
// (INIT(report), START, BEGINDOC, NEWPAGE, ADDTBFONT(font, name), DESTROY),
// so that the report's page drawing works on either.
//
// TBPRINTER(report): a print job named after the report's REPONAME (else
// its parameter window's caption) on the report's printing device
// OPRINTINGDEVICE. START begins the job (FALSE when the printer is gone or refuses it); the printer's metrics
// (DOTSPERINCHX ... PRINTAREAVERTINCH) are read from the device;
// SHOWPAPERINFO shows them in an information box.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/printer.h"
#include "reports/plotter.names.h"

namespace reports {

// The plotter fields, in the order both devices declare them, over the
// device's own base (the platform's PRINTER, the framework's data window).
template <class Base>
class Plotter : public Base {
public:
    rt::Value OREPORT;       // the report that owns the device
    double RPAGEHEIGHT = 0;  // page height, device units
    double RPAGEWIDTH = 0;   // page width, device units
    double RCHRWIDTH = 0;    // one report character's width
    double RLINEHEIGHT = 0;  // one report line's height
    double RFOOTERMARGIN = 0;
    bool PRINTNEWPAGE = false;  // a page was drawn: the next starts with NEWPAGE
    rt::Array AFONTARR;         // {font object, font name symbol} pairs
    double LASTLINEHEIGHT = 0;

    // ADDTBFONT(font object, font name symbol): appended to AFONTARR.
    rt::Value ADDTBFONT(rt::Args a) {
        rt::Array pair;
        pair.add(a[0]);
        pair.add(a[1]);
        AFONTARR.add(rt::Value(pair));
        return rt::Value(this);
    }
};

// Registers the plotter fields and ADDTBFONT on a device class.
template <class T>
void add_plotter_fields(rt::ClassDef<T>& d) {
    d.ivar("OREPORT", static_cast<rt::Value T::*>(&T::OREPORT))
        .ivar("RPAGEHEIGHT", static_cast<double T::*>(&T::RPAGEHEIGHT))
        .ivar("RPAGEWIDTH", static_cast<double T::*>(&T::RPAGEWIDTH))
        .ivar("RCHRWIDTH", static_cast<double T::*>(&T::RCHRWIDTH))
        .ivar("RLINEHEIGHT", static_cast<double T::*>(&T::RLINEHEIGHT))
        .ivar("RFOOTERMARGIN", static_cast<double T::*>(&T::RFOOTERMARGIN))
        .ivar("PRINTNEWPAGE", static_cast<bool T::*>(&T::PRINTNEWPAGE))
        .ivar("AFONTARR", static_cast<rt::Array T::*>(&T::AFONTARR))
        .ivar("LASTLINEHEIGHT", static_cast<double T::*>(&T::LASTLINEHEIGHT))
        .method("ADDTBFONT", static_cast<rt::Value (T::*)(rt::Args)>(&T::ADDTBFONT));
}

// The job name a report's devices take: REPONAME, else (when empty) the
// caption of the report's parameter window, else empty.
std::string plotter_job_name(const rt::Value& report);

// The text of SHOWPAPERINFO for a printer's metrics: ten lines joined by
// CR LF.
struct PaperInfo {
    int dpi_x = 0, dpi_y = 0;
    int margin_left = 0, margin_top = 0;
    int phys_width = 0, phys_height = 0;
    int area_horz = 0, area_vert = 0;
};
std::string paper_info_text(const PaperInfo& p);

}  // namespace reports

class TBPRINTER : public reports::Plotter<gui::PRINTER> {
    RT_CLASS(TBPRINTER)
    RT_METHOD(INIT, START, DRAW, TEXTPRINT, DESTROY, SHOWPAPERINFO)
public:
    rt::Value INIT(rt::Args a);
    rt::Value START(rt::Args a);
    // Drawing marks the job as one with output.
    rt::Value DRAW(rt::Args a);
    // DRAW of TEXTOBJECT(at, text, font) alone, the object not made.
    bool draw_text(gui::Point at, std::string_view text, const rt::Value& font);
    rt::Value TEXTPRINT(rt::Args a);
    // Ends the job; a printer job on which nothing was drawn (a page range
    // that holds no page) is dropped rather than sent as a blank sheet (a
    // PDF file asked for is still written).
    rt::Value DESTROY(rt::Args a);
    rt::Value SHOWPAPERINFO(rt::Args a);
    reports::PaperInfo metrics();

private:
    bool drawn_ = false;
};
