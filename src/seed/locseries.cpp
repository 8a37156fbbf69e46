/*
 * Seeds locations, series and stock rows in the company's tables and reads them back as pick-list
 * entries. Each public function opens its own table servers, selects an order by tag, does its
 * work and closes them again; a table that does not open ends the work quietly with TRUE or an
 * empty result. The seeding functions seek a key before they append, so a second run finds the
 * rows of the first. Settings come from the shared GOSYSCONST object, the current date and the
 * batch number width from GOGLOBALCONST.
 */
#include "seed/locseries.h"

#include <vector>

#include "core/companyfile.h"
#include "core/companyfiles.h"
#include "core/companypath.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtext.h"
#include "core/globalconst.names.h"
#include "core/order.h"
#include "core/walk.h"
#include "platform/dbf/messages.h"
#include "platform/os/files.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/series.names.h"
#include "tables/kn-stock/location.names.h"
#include "tables/kn-stock/names.cls.h"
#include "util/context.h"
#include "util/files.h"
#include "util/ui.h"

namespace seed {

namespace locseries_detail {

// Gives an empty value while the settings object is not set up yet, so callers need no check of
// their own.
rt::Value sys_setting(const rt::Symbol& name) {
    return GOSYSCONST.is_object() ? rt::access(GOSYSCONST, name) : rt::Value();
}
std::string sys_text(const rt::Symbol& name) { return rt::string_or_empty(sys_setting(name)); }

// Null stands for every way of failing: the class cannot be created, it is no DBFSERVER, or the
// server was created but holds no open table. Callers therefore test the reference alone and never
// see a server that is not in use.
rt::Ref<DBFSERVER> open_table(const rt::Symbol& cls) {
    rt::Ref<rt::Object> t = rt::try_create(cls);
    rt::Ref<DBFSERVER> s = rt::ref_cast<DBFSERVER>(t);
    if (s && !s->used()) return {};
    return s;
}

// Selects `order`, building it first when the table's index file is missing.
void use_order(DBFSERVER& t, const core::CompanyFile& index_file, const core::Order& order, const char* key) {
    const std::string cdx = DEFAULTDIR(index_file);
    // The key text is passed twice, as the expression stored with the order and compiled for
    // evaluating it on the rows. An index file that exists is taken as it is.
    if (!os::exists(cdx))
        t.CREATEORDER({order.value(), rt::Value(cdx), rt::Value(key), rt::Value(rt::compile(key)), rt::Value(false)});
    t.SETORDER(order, rt::Value());
}

// Whether series letter `x` is offered for document kind `kind`.
bool offered(const std::string& x, const std::string& kind, bool multi, const std::string& default_series) {
    // The test is a substring search, and an empty `x` counts as in no list. An empty series is
    // therefore offered wherever the rule reads "not in these letters".
    auto in = [&](const char* letters) { return !x.empty() && std::string(letters).find(x) != std::string::npos; };
    // "A" is not in the list, so the empty kind offers it along with letters such as "B".
    if (kind.empty()) return !in("SCOPI");
    if (kind == "CSAO") return !in("PI");
    // Each document letter is paired with the other five. With several series in use, kind "C"
    // offers "C" itself, the default series and letters outside the six such as "B"; "S" appears
    // only if it is the default series. Without them, kind "C" offers "C" alone.
    static const char* const kOthers[][2] = {{"C", "SAOPI"}, {"S", "CAOPI"}, {"O", "SACPI"},
                                             {"A", "SCOPI"}, {"P", "SACOI"}, {"I", "SAOPC"}};
    for (const auto& k : kOthers) {
        if (kind != k[0]) continue;
        if (!multi) return x == kind;
        return x == default_series || x == kind || !in(k[1]);
    }
    // A kind that is none of the known ones gets no series at all.
    return false;
}

}  // namespace locseries_detail

namespace LD = locseries_detail;

// TRUE is returned on every path, so the result does not tell whether rows were added. The default
// location is appended before the locations are walked, which lets a new one receive its series in
// the same run.
bool UPDATESERIESLOCATION() {
    if (!os::exists(DEFAULTDIR(core::CompanyFiles::Location_dbf))) return true;
    rt::Ref<DBFSERVER> locations = LD::open_table(names::tables_kn_stock::cls::LOCATION());
    if (!locations) return true;
    LD::use_order(*locations, core::CompanyFiles::Location_cdx, names::LOCATION::Tag::LC_CD(), "LOCCODE");
    const std::string home = LD::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION());
    // The append is tried only when the seek misses, and the fields are written only when the
    // append succeeds; if it fails, the run goes on with the locations already there.
    if (!locations->seek(rt::Value(home), false) && locations->APPEND(rt::Value())) {
        locations->put(names::LOCATION::Fld::LOCCODE(), rt::Value(home));
        locations->put(names::LOCATION::Fld::LOCNAME(), rt::Value("Current Billing"));
        locations->put(names::LOCATION::Fld::LOCREMARK(), rt::Value("Current Billing Location"));
        locations->COMMITANDUNLOCK();
    }
    if (os::exists(DEFAULTDIR(core::CompanyFiles::Series_dbf))) {
        if (rt::Ref<DBFSERVER> series = LD::open_table(names::tables_kn_masters::cls::SERIES())) {
            LD::use_order(*series, core::CompanyFile::cdx(::names::tables_kn_masters::cls::SERIES()),
                          names::SERIES::Tag::SR_SR(), "SRSERIES+SRLOCCODE");
            // The default series leads and is left out of the standard six when it is one of them:
            // default "B" gives B, S, C, O, P, I, A, while default "S" gives S, C, O, P, I, A.
            std::vector<std::string> letters{LD::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR())};
            for (const char* x : {"S", "C", "O", "P", "I", "A"})
                if (x != letters.front()) letters.emplace_back(x);
            // These two extra series may repeat a letter already listed. That does no harm,
            // because the seek below finds the row just added for the first one.
            if (LD::sys_text(names::SYSCONSTCLASS::Msg::PACKAGE()) == "QX")
                for (const rt::Symbol& s : {names::SYSCONSTCLASS::Msg::TROSR(), names::SYSCONSTCLASS::Msg::TROSREXP()})
                    if (!rt::alltrim(LD::sys_text(s)).empty()) letters.push_back(LD::sys_text(s));
            // A location table that cannot be read to its end is named by
            // its server; the locations read get their series.
            for (core::Walk w(*locations, core::server_tells); w.on(); w.next()) {
                const std::string code = core::field_text(*locations, names::LOCATION::Fld::LOCCODE());
                for (const std::string& x : letters) {
                    // The sought text joins series and location code in the same sequence as the
                    // index expression SRSERIES+SRLOCCODE; series "S" at location "01" is sought
                    // as "S01". The seek moves `series` only, so the walk over `locations` keeps
                    // its place. A failed append skips this pair and leaves it for a later run.
                    if (series->seek(rt::Value(x + code), false) || !series->APPEND(rt::Value())) continue;
                    series->put(names::SERIES::Fld::SRSERIES(), rt::Value(x));
                    series->put(names::SERIES::Fld::SRLOCCODE(), rt::Value(code));
                    series->COMMITANDUNLOCK();
                }
            }
            series->CLOSE();
        }
    }
    locations->CLOSE();
    return true;
}

