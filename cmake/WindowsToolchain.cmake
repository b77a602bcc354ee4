# Cross-builds for Windows with Debian's MinGW-w64, for the architecture that the including
# toolchain file names in ZIFFERNREIGEN_WINDOWS_ARCH (x86_64 or i686). The posix flavour of the
# compilers is the one whose C++ library has std::thread and std::mutex, which Qt needs.
# Tools that run during the build are built for the build machine with the host's compiler
# (see tools/icon-converter), so nothing here needs a program of the target.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${ZIFFERNREIGEN_WINDOWS_ARCH})
set(ZIFFERNREIGEN_WINDOWS_TRIPLET ${ZIFFERNREIGEN_WINDOWS_ARCH}-w64-mingw32)

set(CMAKE_C_COMPILER ${ZIFFERNREIGEN_WINDOWS_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZIFFERNREIGEN_WINDOWS_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZIFFERNREIGEN_WINDOWS_TRIPLET}-windres)

# Libraries and headers come from the target's tree and the prefixes given (the Qt for Windows);
# programs from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ZIFFERNREIGEN_WINDOWS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

