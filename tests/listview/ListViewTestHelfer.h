// What the list view's engine tests share.
#pragma once

#include <cstdint>

#include "listview/ListViewFehler.h"

// The error number that `f` raises, 0 when it raises none.
template <class F>
int32_t FehlerNummer(F&& f)
{
    try {
        f();
    } catch (const ListViewFehler& e) {
        return e.Nummer();
    }
    return 0;
}
