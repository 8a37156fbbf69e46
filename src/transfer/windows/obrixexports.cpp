// The OBRIX export window's runs: each hands the window's entries to the
// extraction of its kind (obrixkn.h, rural.h) and writes, packs or hands
// over what it gathered.
#include <string>

#include "platform/runtime/strfuncs.h"
#include "transfer/obrixkn.h"
#include "transfer/obrixsales.h"
#include "transfer/rural.h"
#include "transfer/vrqoutput.h"
#include "transfer/windows/obrix.h"
#include "util/ui.h"

namespace transfer {

namespace {

std::string obrix_folder(const std::string& path) {
    std::string f = rt::alltrim(path);
    while (f.size() > 1 && (f.back() == '\\' || f.back() == '/')) f.pop_back();
    return f;
}

std::string stem_of(int32_t from, int32_t upto) {
    const std::string n = obrix_sales_file_name(from, upto);
    return n.substr(0, n.size() - 4);
}

}  // namespace

bool OBRIXEXPORTTXTSALESSEP::EXPORTSALES() {
    const ObrixRequest r{DATEFROM.is_date() ? DATEFROM.date_value() : 0, DATEUPTO.is_date() ? DATEUPTO.date_value() : 0,
                         MGLIST, STKCODE};
    SalesFile f;
    if (!gather_sales_kn(r, f, false)) return false;
    const std::string base = obrix_folder(PATH) + "\\" + stem_of(r.from, r.upto);
    // The text and its archive are this station's until the archive is made.
    OutputClaim claim;
    if (!claim.take({base + ".TXT", base + ".zip"})) return false;
    if (!write_obrix_file(base + ".TXT", obrix_sales_text(f, true))) return false;
    return pack_obrix_file(base + ".TXT", base + ".zip", true);
}

bool OBRIXEXPORTTXTSALESSEP::EXPORTSALESOMBREL() {
    const ObrixRequest r{DATEFROM.is_date() ? DATEFROM.date_value() : 0, DATEUPTO.is_date() ? DATEUPTO.date_value() : 0,
                         MGLIST, STKCODE};
    SalesFile f;
    if (!gather_sales_kn(r, f, true)) return false;
    const std::string name = obrix_folder(PATH) + "\\" + stem_of(r.from, r.upto) + ".CSV";
    if (!write_obrix_file(name, obrix_sales_text(f, false))) return false;
    util::ui().status_text("Please Wait.....");
    ombrel_upload(name);
    return true;
}

bool OBRIXEXPORTTXTSALESSEP::EXPORTSALESBRASK() {
    SalesFile file;
    const ObrixRequest r{DATEFROM.date_value(), DATEUPTO.date_value(), MGLIST, STKCODE};
    if (!gather_sales_brask(r, file, true)) return false;
    return write_and_zip_sales_file(file, PATH);
}

bool OBRIXEXPORTTXTSALESSEP::EXPORTSALESBRASKOMBREL() {
    SalesFile file;
    const ObrixRequest r{DATEFROM.date_value(), DATEUPTO.date_value(), MGLIST, STKCODE};
    if (!gather_sales_brask(r, file, false)) return false;
    std::string folder = rt::alltrim(PATH);
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    const std::string name = obrix_sales_file_name(r.from, r.upto);
    const std::string csv = folder + "\\" + name.substr(0, name.size() - 4) + ".CSV";
    if (!write_obrix_file(csv, file.text())) return false;
    ombrel_upload(csv);
    return true;
}

bool OBRIXEXPORTTXTSALESSEP::EXPORTRURALSALES() {
    return RuralExport{DATEFROM, DATEUPTO, PATH, STKCODE}.export_kn();
}

bool OBRIXEXPORTTXTSALESSEP::EXPORTRURALSALESBRASK() {
    return RuralExport{DATEFROM, DATEUPTO, PATH, STKCODE}.export_brask();
}

}  // namespace transfer
