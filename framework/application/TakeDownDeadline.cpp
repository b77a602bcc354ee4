/*
 * Words the deadline's line when the deadline is made, with the limit in whole seconds, "10" by
 * default.
 */
#include "application/TakeDownDeadline.h"

#include "application/Messages.h"

#include <string>

TEndDeadline TakeDownDeadline(int status, std::chrono::seconds limit)
{
    return TEndDeadline(status, limit,
                        InUserLanguage(TMessage::EndWithoutWindowSystem,
                                       {std::to_string(limit.count())}));
}
