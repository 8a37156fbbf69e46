// TBREPORT: the text-mode report. Its output is plain character lines for a
// character printer, the text preview or a text file: a spool file in which
// every line begins with its CR LF, printer escape strings are embedded for
// the printer and a file and left out for the screen, and rules use the
// code page 437 line characters on paper and "-" and "|" on the screen.
//
// A subclass adds its parameter rows (ADDPARAM) and reads them in its
// UPDATEPARAM; once the base UPDATEPARAM has opened the output (PRINTON) it
// writes its rows with QOUT and QQOUT, the page machinery adding headings,
// foot lines and ejects, and ends with PRINTOFF, which delivers the file to
// the printer port, the preview or leaves it as the chosen file.
//
// Every property is readable and assignable by name. What a stored text's
// run sets on a report it is handed ends with the run, but the print's
// progress (as the window report's header says, tbwinreport.h). What the run calls of
// its own that a subclass may replace (SETDEFAULTVALUES, PRINTHEADING,
// SKIPPAGE, PRINTSTART, ...) is a virtual member; the parameter window
// reaches UPDATEPARAM and its buttons' handlers by name. The report's
// windows (parameter window, wait window, preview, print options, save
// dialog) are created by class name: without them (no window library
// registered) the report still writes its spool file.
//
// The methods live in four files: tbreport.cpp (object, escape strings,
// rules, QOUT/QQOUT, TBFMTREPORT), tbreportpages.cpp (pages and headings),
// tbreportspool.cpp (destinations, spool files, delivery) and
// tbreportparams.cpp (parameter window and print menu).
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/object.h"
#include "reports/tbreport.names.h"

// Properties by type, in the class's declaration order within each type.
#define TBREPORT_VALUE_FIELDS(X)                                                                                   \
    X(OOWNER) X(OORIGIN) X(PTRHANDLE) X(CURRENTDATE) X(HEADLINE) X(FOOTLINE) X(FONT) X(OPRINTINGDEVICE)         \
    X(DATEFROM) X(DATEUPTO) X(TBGRAPH) X(OWAITWINDOW)
#define TBREPORT_TEXT_FIELDS(X)                                                                                    \
    X(CTEXT) X(COMPANY) X(COADDRESS) X(OUTPUTFILE) X(REPONAME) X(TLCBAR) X(HZBAR) X(TBAR) X(TRCBAR) X(BAR)         \
    X(LMCONNECT) X(PLUSBAR) X(RMCONNECT) X(BLCBAR) X(INVTBAR) X(BRCBAR) X(UNDERLINESTR) X(LARGEUNDERSTR)           \
    X(PRINTMODE) X(HEADERFILE) X(FOOTERFILE) X(PRINTERTYPE) X(MACHINEID) X(PRNSETUPSTR) X(PRNRESETSTR)             \
    X(PRINTERPORT) X(SIXINCHLEN) X(REVLF) X(PARTREVLF) X(UNDERCHAR) X(OPTREPONAME)
#define TBREPORT_LOGICAL_FIELDS(X)                                                                                 \
    X(LSHOWPRINTMENU) X(CONTINUED) X(FIRSTTIME) X(LSETPRINTON) X(CHECKPAGESKIP) X(FIRSTPAGE) X(LPRINTCOMP)         \
    X(LPRINTLINE) X(DOSBASED) X(LGETDATERANGE) X(LADDGRAPH) X(PRINTCOMP) X(PRINTDATE) X(PRINTPAGE) X(PAGESKIP)     \
    X(USEZEROTEAR) X(SINGLREVLF) X(HWFEATURE) X(MSP_IBM) X(ISMASTER)
#define TBREPORT_NUMBER_FIELDS(X)                                                                                  \
    X(PRINTOPT) X(LINECOUNT) X(PAGECOUNT) X(PAGEWIDTH) X(PAGELENGTH) X(STARTPGNO) X(STARTPAGE) X(ENDPAGE)          \
    X(NCOPIES) X(PAGEPGMARGIN) X(LEFTMARGIN) X(VALROUNDEDBY) X(PGMARGIN) X(FWDLFNOS) X(REVLFNOS)

