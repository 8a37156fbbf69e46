// DBFSERVER: the base of every table class of the program, over the
// library's DBSERVER. A table class says what is particular to its table:
//   FIELDDESC   rows {field symbol, stored name, field-spec object, caption}
//               in column order (the caption is optional);
//   INDEXLIST   rows {index file, "", {tag rows}} with tag rows {tag name,
//               TRUE ordinary / FALSE unique, a flag, key text, FOR text or
//               "", optional key block, optional TRUE for descending};
//               both usually declared as data (core/tabledecl.h; how to
//               declare a table: tables/README.md);
//   PREINIT     another file name, driver or folder (optional);
//   PRECHANGE, POSTCHANGE, POSTCHANGENEWDBF   upgrade hooks (optional).
// Everything else is done here: where the file lies (folder + principal
// prefix + file name, the compound index named after the table), opening it
// shared with the field specs and aliases bound, the index attached and the
// first order chosen; creating a missing table, telling whether a file's
// structure is older than the declared one, building the indexes, copying
// and repairing; locking and appending with timed retries and the keep-
// trying question; field writes checked by their specs, searches, filters.
// The maintenance operations only the core calls in C++ (attaching fields
// and indexes, deleting and building indexes, copy, repair, TBLOCATE ...)
// are free functions of core/dbfmaintain.h, registered here by name.
//
// PDBFSERVER, the base of the tables kept once per principal company, is
// core/pdbfserver.h's.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/dbfserver.names.h"
#include "platform/dbf/classes.h"

namespace core {
struct DbfServerAccess;
class Order;
}

class DBFSERVER : public DBSERVER {
    RT_CLASS(DBFSERVER)
    RT_IVAR(CNAME)
    RT_METHOD(INIT, PREINIT, OPEN, OPENNEW, CLOSE, PCOMPFILE)
    RT_ACCESS(DBFPATH, CNAMEWITHOUTEXT, INDEXFILENAME)
    RT_METHOD(FIELDDESCSTRUCT, GETDBSTRUCT, SETORDER, ISSTRUCTURECHANGED, CREATEIFNOTEXIST, DBFCREATE, CREATEALLINDEX)
    RT_METHOD(CREATEORDER, RECLOCK, APPEND, COMMITANDUNLOCK, CREATEERRORSTRING)
    RT_ACCESS(LOGFIELDDESCSTRU)
    RT_METHOD(FIELDPUT, FIELDPUTCONDITIONAL, FIELDCOPYARRAY, COPYTOFIELDARRAY, COPYFROMFIELDARRAY)
    RT_METHOD(FIELDCOPYARRAYWITHREMARK, FIELDDESCSTRUCTWITHREMARK, ISFIELDEXIST, COUNT, SETFILTER, CLEARFILTER)
    RT_ACCESS(FILTERUSUAL)
    RT_METHOD(LISINDEXVIEW)
    RT_ACCESS(PCOMP)
public:
    DBFSERVER();
    DBFSERVER(const DBFSERVER& o);
    DBFSERVER& operator=(const DBFSERVER&) = delete;
    ~DBFSERVER() override;

    rt::Value CNAME;  // the table's file name with extension ("CUSTOMER.DBF")

    // ---- Construction, opening and file placement.
    // INIT(file, shared, read-only, driver, order, principal prefix,
    //      pre-init value, open (TRUE / FALSE / 2 = with structure check), folder)
    rt::Value INIT(rt::Args a);
    // Before the file is placed and opened: a class whose file, folder or
    // driver differ from its name's sets them here (its row calls it too).
    virtual rt::Value PREINIT(rt::Args a);
    // (order, shared, read-only): TRUE. A class that makes or checks its
    // file first replaces it (its row calls it too); code that means this
    // base's opening of a table of any class says DBFSERVER::OPEN.
    virtual rt::Value OPEN(rt::Args a);
    // After a missing table was made (CREATEIFNOTEXIST): nothing here.
    virtual rt::Value POSTCHANGENEWDBF(rt::Args) { return rt::Value(true); }
    rt::Value OPENNEW(rt::Args a);  // a second server of the class on the same file
    // Closes the table; a class that holds tables of its own closes them too
    // (its row calls it too).
    rt::Value CLOSE() override;
    std::string PCOMP() const;
    std::string SET_PCOMP(const rt::Value& v);
    rt::Value PCOMPFILE(const rt::Value& file) const;
    std::string DBFPATH() const;
    std::string CNAMEWITHOUTEXT() const;
    // The compound index file; a table class whose index file is not named
    // after its table overrides it.
    virtual std::string INDEXFILENAME() const;
    rt::Array FIELDDESCSTRUCT();
    rt::Array GETDBSTRUCT();
    // A class whose orders go by other names or numbers translates them
    // first (its row calls it too).
    virtual bool SETORDER(const rt::Value& order, const rt::Value& index_file);

