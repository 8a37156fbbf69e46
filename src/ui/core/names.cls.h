// Written by cmake/declared_classes.py from src/ui/core: the classes' names.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_core::cls {

// Each of these functions returns the symbol spelled like itself, so a mistyped class name at a
// call fails to compile, where a mistyped string would not. The text has to equal the name the
// class is built under: DATERANGEWINDOW passes the same word to rt::ClassDef in its
// static_class().
inline const rt::Symbol& DATERANGEWINDOW() { return "DATERANGEWINDOW"_sym; }
inline const rt::Symbol& DISCTYPECOMBOBOX() { return "DISCTYPECOMBOBOX"_sym; }
// SHOW of this class and of FILESAVEDIALOG returns a file name, or an empty string when there is
// none to use.
inline const rt::Symbol& FILEOPENDIALOG() { return "FILEOPENDIALOG"_sym; }
inline const rt::Symbol& FILESAVEDIALOG() { return "FILESAVEDIALOG"_sym; }
inline const rt::Symbol& SELECTCOMPANY() { return "SELECTCOMPANY"_sym; }
// Distinct from names::ui::SELECTIONLISTBOX, the struct that holds the symbols of the class's
// members; this function gives the symbol of the class name.
inline const rt::Symbol& SELECTIONLISTBOX() { return "SELECTIONLISTBOX"_sym; }
inline const rt::Symbol& TBCOMBOBOXCOMPARISON() { return "TBCOMBOBOXCOMPARISON"_sym; }
inline const rt::Symbol& TRNLOGBROWSER() { return "TRNLOGBROWSER"_sym; }
inline const rt::Symbol& TRNLOGREMOVEWINDOW() { return "TRNLOGREMOVEWINDOW"_sym; }
inline const rt::Symbol& VIEWGLOBAL() { return "VIEWGLOBAL"_sym; }

// Classes made without RT_CLASS.
inline const rt::Symbol& BMPSALESINVOICE() { return "BMPSALESINVOICE"_sym; }
inline const rt::Symbol& BMPVATCALCSCREEN() { return "BMPVATCALCSCREEN"_sym; }
inline const rt::Symbol& BMPLOGO() { return "BMPLOGO"_sym; }
inline const rt::Symbol& BMPPAYMENTS() { return "BMPPAYMENTS"_sym; }
inline const rt::Symbol& BMPCASH() { return "BMPCASH"_sym; }
inline const rt::Symbol& BMPMONEY() { return "BMPMONEY"_sym; }
inline const rt::Symbol& BMPINVOICE() { return "BMPINVOICE"_sym; }
inline const rt::Symbol& BMPPLUS() { return "BMPPLUS"_sym; }
inline const rt::Symbol& BMPITEMS() { return "BMPITEMS"_sym; }
inline const rt::Symbol& BMPSUPPLIER() { return "BMPSUPPLIER"_sym; }
inline const rt::Symbol& BMPTAX() { return "BMPTAX"_sym; }
inline const rt::Symbol& BMPPATIENT() { return "BMPPATIENT"_sym; }
inline const rt::Symbol& BMPPROFIT() { return "BMPPROFIT"_sym; }
// The spelling with C is the name itself; a symbol spelled otherwise would be a different one.
inline const rt::Symbol& BMPEXPENCES() { return "BMPEXPENCES"_sym; }
inline const rt::Symbol& BMPORDERSUPPLIER() { return "BMPORDERSUPPLIER"_sym; }
inline const rt::Symbol& BMPJOURNALVOUCHER() { return "BMPJOURNALVOUCHER"_sym; }
inline const rt::Symbol& BMPACCOUNTSTMT() { return "BMPACCOUNTSTMT"_sym; }
inline const rt::Symbol& BMPVAT() { return "BMPVAT"_sym; }
inline const rt::Symbol& BMPPURCHASEINVOICE() { return "BMPPURCHASEINVOICE"_sym; }
inline const rt::Symbol& BMPBKP() { return "BMPBKP"_sym; }
inline const rt::Symbol& BMPDAILYSALE() { return "BMPDAILYSALE"_sym; }
// Differs from BMPDAILYSALE by its last letter alone. The two are separate symbols, so a slip
// between them still compiles.
inline const rt::Symbol& BMPDAILYSALES() { return "BMPDAILYSALES"_sym; }
inline const rt::Symbol& BMPDAILYSALESNSTK() { return "BMPDAILYSALESNSTK"_sym; }
// BMPEXIT, without the digit, is a separate name further down.
inline const rt::Symbol& BMPEXIT1() { return "BMPEXIT1"_sym; }
// Only the HRD names come as a left and right pair; BMPRIGHTARR has no left counterpart in this
// list.
inline const rt::Symbol& BMPLEFTARRHRD() { return "BMPLEFTARRHRD"_sym; }
inline const rt::Symbol& BMPPRODQRY() { return "BMPPRODQRY"_sym; }
inline const rt::Symbol& BMPRES() { return "BMPRES"_sym; }
inline const rt::Symbol& BMPRIGHTARR() { return "BMPRIGHTARR"_sym; }
inline const rt::Symbol& BMPRIGHTARRHRD() { return "BMPRIGHTARRHRD"_sym; }
inline const rt::Symbol& BMPSUPPQRY() { return "BMPSUPPQRY"_sym; }
inline const rt::Symbol& BMPTEMPLATEPURPLE() { return "BMPTEMPLATEPURPLE"_sym; }
inline const rt::Symbol& BMPTOURMAIN() { return "BMPTOURMAIN"_sym; }
inline const rt::Symbol& BMPTRANQRY() { return "BMPTRANQRY"_sym; }
inline const rt::Symbol& BMPWASTE() { return "BMPWASTE"_sym; }
inline const rt::Symbol& BMPEXIT() { return "BMPEXIT"_sym; }
inline const rt::Symbol& BMPHELP() { return "BMPHELP"_sym; }
inline const rt::Symbol& BMPTOUR() { return "BMPTOUR"_sym; }
inline const rt::Symbol& BMPPRODUCT() { return "BMPPRODUCT"_sym; }
inline const rt::Symbol& BMPSTRUCTUREVERIFY() { return "BMPSTRUCTUREVERIFY"_sym; }

}  // namespace names::ui_core::cls
