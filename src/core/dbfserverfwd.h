// The data server's base classes by name only, for a header that passes a
// table on (references, pointers, rt::Ref<DBFSERVER> members, parameters
// and return types) without calling it. A file that calls a table's
// members, casts to it or makes and drops an rt::Ref<DBFSERVER> includes
// core/dbfserver.h.
#pragma once

class DBFSERVER;
class PDBFSERVER;