// Opens a LOCATION server of its own for each call, so the caller passes in no table. The name
// comes back untrimmed, and a table that does not open gives the same empty text as an unknown
// code.
std::string GETLOCNAME(const std::string& code) {
    rt::Ref<DBFSERVER> locations = LD::open_table(names::tables_kn_stock::cls::LOCATION());
    if (!locations) return {};
    locations->SETORDER(names::LOCATION::Tag::LC_CD(), rt::Value());
    std::string name =
        locations->seek(rt::Value(code), false) ? core::field_text(*locations, names::LOCATION::Fld::LOCNAME()) : "";
    locations->CLOSE();
    return name;
}

rt::Array FILLSERIESLOCATION(const std::string& kind, bool letters_only) {
    rt::Array out;
    rt::Ref<DBFSERVER> series = LD::open_table(names::tables_kn_masters::cls::SERIES());
    if (!series) return out;
    series->SETORDER(names::SERIES::Tag::SR_SR(), rt::Value());
    const bool multi = rt::is_true(LD::sys_setting(names::SYSCONSTCLASS::Msg::MULTISERIES()));
    const std::string default_series = LD::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR());
    // The SR_SR order groups the entries by series and, within a series, by location code.
    for (series->go_top(); !series->eof(); series->skip(1)) {
        const std::string x = core::field_text(*series, names::SERIES::Fld::SRSERIES());
        // Only the first character is tested, and small letters fail the test as digits do.
        if (letters_only && (x.empty() || x[0] < 'A' || x[0] > 'Z')) continue;
        if (!LD::offered(x, kind, multi, default_series)) continue;
        const std::string code = core::field_text(*series, names::SERIES::Fld::SRLOCCODE());
        // A location code without a row in LOCATION still gives an entry, with nothing after the
        // hyphen, as in "A/01-".
        out.add(rt::Value(rt::Array{rt::Value(x + "/" + code + "-" + rt::alltrim(GETLOCNAME(code)))}));
    }
    series->CLOSE();
    return out;
}

