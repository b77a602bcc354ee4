#pragma once

#include <cstdint>
#include <optional>

// The limits that the system sets on the process, and how much of them is left.

// The files the process may hold open at once, and how many of them are free.
struct TFreeFiles
{
    std::uint64_t Limit = 0;
    int Free = 0;
};

// The process's limit of open files and its free files below it, counted up to enough, so
// that the count stays short under a large limit; nothing where the number is unlimited or
// not known.
std::optional<TFreeFiles> CountFreeFiles(int enough);

// The bytes of stack that a new thread gets.
std::uint64_t ThreadStackBytes();

// Whether the address space still has room for one more thread's stack of bytes.
bool RoomForThreadStack(std::uint64_t bytes);

// The bytes the process's address space may take; nothing where it is unlimited.
std::optional<std::uint64_t> AddressSpaceLimit();

// How many processes and threads the user may run at once; nothing where it is unlimited.
std::optional<std::uint64_t> ProcessLimit();
