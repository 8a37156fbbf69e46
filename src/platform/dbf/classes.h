// The database class library of the platform: HYPERLABEL, FIELDSPEC with
// DATEFS and LOGICFS, DATAFIELD, DATASERVER and DBSERVER (a table in a work
// area of the creating thread), FILESPEC, DBFILESPEC and ORDERSPEC. They are
// registered with the runtime (dbf::register_library) and are created and
// messaged by symbol; the program's own data-server base derives from
// DBSERVER, its field specs from FIELDSPEC and DATEFS.
//
// DBSERVER answers the names of its fields as members: SERVER:GLDATE reads
// the field GLDATE of the current record, SERVER:GLDATE := d writes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dbf/classes.names.h"
#include "platform/runtime/object.h"
#include "platform/runtime/rows.h"

namespace dbf {
class WorkArea;
struct Scope;

// While one lives on this thread, the walks under way look at the answer of
// every move and tell a walk that ended at a failed move themselves (a
// refusal naming the table): the server leaves it to them
// (DBSERVER::walk_cut_short is not called).
class WalksTellTheirEnd {
public:
    WalksTellTheirEnd();
    ~WalksTellTheirEnd();
    WalksTellTheirEnd(const WalksTellTheirEnd&) = delete;
    WalksTellTheirEnd& operator=(const WalksTellTheirEnd&) = delete;
    static bool active();
};
}  // namespace dbf

// ---- Labels and field specs ----------------------------------------------------

// Name (a symbol), caption, description and help context of a server, field
// or control. INIT(name, caption, description, helpcontext); a name given as
// text becomes a symbol; the caption defaults to the name.
class HYPERLABEL : public rt::Object {
    RT_CLASS(HYPERLABEL)
    RT_METHOD(INIT)
    RT_IVAR(NAME, CAPTION, DESCRIPTION, HELPCONTEXT)
public:
    rt::Value NAME, CAPTION, DESCRIPTION, HELPCONTEXT;
    rt::Value INIT(rt::Args a);
    // A new label (as the runtime's creation by symbol would make it).
    static rt::Ref<HYPERLABEL> make(rt::Symbol name, std::string caption = {}, std::string description = {},
                                    rt::Value help = {});
};

// A column or value format: type letter (C, M, N, F, D, L, O), length,
// decimals, picture, range, required flag and a validation block; the status
// of the last failed validation is a HYPERLABEL whose DESCRIPTION says why.
// INIT(hyperlabel or name, type, length, decimals).
class FIELDSPEC : public rt::Object {
    RT_CLASS(FIELDSPEC)
    RT_METHOD(INIT)
    RT_ACCESS(name, valtype, length, decimals, status)
    RT_METHOD(TRANSFORM, VAL, VALIDATE, PERFORMVALIDATIONS, SETRANGE, SETREQUIRED, SETVALIDATION, GETVALIDATION)
    RT_METHOD(SETLENGTH, SETDECIMALS, CLEARSTATUS)
    RT_ACCESS(hyperlabel, picture)
public:
    rt::Value INIT(rt::Args a);

    rt::Value hyperlabel() const { return hyperlabel_; }
    rt::Value set_hyperlabel(const rt::Value& v);
    rt::Value name() const;
    std::string valtype() const { return type_; }
    int length() const { return length_; }
    int decimals() const { return decimals_; }
    // The picture set, else the default of the type: "C" X x length, "D"
    // "@D", "L" "L", "N"/"F" # x length with "." before the last decimals.
    rt::Value picture() const;
    rt::Value set_picture(const rt::Value& p);
    // Whether the picture is X alone, one for each character of the length
    // (a "C" spec's default, or such a picture set), told without making
    // the default picture.
    bool x_picture() const;
    rt::Value status() const { return status_; }

