# The Debian package's version is the project's version with a Debian revision (1.0.0-1,
# 1.0.0-2, ...), and the forms that Debian itself gives that revision when it rebuilds or
# changes the package without a new release: a rebuild (binNMU, 1.0.0-1+b1), an upload by
# another than the maintainer (NMU, 1.0.0-1.1), a stable update (1.0.0-1+deb13u1) or a
# backport (1.0.0-1~bpo12+1), and an epoch in front where Debian gave one. Another upstream
# version before the revision is a release of its own, and belongs in project() first.

# Sets result to TRUE when the first line of debian/changelog, head, names the package
# ziffernreigen at project_version with a Debian revision, else to FALSE. A revision holds
# letters, digits, "+", "." and "~" (never "-", so that what stands before its "-" is the
# upstream version).
function(ziffernreigen_debian_version_matches head project_version result)
    string(REPLACE "." "\\." upstream "${project_version}")
    if(head MATCHES "^ziffernreigen \\(([0-9]+:)?${upstream}-[A-Za-z0-9.+~]+\\) ")
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

# Stops the configuration when the package's changelog, changelog, names another upstream
# version than project_version, or none with a Debian revision.
function(ziffernreigen_check_debian_version changelog project_version)
    file(STRINGS "${changelog}" head LIMIT_COUNT 1)
    # file(STRINGS) escapes the line's semicolon as a list's; the message shows the line.
    string(REPLACE "\\;" ";" head "${head}")
    ziffernreigen_debian_version_matches("${head}" "${project_version}" matches)
    if(NOT matches)
        message(FATAL_ERROR "${changelog} names another version than ${project_version} "
                            "with a Debian revision (${project_version}-1, ...): ${head}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${changelog}")
endfunction()
