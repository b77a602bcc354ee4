#include "application/QtMessageTable.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace
{

struct TQtWords
{
    TQtSays Says{};
    // The message holds each of these words, in any case.
    std::string_view Words;
    std::string_view AlsoWords;
    // The Qt versions on which the message was seen: 6.4 on Debian 12, 6.8 on Debian 13,
    // 6.11 on Debian unstable.
    std::string_view SeenOn;
};

// The first entry whose words a message holds says what it means. Where a version is not
// named, the start's tests there reach the program's line by another of Qt's messages; an
// entry seen on no version stands for a message of Qt's source that no test reaches.
constexpr TQtWords QtWords[] = {
    // "The Wayland connection broke. Did the Wayland compositor die?"
    {TQtSays::WaylandConnectionBroke, "Wayland connection broke", "", "6.4"},
    // "The Wayland connection experienced a fatal error: Protocol error"
    {TQtSays::WaylandConnectionBroke, "Wayland connection", "fatal error", ""},
    // "The X11 connection broke (error 1). Did the X11 server die?"
    {TQtSays::ConnectionBroke, "connection broke", "", "6.4"},
    {TQtSays::ConnectionBroke, "connection", "fatal error", ""},
    // "QThread::start: Thread creation error (Resource temporarily unavailable)"
    {TQtSays::NoThread, "QThread::start: Thread creation error", "", "6.4 6.8 6.11"},
    // "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'"
    {TQtSays::RuntimeFolderTaken, "XDG_RUNTIME_DIR not set, defaulting to", "", "6.4"},
    // "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found."
    {TQtSays::PlatformFoundButNotStarted, "Could not load the Qt platform plugin",
     "even though it was found", "6.4 6.8 6.11"},
    // "could not connect to display :4711"
    {TQtSays::NoXDisplay, "could not connect to display", "", "6.4 6.8 6.11"},
    // "Failed to create wl_display (No such file or directory)"
    {TQtSays::NoWaylandDisplay, "failed to create wl_display", "", "6.4 6.8 6.11"},
    // libX11: "Authorization required, but no authorization protocol specified",
    // "Invalid MIT-MAGIC-COOKIE-1 key"
    {TQtSays::AuthorizationRefused, "authoriz", "", "6.4 6.8 6.11"},
    {TQtSays::AuthorizationRefused, "cookie", "", "6.4 6.8 6.11"},
};

bool Holds(std::string_view text, std::string_view words)
{
    const auto found = std::search(text.begin(), text.end(), words.begin(), words.end(),
                                   [](char left, char right)
                                   {
                                       return std::tolower(static_cast<unsigned char>(left)) ==
                                              std::tolower(static_cast<unsigned char>(right));
                                   });
    return found != text.end();
}

bool Matches(const TQtWords& entry, std::string_view text)
{
    return Holds(text, entry.Words) && (entry.AlsoWords.empty() || Holds(text, entry.AlsoWords));
}

} // namespace

TQtSays WhatQtSays(std::string_view text)
{
    const auto entry = std::find_if(std::begin(QtWords), std::end(QtWords),
                                    [text](const TQtWords& words) { return Matches(words, text); });
    return entry != std::end(QtWords) ? entry->Says : TQtSays::Nothing;
}

bool QtSaysSo(std::string_view text, TQtSays says)
{
    return std::any_of(std::begin(QtWords), std::end(QtWords),
                       [text, says](const TQtWords& words)
                       { return words.Says == says && Matches(words, text); });
}
