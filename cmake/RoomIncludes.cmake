# The compiler of one source of a room, followed by the check of the headers it read.
#
#   cmake -DROOM=... -DROOM_SOURCE=... -DROOM_ROOT=... -DROOMS=... -DPROJECT_ROOT=...
#         -DBUILD_ROOT=... -DQT_HEADER_ROOT=... -P RoomIncludes.cmake -- <compiler and its arguments>
#
# The build gives this as the room's compiler launcher (cmake/Rooms.cmake). It runs the
# compile, then reads the dependency file that the compiler wrote (-MF), which names each
# header as the compiler found it, whatever the source's text spelled: through a macro, a
# relative path or an absolute one. A header that leaves the room fails the compile.

set(command "")
set(after_marker FALSE)
set(dependency_file "")
set(object_file "")
set(source "")
set(next "")
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE 1 ${last})
    set(argument "${CMAKE_ARGV${index}}")
    if(after_marker)
        list(APPEND command "${argument}")
        if(next STREQUAL "-MF")
            set(dependency_file "${argument}")
        elseif(next STREQUAL "-o")
            set(object_file "${argument}")
        elseif(next STREQUAL "-c")
            set(source "${argument}")
        endif()
        set(next "${argument}")
    elseif(argument STREQUAL "--")
        set(after_marker TRUE)
    endif()
endforeach()

execute_process(COMMAND ${command} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    # The compiler has said why.
    message(FATAL_ERROR "The compile of a source of room ${ROOM} failed.")
endif()
if(dependency_file STREQUAL "")
    message(FATAL_ERROR "The compile of room ${ROOM} writes no dependency file (-MF), so the "
        "headers it reads cannot be checked.")
endif()

file(READ ${dependency_file} dependencies)
# One name a line: the rule's target and its colon go, and so do the lines' continuations.
string(REGEX REPLACE "^[^:]*:[ \t]" "" dependencies "${dependencies}")
string(REPLACE "\\\n" " " dependencies "${dependencies}")
string(REGEX REPLACE "[ \t\n]+" ";" dependencies "${dependencies}")

# Whether path begins with the folder prefix.
function(starts_with path prefix result)
    string(LENGTH "${prefix}" length)
    string(SUBSTRING "${path}" 0 ${length} start)
    if(NOT prefix STREQUAL "" AND start STREQUAL prefix)
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

set(failures "")
foreach(header IN LISTS dependencies)
    if(header STREQUAL "" OR header STREQUAL source)
        continue()
    endif()
    # Where the file is; the compiler's own headers may be found through "..", the project's
    # may not.
    cmake_path(SET place NORMALIZE "${header}")
    starts_with("${place}" "${PROJECT_ROOT}/" in_project)
    starts_with("${place}" "${ROOM_SOURCE}/" in_folder)
    starts_with("${place}" "${ROOMS}/" in_rooms)
    starts_with("${place}" "${ROOM_ROOT}/" in_own_room)
    starts_with("${place}" "${QT_HEADER_ROOT}/" in_qt)
    starts_with("${place}" "${BUILD_ROOT}/" in_build)
    set(why "")
    if(in_project AND header MATCHES "(^|/)\\.\\.?/")
        set(why "is reached by a relative path")
    elseif(in_rooms AND NOT in_own_room)
        file(RELATIVE_PATH inside "${ROOMS}" "${place}")
        if(NOT inside MATCHES "^[^/]+/public/")
            set(why "is in the back room of another room")
        endif()
    elseif(in_project AND NOT in_folder AND NOT in_build)
        set(why "is a file of another room's folder, reached by its path")
    elseif(in_qt AND NOT QT_HEADER_ROOT STREQUAL "")
        set(why "is a Qt header, and Qt is private to the framework's rooms")
    endif()
    if(why)
        string(APPEND failures "${source}: error: the header ${header} ${why}; an include "
            "names the folder of its own room or a public header of a room it links, as in "
            "\"controls/Memo.h\"\n")
    endif()
endforeach()
if(failures)
    message(NOTICE "${failures}")
    # No object is left for the build to take as done.
    file(REMOVE ${dependency_file} ${object_file})
    message(FATAL_ERROR "The includes of room ${ROOM} leave their room.")
endif()
