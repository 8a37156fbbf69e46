// Written by cmake/declared_classes.py from src/app: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::app::msg {

inline const rt::Symbol& MAINSCREEN() { return "MAINSCREEN"_sym; }
inline const rt::Symbol& MAINSETUP() { return "MAINSETUP"_sym; }
inline const rt::Symbol& SHOWSPLASH() { return "SHOWSPLASH"_sym; }
inline const rt::Symbol& CHECKCURRENTDATE() { return "CHECKCURRENTDATE"_sym; }
inline const rt::Symbol& CURRETAILCOMPANY() { return "CURRETAILCOMPANY"_sym; }
inline const rt::Symbol& EXECWITHOUTERROR() { return "EXECWITHOUTERROR"_sym; }
inline const rt::Symbol& CHECK151OLDVERSION() { return "CHECK151OLDVERSION"_sym; }
inline const rt::Symbol& KNSTART() { return "KNSTART"_sym; }
inline const rt::Symbol& VELTSTART() { return "VELTSTART"_sym; }
inline const rt::Symbol& QXSTART() { return "QXSTART"_sym; }
inline const rt::Symbol& INITFORCNF() { return "INITFORCNF"_sym; }
inline const rt::Symbol& OMBRELDOWNLOADORDER() { return "OMBRELDOWNLOADORDER"_sym; }
inline const rt::Symbol& SENDEMAILWINDOW() { return "SENDEMAILWINDOW"_sym; }
inline const rt::Symbol& FORMATDISK() { return "FORMATDISK"_sym; }
inline const rt::Symbol& IMPORTPDBAL() { return "IMPORTPDBAL"_sym; }
inline const rt::Symbol& CADDDEFAULTCB() { return "CADDDEFAULTCB"_sym; }
inline const rt::Symbol& ALLPCCHECKDBFFORREPAIR() { return "ALLPCCHECKDBFFORREPAIR"_sym; }
inline const rt::Symbol& ALLPCCHECKDBFFORVARIFY() { return "ALLPCCHECKDBFFORVARIFY"_sym; }
inline const rt::Symbol& ALLPCCREATENTX() { return "ALLPCCREATENTX"_sym; }
inline const rt::Symbol& ALLPCFILESYSTEMCREATE() { return "ALLPCFILESYSTEMCREATE"_sym; }
inline const rt::Symbol& STRUCTUREVERIFYFORALLPRINCIPLES() { return "STRUCTUREVERIFYFORALLPRINCIPLES"_sym; }
inline const rt::Symbol& BACKUPDATAATAPPEND() { return "BACKUPDATAATAPPEND"_sym; }
inline const rt::Symbol& BACKUPDATAATAPPSTART() { return "BACKUPDATAATAPPSTART"_sym; }
inline const rt::Symbol& DAILYBACKUP() { return "DAILYBACKUP"_sym; }
inline const rt::Symbol& MONTHLYBACKUP() { return "MONTHLYBACKUP"_sym; }
inline const rt::Symbol& HARDDISKBACKUP() { return "HARDDISKBACKUP"_sym; }
inline const rt::Symbol& CLOSESERVER() { return "CLOSESERVER"_sym; }
inline const rt::Symbol& CCREATEWHATSNEW() { return "CCREATEWHATSNEW"_sym; }
inline const rt::Symbol& CREATEWHATSNEW() { return "CREATEWHATSNEW"_sym; }
inline const rt::Symbol& WHATSNEW() { return "WHATSNEW"_sym; }
inline const rt::Symbol& CHANGEPRINCIPLE() { return "CHANGEPRINCIPLE"_sym; }
inline const rt::Symbol& CREATEDBF() { return "CREATEDBF"_sym; }
inline const rt::Symbol& CREATEPADATACDX() { return "CREATEPADATACDX"_sym; }
inline const rt::Symbol& RESQXCONST() { return "RESQXCONST"_sym; }
inline const rt::Symbol& DATABACKUPINFOKN() { return "DATABACKUPINFOKN"_sym; }
inline const rt::Symbol& DATABACKUPINFOQX() { return "DATABACKUPINFOQX"_sym; }
inline const rt::Symbol& DEALERNETWORK() { return "DEALERNETWORK"_sym; }
inline const rt::Symbol& DEALERNETWORKKN() { return "DEALERNETWORKKN"_sym; }
inline const rt::Symbol& DEALERNETWORKQX() { return "DEALERNETWORKQX"_sym; }
inline const rt::Symbol& SUPPORT() { return "SUPPORT"_sym; }
inline const rt::Symbol& SUPPORTPOLICYKN() { return "SUPPORTPOLICYKN"_sym; }
inline const rt::Symbol& SUPPORTPOLICYQX() { return "SUPPORTPOLICYQX"_sym; }
inline const rt::Symbol& ASSIGNCNFADDRESS() { return "ASSIGNCNFADDRESS"_sym; }
inline const rt::Symbol& DEFINECNFCONST() { return "DEFINECNFCONST"_sym; }
inline const rt::Symbol& LOADLOCARRAY() { return "LOADLOCARRAY"_sym; }
inline const rt::Symbol& UPDATEBKPRINT() { return "UPDATEBKPRINT"_sym; }
inline const rt::Symbol& OMBRELDOWNLOADINPURCHASEINVOICEQX() { return "OMBRELDOWNLOADINPURCHASEINVOICEQX"_sym; }
inline const rt::Symbol& OMBRELDOWNLOADCUSTOMER() { return "OMBRELDOWNLOADCUSTOMER"_sym; }
inline const rt::Symbol& OMBRELDOWNLOADSUPPLIER() { return "OMBRELDOWNLOADSUPPLIER"_sym; }
inline const rt::Symbol& TOPUPCMAPPING() { return "TOPUPCMAPPING"_sym; }
inline const rt::Symbol& ONEMISUTLPRINT() { return "ONEMISUTLPRINT"_sym; }
inline const rt::Symbol& PACLDTLFIELDNAME() { return "PACLDTLFIELDNAME"_sym; }
inline const rt::Symbol& PACLDTLFIELDPROMPT() { return "PACLDTLFIELDPROMPT"_sym; }
inline const rt::Symbol& SWITCHTODATAENTRYMODE() { return "SWITCHTODATAENTRYMODE"_sym; }
inline const rt::Symbol& EXITFUNCTION() { return "EXITFUNCTION"_sym; }
inline const rt::Symbol& PKTOSALESINV() { return "PKTOSALESINV"_sym; }
inline const rt::Symbol& RESTARTSERVICE() { return "RESTARTSERVICE"_sym; }
inline const rt::Symbol& VIEWLOGQX() { return "VIEWLOGQX"_sym; }
inline const rt::Symbol& CTODAYREMAINDER() { return "CTODAYREMAINDER"_sym; }
inline const rt::Symbol& POSTPTCURBALANCE() { return "POSTPTCURBALANCE"_sym; }
inline const rt::Symbol& CLOSEALLWINDOWANDEXIT() { return "CLOSEALLWINDOWANDEXIT"_sym; }
inline const rt::Symbol& LINKMIS() { return "LINKMIS"_sym; }
inline const rt::Symbol& LINKOMBREL() { return "LINKOMBREL"_sym; }
inline const rt::Symbol& CLINKMIS() { return "CLINKMIS"_sym; }
inline const rt::Symbol& CONEMISUTLPRINT() { return "CONEMISUTLPRINT"_sym; }
inline const rt::Symbol& QXDOS() { return "QXDOS"_sym; }
inline const rt::Symbol& CHATROOM() { return "CHATROOM"_sym; }
inline const rt::Symbol& VOUCHERBROWSERDOS() { return "VOUCHERBROWSERDOS"_sym; }
inline const rt::Symbol& ONLINESUPPORT() { return "ONLINESUPPORT"_sym; }
inline const rt::Symbol& BRINDLECOTE() { return "BRINDLECOTE"_sym; }
inline const rt::Symbol& SHOWDATAONNET() { return "SHOWDATAONNET"_sym; }
inline const rt::Symbol& CREATEBARFMT() { return "CREATEBARFMT"_sym; }
inline const rt::Symbol& SHOWANALYSISREPORT() { return "SHOWANALYSISREPORT"_sym; }
inline const rt::Symbol& SHOWVATFORM() { return "SHOWVATFORM"_sym; }

}  // namespace names::app::msg
