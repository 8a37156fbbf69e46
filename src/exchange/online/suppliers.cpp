/*
 * Turns the partner lines of the online service into a file and fills in missing ids in the
 * supplier master. Work runs in three steps: check the partner rows, walk the master collecting
 * matches while asking for licence answers, then write the file and afterwards the ids. Writing
 * comes last because a licence answer can still refuse the whole download in the middle of the
 * walk. Both kinds of answer pass through the same row check, which lets the later code index
 * fields without testing sizes.
 */
#include "exchange/online/suppliers.h"

#include "exchange/csv/document.h"
#include "exchange/online/answers.h"
#include "exchange/online/orders.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"

namespace exchange_online {

using rt::Value;

namespace {

// find returns 0 for an empty needle, so without the first test a partner with no city would match
// every supplier's city.
bool contains(const std::string& haystack, const std::string& needle) {
    return !needle.empty() && haystack.find(needle) != std::string::npos;
}

// Swaps character for character, so length and padding stay as stored: "20B/1234" gives
// "20B-1234", and "21B-5678, OLD" keeps two blanks where the comma and the blank stood.
std::string licence_form(std::string s) {
    for (char& c : s) {
        if (c == '/') c = '-';
        else if (c == ',') c = ' ';
    }
    return s;
}

// With no default folder set the bare name is returned, without a leading separator that would
// point it at the root.
std::string supplier_file(const std::string& name) {
    std::string folder = rt::alltrim(rt::settings().default_dir);
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder + name;
}

}  // namespace

namespace {

namespace party_cls = names::tables_common::cls;

// The fields of a partner line and of a licence row the program takes, each
// checked before anything is written: the user id goes into the master's
// ESUP, the others into Supplier.CSV or the matching.
const AnswerField kPartnerRead[] = {
    {1, "the user type", AnswerKind::Text},
    {2, "the user id", AnswerKind::Text, &party_cls::SUPPLIER, &names::SUPPLIER::Fld::ESUP},
    {3, "the name", AnswerKind::Text},
    {4, "the city", AnswerKind::Text},
    {5, "the phone", AnswerKind::Text},
    {6, "the address", AnswerKind::Text},
};
// Field numbers count from 1, and the row check subtracts one to index. Fields not listed here are
// never looked at, so code that starts reading another one needs an entry for it.
const AnswerField kLicenceRead[] = {
    {2, "the user id", AnswerKind::Text, &party_cls::SUPPLIER, &names::SUPPLIER::Fld::ESUP},
    {7, "the first licence number", AnswerKind::Text},
    {8, "the second licence number", AnswerKind::Text},
};

// Why the rows of an answer cannot be taken ("" when they can): each of
// `fields` fields, blank lines passed over.
template <size_t N>
std::string answer_rows_fault(const char* operation, const std::vector<std::vector<std::string>>& rows,
                              const std::vector<bool>& blank, size_t fields, const AnswerField (&read)[N]) {
    for (size_t n = 0; n < rows.size(); ++n) {
        if (blank[n]) continue;
        if (rows[n].size() != fields) return refused_shape(operation, n + 1, rows[n].size(), fields);
        for (const AnswerField& f : read)
            if (std::string why = answer_fault(f, rows[n][static_cast<size_t>(f.number - 1)]); !why.empty())
                return refused_field(operation, n + 1, f, why);
    }
    return "";
}

// Starts from an empty result, so a refusal drops problems gathered earlier and leaves partners at
// 0.
SupplierDownload refused(std::string why) {
    SupplierDownload out;
    out.problems.push_back(std::move(why));
    return out;
}

}  // namespace

SupplierDownload download_suppliers(const std::vector<std::string>& partner_lines, const LicenceLookup& by_licence) {
    // blank[n] is taken to describe split[n], which relies on one row coming back for each line,
    // in the same order.
    const auto split = PROCESSARRAY(partner_lines);
    std::vector<bool> blank;
    for (const std::string& line : partner_lines) blank.push_back(rt::alltrim(line).empty());
    if (std::string why = answer_rows_fault("GETMYPARTNERSSTR", split, blank, kPartnerFields, kPartnerRead);
        !why.empty())
        return refused(std::move(why));
    std::vector<std::vector<std::string>> partners;
    for (size_t n = 0; n < split.size(); ++n)
        if (!blank[n]) partners.push_back(split[n]);

    SupplierDownload out;
    // Who gets which id, found before anything is written: a licence
    // answer refused leaves the file and the master as they were.
    struct Match {
        long recno;
        std::string code, id;
    };
    std::vector<Match> matches;
    rt::Ref<DBFSERVER> sup = tables::open_checked(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
    // Declared after sup and so destroyed before it, on the early returns as well.
    tables::ClosedAtEnd closed{&sup};
    if (sup) sup->go_top();
    for (; sup && !sup->eof(); sup->skip(1)) {
        // An id already in the master is never replaced.
        if (!rt::alltrim(rt::string_or_empty(sup->get(names::SUPPLIER::Fld::ESUP()))).empty()) continue;
        const std::string name = rt::upper(rt::string_or_empty(sup->get(names::SUPPLIER::Fld::SUNAME())));
        const std::string city = rt::upper(rt::string_or_empty(sup->get(names::SUPPLIER::Fld::SUSTATION())));
        const std::string phone = rt::string_or_empty(sup->get(names::SUPPLIER::Fld::SUPHONE()));
        std::string id;
        // The stored text must contain the partner's, not the reverse: "MEHTA PHARMA PVT LTD"
        // matches "Mehta Pharma". The first partner that fits wins, so of OMB-101 and OMB-103 with
        // equal details, OMB-101 is taken.
        for (const auto& p : partners)
            if (contains(name, rt::upper(p[2])) && contains(city, rt::upper(p[3])) && contains(phone, p[4])) {
                id = p[1];
                break;
            }
        const std::string dl1 = rt::string_or_empty(sup->get(names::SUPPLIER::Fld::SUDLNO()));
        const std::string dl2 = rt::string_or_empty(sup->get(names::SUPPLIER::Fld::SUDLNO1()));
        // The lookup costs one call per supplier, so it is kept for those unmatched by name that
        // hold both numbers. An empty by_licence is tested because calling it would throw.
        if (id.empty() && !rt::alltrim(dl1).empty() && !rt::alltrim(dl2).empty() && by_licence) {
            const std::string l1 = licence_form(dl1), l2 = licence_form(dl2);
            std::string error;
            const auto rows = by_licence(l1, l2, error);
            // A failed call is noted and the walk goes on; rows that came with it are still
            // checked.
            if (!error.empty()) out.problems.push_back(error);
            // No licence row is passed over as blank, so an empty one is refused for its field
            // count.
            const std::vector<bool> none(rows.size(), false);
            if (std::string why =
                    answer_rows_fault("GETMYPARTNERBYDRUGLICSTR", rows, none, kLicenceFields, kLicenceRead);
                !why.empty())
                return refused(std::move(why));
            for (const auto& r : rows)
                if (contains(rt::upper(l1), rt::upper(r[6])) && contains(rt::upper(l2), rt::upper(r[7]))) {
                    id = r[1];
                    break;
                }
        }
        if (id.empty()) continue;
        matches.push_back(
            {sup->recno(), rt::alltrim(rt::string_or_empty(sup->get(names::SUPPLIER::Fld::SUCODE()))), id});
    }
    out.partners = static_cast<int>(partners.size());

    std::string bytes = "UserType|UserID|Name|City|Phone|Address\r\n";
    for (const auto& p : partners) {
        for (size_t i = 0; i < kPartnerFields; ++i) bytes += (i ? "|" : "") + p[i];
        bytes += "\r\n";
    }
    out.file = supplier_file("Supplier.CSV");
    out.error = csvexport::write_document(out.file, bytes);
    // A failed write is only reported; the ids below are still stored.
    if (!out.error.empty()) out.error = out.file + ": " + out.error;

    if (!sup) {
        out.problems.push_back("The supplier master could not be opened: no supplier was given a service id");
        return out;
    }
    for (const Match& m : matches) {
        // Each record is locked, written and released by itself, so one that cannot be locked
        // costs only its own id. The lock is asked for only once the move to the record succeeded.
        if (!sup->go_to(m.recno) || !sup->RECLOCK(Value())) {
            out.problems.push_back("Supplier " + m.code + " could not be locked: " + sup->CREATEERRORSTRING());
            continue;
        }
        sup->put(names::SUPPLIER::Fld::ESUP(), Value(m.id));
        sup->COMMITANDUNLOCK();
        out.matched.push_back(m.code + ": " + m.id);
    }
    return out;
}

}  // namespace exchange_online
