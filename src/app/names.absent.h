// Written by cmake/declared_classes.py from src/app: Classes the program makes or opens by name when it carries them (it asks whether the class is there first) that none of its libraries declares.
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::app::absent {

inline const rt::Symbol& REMAINDERBROWSER() { return "REMAINDERBROWSER"_sym; }
inline const rt::Symbol& VIHBROWSER() { return "VIHBROWSER"_sym; }
inline const rt::Symbol& DXIBROWSER() { return "DXIBROWSER"_sym; }
inline const rt::Symbol& VATFORMBIHARDXI() { return "VATFORMBIHARDXI"_sym; }
inline const rt::Symbol& OMBRELORDTOINVWIN() { return "OMBRELORDTOINVWIN"_sym; }
inline const rt::Symbol& PDWISEHUBLD() { return "PDWISEHUBLD"_sym; }
inline const rt::Symbol& DISTRIBUTIONBROWSER() { return "DISTRIBUTIONBROWSER"_sym; }
inline const rt::Symbol& WHOLESALEBROWSER() { return "WHOLESALEBROWSER"_sym; }
inline const rt::Symbol& VATFORMHARLP3AC() { return "VATFORMHARLP3AC"_sym; }
inline const rt::Symbol& VATFORMHARLP5AC() { return "VATFORMHARLP5AC"_sym; }
inline const rt::Symbol& VATFORMHARLS7AC() { return "VATFORMHARLS7AC"_sym; }
inline const rt::Symbol& VATFORMHARLS9AC() { return "VATFORMHARLS9AC"_sym; }
inline const rt::Symbol& VATFORMHARST38AC() { return "VATFORMHARST38AC"_sym; }
inline const rt::Symbol& VATFORMHARST38() { return "VATFORMHARST38"_sym; }
inline const rt::Symbol& VATFORM50AC() { return "VATFORM50AC"_sym; }
inline const rt::Symbol& VATFORM50() { return "VATFORM50"_sym; }
inline const rt::Symbol& ANNEXURESUP24AC() { return "ANNEXURESUP24AC"_sym; }
inline const rt::Symbol& ANNEXURESUP24() { return "ANNEXURESUP24"_sym; }
inline const rt::Symbol& VATFORM48() { return "VATFORM48"_sym; }
inline const rt::Symbol& VATFORM48AC() { return "VATFORM48AC"_sym; }
inline const rt::Symbol& CREMAINDERBROWSER() { return "CREMAINDERBROWSER"_sym; }

}  // namespace names::app::absent