    // ---- Structure, creation, indexes.
    bool ISSTRUCTURECHANGED(const rt::Value& structure);
    bool CREATEIFNOTEXIST();
    rt::Value DBFCREATE(rt::Args a);  // (file, structure, driver, x, rdds)
    rt::Value CREATEALLINDEX(rt::Args a);  // (prefix, step, steps, progress window)
    rt::Value CREATEORDER(rt::Args a);
    // CREATEORDER by its parts: the tag `order` over `key` (its block, else
    // the key text compiled) in the index file `file`, which lies beside the
    // table (a bare name goes into its folder); TRUE when it was made.
    bool create_order(const core::Order& order, const std::string& file, const std::string& key,
                      const rt::Value& block = {}, bool unique = false);

    // ---- Locking, appending, error text.
    bool RECLOCK(const rt::Value& tries);
    bool APPEND(const rt::Value& tries);
    bool COMMITANDUNLOCK();
    std::string CREATEERRORSTRING();
    rt::Array LOGFIELDDESCSTRU();

    // ---- Field access, search and filters.
    rt::Value FIELDPUT(const rt::Value& field, const rt::Value& value);
    rt::Value FIELDPUTCONDITIONAL(const rt::Value& field, const rt::Value& value, const rt::Value& overwrite);
    rt::Array FIELDCOPYARRAY();
    bool COPYTOFIELDARRAY(const rt::Value& buffer);
    bool COPYFROMFIELDARRAY(const rt::Value& buffer);
    rt::Array FIELDCOPYARRAYWITHREMARK();
    rt::Array FIELDDESCSTRUCTWITHREMARK();
    bool ISFIELDEXIST(const rt::Value& field);
    rt::Value COUNT(rt::Args a);
    rt::Value SETFILTER(const rt::Value& block, const rt::Value& text);
    rt::Value CLEARFILTER();
    rt::Value FILTERUSUAL() const;
    rt::Array LISINDEXVIEW();

    // ---- For table classes written in C++.
    // A new field spec of a class (names::core::cls::CHARACTER10()) with its
    // creation arguments: spec(cls::QTYWIDTHFS(), {3}). A declaration's field spec
    // (core::SpecDecl) is core::make_field_spec's.
    static rt::Value spec(const rt::Symbol& spec_class, rt::Args args = {});
    // FIELDDESC and INDEXLIST of a class declared as data (core/tabledecl.h):
    // the lists of the nearest class in the object's class chain that
    // declares them.
    rt::Value declared_fielddesc();
    rt::Value declared_indexlist();
    // The class's FIELDDESC and INDEXLIST: those it declares (above). A
    // class that builds its lists in code overrides these to give them.
    virtual rt::Array fielddesc();
    virtual rt::Array indexlist();
    // The rows of a list (none when it is not an array).
    static rt::Array rows_of(const rt::Value& list) { return list.is_array() ? list.array_value() : rt::Array(); }
    // Library operations on the current record and position (seek,
    // go_top, go_bottom, commit, indexord, filter, rlock, unlock,
    // delete_record, field_get and the other library messages are
    // DBSERVER's).
    rt::Value get(rt::Symbol field);
    void put(rt::Symbol field, const rt::Value& v);  // through FIELDPUT
    bool eof();
    bool bof();
    // The moves answer FALSE when the move failed and the failure went to
    // the error handler (which may have answered "default"): the server
    // stands where it stood, so a walk that goes on would meet the same
    // record again.
    bool skip(long n);
    // A walk of this server ended at a move it could not make (a table cut
    // short, its index naming rows the file no longer holds) and nobody
    // tells it: one box, once for the open table, names it and Indexing.
    void walk_cut_short(const rt::Error& e) override;
    bool go_to(long recno);
    long recno();
    bool flock();
    void refresh();
    void pack();
    // The library's RLOCK of the current record: one attempt, no waits.
    bool rlock_current();
    // For a recovery's removal of a row it finds left over (blank, or
    // named by a dead writer's log): the row at `recno` is locked with one
    // attempt, without waiting, read again under that lock and deleted
    // only when `still` then answers TRUE of it. Held: another station
    // holds the row (it is that station's and stays); Stays: it is
    // deleted already or no longer what was looked for.
    enum class Removal { Deleted, Stays, Held };
    Removal delete_unheld(long recno, const std::function<bool()>& still);
    // The library's SETORDER, without the message of SETORDER.
    bool lib_setorder(const rt::Value& order);
    const std::string& prefix() const;
    std::string pcomp_file(const std::string& name) const;

protected:
    // The library method of the base class by name (the table's own
    // override of the same name is passed over).
    rt::Value library(rt::Symbol method, rt::Args a = {});

private:
    // The maintenance operations only the core calls (core/dbfmaintain.h).
    friend struct core::DbfServerAccess;

    // Opens the file and applies fields and indexes (OPEN); an index refused
    // for its key is named in `refused` instead of reaching the handler.
    void open_and_apply(const rt::Value& order, bool shared, std::string& refused);
    // Whether the table's production index holds every tag it declares.
    bool index_whole(const std::string& table);

    // Where the table lies and how it is opened (folder, driver, sharing,
    // principal prefix, order, filter): kept in the source file, so that
    // the table classes deriving from this one do not depend on it.
    struct State;
    std::unique_ptr<State> state_;
};
