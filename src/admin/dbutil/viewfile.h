// View files (".VEW"): the utility's whole set-up in one line of text, one
// item per open table in tree order:
//   "FileName " file "IndexOrder" [" {" tag "," key "}" {",{" ... "}"}]
//   "FieldList" [" {" name "," T|F "," type "," length "," decimals "}" ...]
//   "Filter " filter "Relation" [" {" child file "," expression "}" ...]
//   " Next Item "
// The layout is the one older files have, byte for byte, as long as no
// value needs more: a value that would not read back as it stands (one
// holding the separator or end mark of its place, a keyword, a leading
// double quote, or blanks its place trims) is written in double quotes,
// its own double quotes doubled. A quoted value is taken as quoted only
// when its place's end mark follows the closing quote, so the filters of
// older files that begin with a quote still read as they were written.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime/value.h"

namespace dbutil {

struct ViewOrder {
    std::string tag, key;
};
struct ViewField {
    std::string name;
    bool shown = true;
    std::string type;
    long length = 0, decimals = 0;
};
struct ViewRelation {
    std::string child_file, expression;
};
struct ViewItem {
    std::string file;
    std::vector<ViewOrder> orders;
    std::vector<ViewField> fields;
    std::string filter;
    std::vector<ViewRelation> relations;
};

std::string view_text(const std::vector<ViewItem>& items);
std::vector<ViewItem> parse_view(const std::string& text);

// The item of an open-table entry, and an entry's rows from an item.
ViewItem view_item(const rt::Array& entry);
rt::Array orders_rows(const ViewItem& item);
rt::Array field_rows(const ViewItem& item);
rt::Array relation_rows(const ViewItem& item);  // child table objects NIL

// Reopens a view item as Open / Database opens a file, sets its filter
// when it has one and answers its entry (with the view's tags, fields,
// filter and relations); empty when the table could not be opened. The
// filter is a text of the view file `view_file` when one is named: it
// compiles through the restricted set under that name.
rt::Array open_view_item(const ViewItem& item, const std::string& view_file = {});

// Links the relation rows of the entries (in their order): each row's
// child is the entry of that file name; the relation is set on the
// table. A row whose child is not open stays without one. The relations
// are texts of the view file `view_file` when one is named.
void link_relations(const std::vector<rt::Array>& entries, const std::string& view_file = {});

}  // namespace dbutil
