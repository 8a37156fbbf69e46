// The batch and unit lookups over array servers, the remark edit that is a
// lookup only when the settings say so, and the registration of the
// catalogue's classes of their own.
#include <algorithm>
#include <vector>

#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/names.setting.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/settings.h"
#include "settings/sysconst.names.h"
#include "ui/classdef.h"
#include "ui/grid/arrays.names.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/lookupclasses.h"
#include "ui/lookups/lookupclasses.names.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/names.upper.h"
#include "ui/window/table.names.h"
#include "util/context.h"

namespace ui {

namespace arrays_detail {

// Runs the batch and unit lookups over array servers, which are searched row by row, and turns the
// remark edit into a lookup only while two settings allow it. The batch lookup limits its server
// to one product and seeks by product and batch joined together. The unit lookup fills its server
// from a unit table that CREATETABLE must have found before FILLUNITS runs. Both read rows through
// field sets that have to be supplied first. The remark edit asks its settings again in every
// overridden method, so a change takes effect without making the edit anew.
size_t batch_width() {
    rt::Value w = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH());
    return w.is_number() && w.as_long() > 0 ? static_cast<size_t>(w.as_long()) : 0;
}

// A text already longer than n is returned whole, not cut.
std::string pad_right(std::string s, size_t n) {
    if (s.size() < n) s.append(n - s.size(), ' ');
    return s;
}

std::string field_of(const rt::Value& server, rt::Symbol f) {
    return rt::string_or_text(rt::send(server, dbf::msg::FIELDGET(), {rt::Value(f)}));
}

// Soft seek on for the length of a search, then as it was.
struct SoftSeekOn {
    // Member initialisers run before the constructor's body, so this holds the setting as it was
    // before it is switched on.
    bool was = rt::settings().softseek;
    SoftSeekOn() { rt::settings().softseek = true; }
    // Runs on every way out of the scope, early returns and exceptions included, so the
    // program-wide setting does not stay on.
    ~SoftSeekOn() { rt::settings().softseek = was; }
};

}  // namespace arrays_detail

using namespace arrays_detail;

// ---- batches ------------------------------------------------------------------------------

EBATCHARRSLE::EBATCHARRSLE() : CatalogueLookup(find_lookup_row(names::ui_lookups::cls::EBATCHARRSLE()), nullptr) {}

// Throws when the fields have not been supplied, so the callers can use the result without a null
// test.
const EBATCHARRSLE::BatchFields& EBATCHARRSLE::batch_fields() {
    if (!batches) throw rt::Error::make(1, "EBATCHARRSLE", "no batch fields were given to read the batches by");
    return *batches;
}

// A request for new batches counts only while STOCKBYBATCH is on. The result is the flag as
// stored, which can be false although true was assigned.
rt::Value EBATCHARRSLE::set_ALLOWNEWBATCH(const rt::Value& v) {
    LALLOWNEWBATCH = truthy(v) && core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::STOCKBYBATCH());
    return rt::Value(LALLOWNEWBATCH);
}

// Serves all four fill methods: op is the name under which the method was called, and it goes on
// to the server with the same arguments. The first argument also becomes the edit's tag, which
// TBSEEK later puts in front of the typed text.
rt::Value EBATCHARRSLE::FILL(rt::Symbol op, rt::Args a) {
    // The tag without the scope change of this edit's own TAG assign: the
    // server rebuilds its rows for the product itself.
    TBTABLESLE::set_TAG(rt::Value(rt::string_or_empty(a[0])));
    if (OSERVER.is_object()) rt::send(OSERVER, op, a);
    return rt::Value(true);
}

// The list opens only when both settings are on, but the answer is true either way.
rt::Value EBATCHARRSLE::OPEN(rt::Args) {
    if (core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::EDTBATCH()) &&
        core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::STOCKBYBATCH()))
        OPENINDIRECT({});
    return rt::Value(true);
}

// At the end there is no row to read, so the key is empty.
rt::Value EBATCHARRSLE::ORDERKEYVAL() {
    if (at_end()) return rt::Value("");
    return rt::send(OSERVER, dbf::msg::FIELDGET(), {rt::Value(batch_fields().batch())});
}

