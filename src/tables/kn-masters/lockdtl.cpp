/*
 * Decides whether an invoice line is barred by a lock row, and declares the table of those rows.
 * FINDINVLOCK walks kSteps in order, builds a key for each step with blanks for the codes left
 * out, and seeks it in the IL_CD order. The first hit shows a message and ends the search; a line
 * that hits nothing may be made. The key expression, the padding and the batch width must
 * therefore agree.
 */
#include "tables/kn-masters/lockdtl.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/settings.h"
#include "tables/kn-masters/lockdtl.names.h"
#include "util/context.h"

namespace fsc = names::core::cls;

using rt::Value;

namespace LOCKDTL_decl {

// A function rather than a fixed text, because the batch part of the expression is obtained from
// batch_key_part at run time.
std::string key(DBFSERVER&) {
    return "ILCUCODE+ILCATCODE+ILGPCODE+ILPDCODE+" + tables::batch_key_part(names::LOCKDTL::Fld::ILBHNO());
}

constexpr core::FieldDecl kFields[] = {
    {"ILCUCODE", &fsc::CHARACTER7, "Supplier Code"},
    {"ILCATCODE", &fsc::CHARACTER3, "Category Code"},
    {"ILMGCODE", &fsc::CHARACTER7, "Master Group Code"},
    {"ILGPCODE", &fsc::CHARACTER7, "Group Code"},
    {"ILPDCODE", &fsc::CHARACTER12, "Product Code"},
    {"ILBHNO", &fsc::BNOWIDTHFS, "Batch No."},
};
constexpr core::TagDecl kTags[] = {{"IL_CD", key}};
constexpr core::IndexDecl kIndexes[] = {{"LOCKDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

}  // namespace LOCKDTL_decl

namespace lockdtl_cpp {

// One step of the look-up: which codes the key carries, whether its batch
// part is the line's batch, and which codes the message names.
struct Step {
    bool s, k, g, p, batch;
    const char* named;  // letters of the codes named: S K G P B
};

// Order decides which lock is reported: the supplier's steps come first, so a lock on the supplier
// alone is found before one on category, group, product and batch. Only the combinations listed
// here are tried.
constexpr Step kSteps[] = {
    {1, 1, 1, 1, 1, "SKGPB"}, {1, 1, 1, 1, 0, "SKGP"}, {1, 1, 1, 0, 0, "SKG"}, {1, 1, 0, 0, 0, "SK"},
    {1, 0, 1, 0, 0, "SG"},    {1, 0, 0, 1, 1, "SPB"},  {1, 0, 0, 1, 0, "SP"},  {1, 0, 0, 0, 0, "S"},
    {0, 1, 1, 1, 1, "KGPB"},  {0, 1, 1, 1, 0, "KGP"},  {0, 1, 1, 0, 0, "KG"},  {0, 1, 0, 1, 1, "KPB"},
    {0, 1, 0, 1, 0, "KGP"},   {0, 1, 0, 0, 0, "K"},    {0, 0, 1, 1, 1, "GPB"}, {0, 0, 1, 1, 0, "GP"},
    {0, 0, 1, 0, 0, "G"},     {0, 0, 0, 1, 1, "PB"},   {0, 0, 0, 1, 0, "P"},
};

}  // namespace lockdtl_cpp

bool LOCKDTL::FINDINVLOCK(const Value& supplier, const Value& category, const Value& group, const Value& product,
                          const Value& batch_no) {
    // The wild text counts anywhere inside the batch number, not just as the whole of it.
    const std::string wild = tables::sys_text(names::SYSCONSTCLASS::Msg::WILDBHNO());
    const std::string bhno = rt::string_or_empty(batch_no);
    // An empty wild text matches no batch number: every line is looked up.
    if (!wild.empty() && bhno.find(wild) != std::string::npos) return true;
    const std::string s = rt::string_or_empty(supplier), k = rt::string_or_empty(category),
                      g = rt::string_or_empty(group), p = rt::string_or_empty(product);
    const std::string batch_part = tables::batch_key("", batch_no);
    // Stands for a lock row without a batch, and must be as wide as the batch part of the index
    // key.
    const std::string blank_batch(static_cast<size_t>(tables::bhno_width()), ' ');
    for (const lockdtl_cpp::Step& st : lockdtl_cpp::kSteps) {
        // For the "SP" step, supplier "S1" and product "P1" give S1 and 5 blanks, 10 blanks for
        // category and group, P1 and 10 blanks, then the blank batch: 29 characters before the
        // batch.
        const std::string key = rt::padr(st.s ? s : "", 7) + rt::padr(st.k ? k : "", 3) + rt::padr(st.g ? g : "", 7) +
                                rt::padr(st.p ? p : "", 12) + (st.batch ? batch_part : blank_batch);
        if (!seek(Value(key), false)) continue;
        std::string text = "Lock Invoice With Combination ";
        bool first = true;
        for (const char* n = st.named; *n; ++n) {
            // Any letter other than S, K, G and P means the batch, shown as the caller gave it and
            // not in its key form.
            const std::string& code = *n == 'S' ? s : *n == 'K' ? k : *n == 'G' ? g : *n == 'P' ? p : bhno;
            text += (first ? "" : " ") + code;
            first = false;
        }
        core::ui().info_box(GOMAINWINDOW, "Lock Invoice", text);
        return false;
    }
    return true;
}

const rt::Class& LOCKDTL::static_class() {
    static const rt::Class& c = core::table_class<LOCKDTL>("LOCKDTL", PDBFSERVER::static_class(), LOCKDTL_decl::kTable)
                                    .declared()
                                    .build();
    return c;
}
