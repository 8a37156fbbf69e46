/*
 * Holds a format's compiled lines as named blocks and runs them. A load fills the blocks, and the
 * other methods reach them through one lookup, where a name the format lacks counts as an empty
 * block. The free functions settle the number of copies, test a document against the asked range
 * and break off a run.
 */
#include "formats/print/docprint.h"

#include "core/context.h"
#include "formats/print/fmtreportkn.h"
#include "formats/store/loader.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/fmtreport.names.h"
#include "settings/sysconst.names.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace formats {

namespace {

// Used both to store and to look up, so " Header " and "HEADER" name the same block.
std::string block_key(std::string_view name) { return rt::upper(rt::alltrim(std::string(name))); }

}  // namespace

bool FormatBlocks::load(const Value& type, const Value& id, const std::string& description) {
    // Cleared and counted before the load, so a failed one leaves no blocks of the earlier format
    // behind.
    blocks_.clear();
    ++loads_;
    const rt::Array loaded = LOADONEFORMAT(type, id);
    if (loaded.empty()) {
        // A line that did not compile has been named by the loader; a format
        // without lines has said nothing yet.
        if (load_format_lines(id).empty()) {
            const std::string name = rt::alltrim(description).empty() ? rt::alltrim(id.to_text()) : rt::alltrim(description);
            util::ui().error_box(GOMAINWINDOW, "The Print Format " + name + " has no lines");
        }
        return false;
    }
    for (const Value& b : loaded) {
        const rt::Array pair = b.array_value();
        // Entries that share a key add their lines to one block, in loaded order.
        std::vector<Value>& lines = blocks_[block_key(rt::string_or_empty(pair.get(1)))];
        for (const Value& line : pair.get(2).array_value()) lines.push_back(line);
    }
    return true;
}

// The pointer leads into blocks_ and holds only until the next load.
const std::vector<Value>* FormatBlocks::find(std::string_view name) const {
    auto it = blocks_.find(block_key(name));
    return it == blocks_.end() ? nullptr : &it->second;
}

size_t FormatBlocks::run(std::string_view name) const {
    const std::vector<Value>* lines = find(name);
    if (!lines) return 0;
    // An error or break in a line leaves the remaining lines unrun.
    for (const Value& line : *lines) rt::eval(line);
    return lines->size();
}

size_t FormatBlocks::size_of(std::string_view name) const {
    const std::vector<Value>* lines = find(name);
    return lines ? lines->size() : 0;
}

bool FormatBlocks::holds(std::string_view name) const { return find(name) != nullptr; }

const std::vector<Value>& FormatBlocks::lines(std::string_view name) const {
    // Static, because the caller receives a reference.
    static const std::vector<Value> none;
    const std::vector<Value>* found = find(name);
    return found ? *found : none;
}

std::vector<std::string> FormatBlocks::names() const {
    std::vector<std::string> out;
    for (const auto& [name, lines] : blocks_) out.push_back(name);
    return out;
}

int format_copies() {
    const Value* copies = rt::dyn::find(names::TBWINFMTREPORT::Var::COPIES());
    if (!copies || !copies->is_number()) return 1;
    // A format may set COPIES itself: a count past what anyone prints of a
    // document is refused before a page is made.
    const double n = copies->number_value();
    // Written as a negated test so that a NaN is refused too.
    if (!(n <= kMaxCopies)) {
        rt::Error e = rt::Error::make(rt::EG_ARG, "COPIES",
                                      "COPIES is " + rt::alltrim(rt::str(*copies)) + ": a document prints at most " +
                                          std::to_string(kMaxCopies) + " copies");
        e.args = rt::Array{*copies};
        throw e;
    }
    // Fractions are cut: 2.9 gives 2, while 0 or a negative count gives 1.
    return n < 1 ? 1 : static_cast<int>(n);
}

bool in_range(const TBWINFMTREPORTKN& print, std::string_view series, const Value& number) {
    if (!number.is_number()) return false;
    const double n = number.number_value();
    // A bound that is not a number reads as 0.
    const double first = print.FIRSTNO.is_number() ? print.FIRSTNO.number_value() : 0;
    const double last = print.LASTNO.is_number() ? print.LASTNO.number_value() : 0;
    if (n < first || n > last) return false;
    // Without MULTISERIES the number alone decides.
    if (!core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTISERIES())) return true;
    return rt::alltrim(std::string(series)) == rt::alltrim(print.MSERIES);
}

void stop_run(std::string& failure, std::string reason, bool tell) {
    // Stored before the throw, so whoever catches the break can still read the reason.
    failure = std::move(reason);
    if (tell) util::ui().info_box(GOMAINWINDOW, "Information", failure);
    throw rt::Break{};
}

}  // namespace formats
