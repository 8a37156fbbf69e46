// The report base class TBWINREPORT: the object that owns one report's
// parameter window, wait window, print settings, page counters, box
// characters, column list, fonts, page model and devices, and runs the
// report from its parameter window to the delivered output. A report of
// the program derives from it, adds its parameter rows, its columns and
// its data loop (the hooks EXPOSE, DRAWWINDOW, POSTINIT, UPDATEPARAM,
// DEFINECOLUMNS, START, DESTROY, each ending with the base's), and the
// engine does the rest.
//
// The operations a subclass may replace are virtual members, which the
// engine's files call directly; the hooks its windows fire (UPDATEPARAM,
// BUTTONCLICK, ...) reach the report by name. Its windows (parameter
// window, wait window, preview, grid window) are created by class name and
// live in the window libraries above.
//
// A report handed to a stored text (a format's lines, a definition's notes)
// is whole again when the text's run ends, whatever set its state: what the
// text assigns, and what the report's own methods set for it (the quit of
// WAITQUIT, the print switch of SETPRINTON and SETPRINTOFF, the page-end
// checks and their suspension, the margin and print switches
// UPDATEFORFORMAT sets for a format, the box characters of SETBARS, the
// columns and the column lists). The print's progress stays, because
// printing it is what the format is run for and the print goes on from
// where its lines left it: the lines and pages counted (LINECOUNT,
// PAGECOUNT), the first page done (FIRSTPAGE, and LPRINTCOMP, which the
// first page's company heading clears), the foot lines the first heading
// sets up (FOOTLINE), the line under way with its bars (OLINE, ABARPOINTS,
// LLASTLINEISHZLINE) and what was written to the print's file or pages.
// The text report (TBREPORT) holds to the same.
//
// The methods are defined by area, one source file each:
//   reportrun.cpp      creation, run cycle, delivery, wait window
//   reportparams.cpp   parameter window rows and print menu
//   reporttargets.cpp  output targets: file, printer, DOS spool, e-mail
//   reportpages.cpp    headings, footers, page breaks
//   reportlines.cpp    line output to DOS text, Windows pages and the grid
//   reportcolumns.cpp  the column list, widths, bars and totals
//   reportfonts.cpp    fonts, printer codes and device measurement
//   tbwinreport.cpp    the class's registration and the VAT work data
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/object.h"
#include "reports/tbwinreport.names.h"

namespace core {
struct ParamRow;
}
namespace reports {
struct ReportDecl;
class Request;
class Rows;
}  // namespace reports