rt::Value EBATCHARRSLE::SETORDER(rt::Args) { return rt::Value(1); }

rt::Value EBATCHARRSLE::set_TAG(const rt::Value& v) {
    std::string code = rt::string_or_empty(v);
    // An unchanged code skips the scope and the move to the top, so the server keeps its current
    // row.
    if (code != CTAG && OSERVER.is_object()) {
        // Setting both ends of the scope, 0 and 1, to the same code leaves only the rows of that
        // product.
        rt::send(OSERVER, dbf::msg::ORDERSCOPE(), {rt::Value(0), rt::Value(code)});
        rt::send(OSERVER, dbf::msg::ORDERSCOPE(), {rt::Value(1), rt::Value(code)});
        rt::send(OSERVER, dbf::msg::GOTOP());
    }
    return TBTABLESLE::set_TAG(rt::Value(code));
}

// A filter equal to the last one is not set again. The last filter is noted after the base class
// has taken the new one, so if that call throws, the same filter can be tried again.
rt::Value EBATCHARRSLE::set_TBFILTER(const rt::Value& v) {
    std::string f = rt::string_or_empty(v);
    if (f != CLASTFILTER) {
        TBTABLESLE::set_TBFILTER(rt::Value(f));
        CLASTFILTER = f;
    }
    return rt::Value(f);
}

// Looks from the top for a row whose product and batch together equal the key. Every row may have
// to be read, as no index is used.
rt::Value EBATCHARRSLE::SERVERSEEK(rt::Args a) {
    if (!OSERVER.is_object()) return rt::Value(false);
    // The comparison counts trailing blanks, so the key is filled up to the fields' joined length:
    // with a batch width of 10 it becomes 22 characters. A longer key stays as it is.
    std::string key = pad_right(rt::string_or_text(a[0]), batch_width() + 12);
    const BatchFields& fields = batch_fields();
    rt::send(OSERVER, dbf::msg::GOTOP());
    while (!at_end()) {
        if (field_of(OSERVER, fields.product()) + field_of(OSERVER, fields.batch()) == key) return rt::Value(true);
        rt::send(OSERVER, dbf::msg::SKIP(), {rt::Value(1)});
    }
    // After a miss the server stands on its last row, where the unit lookup goes back to the
    // first.
    rt::send(OSERVER, dbf::msg::GOBOTTOM());
    return rt::Value(false);
}

// Decides whether the typed batch is acceptable. The order of the tests matters: when new batches
// are allowed any text passes, and the server is not moved.
bool EBATCHARRSLE::TBSEEK() {
    SoftSeekOn soft;
    if (LALLOWNEWBATCH) return true;
    if (ALLOWBLANK && lookup_trim(text()).empty()) {
        // An allowed blank moves the server one past its last record, so that no batch's row stays
        // current.
        if (OSERVER.is_object())
            rt::send(OSERVER, dbf::msg::GOTO(), {rt::Value(int_of(prop(OSERVER, dbf::msg::LASTREC())) + 1)});
        return true;
    }
    // SERVERSEEK compares product and batch as one text, so the tag has to hold the product code
    // for a match.
    return truthy(server_seek(rt::Value(CTAG + text()), rt::Value()));
}

// Without stock by batch the assigned value is dropped: the edit takes DEFAULTBATCH and is
// disabled. The result is the value the edit then holds, which need not be the one passed in.
rt::Value EBATCHARRSLE::assign_value(const rt::Value& v) {
    if (core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::STOCKBYBATCH())) return TBSINGLELINEEDIT::assign_value(v);
    rt::Value batch =
        rt::Value(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::DEFAULTBATCH())));
    TBSINGLELINEEDIT::assign_value(batch);
    DISABLE({});
    return value();
}

// ---- units --------------------------------------------------------------------------------

EUNITCODENEWSLE::EUNITCODENEWSLE()
    : CatalogueLookup(find_lookup_row(names::ui_lookups::cls::EUNITCODENEWSLE()), nullptr) {}

// As with the batch fields, reading before the fields are supplied throws instead of using a null
// pointer.
const EUNITCODENEWSLE::UnitFields& EUNITCODENEWSLE::unit_fields() {
    if (!units) throw rt::Error::make(1, "EUNITCODENEWSLE", "no unit fields were given to read the units by");
    return *units;
}

