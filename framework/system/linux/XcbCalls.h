#pragma once

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// The libxcb calls that the program makes on X11, taken from the libxcb that every Qt process
// on X11 has loaded already. The program does not link libxcb itself: as a library of its own
// it would stand ahead of Qt's in the dynamic linker's search order, and every symbol lookup of
// every library at start-up would test it first (half a million instructions, most of the
// start-up cost above a bare Qt window's).
struct TXcbCalls
{
    decltype(&xcb_intern_atom) InternAtom;
    decltype(&xcb_intern_atom_reply) InternAtomReply;
    decltype(&xcb_get_window_attributes) GetWindowAttributes;
    decltype(&xcb_get_window_attributes_reply) GetWindowAttributesReply;
    decltype(&xcb_get_property) GetProperty;
    decltype(&xcb_get_property_reply) GetPropertyReply;
    decltype(&xcb_query_tree) QueryTree;
    decltype(&xcb_query_tree_reply) QueryTreeReply;
    decltype(&xcb_get_geometry) GetGeometry;
    decltype(&xcb_get_geometry_reply) GetGeometryReply;
    decltype(&xcb_map_window) MapWindow;
    decltype(&xcb_flush) Flush;

    // Whether every call was found; where one is missing, the caller does without all.
    bool Complete() const;
};

// The calls, looked up once, at the first use.
const TXcbCalls& XcbCalls();

// The toolkit's connection to the X server, where it runs on X11 and every call was found;
// nullptr elsewhere.
xcb_connection_t* X11Connection();

// A reply from libxcb, which the caller frees with free().
template <typename TReply> using TReplyPointer = std::unique_ptr<TReply, decltype(&std::free)>;
