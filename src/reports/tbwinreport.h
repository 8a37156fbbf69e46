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

    // ---- line output (reportlines.cpp) ----

    // ---- column list, widths, bars and totals (reportcolumns.cpp) ----

    // ---- fonts and measurement (reportfonts.cpp) ----

    // ADDTBFONT(name, family, size, face, character set, bold, underline,
    // fixed pitch): appends {TBFONT, name, family, size, face, set, bold,
    // underline, fixed} to AFONTARR.
    bool ADDTBFONT(rt::Args a);
    // ADDDEFAULTFONTS([face]): the twelve standard fonts (FONTVERYLARGE ..
    // FONTVERYSMALL and their "UL" forms) in that face, appended; without a
    // face AFONTARR starts again in FONTFACE.
    bool ADDDEFAULTFONTS(rt::Args a);
    // __ADDFONTSTOPLOTTER(device): the device's font list made anew from
    // AFONTARR, same order, fonts of its own.
    bool __ADDFONTSTOPLOTTER(rt::Args a);
    // SETCURRENTFONT(device, name [, face]): selects the named font on the
    // device (registering the standard fonts of a new face); the device's
    // font after the call.
    rt::Value SETCURRENTFONT(rt::Args a);
    rt::Value FONTCHANGEFORCED(rt::Args a);
    // SETPRINTCODES(printer [, force]): fills or empties the escape strings.
    bool SETPRINTCODES(rt::Args a);
    // UPDATECOLFONT(@on codes, @off codes, compressed, elite).
    bool UPDATECOLFONT(rt::Args a);
    // SETPLOTTER(printer, second device): measures the devices and gives
    // them their measures and fonts.
    bool SETPLOTTER(rt::Args a);
    // Character width and line height of Windows output; 1 for line output.
    double CHRWIDTH() const;
    double LINEHEIGHT() const;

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

    // ---- protected: column list (reportcolumns.cpp) ----

    // ---- protected: fonts and measurement (reportfonts.cpp) ----

    // Windows pages: not DOS-based, target neither Grid nor Export.
    bool windows_output() const;
    // Position in AFONTARR of the font of that name and face, 0 when none.
    size_t font_position(rt::Symbol name, const std::string& face) const;
};

// The first edition's report base: the file a report writes when asked to
// (COPTFILENAME) and whether it was asked for a mailing (LMAILFLAG).
class TBWINREPORTKN : public TBWINREPORT {
    RT_CLASS(TBWINREPORTKN)
public:
    std::string COPTFILENAME;
    bool LMAILFLAG = false;
};