// The base class has to build the list first, because the unit table is taken from it. A list
// without a C_UNIT table is refused here, before FILLUNITS or a search can use it.
rt::Value EUNITCODENEWSLE::CREATETABLE(rt::Args a) {
    CatalogueLookup::CREATETABLE(a);
    UNITTBL = get_if(OTABLE, names::ui::FILTERARRAYBROWSER::Msg::ODBFSERVER());
    if (!is_a(UNITTBL, names::ui_lookups::upper::C_UNIT()))
        throw rt::Error::make(rt::EG_ARG, "CREATETABLE", "The unit lookup's list must hold the unit table C_UNIT");
    return rt::Value(true);
}

rt::Value EUNITCODENEWSLE::FILLUNITS(rt::Args) {
    // The check comes before CLEAR, so a server of another class is left untouched.
    if (!is_a(OSERVER, names::ui_grid::cls::FILTERARRAYSERVER()))
        throw rt::Error::make(rt::EG_ARG, "FILLUNITS", "The unit lookup's list must show a FILTERARRAYSERVER");
    // Names already added. A unit can be the upper one in one record and the lower one in another,
    // and it must be listed once.
    std::vector<std::string> seen;
    rt::send(UNITTBL, dbf::msg::SUSPENDNOTIFICATION());
    rt::send(OSERVER, names::ui::FILTERARRAYSERVER::Msg::CLEAR());
    try {
        for (rt::send(UNITTBL, dbf::msg::GOTOP()); !truthy(prop(UNITTBL, dbf::msg::EOF_()));
             rt::send(UNITTBL, dbf::msg::SKIP(), {rt::Value(1)})) {
            // Both units of a record are looked at: the records BOX/PCS and PCS/KG add BOX, PCS
            // and KG, and the second PCS is skipped. Names are compared with their blanks, as the
            // field gives them.
            for (rt::Symbol f : {unit_fields().upper(), unit_fields().lower()}) {
                std::string name = field_of(UNITTBL, f);
                if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
                seen.push_back(name);
                rt::send(OSERVER, names::ui::FILTERARRAYSERVER::Msg::ADDREC());
            }
        }
    } catch (...) {
        // An exception must not leave the unit table with its notifications suspended, so they are
        // resumed before it is passed on.
        rt::send(UNITTBL, dbf::msg::RESETNOTIFICATION());
        throw;
    }
    rt::send(UNITTBL, dbf::msg::RESETNOTIFICATION());
    rt::send(OSERVER, names::ui::FILTERARRAYSERVER::Msg::USEREC());
    return rt::Value(true);
}

rt::Value EUNITCODENEWSLE::SERVERSEEK(rt::Args a) {
    if (!OSERVER.is_object()) return rt::Value(false);
    // The code as the edit holds it, which may lack the field's trailing
    // blanks; otherwise the comparison is exact.
    std::string code = lookup_rtrim(rt::string_or_text(a[0]));
    rt::send(OSERVER, dbf::msg::GOTOP());
    while (!at_end()) {
        if (lookup_rtrim(field_of(OSERVER, unit_fields().code())) == code) return rt::Value(true);
        rt::send(OSERVER, dbf::msg::SKIP(), {rt::Value(1)});
    }
    // A miss goes back to the first row, so a list with rows still has a current one.
    rt::send(OSERVER, dbf::msg::GOTOP());
    return rt::Value(false);
}

// The answer is fixed and the server is not asked.
rt::Value EUNITCODENEWSLE::SETORDER(rt::Args) { return rt::Value(1); }

// Gives the code of the current row with the field's own blanks, or an empty text at the end.
rt::Value EUNITCODENEWSLE::ORDERKEYVAL() {
    if (at_end()) return rt::Value("");
    return rt::send(OSERVER, dbf::msg::FIELDGET(), {rt::Value(unit_fields().code())});
}

// ---- remarks ------------------------------------------------------------------------------

ESTPARTSLE::ESTPARTSLE() : CatalogueLookup(find_lookup_row(names::ui_lookups::cls::ESTPARTSLE()), nullptr) {}

