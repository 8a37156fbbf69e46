/*
 * Compares table structures, renders records as text and moves through rows, keeping no state
 * between calls. The log image takes two steps: log_layout turns field descriptions into layout
 * rows, reading each spec through spec_shape, then render_image walks those rows, fetches values
 * through the caller's callback and hands them to render_value. first_row and next_row move the
 * server they are given and report a failed move only by throwing UnfitIndex. The erase and rename
 * helpers reduce the outcome to a bool, so the reason for a failure does not reach the caller.
 */
#include "core/tabletools.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/dbfserver.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/files.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "platform/runtime/transform.h"

namespace core {

namespace {

using rt::Value;

// Only strings are trimmed and upper-cased; a symbol gives its name as it stands, and any other
// value an empty text.
std::string trimmed_upper(const Value& v) {
    if (v.is_string()) return rt::upper(rt::alltrim(v.string_value()));
    if (v.is_symbol()) return v.symbol_value().name();
    return {};
}

// Fractions are dropped, and a value that is no number counts as 0.
int number_of(const Value& v) { return v.is_number() ? static_cast<int>(v.number_value()) : 0; }

}  // namespace

bool structure_changed(const rt::Array& file, const rt::Array& declared) {
    // Also settles a file structure that came back empty: with at least one declared column it
    // counts as changed.
    if (file.size() < declared.size()) return true;
    // The file's column names, read once: each declared column is looked
    // for among them (the first of a name found).
    std::vector<std::pair<std::string, rt::Array>> columns;
    columns.reserve(file.size());
    for (const Value& f : file) {
        if (!f.is_array()) continue;
        rt::Array frow = f.array_value();
        columns.emplace_back(trimmed_upper(frow.get(1)), frow);
    }
    for (const Value& d : declared) {
        rt::Array drow = d.as_array("ISSTRUCTURECHANGED");
        std::string name = trimmed_upper(drow.get(1));
        auto column = std::find_if(columns.begin(), columns.end(), [&name](const auto& c) { return c.first == name; });
        if (column == columns.end()) return true;
        const rt::Array& frow = column->second;
        if (trimmed_upper(frow.get(2)) != trimmed_upper(drow.get(2))) return true;
        // Only a shortfall counts: a file length of 20 against a declared 30 is a change, 40
        // against 30 is not.
        if (number_of(frow.get(3)) < number_of(drow.get(3))) return true;
        if (number_of(frow.get(4)) < number_of(drow.get(4))) return true;
    }
    return false;
}

SpecShape spec_shape(const Value& spec) {
    if (!spec.is_object()) {
        rt::Error e = rt::Error::arg("FIELDSPEC", {spec}, "Argument error: field spec object expected");
        throw e;
    }
    SpecShape s;
    s.type = rt::string_or_name(rt::access(spec, names::FIELDSPEC::Msg::VALTYPE()));
    s.length = number_of(rt::access(spec, dbf::msg::LENGTH()));
    s.decimals = number_of(rt::access(spec, dbf::msg::DECIMALS()));
    return s;
}

rt::Array log_layout(const rt::Array& fielddesc) {
    rt::Array out;
    // Positions in the image count from 1.
    int start = 1;
    for (const Value& r : fielddesc) {
        rt::Array row = r.as_array("LOGFIELDDESCSTRU");
        SpecShape s = spec_shape(row.get(3));
        std::string name = rt::string_or_name(row.get(2));
        // A date column is 8 wide in the file whatever width its spec shows.
        int length = s.type == "D" ? 8 : s.length;
        std::string caption = row.size() >= 4 ? rt::string_or_name(row.get(4)) : std::string();
        if (caption.empty()) caption = name;
        // A date is rendered with its separators, so 8 stored digits take 10 characters.
        // render_value adds the same 2; both must change together or the start positions stop
        // matching the image.
        int width = s.type == "D" ? length + 2 : length;
        out.add(Value(rt::Array{Value(name), Value(s.type), Value(length), Value(s.decimals), Value(caption),
                                Value(start), Value(width)}));
        // The extra 1 is the comma render_image puts after each value: a first field of width 5
        // makes the next one start at 7.
        start += width + 1;
    }
    return out;
}

// The type picks the form, and a value that does not match it still fills its column: a
// non-logical under "L" gives "F", a non-string under "C" gives blanks.
std::string render_value(const Value& v, std::string_view type, int length, int decimals) {
    if (type == "D") {
        std::string d = rt::dtoc(v.is_date() ? v.date_value() : 0);
        return rt::padr(d, length + 2);
    }
    if (type == "L") return rt::padr(v.is_logical() && v.logical_value() ? "T" : "F", length);
    if (type == "C") return rt::padr(v.is_string() ? v.string_value() : std::string_view(), length);
    // Length 8 with 2 decimals gives the picture "99999.99": the point and the decimals are taken
    // out of the length. The lower bound of 0 matters because a negative count cast to size_t
    // would ask for a huge string.
    std::string picture = decimals > 0 ? std::string(static_cast<size_t>(std::max(length - decimals - 1, 0)), '9') +
                                             "." + std::string(static_cast<size_t>(decimals), '9')
                                       : std::string(static_cast<size_t>(std::max(length, 0)), '9');
    if (v.is_number() || v.is_string()) return rt::padr(rt::transform(v, picture), length);
    return std::string(static_cast<size_t>(std::max(length, 0)), ' ');
}

std::string render_image(const rt::Array& layout, const std::function<Value(const std::string&)>& get) {
    std::string image;
    for (const Value& r : layout) {
        rt::Array row = r.array_value();
        std::string type = rt::string_or_name(row.get(2));
        image += render_value(get(rt::string_or_name(row.get(1))), type, number_of(row.get(3)), number_of(row.get(4)));
        image += ",";
        // Later fields would be cut off anyway, so their values are not even fetched.
        if (image.size() >= kImageWidth) break;
    }
    return rt::padr(image, kImageWidth);
}

std::string record_text(dbf::WorkArea& area) {
    std::string text = "'" + area.alias() + "' Record No. " + std::to_string(area.recno()) + "\r\n";
    const auto& fields = area.table().fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        // Columns of the area count from 1, the field list from 0.
        Value v = area.get(i + 1);
        std::string s;
        if (v.is_date()) s = rt::dtoc(v.date_value());
        else if (v.is_logical()) s = v.logical_value() ? "T" : "F";
        else if (v.is_number()) s = rt::alltrim(rt::default_number_text(v));
        else if (v.is_string()) s = rt::alltrim(v.string_value());
        else s = rt::alltrim(v.to_text());
        text += s + " ; ";
    }
    return text;
}

