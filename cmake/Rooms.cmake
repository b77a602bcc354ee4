# The rooms of the code: each folder of sources is a library with a public face, the headers
# that the rooms above may include, and a back room, the rest of its folder, that only its own
# sources see. The build checks the walls between them.

set(ZIFFERNREIGEN_ROOM_INCLUDES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/RoomIncludes.cmake)
# Where Qt's headers are installed: a room that may not use Qt must resolve none of them.
set(ZIFFERNREIGEN_QT_HEADER_ROOT "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}")

# Makes the folder source the room of target, under the path path ("controls"), and checks its
# walls.
#
# The rooms above reach only the headers listed after PUBLIC_HEADERS, through an include root
# of the build that holds a link to each of them and nothing else; an include of any other
# header of the folder from above fails with "No such file". The room's own sources see the
# whole folder. Tests that look inside a room link target_back_room, which opens the whole
# folder to them.
#
# SIDE names a folder of the room, the side of the system the build is for, whose headers
# belong to the back room as well.
#
# USES_QT lets the room's own sources use Qt, which the room links privately; Qt's include
# paths then never reach a room above. Every public header compiles alone against the public
# faces of the room and of the rooms it links, without Qt, except those listed after
# QT_HEADERS, the qt room's own, which compile alone with the room's settings; the headers of
# the back room compile alone with the room's own settings.
#
# Every source of the room is compiled through a check of the headers that the compiler
# actually read (its dependency output), so that no spelling, a macro's included, lets an
# include leave its room: a header reached by a relative path, one of another room's folder
# reached by its path rather than by that room's face, or, in a room without Qt, a Qt header,
# fails the build.
function(ziffernreigen_room target path source)
    cmake_parse_arguments(PARSE_ARGV 3 room "USES_QT" "SIDE" "PUBLIC_HEADERS;QT_HEADERS")
    set(root ${CMAKE_BINARY_DIR}/rooms/${target})
    file(REMOVE_RECURSE ${root})

    # The public face: one link for each public header.
    foreach(header IN LISTS room_PUBLIC_HEADERS)
        if(NOT EXISTS ${source}/${header})
            message(FATAL_ERROR "The public header ${path}/${header} of room ${target} does not exist.")
        endif()
        file(MAKE_DIRECTORY ${root}/public/${path})
        file(CREATE_LINK ${source}/${header} ${root}/public/${path}/${header} SYMBOLIC)
    endforeach()
    # The back room: the whole folder, for the room's own sources.
    get_filename_component(parent ${root}/private/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/private/${path} SYMBOLIC)

    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root}/public)
    else()
        target_include_directories(${target} PRIVATE ${root}/private)
        target_include_directories(${target} INTERFACE ${root}/public)
    endif()
    add_library(${target}_back_room INTERFACE)
    target_include_directories(${target}_back_room INTERFACE ${root}/private)
    target_link_libraries(${target}_back_room INTERFACE ${target})

    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.h)
    if(room_SIDE)
        file(GLOB side_headers CONFIGURE_DEPENDS RELATIVE ${source} ${source}/${room_SIDE}/*.h)
        list(APPEND headers ${side_headers})
    endif()
    set(checks ${CMAKE_BINARY_DIR}/walls/${target})
    set(alone "")
    set(alone_inside "")
    foreach(header IN LISTS headers)
        file(CONFIGURE OUTPUT ${checks}/${header}.cpp CONTENT "#include \"${path}/${header}\"\n")
        if(header IN_LIST room_PUBLIC_HEADERS AND NOT header IN_LIST room_QT_HEADERS)
            list(APPEND alone ${checks}/${header}.cpp)
        else()
            list(APPEND alone_inside ${checks}/${header}.cpp)
        endif()
    endforeach()

    if(room_USES_QT)
        set(qt_root "")
    else()
        set(qt_root ${ZIFFERNREIGEN_QT_HEADER_ROOT})
        # Nothing for Qt's generators to do in a room without Qt.
        set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    endif()
    set(launcher ${CMAKE_COMMAND} -DROOM=${path} -DROOM_SOURCE=${source} -DROOM_ROOT=${root}
        -DROOMS=${CMAKE_BINARY_DIR}/rooms -DPROJECT_ROOT=${PROJECT_SOURCE_DIR}
        -DBUILD_ROOT=${CMAKE_BINARY_DIR} -DQT_HEADER_ROOT=${qt_root}
        -P ${ZIFFERNREIGEN_ROOM_INCLUDES_SCRIPT} --)

    add_library(${target}_walls OBJECT ${alone})
    target_link_libraries(${target}_walls PRIVATE ${target})
    # Its sources are generated and hold no Qt classes: nothing for Qt's generators to do.
    set_target_properties(${target}_walls PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
        CXX_COMPILER_LAUNCHER "${launcher}")
    if(alone_inside)
        # Compiled as part of the room itself, with its own settings; they hold no code.
        target_sources(${target} PRIVATE ${alone_inside})
    endif()
    set(checked ${alone})
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}")
        get_target_property(checked ${target} SOURCES)
        list(APPEND checked ${alone})
    endif()
    # A change of the check checks every source again.
    set_property(SOURCE ${checked} APPEND PROPERTY OBJECT_DEPENDS
        ${ZIFFERNREIGEN_ROOM_INCLUDES_SCRIPT})
endfunction()

# Embeds the Qt resources files into target, as qt_add_resources does, but keeps Qt's include
# paths out of the rooms above: Qt's object library of the resources would hand Qt6::Core on
# to every room that links target, where only its link is needed.
function(ziffernreigen_add_resources target name)
    qt_add_resources(${target} ${name} ${ARGN} OUTPUT_TARGETS made)
    foreach(object_library IN LISTS made)
        set_property(TARGET ${object_library} PROPERTY INTERFACE_LINK_LIBRARIES
            "$<LINK_ONLY:Qt6::Core>")
    endforeach()
endfunction()
