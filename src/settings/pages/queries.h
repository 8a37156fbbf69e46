// The program's built-in user queries in a company's query tables.
#pragma once

namespace settings_pages {

// Adds the built-in queries missing from QUERYHDR/QUERYDTL (found by type
// and name) and moves an old detail table without memo file aside as
// QUERYDTL.OLD, writing the built-in texts again into the new one. TRUE.
bool UPDATEQUERYDATA();

}  // namespace settings_pages
