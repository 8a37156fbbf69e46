// The product list handed to the online service for UPC mapping: the
// products that have no UPC yet and are not discontinued, in product-code
// order, written to "PDMas_UPCMapping.CSV" in the program's working folder.
#pragma once

#include <string>
#include <vector>

namespace exchange_online {

// What a write did: the file's full name, the product lines written, why
// the file could not be written (empty when it was), and the values whose
// "|" (the file's separator) was written as a blank.
struct UpcMappingFile {
    std::string file;
    int lines = 0;
    std::string error;
    std::vector<std::string> changed;
};

// TOPUPCMAPPING's file: at most `count` products (none below 1), each with
// its group's name and its generic's name in capitals; a product without
// packing, group or code, or whose group is not in GROUP, is passed over.
// `folder` is the working folder (the program folder when empty).
UpcMappingFile write_upc_mapping(long count, const std::string& folder = {});

}  // namespace exchange_online
