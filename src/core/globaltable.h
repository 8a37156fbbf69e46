// GLOBALTABLE: the number table GLOBAL.DBF through which the stations of a
// company agree on document numbers while documents are entered or edited,
// give every open entry window an id of its own and mark running maintenance
// (reindexing, structure verify, backup).
//
// Rows {TRNID state, USERID holder, SR series, NO number, FLAG}: state "A"
// appending, "M" editing, "P" pending (handed out, not used, may be handed
// out again), "C" a free slot. NO is the number padded on the left with "0"
// to 40 characters, so that key order (TRNID+SR+NO+USERID) is numeric order.
// Window ids are rows of series "GLBMI"; maintenance markers rows of series
// "INDEX", "STRUC" and "BKUP ". The first station that opens the table
// cleans what stations that ended abnormally left behind.
#pragma once

#include <string>
#include <vector>

#include "core/dbfserver.h"
#include "core/globaltable.names.h"

class GLOBALTABLE : public DBFSERVER {
    RT_CLASS(GLOBALTABLE)
    RT_METHOD(REFRESHDATA, PREINIT, DELREC)
    RT_ACCESS(OWNER)
    RT_METHOD(GLOBALUNIQUECHECK, GENERATENO, ADDREC, GENMACHINEID)
    RT_ACCESS(GLOBALMIDSR)
    RT_METHOD(DELMACHINEID, OPEN, GETFROMGLOBAL)
    RT_ACCESS(NUMBERVALUE, TRNIDDESC, USERIDDESC)
    RT_METHOD(TESTGENRATENO, UPDATEGLOBAL, DELSTRUINDEXINGLOBAL, SEEKSTRUINDEXINGLOBAL, ADDSTRUINDEXINGLOBAL)
    RT_ACCESS(VALUE)
public:
    int32_t USERNO = 0;  // VALUE, when the table stands in for a number control

    rt::Value PREINIT(rt::Args a);
    rt::Value OPEN(rt::Args a);
    bool REFRESHDATA();

    // Document numbers and their registration.
    bool GENERATENO(const rt::Value& user, const rt::Value& control, const rt::Value& series);
    bool ADDREC(const rt::Value& user, const rt::Value& append, const rt::Value& series, const rt::Value& no,
                const rt::Value& control);
    bool SEEKINGLOBAL(const rt::Value& user, const rt::Value& append, const rt::Value& series, const rt::Value& no,
                      const rt::Value& control, const rt::Value& show_message);
    bool ADDINGLOBAL(const rt::Value& user, const rt::Value& append, const rt::Value& series, const rt::Value& no);
    bool DELREC(const rt::Value& user, const rt::Value& append, const rt::Value& series, const rt::Value& no,
                const rt::Value& saved, const rt::Value& mode);
    std::string GETFROMGLOBAL(const rt::Value& append, const rt::Value& series);
    // The numbers of the series handed out and given back unused (pending,
    // "P") below `below`, smallest first, as the table keeps them (NO);
    // and one of them no longer pending (its row a free slot). Both for a
    // caller that holds the whole table's lock.
    std::vector<std::string> pending_below(const rt::Value& series, double below);
    bool cancel_pending(const rt::Value& series, const std::string& no);
    bool UPDATEGLOBAL(const rt::Value& machine);
    bool TESTGENRATENO(const rt::Value& unused, const rt::Value& series);
    // The lock of the whole table, waited for in rounds as a record's lock
    // is (DBFSERVER::RECLOCK): tries for about 5 s, then the question
    // whether to keep trying. FALSE when given up, or at once when
    // a write failed (a full disk: no lock to wait for); no message.
    bool lock_table();

    // Display of the current row.
    std::string NUMBERVALUE();
    std::string TRNIDDESC();
    std::string USERIDDESC();

    // The number-control protocol the table answers itself.
    int32_t VALUE() const { return USERNO; }
    int32_t SET_VALUE(const rt::Value& v);
    rt::Value OWNER() { return rt::Value(this); }
    bool GLOBALUNIQUECHECK() { return true; }

    // Window ids and maintenance markers. A window's id is unique among
    // the windows of its key (its table) at the station, and never that
    // of a number claim (key kClaimIdKey); a claim's id is unique among
    // every id at the station, since a claim registers numbers of the
    // series the windows of several keys register.
    static constexpr const char* kClaimIdKey = "NUMBERS";
    std::string GLOBALMIDSR() const { return "GLBMI"; }
    std::string GENMACHINEID(const rt::Value& key);
    bool DELMACHINEID(const rt::Value& key, const rt::Value& id);
    bool ADDSTRUINDEXINGLOBAL(const rt::Value& kind, const rt::Value& company);
    bool SEEKSTRUINDEXINGLOBAL(const rt::Value& kind, const rt::Value& company);
    bool DELSTRUINDEXINGLOBAL(const rt::Value& kind, const rt::Value& company);

private:
    struct Row;
    Row row();
    // Whether an active marker of this series ("INDEX", "STRUC", "BKUP ")
    // stands for the company number (as the table keeps it).
    bool has_marker(const std::string& sr, const std::string& cno);
    bool lock_once();
    // Locks a cancelled row (TRNID C) to write over, else appends one: FALSE
    // when neither could be had.
    bool take_row();
    std::string machine_id();
};

// GLOBALOPEN(shared, read-only): closes the number table held in
// GOGLOBALTABLE, opens a new one there and answers whether it is open.
bool GLOBALOPEN(const rt::Value& shared = {}, const rt::Value& readonly = {});
// GLOBALCLOSE(): closes it and empties the global; TRUE.
bool GLOBALCLOSE();
// Whether another station (or another handle) holds the number table of
// the runtime's default folder alone at this moment: one quick look at
// its open mode, nothing kept, nothing said. FALSE also when there is no
// table yet.
bool GLOBALHELDALONE();

namespace core {

// The number as the table keeps it: a number's digits (a text as it is)
// padded on the left with "0" to 40 characters.
std::string number_key(const rt::Value& no);
// The station's network name.
std::string network_name();

}  // namespace core