std::string unfit_index_text(const dbf::WorkArea* area, std::string_view name) {
    std::string file = area ? area->table().path() : std::string(name);
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // kept.
    file = rt::upper(file.substr(file.find_last_of("\\/") + 1));
    return file + ": the index does not fit the table; run Indexing";
}

std::string unfit_index_text(DBFSERVER& t) { return unfit_index_text(t.area(), rt::string_or_empty(t.CNAME)); }

// The caller names the table in its refusal, not the server.
void first_row(DBFSERVER& t) {
    // Declared before the move so that it is in force while go_top runs; it ends when the function
    // is left, by return or by throw.
    dbf::WalksTellTheirEnd own;
    if (!t.go_top()) throw UnfitIndex{unfit_index_text(t)};
}

// Returns nothing on success, so a loop has to ask the server itself whether the rows have ended.
void next_row(DBFSERVER& t) {
    dbf::WalksTellTheirEnd own;
    if (!t.skip(1)) throw UnfitIndex{unfit_index_text(t)};
}

std::string with_prefix(std::string_view name, std::string_view prefix) {
    if (prefix.empty()) return std::string(name);
    size_t slash = name.find_last_of("\\/");
    if (slash == std::string_view::npos) return std::string(prefix) + std::string(name);
    // The separator stays with the folder part, so the prefix lands directly before the file name.
    return std::string(name.substr(0, slash + 1)) + std::string(prefix) + std::string(name.substr(slash + 1));
}

std::string stem_of(std::string_view name) { return std::string(name.substr(0, name.find('.'))); }

bool file_exists(std::string_view name) { return os::is_file(name); }

bool erase_file(std::string_view name) { return os::erase_file(name).ok(); }

bool rename_file(std::string_view from, std::string_view to) { return os::rename_file(from, to).ok(); }

}  // namespace core
