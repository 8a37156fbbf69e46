// The report base class TBWINREPORT: the object that owns one report's
// parameter window, wait window, print settings, page counters, box
// characters, column list, fonts, page model and devices, and runs the
// report from its parameter window to the delivered output. A report of
// the program derives from it, adds its parameter rows, its columns and
// its data loop (the hooks EXPOSE, DRAWWINDOW, POSTINIT, UPDATEPARAM,
// DEFINECOLUMNS, START, DESTROY, each ending with the base's), and the
// engine does the rest.
//
// The hooks and the operations a subclass may replace are reached by name
// (rt::send), so that a subclass's own method runs; the engine's files call
// each other that way too. Its windows (parameter window, wait window,
// preview, grid window) are created by class name and live in the window
// libraries above.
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

#include "platform/runtime/object.h"

class TBWINREPORT : public rt::Object {
    RT_CLASS(TBWINREPORT)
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

    // The parameter window: OPARAMDATAWINDOW in data-window mode, else
    // OPARAMDIALOG.
    rt::Value PARAMWINDOW();

    // ---- parameter window and print menu (reportparams.cpp) ----

    // ---- output targets (reporttargets.cpp) ----

    // ---- page structure (reportpages.cpp) ----

    // The page heading: company block, heading file, name line, head lines
    // (lPrintComp optional, default LPRINTCOMP).
    bool PRINTHEADING(rt::Args a);
    bool PRINTCOMPANY(rt::Args a);
    bool PRINTREPONAME();
    // Head lines: plain in DOS-only mode, else PRINTHEADLINE.
    bool PRINTHEADLINE_();
    bool PRINTHEADLINE();
    // The page foot (lContinued): foot lines, stop mark, "...Continued".
    bool PRINTFOOTLINE_(const rt::Value& continued);
    bool PRINTFOOTLINE();
    bool PRINTREPORTFOOTER();
    // PRINTGROUPHEADING(lHeadLine = TRUE, lFullHeading = FALSE).
    bool PRINTGROUPHEADING(rt::Args a);
    // FALSE when it started a new page.
    bool CHECKPAGE();
    bool CHECKOUTOFPAGE();
    double FOOTLINEHEIGHT();
    bool CHECKINGPAGESTOP();
    bool CHECKINGPAGESTART();
    bool PAGEBREAK();
    bool SKIPPAGE();
    bool SKIPLINES(const rt::Value& lines);
    bool PRINTLASTLINE();
    // Adds a line element (or, without one, the working line) to the page.
    bool ADDTEXTLINE_(rt::Args a);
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
    bool LINEFEEDREV();
    bool LINEFEEDFWD();

    // New line (QOUT_) and same line (QQOUT_) for the output of the run.
    bool QOUT_(rt::Args a);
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

    // ---- fonts and measurement (reportfonts.cpp) ----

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

    // ---- protected: parameter window and print menu (reportparams.cpp) ----

    // ---- protected: output targets (reporttargets.cpp) ----

    // ---- protected: page structure (reportpages.cpp) ----

    // ---- protected: line output (reportlines.cpp) ----

    // The three kinds of output, decided at every call from the target.
    enum class OutKind { Grid, Dos, Windows };
    OutKind out_kind();
    // Writes bytes to the open DOS output file.
    void dos_write(std::string_view bytes);

    // ---- protected: column list (reportcolumns.cpp) ----

    // ---- protected: fonts and measurement (reportfonts.cpp) ----
};

// The first edition's report base: the file a report writes when asked to
// (COPTFILENAME) and whether it was asked for a mailing (LMAILFLAG).
class TBWINREPORTKN : public TBWINREPORT {
    RT_CLASS(TBWINREPORTKN)
public:
    std::string COPTFILENAME;
    bool LMAILFLAG = false;
};
