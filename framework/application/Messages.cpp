#include "application/Messages.h"

#include "system/UserLanguage.h"

#include <QString>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace
{

struct TMessageSource
{
    TMessage Message;
    const char* English;
};

// The messages in English, each marked for Qt's lupdate, which collects them into the
// translation file. In the order of TMessage.
constexpr TMessageSource Sources[] = {
    {TMessage::Usage,
     QT_TRANSLATE_NOOP("Messages", "Usage: %1 [--help | --version]\n"
                                   "Opens the program's window; any other argument is ignored.\n"
                                   "\n"
                                   "  --help     show this help and end\n"
                                   "  --version  show the program's name and version and end\n")},
    {TMessage::CannotWriteOutput,
     QT_TRANSLATE_NOOP("Messages", "cannot write to standard output: %1")},
    {TMessage::CannotOpenWindow,
     QT_TRANSLATE_NOOP("Messages", "cannot open the program's window: %1")},
    {TMessage::UnreadableForm,
     QT_TRANSLATE_NOOP("Messages", "the stored description of a window cannot be read: %1")},
    {TMessage::NoDisplaySet, QT_TRANSLATE_NOOP("Messages", "no display is set (%1 is empty)")},
    {TMessage::EmptyVariable, QT_TRANSLATE_NOOP("Messages", "%1 (empty)")},
    {TMessage::DisplayCannotBeOpened,
     QT_TRANSLATE_NOOP("Messages", "the display %1 cannot be opened")},
    {TMessage::WaylandNeedsRuntimeDirectory,
     QT_TRANSLATE_NOOP("Messages", "%1 cannot be found: XDG_RUNTIME_DIR is not set")},
    {TMessage::WaylandSocketMissing,
     QT_TRANSLATE_NOOP("Messages", "%1 names %2, which does not exist")},
    {TMessage::WaylandNoSocket,
     QT_TRANSLATE_NOOP("Messages", "%1 names %2, which is no socket")},
    {TMessage::WaylandNothingListens,
     QT_TRANSLATE_NOOP("Messages", "%1 names %2, where nothing listens")},
    {TMessage::WaylandNoCompositor,
     QT_TRANSLATE_NOOP("Messages", "%1 names %2, where no Wayland compositor answers")},
    {TMessage::WaylandDisplayCannotBeOpened,
     QT_TRANSLATE_NOOP("Messages", "the Wayland display cannot be opened: %1")},
    {TMessage::NeitherDisplayOpens,
     QT_TRANSLATE_NOOP("Messages", "no display can be opened: %1; %2")},
    {TMessage::DisplayRefusedAuthorization,
     QT_TRANSLATE_NOOP("Messages", "the display %1 refused the authorization from %2: %3")},
    {TMessage::ConnectionBrokeDuringStart,
     QT_TRANSLATE_NOOP("Messages", "the connection to the display %1 broke during the start")},
    {TMessage::PlatformCouldNotStart,
     QT_TRANSLATE_NOOP("Messages", "the platform %1 could not start on the display %2")},
    {TMessage::EndedDuringStart,
     QT_TRANSLATE_NOOP("Messages", "the window system ended the program during its start")},
    {TMessage::PlatformOffersNoScreen,
     QT_TRANSLATE_NOOP("Messages", "the platform %1 offers no screen")},
    {TMessage::PlatformShowsNobody,
     QT_TRANSLATE_NOOP("Messages", "the platform %1 shows the window to nobody")},
    {TMessage::PlatformShowsEveryone,
     QT_TRANSLATE_NOOP("Messages", "the platform %1 would show the window to anyone on the "
                                   "network, without a password")},
    {TMessage::DisplayOffersNoScreen,
     QT_TRANSLATE_NOOP("Messages", "the display %1 offers no screen")},
    {TMessage::TooFewColourBits,
     QT_TRANSLATE_NOOP("Messages", "the display %1 has a colour depth of %2 bits; the program "
                                   "needs at least %3")},
    {TMessage::SystemMakesNoWindow,
     QT_TRANSLATE_NOOP("Messages", "the system makes no window for the program")},
    {TMessage::NoScaleFactor, QT_TRANSLATE_NOOP("Messages", "%1 is no scale factor from %2 to %3")},
    {TMessage::HoldsNoScaleFactor,
     QT_TRANSLATE_NOOP("Messages", "%1 holds %2, no scale factor from %3 to %4")},
    {TMessage::TooFewFreeFiles,
     QT_TRANSLATE_NOOP("Messages", "the limit of %1 open files leaves %2 of them free; the "
                                   "program needs %3")},
    {TMessage::DisplayLost,
     QT_TRANSLATE_NOOP("Messages", "the connection to the display was lost")},
    {TMessage::NoMemoryForStack,
     QT_TRANSLATE_NOOP("Messages",
                       "no thread can be started: no memory is left for its stack of %1 MB")},
    {TMessage::NoMemoryForStackInLimit,
     QT_TRANSLATE_NOOP("Messages", "no thread can be started: no memory is left for its stack of "
                                   "%1 MB (the address space is limited to %2 MB)")},
    {TMessage::ProcessLimitReached,
     QT_TRANSLATE_NOOP("Messages", "no thread can be started: the user's limit of %1 processes "
                                   "and threads is reached")},
    {TMessage::NoMoreThreads,
     QT_TRANSLATE_NOOP("Messages", "no thread can be started: the system allows no more threads")},
    {TMessage::EndWithoutWindowSystem,
     QT_TRANSLATE_NOOP("Messages", "the window system did not finish closing within %1 s; the "
                                   "program ends without it")},
};

constexpr bool InMessageOrder()
{
    for (std::size_t index = 0; index < std::size(Sources); ++index)
    {
        if (static_cast<std::size_t>(Sources[index].Message) != index)
        {
            return false;
        }
    }
    return std::size(Sources) == static_cast<std::size_t>(TMessage::Count);
}
static_assert(InMessageOrder(), "one English text for each message, in the order of TMessage");

// The German texts, built from the translation file by Qt's lrelease and stored among the
// program's resources, so that nothing is looked up on the disk. Made at its first use and
// never torn down, so that a line said while the process ends still finds it.
const QTranslator& GermanTexts()
{
    static const QTranslator* const german = []
    {
        auto* translator = new QTranslator;
        // Should the resource be missing, every text stays English.
        [[maybe_unused]] const bool loaded =
            translator->load(QStringLiteral(":/translations/messages_de.qm"));
        return translator;
    }();
    return *german;
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The language a locale name or an entry of LANGUAGE names: what stands before its
// territory, code set or modifier, as in "de" of "de_DE.UTF-8@euro", or, in the system's
// own name of a language, before its region, as in "de" of "de-AT".
std::string_view LanguageOf(std::string_view name)
{
    return name.substr(0, name.find_first_of("_.@-"));
}

// The language the program speaks that name names, if it speaks it.
std::optional<TMessageLanguage> Spoken(std::string_view name)
{
    const std::string_view language = LanguageOf(name);
    if (language == "de")
    {
        return TMessageLanguage::German;
    }
    // "C" in LANGUAGE's list stops gettext's search with the untranslated texts.
    if (language == "en" || language == "C" || language == "POSIX")
    {
        return TMessageLanguage::English;
    }
    return std::nullopt;
}

std::string Substituted(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        if (text[at] == '%' && next >= '1' && next <= '9' && number <= arguments.size())
        {
            result += *(arguments.begin() + (number - 1));
            ++at;
            continue;
        }
        result += text[at];
    }
    return result;
}

} // namespace

