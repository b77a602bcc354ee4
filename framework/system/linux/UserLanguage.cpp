#include "system/UserLanguage.h"

std::optional<std::string> SystemUserLanguage()
{
    // gettext's variables in the environment say it: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    return std::nullopt;
}
