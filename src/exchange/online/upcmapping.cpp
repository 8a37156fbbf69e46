/*
 * Lists products that have no UPC yet in a "|" separated file, up to a given number of lines. One
 * pass over the products filters them and looks up group and generic name in two further tables.
 * The text is built in memory and written in one go after the tables' block has ended. Fields
 * changed to keep a line whole are reported in the result.
 */
#include "exchange/online/upcmapping.h"

#include "exchange/csv/document.h"
#include "exchange/csv/reading.h"
#include "platform/os/config.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/group.names.h"
#include "tables/common/medicine.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "util/context.h"
#include "util/fieldfit.h"

namespace exchange_online {

using csvexport::Table;
using rt::Value;

namespace {

// A field of the list: trimmed, its separators and line breaks written as
// blanks (and named), so that no name can split its line.
std::string mapping_field(const std::string& value, const std::string& code, const char* what, UpcMappingFile& out) {
    // Compared with the trimmed text, so that stripping padding alone is not reported as a change.
    const std::string given = rt::alltrim(value), t = util::delimited_field(given, "|");
    if (t == given) return t;
    out.changed.push_back("Product " + util::delimited_field(rt::alltrim(code), "") + ", " + what + ": \"" +
                          util::delimited_field(given, "") + "\" written with blanks for \"|\" and line breaks");
    return t;
}

}  // namespace

UpcMappingFile write_upc_mapping(long count, const std::string& folder) {
    UpcMappingFile out;
    std::string dir = folder.empty() ? os::program_dir() : folder;
    while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    // The separator follows the folder's own style: "C:\Data" gets a backslash, "/srv/data" a
    // slash.
    out.file = dir + (dir.find('\\') != std::string::npos ? "\\" : "/") + "PDMas_UPCMapping.CSV";
    std::string bytes = "UPC|ProductCode|ProductName|ProductPack|CompanyName|PTS|PTR|MRP|GenericName\r\n";
    {
        Table products(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD()),
            generics(names::tables_common::cls::GENMAST(), names::GENMAST::Tag::GEN_CD()),
            groups(names::tables_common::cls::GROUP(), names::GROUP::Tag::GP_CD());
        const int32_t today = util::current_date();
        // The limit counts lines written, not products read, so skipped products use none of it. A
        // count of 0 or less leaves the heading alone.
        for (products.top(); products.more() && out.lines < count; products.skip()) {
            if (!rt::alltrim(products.text(names::PRODUCT::Fld::UPC())).empty()) continue;
            const Value off = products.field(names::PRODUCT::Fld::PDDISDT());
            // A product dated today or later stays in, as does one with a zero date or none.
            if (off.is_date() && off.date_value() != 0 && off.date_value() < today) continue;
            const std::string code = products.text(names::PRODUCT::Fld::PDCODE());
            const std::string pack = products.text(names::PRODUCT::Fld::PDPACKING());
            const std::string group = products.text(names::PRODUCT::Fld::PDGPCODE());
            if (rt::alltrim(pack).empty() || rt::alltrim(group).empty() || rt::alltrim(code).empty()) continue;
            // A product whose group is not found is left out, whereas a missing generic name only
            // leaves the last column empty. generic is declared inside the loop so that no name
            // carries over from the product before.
            if (!groups.seek(Value(group))) continue;
            std::string generic;
            if (generics.seek(Value(products.text(names::PRODUCT::Fld::PDGENCODE()))))
                generic = generics.text(names::GENMAST::Fld::GENNAME());
            // The order must follow the heading above. The UPC column comes out empty, since only
            // products with a blank one get here, and the three price columns are fixed text, not
            // read from the product.
            bytes += mapping_field(products.text(names::PRODUCT::Fld::UPC()), code, "UPC", out) + "|" +
                     mapping_field(code, code, "code", out) + "|" +
                     mapping_field(products.text(names::PRODUCT::Fld::PDNAME()), code, "name", out) + "|" +
                     mapping_field(pack, code, "packing", out) + "|" +
                     mapping_field(rt::upper(groups.text(names::GROUP::Fld::GPNAME())), code, "company", out) +
                     "|0.00|0.00|0.00|" + mapping_field(rt::upper(generic), code, "generic", out) + "\r\n";
            ++out.lines;
        }
    }
    // lines was counted while building, so after a failed write it still holds the number
    // prepared; error tells the two cases apart.
    out.error = csvexport::write_document(out.file, bytes);
    if (!out.error.empty()) out.error = out.file + ": " + out.error;
    return out;
}

}  // namespace exchange_online
