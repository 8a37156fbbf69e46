/*
 * Implements three array servers whose rows live in memory; two of them stand in front of a table.
 * One of those copies the table's fields together with the record number, the other stores the
 * record number alone and passes field reads, searches and orders on to the table. Both use the
 * stored number in POSITIONSERVER to move the table to the matching record, and send it past its
 * last record when the array is at its end. The static_class functions publish further members by
 * name, and TBARRAYSERVER's movements are wrapped there so that each also notifies and moves the
 * table.
 */
#include "ui/grid/arrays.h"

#include <cstdio>

#include "core/arraydecl.h"
#include "core/dbfserver.names.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/block.h"
#include "platform/runtime/stored.h"
#include "ui/classdef.h"
#include "ui/grid/arrays.names.h"

namespace ui {

// The column a filter copy adds after its source's: the source's record
// number of each row.
namespace FILTERARRAYSERVER_decl {
// RECNOOFSERVER reads this column by its position, FCOUNT + 1, and not by name, so it has to
// remain the first one after the source's fields.
constexpr core::ArrayFieldDecl kFields[] = {{"REC_OF_DS", "N", 7, 0}};
}  // namespace FILTERARRAYSERVER_decl

// A row pointer's one column: the attached server's record number.
namespace TBARRAYSERVER_decl {
// attached_recno reads this as field 1 and FILL builds rows of exactly one value; the three must
// change together.
constexpr core::ArrayFieldDecl kFields[] = {{"NRECNO", "N", 7, 0}};
}  // namespace TBARRAYSERVER_decl

namespace gridarrays {

// Sends the source to the record after its last (end of file).
void to_phantom(const rt::Value& s) {
    // With 120 records this goes to 121, with an empty table to record 1.
    rt::send(s, dbf::msg::GOTO(), {rt::Value(int_of(prop(s, dbf::msg::LASTREC())) + 1)});
}

}  // namespace gridarrays

using namespace gridarrays;

// ---- MRWLBARRAYSERVER ---------------------------------------------------------------------

rt::Array MRWLBARRAYSERVER::INDEXLISTARRAY() {
    // Order numbers count from 1, so a server without orders gives an empty array. The direction
    // is joined to the key text with no separator added: a descending second order with the text
    // NAME gives {"002", "NAMEDescending"}.
    rt::Array out;
    for (int n = 1; n <= order_count(); ++n) {
        char num[16];
        std::snprintf(num, sizeof num, "%03d", n);
        out.add(rt::Value(
            rt::Array{rt::Value(num), rt::Value(order_text(n) + (order_descending(n) ? "Descending" : "Ascending"))}));
    }
    return out;
}

// ---- FILTERARRAYSERVER --------------------------------------------------------------------

rt::Value FILTERARRAYSERVER::INIT(rt::Args a) {
    // The source is kept, not copied: ADDREC, CLOSE and POSITIONSERVER all work on this same
    // object.
    OSERVER = a[0];
    ASTRU = rt::Array();
    AFIELDS = rt::Array();
    rt::Value st = send_if(OSERVER, names::DBFSERVER::Msg::FIELDDESCSTRUCT());
    if (st.is_array())
        for (const rt::Value& r : st.array_value()) ASTRU.add(r);
    // ASTRU and AFIELDS come from two different answers of the source, which must list the same
    // fields in the same order: ADDREC fills a row by AFIELDS, while the base class is given ASTRU
    // as the row's structure.
    rt::Value desc = get_if(OSERVER, names::ui::TBARRAYSERVER::Msg::FIELDDESC());
    if (desc.is_array())
        for (const rt::Value& r : desc.array_value())
            if (r.is_array()) AFIELDS.add(r.array_value().get(1));
    // Counted before REC_OF_DS is appended, so it covers the source's fields alone. With 5 of them
    // FCOUNT is 5 and REC_OF_DS is column 6; counted later, ADDREC would ask the source for a
    // field REC_OF_DS.
    FCOUNT = static_cast<int32_t>(AFIELDS.size());
    for (const rt::Value& column : core::array_structure(FILTERARRAYSERVER_decl::kFields)) ASTRU.add(column);
    AFIELDS.add(rt::Value(names::ui::FILTERARRAYSERVER::Fld::REC_OF_DS()));
    ADATAREC = rt::Array();
    return gui::BARRAYSERVER::INIT({rt::Value(ASTRU)});
}

// Copies the record the source stands on and does not move it; the caller does the walking. Rows
// gather in ADATAREC and are handed to the grid side by USEREC.
bool FILTERARRAYSERVER::ADDREC() {
    rt::Array row;
    for (int i = 1; i <= FCOUNT; ++i)
        row.add(rt::send(OSERVER, dbf::msg::FIELDGET(), {AFIELDS.get(static_cast<size_t>(i))}));
    row.add(prop(OSERVER, dbf::msg::RECNO()));
    ADATAREC.add(rt::Value(row));
    return true;
}

bool FILTERARRAYSERVER::CLEAR() {
    // Cleared by a stored text, the copy is the program's again when its run ends.
    if (rt::stored_keeps(*this) && rt::stored_keeping(&ADATAREC))
        rt::stored_keep(&ADATAREC, [self = rt::Ref<FILTERARRAYSERVER>(this), was = ADATAREC] { self->ADATAREC = was; });
    // A new array is assigned instead of emptying the old one, because the restore step above may
    // still hold the old rows.
    ADATAREC = rt::Array();
    set_order(0);
    return true;
}

// Closes the source table too, so nobody else may still need it open. ADATAREC is left alone.
rt::Value FILTERARRAYSERVER::CLOSE() {
    send_if(OSERVER, dbf::msg::CLOSE());
    use(rt::Array());
    notify(2);
    return rt::Value(true);
}

// The rows are put in place before the notification, so that listeners read the new ones.
rt::Value FILTERARRAYSERVER::USEREC() {
    use(ADATAREC);
    notify(10);
    return rt::Value(true);
}

// 0 stands for "no record", which POSITIONSERVER turns into the source's end of file.
int FILTERARRAYSERVER::RECNOOFSERVER() { return eof() ? 0 : int_of(field(FCOUNT + 1)); }

bool FILTERARRAYSERVER::POSITIONSERVER() {
    int n = RECNOOFSERVER();
    if (n > 0)
        rt::assign(OSERVER, dbf::msg::RECNO(), rt::Value(n));
    else
        to_phantom(OSERVER);
    return true;
}

// ---- TBARRAYSERVER ------------------------------------------------------------------------

rt::Value TBARRAYSERVER::INIT(rt::Args a) {
    OATTECHEDSERVER = a[0];
    return gui::BARRAYSERVER::INIT({rt::Value(core::array_structure(TBARRAYSERVER_decl::kFields))});
}

// The same convention as RECNOOFSERVER: 0 at the end or in an empty array.
int TBARRAYSERVER::attached_recno() { return eof() ? 0 : int_of(field(1)); }

bool TBARRAYSERVER::POSITIONSERVER() {
    int n = attached_recno();
    if (n > 0)
        rt::assign(OATTECHEDSERVER, dbf::msg::RECNO(), rt::Value(n));
    else
        to_phantom(OATTECHEDSERVER);
    return true;
}

// Searches row by row from the top, so the cost grows with the array. With rows 4, 9, 15 a call
// for 9 stops on the second row, while a call for 7 runs off the end and settles on 15; the table
// then follows to the row found.
void TBARRAYSERVER::set_attached_recno(int recno) {
    go_top();
    while (!eof() && attached_recno() != recno) skip(1);
    if (eof()) {
        go_bottom();
    }
    POSITIONSERVER();
}

// Reached for names the class does not define, so that server:NAME reads a table field. The value
// is that of the table's current record, which is why the table must have been moved along with
// the array.
rt::Value TBARRAYSERVER::NOIVARGET(rt::Symbol name) {
    return rt::send(OATTECHEDSERVER, dbf::msg::FIELDGET(), {rt::Value(name)});
}

rt::Value TBARRAYSERVER::NOIVARPUT(rt::Symbol name, const rt::Value& v) {
    // The fields are the table's, which no stored text writes.
    rt::refuse_stored_use(dbf::msg::FIELDPUT(), "of the table behind an array server");
    return rt::send(OATTECHEDSERVER, dbf::msg::FIELDPUT(), {rt::Value(name), v});
}

// Arguments: a[0] is the key to seek, a[1] the while block, a[2] the for block, and a[3] to a[8]
// are handed on to both blocks. The table itself is moved during the walk.
rt::Value TBARRAYSERVER::FILL(rt::Args a) {
    rt::Value t = OATTECHEDSERVER;
    rt::Array rows;
    use(rt::Array());
    rt::Value while_block = a[1], for_block = a[2];
    // Record numbers start at 1, so 0 cannot equal the first record and the default test below
    // lets the first pass through.
    int previous = 0;
    // Builds the blocks' arguments: the table, the six extra values and, for the while block, the
    // previous record number as the eighth. The for block passes -1, which leaves that one out.
    auto extra = [&](int prev_at_end) {
        std::vector<rt::Value> args{t};
        for (size_t i = 3; i < 9; ++i) args.push_back(a[i]);
        if (prev_at_end >= 0) args.push_back(rt::Value(prev_at_end));
        return args;
    };
    if (a[0].is_nil())
        rt::send(t, dbf::msg::GOTOP());
    else
        rt::send(t, dbf::msg::SEEK(), {a[0], rt::Value(true)});
    // A fill without conditions evaluates no text of its own: the walk
    // looks at the run's time itself, so that a long table meets it.
    rt::StoredLoop loop;
    for (;;) {
        loop.step();
        bool go_on;
        // A while block replaces the default test entirely, so it must itself answer false at the
        // end of the table. The default stops there or when the last SKIP did not change the
        // record.
        if (while_block.is_block()) {
            std::vector<rt::Value> args = extra(previous);
            go_on = truthy(rt::eval(while_block, rt::Args(args)));
        } else {
            go_on = !truthy(prop(t, dbf::msg::EOF_())) && int_of(prop(t, dbf::msg::RECNO())) != previous;
        }
        if (!go_on) break;
        bool take = true;
        if (for_block.is_block()) {
            std::vector<rt::Value> args = extra(-1);
            take = truthy(rt::eval(for_block, rt::Args(args)));
        }
        if (take) rows.add(rt::Value(rt::Array{prop(t, dbf::msg::RECNO())}));
        // Noted for refused records as well, since it follows the walk and not the rows taken.
        previous = int_of(prop(t, dbf::msg::RECNO()));
        rt::send(t, dbf::msg::SKIP(), {rt::Value(1)});
    }
    use(rows);
    notify(10);
    // The walk has left the table behind the last row; this brings it back to the row the array
    // stands on. With no rows the table stays where the walk ended.
    if (!eof()) rt::assign(t, dbf::msg::RECNO(), rt::Value(attached_recno()));
    return rt::Value(true);
}

// ---- registration ---------------------------------------------------------------------------

const rt::Class& MRWLBARRAYSERVER::static_class() {
    using S = MRWLBARRAYSERVER;
    static const rt::Class& c = rt::ClassDef<S>("MRWLBARRAYSERVER", gui::BARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .method("COUNT", Method<S>([](S& s, rt::Args) { return rt::Value(s.last_rec()); }))
                                    .access("FILTERUSUAL", Getter<S>([](S& s) { return s.filter(); }))
                                    .access("INDEXORD", Getter<S>([](S& s) { return rt::Value(s.order()); }))
                                    .build();
    return c;
}

const rt::Class& FILTERARRAYSERVER::static_class() {
    using S = FILTERARRAYSERVER;
    // ORDERSCOPE answers true without doing anything, so code that scopes a table's order can send
    // the same message to the copy.
    static const rt::Class& c = rt::ClassDef<S>("FILTERARRAYSERVER", gui::BARRAYSERVER::static_class())
                                    .creatable()
                                    .declared()
                                    .method("ORDERSCOPE", Method<S>([](S&, rt::Args) { return rt::Value(true); }))
                                    .build();
    return c;
}

const rt::Class& TBARRAYSERVER::static_class() {
    using S = TBARRAYSERVER;
    // Wraps a movement for the program: move the array, notify, then move the table. It answers
    // true whatever the movement did. The movement is captured by value because the method
    // outlives this function.
    auto moved = [](std::function<void(S&, rt::Args)> move) {
        return Method<S>([move](S& s, rt::Args a) {
            move(s, a);
            s.notify(5);
            s.POSITIONSERVER();
            return rt::Value(true);
        });
    };
    static const rt::Class& c =
        rt::ClassDef<S>("TBARRAYSERVER", gui::BARRAYSERVER::static_class())
            .creatable()
            .declared()
            .access("ATTECHEDRECNO", Getter<S>([](S& s) { return rt::Value(s.attached_recno()); }))
            .assign("ATTECHEDRECNO", Setter<S>([](S& s, const rt::Value& v) {
                        s.set_attached_recno(int_of(v));
                        return v;
                    }))
            .access("ATTECHEDSERVER", Getter<S>([](S& s) { return s.OATTECHEDSERVER; }))
            .method("CLEAR", Method<S>([](S& s, rt::Args) {
                        s.use(rt::Array());
                        s.notify(10);
                        return rt::Value(true);
                    }))
            .access("FIELDDESC", Getter<S>([](S& s) {
                        return get_if(s.OATTECHEDSERVER, names::ui::TBARRAYSERVER::Msg::FIELDDESC());
                    }))
            .method("FIELDGET", Method<S>([](S& s, rt::Args a) {
                        // A symbol goes to the table when the table has an access of that name or
                        // when it is not NRECNO. What remains is read from the array: a number
                        // picks the column, and NRECNO falls through to column 1.
                        if (a[0].is_symbol() && has_access(s.OATTECHEDSERVER, a[0].symbol_value()))
                            return rt::send(s.OATTECHEDSERVER, dbf::msg::FIELDGET(), {a[0]});
                        if (a[0].is_symbol() && a[0].symbol_value() != names::ui::TBARRAYSERVER::Fld::NRECNO())
                            return rt::send(s.OATTECHEDSERVER, dbf::msg::FIELDGET(), {a[0]});
                        return s.field(a[0].is_number() ? static_cast<int>(a[0].as_long()) : 1);
                    }))
            .method("GOTOP", moved([](S& s, rt::Args) { s.go_top(); }))
            .method("GOBOTTOM", moved([](S& s, rt::Args) { s.go_bottom(); }))
            .method("GOTO", moved([](S& s, rt::Args a) { s.go_to(int_of(a[0])); }))
            .method("SKIP", moved([](S& s, rt::Args a) { s.skip(a[0].is_nil() ? 1 : int_of(a[0])); }))
            .access("INDEXLIST", Getter<S>([](S& s) {
                        return get_if(s.OATTECHEDSERVER, names::ui::TBARRAYSERVER::Msg::INDEXLIST());
                    }))
            .method("INDEXORD", Method<S>([](S& s, rt::Args) { return prop(s.OATTECHEDSERVER, dbf::msg::INDEXORD()); }))
            .access("ORDERKEYVAL", Getter<S>([](S& s) { return prop(s.OATTECHEDSERVER, dbf::msg::ORDERKEYVAL()); }))
            .method("SEEK", Method<S>([](S& s, rt::Args a) {
                        rt::send(s.OATTECHEDSERVER, dbf::msg::SEEK(), {a[0], a[1], a[2]});
                        // End of file decides, not an exact match, so a soft seek that lands on a
                        // later key counts as success. On failure the array goes to its last row
                        // and takes the table with it.
                        if (truthy(prop(s.OATTECHEDSERVER, dbf::msg::EOF_()))) {
                            s.go_bottom();
                            s.POSITIONSERVER();
                            return rt::Value(false);
                        }
                        return rt::Value(true);
                    }))
            .method("SETORDER", Method<S>([](S& s, rt::Args a) {
                        // This reorders the table; the array's rows keep their sequence until the
                        // next FILL.
                        return rt::send(s.OATTECHEDSERVER, dbf::msg::SETORDER(), {a[0], a[1]});
                    }))
            .build();
    return c;
}

}  // namespace ui
