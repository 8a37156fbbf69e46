// The OBRIX sales records of first-edition data and the ways the file
// leaves: scrambled line by line and zipped, or plain as a CSV file for the
// online service. Files are written under a working name and take their
// names only when complete.
#pragma once

#include <cstdint>
#include <string>

#include "transfer/obrixsales.h"

namespace transfer {

struct ObrixRequest {
    int32_t from = 0, upto = 0;
    std::string groups;    // "/" and each group code followed by "/"
    std::string stockist;  // written in the three headers
};

// The records of the period and groups (bar codes in T1 field 8 when
// asked); FALSE, after saying why, when a table cannot be read.
bool gather_sales_kn(const ObrixRequest& r, SalesFile& file, bool bar_code);
// The records of second-edition data; the period's opening counted from
// the year's opening and movements when `year_opening`, else the product's
// opening quantity as stored.
bool gather_sales_brask(const ObrixRequest& r, SalesFile& file, bool year_opening);
// The file's bytes: scrambled (framing records with their line end, data
// records before a plain CR LF) or plain.
std::string obrix_sales_text(const SalesFile& f, bool scrambled);
// Writes the text whole under the name; FALSE after an error box.
bool write_obrix_file(const std::string& name, const std::string& text);
// Zips the file into the archive, reads it back, then removes the file
// ("Completed" shown first when asked); FALSE after an error box, the file kept.
bool pack_obrix_file(const std::string& file, const std::string& archive, bool completed_box);
// The upload request to the online-service program (main window's OMBRELMAIN).
void ombrel_upload(const std::string& file);

// The period's sales file in the folder: of first-edition data scrambled
// and zipped, or plain as a CSV file handed to the online service; of
// second-edition data zipped, or as a CSV file for the online service.
// FALSE after saying why.
bool export_obrix_sales_kn(const ObrixRequest& r, const std::string& folder);
bool export_obrix_sales_kn_ombrel(const ObrixRequest& r, const std::string& folder);
bool export_obrix_sales_brask(const ObrixRequest& r, const std::string& folder);
bool export_obrix_sales_brask_ombrel(const ObrixRequest& r, const std::string& folder);

}  // namespace transfer
