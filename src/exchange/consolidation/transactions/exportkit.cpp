/*
 * Opens the tables an export reads and fills, and turns stored values into the form its rows
 * carry. Every open goes through one checked helper, and a failure comes back as a null table or
 * false with the problem text set, while success leaves that text untouched. Only the emptying of
 * a work table turns a runtime error into such a text; elsewhere it passes on to the caller. An
 * appended row stays locked until its commit, so the two calls belong together.
 */
#include "exchange/consolidation/transactions/exportkit.h"

#include <algorithm>

#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/dbf/classes.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/status.h"
#include "util/context.h"

namespace consolidation {

using rt::Value;

namespace {

rt::Ref<DBFSERVER> opened(rt::Symbol cls, const Value& file, bool shared, const Value& order) {
    return core::open_table(
        cls, {.file = rt::string_or_empty(file), .shared = shared, .order = order, .open = core::Opening::Checked});
}

}  // namespace

rt::Ref<DBFSERVER> emptied_work_table(rt::Symbol cls, std::string& problem) {
    try {
        rt::Ref<DBFSERVER> t = opened(cls, Value(), false, Value(int64_t{0}));
        if (!t) {
            problem = "The work table " + cls.name() + " cannot be opened for itself alone";
            return {};
        }
        // Zapping needs the table exclusively, but holding it that way would shut out every other
        // opener while rows are added, so it is closed and opened again shared.
        t->zap();
        t->CLOSE();
        t = opened(cls, Value(), true, Value(int64_t{0}));
        if (!t) problem = "The work table " + cls.name() + " cannot be opened";
        return t;
    } catch (const rt::Error& e) {
        problem = "The work table " + cls.name() + " cannot be emptied: " + e.text();
        return {};
    }
}

rt::Ref<DBFSERVER> source_table(rt::Symbol cls, std::string& problem, const Value& file, const Value& order) {
    rt::Ref<DBFSERVER> t = opened(cls, file, true, order);
    // The message names the file when one was given, since several files can share one class;
    // otherwise it names the class.
    if (!t) problem = "The table " + (file.is_string() ? rt::string_or_empty(file) : cls.name()) + " cannot be opened";
    return t;
}

rt::Ref<DBFSERVER> related_table(rt::Symbol cls, const core::Order& order, std::string& problem) {
    rt::Ref<DBFSERVER> t = opened(cls, Value(), true, order);
    if (!t) problem = "The table " + cls.name() + " cannot be opened";
    return t;
}

// The false asks for an exact hit: a missing key leaves the table at its end with blank fields,
// not on the next higher key.
bool follow(DBFSERVER& related, const Value& key) { return related.seek(key, false); }

bool append_row(DBFSERVER& work, const std::string& what, std::string& problem) {
    if (work.APPEND(Value())) return true;
    problem = "A row for " + what + " cannot be added to the work table " + rt::string_or_name(work.CNAME);
    return false;
}

void commit_row(DBFSERVER& work) { work.COMMITANDUNLOCK(); }

void show_status(const std::string& text) { tables::send_status(text, 4); }

Value flag(const Value& v) { return Value(int64_t{rt::is_true(v) ? 1 : 0}); }

std::string name_with_packing(DBFSERVER& products) {
    const std::string s = rt::alltrim(rt::string_or_text(products.get(names::PRODUCT::Fld::PDNAME()))) + "(" +
                          rt::string_or_text(products.get(names::PRODUCT::Fld::PDPACKING())) + ")";
    // The cut falls on the joined text, so a long name can lose part of its packing or the closing
    // bracket; a name of 45 with a packing of 10 makes 57 and keeps 50.
    return s.substr(0, std::min<size_t>(s.size(), 50));
}

int batch_number_width() {
    const Value w =
        GOGLOBALCONST.is_object() ? rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH()) : Value();
    // A missing settings object, a value that is no number, and zero or less all give 10; a
    // fraction is cut, so 12.7 gives 12.
    return w.is_number() && w.number_value() > 0 ? static_cast<int>(w.number_value()) : 10;
}

}  // namespace consolidation
