// The files of the company folder that no table class names, or whose
// spelling on disk is not their class's name in capitals: each declared
// once, under its spelling with the point as an underscore
// (scripts/name-constants --check holds the two together).
#pragma once

#include "core/companyfile.h"

namespace core {

class CompanyFiles {
public:
    // The constants' files of the two editions (a principal's prefix in
    // front of the first's, in its old form and today's) and the first
    // edition's fast parameters.
    static constexpr FileSpelling KNCONST_DBF{"KNCONST.DBF"};
    static constexpr FileSpelling WINFAST_DBF{"WINFAST.DBF"};
    static constexpr FileSpelling WQXCONST_DBF{"WQXCONST.DBF"};
    static constexpr FileSpelling WUCONST_DBF{"WUCONST.DBF"};
    // The journal of the old tables' conversion (a folder) and the
    // conversion's report.
    static constexpr FileSpelling CONVJRNL{"CONVJRNL"};
    static constexpr FileSpelling Convert_txt{"Convert.txt"};
    // The printer codes a report copies to its port (line feeds back and on).
    static constexpr FileSpelling LINEFWD_TXT{"LINEFWD.TXT"};
    static constexpr FileSpelling LINEREV_TXT{"LINEREV.TXT"};
    // The texts of the information windows (looked for in the program folder
    // first, then in the folder the window is given).
    static constexpr FileSpelling DataBImp_TXT{"DataBImp.TXT"};
    static constexpr FileSpelling Dealer_TXT{"Dealer.TXT"};
    static constexpr FileSpelling SupPol_TXT{"SupPol.TXT"};
    // The report of the data check.
    static constexpr FileSpelling Corruption_txt{"Corruption.txt"};
    // Old tables of the second edition that the conversion still reads.
    static constexpr FileSpelling C_PDTYPE_DBF{"C_PDTYPE.DBF"};
    static constexpr FileSpelling C_PerDtl_DBF{"C_PerDtl.DBF"};
    // The headers, bodies and footers of the cover and bank letters, and the
    // users' saved printer types, which a closing carries into the new year.
    static constexpr FileSpelling BANKDTL_DBF{"BANKDTL.DBF"};
    static constexpr FileSpelling BANKFTR_DBF{"BANKFTR.DBF"};
    static constexpr FileSpelling BANKHDR_DBF{"BANKHDR.DBF"};
    static constexpr FileSpelling COVDTL_DBF{"COVDTL.DBF"};
    static constexpr FileSpelling COVFTR_DBF{"COVFTR.DBF"};
    static constexpr FileSpelling COVHDR_DBF{"COVHDR.DBF"};
    static constexpr FileSpelling WPRNTYPE_DBF{"WPRNTYPE.DBF"};
    // The query details of the release before the memo file, kept aside.
    static constexpr FileSpelling QUERYDTL_OLD{"QUERYDTL.OLD"};
    // The masters the conversion of the second edition's old tables makes
    // afresh, spelt as it creates them.
    static constexpr FileSpelling Customer_dbf{"Customer.dbf"};
    static constexpr FileSpelling GENMAST_dbf{"GENMAST.dbf"};
    static constexpr FileSpelling Supplier_dbf{"Supplier.dbf"};
    static constexpr FileSpelling TAXTYPE_dbf{"TAXTYPE.dbf"};
    // Files as the code spells them in mixed case.
    static constexpr FileSpelling C_Count_Dbf{"C_Count.Dbf"};
    static constexpr FileSpelling C_CUMST_Dbf{"C_CUMST.Dbf"};
    static constexpr FileSpelling C_Counter_DBF{"C_Counter.DBF"};
    static constexpr FileSpelling C_PatMst_DBF{"C_PatMst.DBF"};
    static constexpr FileSpelling C_Stock_Dbf{"C_Stock.Dbf"};
    static constexpr FileSpelling C_SUPMST_Dbf{"C_SUPMST.Dbf"};
    static constexpr FileSpelling HISTORY_dbf{"HISTORY.dbf"};
    static constexpr FileSpelling Location_cdx{"Location.cdx"};
    static constexpr FileSpelling Product_DBF{"Product.DBF"};
    static constexpr FileSpelling Schedule_dbf{"Schedule.dbf"};
    static constexpr FileSpelling Series_dbf{"Series.dbf"};
    // Tables another company's folder must hold for its accounts, customers
    // and schedules to be taken over, as the imports spell them (with
    // Customer_dbf and Schedule_dbf).
    static constexpr FileSpelling Account_DBF{"Account.DBF"};
    static constexpr FileSpelling Company_DBF{"Company.DBF"};
    static constexpr FileSpelling Station_DBF{"Station.DBF"};
    // The retail product's export table rewritten beside itself.
    static constexpr FileSpelling LPEXPO_NEW{"LPEXPO.NEW"};
    // The first edition's table of a principal's print format descriptions.
    static constexpr FileSpelling FmtDesc_Dbf{"FmtDesc.Dbf"};
    // The first edition's standard message (a principal's prefix in front)
    // and the label printer's test label.
    static constexpr FileSpelling MSG_DBF{"MSG.DBF"};
    static constexpr FileSpelling BarTest_dbf{"BarTest.dbf"};
    // Files the code completes with the company folder itself: the old
    // tables an upgrade keeps aside (.IMP) or reads once, the side tables
    // and markers of the conversions, and the reports, logs and texts it
    // writes or shows.
    static constexpr FileSpelling C_NCDTL_IMP{"C_NCDTL.IMP"};
    static constexpr FileSpelling C_PKDTL_IMP{"C_PKDTL.IMP"};
    static constexpr FileSpelling C_STOCK_IMP{"C_STOCK.IMP"};
    static constexpr FileSpelling GRLEDGER_IMP{"GRLEDGER.IMP"};
    static constexpr FileSpelling PDCDTL_IMP{"PDCDTL.IMP"};
    static constexpr FileSpelling VHEADER_IMP{"VHEADER.IMP"};
    static constexpr FileSpelling C_USER_DBF{"C_USER.DBF"};
    static constexpr FileSpelling Location_dbf{"Location.dbf"};
    static constexpr FileSpelling NameExt_DBF{"NameExt.DBF"};
    static constexpr FileSpelling OLDCD_CDX{"OLDCD.CDX"};
    static constexpr FileSpelling SEQFDD_DBF{"SEQFDD.DBF"};
    static constexpr FileSpelling ZUDOS2WN_DBF{"ZUDOS2WN.DBF"};
    static constexpr FileSpelling GLOBAL_Dbf{"GLOBAL.Dbf"};
    static constexpr FileSpelling ATest_dbf{"ATest.dbf"};
    static constexpr FileSpelling PRNTYPE_DBF{"PRNTYPE.DBF"};
    static constexpr FileSpelling PRNTYPE_OLD{"PRNTYPE.OLD"};
    static constexpr FileSpelling VRQRETAIL_DBF{"VRQRETAIL.DBF"};
    static constexpr FileSpelling WBankLT_DBF{"WBankLT.DBF"};
    static constexpr FileSpelling ChKInv_PRN{"ChKInv.PRN"};
    static constexpr FileSpelling ChkPkST_PRN{"ChkPkST.PRN"};
    static constexpr FileSpelling DRUNNING_TMP{"DRUNNING.TMP"};
    static constexpr FileSpelling FMTCONV_TXT{"FMTCONV.TXT"};
    static constexpr FileSpelling MAILSET_TXT{"MAILSET.TXT"};
    static constexpr FileSpelling MRWLERR_LOG{"MRWLERR.LOG"};
    static constexpr FileSpelling MemoryStatus_txt{"MemoryStatus.txt"};
    static constexpr FileSpelling PackErr_Txt{"PackErr.Txt"};
    static constexpr FileSpelling Support_txt{"Support.txt"};
    static constexpr FileSpelling WhatsNew_txt{"WhatsNew.txt"};
    static constexpr FileSpelling a_txt{"a.txt"};
};

}  // namespace core
