#pragma once

#include <optional>
#include <string>

// The language that the system's own settings give the user's programs, as a name such as
// "de-DE", where the system keeps one apart from the environment, as Windows does; nothing
// where the environment's locale variables say it, as on Linux.
std::optional<std::string> SystemUserLanguage();
