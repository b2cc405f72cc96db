# The Win32 backend and the program on it: orlenta.exe, with its resources.
enable_language(RC)
add_subdirectory(backends/win32)

# Icon 128 and cursor 138 as the system's own files, drawn at build time from
# the pictures in res/ by a tool that runs on the build machine, so it is
# built with the build machine's compiler.
find_program(ORLENTA_HOST_CXX NAMES c++ g++ REQUIRED)
set(windows_resources ${CMAKE_BINARY_DIR}/windows-resources)
set(picture_tool ${windows_resources}/write_windows_pictures)
set(picture_tool_sources
  tools/write_windows_pictures.cpp tools/bitmaps.cpp tools/windows_picture_files.cpp
  tools/png_file.cpp res/icon_128.cpp res/cursor_138.cpp types/picture.cpp)
set(picture_tool_headers
  tools/bitmaps.h tools/windows_picture_files.h tools/png_file.h res/pictures.h res/resource_ids.h
  types/picture.h)
list(TRANSFORM picture_tool_sources PREPEND ${PROJECT_SOURCE_DIR}/)
list(TRANSFORM picture_tool_headers PREPEND ${PROJECT_SOURCE_DIR}/)
add_custom_command(OUTPUT ${picture_tool}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${windows_resources}
  COMMAND ${ORLENTA_HOST_CXX} -std=c++20 -O2 -I${PROJECT_SOURCE_DIR} ${picture_tool_sources}
          -o ${picture_tool}
  DEPENDS ${picture_tool_sources} ${picture_tool_headers} VERBATIM)
set(picture_files
  ${windows_resources}/pictures.rc ${windows_resources}/icon_128.ico
  ${windows_resources}/cursor_138.cur)
add_custom_command(OUTPUT ${picture_files}
  COMMAND ${picture_tool} ${windows_resources}
  DEPENDS ${picture_tool} VERBATIM)

# The resource script: the pictures, the manifest and the version.
set(ORLENTA_PICTURES_RC ${windows_resources}/pictures.rc)
set(ORLENTA_MANIFEST ${PROJECT_SOURCE_DIR}/res/windows/orlenta.exe.manifest)
configure_file(res/windows/orlenta.rc.in ${windows_resources}/orlenta.rc @ONLY)
set_source_files_properties(${windows_resources}/orlenta.rc PROPERTIES
  OBJECT_DEPENDS "${picture_files};${ORLENTA_MANIFEST}")
# The program's, and the unit tests' too, which load them as the system does.
add_library(orlenta_windows_resources OBJECT ${windows_resources}/orlenta.rc)

# A program of the windowed subsystem. The compiler's debug information is
# left out: Windows' debuggers cannot read it.
orlenta_add_program(backends/win32/win32_main.cpp WIN32)
target_link_libraries(orlenta PRIVATE orlenta_win32 orlenta_windows_resources)
target_link_options(orlenta PRIVATE -s)

option(ORLENTA_BUILD_WINDOWS_PACKAGES "Build the installer and the zip (needs NSIS)" OFF)
if(ORLENTA_BUILD_WINDOWS_PACKAGES)
  include(cmake/windows_packages.cmake)
endif()

if(ORLENTA_BUILD_TESTS)
  find_program(ORLENTA_MINGW_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
  add_test(NAME windows_program_needs_only_system_dlls
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${ORLENTA_MINGW_OBJDUMP} -DPROGRAM=$<TARGET_FILE:orlenta>
            -P ${PROJECT_SOURCE_DIR}/cmake/check_system_dlls.cmake)
  set_tests_properties(windows_program_needs_only_system_dlls PROPERTIES LABELS unit TIMEOUT 60)
endif()