    // Display text of a value through the picture.
    rt::Value TRANSFORM(rt::Args a);
    // Value of a display text for this type.
    rt::Value VAL(rt::Args a);
    // Runs the validations; TRUE when the value passes (status cleared),
    // else FALSE with the status set.
    rt::Value PERFORMVALIDATIONS(rt::Args a);
    rt::Value VALIDATE(rt::Args a) { return PERFORMVALIDATIONS(a); }
    // SETRANGE(min, max, hyperlabel): NIL leaves that side open.
    rt::Value SETRANGE(rt::Args a);
    rt::Value SETREQUIRED(rt::Args a);
    rt::Value SETVALIDATION(rt::Args a);
    rt::Value GETVALIDATION(rt::Args) { return validation_; }
    rt::Value SETLENGTH(rt::Args a);
    rt::Value SETDECIMALS(rt::Args a);
    rt::Value CLEARSTATUS(rt::Args);

    // As a table hands the settings of one of its fields to a stored text:
    // what the text sets of them (picture, length, range, validation ...) goes back
    // when its run ends.
    void keep_for_stored_run();

protected:
    void define(const rt::Value& label, std::string type, int length, int decimals);
    bool fail(const std::string& why, const rt::Value& label);

    rt::Value hyperlabel_;
    std::string type_ = "C";
    int length_ = 0;
    int decimals_ = 0;
    rt::Value picture_;
    rt::Value min_, max_, range_label_;
    bool required_ = false;
    rt::Value required_label_;
    rt::Value validation_, validation_label_;
    rt::Value status_;
};

// A date spec: type D, length 8. INIT(hyperlabel or name).
class DATEFS : public FIELDSPEC {
    RT_CLASS(DATEFS)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
};

// A text spec: type C. INIT(hyperlabel or name, length [, minimum length]).
class STRINGFS : public FIELDSPEC {
    RT_CLASS(STRINGFS)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
};

// A logical spec: type L, length 1. INIT(hyperlabel or name).
class LOGICFS : public FIELDSPEC {
    RT_CLASS(LOGICFS)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
};

// A field of a server bound to a spec. INIT(hyperlabel or name, fieldspec).
class DATAFIELD : public rt::Object {
    RT_CLASS(DATAFIELD)
    RT_METHOD(INIT)
    RT_IVAR(HYPERLABEL_, FIELDSPEC_)
    RT_ACCESS(name)
public:
    rt::Value HYPERLABEL_, FIELDSPEC_;
    rt::Value INIT(rt::Args a);
    rt::Value name() const;
};

// ---- Servers ----------------------------------------------------------------------

// Kinds of notification a server sends its clients (NOTIFY(kind, detail)).
enum ServerNotify : int {
    kNotifyFieldChange = 1,    // detail: field symbol
    kNotifyClose = 2,
    kNotifyCompletion = 3,
    kNotifyIntentToMove = 4,
    kNotifyRecordChange = 5,
    kNotifyGoBottom = 6,
    kNotifyGoTop = 7,
    kNotifyDelete = 8,
    kNotifyAppend = 9,
    kNotifyFileChange = 10,    // everything may have changed: repaint
    kNotifyRelationChange = 11,
};

// A source of records with clients (grids, windows) told about moves and
// changes. Notifications nest: while suspended nothing is sent, and the
// last RESETNOTIFICATION sends one file-change notification.
class DATASERVER : public rt::Object {
    RT_CLASS(DATASERVER)
    RT_METHOD(REGISTERCLIENT, UNREGISTERCLIENT, NOTIFY, SUSPENDNOTIFICATION, RESETNOTIFICATION)
    RT_ACCESS(clients)
    RT_IVAR(hyperlabel_, status_)
public:
    rt::Value REGISTERCLIENT(rt::Args a);
    rt::Value UNREGISTERCLIENT(rt::Args a);
    rt::Value NOTIFY(rt::Args a);
    rt::Value SUSPENDNOTIFICATION(rt::Args);
    rt::Value RESETNOTIFICATION(rt::Args);
    int suspended() const { return suspended_; }
    rt::Value clients() const;
    rt::Value hyperlabel_;
    rt::Value status_;

protected:
    // Tells the clients, all but `quiet` when one is given.
    void notify(int kind, const rt::Value& detail = {}, const rt::Object* quiet = nullptr);

