// The array server of the grid library: rows of an array shown as the
// records of a table. Records are the rows' positions in the data (stable
// while orders and filters change); movement follows the current order and
// skips rows the filter hides; the position after the last row is end of
// file (record LASTREC + 1).
//
//   BARRAYSERVER(structure {{name, type, length, decimals}, ...} [, rows])
//   USE(rows), DATA, GOTOP, GOBOTTOM, SKIP(n), GOTO(n), RECNO, LASTREC,
//   RECCOUNT, EOF, BOF, FIELDGET(name or position), FIELDPUT, FIELDPOS,
//   FIELDNAME, FCOUNT, DBSTRUCT, FIELDDESC, APPEND([row]), DELETE,
//   COMMIT, CREATEORDER(key text or code block [, descending]) -> number,
//   SETORDER(n), CLEARORDER([n]), ORDERINFO(22, n) (descending),
//   ORDERKEYNO, SEEK(value [, soft [, last]]), FILTER (code block or text),
//   SETFILTER, CLEARFILTER, SUSPENDNOTIFICATION, RESETNOTIFICATION.
// Key and filter texts are compiled with the rows' field names; code
// blocks receive the server. A field read by name as a property reads the
// current row. What a stored text changes of a server its run did not make
// (rows, position, orders, filter) is put back when the run ends.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/arrayserver.names.h"
#include "platform/gui/gridserver.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/object.h"

namespace gui {

class BARRAYSERVER : public rt::Object, public rt::FieldSource {
    RT_CLASS(BARRAYSERVER)
    RT_METHOD(INIT)
public:
    virtual rt::Value INIT(rt::Args a);
    rt::Value NOIVARGET(rt::Symbol name) override;
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;

    // rt::FieldSource (compiled key and filter texts read the current row)
    int field_index(rt::Symbol name) override;
    rt::Value get_field(int index) override;
    void put_field(int index, const rt::Value& v) override;

    // ---- C++ side ------------------------------------------------------------
    void use(const rt::Array& rows);
    const rt::Array& rows() const { return rows_; }
    const std::vector<FieldInfo>& structure() const { return fields_; }
    void set_structure(const rt::Array& s);
    void go_top();
    void go_bottom();
    bool skip(int n);
    void go_to(int recno);
    int recno() const { return recno_; }
    int last_rec() const { return static_cast<int>(rows_.size()); }
    // Rows the filter lets through.
    int visible_count();
    bool eof() const { return recno_ > last_rec() || rows_.empty(); }
    bool bof() const { return bof_; }
    rt::Value field(int pos) const;
    void set_field(int pos, const rt::Value& v);
    void append(const rt::Array& row);
    // APPEND and FIELDPUT as the messages do them: the clients are told of
    // the new row (a blank one when none is given) or the changed field; a
    // field the rows have not is an argument error.
    bool append_row(const rt::Array& row = {});
    rt::Value field_put(const rt::Value& field, const rt::Value& v);
    // COMMIT: the rows are the data, so nothing waits to be written.
    bool commit() { return true; }
    void remove_current();
    int create_order(const rt::Value& key, bool descending, std::string text);
    void set_order(int n);
    int order() const { return order_; }
    int order_count() const { return static_cast<int>(orders_.size()); }
    // The key text an order was made from, and whether it descends.
    std::string order_text(int n) const;
    bool order_descending(int n) const;
    const rt::Value& filter() const { return filter_; }
    bool seek(const rt::Value& v, bool soft, bool last);
    void set_filter(const rt::Value& f);
    // The position of the current record in the current order (1-based).
    int key_no();
    // Clients (grids) hear NOTIFY(kind) when the rows move or change, with
    // the kinds of the table servers (2 closed, 5 moved, 6 bottom, 7 top,
    // 8 deleted, 9 appended, 10 everything, 1 a field); nothing while
    // notification is suspended, and one 10 when the last suspension ends.
    void notify(int kind);
    std::vector<rt::Value> clients;
    int suspended = 0;

private:
    struct Order {
        std::string text;
        rt::Ref<rt::Block> key;
        bool descending = false;
    };
    // Before the rows, the position, the orders, the filter or the
    // suspension change while a stored text runs that did not make the
    // server: the run sets them back as they are now when it ends (the
    // rows' arrays keep their elements themselves), and tells the clients.
    void keep_for_stored_run();
    // Records in the current order that the filter lets through.
    const std::vector<int>& view();
    rt::Value key_of(const Order& o, int rec);
    bool passes(int rec);
    void invalidate() { view_valid_ = false; }
    rt::Ref<rt::Block> compile_text(const std::string& text);

    std::vector<FieldInfo> fields_;
    rt::Array rows_;
    std::vector<Order> orders_;
    int order_ = 0;
    rt::Value filter_;
    rt::Ref<rt::Block> filter_block_;
    int recno_ = 1;
    bool bof_ = false;
    std::vector<int> view_;
    bool view_valid_ = false;
};

}  // namespace gui
