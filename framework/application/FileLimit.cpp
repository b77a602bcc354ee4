#include "application/FileLimit.h"

#include "application/Messages.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>

std::optional<std::string> TooFewFreeFiles()
{
    rlimit limit = {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    {
        return std::nullopt;
    }
    // A new file takes the lowest free number below the limit, so the free ones are counted
    // there: descriptors that the program was started with take their part. The count stops
    // once enough are found, which keeps it short under a large limit.
    const rlim_t numbers = limit.rlim_cur;
    int freeFiles = 0;
    for (rlim_t number = 0; number < numbers && freeFiles < FewestFreeFiles; ++number)
    {
        if (fcntl(static_cast<int>(number), F_GETFD) == -1 && errno == EBADF)
        {
            ++freeFiles;
        }
    }
    if (freeFiles >= FewestFreeFiles)
    {
        return std::nullopt;
    }
    return InUserLanguage(TMessage::TooFewFreeFiles,
                          {std::to_string(numbers), std::to_string(freeFiles),
                           std::to_string(FewestFreeFiles)});
}
