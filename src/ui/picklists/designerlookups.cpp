/*
 * Builds the designers' lookup lists from rows in memory instead of from a table. Each edit's
 * PREINIT runs the shared ARRAYSLE set-up first, then sets its field spec, key field, row
 * structure, columns and rows. When the pick list is created, ARRAYSLEBROWSER takes these from the
 * edit that owns it, makes an array server of them and orders it by the key field. The rows must
 * therefore be in ADATA before the list is created. The same code gives expressions the functions
 * for the file list and for nested arrays, which register_designer_lookups has to register first.
 */
#include "ui/picklists/designerlookups.h"

#include "core/arraydecl.h"
#include "core/browsecolumn.h"
#include "core/filesystem.h"
#include "core/names.cls.h"
#include "core/names.msg.h"
#include "core/serverhelp.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/core/names.value.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/picklists/names.cls.h"
#include "ui/picklists/names.fn.h"

namespace ui {

namespace designerlookups {

// Indexes a value by one more position (NIL for anything that is no array).
rt::Value element(const rt::Value& v, const rt::Value& i) {
    // Positions count from 1. Zero and negative numbers are turned away before the cast to size_t,
    // which would make a negative one huge.
    if (!v.is_array() || !i.is_number()) return rt::Value();
    const long n = i.as_long();
    if (n < 1) return rt::Value();
    return v.array_value().get(static_cast<size_t>(n));
}

// Takes the array and up to four positions, going one level deeper with each until a NIL position
// ends the walk. For {{"x"}, {"p", "q", "r"}} the positions 2, 1 give "p", while 2, NIL, 3 give
// the whole second row, since the 3 is never reached. A position applied to something that is no
// array makes the result NIL.
rt::Value array_val(rt::Args a) {
    rt::Value v = element(a[0], a[1]);
    for (size_t k = 2; k <= 4; ++k) {
        if (a[k].is_nil()) break;
        v = element(v, a[k]);
    }
    return v;
}

}  // namespace designerlookups

using namespace designerlookups;
using core::browse_column;

rt::Array file_list() {
    rt::Array out;
    rt::Ref<rt::Object> fs = rt::create(names::core::cls::TBFILESYSTEM(), {rt::Value(rt::Array())});
    rt::Value list =
        rt::send(*fs, names::ui_picklists::fn::FILELIST(), {core::principal_prefix(rt::Value()), rt::Value()});
    // An answer that is no array counts as no files, so callers can loop over the result without a
    // check.
    if (!list.is_array()) return out;
    for (const rt::Value& e : list.array_value()) {
        if (e.is_array())
            out.add(e);
        else
            out.add(rt::Value(rt::Array{rt::Value(rt::upper(rt::string_or_text(e))), rt::Value("")}));
    }
    return out;
}

// ---- ARRAYSLE ---------------------------------------------------------------------------------

rt::Value ARRAYSLE::PREINIT(rt::Args a) {
    // The base PREINIT comes last, so it already finds the list class, the order and the flags set
    // here.
    TBTABLESYM = rt::Value(names::ui_picklists::cls::ARRAYSLEBROWSER());
    set_index_order(rt::Value(1));
    CALLWINDOW = true;
    ALLOWNEW = false;
    return EMPTYTBTABLESLE::PREINIT(a);
}

// The key is the CORDFIELD value of the row the server stands on, or an empty text when there is
// no current row.
rt::Value ARRAYSLE::ORDERKEYVAL() {
    if (at_end()) return rt::Value("");
    return rt::send(OSERVER, dbf::msg::FIELDGET(), {rt::Value(rt::Symbol(CORDFIELD))});
}

// The argument is ignored: the list has a single order, by the key field, and 1 is also the index
// order set in PREINIT.
rt::Value ARRAYSLE::SETORDER(rt::Args) { return rt::Value(1); }

// With ALLOWNEW on, any text passes without a seek, so the server is not moved to a matching row.
bool ARRAYSLE::TBSEEK() { return ALLOWNEW ? true : EMPTYTBTABLESLE::TBSEEK(); }

// Replaces ADATA with one row for each registered class that is of the base class. A class not
// registered by the time the edit is created is missing from its list. The rows keep the order of
// the class list; sorting is left to the pick list.
void ARRAYSLE::class_rows(const char* base, int width) {
    ADATA = rt::Array();
    const rt::Symbol b{std::string_view(base)};
    for (const rt::Class* c : rt::list_classes())
        if (c->is(b))
            ADATA.add(rt::Value(rt::Array{rt::Value(rt::padr(c->name().name(), static_cast<size_t>(width)))}));
}

// The rows of a list of classes (class_rows), the lookups of field specs,
// table lookups and report columns: {name, type, length, decimals, name as
// stored}, as below.
namespace ARRAYSLE_decl {
constexpr core::ArrayFieldDecl kFields[] = {{"CLASSNAME", "C", 40, 0, "ClassName"}};
static_assert(core::spelt_as_named(kFields));
}  // namespace ARRAYSLE_decl

// The file list's rows and the field list's.
namespace FILESLE_decl {
constexpr core::ArrayFieldDecl kFields[] = {{"FILENAME", "C", 8, 0, "FileName"}, {"REMARK", "C", 80, 0, "Remark"}};
static_assert(core::spelt_as_named(kFields));
}  // namespace FILESLE_decl

namespace FIELDSLE_decl {
// Windows that fill ADATA must give their rows in this order of columns, for instance {"PRODUCT ",
// "BHNO", "C", 10, 0, ""}.
constexpr core::ArrayFieldDecl kFields[] = {
    {"FILENAME", "C", 8, 0, "FileName"}, {"FIELDNAME", "C", 10, 0, "FieldName"}, {"TYPE", "C", 1, 0, "Type"},
    {"WIDTH", "N", 3, 0, "Width"},       {"DECIMALS", "N", 2, 0, "Decimals"},    {"REMARK", "C", 80, 0, "Remark"},
};
static_assert(core::spelt_as_named(kFields));
}  // namespace FIELDSLE_decl

// Unlike the field list, the file list is complete after PREINIT: its rows come from file_list,
// with the names padded to the 8 characters of the FILENAME column.
rt::Value FILESLE::PREINIT(rt::Args a) {
    ARRAYSLE::PREINIT(a);
    set_fieldspec(rt::Value(rt::create(names::core::cls::CHARACTER8())));
    CORDFIELD = "FileName";
    ASTRU = core::array_structure(FILESLE_decl::kFields);
    ACOLS = rt::Array{browse_column("File Name", Fld::FILENAME(), 11), browse_column("Remark", Fld::REMARK(), 40)};
    ADATA = rt::Array();
    bool company_dropped = false;
    for (const rt::Value& e : file_list()) {
        const rt::Array& r = e.array_value();
        const std::string name = rt::padr(rt::string_or_text(r.get(1)), 8);
        // The name is already padded to 8, hence the blank after the seven letters of COMPANY. An
        // eight-letter name that starts the same way does not match. The flag limits the drop to
        // the first such row.
        if (!company_dropped && name == "COMPANY ") {
            company_dropped = true;
            continue;
        }
        ADATA.add(rt::Value(rt::Array{rt::Value(name), r.get(2)}));
    }
    return rt::Value();
}

namespace designerlookups {

// What the three class lists share. It writes the structure, columns and key field through the
// references, which the callers bind to their own ASTRU, ACOLS and CORDFIELD. The rows are left to
// class_rows, whose width of 40 matches the CLASSNAME field.
void class_list_edit(ARRAYSLE& e, rt::Array& stru, rt::Array& cols, std::string& key) {
    rt::assign(e, dbf::msg::FIELDSPEC(), rt::Value(rt::create(names::core::cls::CHARACTER40())));
    key = "ClassName";
    stru = core::array_structure(ARRAYSLE_decl::kFields);
    cols = rt::Array{browse_column("Class Name", names::ui::ARRAYSLE::Fld::CLASSNAME(), 40)};
}

}  // namespace designerlookups

rt::Value FIELDSPECSLE::PREINIT(rt::Args a) {
    ARRAYSLE::PREINIT(a);
    class_list_edit(*this, ASTRU, ACOLS, CORDFIELD);
    class_rows("FIELDSPEC", 40);
    return rt::Value();
}

rt::Value ACTCLASSSLE::PREINIT(rt::Args a) {
    ARRAYSLE::PREINIT(a);
    class_list_edit(*this, ASTRU, ACOLS, CORDFIELD);
    // ARRAYSLE itself derives from EMPTYTBTABLESLE, so the lookup edits defined here appear in
    // this list too.
    class_rows("EMPTYTBTABLESLE", 40);
    return rt::Value();
}

rt::Value TBCOLSLE::PREINIT(rt::Args a) {
    ARRAYSLE::PREINIT(a);
    class_list_edit(*this, ASTRU, ACOLS, CORDFIELD);
    class_rows("TBREPORTCOL", 40);
    return rt::Value();
}

rt::Value FIELDSLE::PREINIT(rt::Args a) {
    ARRAYSLE::PREINIT(a);
    set_fieldspec(rt::Value(rt::create(names::core::cls::CHARACTER10())));
    // The key is the second column here, not the first, so the list is sorted by field name and
    // not by file.
    CORDFIELD = "FieldName";
    ASTRU = core::array_structure(FIELDSLE_decl::kFields);
    ACOLS =
        rt::Array{browse_column("File Name", Fld::FILENAME(), 11), browse_column("Field Name", Fld::FIELDNAME(), 15),
                  browse_column("Type", Fld::TYPE(), 3),           browse_column("Width", Fld::WIDTH(), 5),
                  browse_column("Decimals", Fld::DECIMALS(), 5),   browse_column("Remark", Fld::REMARK(), 40)};
    // The rows start empty. The window assigns ADATA after the edit exists and before the pick
    // list is created, because the list reads it at that moment.
    ADATA = rt::Array();
    return rt::Value();
}

// ---- ARRAYSLEBROWSER --------------------------------------------------------------------------

rt::Value ARRAYSLEBROWSER::POSTINIT(rt::Args a) {
    set_menu(GETMAINMENU());
    TBWINDOWSYM = rt::Value(names::ui_core::value::USELESS());
    // The owning edit is expected as the third element of the fourth argument. When it is absent
    // or is no ARRAYSLE, the list gets no rows here and still goes through the base POSTINIT.
    if (a[3].is_array() && a[3].array_value().size() >= 3) {
        if (auto* edit = as<ARRAYSLE>(a[3].array_value().get(3))) {
            rt::Value s(
                rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(), {rt::Value(edit->ASTRU), rt::Value(edit->ADATA)}));
            // The order field comes from the definition: it orders the rows
            // only when it is a name (anything else is data, never text to run).
            const std::string field = rt::alltrim(edit->CORDFIELD);
            // The name is put inside an expression: FieldName gives SERVER:FIELDGET('FieldName').
            // A quote in it would change that expression, so other text leaves the rows in the
            // order of ADATA.
            if (rt::is_plain_name(field)) {
                rt::Value order = rt::send(s, dbf::msg::CREATEORDER(), {rt::Value("SERVER:FIELDGET('" + field + "')")});
                rt::send(s, dbf::msg::SETORDER(), {order});
            }
            // GOTOP follows SETORDER so that the grid starts on the first row of the sorted order,
            // not on the first row of ADATA.
            rt::send(s, dbf::msg::GOTOP());
            if (TBBROWSER* g = grid()) g->USEWITHFS({s, rt::Value(), rt::Value(), rt::Value(), rt::Value(edit->ACOLS)});
        }
    }
    return TBTABLE::POSTINIT({a[0], a[1], a[2], a[3], rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
                              rt::Value(false), rt::Value(false), rt::Value(false), rt::Value(true)});
}