    std::vector<rt::Value> clients_;
    int suspended_ = 0;
};

// A DBF table in a work area of the thread that opened it.
//   INIT(file, shared, readonly, driver): file as text or FILESPEC; shared
//   defaults to NOT the exclusive switch. A file that cannot be opened is
//   reported through on_error (by default the runtime's error handler) and
//   leaves the server unopened (USED FALSE).
class DBSERVER : public DATASERVER, public rt::DirectRows {
    RT_CLASS(DBSERVER)
    RT_METHOD(INIT)
public:
    DBSERVER();
    ~DBSERVER() override;

    rt::Value INIT(rt::Args a);

    // ---- Hooks for derived servers.
    // Opens the table in a new work area; false when it could not be
    // opened (the failure went to on_error).
    virtual bool open_file(const std::string& file, bool shared, bool readonly);
    // A failure of the library: passed to the runtime's error handler. The
    // handler's answer is returned (TRUE retry, FALSE default); without a
    // handler the error propagates.
    virtual rt::Value on_error(rt::Error& e);
    // A move of a walk (the first, last or next row) failed and the error
    // handler let it pass: the server stands outside its rows and a loop
    // over them ends there, short of the rows after it. Called unless the
    // walk tells that itself (dbf::WalksTellTheirEnd); nothing by default.
    virtual void walk_cut_short(const rt::Error& e);

    dbf::WorkArea* area() const noexcept;
    bool used() const noexcept;

    // ---- Fields as members.
    rt::Value NOIVARGET(rt::Symbol name) override;
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;

    // The 1-based position of a field given by number, name, symbol or
    // data-field name (alias); 0 when none.
    size_t field_pos(const rt::Value& field) const;
    rt::Value field_get(const rt::Value& field);
    rt::Value field_put(const rt::Value& field, const rt::Value& v);

    // ---- The library's messages by typed calls (their rows call these), with
    // the messages' error protocol: a failure goes to on_error and the call
    // answers FALSE.
    // INDEXORD: the number of the current order; 0 with none, or unopened.
    int64_t indexord() const;
    // GOTOP, GOBOTTOM: steps of a walk (a failed one leaves the server
    // outside its rows, as a failed SKIP does).
    bool go_top();
    bool go_bottom();
    // SEEK(key, soft, last).
    bool seek(const rt::Value& key, bool soft, bool last = false);
    bool commit();
    // RECCOUNT (LASTREC): the rows the file holds; 0 unopened.
    int64_t reccount() const;
    // DELETED: whether the current row carries the deletion mark; FALSE unopened.
    bool deleted() const;
    // RECALL of the current row: its deletion mark taken off.
    bool recall();
    // DELETE of the current row: the deletion mark set.
    bool delete_record();
    // ZAP: every row removed, the indexes emptied.
    bool zap();
    // RLOCK(recno): 0 locks the current row in place of the handle's other
    // locks; a row's number adds that row's lock to those held.
    bool rlock(uint32_t recno = 0);
    // UNLOCK(recno): 0 lets go of every lock the handle holds; a row's
    // number, of that row's lock alone.
    bool unlock(uint32_t recno = 0);
    // CLOSE: the table closed (TRUE when it was open). A server that holds
    // tables of its own closes them too (its row calls it too).
    virtual rt::Value CLOSE();
    // FCOUNT: the fields of the table; 0 unopened.
    int64_t fcount() const;
    // FIELDNAME: the stored name of a field given as FIELDGET takes it; ""
    // when there is none.
    std::string field_name(const rt::Value& field) const;
    // FIELDSPEC: the field description of a field given as FIELDGET takes it (NIL when
    // there is none); a stored text's changes to it end with its run.
    rt::Value field_spec(const rt::Value& field);
    // DBSTRUCT: the rows {name, type, length, decimals} of the fields; none
    // unopened.
    rt::Array dbstruct() const;
    // ORDERKEYVAL: the controlling order's key of the current row; NIL with
    // no order, or unopened.
    rt::Value order_key_value() const;
    // ORDERTOPSCOPE, ORDERBOTTOMSCOPE assigned: the controlling order's
    // rows bounded from above or below by a key; NIL lifts the bound.
    bool set_top_scope(const rt::Value& key);
    bool set_bottom_scope(const rt::Value& key);
    // DELETEORDER(order, index file): the tag (by name or number) taken out
    // of the index; FALSE when there is none.
    bool delete_order(const rt::Value& order, const rt::Value& index_file = {});
    // CLEARRELATION: the children set by SETRELATION let go.
    bool clear_relation();
    // FILTER: the filter set (its text, else its block), NIL when none.
    const rt::Value& filter() const noexcept { return filter_text_; }

