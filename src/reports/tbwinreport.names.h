// Written by cmake/declared_classes.py from src/reports/tbwinreport.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TBWINREPORT;
class TBWINREPORTKN;

namespace names {

// TBWINREPORT: its members.
struct TBWINREPORT {
    struct Msg {
        static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
        static const ::rt::Symbol& OORIGIN() { return "OORIGIN"_sym; }
        static const ::rt::Symbol& PTRHANDLE() { return "PTRHANDLE"_sym; }
        static const ::rt::Symbol& CTEXT() { return "CTEXT"_sym; }
        static const ::rt::Symbol& COMPANY() { return "COMPANY"_sym; }
        static const ::rt::Symbol& COADDRESS() { return "COADDRESS"_sym; }
        static const ::rt::Symbol& CURRENTDATE() { return "CURRENTDATE"_sym; }
        static const ::rt::Symbol& PRINTOPT() { return "PRINTOPT"_sym; }
        static const ::rt::Symbol& LSHOWPRINTMENU() { return "LSHOWPRINTMENU"_sym; }
        static const ::rt::Symbol& OUTPUTFILE() { return "OUTPUTFILE"_sym; }
        static const ::rt::Symbol& LINECOUNT() { return "LINECOUNT"_sym; }
        static const ::rt::Symbol& PAGECOUNT() { return "PAGECOUNT"_sym; }
        static const ::rt::Symbol& HEADLINE() { return "HEADLINE"_sym; }
        static const ::rt::Symbol& FOOTLINE() { return "FOOTLINE"_sym; }
        static const ::rt::Symbol& REPORTFOOTER() { return "REPORTFOOTER"_sym; }
        static const ::rt::Symbol& PAGEWIDTH() { return "PAGEWIDTH"_sym; }
        static const ::rt::Symbol& PAGELENGTH() { return "PAGELENGTH"_sym; }
        static const ::rt::Symbol& REPONAME() { return "REPONAME"_sym; }
        static const ::rt::Symbol& CONTINUED() { return "CONTINUED"_sym; }
        static const ::rt::Symbol& FIRSTTIME() { return "FIRSTTIME"_sym; }
        static const ::rt::Symbol& LSETPRINTON() { return "LSETPRINTON"_sym; }
        static const ::rt::Symbol& NCHECKPAGESKIP() { return "NCHECKPAGESKIP"_sym; }
        static const ::rt::Symbol& STARTPGNO() { return "STARTPGNO"_sym; }
        static const ::rt::Symbol& STARTPAGE() { return "STARTPAGE"_sym; }
        static const ::rt::Symbol& ENDPAGE() { return "ENDPAGE"_sym; }
        static const ::rt::Symbol& FIRSTPAGE() { return "FIRSTPAGE"_sym; }
        static const ::rt::Symbol& LEFTMARGIN() { return "LEFTMARGIN"_sym; }
        static const ::rt::Symbol& PAGEPGMARGIN() { return "PAGEPGMARGIN"_sym; }
        static const ::rt::Symbol& LPRINTCOMP() { return "LPRINTCOMP"_sym; }
        static const ::rt::Symbol& LPRINTLINE() { return "LPRINTLINE"_sym; }
        static const ::rt::Symbol& DOSBASED() { return "DOSBASED"_sym; }
        static const ::rt::Symbol& FONT() { return "FONT"_sym; }
        static const ::rt::Symbol& PARAMFILENAME() { return "PARAMFILENAME"_sym; }
        static const ::rt::Symbol& OPRINTINGDEVICE() { return "OPRINTINGDEVICE"_sym; }
        static const ::rt::Symbol& TLCBAR() { return "TLCBAR"_sym; }
        static const ::rt::Symbol& HZBAR() { return "HZBAR"_sym; }
        static const ::rt::Symbol& TBAR() { return "TBAR"_sym; }
        static const ::rt::Symbol& TRCBAR() { return "TRCBAR"_sym; }
        static const ::rt::Symbol& BAR() { return "BAR"_sym; }
        static const ::rt::Symbol& LMCONNECT() { return "LMCONNECT"_sym; }
        static const ::rt::Symbol& PLUSBAR() { return "PLUSBAR"_sym; }
        static const ::rt::Symbol& RMCONNECT() { return "RMCONNECT"_sym; }
        static const ::rt::Symbol& BLCBAR() { return "BLCBAR"_sym; }
        static const ::rt::Symbol& INVTBAR() { return "INVTBAR"_sym; }
        static const ::rt::Symbol& BRCBAR() { return "BRCBAR"_sym; }
        static const ::rt::Symbol& UNDERLINESTR() { return "UNDERLINESTR"_sym; }
        static const ::rt::Symbol& LARGEUNDERSTR() { return "LARGEUNDERSTR"_sym; }
        static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
        static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
        static const ::rt::Symbol& LGETDATERANGE() { return "LGETDATERANGE"_sym; }
        static const ::rt::Symbol& TBGRAPH() { return "TBGRAPH"_sym; }
        static const ::rt::Symbol& LADDGRAPH() { return "LADDGRAPH"_sym; }
        static const ::rt::Symbol& LADDGRID() { return "LADDGRID"_sym; }
        static const ::rt::Symbol& OWAITWINDOW() { return "OWAITWINDOW"_sym; }
        static const ::rt::Symbol& OPREVIEWWINDOW() { return "OPREVIEWWINDOW"_sym; }
        static const ::rt::Symbol& OPRINTER() { return "OPRINTER"_sym; }
        static const ::rt::Symbol& OSCREEN() { return "OSCREEN"_sym; }
        static const ::rt::Symbol& OPAGE() { return "OPAGE"_sym; }
        static const ::rt::Symbol& OLINE() { return "OLINE"_sym; }
        static const ::rt::Symbol& RCHRWIDTH() { return "RCHRWIDTH"_sym; }
        static const ::rt::Symbol& RLINEHEIGHT() { return "RLINEHEIGHT"_sym; }
        static const ::rt::Symbol& AFONTARR() { return "AFONTARR"_sym; }
        static const ::rt::Symbol& NCURRENTFONT() { return "NCURRENTFONT"_sym; }
        static const ::rt::Symbol& FONTSIZE() { return "FONTSIZE"_sym; }
        static const ::rt::Symbol& FONTFAMILY() { return "FONTFAMILY"_sym; }
        static const ::rt::Symbol& FONTFACE() { return "FONTFACE"_sym; }
        static const ::rt::Symbol& NCOPIES() { return "NCOPIES"_sym; }
        static const ::rt::Symbol& GRIDWINDOW() { return "GRIDWINDOW"_sym; }
        static const ::rt::Symbol& COLUMNLIST() { return "COLUMNLIST"_sym; }
        static const ::rt::Symbol& GRIDDATALIST() { return "GRIDDATALIST"_sym; }
        static const ::rt::Symbol& GRIDPROPERTYLIST() { return "GRIDPROPERTYLIST"_sym; }
        static const ::rt::Symbol& UNITFORGRAPH() { return "UNITFORGRAPH"_sym; }
        static const ::rt::Symbol& SPECIALROW() { return "SPECIALROW"_sym; }
        static const ::rt::Symbol& LCALLFROMPREVIEW() { return "LCALLFROMPREVIEW"_sym; }
        static const ::rt::Symbol& LLASTLINEISHZLINE() { return "LLASTLINEISHZLINE"_sym; }
        static const ::rt::Symbol& LREADPARAM() { return "LREADPARAM"_sym; }
        static const ::rt::Symbol& BOXSIZECOL() { return "BOXSIZECOL"_sym; }
        static const ::rt::Symbol& CARGOCOL() { return "CARGOCOL"_sym; }
        static const ::rt::Symbol& VALROUNDEDBY() { return "VALROUNDEDBY"_sym; }
        static const ::rt::Symbol& PRINTMODE() { return "PRINTMODE"_sym; }
        static const ::rt::Symbol& PRINTCOMP() { return "PRINTCOMP"_sym; }
        static const ::rt::Symbol& PRINTDATE() { return "PRINTDATE"_sym; }
        static const ::rt::Symbol& PRINTPAGE() { return "PRINTPAGE"_sym; }
        static const ::rt::Symbol& PGMARGIN() { return "PGMARGIN"_sym; }
        static const ::rt::Symbol& HEADERFILE() { return "HEADERFILE"_sym; }
        static const ::rt::Symbol& FOOTERFILE() { return "FOOTERFILE"_sym; }
        static const ::rt::Symbol& PRINTERTYPE() { return "PRINTERTYPE"_sym; }
        static const ::rt::Symbol& OPTREPONAME() { return "OPTREPONAME"_sym; }
        static const ::rt::Symbol& PAGESKIP() { return "PAGESKIP"_sym; }
        static const ::rt::Symbol& MACHINEID() { return "MACHINEID"_sym; }
        static const ::rt::Symbol& PRNSETUPSTR() { return "PRNSETUPSTR"_sym; }
        static const ::rt::Symbol& PRNRESETSTR() { return "PRNRESETSTR"_sym; }
        static const ::rt::Symbol& PRINTERPORT() { return "PRINTERPORT"_sym; }
        static const ::rt::Symbol& F2PRINTERPORT() { return "F2PRINTERPORT"_sym; }
        static const ::rt::Symbol& USEZEROTEAR() { return "USEZEROTEAR"_sym; }
        static const ::rt::Symbol& FWDLFNOS() { return "FWDLFNOS"_sym; }
        static const ::rt::Symbol& SIXINCHLEN() { return "SIXINCHLEN"_sym; }
        static const ::rt::Symbol& REVLF() { return "REVLF"_sym; }
        static const ::rt::Symbol& REVLFNOS() { return "REVLFNOS"_sym; }
        static const ::rt::Symbol& SINGLREVLF() { return "SINGLREVLF"_sym; }
        static const ::rt::Symbol& PARTREVLF() { return "PARTREVLF"_sym; }
        static const ::rt::Symbol& HWFEATURE() { return "HWFEATURE"_sym; }
        static const ::rt::Symbol& MSP_IBM() { return "MSP_IBM"_sym; }
        static const ::rt::Symbol& ISMASTER() { return "ISMASTER"_sym; }
        static const ::rt::Symbol& UNDERCHAR() { return "UNDERCHAR"_sym; }
        static const ::rt::Symbol& PDOSBASED() { return "PDOSBASED"_sym; }
        static const ::rt::Symbol& CHANGEPAGEWIDTH() { return "CHANGEPAGEWIDTH"_sym; }
        static const ::rt::Symbol& PRINTPRINTERCODES() { return "PRINTPRINTERCODES"_sym; }
        static const ::rt::Symbol& TPAPERSIZE() { return "TPAPERSIZE"_sym; }
        static const ::rt::Symbol& MAILFLAG() { return "MAILFLAG"_sym; }
        static const ::rt::Symbol& LREPORTBLOCK() { return "LREPORTBLOCK"_sym; }
        static const ::rt::Symbol& LINCLCHLNQTY() { return "LINCLCHLNQTY"_sym; }
        static const ::rt::Symbol& LPINCLCHLNQTY() { return "LPINCLCHLNQTY"_sym; }
        static const ::rt::Symbol& LINCLFREEQTY() { return "LINCLFREEQTY"_sym; }
        static const ::rt::Symbol& LPINCLFREEQTY() { return "LPINCLFREEQTY"_sym; }
        static const ::rt::Symbol& LINCLRPLQTY() { return "LINCLRPLQTY"_sym; }
        static const ::rt::Symbol& LPINCLRPLQTY() { return "LPINCLRPLQTY"_sym; }
        static const ::rt::Symbol& LADDTAX() { return "LADDTAX"_sym; }
        static const ::rt::Symbol& LPADDTAX() { return "LPADDTAX"_sym; }
        static const ::rt::Symbol& LADDABT() { return "LADDABT"_sym; }
        static const ::rt::Symbol& LPADDABT() { return "LPADDABT"_sym; }
        static const ::rt::Symbol& LLESSRETURN() { return "LLESSRETURN"_sym; }
        static const ::rt::Symbol& LPLESSRETURN() { return "LPLESSRETURN"_sym; }
        static const ::rt::Symbol& LLESSDISC() { return "LLESSDISC"_sym; }
        static const ::rt::Symbol& LPLESSDISC() { return "LPLESSDISC"_sym; }
        static const ::rt::Symbol& LPRINTZEROQTY() { return "LPRINTZEROQTY"_sym; }
        static const ::rt::Symbol& LPPRINTZEROQTY() { return "LPPRINTZEROQTY"_sym; }
        static const ::rt::Symbol& LPRINTFREEQTY() { return "LPRINTFREEQTY"_sym; }
        static const ::rt::Symbol& LPPRINTFREEQTY() { return "LPPRINTFREEQTY"_sym; }
        static const ::rt::Symbol& LPRINTREPLQTY() { return "LPRINTREPLQTY"_sym; }
        static const ::rt::Symbol& LPPRINTREPLQTY() { return "LPPRINTREPLQTY"_sym; }
        static const ::rt::Symbol& LNILTRANPROD() { return "LNILTRANPROD"_sym; }
        static const ::rt::Symbol& LPNILTRANPROD() { return "LPNILTRANPROD"_sym; }
        static const ::rt::Symbol& LLESSEXPBRK() { return "LLESSEXPBRK"_sym; }
        static const ::rt::Symbol& LPLESSEXPBRK() { return "LPLESSEXPBRK"_sym; }
        static const ::rt::Symbol& TRNVATSERIES() { return "TRNVATSERIES"_sym; }
        static const ::rt::Symbol& TRNDATATOVATHDR() { return "TRNDATATOVATHDR"_sym; }
        static const ::rt::Symbol& QXTRNDATATOVATHDR() { return "QXTRNDATATOVATHDR"_sym; }
        static const ::rt::Symbol& ADDCOLUMN() { return "ADDCOLUMN"_sym; }
        static const ::rt::Symbol& ADDAMTCOLUMN() { return "ADDAMTCOLUMN"_sym; }
        static const ::rt::Symbol& ADDACAMTCOLUMN() { return "ADDACAMTCOLUMN"_sym; }
        static const ::rt::Symbol& ADDBOXSIZECOL() { return "ADDBOXSIZECOL"_sym; }
        static const ::rt::Symbol& ADDCARGOCOL() { return "ADDCARGOCOL"_sym; }
        static const ::rt::Symbol& GETCOLUMN() { return "GETCOLUMN"_sym; }
        static const ::rt::Symbol& CLEARCOLUMNLIST() { return "CLEARCOLUMNLIST"_sym; }
        static const ::rt::Symbol& EMPTYALLCOLS() { return "EMPTYALLCOLS"_sym; }
        static const ::rt::Symbol& EMPTYALLFOOTER() { return "EMPTYALLFOOTER"_sym; }
        static const ::rt::Symbol& LASTPRINTABLECOL() { return "LASTPRINTABLECOL"_sym; }
        static const ::rt::Symbol& GETPRNWIDTH() { return "GETPRNWIDTH"_sym; }
        static const ::rt::Symbol& COLSPRNWIDTH() { return "COLSPRNWIDTH"_sym; }
        static const ::rt::Symbol& COLSDATAWIDTH() { return "COLSDATAWIDTH"_sym; }
        static const ::rt::Symbol& COLSPRNWIDTHRESET() { return "COLSPRNWIDTHRESET"_sym; }
        static const ::rt::Symbol& RESETCAPTIONS() { return "RESETCAPTIONS"_sym; }
        static const ::rt::Symbol& COLBARPOINTS() { return "COLBARPOINTS"_sym; }
        static const ::rt::Symbol& SETBARS() { return "SETBARS"_sym; }
        static const ::rt::Symbol& PRINTTOTALS() { return "PRINTTOTALS"_sym; }
        static const ::rt::Symbol& PRINTTOTALS_UPDATE() { return "PRINTTOTALS_UPDATE"_sym; }
        static const ::rt::Symbol& COLVALUEBYTOTAL() { return "COLVALUEBYTOTAL"_sym; }
        static const ::rt::Symbol& COLVALUEBYEVAL() { return "COLVALUEBYEVAL"_sym; }
        static const ::rt::Symbol& COLVALUEAREZERO() { return "COLVALUEAREZERO"_sym; }
        static const ::rt::Symbol& COLTOTALAREZERO() { return "COLTOTALAREZERO"_sym; }
        static const ::rt::Symbol& COLTOTALCHANGED() { return "COLTOTALCHANGED"_sym; }
        static const ::rt::Symbol& AMTROUNDEDBY() { return "AMTROUNDEDBY"_sym; }
        static const ::rt::Symbol& COLCOMPRESS() { return "COLCOMPRESS"_sym; }
        static const ::rt::Symbol& COLELITE() { return "COLELITE"_sym; }
        static const ::rt::Symbol& ADDTBFONT() { return "ADDTBFONT"_sym; }
        static const ::rt::Symbol& ADDDEFAULTFONTS() { return "ADDDEFAULTFONTS"_sym; }
        static const ::rt::Symbol& __ADDFONTSTOPLOTTER() { return "__ADDFONTSTOPLOTTER"_sym; }
        static const ::rt::Symbol& SETCURRENTFONT() { return "SETCURRENTFONT"_sym; }
        static const ::rt::Symbol& FONTCHANGEFORCED() { return "FONTCHANGEFORCED"_sym; }
        static const ::rt::Symbol& SETPRINTCODES() { return "SETPRINTCODES"_sym; }
        static const ::rt::Symbol& UPDATECOLFONT() { return "UPDATECOLFONT"_sym; }
        static const ::rt::Symbol& SETPLOTTER() { return "SETPLOTTER"_sym; }
        static const ::rt::Symbol& CHRWIDTH() { return "CHRWIDTH"_sym; }
        static const ::rt::Symbol& LINEHEIGHT() { return "LINEHEIGHT"_sym; }
        static const ::rt::Symbol& QOUTROW() { return "QOUTROW"_sym; }
        static const ::rt::Symbol& QQOUTROW() { return "QQOUTROW"_sym; }
        static const ::rt::Symbol& QOUTCOLS() { return "QOUTCOLS"_sym; }
        static const ::rt::Symbol& QOUTEMPTYLINE() { return "QOUTEMPTYLINE"_sym; }
        static const ::rt::Symbol& QOUTHZLINE() { return "QOUTHZLINE"_sym; }
        static const ::rt::Symbol& QOUTCOLHZLINE() { return "QOUTCOLHZLINE"_sym; }
        static const ::rt::Symbol& QOUTBITMAP() { return "QOUTBITMAP"_sym; }
        static const ::rt::Symbol& QOUTIMAGE() { return "QOUTIMAGE"_sym; }
        static const ::rt::Symbol& QOUTGRIDLINE() { return "QOUTGRIDLINE"_sym; }
        static const ::rt::Symbol& LINEFEEDREV() { return "LINEFEEDREV"_sym; }
        static const ::rt::Symbol& LINEFEEDFWD() { return "LINEFEEDFWD"_sym; }
        static const ::rt::Symbol& HZLINE() { return "HZLINE"_sym; }
        static const ::rt::Symbol& PRINTHEADING() { return "PRINTHEADING"_sym; }
        static const ::rt::Symbol& PRINTCOMPANY() { return "PRINTCOMPANY"_sym; }
        static const ::rt::Symbol& PRINTREPONAME() { return "PRINTREPONAME"_sym; }
        static const ::rt::Symbol& PRINTHEADLINE() { return "PRINTHEADLINE"_sym; }
        static const ::rt::Symbol& PRINTFOOTLINE() { return "PRINTFOOTLINE"_sym; }
        static const ::rt::Symbol& PRINTREPORTFOOTER() { return "PRINTREPORTFOOTER"_sym; }
        static const ::rt::Symbol& PRINTGROUPHEADING() { return "PRINTGROUPHEADING"_sym; }
        static const ::rt::Symbol& CHECKPAGE() { return "CHECKPAGE"_sym; }
        static const ::rt::Symbol& CHECKOUTOFPAGE() { return "CHECKOUTOFPAGE"_sym; }
        static const ::rt::Symbol& FOOTLINEHEIGHT() { return "FOOTLINEHEIGHT"_sym; }
        static const ::rt::Symbol& CHECKINGPAGESTOP() { return "CHECKINGPAGESTOP"_sym; }
        static const ::rt::Symbol& CHECKINGPAGESTART() { return "CHECKINGPAGESTART"_sym; }
        static const ::rt::Symbol& PAGEBREAK() { return "PAGEBREAK"_sym; }
        static const ::rt::Symbol& SKIPPAGE() { return "SKIPPAGE"_sym; }
        static const ::rt::Symbol& SKIPLINES() { return "SKIPLINES"_sym; }
        static const ::rt::Symbol& PRINTLASTLINE() { return "PRINTLASTLINE"_sym; }
        static const ::rt::Symbol& COLORCONDITIONLIST() { return "COLORCONDITIONLIST"_sym; }
        static const ::rt::Symbol& ADDCOLORCONDITION() { return "ADDCOLORCONDITION"_sym; }
        static const ::rt::Symbol& ADDPARAM() { return "ADDPARAM"_sym; }
        static const ::rt::Symbol& ADDDATERANGE() { return "ADDDATERANGE"_sym; }
        static const ::rt::Symbol& ADDREPORTBLOCK() { return "ADDREPORTBLOCK"_sym; }
        static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
        static const ::rt::Symbol& ADDPRINTMENU() { return "ADDPRINTMENU"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& GETPARAMVALUE() { return "GETPARAMVALUE"_sym; }
        static const ::rt::Symbol& GETCONTROL() { return "GETCONTROL"_sym; }
        static const ::rt::Symbol& SETDEFAULTVALUES() { return "SETDEFAULTVALUES"_sym; }
        static const ::rt::Symbol& PBSETDEFAULT() { return "PBSETDEFAULT"_sym; }
        static const ::rt::Symbol& PUSHREPOKBUTTON() { return "PUSHREPOKBUTTON"_sym; }
        static const ::rt::Symbol& PUSHREPEXITBUTTON() { return "PUSHREPEXITBUTTON"_sym; }
        static const ::rt::Symbol& F2OPTIONS() { return "F2OPTIONS"_sym; }
        static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
        static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
        static const ::rt::Symbol& LISTBOXSELECT() { return "LISTBOXSELECT"_sym; }
        static const ::rt::Symbol& GRIDCELLDOUBLECLICK() { return "GRIDCELLDOUBLECLICK"_sym; }
        static const ::rt::Symbol& PARAMWINDOW() { return "PARAMWINDOW"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& INITFROMGLOBALCONST() { return "INITFROMGLOBALCONST"_sym; }
        static const ::rt::Symbol& REINIT() { return "REINIT"_sym; }
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        static const ::rt::Symbol& READPARAM() { return "READPARAM"_sym; }
        static const ::rt::Symbol& DIRECTRUN() { return "DIRECTRUN"_sym; }
        static const ::rt::Symbol& STARTPRINTING() { return "STARTPRINTING"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
        static const ::rt::Symbol& PRINTON() { return "PRINTON"_sym; }
        static const ::rt::Symbol& PRINTOFF() { return "PRINTOFF"_sym; }
        static const ::rt::Symbol& PRINTSTART() { return "PRINTSTART"_sym; }
        static const ::rt::Symbol& STOPREPORT() { return "STOPREPORT"_sym; }
        static const ::rt::Symbol& WAITQUIT() { return "WAITQUIT"_sym; }
        static const ::rt::Symbol& SHOWWINDOW() { return "SHOWWINDOW"_sym; }
        static const ::rt::Symbol& HIDEWINDOW() { return "HIDEWINDOW"_sym; }
        static const ::rt::Symbol& STATUSMESSAGE() { return "STATUSMESSAGE"_sym; }
        static const ::rt::Symbol& SETPRINTON() { return "SETPRINTON"_sym; }
        static const ::rt::Symbol& SETPRINTOFF() { return "SETPRINTOFF"_sym; }
        static const ::rt::Symbol& ISPRINTERON() { return "ISPRINTERON"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& DESTRUCT() { return "DESTRUCT"_sym; }
        static const ::rt::Symbol& AXIT() { return "AXIT"_sym; }
        static const ::rt::Symbol& ONSCREEN() { return "ONSCREEN"_sym; }
        static const ::rt::Symbol& ONPRINTER() { return "ONPRINTER"_sym; }
        static const ::rt::Symbol& ONFILE() { return "ONFILE"_sym; }
        static const ::rt::Symbol& ONGRID() { return "ONGRID"_sym; }
        static const ::rt::Symbol& ONEXPORT() { return "ONEXPORT"_sym; }
        static const ::rt::Symbol& ONPDF() { return "ONPDF"_sym; }
        static const ::rt::Symbol& GETPRNFILENAME() { return "GETPRNFILENAME"_sym; }
        static const ::rt::Symbol& OUTPUTFILEOPEN() { return "OUTPUTFILEOPEN"_sym; }
        static const ::rt::Symbol& OUTPUTFILECLOSE() { return "OUTPUTFILECLOSE"_sym; }
        static const ::rt::Symbol& PORTNAME() { return "PORTNAME"_sym; }
        static const ::rt::Symbol& PRINTTEXTFILE() { return "PRINTTEXTFILE"_sym; }
        static const ::rt::Symbol& SETPRINTINGDEVICE() { return "SETPRINTINGDEVICE"_sym; }
        static const ::rt::Symbol& PRINTINGDEVICESETUP() { return "PRINTINGDEVICESETUP"_sym; }
        static const ::rt::Symbol& __PRINTPAGE() { return "__PRINTPAGE"_sym; }
        static const ::rt::Symbol& __PRINTALLPAGES() { return "__PRINTALLPAGES"_sym; }
        static const ::rt::Symbol& __PRINTTOPRINTER() { return "__PRINTTOPRINTER"_sym; }
        static const ::rt::Symbol& DOSBASEDONLY() { return "DOSBASEDONLY"_sym; }
        static const ::rt::Symbol& PREVIEWPRINT() { return "PREVIEWPRINT"_sym; }
        static const ::rt::Symbol& PREVIEWDESTROY() { return "PREVIEWDESTROY"_sym; }
        static const ::rt::Symbol& PREVIEWGRAPH() { return "PREVIEWGRAPH"_sym; }
        static const ::rt::Symbol& GRAPHQOUT() { return "GRAPHQOUT"_sym; }
        static const ::rt::Symbol& GETGRAPHDATA() { return "GETGRAPHDATA"_sym; }
        static const ::rt::Symbol& EMAILREPORT() { return "EMAILREPORT"_sym; }
        static const ::rt::Symbol& __QOUT() { return "__QOUT"_sym; }
        static const ::rt::Symbol& __QQOUT() { return "__QQOUT"_sym; }
        static const ::rt::Symbol& __DOSQOUT() { return "__DOSQOUT"_sym; }
        static const ::rt::Symbol& __DOSQQOUT() { return "__DOSQQOUT"_sym; }
        static const ::rt::Symbol& __WINQOUT() { return "__WINQOUT"_sym; }
        static const ::rt::Symbol& __WINQQOUT() { return "__WINQQOUT"_sym; }
        static const ::rt::Symbol& __GRIDQOUT() { return "__GRIDQOUT"_sym; }
        static const ::rt::Symbol& __GRIDQQOUT() { return "__GRIDQQOUT"_sym; }
        static const ::rt::Symbol& __DOSQOUTCOLS() { return "__DOSQOUTCOLS"_sym; }
        static const ::rt::Symbol& __WINQOUTCOLS() { return "__WINQOUTCOLS"_sym; }
        static const ::rt::Symbol& __GRIDQOUTCOLS() { return "__GRIDQOUTCOLS"_sym; }
        static const ::rt::Symbol& __UNDERLINE() { return "__UNDERLINE"_sym; }
        static const ::rt::Symbol& __WINQOUTHZLINE() { return "__WINQOUTHZLINE"_sym; }
        static const ::rt::Symbol& __GRIDQOUTHZLINE() { return "__GRIDQOUTHZLINE"_sym; }
        static const ::rt::Symbol& __WINQQOUTBARS() { return "__WINQQOUTBARS"_sym; }
        static const ::rt::Symbol& __RLINE() { return "__RLINE"_sym; }
        static const ::rt::Symbol& __QOUTVSPACE() { return "__QOUTVSPACE"_sym; }
        static const ::rt::Symbol& __PRINTHEADLINE() { return "__PRINTHEADLINE"_sym; }
        static const ::rt::Symbol& __PRINTFOOTLINE() { return "__PRINTFOOTLINE"_sym; }
        static const ::rt::Symbol& __ADDTEXTLINE() { return "__ADDTEXTLINE"_sym; }
        static const ::rt::Symbol& __ADDPAGE() { return "__ADDPAGE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBWINREPORTKN: its members.
struct TBWINREPORTKN {
    struct Msg {
        static const ::rt::Symbol& COPTFILENAME() { return "COPTFILENAME"_sym; }
        static const ::rt::Symbol& LMAILFLAG() { return "LMAILFLAG"_sym; }
        static const ::rt::Symbol& ATARRAY() { return "ATARRAY"_sym; }
        static const ::rt::Symbol& ATRNGARRAY() { return "ATRNGARRAY"_sym; }
        static const ::rt::Symbol& PDARRAY() { return "PDARRAY"_sym; }
        static const ::rt::Symbol& PDRNGARRAY() { return "PDRNGARRAY"_sym; }
        static const ::rt::Symbol& GPARRAY() { return "GPARRAY"_sym; }
        static const ::rt::Symbol& GPRNGARRAY() { return "GPRNGARRAY"_sym; }
        static const ::rt::Symbol& MGARRAY() { return "MGARRAY"_sym; }
        static const ::rt::Symbol& MGRNGARRAY() { return "MGRNGARRAY"_sym; }
        static const ::rt::Symbol& CUARRAY() { return "CUARRAY"_sym; }
        static const ::rt::Symbol& CURNGARRAY() { return "CURNGARRAY"_sym; }
        static const ::rt::Symbol& SUARRAY() { return "SUARRAY"_sym; }
        static const ::rt::Symbol& SURNGARRAY() { return "SURNGARRAY"_sym; }
        static const ::rt::Symbol& USARRAY() { return "USARRAY"_sym; }
        static const ::rt::Symbol& USRNGARRAY() { return "USRNGARRAY"_sym; }
        static const ::rt::Symbol& CATARRAY() { return "CATARRAY"_sym; }
        static const ::rt::Symbol& CATRNGARRAY() { return "CATRNGARRAY"_sym; }
        static const ::rt::Symbol& GENARRAY() { return "GENARRAY"_sym; }
        static const ::rt::Symbol& GENRNGARRAY() { return "GENRNGARRAY"_sym; }
        static const ::rt::Symbol& MNTHARRAY() { return "MNTHARRAY"_sym; }
        static const ::rt::Symbol& MNTHRNGARRAY() { return "MNTHRNGARRAY"_sym; }
        static const ::rt::Symbol& MRARRAY() { return "MRARRAY"_sym; }
        static const ::rt::Symbol& MRRNGARRAY() { return "MRRNGARRAY"_sym; }
        static const ::rt::Symbol& DMARRAY() { return "DMARRAY"_sym; }
        static const ::rt::Symbol& DMRNGARRAY() { return "DMRNGARRAY"_sym; }
        static const ::rt::Symbol& SHELFARRAY() { return "SHELFARRAY"_sym; }
        static const ::rt::Symbol& SHELFRNGARRAY() { return "SHELFRNGARRAY"_sym; }
        static const ::rt::Symbol& POSTACARRAY() { return "POSTACARRAY"_sym; }
        static const ::rt::Symbol& POSTACRNGARRAY() { return "POSTACRNGARRAY"_sym; }
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& MGRPTBL() { return "MGRPTBL"_sym; }
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& SUPTBL() { return "SUPTBL"_sym; }
        static const ::rt::Symbol& MSRTBL() { return "MSRTBL"_sym; }
        static const ::rt::Symbol& DMTBL() { return "DMTBL"_sym; }
        static const ::rt::Symbol& USERTBL() { return "USERTBL"_sym; }
        static const ::rt::Symbol& CATTBL() { return "CATTBL"_sym; }
        static const ::rt::Symbol& __PACKINGCOLUMN() { return "__PACKINGCOLUMN"_sym; }
        static const ::rt::Symbol& PRODLISTORDER() { return "PRODLISTORDER"_sym; }
        static const ::rt::Symbol& ADVPRODLISTORDER() { return "ADVPRODLISTORDER"_sym; }
        static const ::rt::Symbol& PRODLISTBYGROUP() { return "PRODLISTBYGROUP"_sym; }
        static const ::rt::Symbol& PRODSELECTEDFLAG() { return "PRODSELECTEDFLAG"_sym; }
        static const ::rt::Symbol& SUPLISTOFMASTERAC() { return "SUPLISTOFMASTERAC"_sym; }
        static const ::rt::Symbol& REPORTINBOX() { return "REPORTINBOX"_sym; }
        static const ::rt::Symbol& CUSTLISTOPT() { return "CUSTLISTOPT"_sym; }
        static const ::rt::Symbol& CUSTLISTGROUP() { return "CUSTLISTGROUP"_sym; }
        static const ::rt::Symbol& SUPLISTOPT() { return "SUPLISTOPT"_sym; }
        static const ::rt::Symbol& SUPLISTGROUP() { return "SUPLISTGROUP"_sym; }
        static const ::rt::Symbol& MSCNAME() { return "MSCNAME"_sym; }
        static const ::rt::Symbol& MSCISNO() { return "MSCISNO"_sym; }
        static const ::rt::Symbol& SALERTNTYPES() { return "SALERTNTYPES"_sym; }
        static const ::rt::Symbol& FILLATARRAY() { return "FILLATARRAY"_sym; }
        static const ::rt::Symbol& PBGROUPLIST() { return "PBGROUPLIST"_sym; }
        static const ::rt::Symbol& PBCUSTLIST() { return "PBCUSTLIST"_sym; }
        static const ::rt::Symbol& PBMONTHLIST() { return "PBMONTHLIST"_sym; }
        static const ::rt::Symbol& PBMSRLIST() { return "PBMSRLIST"_sym; }
        static const ::rt::Symbol& ADDPACKCOLUMN() { return "ADDPACKCOLUMN"_sym; }
        static const ::rt::Symbol& ADDQTYCOLUMN() { return "ADDQTYCOLUMN"_sym; }
        static const ::rt::Symbol& ADDRATECOLUMN() { return "ADDRATECOLUMN"_sym; }
        static const ::rt::Symbol& PBASMLIST() { return "PBASMLIST"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PBADVPRODLIST() { return "PBADVPRODLIST"_sym; }
        static const ::rt::Symbol& PBMSGROUPLIST() { return "PBMSGROUPLIST"_sym; }
        static const ::rt::Symbol& PBPRODUCTLIST() { return "PBPRODUCTLIST"_sym; }
        static const ::rt::Symbol& PBSCACLIST() { return "PBSCACLIST"_sym; }
        static const ::rt::Symbol& CUSTLISTGROUPADDPARAM() { return "CUSTLISTGROUPADDPARAM"_sym; }
        static const ::rt::Symbol& CUSTLISTGROUPUPDATEPARAM() { return "CUSTLISTGROUPUPDATEPARAM"_sym; }
        static const ::rt::Symbol& CUSTLISTGROUPPOSTINIT() { return "CUSTLISTGROUPPOSTINIT"_sym; }
        static const ::rt::Symbol& CUSTLISTGROUPPROMPT() { return "CUSTLISTGROUPPROMPT"_sym; }
        static const ::rt::Symbol& CUSTLISTGROUPNAMEWIDTH() { return "CUSTLISTGROUPNAMEWIDTH"_sym; }
        static const ::rt::Symbol& PBCUSTLISTBYGROUP() { return "PBCUSTLISTBYGROUP"_sym; }
        static const ::rt::Symbol& PBCDTYPELISTWITHCRDR() { return "PBCDTYPELISTWITHCRDR"_sym; }
        static const ::rt::Symbol& FILLVALUEARRAY() { return "FILLVALUEARRAY"_sym; }
        static const ::rt::Symbol& PBSCSUPLIST() { return "PBSCSUPLIST"_sym; }
        static const ::rt::Symbol& PBSUPLIST() { return "PBSUPLIST"_sym; }
        static const ::rt::Symbol& PBCDTYPELIST() { return "PBCDTYPELIST"_sym; }
        static const ::rt::Symbol& PBSHELFLIST() { return "PBSHELFLIST"_sym; }
        static const ::rt::Symbol& PBGENRICLIST() { return "PBGENRICLIST"_sym; }
        static const ::rt::Symbol& SUPLISTGROUPADDPARAM() { return "SUPLISTGROUPADDPARAM"_sym; }
        static const ::rt::Symbol& PBSUPLISTBYGROUP() { return "PBSUPLISTBYGROUP"_sym; }
        static const ::rt::Symbol& SUPLISTGROUPPROMPT() { return "SUPLISTGROUPPROMPT"_sym; }
        static const ::rt::Symbol& SUPLISTGROUPPOSTINIT() { return "SUPLISTGROUPPOSTINIT"_sym; }
        static const ::rt::Symbol& SUPLISTGROUPUPDATEPARAM() { return "SUPLISTGROUPUPDATEPARAM"_sym; }
        static const ::rt::Symbol& SUPLISTGROUPNAMEWIDTH() { return "SUPLISTGROUPNAMEWIDTH"_sym; }
        static const ::rt::Symbol& PBADVGROUPPRODLIST() { return "PBADVGROUPPRODLIST"_sym; }
        static const ::rt::Symbol& PBCATEGORYLIST() { return "PBCATEGORYLIST"_sym; }
        static const ::rt::Symbol& PBPOSTINGACLIST() { return "PBPOSTINGACLIST"_sym; }
        static const ::rt::Symbol& PBADVGROUPCATPRODLIST() { return "PBADVGROUPCATPRODLIST"_sym; }
        static const ::rt::Symbol& PBATTRIBLIST() { return "PBATTRIBLIST"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TBWINREPORT> : ::names::TBWINREPORT {};
template <>
struct rt::ClassNames<::TBWINREPORTKN> : ::names::TBWINREPORTKN {};
