// Written by cmake/declared_classes.py from src/ui/picklists: Fields read or written by name that no table declaration here lists (tables above, tables declared without their fields).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_picklists::field {

inline const rt::Symbol& STCQTY() { return "STCQTY"_sym; }
inline const rt::Symbol& PKTYPE() { return "PKTYPE"_sym; }
inline const rt::Symbol& STOCKISTNAME() { return "STOCKISTNAME"_sym; }
inline const rt::Symbol& SSTRATE() { return "SSTRATE"_sym; }
inline const rt::Symbol& SSTAMT() { return "SSTAMT"_sym; }
inline const rt::Symbol& SCHEMEQTY() { return "SCHEMEQTY"_sym; }
inline const rt::Symbol& CDINVNO() { return "CDINVNO"_sym; }
inline const rt::Symbol& CDINVSSR() { return "CDINVSSR"_sym; }
inline const rt::Symbol& GPCD() { return "GPCD"_sym; }
inline const rt::Symbol& PATIENT() { return "PATIENT"_sym; }
inline const rt::Symbol& PDCD() { return "PDCD"_sym; }
inline const rt::Symbol& PDCODE() { return "PDCODE"_sym; }
inline const rt::Symbol& SHINVNO() { return "SHINVNO"_sym; }
inline const rt::Symbol& CLASSNAME() { return "CLASSNAME"_sym; }
inline const rt::Symbol& PDGENNAME() { return "PDGENNAME"_sym; }
inline const rt::Symbol& PDOPQTY1() { return "PDOPQTY1"_sym; }
inline const rt::Symbol& BHCURFRQTY() { return "BHCURFRQTY"_sym; }
inline const rt::Symbol& BHIPRICE() { return "BHIPRICE"_sym; }
inline const rt::Symbol& BHMFG() { return "BHMFG"_sym; }
inline const rt::Symbol& BHNPRICE() { return "BHNPRICE"_sym; }
inline const rt::Symbol& BHOPFRQTY() { return "BHOPFRQTY"_sym; }
inline const rt::Symbol& BHPPRICE() { return "BHPPRICE"_sym; }
inline const rt::Symbol& BHSPRICE() { return "BHSPRICE"_sym; }
inline const rt::Symbol& BHTPR() { return "BHTPR"_sym; }
inline const rt::Symbol& CHALANNO() { return "CHALANNO"_sym; }
inline const rt::Symbol& FDSEQNO() { return "FDSEQNO"_sym; }
inline const rt::Symbol& FDSSR() { return "FDSSR"_sym; }
inline const rt::Symbol& FILENAME() { return "FILENAME"_sym; }
inline const rt::Symbol& LDDATE() { return "LDDATE"_sym; }
inline const rt::Symbol& LDISEQNO() { return "LDISEQNO"_sym; }
inline const rt::Symbol& LDSEQNO() { return "LDSEQNO"_sym; }
inline const rt::Symbol& LDSSR() { return "LDSSR"_sym; }
inline const rt::Symbol& LT() { return "LT"_sym; }
inline const rt::Symbol& LTRT() { return "LTRT"_sym; }
inline const rt::Symbol& PDGENCODE() { return "PDGENCODE"_sym; }
inline const rt::Symbol& PDGPCODE() { return "PDGPCODE"_sym; }
inline const rt::Symbol& PDGPNAME() { return "PDGPNAME"_sym; }
inline const rt::Symbol& PDLOWUNIT() { return "PDLOWUNIT"_sym; }
inline const rt::Symbol& PDMAXSTOCK() { return "PDMAXSTOCK"_sym; }
inline const rt::Symbol& PDMINSTOCK() { return "PDMINSTOCK"_sym; }
inline const rt::Symbol& PDPACKING() { return "PDPACKING"_sym; }
inline const rt::Symbol& PDPTXSEQNO() { return "PDPTXSEQNO"_sym; }
inline const rt::Symbol& PDSHELFID() { return "PDSHELFID"_sym; }
inline const rt::Symbol& PDSTXSEQNO() { return "PDSTXSEQNO"_sym; }
inline const rt::Symbol& PENDQTY1() { return "PENDQTY1"_sym; }
inline const rt::Symbol& PENDQTY2() { return "PENDQTY2"_sym; }
inline const rt::Symbol& PKDATE() { return "PKDATE"_sym; }
inline const rt::Symbol& PKISEQNO() { return "PKISEQNO"_sym; }
inline const rt::Symbol& PKSEQNO() { return "PKSEQNO"_sym; }
inline const rt::Symbol& PKSSR() { return "PKSSR"_sym; }
inline const rt::Symbol& REMARK() { return "REMARK"_sym; }
inline const rt::Symbol& SCHBASEQTY() { return "SCHBASEQTY"_sym; }
inline const rt::Symbol& SCHFREEQTY() { return "SCHFREEQTY"_sym; }
inline const rt::Symbol& STISEQNO() { return "STISEQNO"_sym; }
inline const rt::Symbol& STSEQSR() { return "STSEQSR"_sym; }
inline const rt::Symbol& SUPPLIERNAME() { return "SUPPLIERNAME"_sym; }
inline const rt::Symbol& UDF1() { return "UDF1"_sym; }
inline const rt::Symbol& UDF2() { return "UDF2"_sym; }
inline const rt::Symbol& UNITPUR() { return "UNITPUR"_sym; }
inline const rt::Symbol& VATPERUNIT() { return "VATPERUNIT"_sym; }
inline const rt::Symbol& BHMRP() { return "BHMRP"_sym; }
inline const rt::Symbol& BHEXPIRY() { return "BHEXPIRY"_sym; }
inline const rt::Symbol& BHOPQTY() { return "BHOPQTY"_sym; }
inline const rt::Symbol& BHOPQTY2() { return "BHOPQTY2"_sym; }
inline const rt::Symbol& STSR() { return "STSR"_sym; }
inline const rt::Symbol& STSEQNO() { return "STSEQNO"_sym; }
inline const rt::Symbol& STDATE() { return "STDATE"_sym; }
inline const rt::Symbol& CURQTY() { return "CURQTY"_sym; }
inline const rt::Symbol& FIELDNAME() { return "FIELDNAME"_sym; }
inline const rt::Symbol& TYPE() { return "TYPE"_sym; }

}  // namespace names::ui_picklists::field
