/*
 * Turns one probe of window making into a refusal text; StartWindowSystem asks for it once Qt has
 * started, and any text returned ends the start.
 */
#include "application/WindowMakingCheck.h"

#include "application/Messages.h"
#include "application/StartFailure.h"
#include "system/WindowMaking.h"

std::optional<std::string> UnusableWindowMaking()
{
    switch (ProbeWindowMaking())
    {
    case TWindowMaking::Possible:
        break;
    case TWindowMaking::NoXDisplay:
        return XDisplayFault();
    case TWindowMaking::Refused:
        return InUserLanguage(TMessage::SystemMakesNoWindow);
    }
    return std::nullopt;
}
