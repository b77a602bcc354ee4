# Included into the Qt for Windows build by tools/windows-qt, for a Qt that cannot be built as
# a unity build of its own (Debian 12's Qt 6.4). Compiling a module's sources a handful at a time, in
# one file, parses Qt's headers once for them all instead of once for each, and the parsing
# is most of that build's time. The bundled C libraries (zlib, PCRE2, libpng, FreeType) are
# not written to be compiled together and stay as they are; so do the files below, each of
# which clashes with another in the same module (a name both define, a macro one defines that
# the other uses) or, like the compatibility files, must be compiled alone to do their job.
# Leaving one out costs only its share of the saving.
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL ziffernreigen_qt_unity_build)

function(ziffernreigen_qt_unity_build)
    set(compiled_alone
        src/corelib/compat/removed_api.cpp
        src/corelib/global/qrandom.cpp
        src/corelib/io/qbuffer.cpp
        src/corelib/io/qdir.cpp
        src/corelib/io/qurlquery.cpp
        src/corelib/io/qurlrecode.cpp
        src/corelib/kernel/qmetaobjectbuilder.cpp
        src/corelib/serialization/qcborstreamwriter.cpp
        src/corelib/text/qstring.cpp
        src/corelib/text/qunicodetools.cpp
        src/corelib/time/qjalalicalendar.cpp
        src/gui/image/qpixmapcache.cpp
        src/gui/kernel/qplatformintegrationfactory.cpp
        src/gui/kernel/qwindowsysteminterface.cpp
        src/gui/text/windows/qwindowsfontengine.cpp
        src/gui/util/qpkmhandler.cpp
        src/plugins/platforms/windows/qwindowspointerhandler.cpp
        src/plugins/styles/windowsvista/qwindowsxpstyle.cpp
        src/testlib/qteamcitylogger.cpp
        src/widgets/compat/removed_api.cpp
        src/widgets/dialogs/qfiledialog.cpp)
    list(TRANSFORM compiled_alone PREPEND "${CMAKE_SOURCE_DIR}/")
    foreach(target Core Gui Widgets Test BundledHarfbuzz QWindowsIntegrationPlugin
                   QOffscreenIntegrationPlugin QMinimalIntegrationPlugin QWindowsVistaStylePlugin)
        if(NOT TARGET ${target})
            message(FATAL_ERROR "QtUnityBuild.cmake: Qt has no target ${target}")
        endif()
        set_property(TARGET ${target} PROPERTY UNITY_BUILD ON)
        set_source_files_properties(${compiled_alone} TARGET_DIRECTORY ${target}
            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
endfunction()
