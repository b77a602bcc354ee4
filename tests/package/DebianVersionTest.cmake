# The versions that debian/changelog may name for the project's version 1.0.0: the release
# with any Debian revision, and Debian's own rebuilds, uploads and backports of it, but no
# other upstream version and no version without a revision.
# Run as: cmake -P DebianVersionTest.cmake
# The lines end before the changelog's "; urgency=", as a list cannot hold a semicolon.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/DebianVersion.cmake)

set(accepted
    "ziffernreigen (1.0.0-1) unstable"
    "ziffernreigen (1.0.0-2) unstable"
    "ziffernreigen (1.0.0-1+b1) unstable"
    "ziffernreigen (1.0.0-1.1) unstable"
    "ziffernreigen (1.0.0-1+deb13u1) trixie"
    "ziffernreigen (1.0.0-1+deb13u1+b2) trixie"
    "ziffernreigen (1.0.0-1~bpo12+1) bookworm-backports"
    "ziffernreigen (1:1.0.0-1) unstable")
set(refused
    "ziffernreigen (1.0.0) unstable"
    "ziffernreigen (1.0.0+b1) unstable"
    "ziffernreigen (1.0.0-) unstable"
    "ziffernreigen (1.0.0-1-1) unstable"
    "ziffernreigen (1.0.0-1_1) unstable"
    "ziffernreigen (1.0.1-1) unstable"
    "ziffernreigen (1.0.00-1) unstable"
    "ziffernreigen (11.0.0-1) unstable"
    "ziffernreigen (0.1.0.0-1) unstable"
    "ziffernreigen (1x0x0-1) unstable"
    "ziffernreigen (1.0.0a-1) unstable"
    "ziffernreigen (1.0.0~rc1-1) unstable"
    "ziffernreigen (1.0.0+dfsg-1) unstable"
    "ziffernreigen (1.0-1) unstable"
    "ziffernreigen (:1.0.0-1) unstable"
    "otherpackage (1.0.0-1) unstable"
    "ziffernreigen 1.0.0-1 unstable")

set(failures 0)
foreach(line IN LISTS accepted)
    ziffernreigen_debian_version_matches("${line}" 1.0.0 matches)
    if(NOT matches)
        message(SEND_ERROR "refused, but a version of 1.0.0: ${line}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
foreach(line IN LISTS refused)
    ziffernreigen_debian_version_matches("${line}" 1.0.0 matches)
    if(matches)
        message(SEND_ERROR "accepted, but not a version of 1.0.0: '${line}'")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} changelog lines judged wrongly")
endif()
