// The field-level corruption check of one table and its removal window.
//
// CHECKCORRUPTIONWINDOW ("Check Corruption"): the user picks a table class
// (FILESLE: every table of both editions but the company table); the grid
// lists the table's key fields (those whose stored name occurs in a key of
// the table's own compound index) with three ticks each: "Check Empty",
// "Check Corruption" (the test of the field's type) and "Check as Numeric"
// (a text field holding digits only). "Chec&k Corruption" first copies the
// table to the next numbered file of the company folder (PRODUCT.001,
// PRODUCT.002 ...), then reads every record in natural order with a
// progress window that can be stopped, and shows the records that failed in
// the removal window. "&Bowse Data" shows the table's records there, to look
// at only.
//
// REMOVECORRUPTIONWINDOW ("Remove Corruption", modal): in list mode one row
// per failed record (its tick, its record number, the values of the listed
// fields); "&Remove Corruption" has the main window's REMOVECORRUPTION mark
// the ticked records deleted (never packed, so the backup copy and a recall
// still hold them) and say how many. In browse mode the table's records with
// their numbers, without buttons.
#pragma once

#include <string>

#include "admin/corruption/windows/checkwindow.names.h"
#include "ui/framework/datawin.h"
#include "ui/framework/dialogwin.h"

class DBFSERVER;
namespace util {
class Progress;
}

class CHECKCORRUPTIONWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(CHECKCORRUPTIONWINDOW)
    RT_IVAR(FIELDLISTARR, OSERVER, CORRUPTEDDATAARR, LCORRUPTEDREC)
    RT_METHOD(INIT, POSTINIT, SHOW, DESTROY, TBSLEVALID_MFILENAME, PBSELECT, PBSELECTALL, PBINVERTALL, PBDESELECTALL)
    RT_METHOD(CHECKCORRUPTION, GETCORRUPTEDDATA, SERVERBACKUP, PBBROWSEDATA)
public:
    rt::Value FIELDLISTARR{rt::Array()};
    rt::Value OSERVER;
    rt::Value CORRUPTEDDATAARR{rt::Array()};
    bool LCORRUPTEDREC = false;
    // The numbered copy the last check wrote (its file name), and whether
    // that check ran to the end.
    std::string last_backup;
    bool last_run_complete = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value DESTROY(rt::Args a) override;
    bool TBSLEVALID_MFILENAME(rt::Args a = {});
    bool PBSELECT();
    bool PBSELECTALL();
    bool PBINVERTALL();
    bool PBDESELECTALL();
    bool CHECKCORRUPTION();
    // The scan; FALSE when no table name is entered. The progress window
    // (NIL: none) is passed by the check run.
    bool GETCORRUPTEDDATA(const rt::Value& progress = {});
    bool SERVERBACKUP();
    bool PBBROWSEDATA();

    // The tests; each marks the record under examination when it fails.
    void CHECKEMPTY(const rt::Value& v);
    void CHECKEMPTYVAL(const rt::Value& n);
    void CHECKNUMERICCORRUPTION(const std::string& s);
    void CHECKLOGICCORRUPTION(const std::string& s);
    void CHECKDATECORRUPTION(const std::string& s);
    void CHECKCHARNUMCORRUPTION(const std::string& s);
    void CHECKCHARACTERCORRUPTION(const std::string& s);

    // The table name typed or chosen (blanks removed on both sides).
    std::string table_name();
    DBFSERVER* table() const;

private:
    void set_flags(int how);  // 1 tick, 0 clear, -1 invert, 2 invert the current row
    bool scan(util::Progress* p);
    void show_removal();
};

class REMOVECORRUPTIONWINDOW : public ui::TBDATADIALOG {
    RT_CLASS(REMOVECORRUPTIONWINDOW)
    RT_IVAR(CORRUPTEDDATAARR, OSERVER, MFILENAME)
    RT_METHOD(INIT, POSTINIT, PBSELECT, PBSELECTALL, PBINVERTALL, PBDESELECTALL, REMOVECORRUPTION)
public:
    rt::Value CORRUPTEDDATAARR;
    rt::Value OSERVER;
    std::string MFILENAME;
    bool browse_mode = false;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    bool PBSELECT();
    bool PBSELECTALL();
    bool PBINVERTALL();
    bool PBDESELECTALL();
    bool REMOVECORRUPTION();

private:
    void set_all(int how);
};
