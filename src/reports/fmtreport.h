// TBWINFMTREPORT: the report that runs stored print formats. It publishes
// the environment that format lines read as memory variables (the running
// report OTBR, the settings and company objects, the company texts, the
// alignment codes, the print attributes and the box characters), offers
// every print attribute as an access {printer on-codes, off-codes, Windows
// font}, keeps the names that format lines assign on the report in a table
// of its own, and holds the attribute in effect on the current DOS line
// and the bar pieces of the current row between the format functions'
// calls.
//
// Its line output goes through the base class's operations of the same
// names (reached by name on TBWINREPORT's class, so that the base's own
// version runs where this class replaces one).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/dynvars.h"
#include "reports/fmtreport.names.h"
#include "reports/tbwinreport.h"
#include "reports/textpages.h"

class TBWINFMTREPORT : public TBWINREPORT {
    RT_CLASS(TBWINFMTREPORT)
    RT_IVAR(IVARARRAY, DEBUG, ABARPOINTS, WITHBARS, PDOSFONTON, PDOSFONTOFF, MNTHARRAY, MNTHRNGARRAY)
    RT_METHOD(PBMONTHLIST, COLSPRNWIDTHRESET, DEFINECOLUMNS, COLSPRNWIDTH, UPDATEFORDOSFORMAT, UPDATEFORFORMAT)
    RT_METHOD(SKIPLINES, UNDERLINE, QQOUT, QOUT, ADDTBFONT, CHECKOUTOFFMTPAGE, SKIPPAGE, PRINTOFF, QOUTHZLINE)
    RT_METHOD(SETPLOTTER, ADDDEFAULTFONTS)
    // What the format lines read of the run (UPDATEFORFORMAT): the copies
    // they print (a format may set it) and the report's font.
    RT_PRIVATE(COPIES, OFONT)
public:
    rt::Array IVARARRAY{};  // designer variables: {name, value}
    bool DEBUG{};
    rt::Array ABARPOINTS{};
    bool WITHBARS{};
    std::string PDOSFONTON{};
    std::string PDOSFONTOFF{};
    rt::Array MNTHARRAY{};
    rt::Array MNTHRNGARRAY{};

    // The month picker of the parameter window: twelve months of the
    // financial year, the selection kept in MNTHRNGARRAY as {caption,
    // selected, first day, last day}.
    bool PBMONTHLIST(const rt::Value& window);
    // A format keeps the page width it sets: nothing is recomputed.
    int32_t COLSPRNWIDTHRESET() { return PAGEWIDTH; }
    int32_t COLSPRNWIDTH() override { return PAGEWIDTH; }
    // One placeholder column; the page width stays as the format sets it.
    rt::Value DEFINECOLUMNS(rt::Args a) override;
    // A new line: the pending off-codes first. On Windows pages a line is
    // counted once the next one begins, the first page's count starting
    // with the empty line the output opened with; the first line of a
    // later page is counted as it begins, so that a format that counts its
    // lines fills every page as it fills a page of DOS text.
    bool QOUT_(rt::Args a) override;  // __QOUT
    bool UPDATEFORDOSFORMAT();
    bool UPDATEFORFORMAT(const rt::Value& keep_checks);
    rt::Value SKIPLINES(const rt::Value& lines);
    std::string UNDERLINE(const rt::Value& width, const rt::Value& chr, const rt::Value& on, const rt::Value& off);
    rt::Value QQOUT(rt::Args a);
    rt::Value QOUT(rt::Args a);
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;
    rt::Value NOIVARGET(rt::Symbol name) override;
    rt::Value ADDTBFONT(rt::Args a);
    // The bars of the current row (the bar pieces BAROUT and RROUT gathered
    // on a Windows page) drawn on it: the box characters by their kind, the
    // blank pieces and horizontal bars as rules. Nothing on DOS text, where
    // the box characters are the row's own text.
    void draw_row_bars();
    // The current row's bars drawn, once, and its pieces let go: before a
    // new row, a rule line, a gap of lines, a page break and the end of the
    // print, so that the last row of a box is drawn as the DOS page prints
    // it.
    void end_bar_row();
    bool SKIPPAGE() override;
    rt::Value PRINTOFF(rt::Args a) override;
    // A rule line of its own (ROUTUNDERLINE): after the row it follows.
    rt::Value QOUTHZLINE(rt::Args a);
    // TRUE when n more lines and one of room do not fit on the page.
    bool CHECKOUTOFFMTPAGE(const rt::Value& lines);
    // SETPLOTTER(printer, second device): the base's measuring, with the
    // standard fonts fitted where the format's page would not hold them:
    // PAGEWIDTH columns across the printable width and PAGELENGTH lines down
    // its height in the normal font, and every other standard font within
    // the columns its pitch gives a character (compressed text 1.7
    // characters to a column, expanded 1 in 2). A font is made smaller, but
    // never under 7 points and never larger than FONTSIZE gives it unless
    // that is under 7 points; below that it is condensed (its stretch).
    bool SETPLOTTER(rt::Args a) override;
    // ADDDEFAULTFONTS([face]): the base's, in the sizes and widths
    // SETPLOTTER fitted.
    bool ADDDEFAULTFONTS(rt::Args a) override;
    // The format's own fitting (SETPLOTTER) stands: nothing more here.
    void fit_to_paper(const rt::Value&, const rt::Value&) override {}
    // A format's paper is its stationery: on a printer its lines are placed
    // from the paper's edge, as far as the printer can print. A PDF, which
    // has no border of its own, lays a laser printer's around the
    // stationery's page, so that the sheet printed from it loses no
    // character at its edge and the page keeps its lines and breaks.
    double paper_border() const override { return to_pdf() ? reports::kTextSheetBorder : 0; }
    bool border_outside_paper() const override { return to_pdf(); }
    bool to_pdf() const { return ONPDF() || !device_pdf_file().empty(); }

    // The print attribute of that access name (_COMPRESS, _EMPH_UL ...).
    rt::Array attribute(rt::Symbol name);

protected:
    std::string code(rt::Symbol field);
    // The standard fonts' sizes and widths fitted by SETPLOTTER, by name.
    struct FittedFont {
        rt::Symbol name;
        int size;
        int stretch;
    };
    std::vector<FittedFont> fitted_;
    // The base class's operation of that name, not this class's.
    rt::Value base(rt::Symbol method, rt::Args a);
};
