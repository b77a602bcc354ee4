# The toolchain for 32-bit Windows.
set(ZIFFERNREIGEN_WINDOWS_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsToolchain.cmake)
