// The products that were short when invoices and packing slips were made
// in a date range, from the short-stock table, added up per product.
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/tableof.h"
#include "formats/functions/linefunctions.h"
#include "formats/functions/stockkit.h"
#include "formats/print/callables.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/stored.h"
#include "tables/common/group.names.h"
#include "tables/common/product.names.h"
#include "tables/kit/events.h"
#include "tables/kn-masters/msgroup.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/shortstk.names.h"

using rt::Args;
class SHORTSTK;

using rt::Value;

namespace shortstock_cpp {

using namespace formats::stockkit;

// The short-stock table, open in its document order, its notifications
// held back while the list reads it; closed when the list is done.
class ShortStock {
public:
    ShortStock() {
        t_ = rt::ref_cast<DBFSERVER>(rt::create(names::tables_kn_stock::cls::SHORTSTK()));
        if (!t_ || !t_->used()) return;
        t_->SUSPENDNOTIFICATION({});
        t_->lib_setorder(::names::SHORTSTK::Tag::SS_NO());
    }
    ~ShortStock() {
        if (t_ && t_->used()) t_->CLOSE();
    }
    ShortStock(const ShortStock&) = delete;
    ShortStock& operator=(const ShortStock&) = delete;
    DBFSERVER* table() const { return t_ && t_->used() ? t_.get() : nullptr; }

private:
    rt::Ref<DBFSERVER> t_;
};

struct Row {
    Value group_name, product_name, packing, invoiced, in_stock;
};

}  // namespace shortstock_cpp

namespace formats {

using namespace shortstock_cpp;

Value SSLIST(Args a) {
    const char* fn = "SSLIST";
    core::TableOf<PRODUCT>& products = table(a, 0, fn);
    core::TableOf<GROUP>& groups = table(a, 1, fn);
    core::TableOf<MSGROUP>& master_groups = table(a, 2, fn);
    const int32_t from = a[3].as_date(fn), upto = a[4].as_date(fn);

    std::vector<Row> rows;
    // Each product name's row found at once (a name sought among all the
    // rows before it made a long short-stock table take hours).
    std::unordered_map<std::string, size_t> row_of_name;
    rt::StoredLoop loop;
    size_t held = 0;
    {
        ShortStock shortages;
        if (core::TableOf<SHORTSTK>* ss = shortages.table()) {
            ss->go_bottom();
            // Newest documents first, down to the first one dated before the range.
            while (!ss->bof() && !ss->eof() && ss->get(::names::SHORTSTK::Fld::SSDATE()).date_value() >= from) {
                if (ss->get(::names::SHORTSTK::Fld::SSDATE()).date_value() <= upto &&
                    products.seek(ss->get(::names::SHORTSTK::Fld::SSPDCODE()), false)) {
                    const Value name = products.get(names::PRODUCT::Fld::PDNAME());
                    const Value invoiced = ss->get(::names::SHORTSTK::Fld::SSINVQTY()),
                                in_stock = ss->get(::names::SHORTSTK::Fld::SSSTKQTY());
                    auto same = rows.end();
                    if (name.is_string()) {
                        if (const auto at = row_of_name.find(std::string(name.string_value())); at != row_of_name.end())
                            same = rows.begin() + static_cast<std::ptrdiff_t>(at->second);
                    } else {
                        same = std::find_if(rows.begin(), rows.end(),
                                            [&](const Row& r) { return rt::exact_equal(r.product_name, name); });
                    }
                    if (same != rows.end()) {
                        same->invoiced = rt::add(same->invoiced, invoiced);
                        same->in_stock = rt::add(same->in_stock, in_stock);
                    } else {
                        groups.seek(products.get(names::PRODUCT::Fld::PDGPCODE()), false);
                        master_groups.seek(groups.get(names::GROUP::Fld::GPMGPCODE()), false);
                        // What the list holds apart, weighed against a stored text's run before it grows.
                        held += sizeof(Row) + (name.is_string() ? name.string_value().size() + 64 : 0);
                        rt::stored_reserve(held);
                        if (name.is_string()) row_of_name.emplace(std::string(name.string_value()), rows.size());
                        rows.push_back({master_groups.get(names::MSGROUP::Fld::MGNAME()), name,
                                        rt::access(products, names::PRODUCT::Msg::PACKINGDETAIL()), invoiced,
                                        in_stock});
                    }
                }
                loop.step();
                ss->skip(-1);
                tables::let_window_events_run();
            }
        }
    }
    auto key = [](const Row& r) { return rt::string_or_empty(r.group_name) + rt::string_or_empty(r.product_name); };
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& x, const Row& y) { return key(x) < key(y); });
    rt::Array out;
    for (const Row& r : rows)
        out.add(Value(rt::Array{r.group_name, r.product_name, r.packing, r.invoiced, r.in_stock}));
    return Value(out);
}

namespace detail {

void add_short_stock() {
    static const Callable kShortStock[] = {{"SSLIST", &SSLIST, 5}};
    add_callables(kShortStock);
}

}  // namespace detail

}  // namespace formats
