# The cross build for 32-bit Windows (cmake/mingw-i686.cmake): the core, tesvo.exe, tesvo-cli
# and their tests, run under Wine.

# Windows 7 is the oldest system the programs are built for.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601)
# No mingw runtime DLL beside the programs: everything is linked in.
add_link_options(-static)

# CLI11 is header-only and sits among the host's headers, which the cross compiler must not
# search as a whole; a copy of its folder alone is.
set(cli11_copy ${CMAKE_BINARY_DIR}/cli11/include)
if(NOT EXISTS /usr/include/CLI/CLI.hpp)
  message(FATAL_ERROR "CLI11 (libcli11-dev) is not installed")
endif()
file(COPY /usr/include/CLI DESTINATION ${cli11_copy})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${cli11_copy})
set(CLI11_FOUND TRUE)

# GoogleTest from the source that libgtest-dev ships, compiled by the cross compiler.
if(TESVO_TESTS)
  if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
    message(FATAL_ERROR "the GoogleTest source (/usr/src/googletest, libgtest-dev) is missing")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  foreach(lib gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${lib})
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()

  # Every test program runs under Wine, in the prefix that the test wine_prefix makes.
  set(TESVO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env WINEPREFIX=${TESVO_WINE_PREFIX}
    bash ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh)
endif()

# The path a Windows program under Wine sees for a path of the build machine: Wine's drive Z:
# is the root folder.
function(tesvo_wine_path out path)
  set(${out} "Z:${path}" PARENT_SCOPE)
endfunction()

# The Windows package, build/<dir>/tesvo-windows.zip (cmake/WindowsPackage.cmake), made with
# every build.
function(tesvo_windows_package)
  set(zip ${CMAKE_BINARY_DIR}/tesvo-windows.zip)
  add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DGUI=$<TARGET_FILE:tesvo>
      -DCLI=$<TARGET_FILE:tesvo-cli> -DDRIVER=$<TARGET_FILE:iogate> -DOUT=${zip}
      -DSTRIP=${CMAKE_STRIP} -P ${PROJECT_SOURCE_DIR}/cmake/WindowsPackage.cmake
    DEPENDS tesvo tesvo-cli iogate ${PROJECT_SOURCE_DIR}/tesvo.ini ${PROJECT_SOURCE_DIR}/Help.txt
      ${PROJECT_SOURCE_DIR}/Help-en.txt
      ${PROJECT_SOURCE_DIR}/README.md
      ${PROJECT_SOURCE_DIR}/cmake/WindowsPackage.cmake ${PROJECT_SOURCE_DIR}/cmake/ShippedSettings.cmake
    COMMENT "Packing ${zip}"
    VERBATIM)
  add_custom_target(tesvo_windows_package ALL DEPENDS ${zip})
  set_property(GLOBAL PROPERTY TESVO_WINDOWS_PACKAGE ${zip})
endfunction()
