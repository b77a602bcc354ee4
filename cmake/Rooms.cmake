# The rooms of the code: each folder of sources is a library whose include root holds only its
# own folder, and the build checks the walls between them.
#
# Run as a script (cmake -DROOM=... -DSTAMP=... -DFILES=... -P Rooms.cmake), it is the check
# of one room's includes; included, it gives the function ziffernreigen_room.

if(CMAKE_SCRIPT_MODE_FILE)
    # An include that names a path relative to the file, or an absolute one, would reach any
    # folder past the include roots; each include names its folder from a root instead.
    set(failures "")
    foreach(file IN LISTS FILES)
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" path
                "${include}")
            if(path MATCHES "^/" OR path MATCHES "(^|/)\\.\\.?(/|$)")
                file(READ ${file} text)
                string(FIND "${text}" "${include}" at)
                string(SUBSTRING "${text}" 0 ${at} before)
                string(REGEX MATCHALL "\n" breaks "${before}")
                list(LENGTH breaks line)
                math(EXPR line "${line} + 1")
                string(APPEND failures "${file}:${line}: error: #include \"${path}\" leaves the "
                    "room ${ROOM} by a relative path; an include names the folder of its own "
                    "room or of a room it links, as in \"controls/Memo.h\"\n")
            endif()
        endforeach()
    endforeach()
    if(failures)
        message(NOTICE "${failures}")
        message(FATAL_ERROR "The includes of room ${ROOM} leave their room.")
    endif()
    file(TOUCH ${STAMP})
    return()
endif()

set(ZIFFERNREIGEN_ROOMS_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

# Makes the folder source the one include root of target, under the path path: a folder of
# the build that holds only a link to it. An include names the folder ("controls/Memo.h"), and
# a library reaches only its own headers and those of the libraries it links.
#
# The build checks the room's walls: no include of the folder leaves it by a relative path, and
# every header of the folder compiles alone, each in a source of its own, against the room's
# include root and the rooms it links. Headers listed after QT_HEADERS name Qt types: they are
# private to the framework's rooms and compile alone with the room's own settings, Qt
# included; every other header compiles without Qt.
function(ziffernreigen_room target path source)
    cmake_parse_arguments(PARSE_ARGV 3 room "" "" "QT_HEADERS")
    set(root ${CMAKE_BINARY_DIR}/rooms/${target})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${path} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()

    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.h)
    file(GLOB files CONFIGURE_DEPENDS ${source}/*.h ${source}/*.cpp)
    set(checks ${CMAKE_BINARY_DIR}/walls/${target})
    set(alone "")
    set(alone_with_qt "")
    foreach(header IN LISTS headers)
        file(CONFIGURE OUTPUT ${checks}/${header}.cpp CONTENT "#include \"${path}/${header}\"\n")
        if(header IN_LIST room_QT_HEADERS)
            list(APPEND alone_with_qt ${checks}/${header}.cpp)
        else()
            list(APPEND alone ${checks}/${header}.cpp)
        endif()
    endforeach()

    add_custom_command(OUTPUT ${checks}/includes.stamp
        COMMAND ${CMAKE_COMMAND} -DROOM=${path} -DSTAMP=${checks}/includes.stamp
                "-DFILES=${files}" -P ${ZIFFERNREIGEN_ROOMS_SCRIPT}
        DEPENDS ${files} ${ZIFFERNREIGEN_ROOMS_SCRIPT}
        COMMENT "Checking that the includes of ${path} stay in their room" VERBATIM)
    add_library(${target}_walls OBJECT ${alone} ${checks}/includes.stamp)
    target_link_libraries(${target}_walls PRIVATE ${target})
    # Its sources are generated and hold no Qt classes: nothing for Qt's generators to do.
    set_target_properties(${target}_walls PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    if(alone_with_qt)
        # Compiled as part of the room itself, with its own settings; they hold no code.
        target_sources(${target} PRIVATE ${alone_with_qt})
    endif()
endfunction()
