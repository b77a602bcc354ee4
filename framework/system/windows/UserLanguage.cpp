#include "system/UserLanguage.h"

#include "system/windows/Utf.h"

#include <windows.h>

std::optional<std::string> SystemUserLanguage()
{
    // The language of Windows' own texts that the user chose, which Windows programs speak.
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    ULONG count = 0;
    ULONG length = LOCALE_NAME_MAX_LENGTH;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) != FALSE &&
        length <= LOCALE_NAME_MAX_LENGTH &&
        GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, name, &length) != FALSE &&
        count > 0)
    {
        // The first of the list, which ends with two zeros.
        return Utf8(name);
    }
    if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0)
    {
        return Utf8(name);
    }
    return std::nullopt;
}
