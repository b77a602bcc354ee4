#include "system/ProcessLimits.h"

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>

namespace
{

// The soft limit of resource, unless it is unlimited or cannot be read.
std::optional<std::uint64_t> SoftLimit(int resource)
{
    rlimit limit = {};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(limit.rlim_cur);
}

} // namespace

std::optional<TFreeFiles> CountFreeFiles(int enough)
{
    const std::optional<std::uint64_t> numbers = SoftLimit(RLIMIT_NOFILE);
    if (!numbers.has_value())
    {
        return std::nullopt;
    }
    // A new file takes the lowest free number below the limit, so the free ones are counted
    // there: descriptors that the program was started with take their part.
    TFreeFiles files{*numbers, 0};
    for (std::uint64_t number = 0; number < files.Limit && files.Free < enough; ++number)
    {
        if (fcntl(static_cast<int>(number), F_GETFD) == -1 && errno == EBADF)
        {
            ++files.Free;
        }
    }
    return files;
}

std::uint64_t ThreadStackBytes()
{
    // The soft stack limit, unless it is unlimited: glibc's default for a new thread.
    std::size_t size = std::size_t{8} * 1024 * 1024;
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) == 0)
    {
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
    }
    return size;
}

bool RoomForThreadStack(std::uint64_t bytes)
{
    const auto size = static_cast<std::size_t>(bytes);
    void* stack = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK | MAP_NORESERVE, -1, 0);
    if (stack == MAP_FAILED)
    {
        return false;
    }
    munmap(stack, size);
    return true;
}

std::optional<std::uint64_t> AddressSpaceLimit()
{
    return SoftLimit(RLIMIT_AS);
}

std::optional<std::uint64_t> ProcessLimit()
{
    return SoftLimit(RLIMIT_NPROC);
}