// Copies batches into the stock-by-location table. Rows already there are never changed, so
// quantities kept by location survive another run.
bool UPDBHLOCATION(const std::string& location) {
    if (!rt::is_true(LD::sys_setting(names::SYSCONSTCLASS::Msg::MULTIGODOWN()))) return true;
    rt::Ref<DBFSERVER> batches = LD::open_table(names::tables_common::cls::BATCH());
    rt::Ref<DBFSERVER> stock = LD::open_table(names::tables_kn_stock::cls::STKLOC());
    // Both tables are needed; when just one opens, nothing is copied and the closing lines at the
    // end still release it.
    if (batches && stock) {
        batches->SETORDER(names::BATCH::Tag::BH_PB(), rt::Value());
        stock->SETORDER(names::STKLOC::Tag::STK_PD(), rt::Value());
        const rt::Value today = GOGLOBALCONST.is_object()
                                    ? rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE())
                                    : rt::Value();
        const rt::Value width_v = GOGLOBALCONST.is_object()
                                      ? rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::BHNOWIDTH())
                                      : rt::Value();
        const int64_t width = width_v.is_number() ? static_cast<int64_t>(width_v.number_value()) : 0;
        auto quantity = [&](const rt::Symbol& f) {
            rt::Value v = batches->get(f);
            return v.is_number() ? v.number_value() : 0.0;
        };
        for (batches->go_top(); !batches->eof(); batches->skip(1)) {
            const std::string product = core::field_text(*batches, names::BATCH::Fld::BHPDCODE());
            const std::string batch = core::field_text(*batches, names::BATCH::Fld::BHNO());
            // The key is the product code followed by the trimmed batch number, padded on the left
            // to the set width: at width 6, "AB1" is sought as three blanks and "AB1". No location
            // is part of it, so a row at another location also keeps the batch from being added
            // here.
            if (stock->seek(rt::Value(product + rt::padl(rt::alltrim(batch), width)), false)) continue;
            rt::Value expiry = batches->get(names::BATCH::Fld::BHEXPIRY());
            // The expiry must lie after today; a batch that expires today is passed over. If the
            // current date is not available, no batch passes and nothing is added.
            if (!expiry.is_date() || !today.is_date() || rt::compare(expiry, today, ">") <= 0) continue;
            // One positive quantity is enough: a batch opened with 10 and now at 0 is still
            // copied, because its opening stock belongs to the location too.
            if (quantity(names::BATCH::Fld::BHOPQTY()) <= 0 && quantity(names::BATCH::Fld::BHCURQTY()) <= 0) continue;
            util::ui().status_text("Please Wait...Importing Batch - " + rt::alltrim(product) + "-" +
                                   rt::alltrim(batch));
            // A batch whose append fails is left out and the loop goes on; a later run misses it
            // in the seek and tries again.
            if (!stock->APPEND(rt::Value())) continue;
            stock->put(names::STKLOC::Fld::LCPDCODE(), rt::Value(product));
            stock->put(names::STKLOC::Fld::LCBHNO(), rt::Value(batch));
            stock->put(names::STKLOC::Fld::LCLOCCODE(), rt::Value(location));
            stock->put(names::STKLOC::Fld::LCBBOXSIZE(), batches->get(names::BATCH::Fld::BHBOXSIZE()));
            stock->put(names::STKLOC::Fld::LCBHMRP(), batches->get(names::BATCH::Fld::BHMRP()));
            stock->put(names::STKLOC::Fld::OPQTY(), batches->get(names::BATCH::Fld::BHOPQTY()));
            stock->put(names::STKLOC::Fld::OPQTY2(), batches->get(names::BATCH::Fld::BHOPQTY2()));
            stock->put(names::STKLOC::Fld::CURQTY(), batches->get(names::BATCH::Fld::BHCURQTY()));
            stock->put(names::STKLOC::Fld::CURQTY2(), batches->get(names::BATCH::Fld::BHCURQTY2()));
            stock->put(names::STKLOC::Fld::LCBHEXPIRY(), expiry);
            stock->COMMITANDUNLOCK();
        }
    }
    if (batches) batches->CLOSE();
    if (stock) stock->CLOSE();
    return true;
}

}  // namespace seed
