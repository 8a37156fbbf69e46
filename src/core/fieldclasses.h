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

#include <vector>

#include "core/fieldclasses.names.h"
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

// The settings the program's field descriptions read as they are made (the descriptions
// of CHARACTERFS and its kin read none; RATEFS, QTYWIDTHFS(n) and their kin
// read widths, decimals and captions of GOGLOBALCONST and GOSYSCONST),
// noted by NoteSpecSettings. A description made again while every noted setting
// reads the same is made alike.
struct SpecSettingsReads {
    struct Read {
        bool system;  // GOSYSCONST, else GOGLOBALCONST
        rt::Symbol name;
        rt::Value fallback;
        rt::Value value;
    };
    std::vector<Read> reads;

    // Whether each setting noted reads now what it read then.
    bool unchanged() const;
};

// While it lives, the settings the descriptions made on this thread read are
// noted into `into`.
class NoteSpecSettings {
public:
    explicit NoteSpecSettings(SpecSettingsReads& into);
    ~NoteSpecSettings();
    NoteSpecSettings(const NoteSpecSettings&) = delete;
    NoteSpecSettings& operator=(const NoteSpecSettings&) = delete;

private:
    SpecSettingsReads* outer_;
};

// A new field description equal to one made by its class's creation (fresh labels,
// the same type, length, decimals, picture and range), copied from the one given,
// which must be as its creation left it; null when the description's class is not
// one of the program's or the library's own descriptions or the description holds more
// than plain values and labels (a validation block), so that it is made by
// its class each time.
rt::Ref<rt::Object> copy_of_made_spec(const rt::Object& spec);

}  // namespace core