TLanguageSettings LanguageSettingsOfEnvironment()
{
    return {Environment("LANGUAGE"), Environment("LC_ALL"), Environment("LC_MESSAGES"),
            Environment("LANG")};
}

TMessageLanguage ChooseMessageLanguage(const TLanguageSettings& settings)
{
    const std::string& locale = !settings.All.empty()        ? settings.All
                                : !settings.Messages.empty() ? settings.Messages
                                                             : settings.Lang;
    // The C locale's messages are the untranslated ones, whatever LANGUAGE says.
    if (locale.empty() || locale == "C" || locale == "POSIX")
    {
        return TMessageLanguage::English;
    }
    if (settings.Language.empty())
    {
        return Spoken(locale).value_or(TMessageLanguage::English);
    }
    // A list that names no language of the program's leaves the texts untranslated; gettext
    // does not go back to the locale then.
    std::string_view list = settings.Language;
    while (!list.empty())
    {
        const std::string_view entry = list.substr(0, list.find(':'));
        if (const auto language = Spoken(entry))
        {
            return *language;
        }
        list.remove_prefix(std::min(list.size(), entry.size() + 1));
    }
    return TMessageLanguage::English;
}

TMessageLanguage UserMessageLanguage()
{
    static const TMessageLanguage language = [] {
        // Where the system keeps the user's language in its settings, as Windows does, its
        // programs speak that one.
        if (const auto system = SystemUserLanguage())
        {
            return Spoken(*system).value_or(TMessageLanguage::English);
        }
        return ChooseMessageLanguage(LanguageSettingsOfEnvironment());
    }();
    return language;
}

std::string MessageText(TMessage message, TMessageLanguage language,
                        std::initializer_list<std::string_view> arguments)
{
    const char* english = Sources[static_cast<std::size_t>(message)].English;
    std::string text = english;
    if (language == TMessageLanguage::German)
    {
        const QString german = GermanTexts().translate("Messages", english);
        if (!german.isEmpty())
        {
            text = german.toStdString();
        }
    }
    return Substituted(text, arguments);
}

std::string InUserLanguage(TMessage message, std::initializer_list<std::string_view> arguments)
{
    return MessageText(message, UserMessageLanguage(), arguments);
}
