# The Qt backend and the program on it.
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)

add_subdirectory(backends/qt)

# The application with exactly one backend, whose entry point installs it.
# The whole application library goes in: nothing names the application
# object, which registers itself.
add_executable(orlenta backends/qt/qt_main.cpp)
target_link_libraries(orlenta PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,orlenta_app>" orlenta_qt
                      PkgConfig::XCB PkgConfig::WAYLAND_CLIENT orlenta_warnings)
set_target_properties(orlenta PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The help page lives beside the program in the build.
configure_file(res/orlenta.html ${CMAKE_BINARY_DIR}/orlenta.html COPYONLY)
include(cmake/install.cmake)
include(cmake/package.cmake)

if(ORLENTA_BUILD_TESTS)
  add_subdirectory(tests/gui)
endif()
