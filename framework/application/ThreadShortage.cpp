#include "application/ThreadShortage.h"

#include "application/Messages.h"

#include <cstddef>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>

namespace
{

constexpr std::size_t Megabyte = std::size_t{1024} * 1024;

std::string Megabytes(rlim_t bytes)
{
    return std::to_string(bytes / Megabyte);
}

// The stack a new thread gets: the soft stack limit, unless it is unlimited.
std::size_t ThreadStackSize()
{
    std::size_t size = 8 * Megabyte;
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) == 0)
    {
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
    }
    return size;
}

// Whether the address space still has room for one more thread's stack.
bool RoomForAStack(std::size_t size)
{
    void* stack = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK | MAP_NORESERVE, -1, 0);
    if (stack == MAP_FAILED)
    {
        return false;
    }
    munmap(stack, size);
    return true;
}

} // namespace

std::string DescribeThreadShortage()
{
    const std::size_t stack = ThreadStackSize();
    rlimit limit{};
    if (!RoomForAStack(stack))
    {
        if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        {
            return InUserLanguage(TMessage::NoMemoryForStackInLimit,
                                  {Megabytes(stack), Megabytes(limit.rlim_cur)});
        }
        return InUserLanguage(TMessage::NoMemoryForStack, {Megabytes(stack)});
    }
    if (getrlimit(RLIMIT_NPROC, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    {
        return InUserLanguage(TMessage::ProcessLimitReached, {std::to_string(limit.rlim_cur)});
    }
    return InUserLanguage(TMessage::NoMoreThreads);
}
