/*
 * Gathers voucher series codes for sales, purchases and their two returns, and feeds them to the
 * builders of the VAT work data; it also registers the report class. One entry method picks the
 * builder by package setting. The QX builder restores the saved choice, takes defaults or asks per
 * kind, checks the source tables, creates the work file, fills it kind by kind and saves the
 * choice last. Its steps share one index over the four kinds, so the parallel arrays must keep the
 * same order.
 */
#include "reports/tbwinreport.h"

#include <set>

#include "core/ui.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/reportdef.h"
#include "reports/tbwinreport.names.h"
#include "settings/sysconst.names.h"
#include "tables/kit/settings.h"
#include "trade/vatwork.h"
#include "util/context.h"
#include "util/params.h"

using rt::Value;

namespace tbwinreport_cpp {

constexpr const char* kSavedChoice = "VatFrmSR.REP";

// One document kind of the VAT work data: its question, picker and
// defaults.
struct Kind {
    const char* filter;
    const char* caption;
    // Compared with the second character of a picked code, and also used to ask which source
    // tables are missing.
    char letter;
    // Codes of three characters, each closed by a slash; it may name codes that the list below
    // omits, as 1CA for sales.
    const char* default_text;
    std::vector<const char*> default_list;
};

const Kind kKinds[] = {
    {"rS", "Select Sales Series", 'S', "rSA/1CA/", {"rSA"}},
    {"rP", "Select Purchase Series", 'P', "rPA/", {"rPA"}},
    {"rR", "Select S.Return Series", 'R', "1oA/rRA/", {"1oA", "rRA"}},
    {"rT", "Select P.Return Series", 'T', "rTA/", {"rTA"}},
};

// The x of the series pickers: the right edge of the parameter window.
int right_edge(const Value& window) {
    // A window that is no object or answers no size gives 0, which puts the picker at the left
    // edge.
    if (!window.is_object() || !rt::is_access(*window.object_value(), gui::msg::SIZE())) return 0;
    return gui::to_size(rt::access(window, gui::msg::SIZE())).width;
}

}  // namespace tbwinreport_cpp

using namespace tbwinreport_cpp;

bool TBWINREPORT::TRNDATATOVATHDR(rt::Args a) {
    const Value build = a[8].is_nil() ? Value(true) : a[8];
    if (tables::sys_text(names::SYSCONSTCLASS::Msg::PACKAGE()) == "QX")
        return rt::is_true(QXTRNDATATOVATHDR({a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], Value(true), build}));
    // The first edition's own rebuild is reached by name; where this program
    // does not carry it, it says so and builds nothing.
    if (!rt::is_method(*this, names::reports::msg::KNTRNDATATOVATHDR())) {
        util::error_box("The VAT data rebuild (KNTRNDATATOVATHDR) is not available in this version");
        return false;
    }
    return rt::is_true(rt::send(*this, names::reports::msg::KNTRNDATATOVATHDR(),
                                {a[0], a[1], a[2], a[3], a[4], a[5], a[6], Value(true), build}));
}

bool TBWINREPORT::QXTRNDATATOVATHDR(rt::Args a) {
    const bool second_switch = a[6].is_nil() || rt::is_true(a[6]);
    const bool defaults = rt::is_true(a[7]);
    const bool build = a[9].is_nil() || rt::is_true(a[9]);
    // In the order of kKinds; the sales-return question needs both its own switch and the second
    // one, which counts as on when omitted.
    const bool ask[] = {rt::is_true(a[2]), rt::is_true(a[3]), rt::is_true(a[4]) && second_switch, rt::is_true(a[5])};

    Value saved[5];
    RESTPARAMSREP(Value(kSavedChoice), {&saved[0], &saved[1], &saved[2], &saved[3], &saved[4]});
    std::string texts[4];
    rt::Array lists[4];
    for (int k = 0; k < 4; ++k) {
        const Kind& kind = kKinds[k];
        texts[k] = rt::string_or_empty(saved[k]);
        if (defaults) {
            texts[k] = kind.default_text;
            for (const char* code : kind.default_list) lists[k].add(Value(code));
            TRNVATSERIES += kind.default_text;
            continue;
        }
        // A kind not asked keeps its restored text, so it is saved again unchanged, but its list
        // stays empty and nothing is built for it.
        if (!ask[k]) continue;
        trade::VoucherSeriesPicker picker;
        picker.position = gui::make_point({right_edge(PARAMWINDOW()), 0});
        picker.owner = PARAMWINDOW();
        picker.filter = Value("");
        picker.mode = "B";
        picker.kind = kind.filter;
        picker.caption = kind.caption;
        rt::Array rows;
        // A cancelled picker leaves the saved choice, which is used.
        GETVTSERIES(texts[k], rows, picker);
        // Steps by four over code and slash: "rSA/1CA/" yields rSA, which is kept for 'S', and
        // 1CA, which is skipped because its second character is 'C'. A last code without its slash
        // is not read.
        for (size_t i = 0; i + 4 <= texts[k].size(); i += 4) {
            const std::string code = texts[k].substr(i, 3);
            if (code[1] != kind.letter) continue;
            lists[k].add(Value(code));
            TRNVATSERIES += code + "/";
        }
    }

    if (build) {
        // Every table the builders read must be there before the period is
        // cleared, so that a failed build leaves the earlier work file.
        for (int k = 0; k < 4; ++k) {
            if (lists[k].empty()) continue;
            const std::vector<rt::Symbol> missing = trade::vat_sources_missing(kKinds[k].letter);
            if (!missing.empty()) {
                core::ui().error_box(GOMAINWINDOW, trade::vat_source_message(missing.front()));
                return false;
            }
        }
        // Runs even when all four lists are empty.
        if (!CREATEVATHDRFILE(a[0], a[1])) {
            core::ui().error_box(GOMAINWINDOW, "Report file is being generated at other node, can't continue");
            return false;
        }
        // Entry k serves kKinds[k], as does the purchase flag below; reordering one array alone
        // would send codes to the wrong builder.
        bool (*const builders[])(rt::Args) = {UPDVATDATAFROMSI, UPDVATDATAFROMPI, UPDVATDATAFROMSR, UPDVATDATAFROMPRWR};
        const bool purchase[] = {false, true, false, true};
        for (int k = 0; k < 4; ++k) {
            if (lists[k].empty()) continue;
            builders[k]({a[0], a[1], Value(lists[k]), Value(10), Value(true), Value(purchase[k]), Value(true)});
        }
    }
    // Also reached with the build switch off. A run with defaults stores the default texts over
    // the earlier choice.
    SAVEPARAMSREP(Value(kSavedChoice),
                  {Value(texts[0]), Value(texts[1]), Value(texts[2]), Value(texts[3]), Value(TRNVATSERIES)});
    return true;
}

const rt::Class& TBWINREPORT::static_class() {
    // The static local runs the registration on the first call only; later calls return the same
    // class.
    static const rt::Class& c = [] () -> const rt::Class& {
        reports_engine::ReportDef d("TBWINREPORT");
        d.creatable();
        d.declared();
        reports_engine::add_target_methods(d);
        reports_engine::add_page_methods(d);
        reports_engine::add_line_methods(d);
        reports_engine::add_column_methods(d);
        reports_engine::add_font_methods(d);
        return d.build();
    }();
    return c;
}
