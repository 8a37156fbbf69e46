#include "formats/store/doctypes.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/context.h"
#include "formats/exchange/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "settings/sysconst.names.h"
#include "util/context.h"

using rt::Value;

namespace formats {

namespace doctypes_cpp {

struct Pair {
    const char* caption;
    const char* value;
};

// The document types: {caption, code}.
constexpr Pair kFirstEditionTypes[] = {
    {"Sales Invoice", "SI"},    {"Packing Slip", "PK"},        {"Purchase Invoice", "PI"},
    {"Order Form", "OF"},       {"Scheme Circular", "SH"},     {"Return To Supplier", "PR"},
    {"Cr/Dr Note", "SR"},       {"Receipt Entry", "RC"},       {"Vat Summary", "VS"},
    {"Remainder Letter", "RL"}, {"Issue Cheque", "CH"},        {"Stock Location", "LC"},
    {"Sales Order Form", "OG"}, {"Sample Distribution", "SL"}, {"Shortage", "HR"},
    {"Surplus", "SU"},          {"Exp/Break", "EB"},           {"Hold", "HD"},
};
constexpr Pair kSecondEditionTypes[] = {
    {"Counter Sales", "CS"},     {"Counter Purchase", "CP"},    {"Purchase Challan", "PK"},
    {"Sales Challan", "WK"},     {"Purchase Order", "PO"},      {"Sales Return", "SR"},
    {"Receipt", "RC"},           {"Sales Invoice", "SI"},       {"NAC", "NA"},
    {"Performa Invoice", "PF"},  {"Purchase Return", "PR"},     {"Purchase Repl.Note", "PL"},
    {"Wholesale Return", "WR"},  {"Wholesale Repl.Note", "WL"}, {"Purchase Invoice", "PI"},
    {"Wholesale Invoice", "WS"}, {"VAT Summary", "VS"},         {"Sales Order", "SO"},
};

// The block lists: {caption, block name}.
constexpr Pair kInvoiceBlocks[] = {
    {"First Line", "FirstLine"},
    {"Header Line", "Topline"},
    {"Item Line", "ItemLine"},
    {"Description Line", "Descline"},
    {"Cary Forward Line", "CFLine"},
    {"Borrow Forward Line", "BFLine"},
    {"Sales Return Header", "SiRetHLine"},
    {"Sales Return Footer", "SiRetFLine"},
    {"Credit Note Line", "cnline"},
    {"Replacement Header Line", "ReplHLine"},
    {"Replacement Detail Line", "ReplDline"},
    {"Abatment Line", "abtline"},
    {"Discount Line", "discline"},
    {"Discount detail Item Line", "discdtlItemline"},
    {"Discount Detail Footer Line", "discdtlFooterline"},
    {"Tax Detail Line", "taxDline"},
    {"Tax Footer Line", "taxFline"},
    {"Freight Line", "frtline"},
    {"Cr Header Line", "crHline"},
    {"Cr Detail Line", "crDline"},
    {"Cr Footer Line", "crFline"},
    {"Net Line", "netline"},
    {"Pending Order Header Line", "POrderHLine"},
    {"Pending Order Detail Line", "POrderDLine"},
    {"Pending Order Footer Line", "POrderFLine"},
    {"Bottom Line", "bottomline"},
    {"Message Line", "msgline"},
    {"LastLine", "Lastline"},
    {"Blank Line", "blnkline"},
    {"Sales Return Detail", "SiRetDtl"},
    {"Grid Lines", "GridLine"},
};
constexpr Pair kNoteBlocks[] = {
    {"First Line", "FirstLine"},          {"Header Lines", "lines"},         {"Recd.Header Lines", "RecdHdr"},
    {"Recd. Footer Lines", "RecdFooter"}, {"Repl.Header Lines", "ReplHdr"},  {"CN Footer Lines", "CNFooter"},
    {"CN Foot Note", "CNFootNote"},       {"Repl.Footer Lines", "RPfooter"}, {"Cr/Dr Header Lines", "CrHLine"},
    {"Cr/Dr Detail Lines", "CrDLine"},    {"Cr/Dr Footer Lines", "CrFLine"}, {"Detail Lines", "ItemLines"},
    {"Footer Lines", "FooterLines"},
};
constexpr Pair kPackingBlocks[] = {
    {"First Line", "FirstLine"},
    {"Header Lines", "Lines"},
    {"Footer Lines", "PKFooter"},
    {"Detail Lines", "PkDetail"},
    {"Return Header Lines", "PkRtnHeader"},
    {"Return Detail Lines", "PkRtnDetail"},
};
constexpr Pair kPurchaseBlocks[] = {
    {"First Line", "FirstLine"},         {"Header Lines", "Piheader"},        {"Detail Lines", "Dtlline"},
    {"Return Header Lines", "PiReturn"}, {"Return Detail Lines", "PiRetDtl"}, {"Cr/Dr Header Lines", "CrHLine"},
    {"Cr/Dr Detail Lines", "CrDLine"},   {"Cr/Dr Footer Lines", "CrFLine"},   {"Footer Lines", "PiFooter"},
};
constexpr Pair kOrderBlocks[] = {
    {"First Line", "FirstLine"},       {"Header Desc.", "ffHeader"},        {"Header Lines", "HeaderLine"},
    {"Sub Header Lines", "SubHeader"}, {"Page Header Lines", "PageHeader"}, {"Page Footer Lines", "PageFooter"},
    {"Detail Lines", "DetailLine"},    {"Footer Desc.", "ffFooter"},        {"Footer Lines", "FooterLine"},
};
constexpr Pair kStockBlocks[] = {
    {"First Line", "FirstLine"},
    {"Header Lines", "PageHeader"},
    {"Footer Lines", "PageFooter"},
    {"Detail Lines", "DetailLine"},
};
constexpr Pair kReminderBlocks[] = {
    {"First Line", "FirstLine"},
    {"Header Lines", "Lines"},
    {"Footer Lines", "RemFooter"},
    {"Detail Lines", "ItemLines"},
};
constexpr Pair kReceiptBlocks[] = {{"First Line", "FirstLine"}, {"Detail Lines", "Lines"}};
constexpr Pair kChequeBlocks[] = {{"First Line", "FirstLine"}, {"Lines", "Lines"}};
constexpr Pair kFirstEditionVatBlocks[] = {{"First Line", "FirstLine"}, {"Header Lines", "HeadLines"}};
constexpr Pair kSecondEditionVatBlocks[] = {{"First Line", "FirstLine"}, {"Header Lines", "Headlines"}};
constexpr Pair kDocumentBlocks[] = {
    {"First Line", "FirstLine"},
    {"Header Lines", "HeadLines"},
    {"Detail Lines", "ItemLines"},
    {"Footer Lines", "FootLines"},
};
constexpr Pair kSaleBlocks[] = {
    {"First Line", "FirstLine"},       {"Header Lines", "HeadLines"},      {"Detail Lines", "ItemLines"},
    {"Ret.Header Lines", "RetHLines"}, {"Ret. Detail Lines", "RetDLines"}, {"NAC Header Lines", "NacHLines"},
    {"NAC Detail Lines", "NacDLines"}, {"Footer Lines", "FootLines"},
};
constexpr Pair kNacBlocks[] = {
    {"First Line", "FirstLine"},       {"Header Lines", "HeadLines"},     {"Detail Lines", "ItemLines"},
    {"NAC Header Lines", "NacHLines"}, {"NAC Detail Lines", "NacDLines"}, {"Footer Lines", "FootLines"},
};
constexpr Pair kPurchaseReturnBlocks[] = {
    {"First Line", "FirstLine"},
    {"Header Lines", "Headlines"},
    {"Carry Fwd. Lines", "CFLines"},
    {"Borrow Fwd. Lines", "BFLines"},
    {"Repl.Header Lines", "ReplHeadLines"},
    {"Repl.Footer Lines", "ReplFootLines"},
    {"Detail Lines", "Itemlines"},
    {"Footer Lines", "Footlines"},
    {"Recd.Foorter Lines", "RecdFooterLines"},
    {"RP.Foorter Lines", "RPFooterLines"},
};
constexpr Pair kSecondEditionPurchaseBlocks[] = {
    {"First Line", "FirstLine"},       {"Header Lines", "Headlines"},     {"Detail Lines", "Itemlines"},
    {"Ret.Header Lines", "RetHLines"}, {"Ret.Detail Lines", "RetDLines"}, {"Ret.Footer Lines", "RetFootLines"},
    {"Footer Lines", "Footlines"},
};

// Which list each code of an edition answers.
struct Uses {
    const char* code;
    const Pair* list;
    size_t size;
};

template <size_t N>
constexpr Uses use(const char* code, const Pair (&list)[N]) {
    return {code, list, N};
}

constexpr Uses kFirstEditionBlocks[] = {
    use("SI", kInvoiceBlocks),         use("PR", kNoteBlocks),  use("SR", kNoteBlocks),     use("PK", kPackingBlocks),
    use("PI", kPurchaseBlocks),        use("OF", kOrderBlocks), use("SH", kOrderBlocks),    use("OG", kOrderBlocks),
    use("LC", kStockBlocks),           use("SL", kStockBlocks), use("HR", kStockBlocks),    use("SU", kStockBlocks),
    use("EB", kStockBlocks),           use("HD", kStockBlocks), use("RL", kReminderBlocks), use("CH", kChequeBlocks),
    use("VS", kFirstEditionVatBlocks),
};
constexpr Uses kSecondEditionBlocks[] = {
    use("WS", kInvoiceBlocks),        use("WR", kNoteBlocks),           use("WL", kNoteBlocks),
    use("WK", kPackingBlocks),        use("CH", kChequeBlocks),         use("VS", kSecondEditionVatBlocks),
    use("CS", kDocumentBlocks),       use("CP", kDocumentBlocks),       use("PK", kDocumentBlocks),
    use("PO", kDocumentBlocks),       use("SR", kDocumentBlocks),       use("RC", kDocumentBlocks),
    use("SI", kSaleBlocks),           use("PF", kSaleBlocks),           use("NA", kNacBlocks),
    use("PR", kPurchaseReturnBlocks), use("PL", kPurchaseReturnBlocks), use("PI", kSecondEditionPurchaseBlocks),
};

rt::Array pairs(const Pair* list, size_t n) {
    rt::Array out;
    for (size_t i = 0; i < n; ++i) out.add(Value(rt::Array{Value(list[i].caption), Value(list[i].value)}));
    return out;
}

// Sends a command of the main window by name, when the window has it.
void main_window_command(rt::Symbol command) {
    if (!GOMAINWINDOW.is_object() || !rt::is_method(*GOMAINWINDOW.object_value(), command)) return;
    rt::send(GOMAINWINDOW, command, {Value()});
}

bool has_field(const Value& structure, std::string_view name) {
    if (!structure.is_array()) return false;
    for (const Value& row : structure.array_value()) {
        const Value& field = row.is_array() ? row.array_value().get(1) : row;
        if (rt::upper(rt::alltrim(rt::string_or_name(field))) == name) return true;
    }
    return false;
}

}  // namespace doctypes_cpp

bool edition_is_qx() {
    return rt::rtrim(rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE()))) == "QX";
}

