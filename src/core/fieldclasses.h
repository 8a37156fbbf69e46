// The program's field specs: TBFIELDSPEC (the library's FIELDSPEC with a
// default and an empty value per type letter), its grouping classes
// CFIELDSPEC, NFIELDSPEC and MFIELDSPEC, and the ready-made specs that
// table classes and windows create by class name: CHARACTERn, NUMERICn,
// NUMERICn_d, TIMEFS, MEMOFS, LOGICALFS, the picture and range specs, the
// date specs DATEFSYY, DATEFSYYYY and DATEFSMMDDYYYY, the parametrised
// CHARACTERFS(n), NUMERICFS(n, d), QTYFS(n, d), FRQTYFS(n, d) and
// CONDITIONFS(type, n, d), and the specs whose width, decimals or caption
// come from the company's settings (GPCDWIDTHFS, RATEFS, QTYWIDTHFS(n),
// STDISCOUNTFS, PARTFS, VALIDDATEFS ...).
//
// Whole-number specs of up to ten digits have the type letter "N"; numeric
// specs with decimals, and whole-number specs of twelve digits or more, "F".
// The parametrised numeric specs are "F" only when they have decimals.
#pragma once

#include "platform/dbf/classes.h"

class TBFIELDSPEC : public FIELDSPEC {
    RT_CLASS(TBFIELDSPEC)
    RT_ACCESS(DEFAULTVALUE, EMPTYVALUE)
public:
    // The value a new field of this field spec starts with; today's date for a
    // date, the time of day as HHMM for TIMEFS.
    rt::Value DEFAULTVALUE();
    // The value that stands for an empty entry.
    rt::Value EMPTYVALUE();
    // Sets the field description up: hyperlabel, type letter, length and decimals.
    void setup(const rt::Value& label, const std::string& type, int length, int decimals) {
        define(label, type, length, decimals);
    }
};

class CFIELDSPEC : public TBFIELDSPEC {
    RT_CLASS(CFIELDSPEC)
};

class NFIELDSPEC : public TBFIELDSPEC {
    RT_CLASS(NFIELDSPEC)
};

class MFIELDSPEC : public TBFIELDSPEC {
    RT_CLASS(MFIELDSPEC)
};

namespace core {

// A report date: not empty, from the settings' SDATE up to ENDFY (both
// included); else FALSE after the error box "Invalid Date. Date out of
// financial year.".
bool VALIDREPDATE(const rt::Value& date);

// Registers every field-spec class of the program. Safe to call more than once.
void register_field_specs();

}  // namespace core
