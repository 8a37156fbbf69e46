// GETMGLIST, the picker of product groups or master groups: the group rows
// read once into the caller's arrays (by name, with the groups chosen
// before marked) and shown in the multi-selection window.
#include "ui/picklists/grouplist.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "admin/pcompany.names.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/gui/app.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/common/group.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/byname.h"
#include "tables/kn-masters/msgroup.names.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/patient.names.h"
#include "ui/classdef.h"
#include "ui/dialogs/names.cls.h"
#include "ui/picklists/names.fn.h"
#include "util/ui.h"

namespace ui {

namespace grouplist_cpp {

struct NameList {
    rt::Symbol code, name;
    bool upper;       // the name in capitals, to sort and to show
    bool group_list;  // GETMGLIST: the screen kept live while a long table is
                      // read, its picker made here
    rt::Value caption;
    // Said under "No Item Exist" when the table holds no row to pick.
    const char* empty_hint = nullptr;
};

// The codes of the rows read that the text of the codes chosen before holds
// between two "/": the text read once, each "/" of it tried against the
// codes' lengths (each row's code was sought through the whole text, so a
// long table and a long text took minutes in one call). What the sets hold
// is weighed against a stored text's run before they are built, and the
// reading looks at the run's time.
class ChosenCodes {
public:
    ChosenCodes(const std::string& chosen, const std::vector<rt::Value>& rows) {
        std::unordered_set<std::string> codes;
        std::set<size_t> lengths;
        size_t held = 0;
        rt::StoredLoop loop;
        for (const rt::Value& r : rows) {
            loop.step();
            std::string code = rt::string_or_empty(r.array_value().get(1));
            held += code.size() + kPerCode;
            rt::stored_reserve(held);
            lengths.insert(code.size());
            codes.insert(std::move(code));
        }
        for (size_t at = chosen.find('/'); at != std::string::npos; at = chosen.find('/', at + 1)) {
            loop.step();
            for (size_t n : lengths) {
                if (at + n + 1 >= chosen.size() || chosen[at + n + 1] != '/') continue;
                const auto it = codes.find(chosen.substr(at + 1, n));
                if (it == codes.end() || !found_.insert(*it).second) continue;
                held += it->size() + kPerCode;
                rt::stored_reserve(held);
            }
        }
    }
    bool has(const rt::Value& code) const { return found_.count(rt::string_or_empty(code)) > 0; }

private:
    // What a set takes for a code beside its text, about.
    static constexpr size_t kPerCode = 64;
    std::unordered_set<std::string> found_;
};

// The family's body; `at` is the place of the show flag, the options after
// it in their order (position, rows, width, owner, initial mark, codes).
bool pick_by_name(rt::Args a, size_t at, const rt::Value& table, const NameList& f) {
    rt::Array display = a[1].is_array() ? a[1].array_value() : rt::Array();
    rt::Array data = a[2].is_array() ? a[2].array_value() : rt::Array();
    const rt::Value caption = a[3].is_string() ? a[3] : f.caption;
    const bool show = a[at].is_logical() && a[at].logical_value();
    const rt::Value position = a[at + 1].is_object() ? a[at + 1] : gui::make_point({200, 15});
    const rt::Value rows = a[at + 2].is_number() ? a[at + 2] : rt::Value(20);
    const rt::Value width = a[at + 3].is_number() ? a[at + 3] : rt::Value(40);
    const rt::Value owner = a[at + 4];
    const bool initial = a[at + 5].is_logical() && a[at + 5].logical_value();
    const std::string chosen = rt::string_or_empty(a[at + 6]);

    if (display.empty() || data.empty()) {
        display.clear();
        data.clear();
        std::vector<rt::Value> read;
        rt::StoredLoop loop;
        for (rt::send(table, dbf::msg::GOTOP()); !truthy(prop(table, dbf::msg::EOF_()));
             rt::send(table, dbf::msg::SKIP(), {rt::Value(1)})) {
            loop.step();
            const rt::Value code = rt::send(table, dbf::msg::FIELDGET(), {rt::Value(f.code)});
            rt::Value name = rt::send(table, dbf::msg::FIELDGET(), {rt::Value(f.name)});
            if (f.upper) name = rt::Value(rt::upper(rt::string_or_empty(name)));
            rt::stored_reserve((read.size() + 1) * sizeof(rt::Value));
            read.push_back(rt::Value(rt::Array{code, rt::Value(initial), name}));
            if (f.group_list) gui::pump_events();
        }
        // The rows whose code, as stored with its trailing blanks, stands
        // between two "/" of the codes chosen before are marked.
        if (!chosen.empty()) {
            const ChosenCodes marked(chosen, read);
            for (const rt::Value& r : read) r.array_value().at(2) = rt::Value(marked.has(r.array_value().get(1)));
        }
        std::stable_sort(read.begin(), read.end(), [](const rt::Value& x, const rt::Value& y) {
            return rt::string_or_empty(x.array_value().get(3)) < rt::string_or_empty(y.array_value().get(3));
        });
        for (const rt::Value& r : read) {
            data.add(r);
            display.add(rt::Value(rt::Array{r.array_value().get(3)}));
        }
    }
    // The lists go to the arguments passed by reference.
    rt::store(a, 1, rt::Value(display));
    rt::store(a, 2, rt::Value(data));
    if (!show) return true;
    if (display.empty() && f.empty_hint) {
        util::ui().info_box(owner, "Selection", std::string("No Item Exist\r\n") + f.empty_hint);
        return false;
    }
    if (!f.group_list)
        return util::ui().select_rows_at(owner, display, data, rt::string_or_empty(caption), position,
                                         static_cast<int>(rows.as_long()), static_cast<int>(width.as_long()));
    rt::Ref<rt::Object> w = rt::create(names::ui_dialogs::cls::SELECTIONWINDOW(), {owner});
    return truthy(rt::send(*w, gui::msg::SHOW(),
                           {rt::Value(), rt::Value(display), rt::Value(data), caption, position, rows, width}));
}

template <MasterListKind K>
rt::Value by_name(rt::Args a) {
    return rt::Value(master_list(K, a));
}

struct Builder {
    rt::NameConstant function;  // the function the list is built by
    rt::NativeFn fn;
    MasterListKind kind;
    rt::NameConstant code;
    rt::NameConstant name;
    bool upper;
    const char* caption;
};

constexpr Builder kBuilders[] = {
    {&names::ui_picklists::fn::GETPCLIST, by_name<MasterListKind::Principals>, MasterListKind::Principals,
     &names::PCOMPANY::Fld::PCCODE, &names::PCOMPANY::Fld::PCNAME, false, "Principle List"},
    {&names::ui_picklists::fn::GETACLIST, by_name<MasterListKind::Accounts>, MasterListKind::Accounts,
     &names::ACCOUNT::Fld::ACISNO, &names::ACCOUNT::Fld::ACNAME, false, "Account List"},
    {&names::ui_picklists::fn::GETCUSTLIST, by_name<MasterListKind::Customers>, MasterListKind::Customers,
     &names::CUSTOMER::Fld::CUCODE, &names::CUSTOMER::Fld::CUNAME, false, "Customer List"},
    {&names::ui_picklists::fn::GETDOCTORLIST, by_name<MasterListKind::Doctors>, MasterListKind::Doctors,
     &names::C_DOCTOR::Fld::DTCD, &names::C_DOCTOR::Fld::DTNAME, false, "Doctor List"},
    {&names::ui_picklists::fn::GETGROUPLISTQX, by_name<MasterListKind::Groups>, MasterListKind::Groups,
     &names::GROUP::Fld::GPCODE, &names::GROUP::Fld::GPNAME, false, "Group List"},
    {&names::ui_picklists::fn::GETPATIENTLIST, by_name<MasterListKind::Patients>, MasterListKind::Patients,
     &names::C_PATMST::Fld::PTCD, &names::C_PATMST::Fld::PTNAME, false, "Patient List"},
    {&names::ui_picklists::fn::GETPDLISTC, by_name<MasterListKind::Products>, MasterListKind::Products,
     &names::PRODUCT::Fld::PDCODE, &names::PRODUCT::Fld::PDNAME, true, "Product List"},
    {&names::ui_picklists::fn::GETSUPPLIERLIST, by_name<MasterListKind::Suppliers>, MasterListKind::Suppliers,
     &names::SUPPLIER::Fld::SUCODE, &names::SUPPLIER::Fld::SUNAME, false, "Supplier List"},
};

}  // namespace grouplist_cpp

using namespace grouplist_cpp;

const char* const kNoProductGroups =
    "The company has no product groups: its groups are entered with its products in the accounting program, and "
    "the list shows them once they are there.";

void tell_no_product_groups(const rt::Value& owner) {
    std::string text = "No Item Exist\r\n";
    text += kNoProductGroups;
    util::ui().info_box(owner, "Selection", text);
}

bool company_has_product_groups() {
    rt::Ref<DBFSERVER> group =
        tables::open_table(names::tables_common::cls::GROUP(), {rt::Value(), rt::Value(), rt::Value(true)});
    if (!group || !group->used()) return false;
    // Read as the Group List reads it.
    core::Walk w(*group);
    const bool any = w.on();
    group->CLOSE();
    return any;
}

bool GETMGLIST(rt::Args a) {
    const rt::Value table = a[0];
    const bool product_groups = a[4].is_number() && a[4].as_long() != 2;
    const rt::Symbol cls = product_groups ? names::tables_common::cls::GROUP() : names::tables_kn_masters::cls::MSGROUP();
    if (!table.is_object() || !rt::is_instance_of(*table.object_value(), cls))
        throw rt::Error::make(rt::EG_ARG, "GETMGLIST", "The group list needs an open " + cls.name() + " table");
    // A company without product groups is told where they come from.
    const NameList f{product_groups ? names::GROUP::Fld::GPCODE() : names::MSGROUP::Fld::MGCODE(),
                     product_groups ? names::GROUP::Fld::GPNAME() : names::MSGROUP::Fld::MGNAME(),
                     false,
                     true,
                     rt::Value("GROUP LIST"),
                     product_groups ? kNoProductGroups : nullptr};
    return pick_by_name(a, 5, table, f);
}

bool master_list(MasterListKind kind, rt::Args a) {
    for (const Builder& b : kBuilders) {
        if (b.kind != kind) continue;
        const rt::Value table = a[0];
        if (!table.is_object())
            throw rt::Error::make(rt::EG_ARG, b.function().name(), std::string("The list needs an open table"));
        return pick_by_name(a, 4, table, {b.code(), b.name(), b.upper, false, rt::Value(b.caption)});
    }
    return false;
}

void register_group_list() {
    if (!rt::is_function(names::ui_picklists::fn::GETMGLIST()))
        rt::register_function(
            "GETMGLIST", [](rt::Args a) { return rt::Value(GETMGLIST(a)); }, 0, 12);
    for (const Builder& b : kBuilders)
        if (!rt::is_function(b.function())) rt::register_function(b.function().name(), b.fn, 0, 11);
}

}  // namespace ui
