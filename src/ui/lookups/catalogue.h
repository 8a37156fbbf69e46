// The catalogue of ready-made lookup edits: sixty-four classes that windows
// place by class name (EACCOUNTNAMESLE, EPRODUCTCODESLE, ...), each an
// EMPTYTBTABLESLE whose PREINIT only configures the lookup: the browse
// list that pops up (the second edition's twin, the class starting with
// C, where there is one and the edition code PACKAGE is "QX"), a new field
// spec object of its own, the search order, the order of the value it
// returns (the search order when none is named), and how eagerly the list
// opens. The window that places the edit creates the list with CREATETABLE.
//
// Most classes are rows of one table (CatalogueLookup_decl::kClasses in
// catalogue.cpp, which also give them their name constants) made
// by one C++ class; the ones with behaviour of their own are classes of
// their own files (parties.cpp, product.cpp, arrays.cpp) built on
// CatalogueLookup with their row.
#pragma once

#include <cstdint>
#include <span>

#include "ui/lookups/tablesle.h"

namespace ui {

// One catalogue row.
struct LookupRow {
    enum : uint16_t {
        kTabOnEnter = 1,
        kOpenByEnter = 2,
        kAllowNew = 4,
        kOnlyOnAlphaKey = 8,
        kFreeText = 16,  // TBSEEK accepts any text: the list opens only on F4 or the button
        kSoftSeek = 32,  // SERVERSEEK always seeks soft
        kDmField = 64,   // the key is a field of the list table (key_field), in order 1
    };
    const char* name;
    ::rt::NameConstant list;     // the browse list's class
    ::rt::NameConstant qx_list;  // the second edition's, nullptr: no twin
    ::rt::NameConstant spec;     // the field spec's class
    ::rt::Value (*search)();  // the search order's tag (a listed tag's constant); nullptr: none
    int search_no;        // or its number
    ::rt::Value (*ret)();  // the return order's tag; nullptr: the search order
    int8_t callwindow;    // -1: the base's, 0/1: FALSE/TRUE
    uint16_t flags;
    int key_length;  // ORDERKEYVAL answers this many characters (0: all)
};

std::span<const LookupRow> lookup_rows();
const LookupRow* find_lookup_row(const rt::Symbol& name);

// A lookup edit configured by its catalogue row. The generic rows are all
// made by this class; its rt_class() is the row's registered class.
class CatalogueLookup : public EMPTYTBTABLESLE {
public:
    CatalogueLookup() = default;
    CatalogueLookup(const LookupRow* row, const rt::Class* cls) : row_(row), cls_(cls) {}
    const rt::Class& rt_class() const override { return cls_ ? *cls_ : EMPTYTBTABLESLE::static_class(); }

    // Configures the edit from its row, then the base PREINIT (no list).
    rt::Value PREINIT(rt::Args a) override;
    bool TBSEEK() override;
    rt::Value SERVERSEEK(rt::Args a) override;
    // A row of a field of the dimension tables keeps its order (1).
    rt::Value SETORDER(rt::Args a) override;
    rt::Value ORDERKEYVAL() override;

    const LookupRow* row() const { return row_; }
    // The list table's field a row keyed by a field (kDmField) answers: no table of the
    // program declares it, so the owner that gives the table names it with the table; an
    // answer without it is an error.
    rt::NameConstant key_field = nullptr;

protected:
    // The list class for the edition in force.
    rt::Value list_class() const;
    const LookupRow* row_ = nullptr;

private:
    const rt::Class* cls_ = nullptr;
};

// Whether the second edition's classes are in force (PACKAGE "QX").
bool second_edition();

// The generic rows' classes, then the classes of their own.
void register_catalogue_classes();

}  // namespace ui
