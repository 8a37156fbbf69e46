// OBRIXEXPORTTXTSALESSEP: the OBRIX export window of the data-transfer
// edition, in its sales kind (period, product groups, "Send Through
// Ombrel", folder) or its rural kind (period and folder). OK checks the
// entries and runs the export routine of the kind and package; the
// routines are methods of the window that read its fields.
#pragma once

#include <string>

#include "transfer/windows/obrix.names.h"
#include "ui/dialogs/paramwin.h"

namespace transfer {

class OBRIXEXPORTTXTSALESSEP : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(OBRIXEXPORTTXTSALESSEP)
    RT_IVAR(DATEFROM, DATEUPTO, MGARRAY, MGRNGARRAY, MGLIST, PATH, STKCODE, LRURAL, MPACKAGE, LSENDOMBREL)
    RT_METHOD(INIT, SHOW, PBGROUPLIST, PUSHOKBUTTON, EXPORTRURALSALESBRASK, EXPORTSALESBRASK, EXPORTSALES)
    RT_METHOD(EXPORTSALESOMBREL, EXPORTSALESBRASKOMBREL, EXPORTRURALSALES)
public:
    rt::Value DATEFROM;
    rt::Value DATEUPTO;
    rt::Value MGARRAY;
    rt::Value MGRNGARRAY;
    std::string MGLIST;
    std::string PATH;
    std::string STKCODE;
    bool LRURAL = false;
    std::string MPACKAGE;
    bool LSENDOMBREL = false;

    rt::Value INIT(rt::Args a) override;
    // SHOW(rural, package).
    rt::Value SHOW(rt::Args a) override;
    // PBGROUPLIST([show = TRUE, select all = FALSE]).
    rt::Value PBGROUPLIST(rt::Args a);
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    // The sales file of first-edition data, scrambled and zipped.
    bool EXPORTSALES();
    // The same records as a plain CSV file handed to the online service.
    virtual bool EXPORTSALESOMBREL();
    // The rural export of first-edition data.
    bool EXPORTRURALSALES();
    // The rural export of second-edition data.
    bool EXPORTRURALSALESBRASK();
    // Its records as a plain CSV file handed to the online service.
    bool EXPORTSALESBRASKOMBREL();
    // The sales export of second-edition data.
    bool EXPORTSALESBRASK();

protected:
    // The rows of the kind: the period, in the sales kind the group list
    // and "Send Through Ombrel", the folder, in the rural kind the caption
    // of what is exported; `with_help` gives the rows their help texts.
    void add_entry_rows(bool with_help);
    // Takes the period, the folder and the online-service tick from the rows.
    void read_entries();
    // Whether OK must refuse the entries taken: true after the message.
    bool entries_refused() const;
};

// OBRIXEXPORTTXTSALES: the OBRIX export window of the accounting
// products' own menus. SHOW(rural): the rows of the mode, the folder
// "C:\OBRIX" (made when missing) until another is entered, the stockist
// code GCSTOCKIST. OK keeps the folder in "WOBRIX.REP", checks the entries
// and runs the rural export, or the sales export scrambled or, with "Send
// Through Ombrel", as a CSV file zipped beside it.
class OBRIXEXPORTTXTSALES : public OBRIXEXPORTTXTSALESSEP {
    RT_CLASS(OBRIXEXPORTTXTSALES)
    RT_METHOD(INIT, SHOW, PUSHOKBUTTON, EXPORTSALESOMBREL)
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    bool EXPORTSALESOMBREL() override;
};

// The viewer of a rural file: the file chosen is restored piece by piece
// into "C:\a.txt" (VIEWOBRIXRURALFILESSEP) or "a.txt" of the company folder
// (VIEWOBRIXRURALFILES) and shown in the text viewer.
class VIEWOBRIXRURALFILESSEP : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(VIEWOBRIXRURALFILESSEP)
    RT_IVAR(PATH)
    RT_METHOD(SHOW, PUSHOKBUTTON)
public:
    std::string PATH;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    virtual std::string view_file() const;
};
class VIEWOBRIXRURALFILES : public VIEWOBRIXRURALFILESSEP {
    RT_CLASS(VIEWOBRIXRURALFILES)
public:
    std::string view_file() const override;
};

// The text of a rural file restored: each piece before a CR LF unscrambled
// and followed by a plain CR LF, the rest unscrambled without one.
std::string restore_rural_text(const std::string& scrambled);

}  // namespace transfer