// ---- registration ---------------------------------------------------------------------------

namespace designerlookups {

// The registration common to the edits derived from ARRAYSLE; they differ in the type and the
// name.
template <class E>
const rt::Class& sle_class(const char* name, const rt::Class& base) {
    return rt::ClassDef<E>(name, base).creatable().declared().build();
}

}  // namespace designerlookups

const rt::Class& ARRAYSLE::static_class() {
    using E = ARRAYSLE;
    // Built once, on the first call. The base's static_class is evaluated as an argument, so the
    // base class is registered before the derived one.
    static const rt::Class& c =
        rt::ClassDef<E>("ARRAYSLE", EMPTYTBTABLESLE::static_class()).creatable().declared().build();
    return c;
}

const rt::Class& FILESLE::static_class() {
    static const rt::Class& c = sle_class<FILESLE>("FILESLE", ARRAYSLE::static_class());
    return c;
}
const rt::Class& FIELDSPECSLE::static_class() {
    static const rt::Class& c = sle_class<FIELDSPECSLE>("FIELDSPECSLE", ARRAYSLE::static_class());
    return c;
}
const rt::Class& ACTCLASSSLE::static_class() {
    static const rt::Class& c = sle_class<ACTCLASSSLE>("ACTCLASSSLE", ARRAYSLE::static_class());
    return c;
}
const rt::Class& TBCOLSLE::static_class() {
    static const rt::Class& c = sle_class<TBCOLSLE>("TBCOLSLE", ARRAYSLE::static_class());
    return c;
}
const rt::Class& FIELDSLE::static_class() {
    static const rt::Class& c = sle_class<FIELDSLE>("FIELDSLE", ARRAYSLE::static_class());
    return c;
}

const rt::Class& ARRAYSLEBROWSER::static_class() {
    static const rt::Class& c = rt::ClassDef<ARRAYSLEBROWSER>("ARRAYSLEBROWSER", TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

void register_designer_lookups() {
    rt::register_function(
        "ARRAYVAL", [](rt::Args a) { return array_val(a); }, 2, 5);
    rt::register_function(
        "ARRAYVALPUT",
        [](rt::Args a) {
            // Drops the object and the field, which leaves the arguments laid out as array_val
            // expects them, and fills up with NIL to five. ARRAYVALPUT(win, NOTE, a, 2, 3) thus
            // becomes {a, 2, 3, NIL, NIL}. Called without a position, it assigns NIL. The size
            // test keeps the unsigned subtraction from wrapping round.
            std::vector<rt::Value> rest(a.size() > 2 ? a.size() - 2 : 0);
            for (size_t i = 2; i < a.size(); ++i) rest[i - 2] = a[i];
            rest.resize(5);
            return rt::assign(a[0], a[1].as_symbol("ARRAYVALPUT"), array_val(rt::Args(rest)));
        },
        3, 7);
    rt::register_function(
        "FILELIST", [](rt::Args) { return rt::Value(file_list()); }, 0, 0);
}

}  // namespace ui
