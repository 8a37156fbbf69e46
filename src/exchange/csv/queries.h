// The query definitions (QUERYHDR, QUERYDTL) as exchange files, one per
// query, named after it: record 1 the query (code, type, name, display
// name, menu id), every further record one of its texts (code, sub-report,
// text); fields separated by the character 26, records ended by CR LF. A
// text's own line breaks are kept: a line without the separator continues
// the text before it. The query's code is its key, so an import of a code
// the company has already is refused or replaces that query whole, as the
// caller chooses; nothing else is appended over a query of the same code.
#pragma once

#include <string>
#include <vector>

#include "exchange/csv/definitions.h"

namespace csvformats {

// GENMENUID: the menu id of a new query: the menu id of the query with the
// highest code plus one; 8001 when that is 0 or there is no query.
int32_t GENMENUID();

struct QueryChoice {
    std::string name;
    long code = 0;
};
// Writes each query into its file in the folder, named and replaced as
// export_definitions names and replaces.
ExportedDefinitions export_queries(const std::string& folder, const std::vector<QueryChoice>& queries,
                                   const MayReplace& may_replace = {});

// The files' queries whose codes the company has already: "code name".
std::vector<std::string> queries_present(const std::string& folder, const std::vector<std::string>& file_names);
ImportedDefinitions import_queries(const std::string& folder, const std::vector<std::string>& file_names,
                                   Duplicate duplicate);

}  // namespace csvformats