// Both settings are needed: INVREMWIDTH must be a number above 0 and INVREMSELECT must be on. A
// width of 0 closes the lookup even if selection is switched on.
bool ESTPARTSLE::gate_open() {
    rt::Value w = core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::INVREMWIDTH());
    return w.is_number() && w.number_value() > 0 && core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::INVREMSELECT());
}

// With the gate closed no table is made, yet the answer is true, so the caller does not see a
// failure.
rt::Value ESTPARTSLE::CREATETABLE(rt::Args a) {
    if (gate_open()) CatalogueLookup::CREATETABLE(a);
    return rt::Value(true);
}

rt::Value ESTPARTSLE::DRAWBUTTON(rt::Args a) { return gate_open() ? CatalogueLookup::DRAWBUTTON(a) : rt::Value(0); }

rt::Value ESTPARTSLE::OPENTABLE(rt::Args a) { return gate_open() ? CatalogueLookup::OPENTABLE(a) : rt::Value(0); }

// With the gate closed there is no list to check against, so any text is accepted.
bool ESTPARTSLE::TBSEEK() { return gate_open() ? CatalogueLookup::TBSEEK() : true; }

rt::Value ESTPARTSLE::GETBUTTONAREA(rt::Args a) {
    if (gate_open()) return CatalogueLookup::GETBUTTONAREA(a);
    return rt::Value(true);
}

rt::Value ESTPARTSLE::DISPATCH(gui::EVENT* e) {
    // Closed, the edit is a plain text edit: no drop button and no list;
    // F4 and the typing reach the edit as ordinary keys.
    bool open = gate_open();
    // The button's value also serves as the memory of the last state. The two differ only when the
    // settings have changed since the last event, so the look is updated once for each change.
    if (open != (trailing_button != 0)) {
        trailing_button = open ? 2 : 0;
        changed(gui::kChangeLook);
    }
    // With the gate closed, the message that opens the list and a click on the edit's button are
    // answered with 0 here and do not reach the base class. Other events go on as usual.
    if (!open && e && (e->msg == kOpenList || (e->msg == gui::WM_NCLBUTTONDOWN && e->wparam == gui::HT_EDITBUTTON))) {
        event_return_ = rt::Value(0);
        return rt::Value(0);
    }
    return CatalogueLookup::DISPATCH(e);
}

// ---- registration ---------------------------------------------------------------------------

const rt::Class& EBATCHARRSLE::static_class() {
    using T = EBATCHARRSLE;
    // Makes one handler for each fill method. The symbol is captured by copy because the handler
    // lives on in the class after this function has returned.
    auto fill = [](const rt::Symbol& s) {
        return std::function<rt::Value(T&, rt::Args)>([s](T& t, rt::Args a) { return t.FILL(s, a); });
    };
    // A static local is built on the first call only, so later calls get the same class object.
    static const rt::Class& c =
        rt::ClassDef<T>("EBATCHARRSLE", EMPTYTBTABLESLE::static_class())
            .creatable()
            .access("ALLOWNEWBATCH", std::function<rt::Value(T&)>([](T& t) { return rt::Value(t.LALLOWNEWBATCH); }))
            .assign("ALLOWNEWBATCH", &T::set_ALLOWNEWBATCH)
            .method("FILLSALEBATCHES", fill(T::Msg::FILLSALEBATCHES()))
            .method("FILLPURCHASEBATCHES", fill(T::Msg::FILLPURCHASEBATCHES()))
            .method("FILLADJBATCHES", fill(T::Msg::FILLADJBATCHES()))
            .method("FILLALLBATCHES", fill(T::Msg::FILLALLBATCHES()))
            .declared()
            .assign("VALUE", &T::assign_value)
            .build();
    return c;
}

const rt::Class& EUNITCODENEWSLE::static_class() {
    using T = EUNITCODENEWSLE;
    static const rt::Class& c = rt::ClassDef<T>("EUNITCODENEWSLE", EMPTYTBTABLESLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& ESTPARTSLE::static_class() {
    static const rt::Class& c =
        rt::ClassDef<ESTPARTSLE>("ESTPARTSLE", EMPTYTBTABLESLE::static_class()).creatable().build();
    return c;
}

}  // namespace ui
