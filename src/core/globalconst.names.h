// Written by cmake/declared_classes.py from src/core/globalconst.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class GLOBALCONSTCLASS;

namespace names {

// GLOBALCONSTCLASS: its members.
struct GLOBALCONSTCLASS {
    struct Msg {
        static const ::rt::Symbol& ALLOWALL() { return "ALLOWALL"_sym; }
        static const ::rt::Symbol& USEZEROTEAR() { return "USEZEROTEAR"_sym; }
        static const ::rt::Symbol& HWFEATURE() { return "HWFEATURE"_sym; }
        static const ::rt::Symbol& SIXINCHLEN() { return "SIXINCHLEN"_sym; }
        static const ::rt::Symbol& TWELVEINCHLEN() { return "TWELVEINCHLEN"_sym; }
        static const ::rt::Symbol& REVLFNOS() { return "REVLFNOS"_sym; }
        static const ::rt::Symbol& FWDLFNOS() { return "FWDLFNOS"_sym; }
        static const ::rt::Symbol& REVLF() { return "REVLF"_sym; }
        static const ::rt::Symbol& PARTREVLF() { return "PARTREVLF"_sym; }
        static const ::rt::Symbol& SINGLREVLF() { return "SINGLREVLF"_sym; }
        static const ::rt::Symbol& PRINTERTYPEN() { return "PRINTERTYPEN"_sym; }
        static const ::rt::Symbol& PRINTPAGE() { return "PRINTPAGE"_sym; }
        static const ::rt::Symbol& PRINTCOMP() { return "PRINTCOMP"_sym; }
        static const ::rt::Symbol& HEADERFILE() { return "HEADERFILE"_sym; }
        static const ::rt::Symbol& FOOTERFILE() { return "FOOTERFILE"_sym; }
        static const ::rt::Symbol& PGMARGIN() { return "PGMARGIN"_sym; }
        static const ::rt::Symbol& PRINTMODE() { return "PRINTMODE"_sym; }
        static const ::rt::Symbol& PRINTDATE() { return "PRINTDATE"_sym; }
        static const ::rt::Symbol& PRINTERTYPE() { return "PRINTERTYPE"_sym; }
        static const ::rt::Symbol& UNDERCHAR() { return "UNDERCHAR"_sym; }
        static const ::rt::Symbol& MSP_IBM() { return "MSP_IBM"_sym; }
        static const ::rt::Symbol& DESKJET() { return "DESKJET"_sym; }
        static const ::rt::Symbol& ISMASTER() { return "ISMASTER"_sym; }
        static const ::rt::Symbol& BUBBLEJET() { return "BUBBLEJET"_sym; }
        static const ::rt::Symbol& PRINTERCOL() { return "PRINTERCOL"_sym; }
        static const ::rt::Symbol& CHECKPRINTER() { return "CHECKPRINTER"_sym; }
        static const ::rt::Symbol& PRNSETUPSTR() { return "PRNSETUPSTR"_sym; }
        static const ::rt::Symbol& PRNRESETSTR() { return "PRNRESETSTR"_sym; }
        static const ::rt::Symbol& PRINTERPORT() { return "PRINTERPORT"_sym; }
        static const ::rt::Symbol& F2PRINTERPORT() { return "F2PRINTERPORT"_sym; }
        static const ::rt::Symbol& SOUND() { return "SOUND"_sym; }
        static const ::rt::Symbol& MSG_TIME() { return "MSG_TIME"_sym; }
        static const ::rt::Symbol& HELPFILE() { return "HELPFILE"_sym; }
        static const ::rt::Symbol& GETCOLOR() { return "GETCOLOR"_sym; }
        static const ::rt::Symbol& AGETCOLOR() { return "AGETCOLOR"_sym; }
        static const ::rt::Symbol& CASH() { return "CASH"_sym; }
        static const ::rt::Symbol& SUSOB() { return "SUSOB"_sym; }
        static const ::rt::Symbol& CLSTKSNO() { return "CLSTKSNO"_sym; }
        static const ::rt::Symbol& OPSTKSNO() { return "OPSTKSNO"_sym; }
        static const ::rt::Symbol& PRINTVNO() { return "PRINTVNO"_sym; }
        static const ::rt::Symbol& INTRATE() { return "INTRATE"_sym; }
        static const ::rt::Symbol& LOCKDATE() { return "LOCKDATE"_sym; }
        static const ::rt::Symbol& LOCKDAYS() { return "LOCKDAYS"_sym; }
        static const ::rt::Symbol& CHECKSD() { return "CHECKSD"_sym; }
        static const ::rt::Symbol& WITHCODES() { return "WITHCODES"_sym; }
        static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
        static const ::rt::Symbol& SDATE() { return "SDATE"_sym; }
        static const ::rt::Symbol& STARTFY() { return "STARTFY"_sym; }
        static const ::rt::Symbol& ENDFY() { return "ENDFY"_sym; }
        static const ::rt::Symbol& STMTDATE() { return "STMTDATE"_sym; }
        static const ::rt::Symbol& TDATE() { return "TDATE"_sym; }
        static const ::rt::Symbol& LDATE() { return "LDATE"_sym; }
        static const ::rt::Symbol& FDATE() { return "FDATE"_sym; }
        static const ::rt::Symbol& CURRENTDATE() { return "CURRENTDATE"_sym; }
        static const ::rt::Symbol& EPSILON() { return "EPSILON"_sym; }
        static const ::rt::Symbol& APPID() { return "APPID"_sym; }
        static const ::rt::Symbol& INDEXDRIVE() { return "INDEXDRIVE"_sym; }
        static const ::rt::Symbol& DATADRIVE() { return "DATADRIVE"_sym; }
        static const ::rt::Symbol& MACHINEID() { return "MACHINEID"_sym; }
        static const ::rt::Symbol& FLAGG() { return "FLAGG"_sym; }
        static const ::rt::Symbol& CFLAGG() { return "CFLAGG"_sym; }
        static const ::rt::Symbol& SUPERPWD() { return "SUPERPWD"_sym; }
        static const ::rt::Symbol& REPORTSONLY() { return "REPORTSONLY"_sym; }
        static const ::rt::Symbol& USERSUPER() { return "USERSUPER"_sym; }
        static const ::rt::Symbol& USERSHOWEXP() { return "USERSHOWEXP"_sym; }
        static const ::rt::Symbol& CUSERCODE() { return "CUSERCODE"_sym; }
        static const ::rt::Symbol& URMENUHIDE() { return "URMENUHIDE"_sym; }
        static const ::rt::Symbol& USERCODEASMACHINEID() { return "USERCODEASMACHINEID"_sym; }
        static const ::rt::Symbol& APPBKGND() { return "APPBKGND"_sym; }
        static const ::rt::Symbol& WINBKGND() { return "WINBKGND"_sym; }
        static const ::rt::Symbol& DTLWINBKGND() { return "DTLWINBKGND"_sym; }
        static const ::rt::Symbol& WINTEXT() { return "WINTEXT"_sym; }
        static const ::rt::Symbol& ACTIVEBKGND() { return "ACTIVEBKGND"_sym; }
        static const ::rt::Symbol& ACTIVETEXT() { return "ACTIVETEXT"_sym; }
        static const ::rt::Symbol& INACTIVEBKGND() { return "INACTIVEBKGND"_sym; }
        static const ::rt::Symbol& INACTIVETEXT() { return "INACTIVETEXT"_sym; }
        static const ::rt::Symbol& MENUBKGND() { return "MENUBKGND"_sym; }
        static const ::rt::Symbol& MENUTEXT() { return "MENUTEXT"_sym; }
        static const ::rt::Symbol& BUTTONTEXT() { return "BUTTONTEXT"_sym; }
        static const ::rt::Symbol& DISABLETEXT() { return "DISABLETEXT"_sym; }
        static const ::rt::Symbol& HLGHTBKGND() { return "HLGHTBKGND"_sym; }
        static const ::rt::Symbol& HLGHTTEXT() { return "HLGHTTEXT"_sym; }
        static const ::rt::Symbol& DEFAPPBKGND() { return "DEFAPPBKGND"_sym; }
        static const ::rt::Symbol& DEFWINBKGND() { return "DEFWINBKGND"_sym; }
        static const ::rt::Symbol& DEFDTLWINBKGND() { return "DEFDTLWINBKGND"_sym; }
        static const ::rt::Symbol& DEFWINTEXT() { return "DEFWINTEXT"_sym; }
        static const ::rt::Symbol& DEFACTIVEBKGND() { return "DEFACTIVEBKGND"_sym; }
        static const ::rt::Symbol& DEFACTIVETEXT() { return "DEFACTIVETEXT"_sym; }
        static const ::rt::Symbol& DEFINACTIVEBKGND() { return "DEFINACTIVEBKGND"_sym; }
        static const ::rt::Symbol& DEFINACTIVETEXT() { return "DEFINACTIVETEXT"_sym; }
        static const ::rt::Symbol& DEFMENUBKGND() { return "DEFMENUBKGND"_sym; }
        static const ::rt::Symbol& DEFMENUTEXT() { return "DEFMENUTEXT"_sym; }
        static const ::rt::Symbol& DEFBUTTONTEXT() { return "DEFBUTTONTEXT"_sym; }
        static const ::rt::Symbol& DEFDISABLETEXT() { return "DEFDISABLETEXT"_sym; }
        static const ::rt::Symbol& DEFHLGHTBKGND() { return "DEFHLGHTBKGND"_sym; }
        static const ::rt::Symbol& DEFHLGHTTEXT() { return "DEFHLGHTTEXT"_sym; }
        static const ::rt::Symbol& CURCTRLBKGND() { return "CURCTRLBKGND"_sym; }
        static const ::rt::Symbol& OTHCTRLBKGND() { return "OTHCTRLBKGND"_sym; }
        static const ::rt::Symbol& LUSEDOTMATRIX() { return "LUSEDOTMATRIX"_sym; }
        static const ::rt::Symbol& DIRECTADDMODE() { return "DIRECTADDMODE"_sym; }
        static const ::rt::Symbol& COMMODITY() { return "COMMODITY"_sym; }
        static const ::rt::Symbol& REBATEAC() { return "REBATEAC"_sym; }
        static const ::rt::Symbol& INTRAC() { return "INTRAC"_sym; }
        static const ::rt::Symbol& LASTYEARCOIS() { return "LASTYEARCOIS"_sym; }
        static const ::rt::Symbol& SECLASTYEARCOIS() { return "SECLASTYEARCOIS"_sym; }
        static const ::rt::Symbol& THILASTYEARCOIS() { return "THILASTYEARCOIS"_sym; }
        static const ::rt::Symbol& FOULASTYEARCOIS() { return "FOULASTYEARCOIS"_sym; }
        static const ::rt::Symbol& FIVLASTYEARCOIS() { return "FIVLASTYEARCOIS"_sym; }
        static const ::rt::Symbol& SLASTYEARCO() { return "SLASTYEARCO"_sym; }
        static const ::rt::Symbol& SSECLASTYEARCO() { return "SSECLASTYEARCO"_sym; }
        static const ::rt::Symbol& STHILASTYEARCO() { return "STHILASTYEARCO"_sym; }
        static const ::rt::Symbol& SFOULASTYEARCO() { return "SFOULASTYEARCO"_sym; }
        static const ::rt::Symbol& SFIVLASTYEARCO() { return "SFIVLASTYEARCO"_sym; }
        static const ::rt::Symbol& SHOWCASHBOOK() { return "SHOWCASHBOOK"_sym; }
        static const ::rt::Symbol& VATSCHNAME() { return "VATSCHNAME"_sym; }
        static const ::rt::Symbol& VATSCHSRNO() { return "VATSCHSRNO"_sym; }
        static const ::rt::Symbol& SHOWDISCRCPT() { return "SHOWDISCRCPT"_sym; }
        static const ::rt::Symbol& VOSSAFLAG() { return "VOSSAFLAG"_sym; }
        static const ::rt::Symbol& EDUCESSAC() { return "EDUCESSAC"_sym; }
        static const ::rt::Symbol& HEDUCESSAC() { return "HEDUCESSAC"_sym; }
        static const ::rt::Symbol& LOCKDATEFORTRAN() { return "LOCKDATEFORTRAN"_sym; }
        static const ::rt::Symbol& TAXRATE1() { return "TAXRATE1"_sym; }
        static const ::rt::Symbol& TAXRATE4() { return "TAXRATE4"_sym; }
        static const ::rt::Symbol& TAXRATE12() { return "TAXRATE12"_sym; }
        static const ::rt::Symbol& ENABLEMAIL() { return "ENABLEMAIL"_sym; }
        static const ::rt::Symbol& SHOWMAILWIN() { return "SHOWMAILWIN"_sym; }
        static const ::rt::Symbol& SHOWREMIND() { return "SHOWREMIND"_sym; }
        static const ::rt::Symbol& EDITACOPBAL() { return "EDITACOPBAL"_sym; }
        static const ::rt::Symbol& GPCDWIDTH() { return "GPCDWIDTH"_sym; }
        static const ::rt::Symbol& TXCDWIDTH() { return "TXCDWIDTH"_sym; }
        static const ::rt::Symbol& PDCDWIDTH() { return "PDCDWIDTH"_sym; }
        static const ::rt::Symbol& PARTYNAMEWIDTH() { return "PARTYNAMEWIDTH"_sym; }
        static const ::rt::Symbol& BHNOWIDTH() { return "BHNOWIDTH"_sym; }
        static const ::rt::Symbol& STRATEWIDTH() { return "STRATEWIDTH"_sym; }
        static const ::rt::Symbol& STOCKBASIS() { return "STOCKBASIS"_sym; }
        static const ::rt::Symbol& COMDATAKNQX() { return "COMDATAKNQX"_sym; }
        static const ::rt::Symbol& ISQXRUNNING() { return "ISQXRUNNING"_sym; }
        static const ::rt::Symbol& ISKNRUNNING() { return "ISKNRUNNING"_sym; }
        static const ::rt::Symbol& SALESINBOX() { return "SALESINBOX"_sym; }
        static const ::rt::Symbol& PURCHINBOX() { return "PURCHINBOX"_sym; }
        static const ::rt::Symbol& STQTYWIDTH() { return "STQTYWIDTH"_sym; }
        static const ::rt::Symbol& PDBOXWIDTH() { return "PDBOXWIDTH"_sym; }
        static const ::rt::Symbol& DISCWIDTH() { return "DISCWIDTH"_sym; }
        static const ::rt::Symbol& DISCTYPE() { return "DISCTYPE"_sym; }
        static const ::rt::Symbol& EDTDISCTYPE() { return "EDTDISCTYPE"_sym; }
        static const ::rt::Symbol& INVREMWIDTH() { return "INVREMWIDTH"_sym; }
        static const ::rt::Symbol& CARGOWIDTH() { return "CARGOWIDTH"_sym; }
        static const ::rt::Symbol& INVREMPROMPT() { return "INVREMPROMPT"_sym; }
        static const ::rt::Symbol& PURCHSNO() { return "PURCHSNO"_sym; }
        static const ::rt::Symbol& SALESNO() { return "SALESNO"_sym; }
        static const ::rt::Symbol& EXPSNO() { return "EXPSNO"_sym; }
        static const ::rt::Symbol& MAINARRAY() { return "MAINARRAY"_sym; }
        static const ::rt::Symbol& MAINCOUNTER() { return "MAINCOUNTER"_sym; }
        static const ::rt::Symbol& WAITINSECONDS() { return "WAITINSECONDS"_sym; }
        static const ::rt::Symbol& SYSCONSTARRAY() { return "SYSCONSTARRAY"_sym; }
        static const ::rt::Symbol& CURPRINCIPLE() { return "CURPRINCIPLE"_sym; }
        static const ::rt::Symbol& DELLPTPORT() { return "DELLPTPORT"_sym; }
        static const ::rt::Symbol& ADDLPTPORT() { return "ADDLPTPORT"_sym; }
        static const ::rt::Symbol& ACTRNLOGSR() { return "ACTRNLOGSR"_sym; }
        static const ::rt::Symbol& INCLCHLNQTY() { return "INCLCHLNQTY"_sym; }
        static const ::rt::Symbol& INCLFREEQTY() { return "INCLFREEQTY"_sym; }
        static const ::rt::Symbol& INCLRPLQTY() { return "INCLRPLQTY"_sym; }
        static const ::rt::Symbol& ADDTAX() { return "ADDTAX"_sym; }
        static const ::rt::Symbol& ADDABT() { return "ADDABT"_sym; }
        static const ::rt::Symbol& LESSRTN() { return "LESSRTN"_sym; }
        static const ::rt::Symbol& LESSEXPBRK() { return "LESSEXPBRK"_sym; }
        static const ::rt::Symbol& LESSDISC() { return "LESSDISC"_sym; }
        static const ::rt::Symbol& PRINTZEROQTY() { return "PRINTZEROQTY"_sym; }
        static const ::rt::Symbol& PRINTFREEQTY() { return "PRINTFREEQTY"_sym; }
        static const ::rt::Symbol& PRINTREPLQTY() { return "PRINTREPLQTY"_sym; }
        static const ::rt::Symbol& NILTRANPROD() { return "NILTRANPROD"_sym; }
        static const ::rt::Symbol& ETIMER() { return "ETIMER"_sym; }
        static const ::rt::Symbol& LSETRESOLUTION() { return "LSETRESOLUTION"_sym; }
        static const ::rt::Symbol& OMBRELFLAG() { return "OMBRELFLAG"_sym; }
        static const ::rt::Symbol& SHOWOPBALDIFF() { return "SHOWOPBALDIFF"_sym; }
        static const ::rt::Symbol& SCREENWIDTH() { return "SCREENWIDTH"_sym; }
        static const ::rt::Symbol& SCREENHEIGHT() { return "SCREENHEIGHT"_sym; }
        static const ::rt::Symbol& TRANSERIES() { return "TRANSERIES"_sym; }
        static const ::rt::Symbol& PR3DECIMAL() { return "PR3DECIMAL"_sym; }
        static const ::rt::Symbol& TRANRETSR() { return "TRANRETSR"_sym; }
        static const ::rt::Symbol& SHOWXML() { return "SHOWXML"_sym; }
        static const ::rt::Symbol& MAILURADD() { return "MAILURADD"_sym; }
        static const ::rt::Symbol& MAILURPASS() { return "MAILURPASS"_sym; }
        static const ::rt::Symbol& MAILSERVER() { return "MAILSERVER"_sym; }
        static const ::rt::Symbol& SMSSENDMSG() { return "SMSSENDMSG"_sym; }
        static const ::rt::Symbol& SMSMETHOD() { return "SMSMETHOD"_sym; }
        static const ::rt::Symbol& SMSBALANCE() { return "SMSBALANCE"_sym; }
        static const ::rt::Symbol& SMSSENDORIDKEY() { return "SMSSENDORIDKEY"_sym; }
        static const ::rt::Symbol& SMSMESSAGEKEY() { return "SMSMESSAGEKEY"_sym; }
        static const ::rt::Symbol& SMSRECEIPTIDKEY() { return "SMSRECEIPTIDKEY"_sym; }
        static const ::rt::Symbol& SMSUSERIDKEY() { return "SMSUSERIDKEY"_sym; }
        static const ::rt::Symbol& SMSPASSWORD() { return "SMSPASSWORD"_sym; }
        static const ::rt::Symbol& SMSSENDERIDINFO() { return "SMSSENDERIDINFO"_sym; }
        static const ::rt::Symbol& SMSUSERIDINFO() { return "SMSUSERIDINFO"_sym; }
        static const ::rt::Symbol& SMSPWD() { return "SMSPWD"_sym; }
        static const ::rt::Symbol& OBRIXCODE() { return "OBRIXCODE"_sym; }
        static const ::rt::Symbol& OBRIXDEVID() { return "OBRIXDEVID"_sym; }
        static const ::rt::Symbol& OBRIXUSERNAME() { return "OBRIXUSERNAME"_sym; }
        static const ::rt::Symbol& OBRIXPASSWORD() { return "OBRIXPASSWORD"_sym; }
        static const ::rt::Symbol& OBRIXISSUEDT() { return "OBRIXISSUEDT"_sym; }
        static const ::rt::Symbol& OAPPEMAIL() { return "OAPPEMAIL"_sym; }
        static const ::rt::Symbol& OAPPSMS() { return "OAPPSMS"_sym; }
        static const ::rt::Symbol& OAPPEDEMTDUPLOADS() { return "OAPPEDEMTDUPLOADS"_sym; }
        static const ::rt::Symbol& OAPPEDE2DPCO() { return "OAPPEDE2DPCO"_sym; }
        static const ::rt::Symbol& OAPPEDE2INOICES() { return "OAPPEDE2INOICES"_sym; }
        static const ::rt::Symbol& OAPPEDE2ORDERS() { return "OAPPEDE2ORDERS"_sym; }
        static const ::rt::Symbol& OAPPEDE2UPCMAPPING() { return "OAPPEDE2UPCMAPPING"_sym; }
        static const ::rt::Symbol& OAPPEDE2VERSION() { return "OAPPEDE2VERSION"_sym; }
        static const ::rt::Symbol& OANALYSIS() { return "OANALYSIS"_sym; }
        static const ::rt::Symbol& ODIRIVOZI() { return "ODIRIVOZI"_sym; }
        static const ::rt::Symbol& OMBRELTEST() { return "OMBRELTEST"_sym; }
        static const ::rt::Symbol& STOCKTIMER() { return "STOCKTIMER"_sym; }
        static const ::rt::Symbol& ORDERDOWNLOADTIMER() { return "ORDERDOWNLOADTIMER"_sym; }
        static const ::rt::Symbol& INVOICEUPLOADTIMER() { return "INVOICEUPLOADTIMER"_sym; }
        static const ::rt::Symbol& PRICELISTTIMER() { return "PRICELISTTIMER"_sym; }
        static const ::rt::Symbol& SCHEMETIMER() { return "SCHEMETIMER"_sym; }
        static const ::rt::Symbol& PARTNERCATTIMER() { return "PARTNERCATTIMER"_sym; }
        static const ::rt::Symbol& EMAILSMSTIMER() { return "EMAILSMSTIMER"_sym; }
        static const ::rt::Symbol& DOWNLOADPURCHCSVTIMER() { return "DOWNLOADPURCHCSVTIMER"_sym; }
        static const ::rt::Symbol& DOWNLOADMEDICSVTIMER() { return "DOWNLOADMEDICSVTIMER"_sym; }
        static const ::rt::Symbol& AUTOPRODUPC() { return "AUTOPRODUPC"_sym; }
        static const ::rt::Symbol& QTYFMT() { return "QTYFMT"_sym; }
        static const ::rt::Symbol& STOREID() { return "STOREID"_sym; }
        static const ::rt::Symbol& STORENAME() { return "STORENAME"_sym; }
        static const ::rt::Symbol& MEDONLYMAST() { return "MEDONLYMAST"_sym; }
        static const ::rt::Symbol& LOCSTOCKTIMER() { return "LOCSTOCKTIMER"_sym; }
        static const ::rt::Symbol& LOCORDERTIMER() { return "LOCORDERTIMER"_sym; }
        static const ::rt::Symbol& LOCINVOICETIMER() { return "LOCINVOICETIMER"_sym; }
        static const ::rt::Symbol& LOCPRICETIMER() { return "LOCPRICETIMER"_sym; }
        static const ::rt::Symbol& LOCSCHEMETIMER() { return "LOCSCHEMETIMER"_sym; }
        static const ::rt::Symbol& LOCCATTIMER() { return "LOCCATTIMER"_sym; }
        static const ::rt::Symbol& LOCDOWNLOADPURCHCSVTIMER() { return "LOCDOWNLOADPURCHCSVTIMER"_sym; }
        static const ::rt::Symbol& LOCDOWNLOADMEDICSVTIMER() { return "LOCDOWNLOADMEDICSVTIMER"_sym; }
        static const ::rt::Symbol& LOCAUTOPRODUPC() { return "LOCAUTOPRODUPC"_sym; }
        static const ::rt::Symbol& USERTIMER() { return "USERTIMER"_sym; }
        static const ::rt::Symbol& EMAILTIMER() { return "EMAILTIMER"_sym; }
        static const ::rt::Symbol& STARTTIMER() { return "STARTTIMER"_sym; }
        static const ::rt::Symbol& USERNETCONNECT() { return "USERNETCONNECT"_sym; }
        static const ::rt::Symbol& EMAILENTRYNO() { return "EMAILENTRYNO"_sym; }
        static const ::rt::Symbol& SMSENTRYNO() { return "SMSENTRYNO"_sym; }
        static const ::rt::Symbol& EMAILARRAY() { return "EMAILARRAY"_sym; }
        static const ::rt::Symbol& SMSARRAY() { return "SMSARRAY"_sym; }
        static const ::rt::Symbol& SESSIONID() { return "SESSIONID"_sym; }
        static const ::rt::Symbol& USERLOGID() { return "USERLOGID"_sym; }
        static const ::rt::Symbol& LRUNSTRUCVERIFY() { return "LRUNSTRUCVERIFY"_sym; }
        static const ::rt::Symbol& USERSOFTCODE() { return "USERSOFTCODE"_sym; }
        static const ::rt::Symbol& LACTIVECONNECTION() { return "LACTIVECONNECTION"_sym; }
        static const ::rt::Symbol& MAILATTACHMENT() { return "MAILATTACHMENT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SUPERUSER() { return "SUPERUSER"_sym; }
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
struct rt::ClassNames<::GLOBALCONSTCLASS> : ::names::GLOBALCONSTCLASS {};
