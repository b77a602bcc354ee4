#pragma once

// A key that only T can make. A function that takes a TBadge<T> can be called from T alone,
// which keeps framework-only calls out of reach of the program. The key cannot be copied or
// moved, so that no one can keep it or pass it on; it is made where the call is made.
template <class T> class TBadge
{
  public:
    TBadge(const TBadge&) = delete;
    TBadge& operator=(const TBadge&) = delete;

  private:
    friend T;
    TBadge() = default;
};
