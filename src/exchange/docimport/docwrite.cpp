/*
 * Enters the ticked documents of an import as proforma invoices or sales returns, each a header
 * record with its line records. A Layout holds what differs between the two kinds, so a single
 * routine writes both. Everything that can be checked from the arrays is checked first; then come
 * the stock turn (returns only), the undo log, the tables and the header lock, in that order. All
 * documents of a call are written under one log, so an error takes back the whole call and not
 * just the document it struck.
 */
#include "exchange/docimport/docwrite.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/order.h"
#include "core/turn.h"
#include "core/undolog.h"
#include "exchange/docimport/names.file.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/orderbook.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/closedatend.h"
#include "tables/kit/times.h"
#include "tables/second-edition-sales/nac.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/proforma.names.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"

namespace docimport {

namespace {

using rt::Value;
namespace IMPORTDOC = names::exchange_docimport::file::IMPORTDOC;

// What each kind writes where.
struct Layout {
    rt::NameConstant header_class;
    // last_number seeks in this order, so its key must be the kind letter if there is one, then
    // the series, then the padded number.
    core::Order header_order;
    rt::NameConstant line_class;
    const char* document_name;
    // The header's fields the import sets itself.
    rt::NameConstant kind_field, series_field, number_field, date_field, time_field, modify_date, modify_time;
    const char* kind_letter;  // the header's kind ("" when it has none)
    const char* line_letter;  // the lines' series letter (STSR)
    const char* item_letter;  // the lines' STISEQSR ("" leaves the export's)
};

namespace sales = ::names::tables_second_edition_sales::cls;
namespace stock = ::names::tables_second_edition_stock::cls;
using P = names::C_PERHDR::Fld;
using R = names::C_SRHDR::Fld;

// The layout of a kind: 'R' sales returns, any other proforma invoices.
const Layout& layout_of(char kind) {
    // The members are given by position, so a member added to Layout needs its value at the same
    // place in both layouts. Proformas have no kind field: the pointer is null and the letter
    // empty, and their keys start with the series.
    static const Layout kProforma{&sales::C_PERHDR,
                                  names::C_PERHDR::Tag::SH_NO(),
                                  &sales::PERDTL,
                                  "Performa",
                                  nullptr,
                                  &P::SHSSR,
                                  &P::SHINVNO,
                                  &P::SHDATE,
                                  &P::SHTIME,
                                  &P::SHMODIFYDT,
                                  &P::SHMODIFYTM,
                                  "",
                                  "S",
                                  "S"};
    static const Layout kReturn{&sales::C_SRHDR,
                                names::C_SRHDR::Tag::SR_NO(),
                                &stock::C_STOCK,
                                "Sales Return",
                                &R::SRSERIES,
                                &R::SRSSR,
                                &R::SRNO,
                                &R::SRDATE,
                                &R::SRTIME,
                                &R::SRMODIFYDT,
                                &R::SRMODIFYTM,
                                "R",
                                "R",
                                ""};
    return kind == 'R' ? kReturn : kProforma;
}

// The position of a name in a structure ({name, type, length, decimals}
// rows); 0 when absent.
size_t dw_position(const rt::Array& structure, const rt::Symbol& name) {
    // Counted from 1, as the arrays are, which leaves 0 free to mean absent. Entries that are not
    // arrays are passed over.
    for (size_t i = 1; i <= structure.size(); ++i) {
        const Value& r = structure.get(i);
        if (r.is_array() && rt::upper(rt::alltrim(rt::string_or_text(r.array_value().get(1)))) == name.name()) return i;
    }
    return 0;
}

// Entry i has to be an array with the name first. The name is trimmed and put in capitals, to
// compare with the names in the sets below.
std::string field_name(const rt::Array& structure, size_t i) {
    return rt::upper(rt::alltrim(rt::string_or_text(structure.get(i).array_value().get(1))));
}

// The fields of a row the export carried for the table: those of the
// structure past its fixed fields that the table has, less those set by
// the import.
std::vector<std::pair<rt::Symbol, Value>> carried(DBFSERVER& t, const rt::Array& structure, const rt::Array& row,
                                                  size_t fixed, const std::set<std::string>& own) {
    std::vector<std::pair<rt::Symbol, Value>> out;
    std::set<std::string> seen;
    // Stops at the shorter of the two, so a row with fewer values than the structure has names
    // gives fewer fields. With 6 fixed fields the first one looked at is the 7th.
    for (size_t i = fixed + 1; i <= structure.size() && i <= row.size(); ++i) {
        const std::string name = field_name(structure, i);
        if (own.count(name) || !seen.insert(name).second) continue;  // the first of a field named twice
        // A column the table does not have is dropped without a word.
        if (!t.field_pos(Value(rt::Symbol(name)))) continue;
        out.emplace_back(rt::Symbol(name), row.get(i));
    }
    return out;
}

// The last number of the series: the key's order ends with the number
// padded to six digits, so the series' last row stands just before the
// first key past it.
long last_number(DBFSERVER& t, const Layout& l, const std::string& series) {
    const std::string prefix = std::string(l.kind_letter) + series;
    // Seven nines sort after any six-digit number. For returns of series A the seek is for
    // RA9999999; if the row before that place is RA000123 the result is 123, and the next document
    // takes 124.
    t.seek(Value(prefix + "9999999"), true);
    // Past the end there is no later key, so the table's last row is the one to look at.
    if (t.eof())
        t.go_bottom();
    else
        t.skip(-1);
    // The table is empty, or no row stands before the place found.
    if (t.eof() || t.bof()) return 0;
    auto is_ours = [&] {
        // The row before may belong to another series or kind. Then this series has no document
        // yet, the result is 0 and numbering starts at 1.
        return (!l.kind_field || rt::string_or_text(t.get(l.kind_field())) == l.kind_letter) &&
               rt::string_or_text(t.get(l.series_field())) == series;
    };
    if (!is_ours()) return 0;
    return std::max(0L, static_cast<long>(t.get(l.number_field()).number_value()));
}

// One ticked document. Its lines are only those with a product code, and its party is trimmed on
// the right to match the product map.
struct Document {
    rt::Array header;
    std::vector<rt::Array> lines;
    std::string party;
};

}  // namespace

// A filled refused means that nothing was kept. When no document is ticked the result is empty,
// with no refusal.
WrittenDocuments write_documents(char kind, const rt::Array& headers, const rt::Array& header_structure,
                                 const rt::Array& lines, const rt::Array& line_structure,
                                 const rt::Array& product_map) {
    WrittenDocuments out;
    const Layout& l = layout_of(kind);
    const size_t h_selected = dw_position(header_structure, IMPORTDOC::SELECTED()),
                 h_sr = dw_position(header_structure, IMPORTDOC::RECSR()),
                 h_no = dw_position(header_structure, IMPORTDOC::RECSEQNO()),
                 h_party = dw_position(header_structure, IMPORTDOC::PARTYCD()),
                 h_series = dw_position(header_structure, IMPORTDOC::RECSSR()),
                 h_date = dw_position(header_structure, IMPORTDOC::RECDATE());
    const size_t d_sr = dw_position(line_structure, IMPORTDOC::RECSR()),
                 d_no = dw_position(line_structure, IMPORTDOC::RECSEQNO()),
                 // The line table's product code (PERDTL's; C_STOCK declares it alike).
        d_code = dw_position(line_structure, names::PERDTL::Fld::PDCD());
    // The positions are used unchecked from here on, so a missing column, which gives 0, has to
    // stop the call now.
    if (!h_selected || !h_sr || !h_no || !h_party || !h_series || !h_date || !d_sr || !d_no || !d_code) {
        out.refused = "the exported documents carry no series, number, party or product columns";
        return out;
    }
    // Columns up to RECDATE in the headers and up to RECID in the lines are the import's own;
    // those after them are the exported fields that carried() copies.
    const size_t h_fixed = dw_position(header_structure, IMPORTDOC::RECDATE()),
                 d_fixed = dw_position(line_structure, IMPORTDOC::RECID());

    // The ticked documents with their lines (a document's lines lie together).
    std::vector<Document> chosen;
    for (const Value& hv : headers) {
        if (!hv.is_array()) continue;
        const rt::Array& h = hv.array_value();
        if (!rt::is_true(h.get(h_selected))) continue;
        Document d{h, {}, rt::rtrim(rt::string_or_text(h.get(h_party)))};
        const std::string sr = rt::string_or_text(h.get(h_sr)), no = rt::string_or_text(h.get(h_no));
        bool inside = false;
        for (const Value& lv : lines) {
            if (!lv.is_array()) continue;
            const rt::Array& line = lv.array_value();
            if (rt::string_or_text(line.get(d_sr)) != sr || rt::string_or_text(line.get(d_no)) != no) {
                if (inside) break;
                continue;
            }
            inside = true;
            // A line with no product code is dropped and does not cause a refusal.
            if (!rt::alltrim(rt::string_or_text(line.get(d_code))).empty()) d.lines.push_back(line);
        }
        // Chosen even when no line was found, so such a document is written as a header alone.
        chosen.push_back(std::move(d));
    }
    // Leaves before any turn, log or lock is taken.
    if (chosen.empty()) return out;

    // Every line's own product, before anything is written.
    auto own_code = [&](const std::string& code, const std::string& party) -> std::string {
        // Column 1 of the map is the exported code, 7 the party and 4 the company's own code. The
        // same exported code may stand for different products with different parties, and the
        // first match counts.
        for (const Value& r : product_map) {
            if (!r.is_array()) continue;
            const rt::Array& m = r.array_value();
            if (rt::rtrim(rt::string_or_text(m.get(1))) == code && rt::rtrim(rt::string_or_text(m.get(7))) == party)
                return rt::rtrim(rt::string_or_text(m.get(4)));
        }
        return {};
    };
    for (const Document& d : chosen) {
        // The item number is written with two digits, so 99 is the highest it can hold.
        if (d.lines.size() > 99) {
            out.refused = "document " + rt::alltrim(rt::string_or_text(d.header.get(h_no))) + " has more than 99 lines";
            return out;
        }
        for (const rt::Array& line : d.lines) {
            const std::string code = rt::rtrim(rt::string_or_text(line.get(d_code)));
            // Empty both when the map has no such row and when the row names no product. Either
            // one refuses the whole import, including documents that have all their products.
            if (own_code(code, d.party).empty()) {
                out.refused = "product " + code + " of document " +
                              rt::alltrim(rt::string_or_text(d.header.get(h_no))) + " has no product of this company";
                return out;
            }
        }
    }

    // Sales returns add stock lines a stock recount sums: the stock's turn,
    // shared with the other writers of stock, from the log to its end (its
    // rollback too: made before it).
    std::optional<core::StockTurn> turn;
    if (kind == 'R') {
        turn.emplace(core::Turn::Kind::Writer);
        if (!turn->held()) {
            out.refused = core::stock_recount_cause();
            return out;
        }
    }
    core::UndoLog log;
    if (!log.ok()) {
        out.refused = log.why_not();
        return out;
    }
    rt::Ref<DBFSERVER> hdr = tables::open_checked(l.header_class(), l.header_order);
    // The line table is not tried when the header table did not open.
    rt::Ref<DBFSERVER> dtl = hdr ? tables::open_checked(l.line_class(), Value()) : rt::Ref<DBFSERVER>();
    // Holds the address of both references, so they are closed on every way out from here.
    tables::ClosedAtEnd closed{&hdr, &dtl};
    if (!hdr || !hdr->used() || !dtl || !dtl->used()) {
        out.refused = std::string("the ") + (hdr && hdr->used() ? l.line_class() : l.header_class()).name() +
                      " table could not be opened";
        return out;
    }
    // Taken before the last number is looked up, because two stations reading the same last number
    // would give it out twice.
    if (!hdr->flock()) {
        out.refused = std::string("another station is entering ") + l.document_name + " documents";
        return out;
    }

    // PATIENT and URCD are set for both kinds; the other names come from the layout, where a null
    // kind field is passed over. What is listed here is not copied from the export, so no field is
    // given two values.
    std::set<std::string> own_header{"PATIENT", "URCD"};
    for (rt::NameConstant n :
         {l.kind_field, l.series_field, l.number_field, l.date_field, l.time_field, l.modify_date, l.modify_time})
        if (n) own_header.insert(n().name());
    // STISEQSR is not listed, because returns keep the value the export carried.
    const std::set<std::string> own_line{"STSR", "STSEQSR", "STSEQNO", "STDATE", "STISEQNO", "PDCD"};
    const Value user = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE());
    const Value today = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE());
    try {
        std::string series;
        long next = 0;
        for (const Document& d : chosen) {
            const rt::Array& h = d.header;
            const std::string s = rt::string_or_text(h.get(h_series)).substr(0, 1);
            // Only the first character of the series counts. A next of 0 forces the first lookup
            // even for an empty series, which would otherwise look unchanged. Documents of series
            // A, A, B, A make three lookups.
            if (s != series || !next) {
                series = s;
                next = last_number(*hdr, l, series) + 1;
            }
            const long number = next++;
            const Value date = h.get(h_date);
            // Thrown, not returned, so that the handler below takes back the documents already
            // written.
            if (!log.append(*hdr))
                throw rt::Error::file(0, l.header_class().name(), "A document could not be appended");
            auto fields = carried(*hdr, header_structure, h, h_fixed, own_header);
            if (l.kind_field) fields.emplace_back(l.kind_field(), Value(l.kind_letter));
            fields.emplace_back(l.series_field(), Value(series));
            fields.emplace_back(l.number_field(), Value(static_cast<double>(number)));
            fields.emplace_back(l.date_field(), date);
            // The party goes in as the export has it, while d.party is the trimmed form used for
            // the product map.
            fields.emplace_back(names::C_NCHDR::Fld::PATIENT(), h.get(h_party));
            fields.emplace_back(l.time_field(), Value(tables::time_hhmm()));
            // The document's own date stands in when the current date setting holds no date.
            fields.emplace_back(l.modify_date(), today.is_date() ? today : date);
            fields.emplace_back(l.modify_time(), Value(tables::time_hhmmss()));
            fields.emplace_back(names::PIHDRLP::Fld::URCD(), user.is_string() ? user : Value(""));
            // Written through the log and not directly to the table, so that the rollback can undo
            // it.
            log.put_all(*hdr, fields);
            hdr->COMMITANDUNLOCK();
            int item = 0;
            for (const rt::Array& line : d.lines) {
                if (!log.append(*dtl)) throw rt::Error::file(0, l.line_class().name(), "A line could not be appended");
                auto lf = carried(*dtl, line_structure, line, d_fixed, own_line);
                lf.emplace_back(names::EXSTOCK::Fld::STSR(), Value(l.line_letter));
                // Series and number are the same as in the header just written; they tie the line
                // to its document.
                lf.emplace_back(names::EXSTOCK::Fld::STSEQSR(), Value(series));
                lf.emplace_back(names::EXSTOCK::Fld::STSEQNO(), Value(static_cast<double>(number)));
                lf.emplace_back(names::EXSTOCK::Fld::STDATE(), date);
                // Starts again at 01 in each document and counts only the lines kept, so dropped
                // lines leave no gap.
                lf.emplace_back(names::EXSTOCK::Fld::STISEQNO(), Value(rt::padl(std::to_string(++item), 2, '0')));
                if (*l.item_letter) {
                    // Proforma lines take the layout's letter, so a value carried from the export
                    // is removed first and the field is not in the list twice. Returns have an
                    // empty letter and skip this.
                    lf.erase(std::remove_if(lf.begin(), lf.end(),
                                            [](auto& f) { return f.first == names::EXSTOCK::Fld::STISEQSR(); }),
                             lf.end());
                    lf.emplace_back(names::EXSTOCK::Fld::STISEQSR(), Value(l.item_letter));
                }
                // Not empty here: the check before the writing refused the call if any line lacked
                // its product.
                lf.emplace_back(names::C_FDDTL::Fld::PDCD(),
                                Value(own_code(rt::rtrim(rt::string_or_text(line.get(d_code))), d.party)));
                log.put_all(*dtl, lf);
                dtl->COMMITANDUNLOCK();
                ++out.lines;
            }
            // With several series in one call, first_number belongs to the first of them, while
            // last_number and series belong to the last.
            if (!out.documents) out.first_number = number;
            out.last_number = number;
            ++out.documents;
            out.series = series;
            rt::fault_step("imported document");
        }
        // Both tables are committed before the log, so the means to undo is given up only when the
        // records are down.
        hdr->commit();
        dtl->commit();
        log.commit();
    } catch (const rt::Error& e) {
        log.roll_back();
        hdr->unlock();
        // Cleared because the counts and numbers gathered so far describe documents that the
        // rollback has taken back.
        out = WrittenDocuments();
        out.refused = e.text();
        return out;
    }
    hdr->unlock();
    return out;
}

}  // namespace docimport
