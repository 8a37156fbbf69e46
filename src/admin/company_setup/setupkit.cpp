/*
 * Thin helpers through which the set-up routines open tables, look for company files, send status
 * text and turn loosely typed values into plain strings and numbers. They keep no state between
 * calls. A table opened here stays open until its caller closes it.
 */
#include "admin/company_setup/setupkit.h"

#include "core/companypath.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tabletools.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "util/files.h"

using rt::Value;

namespace company_setup {

rt::Ref<DBFSERVER> open_table(rt::Symbol cls, const core::Order& order, bool exclusive, bool create) {
    return core::open_table(
        cls, {.shared = !exclusive, .order = order, .open = create ? core::Opening::Checked : core::Opening::Open});
}

long record_count(DBFSERVER& t) { return static_cast<long>(t.reccount()); }

bool in_company(const core::CompanyFile& file) { return core::file_exists(DEFAULTDIR(file, Value(), Value(""))); }

void status(const std::string& text, int kind) { tables::send_status(text, kind); }

std::string padded(const std::string& code, size_t width) { return rt::padr(code, width); }

std::string open_browser_block(const char* browser, const std::string& key) {
    return std::string("{|p1,p2,p3,p4,GL,oWindow|OpenBrowser('") + browser + "',p1,p2,p3,p4," + key + ",oWindow)}";
}

std::string trimmed(const Value& v) {
    if (v.is_nil()) return {};
    // Text made from a number may carry blanks as a character field does, so both kinds are
    // trimmed; NIL has already left as an empty text.
    return rt::alltrim(v.is_string() ? v.string_value() : rt::pad_text(v));
}

double number(const Value& v) { return tables::num(v); }

// NIL stands for "not given" and leaves the field as it was, while an empty text or a zero is
// still written over it.
void put_given(DBFSERVER& t, const rt::Symbol& field, const Value& v) {
    if (!v.is_nil()) t.put(field, v);
}

Value default_location() { return Value(tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION())); }

}  // namespace company_setup
