#pragma once

// A key that only T can make. A function that takes a TBadge<T> can be called from T alone,
// which keeps framework-only calls out of reach of the program.
template <class T> class TBadge
{
    friend T;
    TBadge() = default;
};
