/*
 * Answers how many address book rows carry a given category or station by reading the whole table
 * once per question. Both public functions go through count_parties and differ only in the field
 * and in whether case counts.
 */
#include "exchange/mailing/addressbook.h"

#include "core/companypath.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "platform/os/files.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/byname.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/padbfserver.names.h"
#include "util/files.h"

using rt::Value;

namespace mailing {

namespace {

// The parties whose field, trimmed (and upper-cased when asked), equals the
// value given in the same form.
long count_parties(rt::Symbol field, std::string value, bool any_case) {
    value = rt::alltrim(value);
    if (any_case) value = rt::upper(value);
    // A blank value stops here with 0; compared further down, it would equal the blank field of
    // any party without a category or station.
    if (value.empty() || !os::is_file(DEFAULTDIR(core::CompanyFile::dbf(::names::tables_kn_masters::cls::NAME()))))
        return 0;
    rt::Ref<DBFSERVER> book =
        core::make_table(names::tables_kn_masters::cls::NAME(), {.shared = true, .readonly = true});
    if (!book || !book->used()) return 0;
    long n = 0;
    for (book->go_top(); !book->eof(); book->skip(1)) {
        // A null field reads as empty text and so never equals the value, which is not empty here.
        std::string v = rt::alltrim(rt::string_or_empty(book->get(field)));
        if (any_case) v = rt::upper(v);
        if (v == value) ++n;
    }
    book->CLOSE();
    return n;
}

}  // namespace

long parties_in_category(const std::string& code) { return count_parties(names::NAME::Fld::CSPFCD(), code, false); }

long parties_at_station(const std::string& name) { return count_parties(names::NAME::Fld::CSPLNAME(), name, true); }

}  // namespace mailing
