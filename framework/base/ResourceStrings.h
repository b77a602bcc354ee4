#pragma once

#include <string_view>

// The framework's own texts, in German like the windows built with it.
inline constexpr std::string_view SRetryButton = "&Wiederholen";
inline constexpr std::string_view SCloseButton = "S&chließen";
inline constexpr std::string_view SErrorTitle = "Fehler";
inline constexpr std::string_view SUnknownFailure = "Ein unbekannter Fehler ist aufgetreten.";