class TBWINREPORT : public rt::Object {
    RT_CLASS(TBWINREPORT)
    RT_IVAR(OOWNER, OORIGIN, PTRHANDLE, CTEXT, COMPANY, COADDRESS, CURRENTDATE, PRINTOPT, LSHOWPRINTMENU, OUTPUTFILE)
    RT_IVAR(LINECOUNT, PAGECOUNT, HEADLINE, FOOTLINE, REPORTFOOTER, PAGEWIDTH, PAGELENGTH, REPONAME, CONTINUED)
    RT_IVAR(FIRSTTIME, LSETPRINTON, NCHECKPAGESKIP, STARTPGNO, STARTPAGE, ENDPAGE, FIRSTPAGE, LEFTMARGIN, PAGEPGMARGIN)
    RT_IVAR(LPRINTCOMP, LPRINTLINE, DOSBASED, FONT, PARAMFILENAME, OPRINTINGDEVICE, TLCBAR, HZBAR, TBAR, TRCBAR, BAR)
    RT_IVAR(LMCONNECT, PLUSBAR, RMCONNECT, BLCBAR, INVTBAR, BRCBAR, UNDERLINESTR, LARGEUNDERSTR, DATEFROM, DATEUPTO)
    RT_IVAR(LGETDATERANGE, TBGRAPH, LADDGRAPH, LADDGRID, OWAITWINDOW, OPREVIEWWINDOW, OPRINTER, OSCREEN, OPAGE, OLINE)
    RT_IVAR(RCHRWIDTH, RLINEHEIGHT, AFONTARR, NCURRENTFONT, FONTSIZE, FONTFAMILY, FONTFACE, NCOPIES, GRIDWINDOW)
    RT_IVAR(COLUMNLIST, GRIDDATALIST, GRIDPROPERTYLIST, UNITFORGRAPH, SPECIALROW, LCALLFROMPREVIEW, LLASTLINEISHZLINE)
    RT_IVAR(LREADPARAM, BOXSIZECOL, CARGOCOL, VALROUNDEDBY, PRINTMODE, PRINTCOMP, PRINTDATE, PRINTPAGE, PGMARGIN)
    RT_IVAR(HEADERFILE, FOOTERFILE, PRINTERTYPE, OPTREPONAME, PAGESKIP, MACHINEID, PRNSETUPSTR, PRNRESETSTR)
    RT_IVAR(PRINTERPORT, F2PRINTERPORT, USEZEROTEAR, FWDLFNOS, SIXINCHLEN, REVLF, REVLFNOS, SINGLREVLF, PARTREVLF)
    RT_IVAR(HWFEATURE, MSP_IBM, ISMASTER, UNDERCHAR, PDOSBASED, CHANGEPAGEWIDTH, PRINTPRINTERCODES, TPAPERSIZE)
    RT_IVAR(MAILFLAG, LREPORTBLOCK, LINCLCHLNQTY, LPINCLCHLNQTY, LINCLFREEQTY, LPINCLFREEQTY, LINCLRPLQTY, LPINCLRPLQTY)
    RT_IVAR(LADDTAX, LPADDTAX, LADDABT, LPADDABT, LLESSRETURN, LPLESSRETURN, LLESSDISC, LPLESSDISC, LPRINTZEROQTY)
    RT_IVAR(LPPRINTZEROQTY, LPRINTFREEQTY, LPPRINTFREEQTY, LPRINTREPLQTY, LPPRINTREPLQTY, LNILTRANPROD, LPNILTRANPROD)
    RT_IVAR(LLESSEXPBRK, LPLESSEXPBRK, TRNVATSERIES)
    // Where the run's output goes: its file, device, printer port, spool and mail.
    RT_OUTLET(PTRHANDLE, PRINTOPT, OUTPUTFILE, PARAMFILENAME, OPRINTINGDEVICE, OPRINTER, OSCREEN, HEADERFILE)
    RT_OUTLET(FOOTERFILE, PRINTERPORT, F2PRINTERPORT, MAILFLAG)
    RT_METHOD(TRNDATATOVATHDR, QXTRNDATATOVATHDR)
    RT_METHOD(ADDCOLUMN, ADDAMTCOLUMN, ADDACAMTCOLUMN, ADDBOXSIZECOL, ADDCARGOCOL, GETCOLUMN, CLEARCOLUMNLIST)
    RT_METHOD(EMPTYALLCOLS, EMPTYALLFOOTER, LASTPRINTABLECOL, GETPRNWIDTH, COLSPRNWIDTH, COLSDATAWIDTH)
    RT_METHOD(COLSPRNWIDTHRESET, RESETCAPTIONS, COLBARPOINTS, SETBARS, PRINTTOTALS, PRINTTOTALS_UPDATE, COLVALUEBYTOTAL)
    RT_METHOD(COLVALUEBYEVAL, COLVALUEAREZERO, COLTOTALAREZERO, COLTOTALCHANGED, AMTROUNDEDBY)
    RT_ACCESS(COLCOMPRESS, COLELITE)
    RT_METHOD(ADDTBFONT, ADDDEFAULTFONTS, __ADDFONTSTOPLOTTER, SETCURRENTFONT, FONTCHANGEFORCED, SETPRINTCODES)
    RT_METHOD(UPDATECOLFONT, SETPLOTTER)
    RT_ACCESS(CHRWIDTH, LINEHEIGHT)
    RT_METHOD(CHRWIDTH, LINEHEIGHT)
    RT_METHOD(QOUTROW, QQOUTROW, QOUTCOLS, QOUTEMPTYLINE, QOUTHZLINE, QOUTCOLHZLINE, QOUTBITMAP, QOUTIMAGE)
    RT_METHOD(QOUTGRIDLINE, LINEFEEDREV, LINEFEEDFWD, HZLINE)
    RT_METHOD(PRINTHEADING, PRINTCOMPANY, PRINTREPONAME, PRINTHEADLINE, PRINTFOOTLINE, PRINTREPORTFOOTER)
    RT_METHOD(PRINTGROUPHEADING, CHECKPAGE, CHECKOUTOFPAGE)
    RT_ACCESS(FOOTLINEHEIGHT)
    RT_METHOD(CHECKINGPAGESTOP, CHECKINGPAGESTART, PAGEBREAK, SKIPPAGE, SKIPLINES, PRINTLASTLINE)
    RT_ACCESS(COLORCONDITIONLIST)
    RT_METHOD(ADDCOLORCONDITION)
    RT_METHOD(ADDPARAM, ADDDATERANGE, ADDREPORTBLOCK, DRAWWINDOW, ADDPRINTMENU, UPDATEPARAM, GETPARAMVALUE, GETCONTROL)
    RT_METHOD(SETDEFAULTVALUES, PBSETDEFAULT, PUSHREPOKBUTTON, PUSHREPEXITBUTTON, F2OPTIONS, EDITFOCUSCHANGE)
    RT_METHOD(BUTTONCLICK, LISTBOXSELECT, GRIDCELLDOUBLECLICK)
    RT_ACCESS(PARAMWINDOW)
    RT_METHOD(INIT, INITFROMGLOBALCONST, REINIT, EXPOSE, READPARAM, DIRECTRUN, STARTPRINTING, START, POSTINIT)
    RT_METHOD(DEFINECOLUMNS, PRINTON, PRINTOFF, PRINTSTART, STOPREPORT, WAITQUIT, SHOWWINDOW, HIDEWINDOW, STATUSMESSAGE)
    RT_METHOD(SETPRINTON, SETPRINTOFF, ISPRINTERON, DESTROY, DESTRUCT, AXIT)
    RT_ACCESS(ONSCREEN, ONPRINTER, ONFILE, ONGRID, ONEXPORT, ONPDF)
    RT_METHOD(GETPRNFILENAME, OUTPUTFILEOPEN, OUTPUTFILECLOSE)
    RT_ACCESS(PORTNAME)
    RT_METHOD(PRINTTEXTFILE, SETPRINTINGDEVICE, PRINTINGDEVICESETUP, __PRINTPAGE, __PRINTALLPAGES, __PRINTTOPRINTER)
    RT_ACCESS(DOSBASEDONLY)
    RT_METHOD(PREVIEWPRINT, PREVIEWDESTROY, PREVIEWGRAPH, GRAPHQOUT, GETGRAPHDATA, EMAILREPORT)
public:
    // Declared fields, readable and writable by name (formats, the options
    // window, subclasses), in their declaration order.
    rt::Value OOWNER{};
    rt::Value OORIGIN{};
    rt::Value PTRHANDLE{};
    std::string CTEXT{};
    std::string COMPANY{};
    std::string COADDRESS{};
    rt::Value CURRENTDATE{};
    int32_t PRINTOPT{};
    bool LSHOWPRINTMENU{};
    std::string OUTPUTFILE{};
    int32_t LINECOUNT{};
    int32_t PAGECOUNT{};
    rt::Array HEADLINE{};
    rt::Array FOOTLINE{};
    rt::Array REPORTFOOTER{};
    int32_t PAGEWIDTH{};
    int32_t PAGELENGTH{};
    std::string REPONAME{};
    bool CONTINUED{};
    bool FIRSTTIME{};
    bool LSETPRINTON{};
    int32_t NCHECKPAGESKIP{};
    int32_t STARTPGNO{};
    int32_t STARTPAGE{};
    int32_t ENDPAGE{};
    bool FIRSTPAGE{};
    int32_t LEFTMARGIN{};
    int32_t PAGEPGMARGIN{};
    bool LPRINTCOMP{};
    bool LPRINTLINE{};
    bool DOSBASED{};
    rt::Value FONT{};
    std::string PARAMFILENAME{};
    rt::Value OPRINTINGDEVICE{};
    std::string TLCBAR{};
    std::string HZBAR{};
    std::string TBAR{};
    std::string TRCBAR{};
    std::string BAR{};
    std::string LMCONNECT{};
    std::string PLUSBAR{};
    std::string RMCONNECT{};
    std::string BLCBAR{};
    std::string INVTBAR{};
    std::string BRCBAR{};
    std::string UNDERLINESTR{};
    std::string LARGEUNDERSTR{};
    rt::Value DATEFROM{};
    rt::Value DATEUPTO{};
    bool LGETDATERANGE{};
    rt::Value TBGRAPH{};
    bool LADDGRAPH{};
    bool LADDGRID{};
    rt::Value OWAITWINDOW{};
    rt::Value OPREVIEWWINDOW{};
    rt::Value OPRINTER{};
    rt::Value OSCREEN{};
    rt::Value OPAGE{};
    rt::Value OLINE{};
    double RCHRWIDTH{};
    double RLINEHEIGHT{};
    rt::Array AFONTARR{};
    int32_t NCURRENTFONT{};
    int32_t FONTSIZE{};
    rt::Value FONTFAMILY{};
    rt::Value FONTFACE{};
    int32_t NCOPIES{};
    rt::Value GRIDWINDOW{};
    rt::Value COLUMNLIST{};
    rt::Value GRIDDATALIST{};
    rt::Value GRIDPROPERTYLIST{};
    std::string UNITFORGRAPH{};
    rt::Value SPECIALROW{};
    bool LCALLFROMPREVIEW{};
    bool LLASTLINEISHZLINE{};
    bool LREADPARAM{};
    rt::Value BOXSIZECOL{};
    rt::Value CARGOCOL{};
    int32_t VALROUNDEDBY{};
    std::string PRINTMODE{};
    bool PRINTCOMP{};
    bool PRINTDATE{};
    bool PRINTPAGE{};
    int32_t PGMARGIN{};
    std::string HEADERFILE{};
    std::string FOOTERFILE{};
    std::string PRINTERTYPE{};
    std::string OPTREPONAME{};
    bool PAGESKIP{};
    std::string MACHINEID{};
    std::string PRNSETUPSTR{};
    std::string PRNRESETSTR{};
    std::string PRINTERPORT{};
    std::string F2PRINTERPORT{};
    bool USEZEROTEAR{};
    int32_t FWDLFNOS{};
    std::string SIXINCHLEN{};
    std::string REVLF{};
    int32_t REVLFNOS{};
    bool SINGLREVLF{};
    std::string PARTREVLF{};
    bool HWFEATURE{};
    bool MSP_IBM{};
    bool ISMASTER{};
    std::string UNDERCHAR{};
    bool PDOSBASED{};
    bool CHANGEPAGEWIDTH{};
    bool PRINTPRINTERCODES{};
    rt::Value TPAPERSIZE{};
    bool MAILFLAG{};
    bool LREPORTBLOCK{};
    bool LINCLCHLNQTY{};
    bool LPINCLCHLNQTY{};
    bool LINCLFREEQTY{};
    bool LPINCLFREEQTY{};
    bool LINCLRPLQTY{};
    bool LPINCLRPLQTY{};
    bool LADDTAX{};
    bool LPADDTAX{};
    bool LADDABT{};
    bool LPADDABT{};
    bool LLESSRETURN{};
    bool LPLESSRETURN{};
    bool LLESSDISC{};
    bool LPLESSDISC{};
    bool LPRINTZEROQTY{};
    bool LPPRINTZEROQTY{};
    bool LPRINTFREEQTY{};
    bool LPPRINTFREEQTY{};
    bool LPRINTREPLQTY{};
    bool LPPRINTREPLQTY{};
    bool LNILTRANPROD{};
    bool LPNILTRANPROD{};
    bool LLESSEXPBRK{};
    bool LPLESSEXPBRK{};
    std::string TRNVATSERIES{};