class TBREPORT : public rt::Object {
    RT_CLASS(TBREPORT)
    RT_METHOD(ISPRINTERON)
    RT_ACCESS(ONFILE, ONPRINTER, ONSCREEN)
    RT_METHOD(QQOUT, SETPRINTOFF, SETPRINTON, INIT, SETPRINTCODES, UNDERLINE, SETBARS, SKIPPAGE, PRINTOFF, ADDPARAM)
    RT_METHOD(PRINTON, ADDPRINTMENU, GETPARAMVALUE, UPDATEPARAM, BUTTONCLICK, ADDDATERANGE, READPARAM, STOPREPORT)
    RT_METHOD(PRINTHEADING, PRINTINGDEVICESETUP, PUSHREPOKBUTTON, PUSHREPEXITBUTTON, CHECKPAGE, PRINTGROUPHEADING, QOUT)
    RT_METHOD(LISTBOXSELECT, SKIPLINES, STATUSMESSAGE, PREVIEWPRINT, PREVIEWDESTROY, SHOW, REINIT, GETPRNFILENAME)
    RT_ACCESS(PARAMWINDOW)
    RT_METHOD(DESTROY, SETDEFAULTVALUES, GRAPHQOUT, PREVIEWGRAPH, WAITQUIT, EDITFOCUSCHANGE, GETCONTROL, POSTINIT)
    RT_METHOD(PAGEBREAK, PRINTHEADLINE, DESTRUCT, AXIT)
    RT_ACCESS(DOSBASEDONLY)
    RT_METHOD(INITFROMGLOBALCONST)
    // Where the run's output goes: its file, device, printer port and spool.
    RT_OUTLET(PTRHANDLE, OPRINTINGDEVICE, OUTPUTFILE, HEADERFILE, FOOTERFILE, PRINTERPORT, PRINTOPT)
    RT_ACCESS(PORTNAME)
    RT_METHOD(PRINTSTART, F2OPTIONS)
public:
#define TBREPORT_VALUE_MEMBER(N) rt::Value N;
#define TBREPORT_TEXT_MEMBER(N) std::string N;
#define TBREPORT_LOGICAL_MEMBER(N) bool N = false;
#define TBREPORT_NUMBER_MEMBER(N) int32_t N = 0;
    TBREPORT_VALUE_FIELDS(TBREPORT_VALUE_MEMBER)
    TBREPORT_TEXT_FIELDS(TBREPORT_TEXT_MEMBER)
    TBREPORT_LOGICAL_FIELDS(TBREPORT_LOGICAL_MEMBER)
    TBREPORT_NUMBER_FIELDS(TBREPORT_NUMBER_MEMBER)
#undef TBREPORT_VALUE_MEMBER
#undef TBREPORT_TEXT_MEMBER
#undef TBREPORT_LOGICAL_MEMBER
#undef TBREPORT_NUMBER_MEMBER

    TBREPORT();

    // ---- object, escape strings, rules and output lines (tbreport.cpp)
    // INIT(owner, parameter dialog owned by the owner = FALSE, parameters
    // on a dialog = TRUE (else on a data window of the owner)).
    rt::Value INIT(rt::Args a);
    bool INITFROMGLOBALCONST();
    // Resets the run state; destination, page size and range, title and
    // settings stay.
    virtual bool REINIT();
    virtual rt::Value DESTRUCT();
    rt::Value AXIT();
    bool DOSBASEDONLY() const { return dos_based_only_; }
    rt::Value set_dosbasedonly(const rt::Value& flag);
    bool ONSCREEN() const { return PRINTOPT == 1; }
    bool ONPRINTER() const { return PRINTOPT == 2; }
    bool ONFILE() const { return PRINTOPT == 3; }
    bool ISPRINTERON() const { return true; }
    bool SETPRINTON();
    bool SETPRINTOFF();
    bool SETPRINTCODES(const rt::Value& on);
    // SETBARS(rule character = UNDERCHAR).
    bool SETBARS(rt::Args a);
    // New line: page test (while CHECKPAGESKIP), CR LF and the text while
    // writing is on; the line is counted in any case.
    bool QOUT(rt::Args a);
    // Same line: the text while writing is on.
    bool QQOUT(rt::Args a);
    // UNDERLINE(width = PAGEWIDTH, character = HZBAR, start code = FONT:DS,
    // end code = FONT:DS_OFF): a rule text, codes left out on the screen.
    virtual std::string UNDERLINE(rt::Args a);

    // ---- pages and headings (tbreportpages.cpp)
    virtual bool CHECKPAGE(rt::Args a);
    virtual bool SKIPPAGE(rt::Args a);
    bool PAGEBREAK(rt::Args a);
    bool SKIPLINES(rt::Args a);
    // PRINTHEADING(company block = LPRINTCOMP).
    virtual bool PRINTHEADING(rt::Args a);
    virtual bool PRINTHEADLINE(rt::Args a);
    // PRINTGROUPHEADING(head lines = TRUE, new heading = FALSE).
    bool PRINTGROUPHEADING(rt::Args a);
    bool WAITQUIT(rt::Args a);

