# The toolchain for 64-bit Windows.
set(ZIFFERNREIGEN_WINDOWS_ARCH x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsToolchain.cmake)
