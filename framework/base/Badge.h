#pragma once

// The one kind of key: a key that only T can make. A function that takes a TBadge<T> by value
// can be called from T alone, which keeps framework-only calls out of reach of the program.
// The key cannot be copied or moved, so that no one can keep it, pass it on or make one of
// other bytes by a cast; it is made where the call is made, as the argument itself.
template <class T> class TBadge
{
  public:
    TBadge(const TBadge&) = delete;
    TBadge& operator=(const TBadge&) = delete;

  private:
    friend T;
    TBadge() = default;
};
