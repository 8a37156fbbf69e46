// TBARRAY: a growable list of values with its own item count, 1-based
// positions and quiet bounds checks. The report keeps its column list and
// the rows and column properties of its grid in such lists.
#pragma once

#include <cstdint>

#include "platform/runtime/object.h"
#include "reports/tbarray.names.h"

class TBARRAY : public rt::Object {
    RT_CLASS(TBARRAY)
    RT_METHOD(ADD, CLEAR)
    RT_ACCESS(COUNT)
    RT_METHOD(DEL, DESTRUCT, GET, PUT, SCAN, INIT, AXIT, SORT)
    RT_ACCESS(LASTITEM, LIST, TOTALITEMS)
    RT_METHOD(COUNT, LASTITEM, LIST, TOTALITEMS)
public:
    TBARRAY();

    rt::Value INIT(rt::Args a);
    bool CLEAR();
    int32_t COUNT() const { return NITEMCOUNT; }
    // A number is a position; any other value is searched for as SCAN does.
    bool DEL(const rt::Value& item);
    rt::Value DESTRUCT();
    // Replaces the item at a position 1..count; false, and nothing changed, elsewhere.
    bool PUT(const rt::Value& index, const rt::Value& value);
    bool ADD(const rt::Value& value);
    // The item at a position 1..count; nil elsewhere.
    rt::Value GET(const rt::Value& index) const;
    // The first item equal to the value (exact comparison) or for which a
    // block answers true, over the whole array; 0 when none.
    int32_t SCAN(const rt::Value& what) const;
    // The last item; nil on an empty list.
    rt::Value LASTITEM() const;
    // The list's own array (not a copy); nil after DESTRUCT.
    rt::Value LIST() const { return ALISTITEMS; }
    // Sorts the array in place from start for count items, ascending or by
    // the order block; answers the array.
    rt::Value SORT(const rt::Value& start, const rt::Value& count, const rt::Value& order);
    int32_t TOTALITEMS() const { return NITEMCOUNT; }
    rt::Value AXIT();

    // The list when it is a TBARRAY that answers COUNT and GET through its
    // own members (no class replaces them), which the engine then calls
    // directly for every row; null for any other value.
    static const TBARRAY* plain(const rt::Value& list);

private:
    // Before the list or its count changes: kept for a stored text's run
    // that did not make the list, and put back when it ends.
    void keep_for_run();
    rt::Value ALISTITEMS;
    int32_t NITEMCOUNT = 0;
};
