/*
 * Tells voucher series apart by the lists in the global settings and rewrites two-character series
 * once their column was widened. The list functions read GOGLOBALCONST afresh on each call, so it
 * must hold the settings object by then; widen_document_series fetches both lists once, before it
 * touches the table.
 */
#include "tables/accounts/series.h"

#include "core/appinfo.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "util/context.h"

using rt::Value;

namespace tables {

void widen_document_series(DBFSERVER& table, rt::Symbol field) {
    const std::string transactions = series::transaction_list(), returns = series::return_list();
    table.DBFSERVER::OPEN({});
    // Natural order is needed because put changes a field that index keys contain: in an index
    // order a changed row could move, and the walk could meet it twice or pass over others.
    table.SETORDER(Value(0), Value());
    auto pass = [&](const std::string& list, auto widened) {
        table.go_top();
        while (!table.eof()) {
            const std::string code = rt::alltrim(rt::string_or_empty(table.get(field)));
            if (series::in_list(code, list)) table.put(field, Value(widened(code)));
            table.skip(1);
        }
    };
    // A code in both lists ends as a return series: "1S" becomes "1SA" here, which the next pass
    // no longer finds in its list.
    pass(returns, [](const std::string& code) { return code + "A"; });
    pass(transactions, [](const std::string& code) { return rt::left(code, 2) + rt::substr(code, 2, 1); });
    table.commit();
    table.CLOSE();
}

namespace series {

std::string transaction_list() {
    return rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::TRANSERIES()));
}

std::string return_list() {
    return rt::string_or_empty(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::TRANRETSR()));
}

bool agent_flag() { return core::agent_flag(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::APPID())); }

bool in_list(std::string_view series, std::string_view list) {
    const std::string code = rt::alltrim(series);
    return !code.empty() && list.find(code + "\\") != std::string_view::npos;
}

std::vector<std::string> entries(std::string_view list) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t slash = list.find('\\'); slash != std::string_view::npos; slash = list.find('\\', start)) {
        out.emplace_back(list.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}

bool starts_with_capital(std::string_view text) { return !text.empty() && text[0] >= 'A' && text[0] <= 'Z'; }

}  // namespace series

}  // namespace tables