    // ---- run cycle (reportrun.cpp) ----

    // The quit signal RUNPRINTOFF: thrown by WAITQUIT, passes through the
    // running START and what it called, caught by DIRECTRUN.
    struct RunPrintOff {};

    // INIT(owner, owned dialog = FALSE, dialog = TRUE, with parameter
    // window = TRUE): builds the windows, lists and devices and takes the
    // print settings.
    rt::Value INIT(rt::Args a);
    // The print settings of the global settings, overridden by the class's
    // saved options ("F2" + class name, 16 values).
    rt::Value INITFROMGLOBALCONST(rt::Args a);
    // The per-run state back to its start.
    rt::Value REINIT(rt::Args a);
    rt::Value EXPOSE(rt::Args a);
    rt::Value READPARAM(rt::Args a);
    // One run with the current settings; FALSE keeps the parameter window
    // open.
    virtual rt::Value DIRECTRUN(rt::Args a);
    virtual rt::Value STARTPRINTING(rt::Args a);
    virtual rt::Value START(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    virtual rt::Value DEFINECOLUMNS(rt::Args a);
    virtual rt::Value PRINTON(rt::Args a);
    virtual rt::Value PRINTOFF(rt::Args a);
    rt::Value PRINTSTART(rt::Args a);
    rt::Value STOPREPORT(rt::Args a);
    // The wait window's Quit: clears CONTINUED and unwinds the run to
    // DIRECTRUN (RunPrintOff), which delivers what was produced.
    rt::Value WAITQUIT(rt::Args a);
    rt::Value SHOWWINDOW(rt::Args a);
    rt::Value HIDEWINDOW(rt::Args a);
    rt::Value STATUSMESSAGE(rt::Args a);
    rt::Value SETPRINTON(rt::Args a);
    rt::Value SETPRINTOFF(rt::Args a);
    rt::Value ISPRINTERON(rt::Args a);
    rt::Value DESTROY(rt::Args a);
    rt::Value DESTRUCT(rt::Args a);
    rt::Value AXIT(rt::Args a);

    // The parameter window: OPARAMDATAWINDOW in data-window mode, else
    // OPARAMDIALOG.
    rt::Value PARAMWINDOW();

    // ---- parameter window and print menu (reportparams.cpp) ----

    rt::Value ADDPARAM(rt::Args a);
    rt::Value ADDDATERANGE(rt::Args a);
    rt::Value ADDREPORTBLOCK(rt::Args a);
    virtual rt::Value DRAWWINDOW(rt::Args a);
    rt::Value ADDPRINTMENU(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value GETPARAMVALUE(rt::Args a);
    rt::Value GETCONTROL(rt::Args a);
    virtual rt::Value SETDEFAULTVALUES(rt::Args a);
    rt::Value PBSETDEFAULT(rt::Args a);
    rt::Value PUSHREPOKBUTTON(rt::Args a);
    rt::Value PUSHREPEXITBUTTON(rt::Args a);
    rt::Value F2OPTIONS(rt::Args a);
    rt::Value EDITFOCUSCHANGE(rt::Args a);
    rt::Value BUTTONCLICK(rt::Args a);
    rt::Value LISTBOXSELECT(rt::Args a);
    rt::Value GRIDCELLDOUBLECLICK(rt::Args a);

    // ---- output targets (reporttargets.cpp) ----

    bool ONSCREEN() const { return PRINTOPT == 1; }
    bool ONPRINTER() const { return PRINTOPT == 2; }
    bool ONFILE() const { return PRINTOPT == 3; }
    bool ONGRID() const { return PRINTOPT == 4; }
    bool ONEXPORT() const { return PRINTOPT == 5; }
    bool ONPDF() const { return PRINTOPT == 6; }
    rt::Value GETPRNFILENAME(rt::Args a);
    virtual rt::Value OUTPUTFILEOPEN(rt::Args a);
    rt::Value OUTPUTFILECLOSE(rt::Args a);
    std::string PORTNAME();
    rt::Value PRINTTEXTFILE(rt::Args a);
    virtual rt::Value SETPRINTINGDEVICE(rt::Args a);
    rt::Value PRINTINGDEVICESETUP(rt::Args a);
    virtual rt::Value __PRINTPAGE(rt::Args a);
    rt::Value __PRINTALLPAGES(rt::Args a);
    rt::Value __PRINTTOPRINTER(rt::Args a);
    bool DOSBASEDONLY() const { return LDOSBASEDONLY; }
    rt::Value SET_DOSBASEDONLY(const rt::Value& v);
    rt::Value PREVIEWPRINT(rt::Args a);
    rt::Value PREVIEWDESTROY(rt::Args a);
    rt::Value PREVIEWGRAPH(rt::Args a);
    rt::Value GRAPHQOUT(rt::Args a);
    rt::Value GETGRAPHDATA(rt::Args a);
    rt::Value EMAILREPORT(rt::Args a);

    // ---- page structure (reportpages.cpp) ----

    // The page heading: company block, heading file, name line, head lines
    // (lPrintComp optional, default LPRINTCOMP).
    bool PRINTHEADING(rt::Args a);
    bool PRINTCOMPANY(rt::Args a);
    virtual bool PRINTREPONAME();
    // Head lines: plain in DOS-only mode, else PRINTHEADLINE.
    bool PRINTHEADLINE_();
    virtual bool PRINTHEADLINE();
    // The page foot (lContinued): foot lines, stop mark, "...Continued".
    virtual bool PRINTFOOTLINE_(const rt::Value& continued);
    bool PRINTFOOTLINE();
    bool PRINTREPORTFOOTER();
    // PRINTGROUPHEADING(lHeadLine = TRUE, lFullHeading = FALSE).
    bool PRINTGROUPHEADING(rt::Args a);
    // Whether the report's class answers its output target (ONSCREEN,
    // ONFILE, ONPDF, ONGRID, ONEXPORT, PRINTOPT), its page file's handle,
    // its line heights and the page-end test (CHECKPAGE, CHECKOUTOFPAGE)
    // with this class's own members: these may then be read from its
    // fields and called directly, with what they give by name.
    bool own_page_entries() const;
    // FALSE when it started a new page.
    virtual bool CHECKPAGE();
    bool CHECKOUTOFPAGE();
    double FOOTLINEHEIGHT();
    virtual bool CHECKINGPAGESTOP();
    bool CHECKINGPAGESTART();
    bool PAGEBREAK();
    virtual bool SKIPPAGE();
    bool SKIPLINES(const rt::Value& lines);
    virtual bool PRINTLASTLINE();
    // Adds a line element (or, without one, the working line) to the page.
    virtual bool ADDTEXTLINE_(rt::Args a);
    rt::Value ADDPAGE_();
    rt::Value COLORCONDITIONLIST();
    rt::Value ADDCOLORCONDITION(rt::Args a);

    // ---- line output (reportlines.cpp) ----

    // The text item of a row: text, width, alignment, font, value, bar
    // character (and font face on the same line).
    bool QOUTROW(rt::Args a);
    bool QQOUTROW(rt::Args a);
    // A row of the columns: #DATA, #CAPTION or #FOOTER.
    bool QOUTCOLS(const rt::Value& kind);
    bool QOUTEMPTYLINE();
    // QOUTHZLINE(length, dotted, pen, start, bar points, bar symbol).
    bool QOUTHZLINE(rt::Args a);
    // QOUTCOLHZLINE(rule kind = #FULLLINE, bar symbol).
    rt::Value QOUTCOLHZLINE(rt::Args a);
    rt::Value QOUTBITMAP(rt::Args a);
    rt::Value QOUTIMAGE(rt::Args a);
    rt::Value QOUTGRIDLINE(rt::Args a);
    virtual bool LINEFEEDREV();
    virtual bool LINEFEEDFWD();

    // New line (QOUT_) and same line (QQOUT_) for the output of the run.
    virtual bool QOUT_(rt::Args a);
    bool QQOUT_(rt::Args a);
    bool DOSQOUT_(const rt::Value& text);
    bool DOSQQOUT_(const rt::Value& text);
    bool WINQOUT_(rt::Args a);
    bool WINQQOUT_(rt::Args a);
    bool GRIDQOUT_(rt::Args a);
    bool GRIDQQOUT_(rt::Args a);
    bool DOSQOUTCOLS_(const rt::Value& kind);
    bool WINQOUTCOLS_(const rt::Value& kind);
    bool GRIDQOUTCOLS_(const rt::Value& kind);
    // UNDERLINE_(length, character, on, off, bar points, bar symbol): a rule
    // text for DOS and grid output, a rule element for Windows output.
    rt::Value UNDERLINE_(rt::Args a);
    rt::Value HZLINE(rt::Args a);
    bool WINQOUTHZLINE_(rt::Args a);
    bool GRIDQOUTHZLINE_(rt::Args a);
    bool WINQQOUTBARS_(rt::Args a);
    bool RLINE_(rt::Args a);
    bool QOUTVSPACE_(rt::Args a);

    // ---- column list, widths, bars and totals (reportcolumns.cpp) ----
    // Adding columns; each answers the new column, appended to COLUMNLIST.
    // ADDCOLUMN(name, caption, field spec, print width, alignment, font,
    // picture or text block, printable, totals, value block, graph use,
    // extra blanks, draw bar, column class = TBREPORTCOL).
    rt::Value ADDCOLUMN(rt::Args a);
    // The first thirteen of ADDCOLUMN; the field spec follows the amount unit.
    rt::Value ADDAMTCOLUMN(rt::Args a);
    rt::Value ADDACAMTCOLUMN(rt::Args a);
    rt::Value ADDBOXSIZECOL(const rt::Value& caption);
    rt::Value ADDCARGOCOL(const rt::Value& caption, const rt::Value& spec, const rt::Value& width,
                          const rt::Value& alignment);
    // The column of that name (symbol) or position; NIL when none.
    rt::Value GETCOLUMN(const rt::Value& u);
    // Empties the list and adds the hidden "Special Row" column.
    virtual bool CLEARCOLUMNLIST();
    bool EMPTYALLCOLS();
    bool EMPTYALLFOOTER();
    rt::Value LASTPRINTABLECOL();
    // The width in characters of normal pitch: / 1.7 compressed, / 1.2 elite.
    double GETPRNWIDTH(const rt::Value& width, const rt::Value& compressed, const rt::Value& elite);
    virtual int32_t COLSPRNWIDTH();
    int32_t COLSDATAWIDTH();
    int32_t COLSPRNWIDTHRESET();
    // Fits the caption lines and merges captions that span columns.
    virtual bool RESETCAPTIONS();
    // {data width, print width} of each stretch up to a bar, on the caption
    // line given (the bottom one by default).
    rt::Array COLBARPOINTS(const rt::Value& line);
    // The box-drawing characters of the output.
    virtual bool SETBARS(const rt::Value& rule);
    // PRINTTOTALS(level, print = TRUE, rule before, rule after, roll up =
    // TRUE, junction before = #PLUSBAR, junction after = #PLUSBAR).
    bool PRINTTOTALS(rt::Args a);
    bool PRINTTOTALS_UPDATE(const rt::Value& level, const rt::Value& print, const rt::Value& roll_up);
    bool COLVALUEBYTOTAL(const rt::Value& level);
    bool COLVALUEBYEVAL(const rt::Value& block, const rt::Value& add);
    bool COLVALUEAREZERO();
    bool COLTOTALAREZERO(const rt::Value& level);
    bool COLTOTALCHANGED(const rt::Value& level);
    // The amount in the report's unit (VALROUNDEDBY).
    rt::Value AMTROUNDEDBY(const rt::Value& amount);
    bool COLCOMPRESS() const { return LCOLCOMPRESS; }
    bool SET_COLCOMPRESS(const rt::Value& on);
    bool COLELITE() const { return LCOLELITE; }
    bool SET_COLELITE(const rt::Value& on);

    // ---- fonts and measurement (reportfonts.cpp) ----

    // ADDTBFONT(name, family, size, face, character set, bold, underline,
    // fixed pitch): appends {TBFONT, name, family, size, face, set, bold,
    // underline, fixed} to AFONTARR.
    bool ADDTBFONT(rt::Args a);
    // ADDDEFAULTFONTS([face]): the twelve standard fonts (FONTVERYLARGE ..
    // FONTVERYSMALL and their "UL" forms) in that face, appended; without a
    // face AFONTARR starts again in FONTFACE.
    virtual bool ADDDEFAULTFONTS(rt::Args a);
    // __ADDFONTSTOPLOTTER(device): the device's font list made anew from
    // AFONTARR, same order, fonts of its own.
    bool __ADDFONTSTOPLOTTER(rt::Args a);
    // SETCURRENTFONT(device, name [, face]): selects the named font on the
    // device (registering the standard fonts of a new face); the device's
    // font after the call.
    rt::Value SETCURRENTFONT(rt::Args a);
    virtual rt::Value FONTCHANGEFORCED(rt::Args a);
    // SETPRINTCODES(printer [, force]): fills or empties the escape strings.
    virtual bool SETPRINTCODES(rt::Args a);
    // UPDATECOLFONT(@on codes, @off codes, compressed, elite).
    bool UPDATECOLFONT(rt::Args a);
    // SETPLOTTER(printer, second device): measures the devices and gives
    // them their measures and fonts.
    virtual bool SETPLOTTER(rt::Args a);
    // Character width and line height of Windows output; 1 for line output.
    double CHRWIDTH() const;
    double LINEHEIGHT() const;
    // The border, in points, the report's pages keep free on each side of
    // the paper on a printer or PDF that has none of its own: a sixth of an
    // inch, as a laser printer keeps it.
    virtual double paper_border() const { return 12.0; }
    // Whether that border is laid around the paper (the sheet larger by it)
    // rather than inside it.
    virtual bool border_outside_paper() const { return false; }

    // ---- the declared form (kit.cpp; see kit.h) ----

    // A report declared with the kit answers its declaration here; the base
    // class's DRAWWINDOW, UPDATEPARAM, DEFINECOLUMNS and START then add its
    // request rows and columns and run its routine.
    virtual const reports::ReportDecl* declared_report() const { return nullptr; }
    // The parameter window's rows of the report's own request.
    virtual std::vector<core::ParamRow> request_rows();
    // Takes the request from the window's rows after OK.
    virtual void take_request(const reports::Request& request);
    // The data loop: hands the report's rows to the engine.
    virtual void produce(reports::Rows& rows);
    // Set while the kit collects the rows of a run for a file of its own:
    // the run delivers nothing and opens no window.
    bool kit_collect_only = false;
    // The output file of a run the kit starts without its window (the file,
    // PDF and DOS targets); empty: the run asks as it always does.
    std::string kit_output_file;
    // Set by the user's OK in the print menu (and a print from the preview):
    // the run's end says where its output went (the file or PDF written,
    // the printer of a print from the preview).
    bool tell_output_place = false;
    // Breaks the page before the next lines when that many of them (of the
    // normal line height) no longer fit above the page foot, as the page-end
    // test does for one line; FALSE when it started a new page.
    bool kit_keep_together(int lines);

    // ---- VAT work data (tbwinreport.cpp) ----

    // TRNDATATOVATHDR(first date, last date, ask sales, ask purchases, ask
    // sales returns, ask purchase returns, second switch of the sales-return
    // question = TRUE, defaults without questions = FALSE, build = TRUE):
    // the builder of the running edition; its answer.
    bool TRNDATATOVATHDR(rt::Args a);
    // The second edition's builder: the same arguments, a ninth that is not
    // read, and the build switch tenth. FALSE when the work file or a source
    // table could not be opened (told in a box; the work file and the saved
    // choice stay as they were), else TRUE.
    bool QXTRNDATATOVATHDR(rt::Args a);

protected:
    // Used by the engine and its subclasses only.
    bool LDOSBASEDONLY{};
    rt::Value OPARAMDATAWINDOW{};
    rt::Value OPARAMDIALOG{};
    bool LPARAMDATAWINDOW{};
    double RLINEXPOS{};
    double RREMAINHEIGHT{};
    double RPLOTPAGEWIDTH{};
    double RPLOTPAGEHEIGHT{};
    double RPLOTFOOTMARGIN{};
    bool LCOLCOMPRESS{};
    bool LCOLELITE{};
    std::string CDEFCOLFONTON{};
    std::string CDEFCOLFONTOFF{};
    rt::Value OCOLORCONDITIONLIST{};
    bool LKEEPPARAMWINDOW{};

    // ---- protected: run cycle (reportrun.cpp) ----

    // Ends a run that broke without delivery: the output file (and a
    // working file) goes, the print job is dropped.
    void abandon_output();
    // Runs under way (DIRECTRUN): the quit signal is raised only inside one.
    int run_depth_ = 0;
    // The page number a run shows as its pages are made: shown at most every
    // few hundredths of a second (a page is made in a millisecond or two,
    // and repainting the wait window takes about as long); the window's
    // events still run at every page, so its Quit answers. A number held
    // back is shown before the run stops or delivers.
    void page_status(std::string text);
    void show_held_page_status();
    int64_t page_status_at_ = 0;  // steady-clock nanoseconds of the last one shown, 0 for none
    std::string page_status_held_;

    // ---- protected: parameter window and print menu (reportparams.cpp) ----

    // ---- protected: output targets (reporttargets.cpp) ----

    // The File and PDF targets write under a working name (kept here) and
    // give the file its name (OUTPUTFILE) only once it is complete.
    std::string working_file_;
    // The spool file that holds a PDF run's pages while they are made.
    std::string pages_file_;
    // The printing device's port while a PDF is written through it.
    std::string saved_port_;
    bool port_saved_ = false;
    // Prints the DOS spool file on the port, once per copy; on a device set
    // up as "Print to File (PDF)", writes its text into that file.
    void dos_print();
    // Writes the DOS spool file's text into the device's PDF file: its
    // lines in a face of fixed pitch, as the preview shows them, every
    // column where the report put it; true once the file is whole.
    bool dos_print_pdf(const std::string& pdf);
    // The PDF file a DOS print wrote (its end names it).
    std::string dos_pdf_written_;
    // Finishes a PDF: prints the pages into it and gives it its name.
    void deliver_pdf();
    // Drops the working file of an unfinished File or PDF output.
    void drop_working_file();
    void restore_port();
    // The PDF file of a printing device set up as "Print to File (PDF)", in
    // the program's form of a file name; "" for a printer.
    std::string device_pdf_file() const;
    // A printer run that writes the device's PDF file instead (DIRECTRUN).
    bool printer_pdf_ = false;
    // A run the preview's Print started: its end names the printer too.
    bool preview_print_ = false;
    // Tells the user where the output of the run that ends went.
    void tell_output_place_now();

    // ---- protected: page structure (reportpages.cpp) ----

    // The page-end test's break: the foot, the new page within the page
    // range and its heading; FALSE.
    bool break_page_with_heading();

    // ---- protected: line output (reportlines.cpp) ----

    // The three kinds of output, decided at every call from the target.
    enum class OutKind { Grid, Dos, Windows };
    OutKind out_kind();
    // Writes bytes to the open DOS output file.
    void dos_write(std::string_view bytes);

    // ---- protected: column list (reportcolumns.cpp) ----
    // Stores the pitch flag and the column printer codes that go with it.
    bool set_col_pitch(bool& flag, const rt::Value& on);

    // ---- protected: fonts and measurement (reportfonts.cpp) ----

    // Windows pages: not DOS-based, target neither Grid nor Export.
    bool windows_output() const;
    // Position in AFONTARR of the font of that name and face, 0 when none.
    size_t font_position(rt::Symbol name, const std::string& face) const;
    // SETPLOTTER's measuring, without the working line's first block.
    void measure_devices(const rt::Value& printer, const rt::Value& second);
    // The size a standard font takes from FONTSIZE (0 for another name).
    int standard_font_size(rt::Symbol name) const;
    // Gives every entry of AFONTARR of that name, in any face, the size.
    void set_font_size(rt::Symbol name, int size);
    // Gives them the width of their glyphs in percent (100 the face's own):
    // a font condensed to the columns it must keep.
    void set_font_stretch(rt::Symbol name, int percent);
    // Width of the measuring text's average character in the named font on
    // the device, in its units (the device's current font changes).
    double average_char_width(const rt::Value& device, rt::Symbol name);
    // Windows pages wider than the printer's printable width: the standard
    // fonts made smaller, all in proportion to FONTSIZE, until PAGEWIDTH
    // and LEFTMARGIN characters of the normal font fit across it (never
    // larger than FONTSIZE gives them); the devices measured again in those
    // sizes. SETPLOTTER fits to the page width known then, and the run
    // again once its columns have widened it. A format report fits its own
    // fonts and leaves this alone.
    virtual void fit_to_paper(const rt::Value& printer, const rt::Value& second);
    // The size of the normal font this run's pages are fitted to, 0 while
    // the standard fonts keep the sizes FONTSIZE gives them.
    int fitted_normal_size_ = 0;
    // The devices' measures are the fixed ones of a screen run without a
    // printer: there is no paper to fit.
    bool fixed_measures_ = false;
    // A standard font's size from FONTSIZE, scaled to the fitted normal size.
    int fitted_size(int standard) const;
    // A text line of TBREPORTTEXTLINE itself that went to the page set and
    // that nothing else holds: the next working line is made of it (INIT
    // again) instead of a new one.
    rt::Value spare_line_;
};

// The first edition's report base: the file a report writes when asked to
// (COPTFILENAME), whether it was asked for a mailing (LMAILFLAG), and what
// its reports share: for each kind of master a report can be narrowed to,
// the list pair offered (display rows) and chosen (selection rows
// {code, tick, ...}), built by the picker method of the push button of the
// same name in the parameter window (the button calls it with the window),
// and the master tables the deriving report opens for them. The pickers are
// in reports/kn/ (their list functions in kn/pickers.h).
class TBWINREPORTKN : public TBWINREPORT {
    RT_CLASS(TBWINREPORTKN)
    // Registered in this order: the options file and mailing flag, the
    // lists of TBWINREPORTKN_LISTS and the tables of TBWINREPORTKN_TABLES in
    // their order, then the settings of the pickers.
    RT_IVAR(COPTFILENAME, LMAILFLAG, ATARRAY, ATRNGARRAY, PDARRAY, PDRNGARRAY, GPARRAY, GPRNGARRAY, MGARRAY)
    RT_IVAR(MGRNGARRAY, CUARRAY, CURNGARRAY, SUARRAY, SURNGARRAY, USARRAY, USRNGARRAY, CATARRAY, CATRNGARRAY)
    RT_IVAR(GENARRAY, GENRNGARRAY, MNTHARRAY, MNTHRNGARRAY, MRARRAY, MRRNGARRAY, DMARRAY, DMRNGARRAY, SHELFARRAY)
    RT_IVAR(SHELFRNGARRAY, POSTACARRAY, POSTACRNGARRAY)
    RT_IVAR(PRODTBL, GROUPTBL, MGRPTBL, CUSTTBL, SUPTBL, MSRTBL, DMTBL, USERTBL, CATTBL, __PACKINGCOLUMN)
    RT_IVAR(PRODLISTORDER, ADVPRODLISTORDER, PRODLISTBYGROUP, PRODSELECTEDFLAG, SUPLISTOFMASTERAC, REPORTINBOX)
    RT_IVAR(CUSTLISTOPT, CUSTLISTGROUP, SUPLISTOPT, SUPLISTGROUP, MSCNAME, MSCISNO, SALERTNTYPES)
    RT_OUTLET(COPTFILENAME, LMAILFLAG)
    RT_METHOD(FILLATARRAY, PBGROUPLIST, PBCUSTLIST, PBMONTHLIST, PBMSRLIST, ADDPACKCOLUMN, ADDQTYCOLUMN, ADDRATECOLUMN)
    RT_METHOD(PBASMLIST, INIT, PBADVPRODLIST, PBMSGROUPLIST, PBPRODUCTLIST, PBSCACLIST, CUSTLISTGROUPADDPARAM)
    RT_METHOD(CUSTLISTGROUPUPDATEPARAM, CUSTLISTGROUPPOSTINIT)
    RT_ACCESS(CUSTLISTGROUPPROMPT, CUSTLISTGROUPNAMEWIDTH)
    RT_METHOD(PBCUSTLISTBYGROUP, PBCDTYPELISTWITHCRDR, FILLVALUEARRAY, PBSCSUPLIST, PBSUPLIST)
    RT_METHOD(PBCDTYPELIST, PBSHELFLIST, PBGENRICLIST, SUPLISTGROUPADDPARAM)
    RT_METHOD(PBSUPLISTBYGROUP)
    RT_ACCESS(SUPLISTGROUPPROMPT)
    RT_METHOD(SUPLISTGROUPPOSTINIT, SUPLISTGROUPUPDATEPARAM)
    RT_ACCESS(SUPLISTGROUPNAMEWIDTH)
    RT_METHOD(PBADVGROUPPRODLIST, PBCATEGORYLIST, PBPOSTINGACLIST, PBADVGROUPCATPRODLIST)
    RT_METHOD(PBATTRIBLIST)
public:
    TBWINREPORTKN();

    std::string COPTFILENAME;
    bool LMAILFLAG = false;
#define TBWINREPORTKN_LISTS(X)                                                                                        \
    X(ATARRAY)                                                                                                        \
    X(ATRNGARRAY) X(PDARRAY) X(PDRNGARRAY) X(GPARRAY) X(GPRNGARRAY) X(MGARRAY) X(MGRNGARRAY) X(CUARRAY) X(CURNGARRAY) \
        X(SUARRAY) X(SURNGARRAY) X(USARRAY) X(USRNGARRAY) X(CATARRAY) X(CATRNGARRAY) X(GENARRAY) X(GENRNGARRAY)       \
            X(MNTHARRAY) X(MNTHRNGARRAY) X(MRARRAY) X(MRRNGARRAY) X(DMARRAY) X(DMRNGARRAY) X(SHELFARRAY)              \
                X(SHELFRNGARRAY) X(POSTACARRAY) X(POSTACRNGARRAY)
#define TBWINREPORTKN_TABLES(X) \
    X(PRODTBL) X(GROUPTBL) X(MGRPTBL) X(CUSTTBL) X(SUPTBL) X(MSRTBL) X(DMTBL) X(USERTBL) X(CATTBL) X(__PACKINGCOLUMN)
#define TBWINREPORTKN_MEMBER(N) rt::Value N;
    TBWINREPORTKN_LISTS(TBWINREPORTKN_MEMBER)
    TBWINREPORTKN_TABLES(TBWINREPORTKN_MEMBER)
#undef TBWINREPORTKN_MEMBER
    int32_t PRODLISTORDER = 2;
    int32_t ADVPRODLISTORDER = 3;
    bool PRODLISTBYGROUP = false;
    bool PRODSELECTEDFLAG = true;
    bool SUPLISTOFMASTERAC = false;
    bool REPORTINBOX = false;
    std::string CUSTLISTOPT;
    std::string CUSTLISTGROUP;
    std::string SUPLISTOPT;
    std::string SUPLISTGROUP;
    std::string MSCNAME;
    uint32_t MSCISNO = 0;
    std::string SALERTNTYPES;

    // (owner, three parameter-window switches): the box setting, the base
    // report's creation, then the group kinds and the schedule memory.
    rt::Value INIT(rt::Args a);

    // ---- pickers (kn/tbwinreportkn.cpp); each takes the parameter window
    // first and answers TRUE.
    rt::Value PBATTRIBLIST(rt::Args a);
    rt::Value FILLATARRAY(rt::Args a);
    rt::Value PBGROUPLIST(rt::Args a);  // (window, show = TRUE, first tick = FALSE)
    rt::Value PBCUSTLIST(rt::Args a);
    rt::Value PBMONTHLIST(rt::Args a);
    rt::Value PBMSRLIST(rt::Args a);
    rt::Value PBASMLIST(rt::Args a);
    rt::Value PBMSGROUPLIST(rt::Args a);  // (window, show = TRUE, first tick = FALSE)
    rt::Value PBPRODUCTLIST(rt::Args a);  // (window, show = TRUE)
    rt::Value PBSCACLIST(rt::Args a);
    rt::Value PBCATEGORYLIST(rt::Args a);
    rt::Value PBPOSTINGACLIST(rt::Args a);  // (window, show = TRUE)
    rt::Value PBSCSUPLIST(rt::Args a);
    rt::Value PBSUPLIST(rt::Args a);
    rt::Value PBCDTYPELIST(rt::Args a);  // (window, credit/debit = FALSE, purchase = FALSE)
    rt::Value PBCDTYPELISTWITHCRDR(rt::Args a);
    rt::Value FILLVALUEARRAY(rt::Args a);  // (caption, code): {caption, code} pairs
    rt::Value PBSHELFLIST(rt::Args a);
    rt::Value PBGENRICLIST(rt::Args a);
    // The advanced product pickers: (window, selection-row block, show = TRUE).
    rt::Value PBADVPRODLIST(rt::Args a);
    rt::Value PBADVGROUPPRODLIST(rt::Args a);
    rt::Value PBADVGROUPCATPRODLIST(rt::Args a);

    // ---- customer and supplier group rows (kn/grouprows.cpp): an edit for
    // a group value of the kind CUSTLISTOPT / SUPLISTOPT names (schedule,
    // station, area, region, sales person, locality, MSR; "UD" asks) and a
    // button listing the group's parties.
    // (row, column, caption width, field width, button row, column, width,
    // report schedules = TRUE, posting accounts = FALSE)
    rt::Value CUSTLISTGROUPADDPARAM(rt::Args a);
    rt::Value CUSTLISTGROUPPOSTINIT(rt::Args a);
    rt::Value CUSTLISTGROUPUPDATEPARAM(rt::Args a);
    std::string CUSTLISTGROUPPROMPT() const;
    int32_t CUSTLISTGROUPNAMEWIDTH() const;
    rt::Value PBCUSTLISTBYGROUP(rt::Args a);     // (window, show = TRUE)
    rt::Value SUPLISTGROUPADDPARAM(rt::Args a);  // as the customers' without posting accounts
    rt::Value SUPLISTGROUPPOSTINIT(rt::Args a);
    rt::Value SUPLISTGROUPUPDATEPARAM(rt::Args a);
    std::string SUPLISTGROUPPROMPT() const;
    int32_t SUPLISTGROUPNAMEWIDTH() const;
    rt::Value PBSUPLISTBYGROUP(rt::Args a);

    // ---- pack, quantity and rate columns (kn/kncolumns.cpp): the thirteen
    // arguments of ADDCOLUMN; the quantity and rate columns take a
    // fourteenth (not used) and the pack column to tie to.
    rt::Value ADDPACKCOLUMN(rt::Args a);
    rt::Value ADDQTYCOLUMN(rt::Args a);
    rt::Value ADDRATECOLUMN(rt::Args a);

private:
    // The point just right of the parameter window, level with its top.
    rt::Value list_origin();
    rt::Value param_window();
    // The common shape of a picker over a pair: the list function gets the
    // display list and a copy of the selection; on OK a changed selection
    // empties the product pair before the two are stored.
    rt::Value advanced_pick(rt::Args a, bool by_group, bool category_window);
    void group_add_param(rt::Args a, bool customers);
    void group_post_init(bool customers);
    void group_update_param(bool customers);
    void list_by_group(bool customers, bool show);
    template <class F>
    void pick_pair(rt::Value& display, rt::Value& selection, F list_function);
};
