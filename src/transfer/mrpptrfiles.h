// The MRP/PTR export: the purchases of a range of months turned into the
// month's VRQ price file, with package "U" the first edition's purchase
// invoices and stock lines into a VRQPRICE table (the "M" file), with any
// other package the second edition's purchase headers (C_PIHDR.DBF) and
// stock lines into a VRQRMRP table (the "R" file), one row per purchase
// line, in the company's data folder. The window that asks for the months
// is transfer/windows/mrpptr.h.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/value.h"

namespace transfer {

class OutputTable;

// The file's name: the letter and the VRQ name (vrqnames.h) of the
// stockist code and the month of the last date.
std::string mrpptr_file_name(char letter, const std::string& stockist, const rt::Value& upto);

// A run's entries, read in place (the export window's fields): the first
// and last dates and the stockist code, and what makes the empty output
// table under the file's name (letter 'M' or 'R'), null when it could not
// be made. Each export answers whether the file was written; a run that
// stops says why and leaves no file.
struct MrpPtrExport {
    const rt::Value& DATEFROM;
    const rt::Value& DATEUPTO;
    const std::string& MSTKCODE;
    std::function<std::shared_ptr<OutputTable>(char letter, const std::string& name)> create;
    // The first edition's "M" file.
    rt::Value export_purchase();
    // The second edition's "R" file.
    rt::Value export_purchase_brask();
};

}  // namespace transfer
