#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Everything the program says outside its windows: the answers on its command line and the
// one line on stderr with which a start that fails, or a window system that goes away, ends
// the program. Each is written in English with %1, %2, ... for what it names, and translated
// into German in the framework's translation file.
enum class TMessage
{
    Usage,
    CannotWriteOutput,
    CannotOpenWindow,
    UnreadableForm,
    NoDisplaySet,
    EmptyVariable,
    DisplayCannotBeOpened,
    WaylandNeedsRuntimeDirectory,
    WaylandSocketMissing,
    WaylandNoSocket,
    WaylandNothingListens,
    WaylandNoCompositor,
    WaylandDisplayCannotBeOpened,
    NeitherDisplayOpens,
    DisplayRefusedAuthorization,
    ConnectionBrokeDuringStart,
    PlatformCouldNotStart,
    EndedDuringStart,
    PlatformOffersNoScreen,
    PlatformShowsNobody,
    PlatformShowsEveryone,
    DisplayOffersNoScreen,
    TooFewColourBits,
    SystemMakesNoWindow,
    NoScaleFactor,
    HoldsNoScaleFactor,
    TooFewFreeFiles,
    DisplayLost,
    NoMemoryForStack,
    NoMemoryForStackInLimit,
    ProcessLimitReached,
    NoMoreThreads,
    EndWithoutWindowSystem,
    // Not a message: how many there are.
    Count,
};

// The languages the program speaks outside its windows; English is the one its messages are
// written in.
enum class TMessageLanguage
{
    English,
    German,
};

// The variables from which gettext takes the language of a program's messages, as the
// process environment holds them; a variable that is not set is empty.
struct TLanguageSettings
{
    std::string Language; // LANGUAGE
    std::string All;      // LC_ALL
    std::string Messages; // LC_MESSAGES
    std::string Lang;     // LANG
};

TLanguageSettings LanguageSettingsOfEnvironment();

// The language that gettext picks for a program with German and English messages. The
// locale is the first of LC_ALL, LC_MESSAGES and LANG that is set; under the C locale ("C",
// "POSIX" or none set) the messages are English, else the first entry of LANGUAGE's list that
// names German or English decides (English when none does), and where LANGUAGE is not set
// the locale's own language does: German for every German locale ("de", "de_AT",
// "de_DE.UTF-8@euro"), English for any other. Two
// choices differ from gettext's. The locale counts as it is named, whether or not the C
// library has it installed (gettext would fall back to the C locale then): the program's
// texts need nothing of the C library's locale data, and a user who names German is given
// German. And "en" in LANGUAGE is a language the program has, so "en:de" means English,
// where gettext, finding no English catalogue, would go on to German.
TMessageLanguage ChooseMessageLanguage(const TLanguageSettings& settings);

// The user's language, chosen once from the process environment.
TMessageLanguage UserMessageLanguage();

// The message in language with each %1, %2, ... replaced by the argument of that number, in
// one pass, so that an argument's own "%1" stays as it is. A German text that is missing
// from the translation falls back to the English one.
std::string MessageText(TMessage message, TMessageLanguage language,
                        std::initializer_list<std::string_view> arguments = {});

// The message in the user's language.
std::string InUserLanguage(TMessage message,
                           std::initializer_list<std::string_view> arguments = {});