    // ---- destinations and spooling (tbreportspool.cpp)
    // PRINTON(destination, file name): opens the output; TRUE when open.
    virtual bool PRINTON(rt::Args a);
    // The first spool file of that base name that can be created.
    std::string GETPRNFILENAME(const rt::Value& base);
    // PRINTOFF(eject = TRUE, no final line = FALSE, foot lines = TRUE).
    bool PRINTOFF(rt::Args a);
    virtual bool PRINTSTART(rt::Args a);
    virtual bool STOPREPORT(rt::Args a);
    std::string PORTNAME();
    bool PRINTINGDEVICESETUP(rt::Args a);
    // STATUSMESSAGE(text, second = "", third = "").
    virtual bool STATUSMESSAGE(rt::Args a);
    rt::Value PREVIEWPRINT(rt::Args a);
    rt::Value PREVIEWGRAPH(rt::Args a);
    rt::Value PREVIEWDESTROY(rt::Args a);
    bool GRAPHQOUT(rt::Args a);

    // ---- parameter window and print menu (tbreportparams.cpp)
    rt::Value PARAMWINDOW();
    rt::Value ADDPARAM(rt::Args a);
    rt::Value GETPARAMVALUE(rt::Args a);
    rt::Value GETCONTROL(rt::Args a);
    // READPARAM(caption, position, print menu row, print menu column, help
    // context, ask = TRUE).
    rt::Value READPARAM(rt::Args a);
    virtual bool ADDDATERANGE(rt::Args a);
    virtual bool ADDPRINTMENU(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value EDITFOCUSCHANGE(rt::Args a);
    rt::Value BUTTONCLICK(rt::Args a);
    rt::Value LISTBOXSELECT(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value DESTROY(rt::Args a);
    virtual rt::Value PUSHREPOKBUTTON(rt::Args a);
    rt::Value PUSHREPEXITBUTTON(rt::Args a);
    rt::Value F2OPTIONS(rt::Args a);
    rt::Value SHOW(rt::Args a);
    virtual rt::Value SETDEFAULTVALUES(rt::Args a);

protected:
    // Writes bytes to the open output file (nothing when none is open); a
    // short write is remembered for the end of the run.
    void write_out(const std::string& bytes);
    // At the end of the output: whether everything reached the file (a
    // chosen file then takes its name). When not, says so, closes and
    // removes the file, so that no half report is printed, previewed or
    // left as the chosen file.
    bool output_complete();
    // Lets pending window events run (on the window thread only).
    static void pump();
    // Starts and ends a stretch with the page test off.
    struct PageTestOff {
        explicit PageTestOff(TBREPORT& r) : r_(r), saved_(r.CHECKPAGESKIP) { r.CHECKPAGESKIP = false; }
        ~PageTestOff() { r_.CHECKPAGESKIP = saved_; }
        PageTestOff(const PageTestOff&) = delete;
        PageTestOff& operator=(const PageTestOff&) = delete;
        TBREPORT& r_;
        bool saved_;
    };
    void line(const std::string& text) { QOUT({rt::Value(text)}); }
    void blank_line() { QOUT({}); }
    // The page-range switch after a page end.
    void page_range_switch();
    // A text file (header or footer) completed with DEFAULTDIR, wrapped to
    // the page width, one QOUT a line; nothing when missing or empty.
    void print_text_file(const std::string& name);
    std::string code(const rt::Symbol& name) const;  // an escape string of FONT
    // Prints the spool file OUTPUTFILE on the report's printer, once a
    // copy: as it stands on the port, or, on a printer set up as "Print to
    // File (PDF)", as pages of that PDF (told where it went). A failure is
    // told and the spool file stays. `say_where`: a print to the port says
    // where it went too. Whether it was printed.
    bool print_spool(bool say_where);

    // Hidden state.
    rt::Value OPARAMDIALOG;
    rt::Value OPARAMDATAWINDOW;
    bool LPARAMONDATAWINDOW = false;
    bool dos_based_only_ = false;
    std::string write_error_;   // why a write to the output file fell short
    std::string working_file_;  // a chosen output file's working name while it is written
};

// TBFMTREPORT: the text-mode report of user-written definitions; it keeps
// every property name it does not declare, with its value, on the object.
class TBFMTREPORT : public TBREPORT {
    RT_CLASS(TBFMTREPORT)
    RT_IVAR(IVARARRAY)
public:
    rt::Array IVARARRAY;

    rt::Value NOIVARGET(rt::Symbol name) override;
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;
};
