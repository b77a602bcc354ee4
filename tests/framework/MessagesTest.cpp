#include "application/Messages.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace
{

std::set<std::string> Placeholders(const std::string& text)
{
    std::set<std::string> found;
    const std::regex placeholder("%[1-9]");
    for (auto at = std::sregex_iterator(text.begin(), text.end(), placeholder);
         at != std::sregex_iterator(); ++at)
    {
        found.insert(at->str());
    }
    return found;
}

std::string Raw(TMessage message, TMessageLanguage language)
{
    // Each placeholder given as itself, so that the text is seen as it is written.
    return MessageText(message, language, {"%1", "%2", "%3", "%4", "%5"});
}

} // namespace

// A message added without its German text, or a German text that lost one of the values the
// message names, is found here.
TEST(Messages, EveryMessageHasItsOwnGermanTextNamingTheSameValues)
{
    for (int index = 0; index < static_cast<int>(TMessage::Count); ++index)
    {
        const auto message = static_cast<TMessage>(index);
        const std::string english = Raw(message, TMessageLanguage::English);
        const std::string german = Raw(message, TMessageLanguage::German);
        EXPECT_FALSE(english.empty()) << index;
        EXPECT_NE(german, english) << "no German text for: " << english;
        EXPECT_EQ(Placeholders(german), Placeholders(english)) << german;
        // A line on stderr is one line; only the usage spans several, each ended.
        if (message != TMessage::Usage)
        {
            EXPECT_EQ(german.find('\n'), std::string::npos) << german;
        }
    }
}

TEST(Messages, ValuesAreFilledInOnceInTheirPlaces)
{
    EXPECT_EQ(MessageText(TMessage::DisplayRefusedAuthorization, TMessageLanguage::English,
                          {"DISPLAY=:1", "XAUTHORITY=/tmp/%2", "Invalid key"}),
              "the display DISPLAY=:1 refused the authorization from XAUTHORITY=/tmp/%2: "
              "Invalid key");
    EXPECT_EQ(MessageText(TMessage::NoDisplaySet, TMessageLanguage::German, {"DISPLAY"}),
              "es ist keine Anzeige gesetzt (DISPLAY ist leer)");
}

// The variables as gettext reads them: LC_ALL before LC_MESSAGES before LANG, LANGUAGE's list
// before all of them but not under the C locale.
TEST(Messages, LanguageIsChosenAsGettextChoosesIt)
{
    constexpr auto English = TMessageLanguage::English;
    constexpr auto German = TMessageLanguage::German;
    const struct
    {
        TLanguageSettings Settings;
        TMessageLanguage Expected;
    } cases[] = {
        {{"", "", "", ""}, English},
        {{"", "", "", "de_DE.UTF-8"}, German},
        {{"", "", "", "de_AT.UTF-8"}, German},
        {{"", "", "", "de_CH"}, German},
        {{"", "", "", "de"}, German},
        {{"", "", "", "de_DE.UTF-8@euro"}, German},
        {{"", "", "", "en_US.UTF-8"}, English},
        {{"", "", "", "fr_FR.UTF-8"}, English},
        {{"", "", "", "deu"}, English},
        {{"", "", "", "C.UTF-8"}, English},
        {{"", "", "de_DE.UTF-8", "en_US.UTF-8"}, German},
        {{"", "", "en_US.UTF-8", "de_DE.UTF-8"}, English},
        {{"", "C.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8"}, English},
        {{"", "de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, German},
        {{"de", "", "", "en_US.UTF-8"}, German},
        {{"de", "C", "", "de_DE.UTF-8"}, English},
        {{"de", "POSIX", "", ""}, English},
        {{"de", "", "", ""}, English},
        // C.UTF-8 is not the C locale to gettext: LANGUAGE counts there.
        {{"de", "C.UTF-8", "", ""}, German},
        {{"fr:de_AT:en", "", "", "en_US.UTF-8"}, German},
        // A list of languages the program does not speak leaves its texts untranslated.
        {{"fr:it", "", "", "de_DE.UTF-8"}, English},
        {{"en:de", "", "", "de_DE.UTF-8"}, English},
        {{"en_GB:de", "", "", "de_DE.UTF-8"}, English},
        {{"C:de", "", "", "en_US.UTF-8"}, English},
        {{"::de::", "", "", "en_US.UTF-8"}, German},
    };
    for (const auto& c : cases)
    {
        const TLanguageSettings& s = c.Settings;
        EXPECT_EQ(ChooseMessageLanguage(s), c.Expected)
            << "LANGUAGE=" << s.Language << " LC_ALL=" << s.All << " LC_MESSAGES=" << s.Messages
            << " LANG=" << s.Lang;
    }
}
