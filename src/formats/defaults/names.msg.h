// Written by cmake/declared_classes.py from src/formats/defaults: Messages sent to or answered by objects of classes declared elsewhere (events, a peer's messages).
// The build writes it again: change the declarations or the names list, not this file.
#pragma once

#include "platform/runtime/symbol.h"

namespace names::formats_defaults::msg {

inline const rt::Symbol& CREATECMFMT() { return "CREATECMFMT"_sym; }
inline const rt::Symbol& CREATESIFMT() { return "CREATESIFMT"_sym; }
inline const rt::Symbol& CREATEPRFMT() { return "CREATEPRFMT"_sym; }
inline const rt::Symbol& CREATECNFMT() { return "CREATECNFMT"_sym; }
inline const rt::Symbol& WRITEFIRSTLINE() { return "WRITEFIRSTLINE"_sym; }
inline const rt::Symbol& WRITECNHEADER() { return "WRITECNHEADER"_sym; }
inline const rt::Symbol& WRITERECDHEADER() { return "WRITERECDHEADER"_sym; }
inline const rt::Symbol& WRITERECDFOOTER() { return "WRITERECDFOOTER"_sym; }
inline const rt::Symbol& WRITEREPLHEADER() { return "WRITEREPLHEADER"_sym; }
inline const rt::Symbol& WRITECNFOOTER() { return "WRITECNFOOTER"_sym; }
inline const rt::Symbol& WRITECNFOOTNOTE() { return "WRITECNFOOTNOTE"_sym; }
inline const rt::Symbol& WRITEREPLFOOTER() { return "WRITEREPLFOOTER"_sym; }
inline const rt::Symbol& WRITECNLINE() { return "WRITECNLINE"_sym; }
inline const rt::Symbol& WRITEDETAIL() { return "WRITEDETAIL"_sym; }

}  // namespace names::formats_defaults::msg
