/*
 * Answers the next format id from the settings' sequence, offers it to calls by name, and searches
 * a format table for a document type's file.
 */
#include "formats/store/formatids.h"

#include "formats/print/callables.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"

namespace formats {

namespace formatids_cpp {

constexpr int32_t kLastId = 99999;

// Arguments are ignored: passing "SI" does not change the answer.
rt::Value GEN_FMTID_(rt::Args) { return rt::Value(GEN_FMTID()); }

const Callable kFormatIds[] = {{"GEN_FMTID", &GEN_FMTID_, 1}};

std::string key(const std::string& s) { return rt::upper(rt::alltrim(s)); }

}  // namespace formatids_cpp

int32_t GEN_FMTID() {
    const int32_t id = settings::next_format_id();
    // 99999 is still answered; 100000 becomes 0.
    return id > formatids_cpp::kLastId ? 0 : id;
}

bool has_format_file(FORMAT& table, const std::string& doc_type, const std::string& file) {
    const std::string wanted = formatids_cpp::key(file);
    for (table.go_top(); !table.eof(); table.skip(1)) {
        // Compared as stored, neither trimmed nor capitalised.
        if (rt::string_or_empty(table.get(names::FORMAT::Fld::FMTSR())) != doc_type) continue;
        if (formatids_cpp::key(table.FMTFILE()) == wanted) return true;
    }
    return false;
}

void register_format_ids() { add_callables(formatids_cpp::kFormatIds); }

}  // namespace formats
