// Written by cmake/declared_classes.py from src/ui/lookups: Classes the program makes or opens by name when it carries them (it asks whether the class is there first) that none of its libraries declares.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::ui_lookups::absent {

inline const rt::Symbol& ACCOUNTBROWSERWSWITHADD() { return "ACCOUNTBROWSERWSWITHADD"_sym; }
inline const rt::Symbol& BANKBROWSER() { return "BANKBROWSER"_sym; }
inline const rt::Symbol& BATCHARRAYBROWSER() { return "BATCHARRAYBROWSER"_sym; }
inline const rt::Symbol& CCHEQUEBROWSER() { return "CCHEQUEBROWSER"_sym; }
inline const rt::Symbol& CHEQUEBROWSER() { return "CHEQUEBROWSER"_sym; }
inline const rt::Symbol& CPRODUCTTYPEBROWSER() { return "CPRODUCTTYPEBROWSER"_sym; }
inline const rt::Symbol& CTAXTYPEBROWSER() { return "CTAXTYPEBROWSER"_sym; }
inline const rt::Symbol& CUSTOMERBROWSER() { return "CUSTOMERBROWSER"_sym; }
inline const rt::Symbol& DMBROWSER() { return "DMBROWSER"_sym; }
inline const rt::Symbol& GROUPBROWSER() { return "GROUPBROWSER"_sym; }
inline const rt::Symbol& LOCATIONBROWSER() { return "LOCATIONBROWSER"_sym; }
inline const rt::Symbol& MSGBROWSER() { return "MSGBROWSER"_sym; }
inline const rt::Symbol& MSGROUPBROWSER() { return "MSGROUPBROWSER"_sym; }
inline const rt::Symbol& MSRBROWSER() { return "MSRBROWSER"_sym; }
inline const rt::Symbol& PRODUCTTYPEBROWSER() { return "PRODUCTTYPEBROWSER"_sym; }
inline const rt::Symbol& PURMASBROWSER() { return "PURMASBROWSER"_sym; }
inline const rt::Symbol& REGDIVBROWSER() { return "REGDIVBROWSER"_sym; }
inline const rt::Symbol& SERIESBROWSER() { return "SERIESBROWSER"_sym; }
inline const rt::Symbol& SPMASBROWSER() { return "SPMASBROWSER"_sym; }
inline const rt::Symbol& STPARTBROWSER() { return "STPARTBROWSER"_sym; }
inline const rt::Symbol& SUPPLIERBROWSER() { return "SUPPLIERBROWSER"_sym; }
inline const rt::Symbol& TAXTYPEBROWSER() { return "TAXTYPEBROWSER"_sym; }
inline const rt::Symbol& TRANSPORTBROWSER() { return "TRANSPORTBROWSER"_sym; }

}  // namespace names::ui_lookups::absent
