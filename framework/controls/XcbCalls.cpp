/*
 * Looks up the xcb functions in the shared library at run time, once, and shares one table of
 * pointers; a failed lookup leaves a null entry, so callers check Complete() first.
 */
#include "controls/XcbCalls.h"

#include <QLibrary>

namespace
{

template <typename TCall> TCall Resolve(QLibrary& library, const char* name)
{
    return reinterpret_cast<TCall>(library.resolve(name));
}

} // namespace

bool TXcbCalls::Complete() const
{
    // A single missing function rejects the whole table: X11Connection then returns null, and
    // WindowFrameInClientUnits falls back to Qt's margins.
    return InternAtom != nullptr && InternAtomReply != nullptr && GetWindowAttributes != nullptr &&
           GetWindowAttributesReply != nullptr && GetProperty != nullptr &&
           GetPropertyReply != nullptr && QueryTree != nullptr && QueryTreeReply != nullptr &&
           MapWindow != nullptr && Flush != nullptr;
}

const TXcbCalls& XcbCalls()
{
    static const TXcbCalls calls = []
    {
        // Destroying a QLibrary does not unload the library, so the pointers stay valid after this
        // local is gone.
        QLibrary xcb(QStringLiteral("xcb"), 1);
        // Entries are matched by position, so their order must follow the fields of TXcbCalls.
        return TXcbCalls{
            Resolve<decltype(&xcb_intern_atom)>(xcb, "xcb_intern_atom"),
            Resolve<decltype(&xcb_intern_atom_reply)>(xcb, "xcb_intern_atom_reply"),
            Resolve<decltype(&xcb_get_window_attributes)>(xcb, "xcb_get_window_attributes"),
            Resolve<decltype(&xcb_get_window_attributes_reply)>(xcb,
                                                                "xcb_get_window_attributes_reply"),
            Resolve<decltype(&xcb_get_property)>(xcb, "xcb_get_property"),
            Resolve<decltype(&xcb_get_property_reply)>(xcb, "xcb_get_property_reply"),
            Resolve<decltype(&xcb_query_tree)>(xcb, "xcb_query_tree"),
            Resolve<decltype(&xcb_query_tree_reply)>(xcb, "xcb_query_tree_reply"),
            Resolve<decltype(&xcb_map_window)>(xcb, "xcb_map_window"),
            Resolve<decltype(&xcb_flush)>(xcb, "xcb_flush"),
        };
    }();
    return calls;
}
