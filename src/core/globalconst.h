// GLOBALCONSTCLASS: the program-wide settings and session values every part
// of the program reads by name (printer control, colours, the financial-year
// and working dates, lock date, account codes, code and column widths, the
// current user and rights, mail, SMS and online-service settings). One
// instance lives in GOGLOBALCONST for the whole run. INIT gives every
// setting its default; the settings store, the current-company object and
// the settings dialogs write them afterwards.
#pragma once

#include "platform/runtime/object.h"

// The settings in declaration order.
#define GLOBALCONST_FIELDS(X)                                                                                    \
    /* access and printing */                                                                                    \
    X(ALLOWALL) X(USEZEROTEAR) X(HWFEATURE) X(SIXINCHLEN) X(TWELVEINCHLEN) X(REVLFNOS) X(FWDLFNOS) X(REVLF)      \
    X(PARTREVLF) X(SINGLREVLF) X(PRINTERTYPEN) X(PRINTPAGE) X(PRINTCOMP) X(HEADERFILE) X(FOOTERFILE) X(PGMARGIN) \
    X(PRINTMODE) X(PRINTDATE) X(PRINTERTYPE) X(UNDERCHAR) X(MSP_IBM) X(DESKJET) X(ISMASTER) X(BUBBLEJET)         \
    X(PRINTERCOL) X(CHECKPRINTER) X(PRNSETUPSTR) X(PRNRESETSTR) X(PRINTERPORT) X(F2PRINTERPORT)                  \
    /* general accounting */                                                                                     \
    X(SOUND) X(MSG_TIME) X(HELPFILE) X(GETCOLOR) X(AGETCOLOR) X(CASH) X(SUSOB) X(CLSTKSNO) X(OPSTKSNO)           \
    X(PRINTVNO) X(INTRATE) X(LOCKDATE) X(LOCKDAYS) X(CHECKSD) X(WITHCODES)                                       \
    /* session dates */                                                                                          \
    X(IDATE) X(SDATE) X(STARTFY) X(ENDFY) X(STMTDATE) X(TDATE) X(LDATE) X(FDATE) X(CURRENTDATE)                  \
    /* session and user */                                                                                       \
    X(EPSILON) X(APPID) X(INDEXDRIVE) X(DATADRIVE) X(MACHINEID) X(FLAGG) X(CFLAGG) X(SUPERPWD) X(REPORTSONLY)    \
    X(USERSUPER) X(USERSHOWEXP) X(CUSERCODE) X(URMENUHIDE) X(USERCODEASMACHINEID)                                \
    /* colours: current, default twins, control backgrounds */                                                   \
    X(APPBKGND) X(WINBKGND) X(DTLWINBKGND) X(WINTEXT) X(ACTIVEBKGND) X(ACTIVETEXT) X(INACTIVEBKGND)              \
    X(INACTIVETEXT) X(MENUBKGND) X(MENUTEXT) X(BUTTONTEXT) X(DISABLETEXT) X(HLGHTBKGND) X(HLGHTTEXT)             \
    X(DEFAPPBKGND) X(DEFWINBKGND) X(DEFDTLWINBKGND) X(DEFWINTEXT) X(DEFACTIVEBKGND) X(DEFACTIVETEXT)             \
    X(DEFINACTIVEBKGND) X(DEFINACTIVETEXT) X(DEFMENUBKGND) X(DEFMENUTEXT) X(DEFBUTTONTEXT) X(DEFDISABLETEXT)     \
    X(DEFHLGHTBKGND) X(DEFHLGHTTEXT) X(CURCTRLBKGND) X(OTHCTRLBKGND)                                             \
    /* accounts, years and taxes */                                                                              \
    X(LUSEDOTMATRIX) X(DIRECTADDMODE) X(COMMODITY) X(REBATEAC) X(INTRAC) X(LASTYEARCOIS) X(SECLASTYEARCOIS)      \
    X(THILASTYEARCOIS) X(FOULASTYEARCOIS) X(FIVLASTYEARCOIS) X(SLASTYEARCO) X(SSECLASTYEARCO) X(STHILASTYEARCO)  \
    X(SFOULASTYEARCO) X(SFIVLASTYEARCO) X(SHOWCASHBOOK) X(VATSCHNAME) X(VATSCHSRNO) X(SHOWDISCRCPT) X(VOSSAFLAG) \
    X(EDUCESSAC) X(HEDUCESSAC) X(LOCKDATEFORTRAN) X(TAXRATE1) X(TAXRATE4) X(TAXRATE12) X(ENABLEMAIL)             \
    X(SHOWMAILWIN) X(SHOWREMIND) X(EDITACOPBAL)                                                                  \
    /* widths and entry options */                                                                               \
    X(GPCDWIDTH) X(TXCDWIDTH) X(PDCDWIDTH) X(PARTYNAMEWIDTH) X(BHNOWIDTH) X(STRATEWIDTH) X(STOCKBASIS)           \
    X(COMDATAKNQX) X(ISQXRUNNING) X(ISKNRUNNING) X(SALESINBOX) X(PURCHINBOX) X(STQTYWIDTH) X(PDBOXWIDTH)         \
    X(DISCWIDTH) X(DISCTYPE) X(EDTDISCTYPE) X(INVREMWIDTH) X(CARGOWIDTH) X(INVREMPROMPT) X(PURCHSNO) X(SALESNO)  \
    X(EXPSNO)                                                                                                    \
    /* run-time lists and report options */                                                                      \
    X(MAINARRAY) X(MAINCOUNTER) X(WAITINSECONDS) X(SYSCONSTARRAY) X(CURPRINCIPLE) X(DELLPTPORT) X(ADDLPTPORT)    \
    X(ACTRNLOGSR) X(INCLCHLNQTY) X(INCLFREEQTY) X(INCLRPLQTY) X(ADDTAX) X(ADDABT) X(LESSRTN) X(LESSEXPBRK)       \
    X(LESSDISC) X(PRINTZEROQTY) X(PRINTFREEQTY) X(PRINTREPLQTY) X(NILTRANPROD) X(ETIMER) X(LSETRESOLUTION)       \
    X(OMBRELFLAG) X(SHOWOPBALDIFF) X(SCREENWIDTH) X(SCREENHEIGHT) X(TRANSERIES) X(PR3DECIMAL) X(TRANRETSR)       \
    X(SHOWXML)                                                                                                   \
    /* mail, SMS and online service */                                                                           \
    X(MAILURADD) X(MAILURPASS) X(MAILSERVER) X(SMSSENDMSG) X(SMSMETHOD) X(SMSBALANCE) X(SMSSENDORIDKEY)          \
    X(SMSMESSAGEKEY) X(SMSRECEIPTIDKEY) X(SMSUSERIDKEY) X(SMSPASSWORD) X(SMSSENDERIDINFO) X(SMSUSERIDINFO)       \
    X(SMSPWD) X(OBRIXCODE) X(OBRIXDEVID) X(OBRIXUSERNAME) X(OBRIXPASSWORD) X(OBRIXISSUEDT) X(OAPPEMAIL)          \
    X(OAPPSMS) X(OAPPEDEMTDUPLOADS) X(OAPPEDE2DPCO) X(OAPPEDE2INOICES) X(OAPPEDE2ORDERS) X(OAPPEDE2UPCMAPPING)   \
    X(OAPPEDE2VERSION) X(OANALYSIS) X(ODIRIVOZI) X(OMBRELTEST) X(STOCKTIMER) X(ORDERDOWNLOADTIMER)               \
    X(INVOICEUPLOADTIMER) X(PRICELISTTIMER) X(SCHEMETIMER) X(PARTNERCATTIMER) X(EMAILSMSTIMER)                   \
    X(DOWNLOADPURCHCSVTIMER) X(DOWNLOADMEDICSVTIMER) X(AUTOPRODUPC) X(QTYFMT) X(STOREID) X(STORENAME)            \
    X(MEDONLYMAST) X(LOCSTOCKTIMER) X(LOCORDERTIMER) X(LOCINVOICETIMER) X(LOCPRICETIMER) X(LOCSCHEMETIMER)       \
    X(LOCCATTIMER) X(LOCDOWNLOADPURCHCSVTIMER) X(LOCDOWNLOADMEDICSVTIMER) X(LOCAUTOPRODUPC) X(USERTIMER)         \
    X(EMAILTIMER) X(STARTTIMER)                                                                                  \
    /* session state */                                                                                          \
    X(USERNETCONNECT) X(EMAILENTRYNO) X(SMSENTRYNO) X(EMAILARRAY) X(SMSARRAY) X(SESSIONID) X(USERLOGID)          \
    X(LRUNSTRUCVERIFY) X(USERSOFTCODE) X(LACTIVECONNECTION) X(MAILATTACHMENT)

class GLOBALCONSTCLASS : public rt::Object {
    RT_CLASS(GLOBALCONSTCLASS)
    RT_METHOD(INIT)
    RT_ACCESS(SUPERUSER)
public:
#define GLOBALCONST_MEMBER(N) rt::Value N;
    GLOBALCONST_FIELDS(GLOBALCONST_MEMBER)
#undef GLOBALCONST_MEMBER

    // INIT(application object, optional): every setting gets its default,
    // as the table in globalconst.cpp gives it for the application's product.
    rt::Value INIT(rt::Args a);
    // TRUE when the supervisor password was given and the user has
    // super-user rights.
    bool SUPERUSER() const;
};

namespace core {

// The settings object in GOGLOBALCONST; null when it holds none.
GLOBALCONSTCLASS* global_const();

// A colour object (the library's COLOR class) of red, green and blue.
rt::Value make_colour(int red, int green, int blue);

}  // namespace core
