#include "system/linux/XcbCalls.h"

#include <QGuiApplication>
#include <dlfcn.h>

namespace
{

template <typename TCall> TCall Resolve(void* library, const char* name)
{
    return library != nullptr ? reinterpret_cast<TCall>(dlsym(library, name)) : nullptr;
}

} // namespace

bool TXcbCalls::Complete() const
{
    return InternAtom != nullptr && InternAtomReply != nullptr && GetWindowAttributes != nullptr &&
           GetWindowAttributesReply != nullptr && GetProperty != nullptr &&
           GetPropertyReply != nullptr && QueryTree != nullptr && QueryTreeReply != nullptr &&
           GetGeometry != nullptr && GetGeometryReply != nullptr && MapWindow != nullptr &&
           Flush != nullptr;
}

const TXcbCalls& XcbCalls()
{
    static const TXcbCalls calls = []
    {
        // Only the libxcb that Qt's X11 platform has loaded: without an X11 connection there
        // is nothing to call, and nothing is loaded for it. Asked of the dynamic linker
        // itself, which costs a small part of what a search through Qt's library loader does.
        void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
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
            Resolve<decltype(&xcb_get_geometry)>(xcb, "xcb_get_geometry"),
            Resolve<decltype(&xcb_get_geometry_reply)>(xcb, "xcb_get_geometry_reply"),
            Resolve<decltype(&xcb_map_window)>(xcb, "xcb_map_window"),
            Resolve<decltype(&xcb_flush)>(xcb, "xcb_flush"),
        };
    }();
    return calls;
}

xcb_connection_t* X11Connection()
{
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    return x11 != nullptr && XcbCalls().Complete() ? x11->connection() : nullptr;
}