rt::Array format_types() {
    using namespace doctypes_cpp;
    return edition_is_qx() ? pairs(kSecondEditionTypes, std::size(kSecondEditionTypes))
                           : pairs(kFirstEditionTypes, std::size(kFirstEditionTypes));
}

rt::Array format_blocks(std::string_view code) {
    using namespace doctypes_cpp;
    const bool second = edition_is_qx();
    // Codes compare as texts do under the exact switch: trailing blanks
    // do not count. Only the first edition's receipt takes leading blanks.
    const std::string key = rt::rtrim(code);
    if (!second && rt::alltrim(code) == "RC") return pairs(kReceiptBlocks, std::size(kReceiptBlocks));
    for (const Uses& u :
         second ? std::span<const Uses>(kSecondEditionBlocks) : std::span<const Uses>(kFirstEditionBlocks))
        if (key == u.code) return pairs(u.list, u.size);
    return rt::Array();
}

rt::Array format_blocks_of(FORMAT& table, const Value& code) {
    std::string c = rt::string_or_empty(code);
    if (rt::alltrim(c).empty()) c = rt::string_or_empty(table.get(names::FORMAT::Fld::FMTSR()));
    return format_blocks(c);
}

bool format_table_upgraded(FORMAT&, const Value& old_structure) {
    using namespace doctypes_cpp;
    if (has_field(old_structure, "FMTID") || edition_is_qx()) return true;
    rt::Ref<rt::Object> o = FORMAT::static_class().create({});
    auto* f = dynamic_cast<FORMAT*>(o.get());
    if (f && f->used()) {
        // The rows in type order; within a type, in the order of the file.
        struct Row {
            std::string type;
            long recno;
        };
        std::vector<Row> rows;
        f->lib_setorder(Value(0));
        for (f->go_top(); !f->eof(); f->skip(1))
            rows.push_back({rt::string_or_empty(f->get(names::FORMAT::Fld::FMTSR())), f->recno()});
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.type < b.type; });
        int32_t id = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            id = i > 0 && rows[i].type == rows[i - 1].type ? id + 1 : 1;
            f->go_to(rows[i].recno);
            // A row whose lock is refused keeps its number; the count goes on.
            if (!f->RECLOCK(Value())) continue;
            f->put(names::FORMAT::Fld::FMTID(), Value(id));
            f->COMMITANDUNLOCK();
        }
        f->CLOSE();
    }
    main_window_command(names::formats_exchange::cls::TRANSFERFORMATDESC());
    return true;
}

bool format_table_created(FORMAT&) {
    doctypes_cpp::main_window_command(edition_is_qx() ? names::formats_exchange::cls::CTRANSFERFORMATDESC()
                                                      : names::formats_exchange::cls::TRANSFERFORMATDESC());
    return true;
}

}  // namespace formats
