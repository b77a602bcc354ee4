#include "system/ProcessLimits.h"

#include <windows.h>

// Windows sets a process no limit of open files, of address space or of processes that the
// program could find too small before it starts: its handles, its memory and its threads are
// bounded only by what the machine has.

std::optional<TFreeFiles> CountFreeFiles(int)
{
    return std::nullopt;
}

std::uint64_t ThreadStackBytes()
{
    // The stack that a thread gets unless it asks for another: the reserve that the linker
    // wrote into the program's header.
    const auto* base = reinterpret_cast<const unsigned char*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return nt->OptionalHeader.SizeOfStackReserve;
}

bool RoomForThreadStack(std::uint64_t bytes)
{
    void* reserved = VirtualAlloc(nullptr, static_cast<SIZE_T>(bytes), MEM_RESERVE, PAGE_NOACCESS);
    if (reserved == nullptr)
    {
        return false;
    }
    VirtualFree(reserved, 0, MEM_RELEASE);
    return true;
}

std::optional<std::uint64_t> AddressSpaceLimit()
{
    return std::nullopt;
}

std::optional<std::uint64_t> ProcessLimit()
{
    return std::nullopt;
}
