/*
 * Finds the cause after the failure by asking for the limits as they stand now: room for a stack
 * first, then the process limit, and a general text when neither gives an answer.
 */
#include "application/ThreadShortage.h"

#include "application/Messages.h"
#include "system/ProcessLimits.h"

#include <cstdint>
#include <optional>

namespace
{

std::string Megabytes(std::uint64_t bytes)
{
    constexpr std::uint64_t megabyte = std::uint64_t{1024} * 1024;
    // Rounds down: 8388608 bytes give "8", and anything under 1048576 gives "0".
    return std::to_string(bytes / megabyte);
}

} // namespace

std::string DescribeThreadShortage()
{
    const std::uint64_t stack = ThreadStackBytes();
    if (!RoomForThreadStack(stack))
    {
        if (const std::optional<std::uint64_t> limit = AddressSpaceLimit())
        {
            return InUserLanguage(TMessage::NoMemoryForStackInLimit,
                                  {Megabytes(stack), Megabytes(*limit)});
        }
        return InUserLanguage(TMessage::NoMemoryForStack, {Megabytes(stack)});
    }
    // Asked only when a stack would fit, so memory is named first if both are short.
    if (const std::optional<std::uint64_t> limit = ProcessLimit())
    {
        return InUserLanguage(TMessage::ProcessLimitReached, {std::to_string(*limit)});
    }
    return InUserLanguage(TMessage::NoMoreThreads);
}
