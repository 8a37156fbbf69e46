/*
 * Gives eight array-server classes the column layouts of the consolidation's work tables. Each
 * INIT passes a two-character table name to one helper, which asks work_structure for the columns
 * and hands them, with an empty array of rows, to the base server's INIT. Each static_class
 * describes its class on top of the base's and makes it creatable by name.
 */
#include "exchange/windows/workservers.h"

#include "exchange/consolidation/transactions/workfiles.h"

namespace exchange_windows {

namespace {

// The base class is named in the call because INIT is virtual: a plain s.INIT would land in the
// derived INIT that called this helper and recurse without end. The arguments given to the derived
// INIT are dropped, so a caller can change neither the columns nor the rows.
rt::Value work_server_init(ui::MRWLBARRAYSERVER& s, const char* table) {
    return s.ui::MRWLBARRAYSERVER::INIT({rt::Value(consolidation::work_structure(table)), rt::Value(rt::Array())});
}

}  // namespace

rt::Value M1ARRAY::INIT(rt::Args) { return work_server_init(*this, "M1"); }

// The local static is built on the first call and the same reference is returned afterwards;
// building it asks for the base's static_class, so the base is described first.
const rt::Class& M1ARRAY::static_class() {
    static const rt::Class& c =
        rt::ClassDef<M1ARRAY>("M1ARRAY", ui::MRWLBARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

rt::Value M2ARRAY::INIT(rt::Args) { return work_server_init(*this, "M2"); }

const rt::Class& M2ARRAY::static_class() {
    static const rt::Class& c =
        rt::ClassDef<M2ARRAY>("M2ARRAY", ui::MRWLBARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

rt::Value M3ARRAY::INIT(rt::Args) { return work_server_init(*this, "M3"); }

const rt::Class& M3ARRAY::static_class() {
    static const rt::Class& c =
        rt::ClassDef<M3ARRAY>("M3ARRAY", ui::MRWLBARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

rt::Value M4ARRAY::INIT(rt::Args) { return work_server_init(*this, "M4"); }

const rt::Class& M4ARRAY::static_class() {
    static const rt::Class& c =
        rt::ClassDef<M4ARRAY>("M4ARRAY", ui::MRWLBARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

rt::Value M6ARRAY::INIT(rt::Args) { return work_server_init(*this, "M6"); }

const rt::Class& M6ARRAY::static_class() {
    static const rt::Class& c =
        rt::ClassDef<M6ARRAY>("M6ARRAY", ui::MRWLBARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

rt::Value T1ARRAY::INIT(rt::Args) { return work_server_init(*this, "T1"); }

const rt::Class& T1ARRAY::static_class() {
    static const rt::Class& c =
        rt::ClassDef<T1ARRAY>("T1ARRAY", ui::MRWLBARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

rt::Value T2ARRAY::INIT(rt::Args) { return work_server_init(*this, "T2"); }

const rt::Class& T2ARRAY::static_class() {
    static const rt::Class& c =
        rt::ClassDef<T2ARRAY>("T2ARRAY", ui::MRWLBARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

rt::Value T3ARRAY::INIT(rt::Args) { return work_server_init(*this, "T3"); }

const rt::Class& T3ARRAY::static_class() {
    static const rt::Class& c =
        rt::ClassDef<T3ARRAY>("T3ARRAY", ui::MRWLBARRAYSERVER::static_class()).creatable().declared().build();
    return c;
}

}  // namespace exchange_windows
