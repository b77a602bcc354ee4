# The compiler's runtime libraries that every Windows program of the build loads: the C++
# library, GCC's support library (SEH on 64-bit, DWARF-2 unwinding on 32-bit Windows) and the
# threads library. Sets ZIFFERNREIGEN_WINDOWS_RUNTIME to their files, as the compiler finds
# them.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(gcc_support libgcc_s_seh-1.dll)
else()
    set(gcc_support libgcc_s_dw2-1.dll)
endif()
set(ZIFFERNREIGEN_WINDOWS_RUNTIME)
foreach(library IN ITEMS libstdc++-6.dll ${gcc_support} libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        message(FATAL_ERROR "The compiler's runtime library ${library} is not where the compiler says.")
    endif()
    list(APPEND ZIFFERNREIGEN_WINDOWS_RUNTIME ${found})
endforeach()