    // ---- Rows by direct calls (the row messages' work).
    bool rows_direct() const override;
    bool rows_skip(int64_t n, const rt::Object* quiet) override;
    bool rows_goto(uint32_t recno, const rt::Object* quiet) override;
    bool rows_eof() const override;
    bool rows_bof() const override;
    uint32_t rows_recno() const override;
    rt::Value rows_field(size_t pos) override;

    std::string driver_ = "DBFCDX";
    std::string file_;

private:
    friend struct DbServerDef;
    dbf::Scope scope_of(rt::Args a, size_t first) const;
    void close_area();
    rt::Value spec_of(size_t pos);

    std::shared_ptr<dbf::WorkArea> area_;
    std::vector<rt::Value> datafields_;  // per position (NIL: none)
    // Positions found through the data fields, by name: checked against
    // the field at each use, dropped when a data field is set or the table
    // opened again.
    mutable std::vector<std::pair<rt::Symbol, uint32_t>> named_fields_;
    size_t datafield_count_ = 0;         // positions holding a data field
    std::vector<rt::Value> specs_;       // default specs made from the structure
    std::vector<std::weak_ptr<dbf::WorkArea>> children_;
    std::vector<rt::Value> child_servers_;
    rt::Value filter_text_;
    rt::Value locate_for_, locate_while_;
};

// ---- FILESPEC and DBFILESPEC -------------------------------------------------------------

// A file name in its parts: drive ("C:"), path ("\KN\"), file name without
// extension, extension (".DBF"). INIT(full path).
class FILESPEC : public rt::Object {
    RT_CLASS(FILESPEC)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a);
    std::string full_path() const { return drive_ + path_ + name_ + ext_; }
    void set_full_path(const std::string& p);
    bool find() const;

    std::string drive_, path_, name_, ext_;
};

// A table file: FILESPEC with the driver and the table operations.
// INIT(full path, driver).
class DBFILESPEC : public FILESPEC {
    RT_CLASS(DBFILESPEC)
    RT_METHOD(INIT, CREATE)
public:
    rt::Value INIT(rt::Args a);
    // CREATE(file, structure, driver): creates the table (and its memo
    // file), replacing one of that name; TRUE when done.
    rt::Value CREATE(rt::Args a);
    std::string driver_ = "DBFCDX";
};

// An order to create in a table's index: name, key text and block, FOR text
// and block, unique and descending flags, index file. INIT(DBFILESPEC or
// file name); CREATE() builds it (the table opened exclusively meanwhile).
class ORDERSPEC : public rt::Object {
    RT_CLASS(ORDERSPEC)
    RT_METHOD(INIT, CREATE)
    RT_IVAR(DBFILESPEC_, ORDERNAME, EXPRESSION, EXPRBLOCK, FORCOND, FORBLOCK, ISUNIQUE, ISDESCEND, ORDERBAG)
public:
    rt::Value DBFILESPEC_, ORDERNAME, EXPRESSION, EXPRBLOCK, FORCOND, FORBLOCK, ISUNIQUE, ISDESCEND, ORDERBAG;
    rt::Value INIT(rt::Args a);
    rt::Value CREATE(rt::Args);
};
